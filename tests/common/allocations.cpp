/*
 * Replaces the global operator new and delete, so that allocations through them add to one count,
 * which tests compare before and after an action.
 */
#include "common/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

std::size_t count = 0;

void* allocate(std::size_t size) noexcept {
  ++count;
  // malloc(0) may return null, which operator new would take for exhausted memory.
  return std::malloc(size > 0 ? size : 1);
}

}  // namespace

std::size_t test::allocation_count() { return count; }

void* operator new(std::size_t size) {
  if (void* const block = allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
