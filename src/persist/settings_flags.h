// The Boolean settings that are the check marks of main-menu items: key, item, caption, default.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace mizuto::persist {

// One per settings key, in the order the keys stand in the settings file.
enum class MenuFlag {
  kShowMoves,
  kPlayMusic,
  kPlaySounds,
  kStartDirectly,
  kStartMusic,
  kShowHallOfFame,
  kOldHOF,
  kShowToolbar,
  kShowStatus,
  kShowCaption,
  kTotalImmersion,
  kShowMenu,
  kShowFave,
  kShowNext,
  kShowGirls,
  kShowGS,
  kCoolMouse,
  kCoolStatus,
  kShowTime,
  kEnableHall,
  kOmbres,
  kVertical,
  kWinnable,
  kShuffable,
  kStacked,
  kRandomLayouts,
  kCoolShadow,
  kCoolMenuShadow,
  kSimpleMenu,
  kKumikaDrag,
  kWindowMoves,
  kFrenchDateFormat,
  kTexturedTiles,
  kAntiAlias,
  kAnimations3D,
  kMarbleBorders,
  kIvoryBorders,
  kDefaultBorders,
  kProgressive,
  kBenchmark3D,
  kEmphasize3D,
  kVSync,
  kEnvironmentMapping,
  kBumpMapping,
  kEmboss,
  kCubeMap,
  kPlatform,
  kSphere,
  kCube,
  kSkyBox,
  kTextureAsBackground,
  kTextureAsMouse,
  kNoTextureInterface,
  kDoubleSizeMouse,
  kAlphaBlendedWin,
  kForce16,
  kAllowPureDevice,
  kHiResTextures,
  kColKey,
  kHideMoves,
  kDirectMusic,
  kCameraBased,
  kAnimatePause,
  kAnimateClicks,
  kAnimateSlider,
  kAnimateChain,
  kAnimateCamera,
  kAnimateParticles,
  kPauseFocus,
  kShowTile,
  kOnlyPossible,
  kHighlight3D,
  kRandomMusic,
  kShowRomanized,
  kLargeRomanized,
  kEnableMOD,
  kThreaded,
  kAutoSave,
  kTouchPad,
  kWindowed,
};

inline constexpr std::size_t kMenuFlagCount = static_cast<std::size_t>(MenuFlag::kWindowed) + 1;

struct MenuFlagInfo {
  MenuFlag flag;
  const char* key;      // the settings key
  const char* item;     // component name of the main-menu item; "" for a dialog's check box
  const char* caption;  // the item's English caption; "" when there is no item
  bool default_value;
  // A second item showing the same value ("ShowMen" on the pop-up menu) or its opposite
  // ("MMDDYY", "CPUIdle"); "" when there is none.
  const char* twin_item;
  bool twin_opposite;
};

// Every flag, indexed by MenuFlag.
const std::array<MenuFlagInfo, kMenuFlagCount>& MenuFlagTable();
inline const MenuFlagInfo& InfoOf(MenuFlag flag) {
  return MenuFlagTable()[static_cast<std::size_t>(flag)];
}
// The flag shown by a menu item, twins included; nullopt for other items.
std::optional<MenuFlag> FlagOfItem(std::string_view item);
// The flag stored under a settings key (any case); nullopt for other keys.
std::optional<MenuFlag> FlagOfKey(std::string_view key);

// The values of every menu-mirrored Boolean, starting at their defaults.
class MenuFlags {
 public:
  MenuFlags();
  bool& operator[](MenuFlag flag) { return values_[static_cast<std::size_t>(flag)]; }
  bool operator[](MenuFlag flag) const { return values_[static_cast<std::size_t>(flag)]; }
  // The check mark of an item, twins included; false for an item that mirrors no flag.
  bool CheckedItem(std::string_view item) const;
  bool operator==(const MenuFlags&) const = default;

 private:
  std::array<bool, kMenuFlagCount> values_;
};

}  // namespace mizuto::persist
