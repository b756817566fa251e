// "View Tileset" and "Set Main Font" run headless through the program: the windows are shown
// inside the game surface and played with the pointer and keys, as the player would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/window_dialogs.h"
#include "platform/key_codes.h"
#include "support/headless_app.h"
#include "ui/control_label.h"
#include "ui/dialog_font.h"
#include "ui/dialog_tile_viewer.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

using Steps = std::vector<std::function<void()>>;

// Runs the tileset viewer and the font chooser inside a started headless program whose settings
// pick German. A German translations file is written into its Languages folder before Start, so
// the viewer's labels can be checked. Each test hooks the program's dialog callback, and the hook
// hands the window to PlayInSurface, which shows it modally in the game surface and runs one
// scripted step per turn of its modal loop. Steps act through the pointer and keys: ClickEntry
// walks the menu path to an entry, and ClickControl and ClickOtherFamily click inside the shown
// window. The tests then read the settings, the toolbar and menu fonts, and the saved settings
// file.
class TileFontDialogsTest : public ::testing::Test {
 protected:
  // The language named in the settings is read at Start, so its translations file has to be on
  // disk before that call.
  TileFontDialogsTest() : app_(ProgramFolderWithSettings({"FirstLaunch=2", "Language=German"})) {
    const auto folder = app_.program_folder();
    std::filesystem::create_directories(folder / "Languages");
    // Written in binary mode with CRLF line ends, so the file holds exactly these bytes; each key
    // under [Translations] maps a label's caption to the German text that
    // TheViewerSpeaksTheLanguageInUse expects to see.
    std::ofstream(folder / "Languages" / "German.txt", std::ios::binary)
        << "[Translations]\r\nTileViewer.CraksLabel.Caption=Zeichen (je 4 Mal)\r\n"
        << "TileViewer.SeasonsLabel.Caption=Jahreszeiten (je einmal)\r\n";
    app_.Start();
  }
  app::TMz& form() { return app_.form(); }

