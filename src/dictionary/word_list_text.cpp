#include "dictionary/word_list_text.h"

void AppendWordListLines(std::string_view text, WordList& words) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        words.emplace_back(line);
    }
}
