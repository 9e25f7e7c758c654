#pragma once

// The layers of an effect object, between CTarnMemory and TTarn. Each holds one kind of state,
// which the bridge and the effect's sections use directly.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/bitmap_services.h"
#include "platform/os/shared.h"
#include "runtime/file_record.h"
#include "runtime/memory.h"
#include "runtime/slider.h"

class CVeST;

inline constexpr int32_t kSliderValueCount = 128;
inline constexpr int32_t kSampleSlotCount = 64;
inline constexpr int32_t kFirstLiteralKey = 10000;

class CTarnVeST : public CTarnMemory {
 public:
  CVeST* VeST = nullptr;  // The wrapper that owns this effect; null until creation is complete.
};

class CTarnSliders : public CTarnVeST {
 public:
  // Runs after slider values have changed, on the thread that changed them.
  virtual void RunSlider() {}

  std::array<TShared<double>, kSliderValueCount> SliderValues;  // By slider number.
};

class CTarnSamples : public CTarnSliders {
 public:
  // Runs before the first frame of each block. Audio thread.
  virtual void RunBlock() {}
  // Turns one frame's inputs in Samples into its outputs. Audio thread.
  virtual void RunSample() {}

  std::array<double, kSampleSlotCount> Samples{};  // By channel.
};

class CTarnDescription : public CTarnSamples {
 public:
  // Declares the next host parameter; for an effect's constructor only. With a folder, the slider
  // chooses among that folder's files and takes its range from them. A number outside SliderValues
  // declares nothing.
  void AddSlider(int32_t number, double defaultValue, double minimum, double maximum, double step,
                 const std::string& name, const std::string& label, const std::string& folder);

  std::vector<TTarnSlider> Sliders;  // By host parameter index.
  std::string EffectName;
  std::string ProductString;
  std::string VendorString;
  std::string ProgramName;
  int32_t VendorVersion = 0;
  int32_t UniqueId = 0;
  int32_t ChannelCount = 0;
};

class CTarnStrings : public CTarnDescription {
 public:
  std::map<int32_t, std::string> Literals;   // From kFirstLiteralKey upward.
  std::map<int32_t, std::string> FileNames;  // By file or image index.
};

class CTarnFiles : public CTarnStrings {
 public:
  ~CTarnFiles() {
    for (TTarnFile& file : Files) file.Reset(kFileClosed);
  }

  std::array<TTarnFile, 1> Files;
};

// The record of Files through which the state chunk is written and read.
inline constexpr size_t kStateStream = 0;

struct TTarnFont {
  std::string Name;
  double Size = 0.0;
  int32_t Style = 0;
};

class CTarnFonts : public CTarnFiles {
 public:
  std::map<int32_t, TTarnFont> Fonts;
};

struct TTarnImage {
  std::unique_ptr<TVeSTBitmap, TFreeBitmap> Bitmap;
  double Width = 0.0;
  double Height = 0.0;
};

class CTarnGraphics : public CTarnFonts {
 public:
  std::map<int32_t, TTarnImage> Images;
  double GfxX = 0.0;
  double GfxY = 0.0;
  TShared<double> GfxRate;  // Redraws per second; 0 for none.
};

class CTarnMouse : public CTarnGraphics {
 public:
  TShared<double> MouseCap;  // Buttons and modifier keys, one bit each.
  TShared<double> MouseX;
  TShared<double> MouseY;
};
