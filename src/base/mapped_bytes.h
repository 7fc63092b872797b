#pragma once

// A file's bytes mapped read-only into memory, unmapped when the holder goes.

#include <cstddef>
#include <string_view>

class MappedBytes {
public:
    MappedBytes() = default;
    // The first size bytes of the open file; none when size is 0 or the file cannot be mapped.
    static MappedBytes Map(int descriptor, std::size_t size);

    ~MappedBytes();
    MappedBytes(MappedBytes&& other) noexcept;
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;

    [[nodiscard]] bool Mapped() const { return m_bytes != nullptr; }
    [[nodiscard]] std::string_view Bytes() const { return {m_bytes, m_size}; }

private:
    const char* m_bytes = nullptr;
    std::size_t m_size = 0;
};
