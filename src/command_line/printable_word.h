#pragma once

// A dictionary word as a terminal may safely show it: Windows-1252 characters in UTF-8, and every
// byte that would act on the terminal instead of showing (control characters, DEL, the C1
// controls) written as \xHH; a backslash is written \\ so that the escapes stay unambiguous.

#include <string>
#include <string_view>

std::string PrintableWord(std::string_view word);

// Text of the tool's own (a message, which may quote what the user typed or a file holds) as a
// terminal may safely show it: the controls but the line end and the tab written as \xHH, the
// rest as it is.
std::string TerminalSafe(std::string_view text);
