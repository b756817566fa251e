// The Layout menu's list: layout names found in the layouts folder, one of them ticked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mizuto::app {

class LayoutList {
 public:
  // The names of folder (with a trailing separator) as the Layout menu lists them.
  void Assign(std::string folder, std::vector<std::string> names) {
    folder_ = std::move(folder);
    names_ = std::move(names);
    if (ticked_ > Count()) ticked_ = 0;
  }

  const std::string& folder() const { return folder_; }
  int Count() const { return static_cast<int>(names_.size()); }
  const std::vector<std::string>& Names() const { return names_; }
  // Name at position 1..Count(); empty outside.
  std::string Name(int position) const;
  // Position of name (case-insensitive, the last one when repeated); 0 when missing.
  int Find(const std::string& name) const;
  // Path of the layout at position: the player's copy first, found without regard to case.
  std::string Path(int position) const;
  std::vector<std::filesystem::path> Paths() const;

  int ticked() const { return ticked_; }
  void Tick(int position) { ticked_ = (position >= 1 && position <= Count()) ? position : 0; }

 private:
  std::string folder_;
  std::vector<std::string> names_;
  int ticked_ = 0;
};

}  // namespace mizuto::app
