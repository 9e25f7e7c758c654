#include "tests/support/parent_window.h"

#include <windows.h>

#include <stdexcept>

CParentWindow::CParentWindow(int left)
    : Handle(CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"",
                             WS_POPUP | WS_CLIPCHILDREN | SS_WHITERECT, left, 0, kWidth, kHeight,
                             nullptr, nullptr, nullptr, nullptr)) {
  if (!Handle) throw std::runtime_error("cannot open a window; is there a display?");
  // Wine leaves an active window to the window manager, and waits in vain where there is none.
  ShowWindow(static_cast<HWND>(Handle), SW_SHOWNOACTIVATE);
}

CParentWindow::~CParentWindow() { DestroyWindow(static_cast<HWND>(Handle)); }
