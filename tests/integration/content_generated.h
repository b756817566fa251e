// Runs the content generator into scratch folders for the content tests.
#pragma once

#include <filesystem>
#include <string>

namespace mizuto::testing {

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& tag);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs the generator executable into folder; steps is a comma list, empty for every step.
// Returns its exit status.
int RunGenerator(const std::filesystem::path& folder, const std::string& steps = "");

}  // namespace mizuto::testing
