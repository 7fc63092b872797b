#pragma once

// What the stress suite shares: the switch to its long forms, the process's resident memory,
// and the one-line figure each check prints.

#include <cstddef>
#include <string>

// STRESS=1 asks for the long forms; the short forms run always.
bool LongForm();

// Resident memory now, after handing freed memory back to the system.
std::size_t ResidentBytes();
// Whether resident memory says anything of the program's own: not under AddressSanitizer, whose
// quarantine keeps freed memory and whose shadow doubles the rest (LeakSanitizer checks there).
bool MemoryIsMeasurable();

// "[ figure ] <text>", so that a reader sees what was tried.
void PrintFigure(const std::string& text);

std::string Megabytes(std::size_t bytes);
// Said after a memory figure that is not compared.
std::string MemoryNote();
