// Previews of layout files drawn on first demand and kept while the file is unchanged, so
// that going back to a page of layouts reads and draws nothing again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "ui/layout_preview.h"

namespace mizuto::ui {

struct LayoutPreview {
  LayoutSummary summary;
  Picture picture;
};

// How the previews of a cache are drawn.
struct PreviewLook {
  Picture backdrop;
  PreviewIcons icons;  // at the size the scale draws them
  PreviewScale scale = PreviewScale::kChooser;
  int width = 0;
  int height = 0;
};

// Four pages of the grid of layouts.
inline constexpr std::size_t kPreviewCacheCapacity = 36;

class LayoutPreviewCache {
 public:
  explicit LayoutPreviewCache(PreviewLook look, std::size_t capacity = kPreviewCacheCapacity);

  // The preview of the file as it is now: kept when its size and time are those it was drawn
  // from, else read and drawn again. Null when the file cannot be read, and then forgotten.
  std::shared_ptr<const LayoutPreview> Get(const std::filesystem::path& file);

  const PreviewLook& look() const { return look_; }
  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }
  // Files read and drawn since the cache was made.
  int renders() const { return renders_; }
  void Clear();

 private:
  struct Entry {
    std::string path;
    std::uintmax_t file_size = 0;
    std::filesystem::file_time_type time;
    std::shared_ptr<const LayoutPreview> preview;
  };
  void Forget(const std::string& path);

  PreviewLook look_;
  std::size_t capacity_;
  int renders_ = 0;
  // Most recently used first.
  std::list<Entry> entries_;
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace mizuto::ui
