#include "base/large_page_heap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

void PreferLargePagesForTheHeap() {
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    constexpr int kReserve = 256 << 20;
    constexpr int kMappedApart = 64 << 20;
    // Each growth reserves this much more than it needs, and a free keeps it: the heap's one
    // region of large pages covers a batch of clues whole.
    if (mallopt(M_TOP_PAD, kReserve) == 0 || mallopt(M_TRIM_THRESHOLD, kReserve) == 0 ||
        mallopt(M_MMAP_THRESHOLD, kMappedApart) == 0) {
        return;
    }
    // A block larger than what the heap has left makes it grow now, by the reserve.
    void* first = std::malloc(kLargePage);
    if (first == nullptr) {
        return;
    }
    // The large pages that lie whole in the heap from the block on.
    const auto at = reinterpret_cast<std::uintptr_t>(first);
    const auto top = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const std::uintptr_t begin = (at + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = top & ~(kLargePage - 1);
    if (end > begin) {
        ::madvise(static_cast<char*>(first) + (begin - at), end - begin, MADV_HUGEPAGE);
    }
    std::free(first);
}
