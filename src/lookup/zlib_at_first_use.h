#pragma once

// zlib, opened the first time the clue index or GCIDE's text needs it: a find or an anagram,
// which never do, leaves the dynamic loader nothing to map and relocate for it at each start.

#include <zlib.h>

struct ZlibFunctions {
    decltype(&::compressBound) compressBound;
    decltype(&::compress2) compress2;
    decltype(&::uncompress) uncompress;
    decltype(&::gzopen) gzopen;
    decltype(&::gzread) gzread;
    decltype(&::gzclose) gzclose;
};

// The system's zlib (libz.so.1), opened once; throws LookupError when it cannot be.
const ZlibFunctions& Zlib();
