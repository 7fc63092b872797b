#include "lookup/clue_solver.h"

#include "dictionary/rank_scale.h"
#include "lookup/charades.h"
#include "lookup/clue_sources.h"
#include "lookup/cryptic_sources.h"
#include "lookup/listed_ranks.h"
#include "lookup/look_up_problem.h"
#include "lookup/short_forms.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace {

std::string Letters(std::string_view answer) {
    std::string letters(answer);
    std::erase(letters, ' ');
    return letters;
}

// Whether an answer's letters, its spaces left out, are one of forms (a test of every entry
// that fits: nothing is built for it).
bool IsOneOf(const std::vector<std::string>& forms, std::string_view answer) {
    const auto size = answer.size() - static_cast<std::size_t>(std::ranges::count(answer, ' '));
    return std::ranges::any_of(forms, [answer, size](std::string_view letters) {
        if (letters.size() != size) {
            return false;
        }
        std::size_t at = 0;
        for (const char c : answer) {
            if (c != ' ' && letters[at++] != c) {
                return false;
            }
        }
        return true;
    });
}

// How many of the entries of several words that fit are looked for said together, and how many
// of those that fit a blank (a look-up of words as common as these is slow: a tenth of a
// millisecond).
constexpr std::size_t kSaidTogetherAsked = 150;
constexpr std::size_t kBlankSaidAsked = 40;
// A charade's containers are tried at every split of every piece: only while so many fit.
constexpr std::size_t kContainerCandidates = 2000;

// The commonest of the entries, at most most, unranked last.
std::vector<const FittingEntry*> Commonest(std::vector<const FittingEntry*> entries,
                                           std::size_t most) {
    const auto sortKey = [](const FittingEntry* entry) {
        return entry->rank != 0 ? int{entry->rank} : int{kUnrankedSortKey};
    };
    const std::size_t asked = std::min(entries.size(), most);
    std::ranges::partial_sort(entries, entries.begin() + static_cast<long>(asked), {}, sortKey);
    entries.resize(asked);
    return entries;
}

