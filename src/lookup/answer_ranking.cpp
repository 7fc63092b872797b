/*
 * Scores each piece of evidence from the solver weights, combines an answer's pieces into one
 * score, and sorts the answers by that score. RankAnswers groups the evidence by answer text and
 * calls AnswerScore once per answer. AnswerScore scores every piece with EvidenceScore, keeps the
 * best score of each kind as KindOf groups them, sums those bests, and subtracts Rarity. The
 * relation, farther relation, head relation, definition word and blank sources form one kind, so
 * only the best of them counts. Ties sort alphabetically, so the order never depends on hash-map
 * iteration.
 */
#include "lookup/answer_ranking.h"

#include "dictionary/rank_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace {

// The base worth of a relation depends on its kind and distance. Narrower falls linearly with
// distance: at levels 3 it is narrowerNearest - 3 * narrowerPerLevel. Similar and Broader tell
// only levels 1 apart from every other distance.
double RelationScore(const Evidence& evidence, const SolverWeights& weights) {
    switch (evidence.relation) {
    case Relation::Synonym:
        return weights.synonym;
    case Relation::Similar:
        return evidence.levels == 1 ? weights.similar : weights.similarTwoSteps;
    case Relation::Narrower:
        return weights.narrowerNearest - weights.narrowerPerLevel * evidence.levels;
    case Relation::Broader:
        return evidence.levels == 1 ? weights.broader : weights.broaderTwoSteps;
    case Relation::Derived:
        return weights.derived;
    case Relation::Sibling:
        return weights.sibling;
    }
    // Reached only for a value outside the listed relations; such a relation is worth nothing.
    return 0;
}

// Each sense past the first costs perRarerSense, capped at rarestSense. For example, sense 5 with
// rarestSense 3 costs 3 * perRarerSense.
double SensePenalty(const Evidence& evidence, const SolverWeights& weights) {
    return weights.perRarerSense * std::min(evidence.sense, weights.rarestSense);
}

// Later places in a list are worth less on a log scale: place 0 keeps best, place 1 loses 1, place
// 3 loses 2. The score never goes below zero.
double PlaceScore(double best, std::size_t place) {
    return std::max(0.0, best - std::log2(static_cast<double>(place) + 1));
}

// The kinds whose best piece counts once: the thesaurus's sources are one kind, so that a
// synonym found again two steps away is worth a synonym.
std::size_t KindOf(EvidenceSource source) {
    // Every source outside the group uses its own enum value as its index. That index must stay
    // below kKinds, which is sized from Fits's value.
    switch (source) {
    case EvidenceSource::Relation:
    case EvidenceSource::FartherRelation:
    case EvidenceSource::HeadRelation:
    case EvidenceSource::DefinitionWord:
    case EvidenceSource::Blank:
        return 0;
    default:
        return static_cast<std::size_t>(source);
    }
}

constexpr std::size_t kKinds = static_cast<std::size_t>(EvidenceSource::Fits) + 1;

} // namespace

// The score of one piece is chosen by its source. Relation sources take the relation's worth less
// the sense penalty, and a head-word relation keeps only headWordShare of that.
// Dictionary-definition sources fall with place through PlaceScore. Fits adds nothing of its own
// and stays 0, so neither multiplier below can change it.
double EvidenceScore(const Evidence& evidence, const SolverWeights& weights) {
    double score = 0;
    switch (evidence.source) {
    case EvidenceSource::Relation:
    case EvidenceSource::FartherRelation:
    case EvidenceSource::HeadRelation:
        score = RelationScore(evidence, weights) - SensePenalty(evidence, weights);
        score *= evidence.source == EvidenceSource::HeadRelation ? weights.headWordShare : 1.0;
        break;
    case EvidenceSource::DefinitionWord:
        score = weights.definitionWord - SensePenalty(evidence, weights);
        break;
    case EvidenceSource::OtherThesaurus:
        score = weights.otherThesaurus;
        break;
    case EvidenceSource::Blank:
        score = weights.blank;
        break;
    case EvidenceSource::PhraseRest:
        score = weights.phraseRest;
        break;
    case EvidenceSource::PhraseWith:
        score = weights.phraseWith;
        break;
    case EvidenceSource::ClueWord:
        score = weights.clueWord;
        break;
    case EvidenceSource::Defined:
        score = PlaceScore(weights.defined, evidence.place);
        break;
    case EvidenceSource::DefinedWidened:
        score = PlaceScore(weights.definedWidened, evidence.place);
        break;
    case EvidenceSource::DefinedBySynonym:
        score = PlaceScore(weights.definedBySynonym, evidence.place);
        break;
    case EvidenceSource::DefinedEvery:
        score = weights.definedEvery;
        break;
    case EvidenceSource::DefinedInGcide:
        score = PlaceScore(weights.definedInGcide, evidence.place);
        break;
    case EvidenceSource::Anagram:
        score = weights.anagram;
        break;
    case EvidenceSource::Hidden:
        score = weights.hidden;
        break;
    case EvidenceSource::IndicatedAnagram:
        score = weights.indicatedAnagram;
        break;
    case EvidenceSource::Charade:
        score = weights.charade;
        break;
    case EvidenceSource::Abbreviation:
        score = weights.abbreviation;
        break;
    case EvidenceSource::GcideWord:
        // levels 0 marks an entry word, and any other value a clue word; each has its own weight.
        score = PlaceScore(evidence.levels == 0 ? weights.gcideEntryWord : weights.gcideClueWord,
                           evidence.place);
        break;
    case EvidenceSource::SaidTogether:
        score = weights.saidTogether;
        break;
    case EvidenceSource::ListedPhrase:
        score = weights.listedPhrase;
        break;
    case EvidenceSource::BlankSaid:
        score = weights.blankSaid;
        break;
    case EvidenceSource::Fits:
        break;
    }
    // Evidence reached through a shortened form keeps only shortForShare of its worth.
    if (!evidence.shortFor.empty()) {
        score *= weights.shortForShare;
    }
    // The share grows with the number of definition words. With definitionWords 2, the score is
    // multiplied by definitionEndShare + 2 * definitionEndPerWord.
    if (evidence.definitionWords != 0) {
        score *= weights.definitionEndShare +
                 weights.definitionEndPerWord * static_cast<double>(evidence.definitionWords);
    }
    return score;
}

