#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/os/shared.h"

// One control of an effect, which is also one host parameter.
struct TTarnSlider {
  std::vector<std::string> Options;       // Shown instead of the number, if there are any.
  int32_t ValueIndex = 0;                 // The slider's number: its entry in SliderValues.
  TShared<double>* BoundValue = nullptr;  // If set, also receives every value from the host.
  double Minimum = 0.0;
  double Maximum = 0.0;
  double Step = 0.0;
  std::string Folder;  // Its files are the options; empty for a numeric slider.
  std::string Label;
  std::string Name;
};

// Appends the bare names of a folder's files, unsorted, except those that begin with a dot.
void ListFolderFiles(const std::string& folder, std::vector<std::string>& names);
