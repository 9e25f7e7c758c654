// The development builds have no screen: a window is only pretended, and no image decodes.

#include "platform/kit/back_end.h"

namespace {

class CAbsentWindow : public CWindow {
  void invalidate(const CRect&) override {}
  void update() override {}
};

}  // namespace

TLease LeaseOle() { return nullptr; }

TLease LeaseGraphics() { return nullptr; }

CImage DecodeResource(const CResourceDescription&) { return {}; }

CImage DecodeFile(const char*) { return {}; }

std::unique_ptr<CWindow> OpenChildWindow(void*, const CRect&, CWindowListener&) {
  return std::make_unique<CAbsentWindow>();
}
