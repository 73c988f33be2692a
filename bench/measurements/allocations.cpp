/*
 * Replaces the global new and delete by malloc and free and counts the calls of new for each
 * thread apart, so a cost is the difference of two readings on one thread.
 */
#include "measurements/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t g_Count = 0;
}

std::uint64_t qb::AllocationCount() { return g_Count; }

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_Count;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    // Goes through the form above, which does the counting, so the call counts once.
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
