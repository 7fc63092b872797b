#pragma once

// How common the entries that fit a pattern are, by their text: what a clue's list asks of each
// of its answers. The entries lie in one block of slots, where a map of its own node for each of
// some 20,000 entries a clue took an allocation and a free apiece.

#include "search/fitting_entries.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class ListedRanks {
public:
    // The first of entries of the same text counts. Where the clue asks for an abbreviation
    // (abbreviated), one is as common as its list says. The entries must outlive this.
    ListedRanks(std::span<const FittingEntry> entries, bool abbreviated);

    // The rank of the entry of this text (0 for one without a rank), or none.
    [[nodiscard]] std::optional<std::uint8_t> Find(std::string_view text) const;

private:
    struct Slot {
        std::string_view text;
        std::uint8_t rank = 0;
        bool used = false;
    };

    std::vector<Slot> m_slots; // a power of two of them, at most half used
};
