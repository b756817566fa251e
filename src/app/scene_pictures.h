// The pictures the main form shows around the board: the background, the window skin and the
// tile set, loaded from the content folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "render/screen_texture.h"
#include "ui/picture.h"

namespace mizuto::app {

class ScenePictures {
 public:
  // Each returns "" or why the picture could not be used (the old one then stays).
  std::string LoadBackground(const std::filesystem::path& path);
  std::string LoadSkin(const std::filesystem::path& path);
  // A tile set is converted from the old sheet arrangement when it has that size.
  std::string LoadTileSet(const std::filesystem::path& path);
  // An old 304-pixel strip is brought to 32-pixel tiles.
  std::string LoadSmallSet(const std::filesystem::path& path);

  const ui::Picture& background() const { return background_; }
  // Null while no skin is loaded, so the bars use their plain colour.
  const ui::Picture* skin() const { return skin_.empty() ? nullptr : &skin_; }
  const ui::Picture& tile_set() const { return tile_set_; }
  const ui::Picture& small_set() const { return small_set_; }
  // Without a joker of its own the last picture of the strip stands in for it.
  bool small_set_complete() const;
  // Grows when the tile set changes, so the board view knows to cut new faces.
  std::uint64_t tile_set_revision() const { return tile_set_revision_; }
  std::uint64_t small_set_revision() const { return small_set_revision_; }
  std::uint64_t background_revision() const { return background_revision_; }

  // The background texture, uploaded again after a change (needs a GL context).
  const render::ScreenTexture& BackgroundTexture();
  // Before the GL context goes; the next frame uploads it again.
  void ReleaseTextures() {
    background_texture_ = render::ScreenTexture();
    background_uploaded_ = false;
  }

 private:
  ui::Picture background_;
  ui::Picture skin_;
  ui::Picture tile_set_;
  ui::Picture small_set_;
  std::uint64_t tile_set_revision_ = 0;
  std::uint64_t small_set_revision_ = 0;
  std::uint64_t background_revision_ = 0;
  render::ScreenTexture background_texture_;
  bool background_uploaded_ = false;
};

}  // namespace mizuto::app
