#pragma once

// Where the dictionary reader takes its bytes from: a file on disk or a block of memory.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies up to count bytes into buffer and returns how many it copied; fewer than asked only
    // at the end of the data, 0 once there is nothing left. Operating-system failures throw.
    virtual std::size_t Read(char* buffer, std::size_t count) = 0;
    // The number of bytes the source holds from its start; the reader never asks for storage
    // beyond what is left of them.
    [[nodiscard]] virtual std::uint64_t Size() const = 0;
    // All the bytes at once, where the source can show them without reading them (held in
    // memory, or mapped); empty otherwise.
    [[nodiscard]] virtual std::string_view View() { return {}; }
    // Whether the bytes View showed were cut short while they were read (a file truncated in
    // place): what was read may be zeros.
    [[nodiscard]] virtual bool CutShort() const { return false; }
};

class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t Read(char* buffer, std::size_t count) override {
        const std::size_t n =
            count < m_bytes.size() - m_position ? count : m_bytes.size() - m_position;
        if (n != 0) {
            std::memcpy(buffer, m_bytes.data() + m_position, n);
        }
        m_position += n;
        return n;
    }
    [[nodiscard]] std::uint64_t Size() const override { return m_bytes.size(); }
    [[nodiscard]] std::string_view View() override { return m_bytes; }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};
