// Menu behaviour: hover, opening, releases and their results, submenus, columns, the popup.
#include "ui/menu_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/menu_overlay.h"

namespace mizuto::ui {
namespace {

// Every character 7 pixels wide, so that positions can be worked out by hand.
int FixedWidth(std::string_view text, const TextStyle&) {
  // For example, "Play" is 28 pixels wide, so bar and list widths in these tests follow from
  // character counts.
  return 7 * static_cast<int>(text.size());
}

// The bar is 18 pixels high at y 18, so drop-down lists start right under it, at 36.
constexpr int kBarY = 18;
constexpr int kListTop = kBarY + 18;

// The fixture spans the bar across the 800 by 600 client area and makes the main menu current, so
// every test starts with nothing open.
class MenuControllerTest : public ::testing::Test {
 protected:
  // The controller is built on the model, so model must be declared before menus, which it is, to
  // exist when the controller is constructed.
  MenuControllerTest() : menus(model) {
    menus.bar().set_text_width(FixedWidth);
    menus.bar().set_area({0, kBarY, 800, 18});
    menus.SetClientSize(800, 600);
    menus.SetCurrentMenu(&model.main());
  }

  // Centre of a bar item.
  std::pair<int, int> BarPoint(const char* name) {
    const MenuItem& item = model.Item(name);
    // Bar rectangles are in item order, so an item's Index selects its rectangle.
    const Rect r = menus.bar().ItemRects(&model.main())[static_cast<std::size_t>(item.Index())];
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Centre of the entry of that name in the open list at level.
  std::pair<int, int> EntryPoint(const char* name, std::size_t level = 0) {
    // Level 0 is the drop-down under the bar and level 1 a submenu opened from it.
    const std::vector<MenuListLayout> lists = menus.OpenLists();
    const MenuItem& item = model.Item(name);
    const MenuListEntry* e = lists.at(level).Entry(item.Index());
    EXPECT_NE(e, nullptr) << name;
    // On a missing entry the test records a failure and gets an off-screen point instead of
    // dereferencing null.
    if (e == nullptr) return {-1, -1};
    return {e->rect.x + e->rect.width / 2, e->rect.y + e->rect.height / 2};
  }
  MenuTrack MoveTo(std::pair<int, int> p) { return menus.Track(p.first, p.second); }
  // The pointer is moved first so that the hover state matches the release point, as it would
  // after a real drag.
  MenuRelease ReleaseAt(std::pair<int, int> p) {
    MoveTo(p);
    return menus.CheckMenuInteraction(p.first, p.second);
  }
  void OpenBarItem(const char* name) {
    const MenuRelease r = ReleaseAt(BarPoint(name));
    // Opening a bar item gives result 0, and the menu must then be open.
    ASSERT_EQ(r.result, 0);
    ASSERT_TRUE(menus.open());
  }

  MenuModel model;
  MenuController menus;
};

// Hover follows the pointer onto a bar item and back off to -1 while no list is open.
TEST_F(MenuControllerTest, HoverComesAndGoesWhileNothingIsOpen) {
  EXPECT_TRUE(MoveTo(BarPoint("View1")).changed);
  EXPECT_EQ(menus.hovered_bar(), model.Item("View1").Index());
  EXPECT_TRUE(menus.Track(400, 300).changed);
  EXPECT_EQ(menus.hovered_bar(), -1);
  // Over a shown window the bar takes no hover.
  const auto p = BarPoint("View1");
  // A third argument of true stands for a window shown over the bar, so no hover is taken and
  // nothing changes.
  EXPECT_FALSE(menus.Track(p.first, p.second, true).changed);
  EXPECT_EQ(menus.hovered_bar(), -1);
}

TEST_F(MenuControllerTest, ReleaseOnABarItemOpensItsDropDownUnderIt) {
  const MenuRelease r = ReleaseAt(BarPoint("Play1"));
  EXPECT_EQ(r.result, 0);
  EXPECT_TRUE(r.play_sound);
  const std::vector<MenuListLayout> lists = menus.OpenLists();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].bounds.x, 0);
  EXPECT_EQ(lists[0].bounds.y, kListTop);
  // The hidden "Random Seed" takes no row; rows are 17 pixels.
  EXPECT_EQ(lists[0].bounds.height, 10 * 17);
  // Widest row: " Vertical Variation  " (21 characters) plus 19.
  EXPECT_EQ(lists[0].bounds.width, 21 * 7 + 19);
}

// While a list is open, hovering another bar item switches the open list to it and plays a sound.
TEST_F(MenuControllerTest, MovingToAnotherBarItemWhileOpenSwitchesWithASound) {
  OpenBarItem("Play1");
  const MenuTrack t = MoveTo(BarPoint("Help1"));
  EXPECT_TRUE(t.play_sound);
  EXPECT_TRUE(menus.open());
  EXPECT_EQ(menus.OpenLists().at(0).menu, &model.Item("Help1"));
  // Leaving the bar keeps the open item.
  menus.Track(700, 500);
  EXPECT_EQ(menus.hovered_bar(), model.Item("Help1").Index());
}

// A release outside everything gives result 1 with no command and closes the menus.
TEST_F(MenuControllerTest, ReleaseOutsideAnOpenDropDownClosesItAndGoesOn) {
  OpenBarItem("Play1");
  const MenuRelease r = ReleaseAt({400, 300});
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.command, nullptr);
  EXPECT_FALSE(menus.Active());
  EXPECT_TRUE(menus.OpenLists().empty());
}

