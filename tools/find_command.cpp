#include "find_command.h"

#include "base/exceptions.h"
#include "base/list_box_order.h"
#include "cli_support.h"
#include "dictionary/record_index.h"
#include "dictionary/windows_1252.h"
#include "dictionary/word_records.h"
#include "option_parser.h"
#include "printable_word.h"
#include "search/query_pattern.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iostream>
#include <map>
#include <numeric>
#include <optional>

namespace {

constexpr std::string_view kFindUsage =
    "usage: letterloom-cli find PATTERN [options]\n"
    "       letterloom-cli find [options] < queries   (or PATTERN '-': one query a line)\n"
    "\n"
    "Lists every word of the dictionary that fits the pattern, sorted as the results dialog\n"
    "sorts them. Letters match as capitals, accents folded. In the pattern:\n"
    "  ? . _    one letter               *       any run of letters, none included\n"
    "  [AEI]    one of these letters     [^E]    any letter but these\n"
    "  @        a vowel (A E I O U)      #       a consonant\n"
    "  a space or /   between the words of a multi-word answer; each word is matched by a\n"
    "           dictionary word (or the whole answer by an entry with spaces)\n"
    "  (3,4)    at the end, or alone: the enumeration, the lengths of the words\n"
    "Anything else is an error. Exits with 0 when something fits, 1 when nothing does, 2 on\n"
    "trouble.\n"
    "\n"
    "  -d, --dict FILE      the dictionary to search (default: LETRLOOM.BDC beside\n"
    "                       letterloom-cli, else the one installed with Letterloom)\n"
    "  -e, --enum 3,4       the enumeration, in place of or besides the pattern\n"
    "  -w, --with LETTERS   answers that hold these letters (each as often as given)\n"
    "  -x, --without LETTERS  answers that hold none of these letters\n"
    "  -n, --limit N        at most N answers\n"
    "      --sort common    the commonest words first, where the dictionary records how\n"
    "                       common its words are (the default one does)\n"
    "  -h, --help           this text\n"
    "\n"
    "examples:\n"
    "  letterloom-cli find 'C?T'              CAT COT CUT\n"
    "  letterloom-cli find 'C*T' --with Z     words from C to T holding a Z\n"
    "  letterloom-cli find '#@#@#'            consonant, vowel, consonant, vowel, consonant\n"
    "  letterloom-cli find 'B... .A..'       two words: B first, A second in the second\n"
    "  letterloom-cli find --enum 4,5 --with QZ -n 10\n";

constexpr OptionSpec kFindOptions[] = {
    {"dict", 'd', true},  {"enum", 'e', true}, {"with", 'w', true},  {"without", 'x', true},
    {"limit", 'n', true}, {"sort", 0, true},   {"help", 'h', false},
};

// The dictionary's words, as views into its file's bytes.
using Words = std::vector<std::string_view>;

struct FindRequest {
    WordImage* dictionary = nullptr; // its bytes, decoded into views when a query needs them
    std::string_view path;
    std::string_view enumeration;
    std::string with;
    std::string without;
    std::size_t limit = 0;
    bool common = false;
    // Whether the dictionary turned out to record how common its words are (asked once).
    mutable std::optional<bool> ranked;
};

// Whether --sort common can sort by these ranks; says why not the first time it cannot.
bool SortsByCommonness(const FindRequest& request, std::size_t wordCount, const WordRanks& ranks) {
    if (!request.common) {
        return false;
    }
    if (!request.ranked) {
        request.ranked = CanSortByCommonness(wordCount, ranks);
    }
    return *request.ranked;
}

// Writes answers one a line, up to the limit.
class AnswerWriter {
public:
    explicit AnswerWriter(std::size_t limit) : m_limit(limit) {}
    // False once the limit is reached.
    bool Write(std::string_view answer) {
        m_buffer += PrintableWord(answer);
        m_buffer += '\n';
        ++m_written;
        if (m_buffer.size() > (1U << 16)) {
            std::cout << m_buffer;
            m_buffer.clear();
        }
        return m_limit == 0 || m_written < m_limit;
    }
    ~AnswerWriter() { std::cout << m_buffer; }
    AnswerWriter(const AnswerWriter&) = delete;
    AnswerWriter& operator=(const AnswerWriter&) = delete;
    [[nodiscard]] std::size_t Written() const { return m_written; }

private:
    std::size_t m_limit;
    std::size_t m_written = 0;
    std::string m_buffer;
};

// Whether a dictionary entry is an answer by itself.
bool FitsWhole(const QueryPattern& pattern, std::string_view entry) {
    return (pattern.WordCount() != 1 || pattern.MayMatch(entry)) && pattern.MatchesPhrase(entry) &&
           pattern.HoldsRequiredLetters(entry);
}

// The indices of the words that fit place of the pattern, in the results dialog's order.
std::vector<std::uint32_t> WordsFor(const QueryPattern& pattern, std::size_t place,
                                    const Words& words, bool wholeAnswer) {
    std::vector<std::uint32_t> fits;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const bool fit =
            wholeAnswer ? FitsWhole(pattern, word)
                        : word.find(' ') == std::string::npos && pattern.MatchesWord(place, word);
        if (fit) {
            fits.push_back(static_cast<std::uint32_t>(i));
        }
    }
    std::stable_sort(fits.begin(), fits.end(), [&words](std::uint32_t a, std::uint32_t b) {
        return ListBoxOrder(words[a], words[b]);
    });
    return fits;
}

