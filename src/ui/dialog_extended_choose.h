// TExtendedChoose: the layouts nine at a time, each drawn small with its comment; a click on
// one chooses it.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ui/bar_text.h"
#include "ui/control_button.h"
#include "ui/control_choosing.h"
#include "ui/control_label.h"
#include "ui/form.h"
#include "ui/grid_paging.h"
#include "ui/layout_preview_cache.h"

namespace mizuto::ui {

inline constexpr int kGridCellWidth = 150;
inline constexpr int kGridCellHeight = 100;

inline constexpr const char* kPageText = "Page";

struct ExtendedChooseSetup {
  std::filesystem::path folder;  // the layouts are folder/name.lay unless `files` names them
  std::vector<std::string> layouts;
  // The entry whose page opens (the layout selected in the chooser).
  int index = 0;
  std::vector<std::filesystem::path> files;  // one per layout, or none
};

// The look of the grid's previews: small scale, one cell's size, small icons (defaults when
// the archive has none).
PreviewLook GridPreviewLook(Picture backdrop, const PreviewIcons& icons);

class TExtendedChoose : public Form {
 public:
  // The cache draws the cells and outlives the dialog, so that paging back and opening the
  // grid again cost nothing; it should draw with GridPreviewLook.
  TExtendedChoose(ExtendedChooseSetup setup, std::shared_ptr<LayoutPreviewCache> cache,
                  Translator translate = Untranslated);

  // An entry of the page shown.
  int index() const { return index_; }
  // The entry a click chose; -1 until then.
  int chosen() const { return chosen_; }
  // Cell 1..9 shows a layout that can be chosen.
  bool Selectable(int cell) const;
  // As the "<<" and ">>" buttons.
  void PageBack();
  void PageForward();

 private:
  void ShowPage();

  std::filesystem::path folder_;
  std::vector<std::string> layouts_;
  std::vector<std::filesystem::path> files_;
  std::shared_ptr<LayoutPreviewCache> cache_;
  Translator translate_;
  Picture empty_cell_;
  int index_ = 0;
  int chosen_ = -1;
  std::array<int, kGridCells> shown_{};
  std::array<TChoiceImage*, kGridCells> cells_{};
  std::array<TLabel*, kGridCells> labels_{};
  TLabel* page_label_ = nullptr;
  TMizutoButton* back_ = nullptr;
  TMizutoButton* forward_ = nullptr;
};

}  // namespace mizuto::ui