// A release on the open title gives result 2 and closes the list but keeps the hover. A second
// release at the same place opens it again.
TEST_F(MenuControllerTest, ReleaseOnTheOpenTitleClosesItAndKeepsItsHover) {
  OpenBarItem("Play1");
  const auto title = BarPoint("Play1");
  const MenuRelease closed = menus.CheckMenuInteraction(title.first, title.second);
  EXPECT_EQ(closed.result, 2);
  EXPECT_FALSE(menus.open());
  EXPECT_EQ(menus.hovered_bar(), model.Item("Play1").Index());
  // No pointer move between the releases.
  const MenuRelease opened = menus.CheckMenuInteraction(title.first, title.second);
  EXPECT_TRUE(opened.play_sound);
  EXPECT_TRUE(menus.open());
}

// A release on an enabled entry gives result 2 with its command and asks for the pointer to be
// reset.
TEST_F(MenuControllerTest, ReleaseOnAnEntryRunsItsCommandAndClosesTheMenus) {
  OpenBarItem("Play1");
  const MenuRelease r = ReleaseAt(EntryPoint("LoadGame"));
  EXPECT_EQ(r.result, 2);
  ASSERT_NE(r.command, nullptr);
  EXPECT_EQ(r.command->command, "LoadGameClick");
  EXPECT_TRUE(r.reset_pointer);
  EXPECT_FALSE(menus.Active());
}

// The tick has already flipped by the time the command comes back, so a handler reading the mark
// sees the new value.
TEST_F(MenuControllerTest, AutoTickFlipsBeforeTheCommandIsHandedOver) {
  OpenBarItem("View1");
  const bool before = model.Checked(model.Item("CoolMouse"));
  const MenuRelease r = ReleaseAt(EntryPoint("CoolMouse"));
  ASSERT_NE(r.command, nullptr);
  EXPECT_EQ(model.Checked(*r.command), !before);
}

// A disabled entry, the separator "N9" and the list opener "NewGame1" each give result 2 with no
// command and keep the list open. ExitMenu resets the menus before the next name.
TEST_F(MenuControllerTest, DisabledEntriesSeparatorsAndListOpenersKeepTheMenuOpen) {
  model.Item("SaveGame").enabled = false;
  for (const char* name : {"SaveGame", "N9", "NewGame1"}) {
    SCOPED_TRACE(name);
    OpenBarItem("Play1");
    const MenuRelease r = ReleaseAt(EntryPoint(name));
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.command, nullptr);
    EXPECT_TRUE(menus.open());
    menus.ExitMenu();
  }
}

// Hovering a list opener is enough to open its submenu, no release needed. The submenu starts at
// the parent's right edge and at the same top.
TEST_F(MenuControllerTest, SubmenuOpensBesideItsEntryAndTakesTheRelease) {
  OpenBarItem("Play1");
  MoveTo(EntryPoint("NewGame1"));
  std::vector<MenuListLayout> lists = menus.OpenLists();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1].bounds.x, lists[0].bounds.x + lists[0].bounds.width);
  EXPECT_EQ(lists[1].bounds.y, kListTop);
  // Passing through empty space keeps the submenu; the entry that opened it stays hovered.
  menus.Track(lists[1].bounds.x + 2, 590);
  EXPECT_EQ(menus.OpenLists().size(), 2u);
  const MenuRelease r = ReleaseAt(EntryPoint("RandomSolitaireGame1", 1));
  ASSERT_NE(r.command, nullptr);
  EXPECT_EQ(r.command->command, "RandomSolitaireGame1Click");
}

