/*
 * Turns raw bytes into text a terminal shows rather than obeys: PrintableWord reads each byte as
 * Windows-1252 and re-encodes it as UTF-8 through AppendUtf8, while TerminalSafe keeps the bytes
 * as they are and escapes only the ASCII controls.
 */
#include "command_line/printable_word.h"

#include "dictionary/windows_1252.h"

namespace {

// Writes one to three UTF-8 bytes, and every code point from 0x800 up takes the three-byte form;
// for example U+00E9 gives 0xC0|3 and 0x80|0x29, that is C3 A9.
void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::string PrintableWord(std::string_view word) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(word.size());
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t codePoint = Windows1252ToUnicode(byte);
        // The test is on the code point, but the escape shows the original byte, so an ESC byte
        // becomes \x1B.
        if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else if (c == '\\') {
            text += "\\\\";
        } else {
            AppendUtf8(text, codePoint);
        }
    }
    return text;
}

std::string TerminalSafe(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so UTF-8 in a message stays whole; backslashes are
        // not doubled here.
        if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F) {
            safe += "\\x";
            safe += kHex[byte >> 4];
            safe += kHex[byte & 0xF];
        } else {
            safe += c;
        }
    }
    return safe;
}
