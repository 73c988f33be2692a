#include "measurements/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t g_Count = 0;
}

std::uint64_t qb::AllocationCount() { return g_Count; }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_Count;
    return std::malloc(size);
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
