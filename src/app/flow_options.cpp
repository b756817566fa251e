// Reads the flow's options out of the settings.
#include "app/flow_options.h"

#include <algorithm>

namespace mizuto::app {

// Tile animations need both the menu flag and a hardware rasterizer, so with hardware_device false
// they stay off whatever the flag says.
FlowOptions FlowOptionsOf(const persist::Settings& settings, bool hardware_device) {
  using persist::MenuFlag;
  const persist::MenuFlags& f = settings.flags;
  FlowOptions options;
  options.core.vertical_variation = f[MenuFlag::kVertical];
  options.core.winnable_layouts = f[MenuFlag::kWinnable];
  options.core.winnable_shuffles = f[MenuFlag::kShuffable];
  options.core.allow_stacked_matching = f[MenuFlag::kStacked];
  options.core.show_manga_girls = f[MenuFlag::kShowGirls];
  options.core.tile_animations = f[MenuFlag::kAnimations3D] && hardware_device;
  // The stored value is clamped to 0..4 before the cast, so a speed of 7 becomes 4 and -1 becomes
  // 0.
  options.core.animation_speed =
      static_cast<core::AnimationSpeed>(std::clamp(settings.animation.speed, 0, 4));
  // The animation type is clamped the same way: a stored 9 becomes 4.
  options.core.animation_type =
      static_cast<core::AnimationType>(std::clamp(settings.animation.type, 0, 4));
  // Every remaining option copies its menu check mark one to one.
  options.cool_status = f[MenuFlag::kCoolStatus];
  options.random_layouts = f[MenuFlag::kRandomLayouts];
  options.pause_on_focus_loss = f[MenuFlag::kPauseFocus];
  options.show_moves_left = f[MenuFlag::kShowMoves];
  options.show_elapsed_time = f[MenuFlag::kShowTime];
  options.time_tracking = f[MenuFlag::kEnableHall];
  options.begin_game_at_startup = f[MenuFlag::kStartDirectly];
  options.only_possible_moves = f[MenuFlag::kOnlyPossible];
  options.hide_impossible_moves = f[MenuFlag::kHideMoves];
  options.highlight_current = f[MenuFlag::kHighlight3D];
  return options;
}

}  // namespace mizuto::app
