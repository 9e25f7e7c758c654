#include <ole2.h>

#include <mutex>

#include "platform/kit/gdiplus_windows.h"

namespace {

// A host may give each instance a user-interface thread of its own.
std::mutex GraphicsLock;
std::weak_ptr<void> RunningGraphics;

// GDI+ counts its starts, so a new session may begin while the last is still ending.
struct TGraphicsSession {
  TGraphicsSession() {
    const Gdiplus::GdiplusStartupInput input;
    started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }
  ~TGraphicsSession() {
    if (started) Gdiplus::GdiplusShutdown(token);
  }

  ULONG_PTR token = 0;
  bool started = false;
};

// OLE is started for one thread. That fails where the host has set the thread up differently, and
// the host's set-up is not ours to undo, there or on any other thread.
struct TOleSession {
  ~TOleSession() {
    if (started && GetCurrentThreadId() == thread) OleUninitialize();
  }

  const DWORD thread = GetCurrentThreadId();
  const bool started = SUCCEEDED(OleInitialize(nullptr));
};

template <class Session>
TLease Start() {
  const auto session = std::make_shared<Session>();
  return session->started ? session : nullptr;
}

}  // namespace

TLease LeaseOle() { return Start<TOleSession>(); }

TLease LeaseGraphics() {
  const std::scoped_lock lock(GraphicsLock);
  TLease lease = RunningGraphics.lock();
  if (!lease) RunningGraphics = lease = Start<TGraphicsSession>();
  return lease;
}

TLease LeaseGraphicsIfStarted() {
  const std::scoped_lock lock(GraphicsLock);
  return RunningGraphics.lock();
}
