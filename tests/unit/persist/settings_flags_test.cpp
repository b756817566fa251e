// Menu-mirrored settings: finding them by item or key, and the twin items' marks.
#include "persist/settings_flags.h"

#include <gtest/gtest.h>

namespace mizuto::persist {
namespace {

TEST(SettingsFlagsTest, TwinItemsShowTheSameMarkOrItsOpposite) {
  MenuFlags flags;
  flags[MenuFlag::kFrenchDateFormat] = true;
  flags[MenuFlag::kThreaded] = false;
  flags[MenuFlag::kShowMenu] = false;
  // kFrenchDateFormat drives two items: DDMMYY shows its value and MMDDYY the opposite, and in the
  // same way CPUIdle shows the opposite of kThreaded.
  EXPECT_TRUE(flags.CheckedItem("DDMMYY"));
  EXPECT_FALSE(flags.CheckedItem("MMDDYY"));
  EXPECT_FALSE(flags.CheckedItem("Threaded"));
  EXPECT_TRUE(flags.CheckedItem("CPUIdle"));
  EXPECT_FALSE(flags.CheckedItem("ShowMen"));
  // Unknown and empty item names report unchecked instead of failing.
  EXPECT_FALSE(flags.CheckedItem("NotAnItem"));
  EXPECT_FALSE(flags.CheckedItem(""));
}

TEST(SettingsFlagsTest, ItemsAndKeysFindTheirFlagAndEachNamesOneFlag) {
  EXPECT_EQ(FlagOfItem("WindowPlay"), MenuFlag::kWindowed);
  // Item names match regardless of case, as "showmen" shows, and keys match the same way, as
  // "vsync" shows.
  EXPECT_EQ(FlagOfItem("showmen"), MenuFlag::kShowMenu);
  EXPECT_EQ(FlagOfKey("vsync"), MenuFlag::kVSync);
  // Contemplation is a stored key but not a menu flag, so nothing is found.
  EXPECT_EQ(FlagOfKey("Contemplation"), std::nullopt);
  EXPECT_EQ(FlagOfItem(""), std::nullopt);  // AllowPureDevice has no item
  for (const MenuFlagInfo& info : MenuFlagTable()) {
    EXPECT_EQ(FlagOfKey(info.key), info.flag) << info.key;
    for (const char* item : {info.item, info.twin_item}) {
      // Flags without an item or without a twin leave that name empty, and empty names are skipped
      // because FlagOfItem("") finds nothing.
      if (*item) {
        EXPECT_EQ(FlagOfItem(item), info.flag) << item;
      }
    }
  }
}

}  // namespace
}  // namespace mizuto::persist
