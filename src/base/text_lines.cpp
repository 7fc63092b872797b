/*
 * Splits text at each line break, dropping a carriage return before it, and breaks each paragraph
 * greedily: a line grows word by word while the measured run from its first word to the next
 * word's end stays within width.
 */
#include "base/text_lines.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Breaks one paragraph (no line breaks inside) into lines.
void BreakParagraph(std::string_view paragraph, int width, const TextMeasure& measure,
                    std::vector<TextLine>& lines) {
    std::size_t position = 0;
    const auto skipSpaces = [&] {
        while (position < paragraph.size() && IsSpace(paragraph[position])) {
            ++position;
        }
    };
    const auto wordEnd = [&](std::size_t from) {
        while (from < paragraph.size() && !IsSpace(paragraph[from])) {
            ++from;
        }
        return from;
    };

    skipSpaces();
    if (position >= paragraph.size()) {
        // A paragraph that is empty or only spaces still gives one line, empty and 0 wide, so
        // blank lines keep their place; the empty view points at the paragraph's end.
        lines.push_back({paragraph.substr(paragraph.size()), 0});
        return;
    }
    while (position < paragraph.size()) {
        const std::size_t start = position;
        std::size_t end = wordEnd(start); // a line holds at least one word
        for (;;) {
            std::size_t next = end;
            while (next < paragraph.size() && IsSpace(paragraph[next])) {
                ++next;
            }
            if (next >= paragraph.size()) {
                break;
            }
            const std::size_t nextEnd = wordEnd(next);
            // The run measured includes the spaces between the words; only words after the first
            // are tested, so a word wider than width stands alone on its line.
            if (measure(paragraph.substr(start, nextEnd - start)) > width) {
                break;
            }
            end = nextEnd;
        }
        const std::string_view line = paragraph.substr(start, end - start);
        lines.push_back({line, measure(line)});
        // The spaces where the line broke belong to no line.
        position = end;
        skipSpaces();
    }
}

} // namespace

std::vector<TextLine> BreakTextLines(std::string_view text, int width, const TextMeasure& measure) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lineBreak = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, lineBreak == std::string_view::npos ? std::string_view::npos
                                                                   : lineBreak - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        BreakParagraph(paragraph, width, measure, lines);
        // A text that ends in a line break gives one last empty paragraph, and so one last empty
        // line.
        if (lineBreak == std::string_view::npos) {
            return lines;
        }
        start = lineBreak + 1;
    }
}

std::vector<TextLine> SingleTextLine(std::string_view text, const TextMeasure& measure) {
    return {{text, measure(text)}};
}