// The words of a text as the index takes them: runs of letters and digits, in lower case.
std::vector<std::string> TextWords(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0) {
            words.back() += static_cast<char>(std::tolower(byte));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

// Whether a word of a text is the word, or a form of it: the word with an ending (MISSING,
// GARDENS for miss, garden), or the word's ending taken off (FORCE for forces); OR is no form of
// ore.
bool FormOf(std::string_view said, std::string_view word) {
    if (said.starts_with(word)) {
        return true;
    }
    if (!word.starts_with(said)) {
        return false;
    }
    const std::string_view ending = word.substr(said.size());
    return ending == "s" || ending == "es" || ending == "d" || ending == "ed";
}

// Whether the text says the words one after the other, each as it stands or in another form.
bool SaysWords(std::string_view text, const std::vector<std::string>& words) {
    const std::vector<std::string> said = TextWords(text);
    return !words.empty() &&
           std::search(said.begin(), said.end(), words.begin(), words.end(), FormOf) != said.end();
}

// Whether the pattern fixes a letter of its answers.
bool KnowsALetter(const QueryPattern& pattern) {
    for (std::size_t place = 0; place < pattern.WordCount(); ++place) {
        if (!pattern.FixedLetters(place).empty()) {
            return true;
        }
    }
    return false;
}

// How many letters every answer that fits has, spaces not counted; 0 when it varies.
std::size_t PatternLetters(const QueryPattern* pattern) {
    std::size_t letters = 0;
    for (std::size_t place = 0; pattern != nullptr && place < pattern->WordCount(); ++place) {
        const std::size_t length = pattern->FixedLength(place);
        if (length == 0) {
            return 0;
        }
        letters += length;
    }
    return letters;
}

// The letter every answer that fits begins with, when the pattern tells it; else 0.
char FirstLetter(const QueryPattern* pattern) {
    if (pattern == nullptr || pattern->FirstCharacters().count() != 1) {
        return 0;
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (pattern->FirstCharacters().test(static_cast<unsigned char>(letter))) {
            return letter;
        }
    }
    return 0;
}

bool Fits(const QueryPattern& pattern, const std::string& answer) {
    if (pattern.WordCount() > 1) {
        return pattern.MatchesPhrase(answer);
    }
    if (pattern.ShapesWords()) {
        return answer.find(' ') == std::string::npos && pattern.MatchesWord(0, answer);
    }
    const std::string letters = Letters(answer);
    return pattern.MayMatch(letters) && pattern.MatchesWord(0, letters);
}

// The definition that uses most of the clue's words, in its text, its examples or its sense's
// other words, as the index matched it (Descended: come, "come from", also DESCEND), a word's
// stem taken as its first letters (covering: "cover of some seeds"); the first when none does.
const Definition& UsingMost(const std::vector<Definition>& definitions,
                            const std::vector<std::string>& words) {
    constexpr std::size_t kShortestStem = 4;
    constexpr std::size_t kEnding = 3;
    const Definition* best = &definitions.front();
    std::size_t most = 0;
    for (const Definition& definition : definitions) {
        std::string text = definition.text;
        for (const std::vector<std::string>* more : {&definition.examples, &definition.synonyms}) {
            for (const std::string& line : *more) {
                text += '\n' + line;
            }
        }
        std::ranges::transform(text, text.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        std::size_t used = 0;
        for (const std::string& word : words) {
            const std::size_t stem =
                std::min(word.size(), std::max(kShortestStem, word.size() - kEnding));
            used += text.find(std::string_view(word).substr(0, stem)) != std::string::npos ? 1 : 0;
        }
        if (used > most) {
            most = used;
            best = &definition;
        }
    }
    return *best;
}

} // namespace

ClueSolver::ClueSolver(std::filesystem::path wordnet, std::filesystem::path index,
                       std::filesystem::path aiksaurus, std::filesystem::path gcide)
    : m_wordnet(std::move(wordnet)), m_indexPath(std::move(index)), m_thesaurus(m_wordnet),
      m_database(m_wordnet), m_aiksaurusPath(std::move(aiksaurus)), m_gcidePath(std::move(gcide)) {
}

ClueIndex* ClueSolver::Gcide() {
    if (!m_gcide && !m_gcidePath.empty()) {
        std::error_code missing;
        if (!std::filesystem::exists(std::filesystem::symlink_status(m_gcidePath, missing))) {
            m_gcidePath.clear(); // not built: the solver goes without
            return nullptr;
        }
        m_gcide.emplace(m_gcidePath, /*searchOnly=*/true);
    }
    return m_gcide ? &*m_gcide : nullptr;
}

const AiksaurusThesaurus* ClueSolver::Aiksaurus() {
    if (!m_aiksaurus) {
        m_aiksaurus.emplace(m_aiksaurusPath.empty() ? std::nullopt
                                                    : AiksaurusThesaurus::Open(m_aiksaurusPath));
    }
    return *m_aiksaurus ? &**m_aiksaurus : nullptr;
}

bool ClueSolver::WrittenInCapitals(const std::string& lemma) {
    for (const PartOfSpeech part : kPartsOfSpeech) {
        const std::vector<std::uint32_t> offsets = m_database.Senses(part, lemma);
        if (offsets.empty()) {
            continue;
        }
        const Synset synset = m_database.ReadSynset(part, offsets.front());
        const std::string_view written = synset.WrittenAs(lemma);
        if (!written.empty()) {
            return std::ranges::none_of(written, [](char c) { return c >= 'a' && c <= 'z'; });
        }
    }
    return false;
}

ClueIndex* ClueSolver::Index() {
    if (m_indexPath.empty()) {
        return nullptr;
    }
    if (!m_index) {
        m_index.emplace(m_indexPath);
    }
    return &*m_index;
}

ClueSolver::ClueForm ClueSolver::FormOf(const ParsedClue& clue) {
    // The clue's form: its head word's, else its first's (Turns tail: RETREATS).
    // A clue word that is a lemma as well (Tears, Saw) may be either: its lemmas stay.
    std::string_view formed = clue.head;
    ClueForm form;
    form.form = m_thesaurus.Forms().FormOf(formed, m_database, /*ofLemmas=*/true);
    form.formedAt = clue.headAt;
    if (form.form == WordForm::Base && clue.words.size() > 1) {
        formed = clue.words.front();
        form.form = m_thesaurus.Forms().FormOf(formed, m_database, /*ofLemmas=*/true);
        form.formedAt = 0;
    }
    form.lemmasStay = std::ranges::any_of(kPartsOfSpeech, [&](PartOfSpeech part) {
        return !m_database.Senses(part, formed).empty();
    });
    return form;
}

void ClueSolver::GatherFor(const ParsedClue& clue, ClueSpan span, SourceContext& context,
                           std::vector<Evidence>& evidence) {
    const std::size_t start = evidence.size();
    const bool whole = span.count == clue.words.size();
    const std::string spaced = clue.Words(span);
    const std::vector<std::string> entries = EntryForms(clue, spaced, context);
    std::vector<std::string> synonyms;
    // A cryptic clue's definition is seldom a kind of kind of it: fewer levels there.
    AddRelations(entries, whole ? 3 : 2, whole ? clue.shown : AnswerText(spaced).value_or(""),
                 context, evidence, &synonyms);
    AddOtherThesaurus(entries, context, evidence);
    if (whole) {
        AddBlankFillers(clue, context, evidence);
        AddPhraseRests(clue, context, evidence);
    }
    AddDefinitionWords(entries, context, evidence);
    if (whole) {
        AddFartherRelations(entries, clue.shown, context, evidence);
        // A clue of several words that is no entry often names a kind of its head word (Sly
        // look: LEER, a kind of look).
        if (evidence.size() == start) {
            AddHeadRelations(clue, context, evidence);
        }
        AddClueWords(clue, context, evidence);
    }
    const std::vector<std::string> content = whole ? clue.content : clue.Content(span);
    AddGcideWords(entries, content, context, evidence);
    const std::vector<std::string> searched = SearchedWords(content, m_database);
    AddDefined(searched, EvidenceSource::Defined, false, "", context, evidence);
    if (whole) {
        AddDefined(WidenedWords(content, searched, m_thesaurus), EvidenceSource::DefinedWidened,
                   false, "defined with words near the clue's", context, evidence);
    }
    // The searches of the clue's synonyms, of the second reverse dictionary and of every word
    // at once read only the entries that may fit: for the abbreviations' entries they added
    // half as much work again and no answer.
    SourceContext others = context;
    others.most = std::min(context.most, context.othersMost);
    AddDefined(synonyms, EvidenceSource::DefinedBySynonym, false, "defined by a synonym", others,
               evidence);
    // The second reverse dictionary for the whole clue alone, and only a short one: a
    // definition at an end, or within a long cryptic clue, is looked for in WordNet's, so that
    // a cryptic clue costs little more than before.
    constexpr std::size_t kMostGcideWords = 4;
    if (context.gcide != nullptr && whole && clue.content.size() <= kMostGcideWords) {
        SourceContext gcide = others;
        gcide.index = context.gcide;
        AddDefined(searched, EvidenceSource::DefinedInGcide, false, "defined so in GCIDE", gcide,
                   evidence);
    }
    // An entry whose definition or related words hold every word of the clue is worth more
    // than one that holds the commonest alone (Battery part: ANODE before WAIST).
    if (content.size() > 1) {
        AddDefined(searched, EvidenceSource::DefinedEvery, true, "", others, evidence);
    }
    if (!whole) {
        for (std::size_t i = start; i < evidence.size(); ++i) {
            evidence[i].definitionWords = span.count;
            evidence[i].definitionFirst = span.first;
            evidence[i].reason = "definition: " + Quoted(spaced);
            evidence[i].definedBy.clear();
        }
    }
}

std::vector<Evidence> ClueSolver::Gather(const ParsedClue& clue, const SolveRequest& request,
                                         const ClueForm& form, std::size_t fewest, std::size_t most,
                                         const ShortForms& shortForms) {
    // An answer the clue's form will change may be offered when it fits as it is or in that
    // form (Turns tail: RETREAT, as RETREATS): the pattern then keeps the reverse dictionary's
    // places for those that may fit.
    const auto inflectedFits = [this, &request, &form](const std::string& answer) {
        // A form keeps the first letter: an answer that cannot begin the pattern is not
        // inflected at all.
        if (form.form == WordForm::Base || answer.empty() ||
            !request.pattern->FirstCharacters().test(static_cast<unsigned char>(answer.front()))) {
            return false;
        }
        const std::string base = LemmaOf(answer);
        // A word of its own inflects the same as a verb or not: only a phrase asks twice.
        const bool phrase = base.find('_') != std::string::npos;
        return std::ranges::any_of(std::array{false, true}, [&](bool verb) {
            if (verb && !phrase) {
                return false;
            }
            return std::ranges::any_of(
                m_thesaurus.Forms().Inflect(base, form.form, verb), [&](const std::string& lemma) {
                    const std::optional<std::string> text = AnswerText(lemma);
                    return text && Fits(*request.pattern, *text);
                });
        });
    };
    // The reverse dictionary's searches of one clue meet the same entries again and again: each
    // is inflected (and shortened) once.
    std::unordered_map<std::string, bool> inflected;
    // An entry an abbreviation that fits may be short for (standards, as STANDARDS: STDS).
    const auto shortened = [&shortForms, &form](const std::string& answer) {
        return !shortForms.Empty() &&
               (shortForms.AnyFor(answer) ||
                (form.form == WordForm::Plural && shortForms.AnyFor(answer + "S")));
    };
    const auto fits = [&](const std::string& answer) {
        if (request.pattern == nullptr || Fits(*request.pattern, answer)) {
            return true;
        }
        const auto [known, added] = inflected.try_emplace(answer, false);
        if (added) {
            known->second = inflectedFits(answer) || shortened(answer);
        }
        return known->second;
    };
    // The reverse dictionary reads entries of any length for the whole clue's words alone (an
    // abbreviation's entry is longer than it), the runs at its ends those that may fit.
    SourceContext context{m_thesaurus,
                          m_database,
                          Index(),
                          Aiksaurus(),
                          Gcide(),
                          fewest,
                          shortForms.Empty() ? most : SIZE_MAX,
                          most,
                          fits,
                          FirstLetter(request.pattern),
                          request.commonness};
    std::vector<Evidence> evidence;
    GatherFor(clue, {0, clue.words.size()}, context, evidence);
    context.most = most;
    for (const ClueSpan span : clue.ends) {
        GatherFor(clue, span, context, evidence);
    }
    return evidence;
}

void ClueSolver::AddShortForms(const ShortForms& shortForms, std::vector<Evidence>& evidence) {
    const std::size_t gathered = evidence.size();
    for (std::size_t i = 0; i < gathered; ++i) {
        if (evidence[i].source == EvidenceSource::Fits) {
            continue;
        }
        for (const std::string_view shortForm : shortForms.For(evidence[i].answer)) {
            Evidence shortPiece = evidence[i];
            shortPiece.answer = shortForm;
            shortPiece.shortFor = evidence[i].answer;
            evidence.push_back(std::move(shortPiece));
        }
    }
}

void ClueSolver::AddCryptic(const ParsedClue& clue, const SolveRequest& request,
                            std::vector<Evidence>& evidence) {
    if (request.fitting == nullptr || clue.written.size() < 2) {
        return;
    }
    std::vector<std::string> candidates;
    candidates.reserve(request.fitting->size());
    for (const FittingEntry& entry : *request.fitting) {
        candidates.push_back(entry.text);
    }
    // A hidden word need not be among the commonest that fit: the words the clue's letters hold
    // are looked for in the dictionary.
    const std::size_t letters = PatternLetters(request.pattern);
    if (request.commonness) {
        // Few runs are words at all: only those are looked for among the thousands listed.
        const std::size_t listed = candidates.size();
        for (std::string& run : HiddenRuns(clue, letters)) {
            const std::span<const std::string> fitting(candidates.data(), listed);
            if (request.commonness(run) != kNotListedRank && Fits(*request.pattern, run) &&
                std::ranges::find(fitting, run) == fitting.end()) {
                candidates.push_back(std::move(run));
            }
        }
    }
    AddHiddenWords(clue, candidates, evidence);
    // A charade builds a word of the list, or a phrase of it, never a chance pairing of words.
    std::vector<std::string> built;
    for (const FittingEntry& entry : *request.fitting) {
        if (!entry.combination) {
            built.push_back(entry.text);
        }
    }
    // The pieces cost a look-up of each word: only where a charade may be built.
    if (!built.empty() && clue.written.size() >= kFewestCharadeWords) {
        CluePieces alone;
        const CluePieces pieces = PiecesOf(clue, letters, alone);
        AddCharades(pieces, clue.written, built, evidence, kContainerCandidates, alone);
    }
    if (request.anagrams && letters != 0) {
        // The pattern's combinations of words are too many to list: those of each run's letters
        // are asked for.
        for (const auto& [run, shown] : AnagramFodder(clue, letters)) {
            for (const FittingEntry& entry : request.anagrams(run)) {
                candidates.push_back(entry.text);
            }
        }
    }
    AddAnagrams(clue, candidates, evidence);
}

CluePieces ClueSolver::PiecesOf(const ParsedClue& clue, std::size_t letters,
                                CluePieces& indicated) {
    CluePieces pieces;
    for (const std::string& word : clue.written) {
        std::vector<std::string>& given = pieces.emplace_back();
        // Letters alone, lower case; a synonym of other characters (an apostrophe) gives none.
        const auto give = [&](std::string_view piece) {
            std::string plain;
            for (const char c : piece) {
                if (c >= 'a' && c <= 'z') {
                    plain += c;
                } else if (c >= 'A' && c <= 'Z') {
                    plain += static_cast<char>(c - 'A' + 'a');
                } else if (c != ' ' && c != '-') {
                    return;
                }
            }
            if (!plain.empty() && (letters == 0 || plain.size() < letters) &&
                std::ranges::find(given, plain) == given.end()) {
                given.push_back(std::move(plain));
            }
        };
        give(word);
        for (const std::string_view piece : ConventionalPieces(word)) {
            give(piece);
        }
        if (IsStopWord(word)) {
            continue;
        }
        // Its synonyms and similar words; its kinds, broader terms and derived words, and the
        // second thesaurus's words, of three letters or more (shorter ones build chance words).
        constexpr std::size_t kShortestFarther = 3;
        for (const RelatedWord& related : m_thesaurus.Related(word)) {
            if (related.levels != 1) {
                continue;
            }
            if (related.relation == Relation::Synonym || related.relation == Relation::Similar ||
                (related.relation != Relation::Sibling &&
                 related.word.size() >= kShortestFarther)) {
                give(related.word);
            }
        }
        if (const AiksaurusThesaurus* aiksaurus = Aiksaurus(); aiksaurus != nullptr) {
            for (const std::string& synonym : aiksaurus->Synonyms(word)) {
                if (synonym.size() >= kShortestFarther) {
                    give(synonym);
                }
            }
        }
    }
    AddIndicatedPieces(clue.written, pieces, &indicated);
    return pieces;
}

void ClueSolver::AddClueForms(const ClueForm& form, std::vector<Evidence>& evidence,
                              std::vector<std::string>& clueForms) {
    // A form falls only on a word that takes it: a plural on a noun or a verb, a past on a
    // verb, a comparative on an adjective or an adverb (never ALASKAED NATIVE).
    const auto takes = [&](const std::string& lemma) {
        const auto is = [&](PartOfSpeech part) { return !m_database.Senses(part, lemma).empty(); };
        switch (form.form) {
        case WordForm::Plural:
            return is(PartOfSpeech::Noun) || is(PartOfSpeech::Verb);
        case WordForm::Past:
        case WordForm::Participle:
            return is(PartOfSpeech::Verb);
        case WordForm::Comparative:
        case WordForm::Superlative:
            return is(PartOfSpeech::Adjective) || is(PartOfSpeech::Adverb);
        case WordForm::Base:
            break;
        }
        return false;
    };
    std::unordered_map<std::string, std::vector<std::string>> formsOf;
    std::vector<Evidence> inflected;
    for (const Evidence& piece : evidence) {
        if (piece.source == EvidenceSource::Fits || piece.source == EvidenceSource::Anagram ||
            piece.source == EvidenceSource::IndicatedAnagram ||
            piece.source == EvidenceSource::Hidden || piece.source == EvidenceSource::Charade) {
            continue; // spelt out, not a lemma to inflect
        }
        // A cryptic clue's definition at one end takes the form of its own words, not of a
        // word of the wordplay (Reporter putting five points to the nation: NEWSWOMAN).
        if (piece.definitionWords != 0 &&
            (form.formedAt < piece.definitionFirst ||
             form.formedAt >= piece.definitionFirst + piece.definitionWords)) {
            continue;
        }
        auto [forms, added] = formsOf.try_emplace(piece.answer);
        if (added) {
            const std::string base = LemmaOf(piece.answer);
            if (!takes(base)) {
                continue;
            }
            // A verb phrase takes a third person on its first word (runs away), a noun phrase
            // a plural on its last (old maids).
            const bool verb = base.find('_') != std::string::npos &&
                              m_database.Senses(PartOfSpeech::Noun, base).empty();
            for (const std::string& lemma : m_thesaurus.Forms().Inflect(base, form.form, verb)) {
                if (std::optional<std::string> text = AnswerText(lemma)) {
                    if (std::ranges::find(clueForms, Letters(*text)) != clueForms.end()) {
                        clueForms.push_back(Letters(piece.answer));
                    }
                    forms->second.push_back(std::move(*text));
                }
            }
        }
        for (const std::string& text : forms->second) {
            Evidence formed = piece;
            formed.answer = text;
            formed.formOf = LemmaOf(piece.answer);
            inflected.push_back(std::move(formed));
        }
    }
    for (Evidence& piece : inflected) {
        evidence.push_back(std::move(piece));
    }
}

std::string ClueSolver::Explained(const std::vector<const Evidence*>& evidence,
                                  const std::vector<std::string>& content, WordForm form) {
    std::vector<std::string> reasons;
    bool formed = false;
    bool endSaid = false; // one definition at an end is said: the first found
    // and one entry the answer is short for: the one its best evidence is for
    const Evidence* shortForSaid = nullptr;
    for (const Evidence* piece : evidence) {
        if (!piece->shortFor.empty() &&
            (shortForSaid == nullptr || EvidenceScore(*piece) > EvidenceScore(*shortForSaid))) {
            shortForSaid = piece;
        }
    }
    for (const Evidence* piece : evidence) {
        formed = formed || !piece->formOf.empty();
        if (piece->definitionWords != 0) {
            if (endSaid) {
                continue;
            }
            endSaid = true;
        }
        if (!piece->shortFor.empty() && piece != shortForSaid) {
            continue;
        }
        std::string text = piece->reason;
        if (!piece->definedBy.empty()) {
            const std::vector<Definition> definitions = m_thesaurus.Define(piece->definedBy);
            text = definitions.empty()
                       ? "found by its definition"
                       : "defined as \"" + UsingMost(definitions, content).text + "\"";
        }
        if (!piece->shortFor.empty()) {
            std::string shortFor = "short for " + piece->shortFor;
            if (!text.empty()) {
                shortFor += " (" + text + ")";
            }
            text = std::move(shortFor);
        }
        if (!text.empty() && std::ranges::find(reasons, text) == reasons.end()) {
            reasons.push_back(std::move(text));
        }
    }
    std::string explained;
    for (const std::string& reason : reasons) {
        explained += (explained.empty() ? "" : "; ") + reason;
    }
    if (formed) {
        explained += (explained.empty() ? "" : "; ") + std::string("in the clue's form (") +
                     std::string(WordFormName(form)) + ")";
    }
    return explained;
}

std::vector<ClueAnswer> ClueSolver::Solve(const SolveRequest& request) {
    // With the entries that fit, a clue that says nothing leaves them in commonness order.
    std::optional<ParsedClue> parsed;
    try {
        parsed = ParseClue(request.clue,
                           request.fitting != nullptr ? kMaxCrypticClueWords : kMaxClueWords);
    } catch (const ClueError&) {
        if (request.fitting == nullptr) {
            throw;
        }
        std::vector<Evidence> fits;
        AddListed(request, false, {}, fits);
        return Listed(RankAnswers(fits, Listing(request, false), false), request, nullptr, {});
    }
    const ParsedClue& clue = *parsed;
    const ClueIndex::Reading reading(Index());
    const ClueIndex::Reading gcideReading(Gcide());
    const ClueForm form = FormOf(clue);
    // Only entries as long as the pattern, or, when the answer takes another form, about as long
    // (see: SEEN, alight: ALIT, stinky: STINKIEST).
    std::size_t fewest = 0;
    std::size_t most = SIZE_MAX;
    if (const std::size_t letters = PatternLetters(request.pattern); letters != 0) {
        fewest = form.form == WordForm::Base ? letters : std::max<std::size_t>(letters, 4) - 3;
        most = form.form == WordForm::Base ? letters : letters + 2;
    }
    // Where the clue asks for an abbreviation, entries of any length are gathered as well, for
    // the abbreviations that fit to be short for.
    const ShortForms shortForms = clue.abbreviated && request.fitting != nullptr
                                      ? ShortForms(*request.fitting)
                                      : ShortForms();
    std::vector<Evidence> evidence = Gather(clue, request, form, fewest, most, shortForms);
    // Neither the clue nor a word of it is its answer, nor the lemma of one (Merits: MERIT).
    std::vector<std::string> clueForms = {Letters(AnswerText(clue.joined).value_or(""))};
    for (const std::string& word : clue.words) {
        clueForms.push_back(AnswerText(word).value_or(""));
    }
    if (form.form != WordForm::Base) {
        AddClueForms(form, evidence, clueForms);
    }
    AddCryptic(clue, request, evidence);
    AddShortForms(shortForms, evidence);
    AddListed(request, clue.abbreviated, clueForms, evidence);
    AddListedPhrases(request, evidence);
    AddSaidTogether(request, evidence);
    AddBlankSaid(request, clue, evidence);
    std::erase_if(evidence, [&](const Evidence& piece) {
        return (request.pattern != nullptr && !Fits(*request.pattern, piece.answer)) ||
               IsOneOf(clueForms, piece.answer);
    });
    const Commonness commonness = Listing(request, clue.abbreviated);
    // A formed word inside a cryptic clue may be its wordplay's: there the form is one sign
    // among others, not the deciding one.
    const bool formAtEnd =
        clue.ends.empty() || form.formedAt == 0 || form.formedAt + 1 == clue.words.size();
    const bool clueFormDecides = form.form != WordForm::Base && !form.lemmasStay && formAtEnd;
    const std::vector<RankedAnswer> ranked = RankAnswers(evidence, commonness, clueFormDecides);
    if (request.weighed) {
        std::vector<RankedAnswer> offered;
        std::ranges::copy_if(ranked, std::back_inserter(offered),
                             [this](const RankedAnswer& entry) { return Offered(entry); });
        request.weighed(offered, clue, commonness, clueFormDecides);
    }
    return Listed(ranked, request, &clue, form);
}

void ClueSolver::AddListed(const SolveRequest& request, bool abbreviated,
                           const std::vector<std::string>& clueForms,
                           std::vector<Evidence>& evidence) {
    if (request.fitting == nullptr) {
        return;
    }
    const std::vector<FittingEntry>& fitting = *request.fitting;
    const auto asked = [&](const FittingEntry& entry) {
        return abbreviated && entry.abbreviationRank != 0;
    };
    // With a limit, an entry nothing else speaks for is offered only if it is among the
    // commonest of those: how far down they may go (equals included) is found first.
    std::vector<bool> kept(fitting.size(), true);
    if (request.limit != 0 && fitting.size() > request.limit) {
        std::unordered_set<std::string_view> spoken;
        for (const Evidence& piece : evidence) {
            spoken.insert(piece.answer);
        }
        std::vector<std::pair<double, std::size_t>> silent; // score, place in fitting
        for (std::size_t i = 0; i < fitting.size(); ++i) {
            const FittingEntry& entry = fitting[i];
            if (!asked(entry) && !spoken.contains(entry.text) && !IsOneOf(clueForms, entry.text)) {
                silent.emplace_back(-Rarity(entry.rank != 0 ? entry.rank : kUnrankedSortKey,
                                            entry.text.find(' ') != std::string::npos),
                                    i);
            }
        }
        if (silent.size() > request.limit) {
            const auto nth = silent.begin() + static_cast<long>(request.limit - 1);
            std::nth_element(silent.begin(), nth, silent.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            const double lowest = nth->first;
            for (const auto& [score, i] : silent) {
                kept[i] = score >= lowest;
            }
        }
    }
    // Without a limit every entry is added: some 20,000 for a length alone, where growing the
    // list as they come would move it again and again.
    evidence.reserve(evidence.size() + static_cast<std::size_t>(std::ranges::count(kept, true)));
    for (std::size_t i = 0; i < fitting.size(); ++i) {
        if (!kept[i]) {
            continue;
        }
        evidence.push_back(Found(fitting[i].text, EvidenceSource::Fits));
        if (asked(fitting[i])) {
            evidence.push_back(Found(fitting[i].text, EvidenceSource::Abbreviation,
                                     "an abbreviation, as the clue asks"));
        }
    }
}

void ClueSolver::AddListedPhrases(const SolveRequest& request, std::vector<Evidence>& evidence) {
    if (request.fitting == nullptr || request.pattern == nullptr ||
        request.pattern->WordCount() < 2 || !KnowsALetter(*request.pattern)) {
        return;
    }
    for (const FittingEntry& entry : *request.fitting) {
        if (!entry.combination && entry.text.find(' ') != std::string::npos) {
            evidence.push_back(
                Found(entry.text, EvidenceSource::ListedPhrase, "a phrase of the list"));
        }
    }
}

void ClueSolver::AddSaidTogether(const SolveRequest& request, std::vector<Evidence>& evidence) {
    // With no letter known, the commonest that fit are words met together anywhere (OF THE).
    if (request.fitting == nullptr || request.pattern == nullptr ||
        request.pattern->WordCount() < 2 || !KnowsALetter(*request.pattern)) {
        return;
    }
    // Each a look-up in each index, so only so many.
    std::vector<const FittingEntry*> phrases;
    for (const FittingEntry& entry : *request.fitting) {
        if (entry.text.find(' ') != std::string::npos) {
            if (!entry.combination) {
                continue; // a phrase of the list: AddListedPhrases speaks for it
            }
            phrases.push_back(&entry);
        }
    }
    for (const FittingEntry* entry : Commonest(std::move(phrases), kSaidTogetherAsked)) {
        if (SaidInADefinition(LemmaOf(entry->text))) {
            evidence.push_back(
                Found(entry->text, EvidenceSource::SaidTogether, "said together in a definition"));
        }
    }
}

void ClueSolver::AddBlankSaid(const SolveRequest& request, const ParsedClue& clue,
                              std::vector<Evidence>& evidence) {
    // With no letter known, the commonest that fit are said beside almost any word.
    const std::vector<std::string>& tokens = clue.blanked;
    if (request.fitting == nullptr || request.pattern == nullptr || tokens.empty() ||
        !KnowsALetter(*request.pattern)) {
        return;
    }
    // One word on either side: more finds less.
    const auto blank = std::ranges::find(tokens, std::string()) - tokens.begin();
    const std::string before = blank > 0 ? tokens[blank - 1] + '_' : "";
    const std::string after = blank + 1 < std::ssize(tokens) ? '_' + tokens[blank + 1] : "";
    if (before.empty() && after.empty()) {
        return;
    }
    std::vector<const FittingEntry*> entries;
    entries.reserve(request.fitting->size());
    for (const FittingEntry& entry : *request.fitting) {
        entries.push_back(&entry);
    }
    for (const FittingEntry* entry : Commonest(std::move(entries), kBlankSaidAsked)) {
        std::string said = before;
        said += LemmaOf(entry->text);
        said += after;
        if (SaidInADefinition(said)) {
            std::ranges::replace(said, '_', ' ');
            evidence.push_back(Found(entry->text, EvidenceSource::BlankSaid,
                                     "fills the blank as a definition says it: " + Quoted(said)));
        }
    }
}

bool ClueSolver::SaidInADefinition(const std::string& lemma) {
    // The index finds the words stemmed (or_miss in "or missing"): the first entries it finds
    // are read for the words themselves.
    constexpr std::size_t kEntriesRead = 8;
    const std::vector<std::string> words = PhraseWords(lemma);
    if (ClueIndex* const index = Index()) {
        for (const std::string& entry : index->SayingTogether(lemma, kEntriesRead)) {
            for (const Definition& definition : m_thesaurus.Define(entry)) {
                if (SaysWords(definition.text, words) ||
                    std::ranges::any_of(definition.examples, [&](const std::string& example) {
                        return SaysWords(example, words);
                    })) {
                    return true;
                }
            }
        }
    }
    if (ClueIndex* const gcide = Gcide()) {
        for (const std::string& entry : gcide->SayingTogether(lemma, kEntriesRead)) {
            if (SaysWords(gcide->Definitions(entry), words)) {
                return true;
            }
        }
    }
    return false;
}

Commonness ClueSolver::Listing(const SolveRequest& request, bool abbreviated) {
    auto listed = std::make_shared<const ListedRanks>(
        request.fitting != nullptr ? std::span<const FittingEntry>(*request.fitting)
                                   : std::span<const FittingEntry>(),
        abbreviated);
    return [listed, &request](std::string_view answer) {
        if (const std::optional<std::uint8_t> rank = listed->Find(answer)) {
            return *rank != 0 ? int{*rank} : int{kUnrankedSortKey};
        }
        return request.commonness ? request.commonness(answer) : kNotListedRank;
    };
}

bool ClueSolver::Offered(const RankedAnswer& entry) {
    const bool onlyFits = std::ranges::all_of(entry.evidence, [](const Evidence* piece) {
        return piece->source == EvidenceSource::Fits;
    });
    // Latin names are looked up only for the answers about to be offered; a listed word that
    // fits stays, whatever WordNet calls it.
    if (!onlyFits && Index() != nullptr && Index()->IsTaxon(LemmaOf(entry.answer))) {
        return false;
    }
    // Nor an abbreviation in the clue's form (ADPSES).
    const auto formed = std::ranges::find_if(
        entry.evidence, [](const Evidence* piece) { return !piece->formOf.empty(); });
    return formed == entry.evidence.end() || !WrittenInCapitals((*formed)->formOf);
}

std::vector<ClueAnswer> ClueSolver::Listed(const std::vector<RankedAnswer>& ranked,
                                           const SolveRequest& request, const ParsedClue* clue,
                                           const ClueForm& form) {
    std::vector<ClueAnswer> answers;
    for (const RankedAnswer& entry : ranked) {
        if (request.limit != 0 && answers.size() == request.limit) {
            break;
        }
        if (!Offered(entry)) {
            continue;
        }
        ClueAnswer answer{entry.answer, entry.score, {}};
        if (request.explain && clue != nullptr) {
            answer.reason = Explained(entry.evidence, clue->content, form.form);
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}

Outcome<std::vector<ClueAnswer>> ClueSolver::ClueOnly(std::string_view clue,
                                                      const QueryPattern* pattern,
                                                      const Commonness& commonness,
                                                      std::size_t limit, bool explain) {
    SolveRequest request;
    request.clue = clue;
    request.pattern = pattern;
    request.commonness = commonness;
    request.limit = limit;
    request.explain = explain;
    return LookedUp([&] { return Solve(request); });
}
