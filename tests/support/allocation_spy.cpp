/*
 * Passes malloc, calloc, realloc and operator new through Admit, which asks the living spy, if
 * any, whether to go ahead. A spy puts itself in ActiveSpy when made and clears it when destroyed.
 * A refusal gives null, or std::bad_alloc from the throwing forms of new.
 */
#include "tests/support/allocation_spy.h"

#include <cstdlib>
#include <new>

namespace {

CAllocationSpy* ActiveSpy = nullptr;

bool Admit() { return !ActiveSpy || ActiveSpy->Admit(); }

}  // namespace

CAllocationSpy::CAllocationSpy(int failing) : Failing(failing) { ActiveSpy = this; }

CAllocationSpy::~CAllocationSpy() { ActiveSpy = nullptr; }

// The linker's --wrap sends calls of f to __wrap_f, and calls of __real_f to f.
extern "C" {
void* __real_malloc(size_t bytes);
void* __real_calloc(size_t count, size_t bytes);
void* __real_realloc(void* block, size_t bytes);

void* __wrap_malloc(size_t bytes) { return Admit() ? __real_malloc(bytes) : nullptr; }
void* __wrap_calloc(size_t count, size_t bytes) {
  return Admit() ? __real_calloc(count, bytes) : nullptr;
}
void* __wrap_realloc(void* block, size_t bytes) {
  // As with a real failure, the old block stays valid and still belongs to the caller.
  return Admit() ? __real_realloc(block, bytes) : nullptr;
}
}

void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return __wrap_malloc(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return __wrap_malloc(bytes); }
void* operator new(size_t bytes) {
  void* const block = __wrap_malloc(bytes);
  return block ? block : throw std::bad_alloc();
}
void* operator new[](size_t bytes) { return operator new(bytes); }
// Plain free fits, since every operator new here takes its block from malloc.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