  // Shows a window the program asked for inside the game surface; one step per turn of its
  // modal loop, and the loop gives up after the last.
  ui::ModalResult PlayInSurface(std::shared_ptr<ui::Form> window, const Steps& steps) {
    // next is captured by reference and lives for the whole SetModal call. With steps {a, b}, turn
    // one runs a, turn two runs b, and turn three returns false, which ends the loop.
    std::size_t next = 0;
    return form().windows().SetModal(std::move(window), [&] {
      if (next == steps.size()) return false;
      steps[next++]();
      return true;
    });
  }
  void ClickInWindow(int x, int y) {
    // x and y are inside the window's border: the window rect from the surface plus the border
    // width gives the inner top-left. A window at (100, 50) clicked at x=10 gets a pointer x of
    // 100 + border + 10.
    const ui::Rect window = form().windows().rect();
    app_.Click(window.x + ui::kWindowBorder + x, window.y + ui::kWindowBorder + y);
  }
  void ClickControl(const ui::Form& window, const char* name) {
    // Find is dereferenced unchecked, so the name must exist in the window; the click lands at the
    // centre of the control's bounds, which are measured from the window's inside.
    const ui::Rect r = window.Find(name)->bounds();
    ClickInWindow(r.x + r.width / 2, r.y + r.height / 2);
  }
  // Clicks the first visible row of the font list whose family differs from `unlike`.
  std::string ClickOtherFamily(const ui::TChooseFont& chooser, const std::string& unlike) {
    const ui::TListBox& list = chooser.list();
    // Only rows on screen are tried, counted from top_index; the break stops early when the list
    // ends before its visible rows do.
    for (int row = 0; row < list.VisibleRows(); ++row) {
      const int index = list.top_index() + row;
      if (index >= static_cast<int>(list.items().size())) break;
      const std::string& family = list.items()[static_cast<std::size_t>(index)];
      if (ui::SameName(family, unlike)) continue;
      // The click falls 20 pixels in from the list's left, in the middle of the row: 2 pixels
      // down, then row times row height plus half a row. With a row height of 16, row 3 is clicked
      // at y = list.y + 2 + 48 + 8.
      ClickInWindow(list.bounds().x + 20,
                    list.bounds().y + 2 + row * list.row_height() + list.row_height() / 2);
      return family;
    }
    // Reached when the list is empty or every visible row has the unwanted family; the empty
    // result then fails the callers' checks on the chosen family.
    ADD_FAILURE() << "no other family to choose";
    return {};
  }
  // Opens the entry's menus and clicks it, as the player does.
  void ClickEntry(const char* name) {
    ui::MenuModel& menus = form().bars().menus();
    std::vector<ui::MenuItem*> path;
    // Walks up from the entry through its parents and inserts each at the front, so path runs from
    // the top-level menu down to the entry. The walk stops at the item whose parent is null, so
    // that root is never in path.
    for (ui::MenuItem* at = &menus.Item(name); at->parent() != nullptr; at = at->parent()) {
      path.insert(path.begin(), at);
    }
    ui::MenuController& controller = form().bars().menu_ui();
    // path[0] is a top-level menu; its Index picks its rectangle on the menu bar, and clicking
    // that rectangle opens the menu.
    const ui::Rect bar_item =
        controller.bar().ItemRects(&menus.main())[static_cast<size_t>(path[0]->Index())];
    app_.Click(bar_item.x + bar_item.width / 2, bar_item.y + bar_item.height / 2);
    // An ASSERT in a helper only returns from the helper, so the calling test keeps running and
    // fails on its own later checks.
    ASSERT_TRUE(controller.open()) << name;
    for (size_t level = 1; level < path.size(); ++level) {
      // The lists come by value: keep them while their entries are used.
      const std::vector<ui::MenuListLayout> lists = controller.OpenLists();
      // Each open list lies one level below the item that opened it, so the entry at level n of
      // path is looked up in list n-1.
      const ui::MenuListEntry* row = lists[level - 1].Entry(path[level]->Index());
      ASSERT_NE(row, nullptr) << path[level]->name;
      const int x = row->rect.x + row->rect.width / 2;
      const int y = row->rect.y + row->rect.height / 2;
      // Hovering over the intermediate entries opens their submenus; only the last entry is
      // clicked, which runs its command.
      if (level + 1 < path.size()) {
        app_.MoveTo(x, y);
      } else {
        app_.Click(x, y);
      }
    }
  }
  // The families the toolbar and the menu bar draw with; after OK or Cancel, both must match the
  // settings' font name.
  std::string ToolbarFamily() { return form().bars().toolbar().font().family; }
  std::string MenuFamily() { return form().bars().menu_ui().bar().font().family; }

  HeadlessApp app_;
};

