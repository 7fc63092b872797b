/*
 * Writes lines to a stream in rank-then-Less order while holding at most one chunk in memory. Add
 * either writes a line straight into a pending buffer or gathers it into m_chunk, indexed by
 * m_held; a full chunk is sorted and spilled to an unnamed temporary file. Finish sorts a lone
 * chunk in memory, or spills the last chunk and merges every run through a priority queue. After a
 * failed spill, later lines are counted but dropped.
 */
#include "base/ordered_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <queue>

namespace {

// Pending output is handed to the stream once it reaches this size, so writes go out in large
// pieces.
constexpr std::size_t kOutputBlock = std::size_t{64} * 1024;

// A spilled line: its length and rank, then its bytes.
struct RunRecord {
    std::uint32_t length;
    std::uint16_t rank;
};

// False at the end of the run or on a short read; a record of length zero is a complete empty
// line.
bool ReadRecord(std::FILE* run, std::uint16_t& rank, std::string& line) {
    RunRecord record{};
    if (std::fread(&record.length, sizeof record.length, 1, run) != 1 ||
        std::fread(&record.rank, sizeof record.rank, 1, run) != 1) {
        return false;
    }
    rank = record.rank;
    line.resize(record.length);
    return record.length == 0 || std::fread(line.data(), 1, record.length, run) == record.length;
}

} // namespace

OrderedLines::OrderedLines(std::FILE* out, Less less, bool arriveInOrder, std::size_t chunkBytes)
    : m_out(out), m_less(less), m_direct(arriveInOrder), m_chunkBytes(chunkBytes) {
}

OrderedLines::~OrderedLines() {
    for (std::FILE* run : m_runs) {
        std::fclose(run);
    }
}

void OrderedLines::Add(std::string_view line, std::uint16_t rank) {
    ++m_count;
    if (m_direct) {
        Write(line);
        // Only the first line forces an early flush; later ones wait for a full block or Finish.
        if (m_count == 1) {
            Flush();
        }
        return;
    }
    if (m_failed) {
        return; // the output is incomplete whatever comes
    }
    // The chunk's text and its places count alike against its size.
    if (m_chunk.size() + line.size() + (m_held.size() + 1) * sizeof(Held) > m_chunkBytes &&
        !m_held.empty()) {
        // The spill comes before the new line is taken, so that line starts the next chunk; a
        // chunk always keeps at least one line, even one larger than chunkBytes.
        m_failed = !Spill();
    }
    // Lines are kept by offset into m_chunk, not by pointer, because appending may move its bytes.
    m_held.push_back({m_chunk.size(), static_cast<std::uint32_t>(line.size()), rank});
    m_chunk += line;
}

void OrderedLines::Write(std::string_view line) {
    m_pending += line;
    m_pending += '\n';
    if (m_pending.size() >= kOutputBlock) {
        Flush();
    }
}

void OrderedLines::Flush() {
    std::fwrite(m_pending.data(), 1, m_pending.size(), m_out);
    std::fflush(m_out);
    m_pending.clear();
}

void OrderedLines::SortChunk() {
    // Equal lines keep the order they came in (the earlier is earlier in the chunk), without
    // the buffer a stable sort would take.
    const std::string_view chunk = m_chunk;
    std::sort(m_held.begin(), m_held.end(), [this, chunk](const Held& a, const Held& b) {
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        const std::string_view lineA = chunk.substr(a.offset, a.length);
        const std::string_view lineB = chunk.substr(b.offset, b.length);
        if (m_less(lineA, lineB)) {
            return true;
        }
        return !m_less(lineB, lineA) && a.offset < b.offset;
    });
}

bool OrderedLines::Spill() {
    SortChunk();
    std::FILE* run = std::tmpfile();
    if (run != nullptr) {
        m_runs.push_back(run);
        for (const Held& held : m_held) {
            const RunRecord record{held.length, held.rank};
            // Fields are written one by one, so a record holds no padding: 4 bytes of length, 2 of
            // rank, then the line's bytes, as ReadRecord reads them.
            std::fwrite(&record.length, sizeof record.length, 1, run);
            std::fwrite(&record.rank, sizeof record.rank, 1, run);
            std::fwrite(m_chunk.data() + held.offset, 1, held.length, run);
        }
    }
    // The chunk is emptied even when no run could be made; its lines are then lost, and the false
    // return marks the output incomplete.
    m_held.clear();
    m_chunk.clear();
    return run != nullptr && std::fflush(run) == 0 && std::ferror(run) == 0;
}

bool OrderedLines::Finish() {
    if (!m_direct && !m_failed) {
        if (m_runs.empty()) {
            SortChunk();
            for (const Held& held : m_held) {
                Write(std::string_view(m_chunk).substr(held.offset, held.length));
            }
        } else {
            // The last chunk becomes a run too; when that spill fails the merge is skipped.
            m_failed = !Spill() || !Merge();
        }
    }
    Flush();
    return !m_failed;
}

bool OrderedLines::Merge() {
    // The smallest current line of all runs comes next; among equal lines the earlier run's, as
    // the stable sort of one chunk would have it.
    struct Head {
        std::uint16_t rank = 0;
        std::string line;
    };
    std::vector<Head> heads(m_runs.size());
    // std::priority_queue keeps its greatest element on top, so this tells which head comes later,
    // and the earliest line surfaces first.
    const auto later = [this, &heads](std::size_t a, std::size_t b) {
        if (heads[a].rank != heads[b].rank) {
            return heads[a].rank > heads[b].rank;
        }
        if (m_less(heads[b].line, heads[a].line)) {
            return true;
        }
        return !m_less(heads[a].line, heads[b].line) && a > b;
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> next(later);
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        std::rewind(m_runs[i]);
        if (ReadRecord(m_runs[i], heads[i].rank, heads[i].line)) {
            next.push(i);
        }
    }
    while (!next.empty()) {
        const std::size_t i = next.top();
        next.pop();
        Write(heads[i].line);
        if (ReadRecord(m_runs[i], heads[i].rank, heads[i].line)) {
            next.push(i);
        }
    }
    for (std::FILE* run : m_runs) {
        if (std::ferror(run) != 0) {
            // ferror sets no error number of its own, so EIO stands for a failed read of a run.
            errno = EIO;
            return false;
        }
    }
    return true;
}
