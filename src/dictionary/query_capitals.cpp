/*
 * Decodes the typed text as a word list with accents folded, joins its entries with newlines, and
 * upper-cases the whole result byte by byte in Windows-1252.
 */
#include "dictionary/query_capitals.h"

#include "dictionary/word_list_filter.h"
#include "dictionary/word_list_text.h"

#include <algorithm>

std::string QueryCapitals(std::string_view text) {
    WordList lines;
    WordListTextReport report;
    AppendWordListText(text, {.foldAccents = true}, report, lines);
    std::string capitals;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        capitals += i == 0 ? "" : "\n";
        capitals += lines[i];
    }
    std::transform(capitals.begin(), capitals.end(), capitals.begin(), ToUpperWindows1252);
    return capitals;
}
