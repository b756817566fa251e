// Settings <-> render options.
#include "app/render_settings.h"

namespace mizuto::app {

namespace {

using persist::MenuFlag;

render::SpecialEffect EffectOf(const persist::MenuFlags& flags) {
  if (flags[MenuFlag::kCubeMap]) return render::SpecialEffect::kCubeMapping;
  if (flags[MenuFlag::kEnvironmentMapping]) return render::SpecialEffect::kEnvironmentMapping;
  if (flags[MenuFlag::kBumpMapping]) return render::SpecialEffect::kBumpEmbm;
  if (flags[MenuFlag::kEmboss]) return render::SpecialEffect::kBumpEmboss;
  return render::SpecialEffect::kNone;
}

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
  options.model_resolution = render::ResolutionOfStoredModel(settings.view3d.high_polygon);
  options.fully_textured = flags[MenuFlag::kTexturedTiles];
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
  options.contemplation = static_cast<render::Contemplation>(settings.view3d.contemplation);
  options.effect = EffectOf(flags);
  return options;
}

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
  settings.view3d.contemplation = static_cast<int>(options.contemplation);
  flags[MenuFlag::kCubeMap] = options.effect == render::SpecialEffect::kCubeMapping;
  flags[MenuFlag::kEnvironmentMapping] =
      options.effect == render::SpecialEffect::kEnvironmentMapping;
  flags[MenuFlag::kBumpMapping] = options.effect == render::SpecialEffect::kBumpEmbm;
  flags[MenuFlag::kEmboss] = options.effect == render::SpecialEffect::kBumpEmboss;
}

void MarkValueItems(const persist::Settings& settings, ui::MenuModel& menus) {
  MarkTag(menus, "RealisticTiles1", settings.view3d.high_polygon);
  MarkTag(menus, "Contemplation1", settings.view3d.contemplation);
  MarkTag(menus, "AnimationSpeed1", settings.animation.speed);
  MarkTag(menus, "AnimationType1", settings.animation.type);
  const bool any_effect = settings.flags[MenuFlag::kCubeMap] ||
                          settings.flags[MenuFlag::kEnvironmentMapping] ||
                          settings.flags[MenuFlag::kBumpMapping] || settings.flags[MenuFlag::kEmboss];
  if (!any_effect) MarkTag(menus, "SpecialEffects1", 0);
}

}  // namespace mizuto::app
