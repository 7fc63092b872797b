#pragma once

// The letters that the anagram walk has already found to lead nowhere. Many different first
// words leave the same letters, and a walk that remembers that those letters made nothing from a
// word of the list on need not try them again from that word or any later one.

#include <array>
#include <cstdint>
#include <vector>

class DeadEnds {
public:
    using Key = std::array<std::uint64_t, 4>;

    // The first candidate from which the letters are known to make nothing, or none.
    [[nodiscard]] std::uint32_t DeadFrom(const Key& letters) const {
        if (m_slots.empty()) {
            return kNone;
        }
        for (std::size_t at = Hash(letters) & m_mask;; at = (at + 1) & m_mask) {
            const Slot& slot = m_slots[at];
            if (slot.from == kNone || Same(slot.letters, letters)) {
                return slot.from;
            }
        }
    }

    // The letters make nothing from candidate on. Once full, it remembers nothing new.
    void Remember(const Key& letters, std::uint32_t from) {
        if (m_used * 2 >= m_slots.size() && !Grow()) {
            return;
        }
        for (std::size_t at = Hash(letters) & m_mask;; at = (at + 1) & m_mask) {
            Slot& slot = m_slots[at];
            if (slot.from == kNone) {
                slot = {letters, from};
                ++m_used;
                return;
            }
            if (Same(slot.letters, letters)) {
                slot.from = slot.from < from ? slot.from : from;
                return;
            }
        }
    }

    static constexpr std::uint32_t kNone = UINT32_MAX;

private:
    struct Slot {
        Key letters{};
        std::uint32_t from = kNone;
    };
    // The longest phrases leave more letters than any table could hold: past 5 MB it simply
    // remembers no more.
    static constexpr std::size_t kMostSlots = std::size_t{1} << 17;

    static bool Same(const Key& a, const Key& b) {
        return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]) | (a[3] ^ b[3])) == 0;
    }
    static std::size_t Hash(const Key& letters) {
        std::uint64_t hash = 0;
        for (const std::uint64_t word : letters) {
            hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }

    bool Grow() {
        const std::size_t size = m_slots.empty() ? 1024 : m_slots.size() * 2;
        if (size > kMostSlots) {
            return false;
        }
        std::vector<Slot> old(size);
        old.swap(m_slots);
        m_mask = size - 1;
        m_used = 0;
        for (const Slot& slot : old) {
            if (slot.from != kNone) {
                Remember(slot.letters, slot.from);
            }
        }
        return true;
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    std::size_t m_used = 0;
};
