#pragma once

// Counts the program's allocations while it lives, and can make one of them fail. It sees operator
// new, and the C allocator as called from anything that is linked statically. For one thread.
class CAllocationSpy {
 public:
  // The first allocation is number 1.
  explicit CAllocationSpy(int failing = 0);
  CAllocationSpy(const CAllocationSpy&) = delete;
  ~CAllocationSpy();

  // Counts an allocation, and tells whether it may succeed.
  bool Admit() {
    Count = Count + 1;
    return Count != Failing;
  }

  const int Failing;
  // Volatile, because the compiler takes it that the allocator touches no variable of ours.
  volatile int Count = 0;
};
