// The clue solver's one ranking, given evidence made by hand: the order it gives is the test.

#include "dictionary/rank_scale.h"
#include "lookup/answer_ranking.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Evidence for an answer from a source, by default as a synonym one level away; every other field
// keeps Evidence's default.
Evidence Piece(std::string answer, EvidenceSource source, Relation relation = Relation::Synonym,
               int levels = 1) {
    Evidence piece;
    piece.answer = std::move(answer);
    piece.source = source;
    piece.relation = relation;
    piece.levels = levels;
    return piece;
}

// Sets where the evidence stands among the definitions found; the cases expect a smaller place to
// rank first.
Evidence Placed(std::string answer, EvidenceSource source, std::size_t place) {
    Evidence piece = Piece(std::move(answer), source);
    piece.place = place;
    return piece;
}

// Sets how many clue words the definition takes. The cases use it for evidence found at one end of
// the clue, and expect such evidence to rank below the same evidence for the whole clue.
Evidence AtOneEnd(Evidence piece, std::size_t words) {
    piece.definitionWords = words;
    return piece;
}

// Marks the answer as a form of the given lemma; the two form cases turn on this together with
// clueFormDecides.
Evidence Formed(Evidence piece, std::string lemma) {
    piece.formOf = std::move(lemma);
    return piece;
}

struct RankingCase {
    const char* name;
    std::vector<Evidence> evidence;
    // Keys are answers; the value is what the commonness function returns for that answer.
    std::map<std::string, int> ranks; // the rest not listed
    // Passed straight to RankAnswers as its third argument.
    bool clueFormDecides;
    // Each answer appears once here, even where several pieces of evidence name it, so RankAnswers
    // is expected to give one entry per answer.
    std::vector<std::string> order;
};

TEST(AnswerRanking, OrdersHandMadeEvidence) {
    using enum EvidenceSource;
    // Each case is judged only by the order of the answers, never by their scores.
    const RankingCase cases[] = {
        {"a synonym before a kind of it two levels down",
         {Piece("LION", Relation, Relation::Narrower, 2), Piece("CAT", Relation)},
         {{"CAT", 30}, {"LION", 30}},
         false,
         {"CAT", "LION"}},
        {"commonness orders what only fits",
         {Piece("RARE", Fits), Piece("COMMON", Fits), Piece("MIDDLE", Fits)},
         {{"RARE", 90}, {"COMMON", 10}, {"MIDDLE", 40}},
         false,
         {"COMMON", "MIDDLE", "RARE"}},
        {"what the clue reaches before a commoner word that only fits",
         {Piece("THE", Fits), Placed("ARIL", Defined, 3)},
         {{"THE", 1}, {"ARIL", 80}},
         false,
         {"ARIL", "THE"}},
        {"a listed word without a rank is no rarer than an unlisted one, both rarer than a "
         "ranked word, however rare",
         {Piece("MEW", Relation), Piece("MEOW", Relation), Piece("MIAOU", Relation)},
         {{"MEW", kUnrankedSortKey}, {"MIAOU", kLowestRank}},
         false,
         {"MIAOU", "MEOW", "MEW"}},
        {"the best of a kind counts once, kinds add up",
         {Piece("TWICE", Relation), Piece("TWICE", Relation, Relation::Similar),
          Piece("BOTH", Relation), Placed("BOTH", Defined, 0)},
         {{"TWICE", 30}, {"BOTH", 30}},
         false,
         {"BOTH", "TWICE"}},
        {"a nearer place among the definitions first",
         {Placed("FAR", Defined, 7), Placed("NEAR", Defined, 0)},
         {{"FAR", 30}, {"NEAR", 30}},
         false,
         {"NEAR", "FAR"}},
        {"an anagram with its definition at the other end before either alone",
         {Piece("SILENT", Anagram), AtOneEnd(Piece("SILENT", Relation), 1),
          Piece("ENLIST", Anagram), AtOneEnd(Piece("HUSHED", Relation), 1), Piece("LISTEN", Fits)},
         {{"SILENT", 40}, {"ENLIST", 40}, {"HUSHED", 40}, {"LISTEN", 20}},
         false,
         {"SILENT", "ENLIST", "HUSHED", "LISTEN"}},
        {"an anagram a word says is one before a bare anagram, which is before a definition at "
         "one end alone; a charade counts as well",
         {Piece("ESQUIRE", Anagram), Piece("ESQUIRE", IndicatedAnagram),
          AtOneEnd(Piece("ENQUIRE", Relation), 1), AtOneEnd(Placed("ENQUIRE", Defined, 0), 1),
          Piece("SQUIRE", Anagram), Piece("GALLOP", Charade), Piece("GALLON", Fits)},
         {{"ESQUIRE", 60}, {"ENQUIRE", 40}, {"SQUIRE", 40}, {"GALLOP", 60}, {"GALLON", 40}},
         false,
         {"ESQUIRE", "SQUIRE", "ENQUIRE", "GALLOP", "GALLON"}},
        {"evidence for the whole clue before the same for one end of it",
         {AtOneEnd(Piece("END", Relation), 2), Piece("WHOLE", Relation)},
         {{"END", 30}, {"WHOLE", 30}},
         false,
         {"WHOLE", "END"}},
        {"the clue's form decides between a lemma and its form",
         {Piece("OAST", Relation), Formed(Piece("OASTS", Relation), "oast")},
         {{"OAST", 30}, {"OASTS", 60}},
         true,
         {"OASTS", "OAST"}},
        {"where the clue's word is a lemma too, its form still before a lemma as common",
         {Piece("STRIVE", Relation), Formed(Piece("STROVE", Relation), "strive")},
         {{"STRIVE", 30}, {"STROVE", 30}},
         false,
         {"STROVE", "STRIVE"}},
    };
    for (const RankingCase& c : cases) {
        // Any answer missing from the case's map gets kNotListedRank. In the case without ranks,
        // MEOW gets it and sits between MIAOU (kLowestRank) and MEW (kUnrankedSortKey).
        const Commonness commonness = [&c](std::string_view word) {
            const auto found = c.ranks.find(std::string(word));
            // The map is keyed by std::string, so the string_view is copied into one for the
            // lookup.
            return found != c.ranks.end() ? found->second : kNotListedRank;
        };
        std::vector<std::string> order;
        // Only the answer field is kept, so ties broken differently would show up as a changed
        // order.
        for (const RankedAnswer& ranked : RankAnswers(c.evidence, commonness, c.clueFormDecides)) {
            order.push_back(ranked.answer);
        }
        EXPECT_EQ(order, c.order) << c.name;
    }
}

} // namespace
