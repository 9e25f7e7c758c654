/*
 * Turns an image, taken from the module's resources or from a file, into plain 32-bit ARGB pixels.
 * Both entry points end in Decode, which joins a GDI+ session that is already running, has GDI+
 * build a bitmap and copies that into a vector owned by the CImage. A failure at a checked step,
 * or GDI+ not running, gives a default CImage.
 */
#include <shlwapi.h>

#include "platform/kit/gdiplus_windows.h"
#include "platform/os/module.h"

namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// Copies every pixel out, so that a damaged image fails now and no file stays open.
template <class Decoder, class Source>
CImage Decode(Decoder decoder, Source source) {
  // Declared before the bitmap, so that the session is still held when the bitmap is disposed of.
  const TLease graphics = LeaseGraphicsIfStarted();
  if (!graphics) return {};
  const auto decoded = MakeOwned<GpBitmap>(GdipDisposeImage, decoder, source);
  if (!decoded) return {};

  UINT width = 0, height = 0;
  GdipGetImageWidth(decoded.get(), &width);
  GdipGetImageHeight(decoded.get(), &height);
  CImage image{static_cast<int32_t>(width), static_cast<int32_t>(height),
               std::vector<uint32_t>(size_t{width} * height)};

  const Rect whole(0, 0, image.width, image.height);
  BitmapData target{width,
                    height,
                    static_cast<INT>(width * sizeof(uint32_t)),
                    PixelFormat32bppARGB,
                    image.pixels.data(),
                    0};
  // With the user-buffer flag GDI+ writes straight into image.pixels, so the stride must match the
  // vector: an image 10 pixels wide has rows of 40 bytes.
  if (GdipBitmapLockBits(decoded.get(), &whole, ImageLockModeRead | ImageLockModeUserInputBuf,
                         PixelFormat32bppARGB, &target) != Ok) {
    return {};
  }
  GdipBitmapUnlockBits(decoded.get(), &target);
  return image;
}

HRSRC FindData(HMODULE module, const CResourceDescription& resource) {
  if (const uint16_t* const number = std::get_if<uint16_t>(&resource)) {
    return FindResourceA(module, MAKEINTRESOURCEA(*number), "DATA");
  }
  // The system would take a null name for the number 0.
  const char* const name = std::get<const char*>(resource);
  return name ? FindResourceA(module, name, "DATA") : nullptr;
}

}  // namespace

CImage DecodeResource(const CResourceDescription& resource) {
  const auto module = static_cast<HMODULE>(TModuleHandle{ModuleInstance});
  const HRSRC data = FindData(module, resource);
  if (!data) return {};
  const auto* const bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, data)));
  const std::unique_ptr<IStream, void (*)(IStream*)> stream(
      SHCreateMemStream(bytes, SizeofResource(module, data)), [](IStream* s) { s->Release(); });
  return stream ? Decode(GdipCreateBitmapFromStream, stream.get()) : CImage{};
}

CImage DecodeFile(const char* path) {
  // The widened path is a temporary that lives until the whole expression ends, so its pointer
  // holds throughout Decode.
  return path ? Decode(GdipCreateBitmapFromFile, Widen(path, CP_ACP).c_str()) : CImage{};
}
