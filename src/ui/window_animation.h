// The opening animation of a window: opacity rising to full while it eases into place.
#pragma once

namespace mizuto::ui {

class OpeningAnimation {
 public:
  static constexpr double kFull = 255.0;
  // Progress per frame-time unit.
  static constexpr double kStep = 7.5;
  // Distance the window travels into place, in pixels.
  static constexpr double kTravel = 20.0;

  // Starts from nothing on the first or the second curve.
  void Start(bool first_curve);
  // One frame; frame_factor is the frame time in units of 1/83 s. Without animation the
  // window stands at once, opaque and in place.
  void Advance(double frame_factor, bool animate);

  double progress() const { return progress_; }
  bool first_curve() const { return first_curve_; }
  // 0 (transparent) to 1 (opaque).
  double Opacity() const { return progress_ / kFull; }
  // Pixels the window still lies away from its place.
  double Offset() const;

 private:
  double progress_ = 0;
  bool first_curve_ = true;
};

}  // namespace mizuto::ui
