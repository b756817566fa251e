// The table of menu-mirrored Boolean settings.
#include "persist/settings_flags.h"

#include "persist/ini_value.h"

namespace mizuto::persist {

namespace {

// Each row gives, in order: the flag, its settings key, the main-menu item, the English caption,
// the default, the twin item and whether the twin shows the opposite value. The key and the item
// may differ, as "ShowStatus" is stored under the key that the item "ShowTitle" shows. Rows must
// stay in enum order. A row left out makes the array fill its tail with zeroed entries whose flag
// is kShowMoves, which the check below rejects. A row too many does not compile. Only three rows
// have twins: "ShowMen" shows the same value, while "MMDDYY" and "CPUIdle" show the opposite.
constexpr std::array<MenuFlagInfo, kMenuFlagCount> kTable = {{
    {MenuFlag::kShowMoves, "ShowMoves", "Moves", "Show Moves Left", true, "", false},
    {MenuFlag::kPlayMusic, "PlayMusic", "PlayMusic", "Play music", true, "", false},
    {MenuFlag::kPlaySounds, "PlaySounds", "PlaySounds", "Play sound effects", true, "", false},
    {MenuFlag::kStartDirectly, "StartDirectly", "StartupGame", "Begin game directly at startup",
     false, "", false},
    {MenuFlag::kStartMusic, "StartMusic", "StartMusic", "Run music automatically at startup", true,
     "", false},
    {MenuFlag::kShowHallOfFame, "ShowHallOfFame", "ShowHallFame", "Show Hall of Fame", true, "",
     false},
    {MenuFlag::kOldHOF, "OldHOF", "OldHOF", "Old Style Hall of Fame", false, "", false},
    {MenuFlag::kShowToolbar, "ShowToolbar", "Toolbar1", "Show Toolbar", true, "", false},
    {MenuFlag::kShowStatus, "ShowStatus", "ShowTitle", "Show Status Bar", true, "", false},
    {MenuFlag::kShowCaption, "ShowCaption", "ShowCaption", "Show Caption", true, "", false},
    {MenuFlag::kTotalImmersion, "TotalImmersion", "Total", "Total Immersion", false, "", false},
    {MenuFlag::kShowMenu, "ShowMenu", "ShowMenu", "Show Menu", true, "ShowMen", false},
    {MenuFlag::kShowFave, "ShowFave", "FavoriteLayouts", "Favorites", true, "", false},
    {MenuFlag::kShowNext, "ShowNext", "ShowNext", "Show Next Tiles", true, "", false},
    {MenuFlag::kShowGirls, "ShowGirls", "ShowGirls", "Show Manga Girls", true, "", false},
    {MenuFlag::kShowGS, "ShowGS", "ShowGameSelector", "Show Game Selector", true, "", false},
    {MenuFlag::kCoolMouse, "CoolMouse", "CoolMouse", "Cool Mouse", true, "", false},
    {MenuFlag::kCoolStatus, "CoolStatus", "CoolStatus", "Cool Status", true, "", false},
    {MenuFlag::kShowTime, "ShowTime", "ShowTime", "Show Elapsed Time", true, "", false},
    {MenuFlag::kEnableHall, "EnableHall", "EnableHall", "Enable time tracking for the Hall of fame",
     true, "", false},
    {MenuFlag::kOmbres, "Ombres", "Ombres", "Enable Shadows", true, "", false},
    {MenuFlag::kVertical, "Vertical", "Vertical", "Vertical Variation", false, "", false},
    {MenuFlag::kWinnable, "Winnable", "Winnable", "Winnable Layouts (in at least one way)", true,
     "", false},
    {MenuFlag::kShuffable, "Shuffable", "Shuffable", "Winnable Shuffles (in at least one way)",
     true, "", false},
    {MenuFlag::kStacked, "Stacked", "Stacked", "Allow stacked matching tiles", true, "", false},
    {MenuFlag::kRandomLayouts, "RandomLayouts", "RandomLayouts", "Random Layouts", false, "",
     false},
    {MenuFlag::kCoolShadow, "CoolShadow", "CoolWindowShadow", "Cool Window Shadow", true, "",
     false},
    {MenuFlag::kCoolMenuShadow, "CoolMenuShadow", "CoolMenuShadow", "Cool Menu Shadow", true, "",
     false},
    {MenuFlag::kSimpleMenu, "SimpleMenu", "SimpleMenu", "Simplified Menu", false, "", false},
    {MenuFlag::kKumikaDrag, "KumikaDrag", "KumikaDrag", "Drag & drop selection in Kumika", true, "",
     false},
    {MenuFlag::kWindowMoves, "WindowMoves", "WindowMoves", "Allow windows to be moved", true, "",
     false},
    {MenuFlag::kFrenchDateFormat, "FrenchDateFormat", "DDMMYY", "DD/MM/YY", true, "MMDDYY", true},
    {MenuFlag::kTexturedTiles, "TexturedTiles", "TexturedTiles", "Fully Textured 3D Tiles", true,
     "", false},
    {MenuFlag::kAntiAlias, "AntiAlias", "AntiAlias", "Anti-aliased Textures", true, "", false},
    {MenuFlag::kAnimations3D, "Animations3D", "Animations3D", "Enable Animations", true, "", false},
    {MenuFlag::kMarbleBorders, "MarbleBorders", "MarbleBorders", "Marble", true, "", false},
    {MenuFlag::kIvoryBorders, "IvoryBorders", "IvoryBorders", "Ivory", false, "", false},
    {MenuFlag::kDefaultBorders, "DefaultBorders", "DefaultBorders", "Default", false, "", false},
    {MenuFlag::kProgressive, "Progressive", "Progressive", "Colored Layers", true, "", false},
    {MenuFlag::kBenchmark3D, "Benchmark3D", "Benchmark3D", "Show Benchmark", false, "", false},
    {MenuFlag::kEmphasize3D, "Emphasize3D", "Emphasize3D", "Emphasize 3D effect", false, "", false},
    {MenuFlag::kVSync, "VSync", "VSyncOn", "Vertical Synchronization", false, "", false},
    {MenuFlag::kEnvironmentMapping, "EnvironmentMapping", "EnvironmentMap", "Environment Mapping",
     false, "", false},
    {MenuFlag::kBumpMapping, "BumpMapping", "BumpMapping", "Bump Mapping (EMBM)", false, "", false},
    {MenuFlag::kEmboss, "Emboss", "PPBump", "Bump Mapping (Emboss)", false, "", false},
    {MenuFlag::kCubeMap, "CubeMap", "CubeMap", "Cube Mapping", false, "", false},
    {MenuFlag::kPlatform, "Platform", "Platform", "Show Platform", false, "", false},
    {MenuFlag::kSphere, "Sphere", "BackgroundSphere", "Background Sphere", false, "", false},
    {MenuFlag::kCube, "Cube", "BackgroundCube", "Background Cube", false, "", false},
    {MenuFlag::kSkyBox, "SkyBox", "SkyBox", "SkyBox", false, "", false},
    {MenuFlag::kTextureAsBackground, "TextureAsBackground", "TextureAsBackground",
     "Texture as Background", false, "", false},
    {MenuFlag::kTextureAsMouse, "TextureAsMouse", "TextureAsMouse", "Texture as Mouse cursor",
     false, "", false},
    {MenuFlag::kNoTextureInterface, "NoTextureInterface", "NoTextureInterface",
     "Disable textured interface", false, "", false},
    {MenuFlag::kDoubleSizeMouse, "DoubleSizeMouse", "DoubleSizeMouse", "Double-sized Mouse cursor",
     false, "", false},
    {MenuFlag::kAlphaBlendedWin, "AlphaBlendedWin", "AniWin", "Animate Windows", true, "", false},
    {MenuFlag::kForce16, "Force16", "Force16", "Force 16-bit textures", true, "", false},
    {MenuFlag::kAllowPureDevice, "AllowPureDevice", "", "", false, "", false},
    {MenuFlag::kHiResTextures, "HiResTextures", "Tx128", "High-resolution Textures", false, "",
     false},
    {MenuFlag::kColKey, "ColKey", "ColKey", "Disable high-quality scores", false, "", false},
    {MenuFlag::kHideMoves, "HideMoves", "HideMoves", "Hide Impossible Moves", false, "", false},
    {MenuFlag::kDirectMusic, "DirectMusic", "DMEngine", "Enable MIDI synthesizer", false, "",
     false},
    {MenuFlag::kCameraBased, "CameraBased", "CameraBased", "Camera-based", false, "", false},
    {MenuFlag::kAnimatePause, "AnimatePause", "AnimatePause", "Animate Pause and Start screens",
     true, "", false},
    {MenuFlag::kAnimateClicks, "AnimateClicks", "AnimateClicks", "Animate Falling Tiles in Clicks",
     true, "", false},
    {MenuFlag::kAnimateSlider, "AnimateSlider", "AnimateSlider", "Animate Sliding Tiles in Slider",
     true, "", false},
    {MenuFlag::kAnimateChain, "AnimateChain", "AnimateChain", "Animate Chain Reactions in Hashira",
     true, "", false},
    {MenuFlag::kAnimateCamera, "AnimateCamera", "AnimateCamera", "Camera Animations", true, "",
     false},
    {MenuFlag::kAnimateParticles, "AnimateParticles", "AnimateParticles", "Particle Animations",
     true, "", false},
    {MenuFlag::kPauseFocus, "PauseFocus", "GoCheckPause", "Pause game when losing focus", false, "",
     false},
    {MenuFlag::kShowTile, "ShowTile", "ShowCurrentTile", "Show Current Tile", false, "", false},
    {MenuFlag::kOnlyPossible, "OnlyPossible", "OnlyPossibleMoves", "Only Possible Moves", false, "",
     false},
    {MenuFlag::kHighlight3D, "Highlight3D", "Highlight3D", "Highlight Current Tile", true, "",
     false},
    {MenuFlag::kRandomMusic, "RandomMusic", "RandomMusic", "Random Music", false, "", false},
    {MenuFlag::kShowRomanized, "ShowRomanized", "ShowRomanized", "Show Romanized Tilesets", true,
     "", false},
    {MenuFlag::kLargeRomanized, "LargeRomanized", "LargeNumerals", "Large Numerals and Letters",
     false, "", false},
    {MenuFlag::kEnableMOD, "EnableMOD", "EnableMOD", "Enable MOD digital music player", false, "",
     false},
    {MenuFlag::kThreaded, "Threaded", "Threaded", "Threaded", true, "CPUIdle", true},
    {MenuFlag::kAutoSave, "AutoSave", "AutoSave", "Enable automatic Quicksave", false, "", false},
    {MenuFlag::kTouchPad, "TouchPad", "TouchPad", "TouchPad-friendly", false, "", false},
    {MenuFlag::kWindowed, "Windowed", "WindowPlay", "Play in a Window", false, "", false},
}};

// Walks every row at compile time and fails on the first row whose flag differs from its position,
// so row 3 must hold kStartDirectly.
constexpr bool TableFollowsTheEnum() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<std::size_t>(kTable[i].flag) != i) return false;
  }
  return true;
}
// This compile-time guarantee is what lets InfoOf, the MenuFlags constructor and CheckedItem index
// by the enum value without searching.
static_assert(TableFollowsTheEnum(), "the table is indexed by MenuFlag");

}  // namespace

