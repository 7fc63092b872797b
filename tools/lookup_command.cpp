#include "lookup_command.h"

#include "cli_support.h"
#include "dictionary/dictionary_file.h"
#include "lookup/thesaurus.h"
#include "option_parser.h"
#include "printable_word.h"
#include "search/query_pattern.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr std::string_view kDefaultWordNet = "/usr/share/wordnet";

constexpr std::string_view kDefineUsage =
    "usage: letterloom-cli define WORD... [options]\n"
    "\n"
    "Prints WordNet's definitions of a word or phrase (the words given make one phrase), each\n"
    "with its part of speech, its examples and the other words of the same sense. Case,\n"
    "accents, hyphens and inflections do not matter: 'at-a-loss', 'Cats', 'ran'. Exits with 0\n"
    "when WordNet has an entry, 1 when it has none, 2 on trouble.\n"
    "\n"
    "      --wordnet DIR  WordNet's database (default: /usr/share/wordnet, package\n"
    "                     wordnet-base)\n"
    "  -h, --help         this text\n"
    "\n"
    "example:\n"
    "  letterloom-cli define feline\n";

constexpr std::string_view kSynonymsUsage =
    "usage: letterloom-cli synonyms WORD... [options]\n"
    "\n"
    "Prints the words related to a word or phrase, one a line: its synonyms, similar words,\n"
    "broader and narrower terms and derived forms, across every part of speech; the closest\n"
    "relations first, then the commonest words. With a pattern of the letters known, only\n"
    "those that fit: the word for a clue's definition, offline. Exits as find does.\n"
    "\n"
    "  -p, --pattern PATTERN  letters known ('find --help' says how patterns read); spaces or\n"
    "                         an enumeration such as (2,1,4) match phrases\n"
    "  -n, --limit N          at most N words\n"
    "  -d, --dict FILE        the dictionary whose commonness ranks order the words\n"
    "      --wordnet DIR      WordNet's database (default: /usr/share/wordnet)\n"
    "  -h, --help             this text\n"
    "\n"
    "examples:\n"
    "  letterloom-cli synonyms feline --pattern C?T\n"
    "  letterloom-cli synonyms puzzled --pattern '(2,1,4)'\n";

constexpr OptionSpec kLookupOptions[] = {
    {"pattern", 'p', true}, {"limit", 'n', true}, {"dict", 'd', true},
    {"wordnet", 0, true},   {"help", 'h', false},
};

std::string Phrase(const std::vector<std::string_view>& words) {
    std::string phrase;
    for (const std::string_view word : words) {
        phrase += phrase.empty() ? "" : " ";
        phrase += word;
    }
    return phrase;
}

int NoEntry(const std::string& phrase) {
    std::cerr << "letterloom-cli: no entry for '" << TerminalSafe(phrase) << "'\n";
    return kExitNotFound;
}

// The words and options of a look-up, or an exit code after a message.
struct LookupRequest {
    ParsedOptions options;
    std::string phrase;
    std::filesystem::path wordnet;
};

int Prepare(std::span<const std::string_view> args, std::string_view command,
            std::string_view usage, LookupRequest& request) {
    if (const std::string error = ParseOptions(args, kLookupOptions, request.options);
        !error.empty()) {
        return UsageError(error, command);
    }
    if (request.options.Has("help")) {
        std::cout << usage;
        return kExitFound;
    }
    request.phrase = Phrase(request.options.operands);
    if (request.phrase.find_first_not_of(' ') == std::string::npos) {
        return UsageError(std::string(command) + " needs a WORD", command);
    }
    if (request.phrase.size() > 200) {
        return UsageError("a word or phrase of at most 200 characters", command);
    }
    const std::string_view directory = request.options.Value("wordnet");
    request.wordnet = directory.empty() ? kDefaultWordNet : directory;
    return -1;
}

} // namespace

int RunDefineCommand(std::span<const std::string_view> args) {
    LookupRequest request;
    if (const int code = Prepare(args, "define", kDefineUsage, request); code >= 0) {
        return code;
    }
    try {
        Thesaurus thesaurus(request.wordnet);
        const std::vector<Definition> definitions = thesaurus.Define(request.phrase);
        if (definitions.empty()) {
            return NoEntry(request.phrase);
        }
        std::string text = PrintableWord(AnswerForm(QueryCapitals(request.phrase))) + "\n";
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            const Definition& definition = definitions[i];
            text += DefinitionLines(definition, i + 1);
            if (!definition.synonyms.empty()) {
                text += "      also:";
                for (std::size_t k = 0; k < definition.synonyms.size(); ++k) {
                    text += k == 0 ? " " : ", ";
                    text += definition.synonyms[k];
                }
                text += "\n";
            }
        }
        std::cout << TerminalSafe(text);
        return kExitFound;
    } catch (const LookupError& error) {
        return Fail(std::string(error.what()) + " (is the wordnet-base package installed?)");
    }
}

int RunSynonymsCommand(std::span<const std::string_view> args) {
    LookupRequest request;
    if (const int code = Prepare(args, "synonyms", kSynonymsUsage, request); code >= 0) {
        return code;
    }
    std::optional<QueryPattern> pattern;
    if (request.options.Has("pattern")) {
        try {
            pattern = QueryPattern::Parse(request.options.Value("pattern"));
        } catch (const PatternError& error) {
            return PatternUsageError(
                error, "the pattern '" + std::string(request.options.Value("pattern")) + "'",
                "synonyms");
        }
    }
    std::size_t limit = 0;
    if (request.options.Has("limit") && !ParseCount(request.options.Value("limit"), limit)) {
        return UsageError("--limit needs a whole number above 0", "synonyms");
    }
    // Commonness from the dictionary's ranks, where it has them; without them, WordNet's order.
    // A dictionary in byte order (as made by dict build) is searched in place.
    const std::string_view path = request.options.Value("dict");
    WordList words;
    WordRanks wordRanks;
    try {
        ReadDictionaryFile(std::string(path.empty() ? DefaultDictionaryPath() : path), words,
                           &wordRanks, DictionaryAccess::Shared);
    } catch (const std::exception&) {
        words.clear(); // a damaged dictionary only costs the order
    }
    const bool sorted = std::is_sorted(words.begin(), words.end());
    const Commonness commonness = [&](std::string_view word) {
        const auto found = sorted ? std::lower_bound(words.begin(), words.end(), word)
                                  : std::find(words.begin(), words.end(), word);
        return found != words.end() && *found == word
                   ? RankSortKey(wordRanks, static_cast<std::size_t>(found - words.begin()))
                   : 256;
    };
    try {
        Thesaurus thesaurus(request.wordnet);
        const std::vector<RelatedWord> related = thesaurus.Related(request.phrase, commonness);
        if (related.empty() && thesaurus.Define(request.phrase).empty()) {
            return NoEntry(request.phrase);
        }
        std::string text;
        std::size_t written = 0;
        for (const RelatedWord& word : related) {
            const bool fits = !pattern || (pattern->ShapesWords() || pattern->WordCount() > 1
                                               ? pattern->MatchesPhrase(word.word)
                                               : word.word.find(' ') == std::string::npos &&
                                                     pattern->MatchesWord(0, word.word));
            if (fits && (limit == 0 || written < limit)) {
                text += PrintableWord(word.word) + "\n";
                ++written;
            }
        }
        std::cout << text;
        return written != 0 ? kExitFound : kExitNotFound;
    } catch (const LookupError& error) {
        return Fail(std::string(error.what()) + " (is the wordnet-base package installed?)");
    }
}
