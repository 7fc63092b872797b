/*
 * Decodes a word-list file into one Windows-1252 word per line. AppendWordListText strips a
 * leading byte-order mark and decides once, for the whole text, whether it is UTF-8 or
 * Windows-1252. It then splits the text with AppendWordListLines and hands each line to a
 * LineDecoder. The decoder may fold accented letters, and it adds its counts of characters that
 * Windows-1252 lacks to the caller's report.
 */
#include "dictionary/word_list_text.h"

#include "dictionary/accent_folding.h"
#include "dictionary/windows_1252.h"

#include <cstdint>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Decodes the UTF-8 sequence at the start of text into codePoint and returns its length, or 0
// when it is not a valid sequence (overlong forms, surrogates and values past U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint) {
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // text must not be empty. Example: the bytes C3 A9 give length 2 and codePoint (0x03 << 6) |
    // 0x29 = U+00E9. The overlong C0 80 decodes to 0, which is below the minimum 0x80, so it is
    // refused.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1FU;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0FU;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = codePoint << 6 | (byte(i) & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

class LineDecoder {
public:
    LineDecoder(bool utf8, const WordListTextOptions& options, WordListTextReport& report)
        : m_utf8(utf8), m_options(options), m_report(report) {}

    std::string Decode(std::string_view line) const {
        std::string word;
        word.reserve(line.size());
        std::size_t unmapped = 0;
        while (!line.empty()) {
            char32_t codePoint = 0;
            std::size_t length = 1;
            // In UTF-8 mode length cannot be 0 here. The whole text passed IsValidUtf8, and
            // splitting at line ends and dropping a carriage return never cuts a sequence, since
            // both are single ASCII bytes.
            if (m_utf8) {
                length = DecodeUtf8(line, codePoint);
            } else {
                codePoint = Windows1252ToUnicode(static_cast<unsigned char>(line[0]));
            }
            line.remove_prefix(length);
            if (m_options.foldAccents) {
                // A letter that folds takes the place of the mapped character, so it never counts
                // as unmapped.
                if (const std::string_view folded = FoldedLetters(codePoint); !folded.empty()) {
                    word += folded;
                    continue;
                }
            }
            const char mapped = UnicodeToWindows1252(codePoint);
            // A '?' counts as unmapped only when the input was not itself a question mark.
            unmapped += mapped == '?' && codePoint != U'?' ? 1 : 0;
            word += mapped;
        }
        m_report.unmapped += unmapped;
        m_report.wordsWithUnmapped += unmapped != 0 ? 1 : 0;
        return word;
    }

private:
    bool m_utf8;
    const WordListTextOptions& m_options;
    WordListTextReport& m_report;
};

} // namespace

void AppendWordListLines(std::string_view text, WordList& words) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A final line without a line end is still taken, and text ending in a line end adds no
        // empty word after it, while an empty line in between gives an empty word. Example:
        // "a\r\n\nb" gives "a", "" and "b".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        words.emplace_back(line);
    }
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(text, codePoint);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

void AppendWordListText(std::string_view text, const WordListTextOptions& options,
                        WordListTextReport& report, WordList& words) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const bool utf8 = IsValidUtf8(text);
    // Once any text read with this report is not UTF-8, the flag stays set.
    report.windows1252 = report.windows1252 || !utf8;
    const LineDecoder decoder(utf8, options, report);
    WordList lines;
    AppendWordListLines(text, lines);
    words.reserve(words.size() + lines.size());
    for (const std::string& line : lines) {
        words.push_back(decoder.Decode(line));
    }
}