// Only ranks strictly between 0 and kUnrankedSortKey scale linearly, as rank / rankDivisor. Every
// other rank, 0 and negatives included, costs the flat unranked cost, and a phrase pays half of
// it.
double Rarity(int rank, bool phrase, const SolverWeights& weights) {
    if (rank > 0 && rank < kUnrankedSortKey) {
        return rank / weights.rankDivisor;
    }
    return phrase ? weights.unranked / 2 : weights.unranked;
}

double AnswerScore(std::span<const Evidence* const> evidence, int rank, bool phrase,
                   bool clueFormDecides, const SolverWeights& weights) {
    std::array<double, kKinds> best{};
    std::array<bool, kKinds> seen{};
    bool inClueForm = false;
    for (const Evidence* piece : evidence) {
        const std::size_t kind = KindOf(piece->source);
        const double score = EvidenceScore(*piece, weights);
        // The seen flag lets the first piece of a kind set the best even when it scores below
        // zero. Without it, a kind whose pieces are all negative would keep the initial 0.
        if (!seen[kind] || score > best[kind]) {
            best[kind] = score;
            seen[kind] = true;
        }
        // An answer counts as being in the clue's form when any one of its pieces names a form.
        inClueForm = inClueForm || !piece->formOf.empty();
    }
    double score = 0;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        score += seen[kind] ? best[kind] : 0;
    }
    if (clueFormDecides) {
        // When the clue's form decides, the adjustment is symmetric: plus clueForm for answers in
        // that form and minus clueForm for every other. Otherwise only answers in the form gain,
        // by clueFormBeside.
        score += inClueForm ? weights.clueForm : -weights.clueForm;
    } else if (inClueForm) {
        score += weights.clueFormBeside;
    }
    return score - Rarity(rank, phrase, weights);
}

std::vector<RankedAnswer> RankAnswers(std::span<const Evidence> evidence,
                                      const Commonness& commonness, bool clueFormDecides,
                                      const SolverWeights& weights) {
    // The map is keyed by views into the evidence's own answers. The pointers collected here are
    // returned inside the ranked answers, so they stay valid only while the evidence storage
    // lives.
    std::unordered_map<std::string_view, RankedAnswer> tallies;
    for (const Evidence& piece : evidence) {
        // Pieces are appended in input order, so each answer's evidence keeps the order the
        // sources gave it.
        tallies[piece.answer].evidence.push_back(&piece);
    }
    std::vector<RankedAnswer> ranked;
    ranked.reserve(tallies.size());
    for (auto& [answer, tally] : tallies) {
        // Without a commonness function, every answer is costed as kNotListedRank. An answer
        // containing a space is treated as a phrase.
        const int rank = commonness ? commonness(answer) : kNotListedRank;
        tally.answer = answer;
        tally.score = AnswerScore(tally.evidence, rank, answer.find(' ') != std::string_view::npos,
                                  clueFormDecides, weights);
        ranked.push_back(std::move(tally));
    }
    // Highest score first; equal scores fall back to alphabetical order, which makes the result
    // deterministic.
    std::ranges::sort(ranked, [](const RankedAnswer& a, const RankedAnswer& b) {
        return a.score != b.score ? a.score > b.score : a.answer < b.answer;
    });
    return ranked;
}
