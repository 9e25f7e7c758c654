/*
 * Opens a child window inside the host's and turns its messages into calls on a CWindowListener.
 * procedure finds the CChildWindow through a pointer kept in the window's user data and passes the
 * message to receive, which translates mouse input and the loss of capture. For a paint, the
 * listener draws on a surface over an off-screen buffer. pressed_ ties the mouse capture to the
 * time between the first press and the last release. The windows of one module share a window
 * class, which is counted under a lock.
 */
#include <cmath>
#include <mutex>
#include <utility>

#include "platform/kit/gdiplus_windows.h"
#include "platform/os/module.h"

namespace {

HINSTANCE Module() { return static_cast<HINSTANCE>(TModuleHandle{ModuleInstance}); }

// Keeps the window class registered. It must go with the last window, because the system would
// keep it, and its pointer into this library, after the library is unloaded.
class CWindowClass {
 public:
  explicit CWindowClass(WNDPROC procedure) {
    const std::scoped_lock lock(lock_);
    // Only the first user registers the class; later ones just add to the count.
    if (users_++ > 0) return;
    WNDCLASSW description{};
    // Without this style the system sends a second quick press as an ordinary one, and the
    // double-click cases in receive would not occur.
    description.style = CS_DBLCLKS;
    description.lpfnWndProc = procedure;
    description.hInstance = Module();
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.lpszClassName = name.c_str();
    RegisterClassW(&description);
  }
  ~CWindowClass() {
    const std::scoped_lock lock(lock_);
    if (--users_ == 0) UnregisterClassW(name.c_str(), Module());
  }

  // The module's address is part of the name, so two copies of this library loaded in one process
  // do not collide.
  const std::wstring name = L"VarloFrame" + std::to_wstring(reinterpret_cast<uintptr_t>(Module()));

 private:
  static inline std::mutex lock_;
  static inline int users_ = 0;
};

// One paint, made off screen on black and then shown whole, so that redrawing does not flicker.
class CBufferedPaint {
 public:
  explicit CBufferedPaint(HWND window) : window_(window) {
    BeginPaint(window_, &paint_);
    GetClientRect(window_, &size_);
    buffer_ = CreateCompatibleDC(paint_.hdc);
    bitmap_ = CreateCompatibleBitmap(paint_.hdc, size_.right, size_.bottom);
    SelectObject(buffer_, bitmap_);
    PatBlt(buffer_, 0, 0, size_.right, size_.bottom, BLACKNESS);
  }
  // The order matters: the picture is copied while both contexts exist, and the buffer's context
  // goes before the bitmap, because a bitmap cannot be deleted while it is selected into a
  // context.
  ~CBufferedPaint() {
    BitBlt(paint_.hdc, 0, 0, size_.right, size_.bottom, buffer_, 0, 0, SRCCOPY);
    DeleteDC(buffer_);
    DeleteObject(bitmap_);
    EndPaint(window_, &paint_);
  }

  HDC buffer() const { return buffer_; }

 private:
  const HWND window_;
  PAINTSTRUCT paint_{};
  RECT size_{};
  HDC buffer_;
  HBITMAP bitmap_;
};

// Rounds outwards so that partly covered pixels are included: 1.2 to 3.5 becomes 1 to 4.
RECT EnclosingPixels(const CRect& rect) {
  return {std::lround(std::floor(rect.left)), std::lround(std::floor(rect.top)),
          std::lround(std::ceil(rect.right)), std::lround(std::ceil(rect.bottom))};
}

// Signed, since a captured mouse can be above or left of the window.
CPoint PointOf(LPARAM position) {
  return {static_cast<double>(static_cast<int16_t>(LOWORD(position))),
          static_cast<double>(static_cast<int16_t>(HIWORD(position)))};
}

// A mouse message does not carry the Alt key, so its state is asked for separately; a negative
// answer means that it is down. The left button with Shift gives 0x02 | 0x10 = 0x12.
int32_t ButtonsOf(WPARAM held) {
  constexpr std::pair<WPARAM, CButton> kBits[] = {{MK_LBUTTON, kLeftButton},
                                                  {MK_MBUTTON, kMiddleButton},
                                                  {MK_RBUTTON, kRightButton},
                                                  {MK_SHIFT, kShiftKey},
                                                  {MK_CONTROL, kControlKey}};
  int32_t buttons = GetKeyState(VK_MENU) < 0 ? kAltKey : 0;
  for (const auto& [bit, button] : kBits) buttons |= held & bit ? button : 0;
  return buttons;
}

class CChildWindow : public CWindow {
 public:
  CChildWindow(HWND parent, const CRect& rect, CWindowListener& listener) : listener_(listener) {
    const RECT at = EnclosingPixels(rect);
    handle_ = CreateWindowExW(WS_EX_NOPARENTNOTIFY, class_.name.c_str(), L"", WS_CHILD | WS_VISIBLE,
                              at.left, at.top, at.right - at.left, at.bottom - at.top, parent,
                              nullptr, Module(), nullptr);
    // Messages sent during creation find no pointer yet and get the default handling, so the
    // listener hears nothing before the window is set up.
    if (handle_) SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }

