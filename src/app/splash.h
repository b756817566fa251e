// The splash: a 362 × 225 picture centred on black, with the version and progress messages.
#pragma once

#include <string>

#include "ui/picture.h"

namespace mizuto::app {

class Splash {
 public:
  static constexpr int kWidth = 362;
  static constexpr int kHeight = 225;

  // Draws the splash picture with the version text, on the archive's splash picture when there
  // is one (else on our drawn title card).
  void Build(const ui::Picture* archive_splash = nullptr);
  // Writes a progress message in the strip at the bottom of the picture, centred.
  void Splashing(const std::string& text);

  const ui::Picture& picture() const { return picture_; }
  // The picture stretched over the window behind the splash while the program starts.
  void SetBackground(ui::Picture background) {
    background_ = std::move(background);
    ++revision_;
  }
  const ui::Picture& background() const { return background_; }
  // Where the picture stands in a client area of the given size (centred).
  ui::Rect Placement(int client_width, int client_height) const;
  // Bumped whenever the picture changes, so the screen copy can be refreshed.
  int revision() const { return revision_; }

 private:
  ui::Picture picture_;
  ui::Picture background_;
  int revision_ = 0;
};

}  // namespace mizuto::app
