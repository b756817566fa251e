// The caption bar drawn in the game surface: icon, title, version, game type and 3 buttons.
#pragma once

#include <string>

#include "ui/bar_cache.h"
#include "ui/picture.h"

namespace mizuto::ui {

// Caption buttons as the pointer routing numbers them.
enum class CaptionButton { kNone = 0, kMinimize = 1, kMaximize = 2, kClose = 3 };

inline constexpr const char* kProgramTitle = "Mizuto Devozidu";

class CaptionBar {
 public:
  void set_area(const Rect& area) { area_ = area; }
  const Rect& area() const { return area_; }
  // The version text ("20.00") and the game-type text ("- Layout : Turtle", or empty).
  void set_version(std::string version) { version_ = std::move(version); }
  void set_game_type(std::string game_type) { game_type_ = std::move(game_type); }
  const std::string& game_type() const { return game_type_; }
  // The program icon (16 x 16) and the skin's picture of the three buttons; empty pictures
  // are replaced by our own drawing.
  void set_icon(Picture icon);
  const Picture& icon() const { return icon_; }

  // Hit rectangles in client pixels: minimize (W-59, 0, 18x18), maximize (W-41, 0, 18x18),
  // close (W-20, 0, 20x18).
  Rect ButtonRect(CaptionButton button) const;
  CaptionButton ButtonAt(int x, int y) const;
  // Notes the hovered button for highlighting; true when it changed.
  bool Hover(int x, int y);
  // Clears the highlight, as when the pointer is inside a window or the board.
  bool ClearHover();
  CaptionButton hovered() const { return hovered_; }

  // The real window's title for "Play in a Window".
  std::string WindowTitle() const;

  // FillDXCap: repaints when the texts, the hover or the skin changed.
  bool FillDXCap(const Picture* skin);
  void Invalidate() { cache_.Invalidate(); }
  // Pixels to the unit of its picture, as the interface is shown.
  void set_scale(double scale) { cache_.set_scale(scale); }
  const Picture& picture() const { return cache_.picture(); }
  std::uint64_t revision() const { return cache_.revision(); }

 private:
  void Paint(const Picture* skin);

  Rect area_;
  std::string version_;
  std::string game_type_;
  Picture icon_;
  CaptionButton hovered_ = CaptionButton::kNone;
  BarCache cache_;
};

}  // namespace mizuto::ui
