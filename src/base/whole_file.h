#pragma once

// A whole file read into memory, with the reason when it cannot be: a folder, a file that
// cannot be opened or a read that fails are told, never thrown as a stream's failure.

#include <filesystem>
#include <string>

// Reads the file at path (or the pipe, or the device) to its end into text. Returns an empty
// string on success, else why it could not be read ("Is a directory").
std::string ReadWholeFile(const std::filesystem::path& path, std::string& text);
// The same from an open descriptor (standard input), read to its end and left open: a read error
// (a closed or unreadable input) is told apart from an empty one.
std::string ReadWholeDescriptor(int descriptor, std::string& text);
