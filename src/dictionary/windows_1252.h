#pragma once

// Wide text of the dictionary file converted to Windows-1252, the 8-bit character set that the
// word list is held in.

#include <string>
#include <string_view>

// Converts UTF-16 little-endian bytes (two per unit) to Windows-1252. The text ends at the first
// zero unit; a character the code page lacks becomes '?', a surrogate pair a single '?'.
std::string Utf16LeToWindows1252(std::string_view utf16LeBytes);

// The Windows-1252 byte of a Unicode code point, or '?' for a character the code page lacks.
char UnicodeToWindows1252(char32_t codePoint);

// The Unicode code point of a Windows-1252 byte; the five bytes the code page leaves undefined
// stand for the C1 control characters of the same number.
char32_t Windows1252ToUnicode(unsigned char byte);