// Every choice of a word a place, in the results dialog's order, that together hold the letters
// required. What each place still needs is carried down; the last place's words are filtered
// once for each need met there, so that only answers that hold the letters are visited.
class RequiredLetterWalk {
public:
    using Emit = std::function<bool(const std::vector<std::uint32_t>&)>;

    RequiredLetterWalk(const std::string& required, const Words& words,
                       const std::vector<std::vector<std::uint32_t>>& choices, const Emit& emit)
        : m_words(words), m_choices(choices), m_emit(emit), m_answer(choices.size()) {
        for (const char c : required) {
            const auto known = std::find_if(m_needs.begin(), m_needs.end(),
                                            [c](const auto& need) { return need.first == c; });
            if (known != m_needs.end()) {
                ++known->second;
            } else {
                m_needs.emplace_back(c, 1);
            }
        }
    }

    void Run() {
        std::string need;
        for (const auto& letter : m_needs) {
            need += static_cast<char>(letter.second);
        }
        Walk(0, need);
    }

private:
    // What is still needed after word: each letter's count less what the word holds.
    std::string Less(const std::string& need, std::string_view word) const {
        std::string rest = need;
        for (std::size_t k = 0; k < m_needs.size(); ++k) {
            const auto held = std::count(word.begin(), word.end(), m_needs[k].first);
            rest[k] = static_cast<char>(std::max<long>(0, rest[k] - held));
        }
        return rest;
    }
    static bool Met(const std::string& need) {
        return std::all_of(need.begin(), need.end(), [](char c) { return c == 0; });
    }

    bool Walk(std::size_t place, const std::string& need) {
        const bool last = place + 1 == m_choices.size();
        const std::vector<std::uint32_t>& words = last ? LastWordsFor(need) : m_choices[place];
        for (const std::uint32_t index : words) {
            m_answer[place] = index;
            if (last ? !m_emit(m_answer) : !Walk(place + 1, Less(need, m_words[index]))) {
                return false;
            }
        }
        return true;
    }

    const std::vector<std::uint32_t>& LastWordsFor(const std::string& need) {
        auto [entry, added] = m_lastWords.try_emplace(need);
        if (added) {
            for (const std::uint32_t index : m_choices.back()) {
                if (Met(Less(need, m_words[index]))) {
                    entry->second.push_back(index);
                }
            }
        }
        return entry->second;
    }

    const Words& m_words;
    const std::vector<std::vector<std::uint32_t>>& m_choices;
    const Emit& m_emit;
    std::vector<std::pair<char, int>> m_needs; // each letter required, and how often
    std::map<std::string, std::vector<std::uint32_t>> m_lastWords; // by what is still needed
    std::vector<std::uint32_t> m_answer;
};

// Hands each answer, as the indices of its words, to emit in the results dialog's order: first
// the entries that fit whole, then for a multi-word pattern each choice of a word a place. Stops
// when emit returns false.
void ForEachAnswer(const QueryPattern& pattern, const Words& words,
                   const std::function<bool(const std::vector<std::uint32_t>&)>& emit) {
    for (const std::uint32_t entry : WordsFor(pattern, 0, words, true)) {
        if (!emit({entry})) {
            return;
        }
    }
    const std::size_t places = pattern.WordCount();
    if (places < 2) {
        return;
    }
    std::vector<std::vector<std::uint32_t>> choices;
    for (std::size_t place = 0; place < places; ++place) {
        choices.push_back(WordsFor(pattern, place, words, false));
        std::erase_if(choices.back(), [&](std::uint32_t index) {
            return !pattern.AvoidsForbiddenLetters(words[index]);
        });
        if (choices.back().empty()) {
            return;
        }
    }
    RequiredLetterWalk walk(pattern.RequiredLetters(), words, choices, emit);
    walk.Run();
}

