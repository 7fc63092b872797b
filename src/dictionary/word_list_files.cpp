/*
 * Reads word lists and count files whole into memory. ReadWordListFiles appends each file's
 * decoded lines to one list, then takes scores and filters. BlendWordCountFile parses a counts
 * file and blends it into the ranks of a list that is already built.
 */
#include "dictionary/word_list_files.h"

#include "base/whole_file.h"
#include "dictionary/scored_words.h"
#include "dictionary/word_counts.h"

#include <unistd.h>

Outcome<RankedWordList> ReadWordListFiles(std::span<const std::string_view> files, bool foldAccents,
                                          const WordFilterOptions& filter,
                                          WordListTextReport& report) {
    WordList words;
    std::string text;
    // The first file that cannot be read ends the call with its problem, and the words of earlier
    // files are dropped.
    for (const std::string_view file : files) {
        if (file == "-") {
            if (const std::string error = ReadWholeDescriptor(STDIN_FILENO, text); !error.empty()) {
                return Problem{Problem::Kind::kCannotRead, "-",
                               "cannot read standard input: " + error};
            }
        } else if (const std::string error = ReadWholeFile(std::string(file), text);
                   !error.empty()) {
            return Problem{Problem::Kind::kCannotRead, std::string(file),
                           "cannot read word list " + std::string(file) + ": " + error};
        }
        AppendWordListText(text, {.foldAccents = foldAccents}, report, words);
    }
    RankedWordList list;
    list.words = std::move(words);
    // Scores come off before filtering, since a letters-only filter would drop every "WORD;50"
    // line. FilterWordList then carries each rank along with its word.
    TakeScores(list.words, list.ranks);
    FilterWordList(list.words, list.ranks, filter);
    return list;
}

Outcome<std::size_t> BlendWordCountFile(std::string_view file, RankedWordList& list) {
    std::string text;
    if (const std::string error = ReadWholeFile(std::string(file), text); !error.empty()) {
        return Problem{Problem::Kind::kCannotRead, std::string(file),
                       "cannot read word counts " + std::string(file) + ": " + error};
    }
    std::size_t badLines = 0;
    const WordCounts counts = ParseWordCounts(text, badLines);
    // Bad lines alone do not fail the call; only a file with no valid line does.
    if (counts.empty()) {
        return Problem{Problem::Kind::kDamaged, std::string(file),
                       "no word counts in " + std::string(file) + " (want 'WORD COUNT' lines)"};
    }
    BlendWordCounts(list.words, list.ranks, counts);
    return badLines;
}
