#pragma once

// What the files of the Windows back end share.

#include <windows.h>
// GDI+ needs the Windows header first.
#include <gdiplus.h>

#include <memory>
#include <string>

#include "platform/kit/back_end.h"

// The object that create(args..., &object) makes, or null. We keep to these plain functions because
// GDI+'s C++ classes cache objects that do not survive its shutdown.
template <class Object, class Destroy, class Create, class... Args>
std::unique_ptr<Object, Destroy> MakeOwned(Destroy destroy, Create create, Args... args) {
  Object* object = nullptr;
  const bool made = create(args..., &object) == Gdiplus::Ok;
  return {made ? object : nullptr, destroy};
}

// A graphics lease if somebody holds one already; this never starts GDI+.
TLease LeaseGraphicsIfStarted();

std::wstring Widen(const char* text, UINT codePage);

// Null when GDI+ is not running.
std::unique_ptr<CSurface> SurfaceOn(HDC deviceContext);
