#pragma once

// A dictionary word as a terminal may safely show it: Windows-1252 characters in UTF-8, and every
// byte that would act on the terminal instead of showing (control characters, DEL, the C1
// controls) written as \xHH; a backslash is written \\ so that the escapes stay unambiguous.

#include <string>
#include <string_view>

std::string PrintableWord(std::string_view word);
