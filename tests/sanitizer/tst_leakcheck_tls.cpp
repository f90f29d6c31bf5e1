// The leak check at the program's exit survives a thread-local block of a loaded library that
// starts 16 bytes into a memory page.
//
// Older sanitizer runtimes (clang 14's, Debian 12) guess such a block to be laid out as the C
// library laid it out years ago, read a "start" and a "size" from the 16 bytes before it (the
// allocator's own header) and scan that range at exit: the leak checker then dies with "Tracer
// caught signal 11" and the program ends with status 1, now and then, wherever a block happens
// to land there. tools/fuzz's sanitizer environment turns that guessing off. This test puts the
// block there on purpose: a free 16-byte chunk at a page's offset 16 is left first in the
// allocator's cache of the thread that then touches the library's data, with the quarantine off
// so that the chunk is given out again at once. An allocation the block still holds at exit
// is not a leak either.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
}

namespace {

using SlotFunction = long *(*)();

bool touchInPlace(SlotFunction slot)
{
    std::vector<void *> kept;
    kept.reserve(8192);
    void *wanted = nullptr;
    while (kept.size() < 8192) {
        void *chunk = std::malloc(16);
        if ((reinterpret_cast<std::uintptr_t>(chunk) & 0xfff) == 0x10) {
            wanted = chunk;
            break;
        }
        kept.push_back(chunk);
    }
    std::free(wanted);
    long *block = slot(); // the C library allocates this thread's block now
    block[0] = 1;
    for (void *chunk : kept)
        std::free(chunk);
    if (wanted == nullptr || static_cast<void *>(block) != wanted) {
        std::fprintf(stderr, "FAIL: the library's block is at %p, not at %p\n",
                     static_cast<void *>(block), wanted);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void *library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "FAIL: %s\n", dlerror());
        return 2;
    }
    auto slot = reinterpret_cast<SlotFunction>(dlsym(library, "peerwise_tls_slot"));
    if (slot == nullptr) {
        std::fprintf(stderr, "FAIL: %s\n", dlerror());
        return 2;
    }
    bool placed = false;
    std::thread thread([&] { placed = touchInPlace(slot); });
    thread.join();
    if (!placed || !touchInPlace(slot))
        return 2;
    // Held only by the main thread's block at exit: the leak check must find it there.
    slot()[1] = reinterpret_cast<long>(std::malloc(100));
    std::puts("PASS: both threads' blocks start 16 bytes into a page; the leak check follows");
    std::fflush(stdout);
    return 0; // the leak check runs after this
}
