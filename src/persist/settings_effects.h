// What reading the settings does to the menus and the 3D view, handed to the caller as data.
#pragma once

#include "persist/settings_values.h"

namespace mizuto::persist {

// Derived at start from the loaded settings; the caller applies them with the check marks
// (every MenuFlag to its item, twins included, see MenuFlags::CheckedItem).
struct SettingsEffects {
  // Menu items enabled or not by another setting.
  bool show_hall_fame_enabled = true;      // ShowHallFame: off under TotalImmersion
  bool tile_borders_enabled = true;        // the Tile Borders sub-menu: only with TexturedTiles
  bool rotate_enabled = true;              // Contemplation's Rotate item: off when CameraBased
  bool double_size_mouse_enabled = false;  // DoubleSizeMouse: only with TextureAsMouse
  // Radio items checked by another setting.
  bool normal_background_checked = true;  // Background Type "Normal": no Sphere, Cube, SkyBox
  int contemplation_item = 4;             // item index of the Contemplation Mode sub-menu
  int toolbar_layout_item = 0;            // Toolbar layout: 0 right, 1 bottom, 2 no text
  int hashira_speed_item = 1;             // Hashira Speed: 0 slowly ... 3 very quickly
  // The 3D emphasis factor: 0.2 with "Emphasize 3D effect", else 0.
  float emphasis_factor = 0;
  // Items to run as if clicked, in this order: the Realistic Tiles model by its HighPolygon
  // value (1 low, 2 medium, 3 high, 4 highest, 5 lowest; 0 keeps the simple cubes and clicks
  // nothing), then the Animation Type and Animation Speed items by index.
  int realistic_tiles_click = 0;
  int animation_type_click = 4;
  int animation_speed_click = 1;
};

SettingsEffects EffectsOf(const Settings& settings);

}  // namespace mizuto::persist
