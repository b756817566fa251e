// Settings <-> render options.
#include "app/render_settings.h"

#include "persist/settings_effects.h"

namespace mizuto::app {

namespace {

using persist::MenuFlag;

// The integer value of kRotate, compared with the stored contemplation number to decide whether
// CameraBased is enabled.
constexpr int kRotateTag = static_cast<int>(render::Contemplation::kRotate);

// The first flag set wins, in the order cube map, environment, bump, emboss: with cube map and
// emboss both set the result is kCubeMapping.
render::SpecialEffect EffectOf(const persist::MenuFlags& flags) {
  if (flags[MenuFlag::kCubeMap]) return render::SpecialEffect::kCubeMapping;
  if (flags[MenuFlag::kEnvironmentMapping]) return render::SpecialEffect::kEnvironmentMapping;
  if (flags[MenuFlag::kBumpMapping]) return render::SpecialEffect::kBumpEmbm;
  if (flags[MenuFlag::kEmboss]) return render::SpecialEffect::kBumpEmboss;
  return render::SpecialEffect::kNone;
}

// The radio group's tags; the stored 8 names "Camera-based", which is a mark of its own.
render::Contemplation ContemplationOf(int stored) {
  // Numbers without a case, including 8 and 0, give kNormal.
  switch (stored) {
    case 2:
      return render::Contemplation::kRotate;
    case 4:
      return render::Contemplation::kFollowSlow;
    case 5:
      return render::Contemplation::kFollowNormal;
    case 6:
      return render::Contemplation::kFollowFast;
    default:
      return render::Contemplation::kNormal;
  }
}

// Checks every radio item under the named menu whose tag matches and that has no setting of its
// own; an unknown menu name leaves the menus as they are.
void MarkTag(ui::MenuModel& menus, const char* parent, int tag) {
  ui::MenuItem* menu = menus.Find(parent);
  if (!menu) return;
  for (int i = 0; i < menu->Count(); ++i) {
    ui::MenuItem& item = (*menu)[i];
    if (item.radio && item.setting.empty() && item.tag == tag) menus.SetChecked(item, true);
  }
}

}  // namespace

render::RenderOptions RenderOptionsOf(const persist::Settings& settings) {
  const persist::MenuFlags& flags = settings.flags;
  render::RenderOptions options;
  // The stored model number is turned into a resolution by the renderer's own mapping.
  options.model_resolution = render::ResolutionOfStoredModel(settings.view3d.high_polygon);
  options.fully_textured = flags[MenuFlag::kTexturedTiles];
  // Ivory wins over marble; with neither flag set the border is the default, whatever
  // kDefaultBorders holds.
  options.border = flags[MenuFlag::kIvoryBorders]    ? render::BorderKind::kIvory
                   : flags[MenuFlag::kMarbleBorders] ? render::BorderKind::kMarble
                                                     : render::BorderKind::kDefault;
  options.anti_aliased = flags[MenuFlag::kAntiAlias];
  options.high_resolution = flags[MenuFlag::kHiResTextures];
  options.emphasize_3d = flags[MenuFlag::kEmphasize3D];
  options.colored_layers = flags[MenuFlag::kProgressive];
  options.animations = flags[MenuFlag::kAnimations3D];
  options.shadows = flags[MenuFlag::kOmbres];
  options.highlight_current = flags[MenuFlag::kHighlight3D];
  options.platform = flags[MenuFlag::kPlatform];
  options.contemplation = ContemplationOf(settings.view3d.contemplation);
  options.camera_based = flags[MenuFlag::kCameraBased];
  options.effect = EffectOf(flags);
  options.romanized = flags[MenuFlag::kShowRomanized];
  options.large_numerals = flags[MenuFlag::kLargeRomanized];
  return options;
}

// Each border and effect flag is written as an equality, so exactly one border flag ends up set
// and at most one effect flag; several effect flags read by RenderOptionsOf come back as one.
void StoreRenderOptions(const render::RenderOptions& options, persist::Settings& settings) {
  persist::MenuFlags& flags = settings.flags;
  settings.view3d.high_polygon = render::StoredModelOfResolution(options.model_resolution);
  flags[MenuFlag::kTexturedTiles] = options.fully_textured;
  flags[MenuFlag::kIvoryBorders] = options.border == render::BorderKind::kIvory;
  flags[MenuFlag::kMarbleBorders] = options.border == render::BorderKind::kMarble;
  flags[MenuFlag::kDefaultBorders] = options.border == render::BorderKind::kDefault;
  flags[MenuFlag::kAntiAlias] = options.anti_aliased;
  flags[MenuFlag::kHiResTextures] = options.high_resolution;
  flags[MenuFlag::kEmphasize3D] = options.emphasize_3d;
  flags[MenuFlag::kProgressive] = options.colored_layers;
  flags[MenuFlag::kAnimations3D] = options.animations;
  flags[MenuFlag::kOmbres] = options.shadows;
  flags[MenuFlag::kHighlight3D] = options.highlight_current;
  flags[MenuFlag::kPlatform] = options.platform;
  // Stored as the enum's integer value, which ContemplationOf reads back by its case numbers.
  settings.view3d.contemplation = static_cast<int>(options.contemplation);
  flags[MenuFlag::kCameraBased] = options.camera_based;
  flags[MenuFlag::kShowRomanized] = options.romanized;
  flags[MenuFlag::kLargeRomanized] = options.large_numerals;
  flags[MenuFlag::kCubeMap] = options.effect == render::SpecialEffect::kCubeMapping;
  flags[MenuFlag::kEnvironmentMapping] =
      options.effect == render::SpecialEffect::kEnvironmentMapping;
  flags[MenuFlag::kBumpMapping] = options.effect == render::SpecialEffect::kBumpEmbm;
  flags[MenuFlag::kEmboss] = options.effect == render::SpecialEffect::kBumpEmboss;
}

void MarkValueItems(const persist::Settings& settings, ui::MenuModel& menus) {
  // The derived values are computed once and then give the tag to mark in each menu.
  const persist::SettingsEffects effects = persist::EffectsOf(settings);
  MarkTag(menus, "RealisticTiles1", effects.realistic_tiles_click);
  MarkTag(menus, "Contemplation1", effects.contemplation_item);
  MarkTag(menus, "AnimationSpeed1", effects.animation_speed_click);
  MarkTag(menus, "AnimationType1", effects.animation_type_click);
  MarkTag(menus, "HashiraSpeed1", effects.hashira_speed_item);
  MarkTag(menus, "ToolbarLayout1", effects.toolbar_layout_item);
  // The interface size is itself the tag of its radio item.
  MarkTag(menus, "InterfaceSize1", settings.display.interface_size);
  // Tag 0 is marked only when the effects say the normal background is checked.
  if (effects.normal_background_checked) MarkTag(menus, "BackgroundType1", 0);
  const persist::MenuFlags& flags = settings.flags;
  const bool any_effect = flags[MenuFlag::kCubeMap] || flags[MenuFlag::kEnvironmentMapping] ||
                          flags[MenuFlag::kBumpMapping] || flags[MenuFlag::kEmboss];
  // With no effect flag set the item of tag 0 is marked.
  if (!any_effect) MarkTag(menus, "SpecialEffects1", 0);
  // Items missing from the menus are skipped by the loop below.
  const struct {
    const char* item;
    bool enabled;
  } enabled[] = {{"ShowHallFame", effects.show_hall_fame_enabled},
                 {"TileBorders1", effects.tile_borders_enabled},
                 {"Rotate1", effects.rotate_enabled},
                 {"CameraBased", settings.view3d.contemplation != kRotateTag},
                 {"DoubleSizeMouse", effects.double_size_mouse_enabled}};
  for (const auto& e : enabled) {
    if (ui::MenuItem* item = menus.Find(e.item)) item->enabled = e.enabled;
  }
  // Cube mapping dresses the rounded models, the emboss the simple cubes.
  const render::EffectItems items = render::AvailableEffectItems(
      render::ResolutionOfStoredModel(settings.view3d.high_polygon), /*cube_maps_supported=*/true);
  if (ui::MenuItem* item = menus.Find("CubeMap")) item->enabled = items.cube_mapping;
  if (ui::MenuItem* item = menus.Find("PPBump")) item->enabled = items.emboss;
}

}  // namespace mizuto::app