TEST_F(TileFontDialogsTest, ViewTilesetShowsTheCurrentFacesAndOkClosesIt) {
  // Uses the form's picture when one is loaded, otherwise the board view's tile set, so the
  // comparison uses whichever set holds a picture.
  const ui::Picture& tile_set = form().pictures().tile_set().empty()
                                    ? form().board_view().tile_set()
                                    : form().pictures().tile_set();
  ASSERT_FALSE(tile_set.empty());
  bool shown = false;
  ui::ModalResult result = ui::ModalResult::kNone;
  // The hook runs when the program opens the viewer. Its one step records whether that viewer is
  // the surface's exclusive window, then clicks OK.
  app_.dialogs().on_tile_viewer = [&](ui::TTileViewer& viewer) {
    result = PlayInSurface(app_.dialogs().tile_viewer, {[&] {
                             shown =
                                 form().windows().form() == &viewer && form().windows().exclusive();
                             ClickControl(viewer, "OKBtn");
                           }});
  };
  ClickEntry("ViewTileset1");
  ASSERT_NE(app_.dialogs().tile_viewer, nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(result, ui::ModalResult::kOk);
  // false here means the modal window has been taken down after OK.
  EXPECT_FALSE(form().windows().exclusive());

  // Each face shows its own cell of the tile set the program holds: the middle of the
  // viewer's face is the middle of the cell, scaled.
  const ui::Picture& faces = app_.dialogs().tile_viewer->faces().picture();
  // Pixels are sampled at the middle of each face's cell in the tile set. With 40 by 50 cells, a
  // face at column 2, row 1 is read at (2*40+20, 1*50+25) = (100, 75).
  const core::CellDimensions cell = core::CellSize(tile_set.width(), tile_set.height());
  for (const core::TileFace face : {1, 14, 27, 29, 33, 36, 42}) {
    const core::Cell at = core::FaceCell(face);
    const ui::ViewerPoint to = ui::ViewerFacePosition(face);
    const ui::Colour expected = tile_set.GetPixel(at.column * cell.width + cell.width / 2,
                                                  at.row * cell.height + cell.height / 2);
    // (20, 25) from the face's position in the viewer is taken as the middle of the drawn face.
    const ui::Colour got = faces.GetPixel(to.x + 20, to.y + 25);
    // The three low bytes of the colour are compared one by one, each within 24, which allows for
    // the blending that scaling brings.
    for (const int shift : {0, 8, 16}) {
      EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF),
                  static_cast<int>((expected >> shift) & 0xFF), 24)
          << "face " << face;
    }
  }
}

TEST_F(TileFontDialogsTest, TheViewerSpeaksTheLanguageInUse) {
  std::string craks;
  std::string seasons;
  // The program's own dialog path runs here. The callback returns false on every turn until the
  // viewer is the surface's window; then it reads both captions and presses Return to close the
  // viewer.
  app::WindowDialogs dialogs = RealWindowDialogs(app_, [&] {
    auto* viewer = dynamic_cast<ui::TTileViewer*>(form().windows().form());
    if (viewer == nullptr) return false;
    // static_cast assumes both named controls exist and are labels.
    craks = static_cast<const ui::TLabel*>(viewer->Find("CraksLabel"))->caption();
    seasons = static_cast<const ui::TLabel*>(viewer->Find("SeasonsLabel"))->caption();
    app_.PressKey(platform::vk::kReturn);
    return true;
  });
  // The viewer is opened directly on the form's tile set rather than through the menu, so only the
  // dialog path and the translation are checked.
  dialogs.ShowTileViewer(std::make_shared<ui::TTileViewer>(form().pictures().tile_set()));
  EXPECT_EQ(craks, "Zeichen (je 4 Mal)");
  EXPECT_EQ(seasons, "Jahreszeiten (je einmal)");
  EXPECT_FALSE(form().windows().exclusive());
}

TEST_F(TileFontDialogsTest, ChoosingAFamilySetsTheInterfaceFontAndExitSavesIt) {
  app_.KeepFolder();
  const std::string before = form().settings().font.name;
  ASSERT_EQ(ToolbarFamily(), before);
  std::string chosen;
  // Starts at -2 so the comparison with FamilyIndex shows whether the first step ran at all.
  int selected = -2;
  app_.dialogs().on_font_form = [&](ui::TChooseFont& chooser) {
    // The first step records the row the chooser opened on and clicks a different family. OK is
    // clicked on the next turn, so the change is made and confirmed in separate turns.
    return PlayInSurface(app_.dialogs().font_form, {[&] {
                                                      selected = chooser.list().item_index();
                                                      chosen = ClickOtherFamily(chooser, before);
                                                    },
                                                    [&] { ClickControl(chooser, "OKBtn"); }});
  };
  ClickEntry("SetMainFont1");
  ASSERT_NE(app_.dialogs().font_form, nullptr);
  const auto& families = app_.dialogs().font_form->list().items();
  EXPECT_GE(families.size(), 2u);
  // The chooser must open with the settings' family selected.
  EXPECT_EQ(selected, ui::FamilyIndex(families, before));
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(form().settings().font.name, chosen);
  EXPECT_EQ(ToolbarFamily(), chosen);
  EXPECT_EQ(MenuFamily(), chosen);
  EXPECT_FALSE(form().windows().exclusive());

  const auto folder = app_.program_folder();
  // Closing the program is expected to write the settings file; it is read raw, so the CRLF after
  // the name is part of the match.
  form().RequestClose();
  ASSERT_TRUE(app_.host().quit_requested());
  std::ifstream in(folder / "Miz20.00.ini", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("FontName=" + chosen + "\r\n"), std::string::npos);
}

