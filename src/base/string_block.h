#pragma once

// Strings end to end in blocks of text, each a place in them: a million short strings cost their
// bytes and eight more each, not a heap allocation apiece, and the text grows a megabyte at a
// time, never copied to grow. Copies share the text until one of them changes, so that a list
// box shown over a dialog's results holds no second copy.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class StringBlock {
public:
    StringBlock() = default;

    // Appends a copy of text. Throws std::length_error once the block would pass 4 GB.
    void Add(std::string_view text);
    void Clear() { m_data.reset(); }

    [[nodiscard]] std::size_t size() const { return m_data ? m_data->items.size() : 0; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    // Valid until this block next changes.
    [[nodiscard]] std::string_view operator[](std::size_t i) const {
        const Item& item = m_data->items[i];
        if (item.length == 0) {
            return {};
        }
        return {m_data->pieces[item.start >> kPieceBits].get() + (item.start & kPieceMask),
                item.length};
    }

private:
    // A string starts at a place in the text: the piece it is in, then the byte in that piece.
    // A string never crosses into the next piece; one longer than a piece has pieces of its own,
    // the first holding it all and the others empty. Only the piece that end is in takes more
    // strings.
    static constexpr unsigned kPieceBits = 20;
    static constexpr std::uint32_t kPieceSize = std::uint32_t{1} << kPieceBits;
    static constexpr std::uint32_t kPieceMask = kPieceSize - 1;
    struct Item {
        std::uint32_t start;
        std::uint32_t length;
    };
    struct Data {
        std::vector<std::shared_ptr<char[]>> pieces;
        std::uint64_t end = 0;  // where the next string may start
        std::deque<Item> items; // grows without copying, and without room to spare
    };
    Data& Own();

    std::shared_ptr<Data> m_data;
};
