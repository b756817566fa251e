// Derives the menu states and clicks that follow from the loaded settings.
#include "persist/settings_effects.h"

namespace mizuto::persist {

namespace {

// Hashira Speed items in order: 0.5, 1, 2, 3.
int HashiraSpeedItem(float speed_fall) {
  // For example, 0.5 gives item 0, 1 gives 1, 2.5 gives 2, and 3 or more gives 3.
  if (speed_fall < 1) return 0;
  if (speed_fall < 2) return 1;
  return speed_fall < 3 ? 2 : 3;
}

}  // namespace

// Each field comes from a single flag or copies a stored value; the three click fields pass the
// decoded values on unchanged, so HighPolygon 0 leaves realistic_tiles_click at 0, which clicks
// nothing.
SettingsEffects EffectsOf(const Settings& s) {
  SettingsEffects effects;
  effects.show_hall_fame_enabled = !s.flags[MenuFlag::kTotalImmersion];
  effects.tile_borders_enabled = s.flags[MenuFlag::kTexturedTiles];
  effects.rotate_enabled = !s.flags[MenuFlag::kCameraBased];
  effects.double_size_mouse_enabled = s.flags[MenuFlag::kTextureAsMouse];
  effects.normal_background_checked =
      !s.flags[MenuFlag::kSphere] && !s.flags[MenuFlag::kCube] && !s.flags[MenuFlag::kSkyBox];
  effects.contemplation_item = s.view3d.contemplation;
  effects.toolbar_layout_item = s.display.toolbar_layout;
  effects.hashira_speed_item = HashiraSpeedItem(s.animation.speed_fall);
  effects.emphasis_factor = s.flags[MenuFlag::kEmphasize3D] ? 0.2f : 0.0f;
  effects.realistic_tiles_click = s.view3d.high_polygon;
  effects.animation_type_click = s.animation.type;
  effects.animation_speed_click = s.animation.speed;
  return effects;
}

}  // namespace mizuto::persist