// The table is a namespace-scope constant, so the returned reference stays valid for the whole
// run.
const std::array<MenuFlagInfo, kMenuFlagCount>& MenuFlagTable() {
  return kTable;
}

// A linear search in table order that returns the first row whose item or twin item equals the
// text, ignoring case. The empty check is needed because most rows hold "" as item or twin.
// Without it, an empty text would match the empty twin of the first row and yield kShowMoves.
std::optional<MenuFlag> FlagOfItem(std::string_view item) {
  if (item.empty()) return std::nullopt;
  for (const MenuFlagInfo& info : kTable) {
    // Both names lead to the same flag: "ShowMen" and "ShowMenu" both give kShowMenu, and "mmddyy"
    // gives kFrenchDateFormat.
    if (EqualsNoCase(info.item, item) || EqualsNoCase(info.twin_item, item)) return info.flag;
  }
  return std::nullopt;
}

// Every row has a non-empty key, so only a real key matches. For example, "SHOWMOVES" gives
// kShowMoves and "Foo" gives nullopt.
std::optional<MenuFlag> FlagOfKey(std::string_view key) {
  for (const MenuFlagInfo& info : kTable) {
    if (EqualsNoCase(info.key, key)) return info.flag;
  }
  return std::nullopt;
}

// values_ gets no initializer of its own, so this loop is what sets every slot. Because the table
// has one row per flag in enum order, each slot is written exactly once.
MenuFlags::MenuFlags() {
  for (const MenuFlagInfo& info : kTable)
    values_[static_cast<std::size_t>(info.flag)] = info.default_value;
}

// Finds the flag through FlagOfItem, then inverts the stored value only when the item is an
// opposite twin. Unknown and empty items give false.
bool MenuFlags::CheckedItem(std::string_view item) const {
  const auto flag = FlagOfItem(item);
  if (!flag) return false;
  const MenuFlagInfo& info = InfoOf(*flag);
  // A text that equals the primary item in any case counts as the primary, so "ddmmyy" is not
  // treated as a twin.
  const bool twin = !EqualsNoCase(info.item, item);
  // Works as an exclusive-or. With kFrenchDateFormat true, "DDMMYY" gives true != false, which is
  // true. "MMDDYY" gives true != true, which is false. "ShowMen" is a twin but not an opposite
  // one, so it shows the flag as stored.
  return (*this)[*flag] != (twin && info.twin_opposite);
}

}  // namespace mizuto::persist
