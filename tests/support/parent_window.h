#pragma once

// The host's window, in which an editor opens. Where the kit opens no window, neither does this.
class CParentWindow {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 220;

  // Throws when there is no display.
  explicit CParentWindow(int left = 0);
  CParentWindow(const CParentWindow&) = delete;
  ~CParentWindow();

  void* const Handle;
};
