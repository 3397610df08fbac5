#include "engine/platform/Allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Pools shared by all threads. One more than the main thread's lets the readers and the drawing thread allocate
/// without always waiting for each other.
constexpr int kPools = 2;
/// Blocks this large, such as pictures and textures, are mapped on their own, so that freeing one gives it back.
constexpr int kMappedBytes = 256 * 1024;

}  // namespace

void SetUpAllocator() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kPools);
    mallopt(M_MMAP_THRESHOLD, kMappedBytes);
#endif
}

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
