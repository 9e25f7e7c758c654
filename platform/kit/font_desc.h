#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/kit/base_object.h"

enum CFontStyle : int32_t {
  kNormalFace = 0,
  kBoldFace = 1,
  kItalicFace = 2,
  kUnderlineFace = 4,
};

inline constexpr char kDefaultFace[] = "Arial";
inline constexpr double kDefaultFontSize = 12.0;

// Names a font. Whether the face is installed shows only when text is drawn.
class CFontDesc : public CBaseObject {
 public:
  CFontDesc(std::string face, double pixels, int32_t styleBits)
      : name(std::move(face)), size(pixels), style(styleBits) {}

  const std::string name;
  const double size;
  const int32_t style;
};
