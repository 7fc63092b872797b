#pragma once

// What the anagram walk has already learnt about the letters left after a word. Many different
// first words leave the same letters, and what those letters make from a word of the list on
// depends on nothing else. So the walk remembers, for letters left:
// - that they made nothing from some word on: it need not try them again from that word or any
//   later one;
// - the endings they made from some word on, as list indices, when there were not too many: it
//   replays them instead of walking again, from that word or any later one.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class KnownBranches {
public:
    using Key = std::array<std::uint64_t, 4>;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The endings of some letters: each is its word count n, its lone letter (or 0), then the
    // list indices of its n words, in the order the walk made them.
    struct Endings {
        std::uint32_t from = kNone; // the first list index they were made from
        std::span<const std::uint32_t> data;
    };

    // The first list index from which the letters are known to make nothing, or kNone.
    [[nodiscard]] std::uint32_t DeadFrom(const Key& letters) const {
        const Slot* slot = Find(letters);
        return slot != nullptr ? slot->deadFrom : kNone;
    }
    // The endings known for the letters, or none (from kNone).
    [[nodiscard]] Endings EndingsOf(const Key& letters) const {
        const Slot* slot = Find(letters);
        if (slot == nullptr || slot->endingsFrom == kNone) {
            return {};
        }
        return {slot->endingsFrom, std::span(m_pool).subspan(slot->offset, slot->size)};
    }

    void RememberDead(const Key& letters, std::uint32_t from) {
        if (Slot* slot = Add(letters)) {
            slot->deadFrom = slot->deadFrom < from ? slot->deadFrom : from;
        }
    }
    // Whether endings of that many numbers would still be kept.
    [[nodiscard]] bool HasRoom(std::size_t numbers) const {
        return m_pool.size() + numbers <= kMostPooled;
    }
    void RememberEndings(const Key& letters, std::uint32_t from,
                         std::span<const std::uint32_t> data) {
        if (!HasRoom(data.size())) {
            return;
        }
        Slot* slot = Add(letters);
        if (slot == nullptr || (slot->endingsFrom != kNone && slot->endingsFrom <= from)) {
            return;
        }
        slot->endingsFrom = from;
        slot->offset = static_cast<std::uint32_t>(m_pool.size());
        slot->size = static_cast<std::uint32_t>(data.size());
        m_pool.insert(m_pool.end(), data.begin(), data.end());
    }

private:
    struct Slot {
        Key letters{};
        std::uint32_t deadFrom = kNone;
        std::uint32_t endingsFrom = kNone;
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        bool used = false;
    };
    // The longest phrases leave more letters than any table could hold: past about 7 MB of
    // slots and 8 MB of endings the walk simply remembers no more.
    static constexpr std::size_t kMostSlots = std::size_t{1} << 17;
    static constexpr std::size_t kMostPooled = std::size_t{2} << 20;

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

    [[nodiscard]] const Slot* Find(const Key& letters) const {
        if (m_slots.empty()) {
            return nullptr;
        }
        for (std::size_t at = Hash(letters) & m_mask;; at = (at + 1) & m_mask) {
            const Slot& slot = m_slots[at];
            if (!slot.used) {
                return nullptr;
            }
            if (Same(slot.letters, letters)) {
                return &slot;
            }
        }
    }
    // The slot of the letters, made if need be; null once the table is full.
    Slot* Add(const Key& letters) {
        if (m_used * 2 >= m_slots.size() && !Grow()) {
            return const_cast<Slot*>(Find(letters));
        }
        for (std::size_t at = Hash(letters) & m_mask;; at = (at + 1) & m_mask) {
            Slot& slot = m_slots[at];
            if (!slot.used) {
                slot.used = true;
                slot.letters = letters;
                ++m_used;
                return &slot;
            }
            if (Same(slot.letters, letters)) {
                return &slot;
            }
        }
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
            if (slot.used) {
                *Add(slot.letters) = slot;
            }
        }
        return true;
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    std::size_t m_used = 0;
    std::vector<std::uint32_t> m_pool;
};