// The small tileset submenu ends exactly at its parent's left edge instead of starting at its
// right.
TEST_F(MenuControllerTest, SmallTilesetOpensToTheLeft) {
  model.SetContentList(ContentMenu::kSmallTileset, {"Gems", "Fruit"});
  OpenBarItem("Tileset1");
  MoveTo(EntryPoint("SmallTileset1"));
  const std::vector<MenuListLayout> lists = menus.OpenLists();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1].bounds.x + lists[1].bounds.width, lists[0].bounds.x);
}

// The 60 layouts come after the menu's five fixed entries, 65 entries in all.
TEST_F(MenuControllerTest, LongListFlowsIntoFurtherColumnsAboveTheBottomLimit) {
  std::vector<std::string> layouts;
  for (int i = 0; i < 60; ++i) layouts.push_back("Layout " + std::to_string(i));
  model.SetContentList(ContentMenu::kLayout, layouts);
  OpenBarItem("Layout1");
  const MenuListLayout list = menus.OpenLists().at(0);
  // (600 - 17 - 36) / 17 = 32 rows a column: 65 entries need three columns.
  EXPECT_EQ(list.rows_per_column, 32);
  EXPECT_EQ(list.bounds.width, 3 * list.column_width);
  for (const MenuListEntry& e : list.entries) {
    EXPECT_LE(e.rect.y + e.rect.height, 600 - 17);
    EXPECT_GE(e.rect.y, kListTop);
  }
  // Entry 32 is the first of the second column, so it goes back to the top.
  EXPECT_EQ(list.entries[32].rect.x, list.bounds.x + list.column_width);
  EXPECT_EQ(list.entries[32].rect.y, kListTop);
  // An entry of the second column is reachable.
  const MenuRelease r = ReleaseAt({list.entries[40].rect.x + 3, list.entries[40].rect.y + 3});
  ASSERT_NE(r.command, nullptr);
  EXPECT_EQ(r.command->caption, "Layout 35");
}

// A popup asked for at x 290 in a 300-wide client is moved left until its right edge fits, while
// its y stays 100.
TEST_F(MenuControllerTest, ListsStayOnTheScreenAtTheRightEdge) {
  menus.SetClientSize(300, 600);
  menus.bar().set_area({0, kBarY, 300, 18});
  menus.RequestPopup(290, 100);
  const MenuListLayout popup = menus.OpenLists().at(0);
  EXPECT_LE(popup.bounds.x + popup.bounds.width, 300);
  EXPECT_EQ(popup.bounds.y, 100);
}

// Each case rests the pointer on an entry, or on none, and then releases either on that entry or
// at 600, 500, outside the popup.
TEST_F(MenuControllerTest, PopupReleaseResults) {
  struct Case {
    const char* hovered;  // entry the pointer rests on, or null
    bool release_inside;
    int result;
    const char* command;
  } cases[] = {
      {"Hint1", true, 2, "HintClick"},
      {"Back1", true, 2, nullptr},   // disabled: stays open
      {"Hint1", false, 1, nullptr},  // the pointer left between frames
      {nullptr, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hovered ? c.hovered : "none");
    // Back1 is disabled again each round before the popup is requested.
    model.Item("Back1").enabled = false;
    menus.RequestPopup(200, 200);
    if (c.hovered != nullptr) MoveTo(EntryPoint(c.hovered));
    const auto at = c.release_inside ? EntryPoint(c.hovered) : std::make_pair(600, 500);
    const MenuRelease r = menus.CheckMenuInteraction(at.first, at.second);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.command ? r.command->command : "", c.command ? c.command : "");
    // The popup stays requested only after a release on the disabled entry, the one case with
    // result 2 and no command.
    EXPECT_EQ(menus.popup_requested(), c.result == 2 && c.command == nullptr);
    menus.ExitMenu();
  }
}

// Opening a bar item drops a popup that was asked for but not yet handled.
TEST_F(MenuControllerTest, BarItemClearsAPendingPopup) {
  menus.RequestPopup(200, 200);
  ReleaseAt(BarPoint("View1"));
  EXPECT_FALSE(menus.popup_requested());
  EXPECT_TRUE(menus.open());
}

