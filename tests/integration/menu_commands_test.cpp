// The commands of the menus and the toolbar, headless: every enabled entry and button runs a
// handler, and an entry chosen with the pointer runs its command.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using core::GameMode;

// Every entry of a menu the player can reach: shown, under shown lists.
void CollectOffered(ui::MenuItem& menu, std::vector<ui::MenuItem*>& out) {
  for (int i = 0; i < menu.Count(); ++i) {
    ui::MenuItem& item = menu[i];
    if (!item.Shown() || item.IsSeparator()) continue;
    if (item.HasItems()) {
      CollectOffered(item, out);
    } else {
      out.push_back(&item);
    }
  }
}

class MenuCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { app_.Start(); }
  app::TMz& form() { return app_.form(); }
  ui::MenuModel& menus() { return form().bars().menus(); }
  std::vector<ui::MenuItem*> Offered() {
    std::vector<ui::MenuItem*> items;
    CollectOffered(menus().main(), items);
    CollectOffered(menus().popup(), items);
    return items;
  }

  // Chooses an entry of the main menu with the pointer: its bar item, the lists that lead to it
  // (hovered open), then a click on the entry itself.
  void ClickEntry(ui::MenuItem& entry) {
    std::vector<ui::MenuItem*> path;
    for (ui::MenuItem* at = &entry; at->parent() != nullptr; at = at->parent()) {
      path.insert(path.begin(), at);
    }
    ASSERT_EQ(path.front()->parent(), &menus().main()) << entry.name;
    ui::MenuController& controller = form().bars().menu_ui();
    const ui::Rect bar_item =
        controller.bar().ItemRects(&menus().main())[static_cast<size_t>(path[0]->Index())];
    app_.Click(bar_item.x + bar_item.width / 2, bar_item.y + bar_item.height / 2);
    ASSERT_TRUE(controller.open()) << entry.name;
    for (size_t level = 1; level < path.size(); ++level) {
      const std::vector<ui::MenuListLayout> lists = controller.OpenLists();
      ASSERT_GE(lists.size(), level) << entry.name;
      const ui::MenuListEntry* row = lists[level - 1].Entry(path[level]->Index());
      ASSERT_NE(row, nullptr) << path[level]->name;
      const int x = row->rect.x + row->rect.width / 2;
      const int y = row->rect.y + row->rect.height / 2;
      if (level + 1 < path.size()) {
        app_.MoveTo(x, y);
      } else {
        app_.Click(x, y);
      }
    }
  }
  void ClickButton(ui::ToolButton button) {
    const ui::Toolbar& toolbar = form().bars().toolbar();
    const ui::Rect r = toolbar.ButtonRect(button);
    app_.Click(toolbar.area().x + r.x + r.width / 2, toolbar.area().y + r.y + r.height / 2);
  }

  // What a command that runs would change: the mode, the layout, a window, a message, a mark.
  struct Observed {
    GameMode mode;
    int layout_key;
    bool window_shown;
    size_t messages;
    std::string status;
    persist::MenuFlags flags;
    bool operator==(const Observed&) const = default;
  };
  Observed Observe() {
    return {form().game_mode(),       form().layout_key(),
            form().windows().shown(), app_.dialogs().messages.size(),
            form().status().text(),   form().settings().flags};
  }

  HeadlessApp app_;
};

TEST_F(MenuCommandsTest, EveryEnabledEntryAndButtonRunsABuiltHandler) {
  const struct {
    const char* when;
    std::function<void()> enter;
    GameMode mode;
  } cases[] = {
      {"without a game", [] {}, GameMode::kNoGame},
      {"in Solitaire", [this] { form().RandomSolitaireGame1Click(); }, GameMode::kSolitaire},
      {"paused", [this] { form().PauseClick(); }, GameMode::kPaused},
  };
  for (const auto& c : cases) {
    c.enter();
    ASSERT_EQ(form().game_mode(), c.mode) << c.when;
    for (ui::MenuItem* item : Offered()) {
      if (!ui::MenuModel::Actionable(*item)) continue;
      // A tick bound to a setting needs no handler: its mark is the stored choice.
      const bool stored_mark = item->auto_tick && !item->setting.empty();
      EXPECT_TRUE(app::TMz::HasHandler(item->command) || stored_mark)
          << c.when << ": " << item->name << " runs " << item->command;
    }
    for (int b = 1; b <= ui::kToolButtonCount; ++b) {
      const auto button = static_cast<ui::ToolButton>(b);
      if (!form().bars().toolbar().Enabled(button)) continue;
      const std::string command = ui::ToolCommand(button);
      EXPECT_TRUE(app::TMz::HasHandler(command)) << c.when << ": " << command;
    }
  }
}

TEST_F(MenuCommandsTest, AnEntryRunsWhenChosenWithThePointer) {
  ClickEntry(menus().Item("RandomSolitaireGame1"));
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);
  ClickEntry(menus().Item("Rivers1"));
  EXPECT_EQ(form().game_mode(), GameMode::kRivers);
}

TEST_F(MenuCommandsTest, TheHallOfFameOffersLaunchOnlyForTablesWhoseGameIsBuilt) {
  std::vector<std::pair<std::string, bool>> launchable;
  app_.dialogs().on_hall_form = [&launchable](ui::THallForm& window) {
    const ui::Control* launch = window.Find("BitBtn4");
    for (int i = 0; i < static_cast<int>(window.hall().Choices().size()); ++i) {
      window.tables().SetItemIndex(i);
      window.tables().on_change();
      launchable.emplace_back(window.hall().Choices()[static_cast<size_t>(i)].caption,
                              launch->enabled());
    }
    return ui::ModalResult::kOk;
  };
  form().HallOfFameClick();
  ASSERT_EQ(static_cast<int>(launchable.size()), form().layouts().Count() + 14);
  for (size_t i = 0; i < launchable.size(); ++i) {
    const bool layout = static_cast<int>(i) < form().layouts().Count();
    const std::string& caption = launchable[i].first;
    const bool built = caption.starts_with("Rivers") || caption.starts_with("Memory") ||
                       caption.starts_with("Clicks") || caption.starts_with("Slider") ||
                       caption.starts_with("Hashira") || caption.starts_with("Kumika");
    EXPECT_EQ(launchable[i].second, layout || built) << caption;
  }
}

// A key that no game owns can come from the file (a later version, an edited file).
TEST(UnbuiltGameAtStartTest, BeginningDirectlyAfterAnUnknownGameKeyDealsTheLastSolitaireLayout) {
  HeadlessApp app;
  std::ofstream(app.program_folder() / "Miz20.00.ini", std::ios::binary)
      << "[Mizuto]\r\nFirstLaunch=2\r\nStartDirectly=1\r\nBoardNumber=1060\r\nLastBoard=2\r\n";
  app.Start();
  EXPECT_EQ(app.form().game_mode(), GameMode::kSolitaire);
  EXPECT_EQ(app.form().layout_key(), 2);
  EXPECT_GT(app.form().solitaire().board.tile_count, 0);
}

}  // namespace
}  // namespace mizuto::testing
