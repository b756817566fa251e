#include "render/board_effects.h"

namespace mizuto::render {

bool BoardEffects::InitRenderer(std::string* error) {
  auto batch = std::make_unique<SpriteBatch>();
  if (!batch->Init(error)) return false;
  if (!picture_.empty()) batch->SetPicture(picture_);
  batch_ = std::move(batch);
  return true;
}

void BoardEffects::SetParticlePicture(const ui::Picture& particle) {
  picture_ = particle;
  if (batch_) batch_->SetPicture(picture_);
}

void BoardEffects::Emit(glm::vec3 at, int count) {
  for (int i = 0; i < count; ++i) particles_.Emit(at, random_);
}

void BoardEffects::Frame(float frame_factor, double now_ms, const glm::mat4& m,
                         const Viewport& area, int client_width, int client_height) {
  if (!Moving()) return;
  // Moved first, so that the frame in which the last spark dies shows none and the board can
  // rest on a clean picture.
  particles_.Advance(frame_factor);
  fireworks_.Advance(now_ms, frame_factor, random_);
  if (!batch_) return;
  sprites_.clear();
  particles_.Sprites(m, area, sprites_);
  fireworks_.Sprites(now_ms, m, area, sprites_);
  batch_->Draw(sprites_, client_width, client_height);
}

}  // namespace mizuto::render
