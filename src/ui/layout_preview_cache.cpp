// The preview cache: a file is read again only when its size or time changed, and the least
// recently used preview goes first when the cache is full.
#include "ui/layout_preview_cache.h"

#include <algorithm>
#include <system_error>

namespace mizuto::ui {

// The capacity is raised to at least 1, so the entry Get has just added is never the one it
// evicts.
LayoutPreviewCache::LayoutPreviewCache(PreviewLook look, std::size_t capacity)
    : look_(std::move(look)), capacity_(std::max<std::size_t>(1, capacity)) {}

// The list and the index must change together, because index_ holds list iterators; erasing one
// list node leaves the other iterators valid.
void LayoutPreviewCache::Forget(const std::string& path) {
  const auto found = index_.find(path);
  if (found == index_.end()) return;
  entries_.erase(found->second);
  index_.erase(found);
}

void LayoutPreviewCache::Clear() {
  entries_.clear();
  index_.clear();
}

std::shared_ptr<const LayoutPreview> LayoutPreviewCache::Get(const std::filesystem::path& file) {
  const std::string path = file.string();
  std::error_code error;
  // When the size fails, the time is not asked for; any failure forgets the old preview so a
  // vanished file leaves nothing cached.
  const std::uintmax_t file_size = std::filesystem::file_size(file, error);
  const std::filesystem::file_time_type time =
      error ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(file, error);
  if (error) {
    Forget(path);
    return nullptr;
  }
  const auto found = index_.find(path);
  if (found != index_.end()) {
    const Entry& entry = *found->second;
    if (entry.file_size == file_size && entry.time == time) {
      // Splice moves the node to the front without invalidating the iterator stored in index_.
      entries_.splice(entries_.begin(), entries_, found->second);
      return entry.preview;
    }
    // Dropped before rereading, so a failed read below leaves no stale preview behind.
    Forget(path);
  }

  std::string bytes;
  try {
    bytes = core::ReadFileBytes(path);
  } catch (const core::LayoutIoError&) {
    return nullptr;
  }
  auto preview = std::make_shared<LayoutPreview>();
  preview->summary = SummariseLayout(bytes);
  preview->picture = Picture(look_.width, look_.height);
  PaintLayoutPreview(preview->picture, look_.backdrop, preview->summary.grid, look_.icons,
                     look_.scale);
  ++renders_;

  entries_.push_front({path, file_size, time, std::move(preview)});
  index_[path] = entries_.begin();
  if (entries_.size() > capacity_) {
    // The path is erased from the index before pop_back destroys the entry that holds it.
    index_.erase(entries_.back().path);
    entries_.pop_back();
  }
  return entries_.front().preview;
}

}  // namespace mizuto::ui
