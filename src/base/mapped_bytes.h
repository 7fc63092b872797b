#pragma once

// A file's bytes mapped read-only into memory, unmapped when the holder goes.
//
// A mapped file that is cut short while it is mapped (truncated in place, not replaced) would end
// the process with SIGBUS at the first read past its new end. Every mapping is registered with a
// SIGBUS handler, which puts a page of zeros where the file's page was and notes the mapping as
// cut short: the read goes on, on zeros, and the holder, which asks Shrunk() after reading,
// reports the file as damaged.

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
    // Whether a read met the end of a file that was cut short since it was mapped: what was
    // read since may be zeros.
    [[nodiscard]] bool Shrunk() const;

private:
    void Release();

    const char* m_bytes = nullptr;
    std::size_t m_size = 0;
    int m_slot = -1; // the mapping's place in the SIGBUS handler's table
};