// In the editor menu a bar item runs a command itself instead of opening a list: item 2 runs
// "Cancel1Click".
TEST_F(MenuControllerTest, EditorBarItemsAreCommandsOfTheirOwn) {
  menus.SetCurrentMenu(&model.editor());
  const Rect r = menus.bar().ItemRects(&model.editor()).at(2);  // "Try it"
  menus.Track(r.x + 2, r.y + 2);
  const MenuRelease release = menus.CheckMenuInteraction(r.x + 2, r.y + 2);
  EXPECT_EQ(release.result, 2);
  ASSERT_NE(release.command, nullptr);
  EXPECT_EQ(release.command->command, "Cancel1Click");
  // "Save" starts disabled for a new layout: nothing runs.
  const Rect save = menus.bar().ItemRects(&model.editor()).at(0);
  menus.Track(save.x + 2, save.y + 2);
  EXPECT_EQ(menus.CheckMenuInteraction(save.x + 2, save.y + 2).command, nullptr);
}

// With no current menu, the bar neither takes hover nor reacts to a release, and the menus stay
// inactive.
TEST_F(MenuControllerTest, NoMenuOnTheBarWhenShowMenuIsOff) {
  menus.SetCurrentMenu(nullptr);
  EXPECT_FALSE(menus.Track(10, kBarY + 5).changed);
  EXPECT_EQ(menus.CheckMenuInteraction(10, kBarY + 5).result, 0);
  EXPECT_FALSE(menus.Active());
}

// For the list at 20, 10, size 60 by 40: the right band starts at 20 + 60 + 2 = 82 and at y 10 +
// 10 = 20, and is 40 + 2 = 42 high, so it ends at 62. The bottom band starts at x 30 and y 10 + 40
// + 2 = 52, and is 52 wide, so it ends at 82.
TEST(MenuShadow, BandsLieBelowAndRightTwoPixelsAwayAndSubtract85) {
  const Rect list{20, 10, 60, 40};
  const std::vector<Rect> bands = MenuShadowBands(list);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0], (Rect{82, 20, 10, 42}));  // right: from 10 down, to the bottom band's end
  EXPECT_EQ(bands[1], (Rect{30, 52, 52, 10}));  // below: from 10 in, up to the right band

  MenuModel model;
  Picture surface(120, 80);
  surface.Clear(Rgb(100, 150, 200));
  MenuListLayout layout = LayoutMenuList(model.popup(), list.x, list.y, list.width, 1000);
  layout.bounds.height = list.height;  // only the bounds matter to the shadow
  PaintMenuLists(surface, 0, 0, {layout}, {-1}, model, {}, nullptr, MenuShadow::kSubtract);
  // Subtracting 85 from 100, 150 and 200 gives 15, 65 and 115.
  EXPECT_EQ(surface.GetPixel(85, 30), Rgb(15, 65, 115));
  // x 81 lies between the list's right edge at 80 and the band at 82.
  EXPECT_EQ(surface.GetPixel(81, 30), Rgb(100, 150, 200));  // the two-pixel gap
  // y 15 is above the right band, which starts at 20.
  EXPECT_EQ(surface.GetPixel(85, 15), Rgb(100, 150, 200));  // above the band's start
}

// The translucent band must leave the surface opaque yet darker, at both scales of the picture.
TEST(MenuShadow, TheTranslucentShadowDarkensAListPaintedBeforeIt) {
  MenuModel model;
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    Picture overlay(120, 80, scale);
    overlay.Clear(Rgb(100, 150, 200));  // as an opener's list beneath the band
    MenuListLayout layout = LayoutMenuList(model.popup(), 20, 10, 60, 1000);
    layout.bounds.height = 40;
    PaintMenuLists(overlay, 0, 0, {layout}, {-1}, model, {}, nullptr, MenuShadow::kTranslucent);
    const Colour shaded = overlay.GetPixel(85, 30);
    // The top byte must stay 0xFF, and the lowest byte must end below 200.
    EXPECT_EQ(shaded >> 24, 0xFFu) << "still opaque";
    EXPECT_LT(shaded & 0xFF, 200u);
    EXPECT_EQ(overlay.GetPixel(81, 30), Rgb(100, 150, 200));
  }
}

}  // namespace
}  // namespace mizuto::ui