TEST_F(TileFontDialogsTest, CancelPutsBackTheFontTheChooserOpenedWith) {
  const std::string before = form().settings().font.name;
  // Cancel by its button and by Esc.
  const std::vector<std::function<void(ui::TChooseFont&)>> cancels = {
      [this](ui::TChooseFont& chooser) { ClickControl(chooser, "CancelBtn"); },
      [this](ui::TChooseFont&) { app_.PressKey(platform::vk::kEscape); },
  };
  // Each way runs a full open, change and cancel cycle with fresh locals and a fresh hook; the way
  // index is added to every check so a failure shows which one broke.
  for (std::size_t way = 0; way < cancels.size(); ++way) {
    std::string chosen;
    std::string while_open;
    bool ended_with_ok = true;
    app_.dialogs().on_font_form = [&](ui::TChooseFont& chooser) {
      const ui::ModalResult result = PlayInSurface(
          app_.dialogs().font_form, {[&] { chosen = ClickOtherFamily(chooser, before); },
                                     [&] {
                                       // Read before cancelling: the toolbar already shows the
                                       // clicked family while the chooser is open, so cancelling
                                       // has to put the old one back.
                                       while_open = ToolbarFamily();
                                       cancels[way](chooser);
                                     }});
      ended_with_ok = result == ui::ModalResult::kOk;
      return result;
    };
    // RunCommand calls the entry's handler directly instead of going through the menus.
    ASSERT_TRUE(form().RunCommand("SetMainFont1Click"));
    EXPECT_FALSE(ended_with_ok) << way;
    EXPECT_EQ(while_open, chosen) << way;
    EXPECT_NE(while_open, before) << way;
    EXPECT_EQ(form().settings().font.name, before) << way;
    EXPECT_EQ(ToolbarFamily(), before) << way;
    EXPECT_EQ(MenuFamily(), before) << way;
    EXPECT_FALSE(form().windows().exclusive()) << way;
  }
}

// The first run confirms a new family with OK. The second run cancels and must return to the font
// from the start, not to the one the earlier OK stored.
TEST_F(TileFontDialogsTest, CancelPutsBackTheFontReadAtStartEvenAfterAnEarlierOk) {
  const std::string at_start = form().settings().font.name;
  std::string kept;
  app_.dialogs().on_font_form = [&](ui::TChooseFont& chooser) {
    return PlayInSurface(app_.dialogs().font_form,
                         {[&] { kept = ClickOtherFamily(chooser, at_start); },
                          [&] { ClickControl(chooser, "OKBtn"); }});
  };
  ASSERT_TRUE(form().RunCommand("SetMainFont1Click"));
  ASSERT_EQ(form().settings().font.name, kept);
  ASSERT_NE(kept, at_start);

  app_.dialogs().on_font_form = [&](ui::TChooseFont& chooser) {
    return PlayInSurface(app_.dialogs().font_form, {[&] { ClickControl(chooser, "CancelBtn"); }});
  };
  ASSERT_TRUE(form().RunCommand("SetMainFont1Click"));
  EXPECT_EQ(form().settings().font.name, at_start);
  EXPECT_EQ(ToolbarFamily(), at_start);
}

}  // namespace
}  // namespace mizuto::testing
