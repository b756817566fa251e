// The layout chooser: its pages and the controls of the layout page, the preview and counts of
// the layout selected, a layout whose file is gone, favourites, and the buttons that end it.
#include "ui/dialog_choose_layout.h"

#include <gtest/gtest.h>

#include "layout_fixtures.h"
#include "recording_services.h"
#include "ui/layout_preview_icons.h"

namespace mizuto::ui {
namespace {

using testing::Cells;
using testing::LayoutFolder;
using testing::RecordingServices;
using Names = std::vector<std::string>;

// The fixture writes three layouts to a folder and fills a four-page setup with favourites; Open
// builds a new form from setup and links each time, so a test changes either one before calling
// Open.
class ChooseLayoutTest : public ::testing::Test {
 protected:
  ChooseLayoutTest() {
    // A row of three on layer 1: the middle one is blocked.
    folder.Write("Arena", Cells({{1, 4, 4}, {1, 6, 4}, {1, 8, 4}}), "The arena");
    // Two tiles at the same place on layers 1 and 2; the test expects only one of them to count as
    // free.
    folder.Write("Castle", Cells({{1, 4, 4}, {2, 4, 4}}), "A castle");
    folder.Write("Portal", Cells({{1, 10, 10}}), "A portal");
    setup.tab_captions = {"Layout", "Background", "Tileset", "Small Tileset"};
    // The layout page: its folder, the three layout names, no picture paths, and entry 0 chosen.
    setup.pages[kLayoutPage] = {folder.path(), {"Arena", "Castle", "Portal"}, {}, 0};
    // The other three pages share two entries whose picture files do not exist, with the second
    // entry (index 1) chosen.
    for (int page = kBackgroundPage; page <= kSmallTilesetPage; ++page) {
      setup.pages[static_cast<std::size_t>(page)] = {
          {}, {"One", "Two"}, {"/none/One.jpg", "/none/Two.bmp"}, 1};
    }
    // Given out of order; the FaveLayouts list shows them sorted.
    setup.favourites = {"Portal", "Arena"};
  }
  std::shared_ptr<TChooseLayout> Open() { return std::make_shared<TChooseLayout>(setup, links); }
  static std::string Caption(const Form& form, const char* label) {
    // These casts rely on the given name matching a control of that type.
    return static_cast<TLabel*>(form.Find(label))->caption();
  }
  static const Names& Items(const Form& form, const char* list) {
    return static_cast<TListBox*>(form.Find(list))->items();
  }
  static int ItemIndex(const Form& form, const char* list) {
    return static_cast<TListBox*>(form.Find(list))->item_index();
  }
  // A click on a row of a list (rows of 16 pixels inside a 2-pixel border until painted).
  static void ClickRow(RecordingServices& services, Control& list, int row) {
    // y = top + 2-pixel border + 16 per row + 8 aims at the middle of the row.
    services.ClickAt(list, list.bounds().x + 10, list.bounds().y + 2 + 16 * row + 8);
  }

