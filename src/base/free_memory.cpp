/*
 * Hands the allocator's unused heap memory back to the system through glibc's malloc_trim.
 */
#include "base/free_memory.h"

#include <malloc.h>

void ReturnFreedMemory() {
    ::malloc_trim(0);
}
