#include "base/mapped_bytes.h"

#include <sys/mman.h>
#include <utility>

MappedBytes MappedBytes::Map(int descriptor, std::size_t size) {
    MappedBytes mapped;
    if (size == 0) {
        return mapped;
    }
    void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (bytes != MAP_FAILED) {
        mapped.m_bytes = static_cast<const char*>(bytes);
        mapped.m_size = size;
    }
    return mapped;
}

MappedBytes::~MappedBytes() {
    if (m_bytes != nullptr) {
        ::munmap(const_cast<char*>(m_bytes), m_size);
    }
}

MappedBytes::MappedBytes(MappedBytes&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0)) {
}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
    if (this != &other) {
        MappedBytes gone(std::move(*this));
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}
