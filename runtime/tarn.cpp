/*
 * Supplies an effect's default life cycle: FFT tables and cleared state at the start,
 * initialisation on resume, and timed redraw requests while idle.
 */
#include "runtime/tarn.h"

#include "editor/editor_services.h"
#include "platform/os/clock.h"
#include "spectral/fft_tables.h"

namespace {

// Subtracts without a sign, so that the answer is right across the clock's wrap-around.
int32_t MillisecondsSince(int32_t ticks) {
  // From 2147483647 to -2147483647 is 2 milliseconds.
  return static_cast<int32_t>(static_cast<uint32_t>(MillisecondClock()) -
                              static_cast<uint32_t>(ticks));
}

}  // namespace

TTarn::TTarn() {
  EnsureFftTables();
  TTarn::Reset();
}

void TTarn::Reset() {
  Memory.clear();
  Literals.clear();
  LastRedrawTicks = 0;
}

void TTarn::Resume() {
  RunInit();
  RunSlider();
}

int32_t TTarn::InitOnce() {
  // A RunInit made by Resume is not counted, so the first InitOnce after it runs RunInit again.
  if (InitCount == 0) RunInit();
  return ++InitCount;
}

void TTarn::IdleRefresh() {
  const double rate = GfxRate;
  // A rate of 25 asks for a redraw once more than 40 milliseconds have passed; testing the rate
  // first avoids dividing by 0.
  if (rate > 0.0 && MillisecondsSince(LastRedrawTicks) > 1000.0 / rate) {
    VeST_Redraw(VeST);
    LastRedrawTicks = MillisecondClock();
  }
}
