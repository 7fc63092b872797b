/*
 * Keeps strings in shared pieces of text with copy-on-write: Own() gives the block its own Data
 * before any change, and Add() copies each string into the piece that end lies in, or into new
 * pieces, and records its start and length as an item.
 */
#include "base/string_block.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

std::uint64_t RoundUp(std::uint64_t place, std::uint64_t piece) {
    return (place + piece - 1) / piece * piece;
}

} // namespace

StringBlock::Data& StringBlock::Own() {
    if (!m_data) {
        m_data = std::make_shared<Data>();
    } else if (m_data.use_count() > 1) {
        // The copy shares every piece and adds no more to any of them.
        m_data = std::make_shared<Data>(*m_data);
        // The shared pieces stay read-only to this copy: end moves on to the next piece, so an end
        // of 1000 becomes 1048576 and the next Add allocates a piece of its own.
        m_data->end = RoundUp(m_data->end, kPieceSize);
    }
    return *m_data;
}

void StringBlock::Add(std::string_view text) {
    Data& data = Own();
    std::uint64_t start = data.end;
    // A start at a piece's boundary, 0 included, has no piece yet, so nothing fits there.
    const bool fits = (start & kPieceMask) != 0 && (start & kPieceMask) + text.size() <= kPieceSize;
    if (!fits && !text.empty()) {
        start = RoundUp(start, kPieceSize);
        const std::uint64_t pieces = RoundUp(text.size(), kPieceSize) >> kPieceBits;
        if (start + pieces * kPieceSize > std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("string block");
        }
        data.pieces.resize(start >> kPieceBits);
        data.pieces.push_back(std::make_shared_for_overwrite<char[]>(pieces * kPieceSize));
        data.pieces.resize((start >> kPieceBits) + pieces);
    }
    if (!text.empty()) {
        std::memcpy(data.pieces[start >> kPieceBits].get() + (start & kPieceMask), text.data(),
                    text.size());
    }
    data.items.push_back(
        {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(text.size())});
    data.end =
        text.size() > kPieceSize ? RoundUp(start + text.size(), kPieceSize) : start + text.size();
}
