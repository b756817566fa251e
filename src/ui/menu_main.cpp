// The main menu's definition: captions, component names, handlers, marks and their settings.
#include "ui/menu_main.h"

#include "games/registry.h"
#include "ui/interface_scale.h"
#include "ui/menu_build.h"

namespace mizuto::ui {

namespace {

using menu_build::Entry;
using menu_build::LocalTick;
using menu_build::Radio;
using menu_build::Separators;
using menu_build::Sub;
using menu_build::Tick;

// Ends the form-defined part of a menu that a content list is appended to.
void MarkFixed(MenuItem& menu) {
  // Records how many items exist at call time, so it must come after the last form-defined item,
  // trailing separator included; anything appended later counts as generated content.
  menu.fixed_count = menu.Count();
}

// Play comes first on the bar, and its separators take the first numbers of the counter shared
// with every later menu.
void BuildPlay(MenuItem& bar, Separators& sep) {
  MenuItem& play = Sub(bar, "Play1", "Play");
  MenuItem& games = Sub(play, "NewGame1", "New Game");
  // No command is given, so it gets "LastGame1Click"; every Entry below without a command follows
  // the same name + "Click" rule.
  Entry(games, "LastGame1", "Last Game");
  // The games as the registry lists them, each in a group of its own unless it joins the one
  // before.
  for (const games::RegisteredGame& game : games::kRegisteredGames) {
    // A game whose listing has joins_menu_group false gets a separator before its entries, so a
    // run of joining games stays in one group with the game before it.
    if (!game.listing.joins_menu_group) sep(games);
    for (const games::MenuEntry& entry : game.listing.menu) {
      // Listing entries with a null name add nothing to the menu.
      if (entry.name != nullptr) Entry(games, entry.name, entry.caption);
    }
  }
  sep(play);
  // With visible false, Shown() is false: layouts and the bar skip it, yet Find still reaches it
  // by name.
  Entry(play, "RandomSeed1", "Random Seed").visible = false;
  Tick(play, "RandomLayouts", "Random Layouts", "RandomLayouts", false);
  sep(play);
  Tick(play, "Vertical", "Vertical Variation", "Vertical", false);
  sep(play);
  Entry(play, "LoadGame", "Load Game");
  Entry(play, "SaveGame", "Save Game");
  sep(play);
  // The explicit command makes this "ExitClick" rather than the default "Exit1Click".
  Entry(play, "Exit1", "Exit", "ExitClick");
}

void BuildView(MenuItem& bar, Separators& sep) {
  MenuItem& view = Sub(bar, "View1", "View");
  // The component name and the setting key match here, but they need not; see the shadow ticks
  // below.
  Tick(view, "SimpleMenu", "Simplified Menu", "SimpleMenu", false);
  sep(view);
  Tick(view, "CoolMouse", "Cool Mouse", "CoolMouse", true);
  Tick(view, "CoolStatus", "Cool Status", "CoolStatus", true);
  // The item is found as "CoolWindowShadow", but its mark mirrors the setting "CoolShadow".
  Tick(view, "CoolWindowShadow", "Cool Window Shadow", "CoolShadow", true);
  Tick(view, "CoolMenuShadow", "Cool Menu Shadow", "CoolMenuShadow", true);
  sep(view);
  // Added with no children, so until items are appended its row shows no ">" and hovering it opens
  // no further list.
  Sub(view, "WindowBackground1", "Window Background");
  sep(view);
  Tick(view, "ShowMenu", "Show Menu", "ShowMenu", true);
  Tick(view, "ShowGameSelector", "Show Game Selector", "ShowGS", true);
  Tick(view, "ShowGirls", "Show Manga Girls", "ShowGirls", true);
  Tick(view, "OldHOF", "Old Style Hall of Fame", "OldHOF", false);
  Tick(view, "WindowPlay", "Play in a Window", "Windowed", false);
  Tick(view, "HideMoves", "Hide Impossible Moves", "HideMoves", false);
  Entry(view, "Reset3DBoardPosition1", "Reset 3D Board Position");
  sep(view);
  MenuItem& toolbar = Sub(view, "ToolbarLayout1", "Toolbar layout");
  // All three radios are in group 1 under one parent and share one handler, which tells them apart
  // by tags 0, 1 and 2. "Text on right" starts marked.
  Radio(toolbar, "TextOnRight1", "Text on right", 0, "NoTextClick", true);
  Radio(toolbar, "TextOnBottom1", "Text on bottom", 1, "NoTextClick");
  Radio(toolbar, "NoText1", "No text", 2, "NoTextClick");
  sep(view);
  Tick(view, "Total", "Total Immersion", "TotalImmersion", false);
  Tick(view, "ShowCaption", "Show Caption", "ShowCaption", true);
  Tick(view, "Toolbar1", "Show Toolbar", "ShowToolbar", true);
  Tick(view, "ShowHallFame", "Show Hall of Fame", "ShowHallOfFame", true);
  Tick(view, "ShowTitle", "Show Status Bar", "ShowStatus", true);
  sep(view);
  Tick(view, "ShowTime", "Show Elapsed Time", "ShowTime", true);
  Tick(view, "Moves", "Show Moves Left", "ShowMoves", true);
  Tick(view, "ShowNext", "Show Next Tiles", "ShowNext", true);
  sep(view);
  Entry(view, "SetMainFont1", "Set Main Font");
  MenuItem& size = Sub(view, "InterfaceSize1", "Interface Size");
  // Tags are the InterfaceSize values; 0 follows the desktop's scale.
  Radio(size, "InterfaceSizeAuto", "Automatic", 0, "InterfaceSizeClick", true);
  // Each percent makes a name, caption and tag from the same number; for example, 150 gives
  // "InterfaceSize150", "150 %" and tag 150.
  for (const int percent : kInterfacePercents) {
    const std::string number = std::to_string(percent);
    Radio(size, "InterfaceSize" + number, number + " %", percent, "InterfaceSizeClick");
  }
  Entry(view, "SetVolume", "Set Volume");
}

void Build3D(MenuItem& bar, Separators& sep) {
  MenuItem& three = Sub(bar, "ThreeD1", "3D");
  // Ticked by the view in use, not by the click.
  Entry(three, "Go3D1", "Go 3D !!", "Go3DClick");
  // A self-kept mark that starts ticked but is hidden, so it never appears in a list.
  LocalTick(three, "Emulation2D", "2D Emulation", true).visible = false;
  sep(three);
  Entry(three, "EnableAllEffects1", "Enable all effects (Nice)");
  Entry(three, "DisableAllEffects1", "Disable all effects (Fast)");
  sep(three);
  MenuItem& tiles = Sub(three, "RealisticTiles1", "Realistic Tiles");
  // Tags are the HighPolygon values.
  Radio(tiles, "SimpleCubes1", "Use simple cubes", 0, "RealisticTilesClick", true);
  // Separators inside submenus also draw numbers from the shared counter, so adding one here
  // renames every later separator of the whole main menu.
  sep(tiles);
  Radio(tiles, "LowestResolution1", "Lowest-resolution Models", 5, "RealisticTilesClick");
  Radio(tiles, "LowResolution1", "Low-resolution Models", 1, "RealisticTilesClick");
  Radio(tiles, "MediumResolution1", "Medium-resolution Models", 2, "RealisticTilesClick");
  Radio(tiles, "HighResolution1", "High-resolution Models", 3, "RealisticTilesClick");
  Radio(tiles, "GodLike1", "My video card is God-like", 4, "RealisticTilesClick");
  sep(three);
  Tick(three, "TexturedTiles", "Fully Textured 3D Tiles", "TexturedTiles", true);
  Tick(three, "AntiAlias", "Anti-aliased Textures", "AntiAlias", true);
  Tick(three, "Tx128", "High-resolution Textures", "HiResTextures", false);
  Tick(three, "Force16", "Force 16-bit textures", "Force16", true);
  // Written at close as HQStretch3D but never read back, so it keeps its own mark.
  LocalTick(three, "Hifi", "Increase Quality").visible = false;
  Tick(three, "Animations3D", "Enable Animations", "Animations3D", true);
  Tick(three, "Ombres", "Enable Shadows", "Ombres", true);
  sep(three);
  Tick(three, "Platform", "Show Platform", "Platform", false);
  Tick(three, "Emphasize3D", "Emphasize 3D effect", "Emphasize3D", false);
  Tick(three, "Progressive", "Colored Layers", "Progressive", true);
  sep(three);
  MenuItem& effects = Sub(three, "SpecialEffects1", "Special Effects");
  Radio(effects, "NoEffect1", "None", 0, "SpecialEffectsClick", true);
  sep(effects);
  // Tags are handed out in table order, starting at 1 after "None" (0): CubeMap gets 1,
  // EnvironmentMap 2, BumpMapping 3 and PPBump 4. Each radio also mirrors its own Boolean key.
  const struct {
    const char* name;
    const char* caption;
    const char* key;
  } kEffects[] = {{"CubeMap", "Cube Mapping", "CubeMap"},
                  {"EnvironmentMap", "Environment Mapping", "EnvironmentMapping"},
                  {"BumpMapping", "Bump Mapping (EMBM)", "BumpMapping"},
                  {"PPBump", "Bump Mapping (Emboss)", "Emboss"}};
  int tag = 1;
  for (const auto& e : kEffects) {
    Radio(effects, e.name, e.caption, tag++, "SpecialEffectsClick").setting = e.key;
  }
  MenuItem& camera = Sub(three, "Contemplation1", "Contemplation Mode");
  // Tags are the Contemplation values; "Camera-based" is a setting of its own beside them.
  Radio(camera, "Normal1", "Normal", 0, "ContemplationClick");
  sep(camera);
  Radio(camera, "Rotate1", "Rotate (Y-Axis)", 2, "ContemplationClick");
  sep(camera);
  Radio(camera, "FollowMeSlow1", "Follow Me (Slow)", 4, "ContemplationClick", true);
  Radio(camera, "FollowMeNormal1", "Follow Me (Normal)", 5, "ContemplationClick");
  Radio(camera, "FollowMeFast1", "Follow Me (Fast)", 6, "ContemplationClick");
  sep(camera);
  // A Tick, not a Radio, so it is outside the group and is never cleared by choosing a
  // contemplation mode; its tag 8 is set after construction.
  Tick(camera, "CameraBased", "Camera-based", "CameraBased", false).tag = 8;
  MenuItem& video = Sub(three, "VideoCompatibility1", "Video card Compatibility");
  Tick(video, "TextureAsBackground", "Texture as Background", "TextureAsBackground", false);
  Tick(video, "TextureAsMouse", "Texture as Mouse cursor", "TextureAsMouse", false);
  Tick(video, "DoubleSizeMouse", "Double-sized Mouse cursor", "DoubleSizeMouse", false);
  Tick(video, "NoTextureInterface", "Disable textured interface", "NoTextureInterface", false);
  Tick(video, "ColKey", "Disable high-quality scores", "ColKey", false);
  MenuItem& back = Sub(three, "BackgroundType1", "Background Type");
  Radio(back, "NormalBackground1", "Normal", 0, "BackgroundTypeClick", true);
  sep(back);
  // "Normal" has no setting, while each of the three other choices mirrors a key of its own.
  Radio(back, "BackgroundCube", "Background Cube", 1, "BackgroundTypeClick").setting = "Cube";
  Radio(back, "BackgroundSphere", "Background Sphere", 2, "BackgroundTypeClick").setting = "Sphere";
  Radio(back, "SkyBox", "SkyBox", 3, "BackgroundTypeClick").setting = "SkyBox";
  MenuItem& borders = Sub(three, "TileBorders1", "Tile Borders");
  Radio(borders, "DefaultBorders", "Default", 0, "TileBordersClick").setting = "DefaultBorders";
  sep(borders);
  // Kept as a reference so its key can be set; "Marble" is the default mark of the group.
  MenuItem& marble = Radio(borders, "MarbleBorders", "Marble", 1, "TileBordersClick", true);
  marble.setting = "MarbleBorders";
  Radio(borders, "IvoryBorders", "Ivory", 2, "TileBordersClick").setting = "IvoryBorders";
  sep(three);
  Tick(three, "VSyncOn", "Vertical Synchronization", "VSync", false);
  Tick(three, "Benchmark3D", "Show Benchmark", "Benchmark3D", false);
}

void BuildAnimations(MenuItem& bar, Separators& sep) {
  MenuItem& anim = Sub(bar, "Animations1", "Animations");
  Tick(anim, "AnimatePause", "Animate Pause and Start screens", "AnimatePause", true);
  Tick(anim, "AnimateClicks", "Animate Falling Tiles in Clicks", "AnimateClicks", true);
  Tick(anim, "AnimateSlider", "Animate Sliding Tiles in Slider", "AnimateSlider", true);
  Tick(anim, "AnimateChain", "Animate Chain Reactions in Hashira", "AnimateChain", true);
  Tick(anim, "AniWin", "Animate Windows", "AlphaBlendedWin", true);
  sep(anim);
  MenuItem& speed = Sub(anim, "AnimationSpeed1", "Animation Speed");
  const char* const kSpeeds[][2] = {{"Slow1", "Slow"},
                                    {"Normal2", "Normal"},
                                    {"Fast1", "Fast"},
                                    {"UltraFast1", "Ultra Fast"},
                                    {"Lightspeed1", "Lightspeed"}};
  // The tag equals the row, 0 to 4, and i == 1 makes "Normal" the default; the bound 5 matches the
  // number of table rows.
  for (int i = 0; i < 5; ++i) {
    Radio(speed, kSpeeds[i][0], kSpeeds[i][1], i, "AnimationSpeedClick", i == 1);
  }
  MenuItem& type = Sub(anim, "AnimationType1", "Animation Type");
  const char* const kTypes[][2] = {{"Nucleus1", "Nucleus"},
                                   {"Classic1", "Classic"},
                                   {"Fuzzy1", "Fuzzy"},
                                   {"Union1", "Union"},
                                   {"Ghost1", "Ghost"}};
  for (int i = 0; i < 5; ++i) {
    // Same pattern with five rows; i == 4 makes "Ghost" the default.
    Radio(type, kTypes[i][0], kTypes[i][1], i, "AnimationTypeClick", i == 4);
  }
  sep(anim);
  MenuItem& highlight = Sub(anim, "Highlight1", "Highlight");
  Tick(highlight, "Highlight3D", "Highlight Current Tile", "Highlight3D", true);
  sep(highlight);
  Tick(highlight, "ShowCurrentTile", "Show Current Tile", "ShowTile", false);
  Tick(highlight, "OnlyPossibleMoves", "Only Possible Moves", "OnlyPossible", false);
  MenuItem& fall = Sub(anim, "HashiraSpeed1", "Hashira Speed");
  const char* const kFalls[][2] = {{"FallSlowly1", "Hashira Columns Fall Slowly"},
                                   {"FallNormally1", "Hashira Columns Fall Normally"},
                                   {"FallQuickly1", "Hashira Columns Fall Quickly"},
                                   {"FallVeryQuickly1", "Hashira Columns Fall Very Quickly"}};
  // Four rows, tags 0 to 3, with "Fall Normally" marked by default.
  for (int i = 0; i < 4; ++i) {
    Radio(fall, kFalls[i][0], kFalls[i][1], i, "HashiraSpeedClick", i == 1);
  }
  sep(anim);
  Tick(anim, "AnimateCamera", "Camera Animations", "AnimateCamera", true);
  Tick(anim, "AnimateParticles", "Particle Animations", "AnimateParticles", true);
}

void BuildConfiguration(MenuItem& bar, Separators& sep) {
  MenuItem& conf = Sub(bar, "Configuration1", "Configuration");
  Entry(conf, "DirectXSettings1", "Display Settings");
  sep(conf);
  Tick(conf, "Winnable", "Winnable Layouts (in at least one way)", "Winnable", true);
  Tick(conf, "Shuffable", "Winnable Shuffles (in at least one way)", "Shuffable", true);
  Tick(conf, "Stacked", "Allow stacked matching tiles", "Stacked", true);
  Tick(conf, "EnableHall", "Enable time tracking for the Hall of fame", "EnableHall", true);
  Tick(conf, "AutoSave", "Enable automatic Quicksave", "AutoSave", false);
  sep(conf);
  MenuItem& date = Sub(conf, "DateFormat1", "Date format");
  // Both choices mirror the one Boolean "FrenchDateFormat". The second is inverted, so when the
  // key is true "DD/MM/YY" shows the mark, and when false "MM/DD/YY" does.
  Radio(date, "DDMMYY", "DD/MM/YY", 0, "DateFormatClick", true).setting = "FrenchDateFormat";
  MenuItem& us = Radio(date, "MMDDYY", "MM/DD/YY", 1, "DateFormatClick");
  us.setting = "FrenchDateFormat";
  us.setting_inverted = true;
  MenuItem& tilesets = Sub(conf, "TilesetOptions1", "Tileset Options");
  Tick(tilesets, "ShowRomanized", "Show Romanized Tilesets", "ShowRomanized", true);
  Tick(tilesets, "LargeNumerals", "Large Numerals and Letters", "LargeRomanized", false);
  MenuItem& timer = Sub(conf, "Timer1", "Timer");
  // The same pairing on "Threaded": "CPU Idle Time" is marked when the key is false, and
  // "Threaded" when it is true.
  MenuItem& idle = Radio(timer, "CPUIdle", "CPU Idle Time", 0, "TimerClick");
  idle.setting = "Threaded";
  idle.setting_inverted = true;
  Radio(timer, "Threaded", "Threaded", 1, "TimerClick", true).setting = "Threaded";
  sep(conf);
  Tick(conf, "KumikaDrag", "Drag & drop selection in Kumika", "KumikaDrag", true);
  Tick(conf, "WindowMoves", "Allow windows to be moved", "WindowMoves", true);
  Tick(conf, "TouchPad", "TouchPad-friendly", "TouchPad", false);
  sep(conf);
  Tick(conf, "GoCheckPause", "Pause game when losing focus", "PauseFocus", false);
  Tick(conf, "StartupGame", "Begin game directly at startup", "StartDirectly", false);
  // Its handler writes FirstLaunch from the new mark.
  LocalTick(conf, "StartupOptions1", "Show Options at startup");
  sep(conf);
  Sub(conf, "Language1", "Language");
  Sub(conf, "SoundEffects1", "Sound Effects");
  sep(conf);
  Tick(conf, "StartMusic", "Run music automatically at startup", "StartMusic", true);
  // The two engine switches decide themselves whether they may change.
  MenuItem& dm = Tick(conf, "DMEngine", "Enable MIDI synthesizer", "DirectMusic", false);
  // Tick turns auto_tick on, so it is switched off here: a click does not flip the mark, which
  // follows the setting only.
  dm.auto_tick = false;
  MenuItem& mod = Tick(conf, "EnableMOD", "Enable MOD digital music player", "EnableMOD", false);
  mod.auto_tick = false;
  Tick(conf, "PlaySounds", "Play sound effects", "PlaySounds", true);
  Tick(conf, "PlayMusic", "Play music", "PlayMusic", true);
}

// Each of these menus ends its fixed part with a separator, so generated entries appear below a
// divider.
void BuildContentMenus(MenuItem& bar, Separators& sep) {
  MenuItem& theme = Sub(bar, "Theme1", "Theme");
  Entry(theme, "AddToThemes1", "Add to themes");
  sep(theme);
  Entry(theme, "ResetTheme1", "Reset Theme");
  sep(theme);
  MenuItem& background = Sub(bar, "Background1", "Background");
  Entry(background, "SelectBackground1", "Select Background");
  sep(background);
  MenuItem& tileset = Sub(bar, "Tileset1", "Tileset");
  Entry(tileset, "SelectTileset1", "Select Tileset");
  Entry(tileset, "ViewTileset1", "View Tileset");
  // Left without children here. The controller's OpensLeft matches this exact name to place its
  // list to the left of the entry.
  Sub(tileset, "SmallTileset1", "Small Tileset");
  sep(tileset);
  MenuItem& layout = Sub(bar, "Layout1", "Layout");
  Entry(layout, "SelectLayout1", "Select Layout");
  Entry(layout, "CreateLayout1", "Create Layout");
  Entry(layout, "EditLayout1", "Edit Layout");
  Tick(layout, "FavoriteLayouts", "Favorites", "ShowFave", true);
  sep(layout);
  MenuItem& music = Sub(bar, "Music1", "Music");
  Tick(music, "RandomMusic", "Random Music", "RandomMusic", false);
  sep(music);
  // Run after all five menus are built, so the fixed counts include their trailing separators:
  // Theme 4, Background 2, Tileset 4, Layout 5, Music 2.
  for (MenuItem* menu : {&theme, &background, &tileset, &layout, &music}) MarkFixed(*menu);
}

void BuildHelp(MenuItem& bar, Separators& sep) {
  MenuItem& help = Sub(bar, "Help1", "Help");
  // Explicit "ContentsClick" instead of the default "Contents1Click"; "HallOfFameClick" and
  // "AboutClick" below differ from their defaults in the same way.
  Entry(help, "Contents1", "Contents", "ContentsClick");
  // Built but hidden, as with "Random Seed".
  Entry(help, "WhatsNew1", "What's New").visible = false;
  Entry(help, "Problems1", "Problems ?");
  sep(help);
  Entry(help, "HallOfFame1", "Hall of Fame", "HallOfFameClick");
  Entry(help, "About1", "About...", "AboutClick");
}

}  // namespace

// The call order sets the bar order (Play, View, 3D, Animations, Configuration, Theme, Background,
// Tileset, Layout, Music, Help) and also the separator numbering.
void BuildMainMenu(MenuItem& root) {
  // One counter for the whole main menu, starting at 1, so separator names run N1, N2, ... across
  // every submenu in build order.
  Separators sep;
  BuildPlay(root, sep);
  BuildView(root, sep);
  Build3D(root, sep);
  BuildAnimations(root, sep);
  BuildConfiguration(root, sep);
  BuildContentMenus(root, sep);
  BuildHelp(root, sep);
}

}  // namespace mizuto::ui
