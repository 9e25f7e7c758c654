#include "spectral/memory_transforms.h"

#include <array>
#include <bit>
#include <span>

#include "spectral/complex_multiply.h"
#include "spectral/fft_tables.h"
#include "spectral/mdct.h"

namespace {

constexpr uint32_t kMinFftBits = 4;
constexpr uint32_t kMinMdctBits = 5;
constexpr uint32_t kMaxMdctBits = 12;

// By size exponent. Filled on first use, and kept until the library is unloaded.
std::array<std::unique_ptr<MdctLookup>, 16> MdctLookupCache;

// The exponent of the largest power of two not above size; 0 if there is none.
uint32_t BitsOf(int32_t size) {
  return size > 0 ? std::bit_width(static_cast<uint32_t>(size)) - 1 : 0;
}

// Gives the values from the index to the end of its block.
std::span<double> PrepareBlock(CTarnMemory& memory, int32_t index) {
  std::vector<double>& block = memory.Memory[index >> 16];
  block.resize(kMemoryBlockSize);
  return std::span(block).subspan(index & 0xFFFF);
}

}  // namespace

void MemoryFft(CTarnMemory& memory, int32_t index, int32_t size, FftMode mode) {
  const uint32_t bits = BitsOf(size);
  if (bits < kMinFftBits || bits > kMaxFftBits) return;
  const std::span<double> values = PrepareBlock(memory, index);
  if (values.size() >= 2u << bits) FftOperation(bits, values.data(), mode);
}

void MemoryConvolve(CTarnMemory& memory, int32_t dest, int32_t src, int32_t size) {
  const int32_t n = size & ~1;
  const std::span<double> factors = PrepareBlock(memory, src);
  const std::span<double> values = PrepareBlock(memory, dest);
  if (n > std::ssize(factors) / 2 || n > std::ssize(values) / 2) return;
  ComplexMultiplyInPlace(values.data(), factors.data(), n);
}

void MemoryMdct(CTarnMemory& memory, int32_t index, int32_t size, bool inverse) {
  const uint32_t bits = BitsOf(size);
  if (bits < kMinMdctBits || bits > kMaxMdctBits) return;
  if (!MdctLookupCache[bits]) MdctLookupCache[bits] = CreateMdctLookup(1 << bits);
  MdctLookup* const lookup = MdctLookupCache[bits].get();
  const std::span<double> values = PrepareBlock(memory, index);
  if (!lookup || !lookup->Window || values.size() < lookup->Size()) return;

  double scratch[1 << kMaxMdctBits];
  if (inverse) {
    MdctInverse(lookup, values.data(), scratch);
    ApplyMdctWindow(lookup, scratch, values.data());
  } else {
    ApplyMdctWindow(lookup, values.data(), scratch);
    MdctForward(lookup, scratch, values.data());
  }
}
