#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A new folder, which is the working folder while this lives and is then removed.
// Under Wine the temporary folder is on drive C:, which keeps the debug log off the machine's root.
class CScratchFolder {
 public:
  // The parent is named in the system's code page, which chdir knows and std::filesystem does not.
  explicit CScratchFolder(
      const std::string& parent = std::filesystem::temp_directory_path().string()) {
    if (chdir(parent.c_str()) != 0) throw std::runtime_error("cannot enter " + parent);
    Path = std::filesystem::current_path() / Name;
    std::filesystem::create_directory(Path);
    std::filesystem::current_path(Path);
  }
  CScratchFolder(const CScratchFolder&) = delete;
  ~CScratchFolder() {
    std::filesystem::current_path(Previous);
    std::filesystem::remove_all(Path);
  }

  const std::string Name = "scratch" + std::to_string(std::random_device()());
  std::filesystem::path Path;

 private:
  const std::filesystem::path Previous = std::filesystem::current_path();
};

// A debug log that starts empty and is gone afterwards.
class CScratchLog {
 public:
  CScratchLog() { std::filesystem::remove(kPath); }
  ~CScratchLog() { std::filesystem::remove(kPath); }

  std::string Text() const {
    std::string text = ReadFile(kPath);
    std::erase(text, '\r');
    return text;
  }

  static constexpr char kPath[] = "\\dulk.log.txt";

 private:
  CScratchFolder Folder;
};
