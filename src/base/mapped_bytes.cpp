#include "base/mapped_bytes.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

// The live mappings, as the SIGBUS handler sees them: lock-free slots, claimed by the mapping's
// start address and given back when it is unmapped.
struct Slot {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> shrunk{false};
};
constexpr std::size_t kSlots = 256;
std::array<Slot, kSlots> g_slots;
std::uintptr_t g_pageSize = 4096;
struct sigaction g_previous {};

void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Slot& slot : g_slots) {
        const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
        if (begin != 0 && address >= begin && address < slot.end.load(std::memory_order_acquire)) {
            // Zeros where the file has no page any more; the faulting read runs again on them.
            void* page = static_cast<char*>(info->si_addr) - (address & (g_pageSize - 1));
            if (::mmap(page, g_pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1,
                       0) != MAP_FAILED) {
                slot.shrunk.store(true, std::memory_order_release);
                return;
            }
        }
    }
    // Not a mapping of ours: as the signal would have done without this handler.
    if ((g_previous.sa_flags & SA_SIGINFO) != 0 && g_previous.sa_sigaction != nullptr) {
        g_previous.sa_sigaction(signal, info, context);
        return;
    }
    if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN &&
        g_previous.sa_handler != nullptr) {
        g_previous.sa_handler(signal);
        return;
    }
    ::signal(SIGBUS, SIG_DFL);
    ::raise(SIGBUS);
}

void InstallHandler() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        g_pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &g_previous);
    });
}

int Register(const char* bytes, std::size_t size) {
    InstallHandler();
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
    for (std::size_t i = 0; i < kSlots; ++i) {
        std::uintptr_t free = 0;
        if (g_slots[i].begin.compare_exchange_strong(free, begin)) {
            g_slots[i].shrunk.store(false);
            g_slots[i].end.store(begin + size, std::memory_order_release);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Unregister(int slot) {
    if (slot >= 0) {
        g_slots[static_cast<std::size_t>(slot)].end.store(0);
        g_slots[static_cast<std::size_t>(slot)].begin.store(0, std::memory_order_release);
    }
}

} // namespace

MappedBytes MappedBytes::Map(int descriptor, std::size_t size) {
    MappedBytes mapped;
    if (size == 0) {
        return mapped;
    }
    void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (bytes == MAP_FAILED) {
        return mapped;
    }
    // A file the system reads back in, once it has dropped it from its cache, is read in large
    // pieces: a search then maps far more of it at each page fault (find '*Q*Z*' meets 128
    // faults, not 194, on the default dictionary). Where large pages are not offered, nothing
    // changes.
    ::madvise(bytes, size, MADV_HUGEPAGE);
    mapped.m_bytes = static_cast<const char*>(bytes);
    mapped.m_size = size;
    mapped.m_slot = Register(mapped.m_bytes, size);
    if (mapped.m_slot < 0) {
        // No room to guard it: the caller reads the file instead.
        mapped.Release();
    }
    return mapped;
}

bool MappedBytes::Shrunk() const {
    return m_slot >= 0 && g_slots[static_cast<std::size_t>(m_slot)].shrunk.load();
}

void MappedBytes::Release() {
    if (m_bytes != nullptr) {
        Unregister(m_slot);
        ::munmap(const_cast<char*>(m_bytes), m_size);
    }
    m_bytes = nullptr;
    m_size = 0;
    m_slot = -1;
}

MappedBytes::~MappedBytes() {
    Release();
}

MappedBytes::MappedBytes(MappedBytes&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_slot(std::exchange(other.m_slot, -1)) {
}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
    if (this != &other) {
        Release();
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_slot = std::exchange(other.m_slot, -1);
    }
    return *this;
}
