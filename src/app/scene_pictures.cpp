// Content pictures: decoded once when chosen, kept until replaced.
#include "app/scene_pictures.h"

#include "ui/content_pictures.h"
#include "ui/legacy_tile_set.h"
#include "ui/picture_file.h"

namespace mizuto::app {

// On failure the error text is returned and the old background stays; on success the texture is
// marked stale and the revision grows.
std::string ScenePictures::LoadBackground(const std::filesystem::path& path) {
  ui::PictureResult loaded = ui::LoadPictureFile(path);
  if (!loaded.ok()) return loaded.error;
  background_ = std::move(loaded.picture);
  background_uploaded_ = false;
  ++background_revision_;
  return {};
}

std::string ScenePictures::LoadSkin(const std::filesystem::path& path) {
  ui::PictureResult loaded = ui::LoadPictureFile(path);
  if (!loaded.ok()) return loaded.error;
  // The skin keeps no revision; the bars read it through skin() each time.
  skin_ = std::move(loaded.picture);
  return {};
}

std::string ScenePictures::LoadTileSet(const std::filesystem::path& path) {
  ui::PictureResult loaded = ui::LoadPictureFile(path);
  if (!loaded.ok()) return loaded.error;
  // The converted sheet replaces the tile set and the revision grows, so faces are cut again.
  tile_set_ = ui::ConvertLegacyTileSet(std::move(loaded.picture));
  ++tile_set_revision_;
  return {};
}

std::string ScenePictures::LoadSmallSet(const std::filesystem::path& path) {
  ui::PictureResult loaded = ui::LoadSmallSet(path);
  if (!loaded.ok()) return loaded.error;
  small_set_ = std::move(loaded.picture);
  ++small_set_revision_;
  return {};
}

bool ScenePictures::small_set_complete() const {
  return ui::SmallSetComplete(small_set_);
}

const render::ScreenTexture& ScenePictures::BackgroundTexture() {
  // Uploads only on the first call after a change; while the background is empty nothing is
  // uploaded.
  if (!background_uploaded_ && !background_.empty()) {
    background_texture_.Upload(background_);
    background_uploaded_ = true;
  }
  return background_texture_;
}

}  // namespace mizuto::app
