#pragma once

// The dictionary file's numbers: unsigned, least significant byte first. Every reader and writer
// of the file's counts, lengths and index columns goes through these.

#include <cstdint>
#include <string>

inline void AppendUInt16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

inline void AppendUInt32(std::string& out, std::uint32_t value) {
    AppendUInt16(out, value & 0xFFFF);
    AppendUInt16(out, value >> 16);
}

inline std::uint16_t LoadUInt16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t LoadUInt32(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}
