/*
 * Open-addressed hash table of the entries' texts with linear probing; each slot views an entry's
 * text rather than holding a copy.
 */
#include "lookup/listed_ranks.h"

#include "dictionary/rank_scale.h"

#include <algorithm>
#include <bit>
#include <functional>

ListedRanks::ListedRanks(std::span<const FittingEntry> entries, bool abbreviated) {
    if (entries.empty()) {
        return;
    }
    // Twice the entries, rounded up to a power of two (3 entries: 8 slots, mask 7), keeps a slot
    // unused, which ends every probe here and in Find.
    m_slots.resize(std::bit_ceil(entries.size() * 2));
    const std::size_t mask = m_slots.size() - 1;
    for (const FittingEntry& entry : entries) {
        std::size_t at = std::hash<std::string_view>{}(entry.text) & mask;
        while (m_slots[at].used && m_slots[at].text != entry.text) {
            at = (at + 1) & mask;
        }
        // A repeated text keeps the first entry's rank.
        if (m_slots[at].used) {
            continue;
        }
        // An abbreviated clue takes a listed abbreviation rank less kAbbreviationCost, never below
        // 1; an entry with abbreviation rank 0, or any entry of a plain clue, keeps its rank.
        m_slots[at] = {entry.text,
                       abbreviated && entry.abbreviationRank != 0
                           ? static_cast<std::uint8_t>(
                                 std::max<long>(entry.abbreviationRank - kAbbreviationCost, 1))
                           : entry.rank,
                       true};
    }
}

std::optional<std::uint8_t> ListedRanks::Find(std::string_view text) const {
    if (m_slots.empty()) {
        return std::nullopt;
    }
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = std::hash<std::string_view>{}(text)&mask; m_slots[at].used;
         at = (at + 1) & mask) {
        if (m_slots[at].text == text) {
            return m_slots[at].rank;
        }
    }
    return std::nullopt;
}