// Of the letters, the one English words hold least often; 0 when there is none.
char RarestLetter(std::string_view letters) {
    constexpr std::string_view kRarestFirst = "QJZXKVBPGWYFMCULDHRSNIOATE";
    char rarest = 0;
    std::size_t rank = kRarestFirst.size();
    for (const char letter : letters) {
        const std::size_t at = kRarestFirst.find(letter);
        if (at < rank) {
            rank = at;
            rarest = letter;
        }
    }
    return rarest;
}

// The characters of a set as the index's mask bits.
std::uint32_t CharacterMask(const QueryPattern::CharacterSet& characters) {
    if (characters.all()) {
        return ~std::uint32_t{0};
    }
    std::uint32_t mask = 0;
    for (std::size_t c = 0; c < characters.size(); ++c) {
        if (characters.test(c)) {
            mask |= CharacterBit(static_cast<unsigned char>(c));
        }
    }
    return mask;
}

// What a block of records must offer for a word of it to pass MayMatch and hold the letters every
// match holds.
RecordMasks MasksFor(const QueryPattern& pattern) {
    RecordMasks masks;
    if (const std::size_t fixed = pattern.FixedMatchLength(); fixed != 0) {
        masks.lengths = LengthBit(fixed);
    } else {
        masks.lengths = ~(LengthBit(pattern.ShortestMatch()) - 1);
    }
    masks.firsts = CharacterMask(pattern.FirstCharacters());
    masks.lasts = CharacterMask(pattern.LastCharacters());
    for (const char letter : pattern.FixedLetters(0) + pattern.RequiredLetters()) {
        if (letter >= 'A' && letter <= 'Z') {
            masks.all |= CharacterBit(static_cast<unsigned char>(letter));
        }
    }
    return masks;
}

// A single-word pattern's answers, by one pass over the file's records as they lie (only the
// blocks that may hold one, where the file has an index): the words that fit, in the results
// dialog's order (the commonest first with --sort common).
int AnswerSingleWord(const QueryPattern& pattern, const FindRequest& request) {
    struct Fit {
        std::string_view word;
        std::uint32_t index;
    };
    std::vector<Fit> fits;
    std::deque<std::string> converted; // wide-text words that fit, kept for their views
    std::string wideWord;
    std::uint32_t index = 0;
    const std::string_view bytes = request.dictionary->Bytes();
    // A letter every match holds, the rarest there is: the records without it are passed over
    // by where the next one lies in the bytes, found a block at a time.
    // (A length, first or last letter that the pattern fixes is the quicker test.)
    const char key = pattern.FixedLength(0) != 0 || !pattern.OpenAtBothEnds()
                         ? 0
                         : RarestLetter(pattern.FixedLetters(0) + pattern.RequiredLetters());
    const char* const bytesEnd = bytes.data() + bytes.size();
    const char* next = key == 0 ? nullptr : bytes.data() - 1;
    const auto holdsKey = [&](std::string_view characters) {
        if (next != nullptr && next < characters.data()) {
            next = static_cast<const char*>(std::memchr(
                characters.data(), key, static_cast<std::size_t>(bytesEnd - characters.data())));
        }
        return next != nullptr && next < characters.data() + characters.size();
    };
    const auto onRecord = [&](std::string_view characters, bool wide) {
        const std::uint32_t at = index++;
        if (!wide) {
            // The quick tests first, made here for each of hundreds of thousands of records.
            if (pattern.MayMatch(characters) && (key == 0 || holdsKey(characters)) &&
                pattern.MatchesPhrase(characters) && pattern.HoldsRequiredLetters(characters)) {
                fits.push_back({characters, at});
            }
            return;
        }
        wideWord = Utf16LeToWindows1252(characters);
        if (FitsWhole(pattern, wideWord)) {
            fits.push_back({converted.emplace_back(wideWord), at});
        }
    };
    WordRecords records;
    if (const std::optional<RecordIndex> blocks = RecordIndex::Find(bytes)) {
        const RecordMasks wanted = MasksFor(pattern);
        const std::string_view recordBytes = bytes.substr(0, blocks->RecordsEnd());
        for (std::size_t block = 0; block < blocks->Blocks(); ++block) {
            if (!blocks->MayHold(block, wanted)) {
                continue;
            }
            index = static_cast<std::uint32_t>(block * kRecordsPerBlock);
            if (WalkWordRecords(recordBytes, blocks->BlockStart(block), blocks->BlockRecords(block),
                                onRecord) != blocks->BlockEnd(block)) {
                throw CArchiveException(CArchiveException::badIndex);
            }
        }
        records = {blocks->Count(), blocks->RecordsEnd()};
    } else {
        records = ForEachWordRecord(bytes, onRecord);
    }
    std::stable_sort(fits.begin(), fits.end(),
                     [](const Fit& a, const Fit& b) { return ListBoxOrder(a.word, b.word); });
    const WordRanks ranks =
        request.common ? DecodeWordRanks(bytes.substr(records.end), records.count) : WordRanks{};
    if (SortsByCommonness(request, records.count, ranks)) {
        std::stable_sort(fits.begin(), fits.end(), [&ranks](const Fit& a, const Fit& b) {
            return RankSortKey(ranks, a.index) < RankSortKey(ranks, b.index);
        });
    }
    AnswerWriter writer(request.limit);
    for (const Fit& fit : fits) {
        if (!writer.Write(fit.word)) {
            break;
        }
    }
    return fits.empty() ? kExitNotFound : kExitFound;
}

