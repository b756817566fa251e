// About window layout.
#include "ui/dialog_about.h"

#include "ui/control_bevel.h"
#include "ui/control_button.h"
#include "ui/control_label.h"

namespace mizuto::ui {

namespace {

constexpr int kWidth = 360;

}  // namespace

// Uses fixed pixel positions in a 360 by 266 window. Most rows span the width less 10 pixels on
// each side, with centred text.
TAboutForm::TAboutForm() : Form("AboutForm", kWidth, 266) {
  SetCaption("About");
  auto& title = Add<TLabel>("Title", Rect{10, 14, kWidth - 20, 34}, kAboutTitle);
  title.alignment = TextAlign::kCenter;
  title.points = 20;
  title.bold = true;
  title.colour = Rgb(255, 230, 140);
  auto& version = Add<TLabel>("Version", Rect{10, 52, kWidth - 20, 18},
                              std::string("Version ") + kAboutVersion);
  version.alignment = TextAlign::kCenter;
  version.colour = Rgb(204, 204, 255);
  Add<TBevel>("Bevel1", Rect{20, 78, kWidth - 40, 2}, BevelShape::kTopLine);
  auto& games_title = Add<TLabel>("GamesTitle", Rect{10, 90, kWidth - 20, 18}, "Eight games:");
  games_title.alignment = TextAlign::kCenter;
  games_title.bold = true;
  // Word wrap lets this long caption take several lines of its 52-pixel-high box.
  auto& games = Add<TLabel>("Games", Rect{30, 112, kWidth - 60, 52},
                            "Solitaire, Two-player Solitaire, Rivers, Memory, Clicks, Slider, "
                            "Hashira and Kumika, with a layout editor, a Hall of Fame, saved "
                            "games and themes.");
  games.alignment = TextAlign::kCenter;
  games.word_wrap = true;
  Add<TBevel>("Bevel2", Rect{20, 172, kWidth - 40, 2}, BevelShape::kTopLine);
  auto& credit = Add<TLabel>("Credit", Rect{10, 182, kWidth - 20, 36},
                             "Made with care by our own team. Thank you for playing!");
  credit.alignment = TextAlign::kCenter;
  credit.word_wrap = true;
  credit.colour = Rgb(255, 204, 204);
  // The OK button is centred at x = (360 - 100) / 2 = 130 and carries ModalResult::kOk.
  Add<TMizutoButton>("OKBtn", Rect{(kWidth - 100) / 2, 226, 100, 28}, "OK", ModalResult::kOk,
                     ButtonGlyph::kOk);
  // Only these four captions are offered for translation; the title and the version stay as they
  // are.
  translatable = {"AboutForm.GamesTitle.Caption", "AboutForm.Games.Caption",
                  "AboutForm.Credit.Caption", "AboutForm.OKBtn.Caption"};
}

}  // namespace mizuto::ui
