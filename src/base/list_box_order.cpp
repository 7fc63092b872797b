/*
 * Compares two strings for sorting: ASCII letters are folded to lower case, and every other byte
 * compares by its value.
 */
#include "base/list_box_order.h"

#include <algorithm>

namespace {

unsigned char Folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

} // namespace

bool ListBoxOrder(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = Folded(a[i]);
        const unsigned char y = Folded(b[i]);
        if (x != y) {
            return x < y;
        }
    }
    // On a common folded prefix the shorter string comes first; equal lengths fall back to byte
    // order, so "ABC" precedes "abc".
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}
