/*
 * Support for the stress checks: it reads the STRESS switch, measures resident memory from
 * /proc/self/statm after returning freed heap to the system, tells whether that figure means
 * anything under AddressSanitizer, and formats the figures the checks print.
 */
#include "stress_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

bool LongForm() {
    const char* stress = std::getenv("STRESS");
    return stress != nullptr && std::string(stress) == "1";
}

std::size_t ResidentBytes() {
    ::malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0;
    std::size_t resident = 0;
    // statm's first two fields are the total and resident sizes, both counted in pages; if the
    // file cannot be read, both stay 0.
    statm >> total >> resident;
    // Pages become bytes: 1000 resident pages at a 4096-byte page size give 4,096,000 bytes.
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

bool MemoryIsMeasurable() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

void PrintFigure(const std::string& text) {
    std::cout << "[ figure   ] " << text << std::endl;
}

std::string MemoryNote() {
    return MemoryIsMeasurable() ? "" : " (AddressSanitizer's figures, not compared)";
}

std::string Megabytes(std::size_t bytes) {
    char text[32];
    // Decimal megabytes, so 2,500,000 bytes prints as "2.5 MB".
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return text;
}
