#pragma once

// Lines written out in an order, in memory that does not grow with their number. Lines known to
// come in order already go straight out (the first at once, so that a reader sees it without
// waiting). Others are gathered in chunks: each chunk is sorted and, once there is more than one,
// spilled to a temporary file, and the sorted files are merged at the end. Each line may carry a
// rank that sorts before the line itself.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class OrderedLines {
public:
    using Less = bool (*)(std::string_view, std::string_view);

    // Lines go to out, each followed by a newline, in the order of rank, then less. With
    // arriveInOrder they are taken to come in that order already.
    OrderedLines(std::FILE* out, Less less, bool arriveInOrder,
                 std::size_t chunkBytes = std::size_t{4} << 20);
    ~OrderedLines();
    OrderedLines(const OrderedLines&) = delete;
    OrderedLines& operator=(const OrderedLines&) = delete;

    void Add(std::string_view line, std::uint16_t rank = 0);
    // Writes every line held back. False, with errno set, when a temporary file failed; the
    // output is then incomplete.
    bool Finish();

    [[nodiscard]] std::size_t Count() const { return m_count; }
    // How many temporary files the lines were sorted through.
    [[nodiscard]] std::size_t Spills() const { return m_runs.size(); }

private:
    struct Held {
        std::size_t offset;
        std::uint32_t length;
        std::uint16_t rank;
    };

    void Write(std::string_view line);
    void Flush();
    void SortChunk();
    bool Spill();
    bool Merge();

    std::FILE* m_out;
    Less m_less;
    bool m_direct;
    std::size_t m_chunkBytes;
    std::size_t m_count = 0;
    std::string m_pending; // output not yet handed to m_out
    std::string m_chunk;   // the lines of the chunk being gathered, back to back
    std::vector<Held> m_held;
    std::vector<std::FILE*> m_runs;
    bool m_failed = false;
};
