#pragma once

// The user's settings, kept between runs as an application's profile is: entries by section and
// name in one file, $XDG_CONFIG_HOME/letterloom/letterloom.ini (~/.config when unset). A value
// that cannot be read is the default; a file that cannot be written loses only the settings.

#include "base/afx_types.h"

#include <filesystem>
#include <vector>

int AfxGetProfileInt(const CString& section, const CString& entry, int defaultValue);
void AfxWriteProfileInt(const CString& section, const CString& entry, int value);

// A list of texts kept under one entry, in order.
std::vector<CString> AfxGetProfileStrings(const CString& section, const CString& entry);
void AfxWriteProfileStrings(const CString& section, const CString& entry,
                            const std::vector<CString>& values);

// Where the settings are kept instead, for a test; empty: the user's file again.
void AfxSetProfileFileForTesting(const std::filesystem::path& file);
