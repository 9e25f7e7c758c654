/*
 * Declares an effect's sliders in the order that becomes their host parameter index, and turns the
 * files of a slider's folder into its options.
 */
#include "runtime/slider.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "runtime/layers.h"
#include "runtime/paths.h"

namespace {

constexpr double kFileListStep = 0.5;

bool IsFile(const std::string& path) {
  struct stat status;
  // A path that cannot be examined is not a file; whatever exists and is not a directory is.
  return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

void ResolveFileList(TTarnSlider& slider) {
  ListFolderFiles(ModuleRelativePath(slider.Folder), slider.Options);
  // Keeps the list from being empty, so that size() - 1 below cannot wrap around. Five files give
  // the range 0 to 4, and none gives 0 to 0.
  if (slider.Options.empty()) slider.Options.emplace_back("(No Data Files)");
  slider.Minimum = 0.0;
  slider.Maximum = static_cast<double>(slider.Options.size() - 1);
  slider.Step = kFileListStep;
}

}  // namespace

void ListFolderFiles(const std::string& folder, std::vector<std::string>& names) {
  // Closes the folder on every way out, and does nothing if it failed to open.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
  if (!listing) return;
  // A '/', because every system that we build for takes it.
  const std::string prefix = HasTrailingDelimiter(folder) ? folder : folder + '/';
  while (const dirent* const entry = readdir(listing.get())) {
    // The entry is a bare name, which without the prefix would be looked up in the current
    // directory.
    if (entry->d_name[0] != '.' && IsFile(prefix + entry->d_name)) {
      names.emplace_back(entry->d_name);
    }
  }
}

void CTarnDescription::AddSlider(int32_t number, double defaultValue, double minimum,
                                 double maximum, double step, const std::string& name,
                                 const std::string& label, const std::string& folder) {
  // A rejected slider takes no place in Sliders, so the next one gets its host index.
  if (number < 0 || number >= kSliderValueCount) return;
  SliderValues[static_cast<size_t>(number)] = defaultValue;
  Sliders.push_back({.Options = {},
                     .ValueIndex = number,
                     .Minimum = minimum,
                     .Maximum = maximum,
                     .Step = step,
                     .Folder = folder,
                     .Label = label,
                     .Name = name});
  // Works on the stored copy, and replaces the range and step given by the caller.
  if (!folder.empty()) ResolveFileList(Sliders.back());
}
