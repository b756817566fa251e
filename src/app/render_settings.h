// The 3D menu's settings as the renderer's options, and the radio items that keep no setting
// of their own (tile model, contemplation, animation speed and type) marked from the settings.
#pragma once

#include "persist/settings_values.h"
#include "render/render_options.h"
#include "ui/menu_model.h"

namespace mizuto::app {

render::RenderOptions RenderOptionsOf(const persist::Settings& settings);
// Writes options back, as the two effect presets and the model choice change several items.
void StoreRenderOptions(const render::RenderOptions& options, persist::Settings& settings);
// Marks the radio items whose value lives in a number of the settings.
void MarkValueItems(const persist::Settings& settings, ui::MenuModel& menus);

}  // namespace mizuto::app
