#include "lookup/zlib_at_first_use.h"

#include "lookup/wordnet_database.h"

#include <dlfcn.h>
#include <string>

namespace {

// A function's name as the library exports it (zlib's header may name gzopen gzopen64).
#define LETTERLOOM_ZLIB_NAME(function) LETTERLOOM_ZLIB_SPELT(function)
#define LETTERLOOM_ZLIB_SPELT(function) #function

template <typename Function> void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (function == nullptr) {
        throw LookupError(std::string("zlib has no ") + name);
    }
}

ZlibFunctions Open() {
    void* library = ::dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = ::dlerror();
        throw LookupError(std::string("zlib cannot be loaded (") + (why != nullptr ? why : "") +
                          "): install zlib1g");
    }
    // Kept open to the end: the functions are called until the process exits.
    ZlibFunctions zlib{};
    Find(library, LETTERLOOM_ZLIB_NAME(compressBound), zlib.compressBound);
    Find(library, LETTERLOOM_ZLIB_NAME(compress2), zlib.compress2);
    Find(library, LETTERLOOM_ZLIB_NAME(uncompress), zlib.uncompress);
    Find(library, LETTERLOOM_ZLIB_NAME(gzopen), zlib.gzopen);
    Find(library, LETTERLOOM_ZLIB_NAME(gzread), zlib.gzread);
    Find(library, LETTERLOOM_ZLIB_NAME(gzclose), zlib.gzclose);
    return zlib;
}

} // namespace

const ZlibFunctions& Zlib() {
    static const ZlibFunctions zlib = Open();
    return zlib;
}