int Answer(const QueryPattern& pattern, const FindRequest& request) {
    if (pattern.WordCount() == 1) {
        return AnswerSingleWord(pattern, request);
    }
    if (request.dictionary->words.empty() && request.dictionary->size != 0) {
        DecodeWordImage(*request.dictionary);
    }
    const Words& words = request.dictionary->words;
    const WordRanks& ranks = request.dictionary->ranks;
    AnswerWriter writer(request.limit);
    std::string line;
    const auto write = [&](const std::vector<std::uint32_t>& answer) {
        line.clear();
        for (const std::uint32_t index : answer) {
            if (!line.empty()) {
                line += ' ';
            }
            line += words[index];
        }
        return writer.Write(line);
    };
    if (!SortsByCommonness(request, words.size(), ranks)) {
        ForEachAnswer(pattern, words, write);
        return writer.Written() != 0 ? kExitFound : kExitNotFound;
    }
    // The commonest first: every answer is needed before the first can be written.
    std::vector<std::pair<std::uint8_t, std::vector<std::uint32_t>>> answers;
    ForEachAnswer(pattern, words, [&](const std::vector<std::uint32_t>& answer) {
        std::uint8_t rarest = 0;
        for (const std::uint32_t index : answer) {
            rarest = std::max(rarest, RankSortKey(ranks, index));
        }
        answers.emplace_back(rarest, answer);
        return true;
    });
    std::stable_sort(answers.begin(), answers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& answer : answers) {
        if (!write(answer.second)) {
            break;
        }
    }
    return answers.empty() ? kExitNotFound : kExitFound;
}

int FindOne(std::string_view query, const FindRequest& request) {
    std::string text(query);
    if (!request.enumeration.empty()) {
        text += "(" + std::string(request.enumeration) + ")";
    }
    try {
        QueryPattern pattern = QueryPattern::Parse(text);
        pattern.RequireLetters(request.with);
        pattern.ForbidLetters(request.without);
        return Answer(pattern, request);
    } catch (const PatternError& error) {
        return PatternUsageError(error, "'" + text + "'", "find");
    } catch (const CException& failure) {
        return Fail(std::string(request.path) +
                    ": damaged dictionary: " + failure.GetErrorMessage());
    }
}

} // namespace

int RunFindCommand(std::span<const std::string_view> args) {
    ParsedOptions options;
    if (const std::string error = ParseOptions(args, kFindOptions, options); !error.empty()) {
        return UsageError(error, "find");
    }
    if (options.Has("help")) {
        std::cout << kFindUsage;
        return kExitFound;
    }
    FindRequest request;
    request.enumeration = options.Value("enum");
    request.with = QueryCapitals(options.Value("with"));
    request.without = QueryCapitals(options.Value("without"));
    if (options.Has("limit") && !ParseCount(options.Value("limit"), request.limit)) {
        return UsageError("--limit needs a whole number above 0", "find");
    }
    if (options.Has("sort") && options.Value("sort") != "common") {
        return UsageError("--sort takes 'common'", "find");
    }
    std::vector<std::string> queries;
    if (!ReadQueries(options.operands, !request.enumeration.empty(), queries)) {
        return UsageError("find needs a PATTERN", "find");
    }
    const std::string_view path = options.Value("dict");
    // The words are looked at where they lie in the file's bytes, each query decoding them as it
    // goes: a damaged record is met, and reported, by the query that reaches it.
    const std::string dictionaryPath(path.empty() ? DefaultDictionaryPath() : path);
    WordImage loaded;
    if (!LoadDictionaryImageForTool(dictionaryPath, loaded, false)) {
        return kExitTrouble;
    }
    request.dictionary = &loaded;
    request.path = dictionaryPath;
    request.common = options.Has("sort");
    return AnswerEach(queries,
                      [&request](std::string_view query) { return FindOne(query, request); });
}
