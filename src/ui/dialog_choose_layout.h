// TChooseLayout: the layout chooser, with pages for the layout, the background, the tile set
// and the small tile set, a preview of the entry selected and the favourite layouts.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/bar_text.h"
#include "ui/chooser_favourites.h"
#include "ui/control_button.h"
#include "ui/control_choosing.h"
#include "ui/control_label.h"
#include "ui/control_tab.h"
#include "ui/form.h"
#include "ui/layout_preview_cache.h"

namespace mizuto::ui {

inline constexpr int kChooserPages = 4;
inline constexpr int kLayoutPage = 0;
inline constexpr int kBackgroundPage = 1;
inline constexpr int kTilesetPage = 2;
inline constexpr int kSmallTilesetPage = 3;

inline constexpr int kChooserPreviewWidth = 210;
inline constexpr int kChooserPreviewHeight = 152;

// The modal results of the buttons that end the chooser without choosing.
inline constexpr ModalResult kChooserEditResult = ModalResult::kRetry;
inline constexpr ModalResult kChooserNewResult = ModalResult::kAll;
inline constexpr ModalResult kChooserExpandResult = ModalResult::kIgnore;

// The texts the chooser shows apart from its captions, in English.
inline constexpr const char* kTilesText = "Nb. of Tiles :";
inline constexpr const char* kFreeTilesText = "Free Tiles :";
inline constexpr const char* kLoadingLayoutsText = "PLEASE WAIT -- LOADING LAYOUTS";

// What one page lists.
struct ChooserPage {
  // The layout page's files are folder/entry.lay unless `pictures` names them.
  std::filesystem::path folder;
  std::vector<std::string> entries;
  // The file of each entry: its layout on the layout page (a player's layout may lie apart from
  // the folder), its picture (".jpg", else ".bmp") on the others.
  std::vector<std::filesystem::path> pictures;
  // -1 for none.
  int selected = -1;
};

struct ChooseLayoutSetup {
  // The captions of the Layout, Background, Tileset and Small Tileset menus.
  std::array<std::string, kChooserPages> tab_captions;
  std::array<ChooserPage, kChooserPages> pages;
  std::vector<std::string> favourites;
  int page = kLayoutPage;
  // The archive's preview backdrop and tile icons; a plain pair stands in for missing icons.
  Picture backdrop;
  PreviewIcons icons;
};

struct ChooseLayoutLinks {
  // "Change current directory" on a page: what the page lists from now on, or nothing to
  // keep it as it is.
  std::function<std::optional<ChooserPage>(int page)> change_folder;
  Translator translate;
};

enum class ChooserEnd { kCancel, kOk, kEdit, kNew, kExpand };

class TChooseLayout : public Form {
 public:
  TChooseLayout(ChooseLayoutSetup setup, ChooseLayoutLinks links);

  // The page shown last, to open on next time.
  int page() const { return page_; }
  const ChooserPage& page_content(int page) const;
  // Which button ended the chooser (Cancel while it runs).
  ChooserEnd end() const;
  bool expand_requested() const { return expand_requested_; }
  // The page and entry chosen by OK, the preview or a favourite; Edit names the layout
  // selected. -1 when nothing was chosen.
  int chosen_page() const { return chosen_page_; }
  int chosen_entry() const { return chosen_entry_; }
  std::string chosen_name() const;
  // Sorted, as edited.
  const std::vector<std::string>& favourites() const { return favourites_.names(); }

  // As a press on the page's tab, and a click on an entry of the list.
  void ShowPage(int page);
  void SelectEntry(int index);

 private:
  ChooserPage& current() { return pages_[static_cast<std::size_t>(page_)]; }
  std::string SelectedLayout() const;
  // Shows the selected entry; a layout whose file is gone leaves the list.
  void ShowPreview();
  void ShowLayoutPreview();
  void ClearLayoutTexts();
  void ShowFavourites();
  void Choose(int page, int entry);
  void ChangeFolder();
  std::string T(const char* english) const { return translate_(english); }

  std::array<ChooserPage, kChooserPages> pages_;
  ChooserFavourites favourites_;
  ChooseLayoutLinks links_;
  Translator translate_;
  Picture backdrop_;
  std::unique_ptr<LayoutPreviewCache> cache_;
  int page_ = kLayoutPage;
  bool expand_requested_ = false;
  int chosen_page_ = -1;
  int chosen_entry_ = -1;
  std::string chosen_name_;

  TTabControl* tabs_ = nullptr;
  TChoiceList* list_ = nullptr;
  TChoiceImage* preview_ = nullptr;
  TMizutoButton* ok_ = nullptr;
  TMizutoButton* add_ = nullptr;
  TMizutoButton* remove_ = nullptr;
  TClickChoiceList* fave_list_ = nullptr;
  TLabel* layout_name_ = nullptr;
  TLabel* tiles_ = nullptr;
  TLabel* moves_ = nullptr;
  // Shown on the layout page only.
  std::vector<Control*> layout_page_controls_;
};

}  // namespace mizuto::ui