  ~CChildWindow() override {
    // The handle is null if creation failed or if the host has already destroyed the window.
    if (!handle_) return;
    // Cleared first, because ReleaseCapture and DestroyWindow send messages at once, and those
    // must no longer reach this object or its listener.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    if (pressed_) ReleaseCapture();
    DestroyWindow(handle_);
  }

  bool exists() const { return handle_ != nullptr; }

  void invalidate(const CRect& rect) override {
    const RECT pixels = EnclosingPixels(rect);
    if (handle_) InvalidateRect(handle_, &pixels, FALSE);
  }

  void update() override {
    if (handle_) UpdateWindow(handle_);
  }

 private:
  // Below this lie the system's frames and the host's, which no exception may cross.
  static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) try {
    auto* const window = reinterpret_cast<CChildWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    // The object may be gone when receive returns, so only the result is used from here on.
    if (window && window->receive(message, wParam, lParam)) return 0;
    return DefWindowProcW(handle, message, wParam, lParam);
  } catch (...) {
    return 0;
  }

  // The listener may destroy this window, so calling it is always the last use of a member.
  bool receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_PAINT:
        paint();
        return true;
      case WM_LBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_RBUTTONDOWN:
        press(PointOf(lParam), ButtonsOf(wParam));
        return true;
      case WM_LBUTTONDBLCLK:
      case WM_MBUTTONDBLCLK:
      case WM_RBUTTONDBLCLK:
        press(PointOf(lParam), ButtonsOf(wParam) | kDoubleClick);
        return true;
      case WM_LBUTTONUP:
      case WM_MBUTTONUP:
      case WM_RBUTTONUP:
        release(PointOf(lParam), ButtonsOf(wParam));
        return true;
      case WM_MOUSEMOVE:
        mouse_ = PointOf(lParam);
        listener_.onMove(mouse_, ButtonsOf(wParam));
        return true;
      case WM_CAPTURECHANGED:
        // Somebody took the mouse in the middle of a press, whose release will now never come.
        if (std::exchange(pressed_, false)) listener_.onRelease(mouse_, 0);
        return true;
      case WM_NCDESTROY:
        // The host destroyed its own window first, and ours with it.
        handle_ = nullptr;
        // The default handling still has to see this message.
        return false;
      default:
        return false;
    }
  }

  void paint() {
    const CBufferedPaint paint(handle_);
    // The surface is destroyed at the end of this statement, before the paint copies its buffer to
    // the screen. Without GDI+ the window is simply black. The paint keeps its own copy of the
    // handle, so it can finish even if the listener destroys this object.
    if (const std::unique_ptr<CSurface> surface = SurfaceOn(paint.buffer()))
      listener_.onPaint(*surface);
  }

  void press(CPoint where, int32_t buttons) {
    // Only the first button takes the capture; further ones pressed during the same drag share it.
    if (!std::exchange(pressed_, true)) SetCapture(handle_);
    mouse_ = where;
    listener_.onPress(where, buttons);
  }

  void release(CPoint where, int32_t stillHeld) {
    const bool last = (stillHeld & (kLeftButton | kMiddleButton | kRightButton)) == 0;
    // pressed_ is cleared before the capture is let go, because ReleaseCapture sends
    // WM_CAPTURECHANGED at once, which would otherwise report a second release. If the left button
    // goes up while the right is held, stillHeld has 0x08 and the capture stays.
    if (last && std::exchange(pressed_, false)) ReleaseCapture();
    listener_.onRelease(where, stillHeld);
  }

  // Declared before the handle, so the class is registered before the window is created. It is
  // unregistered only after the destructor's body has destroyed the window.
  const CWindowClass class_{procedure};
  CWindowListener& listener_;
  HWND handle_ = nullptr;
  bool pressed_ = false;
  CPoint mouse_;
};

}  // namespace

std::unique_ptr<CWindow> OpenChildWindow(void* parent, const CRect& rect,
                                         CWindowListener& listener) {
  // The window's user data holds this object's address, so the object lives on the heap and only
  // its owner is moved.
  auto window = std::make_unique<CChildWindow>(static_cast<HWND>(parent), rect, listener);
  return window->exists() ? std::move(window) : nullptr;
}