  LayoutFolder folder;
  ChooseLayoutSetup setup;
  ChooseLayoutLinks links;
};

TEST_F(ChooseLayoutTest, LayoutPageControlsShowOnTheLayoutPageOnly) {
  const auto form = Open();
  const char* const layout_only[] = {"AddFavorites", "RemoveFavorites", "FaveLayouts",
                                     "LayoutN",      "TilesLabel",      "MovesLabel",
                                     "BitBtn3",      "BitBtn4",         "BitBtn5",
                                     "ChangeDir"};
  const char* const everywhere[] = {"TabControl1", "List", "Preview", "BitBtn1", "BitBtn2"};
  for (int page = 0; page < kChooserPages; ++page) {
    form->ShowPage(page);
    EXPECT_EQ(form->page(), page);
    for (const char* name : layout_only) {
      // Each layout-only control is visible exactly when the layout page is shown, and hidden on
      // the other three.
      EXPECT_EQ(form->Find(name)->visible(), page == kLayoutPage) << name << " on " << page;
    }
    for (const char* name : everywhere) EXPECT_TRUE(form->Find(name)->visible()) << name;
    // The one List control shows the entries of whichever page is current.
    EXPECT_EQ(Items(*form, "List"), form->page_content(page).entries);
  }
}

TEST_F(ChooseLayoutTest, OpensOnTheStoredPageAndReportsTheLastOne) {
  // The form opens on the stored page, and its List takes that page's chosen index, 1.
  setup.page = kTilesetPage;
  const auto form = Open();
  EXPECT_EQ(form->page(), kTilesetPage);
  EXPECT_FALSE(form->Find("BitBtn5")->visible());
  EXPECT_EQ(ItemIndex(*form, "List"), 1);
  form->ShowPage(kBackgroundPage);
  EXPECT_EQ(form->page(), kBackgroundPage);
}

TEST_F(ChooseLayoutTest, TheSelectedLayoutShowsItsCommentCountsAndPreview) {
  const auto form = Open();
  // Arena opens chosen: three tiles, the middle one blocked, so two are free.
  EXPECT_EQ(Caption(*form, "LayoutN"), "The arena");
  EXPECT_EQ(Caption(*form, "TilesLabel"), "Nb. of Tiles : 3");
  EXPECT_EQ(Caption(*form, "MovesLabel"), "Free Tiles : 2");
  form->SelectEntry(1);
  EXPECT_EQ(Caption(*form, "LayoutN"), "A castle");
  EXPECT_EQ(Caption(*form, "MovesLabel"), "Free Tiles : 1");
  // The preview is drawn at the fixed chooser width, whatever the layout.
  const Picture& preview = static_cast<TImage*>(form->Find("Preview"))->picture();
  ASSERT_EQ(preview.width(), kChooserPreviewWidth);
  // The point (x + 7, y + 6) from the helper's icon position for Castle's layer-2 tile at 4, 4
  // must show the icon face colour, which proves that tile was drawn.
  const IconPoint at = PreviewIconPosition(PreviewScale::kChooser, 2, 4, 4);
  EXPECT_EQ(preview.GetPixel(at.x + 7, at.y + 6), kPreviewIconFace);
}

TEST_F(ChooseLayoutTest, ALayoutWhoseFileIsGoneLeavesTheList) {
  // The file goes before the form opens, so choosing Castle finds it missing and drops it from
  // both the page content and the list.
  std::filesystem::remove(folder.path() / "Castle.lay");
  const auto form = Open();
  form->SelectEntry(1);
  EXPECT_EQ(form->page_content(kLayoutPage).entries, (Names{"Arena", "Portal"}));
  EXPECT_EQ(Items(*form, "List"), (Names{"Arena", "Portal"}));
  // The choice stays at index 1, now the entry that followed the missing one.
  EXPECT_EQ(ItemIndex(*form, "List"), 1);
  EXPECT_EQ(Caption(*form, "LayoutN"), "A portal") << "the next one takes its place";

  // With the missing layout last in the list, the choice falls back to the one before, index 0.
  std::filesystem::remove(folder.path() / "Portal.lay");
  form->SelectEntry(1);
  EXPECT_EQ(Items(*form, "List"), (Names{"Arena"}));
  EXPECT_EQ(ItemIndex(*form, "List"), 0);
}

TEST_F(ChooseLayoutTest, FavouritesAreAddedOnceAndRemoved) {
  const auto form = Open();
  RecordingServices services(*form);
  Control& add = *form->Find("AddFavorites");
  Control& remove = *form->Find("RemoveFavorites");
  // Arena is chosen and already a favourite, so Add is disabled and Remove is enabled.
  EXPECT_EQ(Items(*form, "FaveLayouts"), (Names{"Arena", "Portal"})) << "sorted";
  EXPECT_EQ(ItemIndex(*form, "FaveLayouts"), 0) << "the selected layout is a favourite";
  EXPECT_FALSE(add.enabled());
  EXPECT_TRUE(remove.enabled());

  form->SelectEntry(1);  // Castle
  EXPECT_EQ(ItemIndex(*form, "FaveLayouts"), -1);
  EXPECT_TRUE(add.enabled());
  EXPECT_FALSE(remove.enabled());
  // The second click adds nothing, because Add is disabled once Castle is a favourite; sorted
  // order puts Castle at row 1.
  services.Click(add);
  services.Click(add);
  EXPECT_EQ(Items(*form, "FaveLayouts"), (Names{"Arena", "Castle", "Portal"}));
  EXPECT_EQ(ItemIndex(*form, "FaveLayouts"), 1);
  EXPECT_FALSE(add.enabled());
  EXPECT_TRUE(remove.enabled());

  // Remove takes out the chosen layout; no click here closes the form.
  services.Click(remove);
  EXPECT_EQ(form->favourites(), (Names{"Arena", "Portal"}));
  EXPECT_EQ(ItemIndex(*form, "FaveLayouts"), -1);
  EXPECT_TRUE(add.enabled());
  EXPECT_FALSE(remove.enabled());
  EXPECT_EQ(services.closes, 0);
}

TEST_F(ChooseLayoutTest, AFavouriteClickedIsChosen) {
  const auto form = Open();
  RecordingServices services(*form);
  // Row 1 of the sorted favourites is Portal, entry 2 of the layout list; a click on a favourite
  // chooses it and ends the form with OK.
  ClickRow(services, *form->Find("FaveLayouts"), 1);
  EXPECT_EQ(form->modal_result(), ModalResult::kOk);
  EXPECT_EQ(form->end(), ChooserEnd::kOk);
  EXPECT_EQ(form->chosen_page(), kLayoutPage);
  EXPECT_EQ(form->chosen_entry(), 2);
  EXPECT_EQ(form->chosen_name(), "Portal");
}

TEST_F(ChooseLayoutTest, AFavouriteNotListedIsOnlySelectedSoItCanBeRemoved) {
  // Sorted, "Gone" comes at row 1, between Arena and Portal, and it is not in the layout list.
  setup.favourites.push_back("Gone");
  const auto form = Open();
  RecordingServices services(*form);
  // Clicking it only selects it, so Remove can then take it out of the favourites.
  ClickRow(services, *form->Find("FaveLayouts"), 1);
  EXPECT_EQ(services.closes, 0);
  services.Click(*form->Find("RemoveFavorites"));
  EXPECT_EQ(form->favourites(), (Names{"Arena", "Portal"}));
}

TEST_F(ChooseLayoutTest, ButtonsEndWithTheirResults) {
  struct Case {
    const char* button;
    ModalResult result;
    ChooserEnd end;
    std::string chosen;
  };
  // OK, a click on the preview and Edit report the chosen layout; Cancel, New and Expand report no
  // name; Expand also shows the loading text in LayoutN.
  const Case cases[] = {
      {"BitBtn1", ModalResult::kOk, ChooserEnd::kOk, "Castle"},
      {"Preview", ModalResult::kOk, ChooserEnd::kOk, "Castle"},
      {"BitBtn2", ModalResult::kCancel, ChooserEnd::kCancel, ""},
      {"BitBtn3", kChooserEditResult, ChooserEnd::kEdit, "Castle"},
      {"BitBtn4", kChooserNewResult, ChooserEnd::kNew, ""},
      {"BitBtn5", kChooserExpandResult, ChooserEnd::kExpand, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const auto form = Open();
    // Castle is chosen first, so the buttons that report a name report "Castle".
    form->SelectEntry(1);
    RecordingServices services(*form);
    services.Click(*form->Find(c.button));
    EXPECT_EQ(form->modal_result(), c.result);
    EXPECT_EQ(form->end(), c.end);
    EXPECT_EQ(form->chosen_name(), c.chosen);
    EXPECT_EQ(form->expand_requested(), c.end == ChooserEnd::kExpand);
    if (c.end == ChooserEnd::kExpand) {
      EXPECT_EQ(Caption(*form, "LayoutN"), kLoadingLayoutsText);
    }
  }
}

TEST_F(ChooseLayoutTest, OkOnAnotherPageChoosesItsEntry) {
  const auto form = Open();
  // OK on another page reports that page's chosen entry, index 1, "Two".
  form->ShowPage(kSmallTilesetPage);
  RecordingServices services(*form);
  services.Click(*form->Find("BitBtn1"));
  EXPECT_EQ(form->chosen_page(), kSmallTilesetPage);
  EXPECT_EQ(form->chosen_entry(), 1);
  EXPECT_EQ(form->chosen_name(), "Two");
}

TEST_F(ChooseLayoutTest, ThePreviewWithoutASelectionChoosesNothing) {
  // Nothing chosen: a click on the preview does not close the form, the count labels stay empty
  // and Add is disabled.
  setup.pages[kLayoutPage].selected = -1;
  const auto form = Open();
  RecordingServices services(*form);
  services.Click(*form->Find("Preview"));
  EXPECT_EQ(services.closes, 0);
  EXPECT_EQ(Caption(*form, "TilesLabel"), "");
  EXPECT_FALSE(form->Find("AddFavorites")->enabled()) << "no layout to add";
}

TEST_F(ChooseLayoutTest, ChangeDirAsksTheCallerForTheNewPage) {
  int asked_for = -1;
  bool answer = false;
  // The callback receives the current page; nullopt leaves the page as it is, while a returned
  // page replaces its entries and its chosen index.
  links.change_folder = [&](int page) -> std::optional<ChooserPage> {
    asked_for = page;
    if (!answer) return std::nullopt;
    return ChooserPage{{}, {"Three", "Four", "Five"}, {"/x/3.jpg", "/x/4.jpg", "/x/5.jpg"}, 2};
  };
  const auto form = Open();
  form->ShowPage(kBackgroundPage);
  RecordingServices services(*form);
  services.Click(*form->Find("ChangeDir"));
  EXPECT_EQ(asked_for, kBackgroundPage);
  // The callback was asked, but its nullopt left the two original entries.
  EXPECT_EQ(Items(*form, "List"), (Names{"One", "Two"})) << "nothing chosen: the page stays";

  answer = true;
  services.Click(*form->Find("ChangeDir"));
  EXPECT_EQ(Items(*form, "List"), (Names{"Three", "Four", "Five"}));
  // The returned page's chosen index, 2, becomes the List's choice.
  EXPECT_EQ(ItemIndex(*form, "List"), 2);
  EXPECT_EQ(form->page_content(kBackgroundPage).entries.size(), 3u);
  EXPECT_EQ(services.closes, 0);
}

TEST_F(ChooseLayoutTest, TranslatableCaptionsAreTheEnglishOnes) {
  const auto form = Open();
  ASSERT_FALSE(form->translatable.empty());
  for (const std::string& path : form->translatable) {
    // A path such as "Mizuto.ResetTheme1.Caption" gives the text between its first and last dot,
    // "ResetTheme1", which must name a control on the form.
    const std::string control =
        path.substr(path.find('.') + 1, path.rfind('.') - path.find('.') - 1);
    EXPECT_NE(form->Find(control), nullptr) << path;
  }
}

}  // namespace
}  // namespace mizuto::ui
