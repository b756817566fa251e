// Hall of Fame window controls.
#include "ui/hall_form.h"

#include "ui/control_button.h"
#include "ui/control_label.h"
#include "ui/hall_window_paint.h"

namespace mizuto::ui {

namespace {

// kWidth serves as both the form's width and the title label's width, so the centred title is
// centred across the whole window.
constexpr int kWidth = 440;
constexpr int kHeight = 414;
constexpr int kRowHeight = 22;
// The length limit handed to the edit control; THallWindow::NameChanged separately cuts what it
// receives to persist::kHallNameLength.
constexpr int kNameLength = 8;

// The ten ranks of the page shown, painted by the window's own rules.
class HallRanks final : public Control {
 public:
  // Keeps a reference to the form's THallWindow rather than a copy, so every paint reflects the
  // current table choice and page.
  HallRanks(std::string name, Rect bounds, const THallWindow& hall, Translator translate)
      : Control(std::move(name), bounds), hall_(hall), translate_(std::move(translate)) {}
  void Paint(const PaintContext& context) const override {
    // Delegates to PaintHallRanks with the form's row height, so this control and PaintHallWindow
    // lay out the list by the same rules.
    PaintHallRanks(context.target, context.Place(bounds()), kRowHeight, hall_, context.look.font,
                   translate_);
  }
  bool Interactive() const override { return false; }

 private:
  const THallWindow& hall_;
  Translator translate_;
};

// Turns the stored form of a name into the shown form by replacing every '_' with a space, e.g.
// "Ann_Lee" becomes "Ann Lee"; used only for the edit field's first text.
std::string ShownName(std::string stored) {
  for (char& c : stored) {
    if (c == '_') c = ' ';
  }
  return stored;
}

}  // namespace

THallForm::THallForm(HallWindowSetup setup, HallWindowLinks links)
    : Form("HallWindow", kWidth, kHeight), hall_(setup, links) {
  // hall_ was given a copy of links, so the constructor's own links is still whole and its
  // translator can be kept here.
  const Translator translate = links.translate;
  SetCaption(translate("Hall of Fame"));
  auto& title = Add<TLabel>("Title", Rect{0, 8, kWidth, 28}, translate("Hall of Fame"));
  title.alignment = TextAlign::kCenter;
  title.points = 14;
  title.bold = true;
  title.colour = Rgb(255, 218, 179);

  std::vector<std::string> captions;
  for (const HallChoice& choice : hall_.Choices()) captions.push_back(choice.caption);
  // The combo items are the captions of hall_.Choices() in the same order, so a combo item index
  // is a choice index, which Select and selected_index rely on.
  tables_ = &Add<TComboBox>("ComboBox1", Rect{20, 44, 400, 22}, std::move(captions));
  tables_->SetItemIndex(hall_.selected_index());
  // CanLaunch depends on the selected table, so the launch button's enabled state is recomputed on
  // every table change; launch_ is assigned further down.
  tables_->on_change = [this] {
    hall_.Select(tables_->item_index());
    launch_->SetEnabled(hall_.CanLaunch());
    Refresh();
  };
  Add<HallRanks>("Ranks", Rect{20, 76, 400, 250}, hall_, translate);

  Add<TLabel>("Label1", Rect{20, 342, 66, 20}, translate("Name"));
  name_ = &Add<TumEdit>("Edit1", Rect{90, 338, 110, 24}, ShownName(setup.player_name),
                        kNameLength);
  // Each edit goes through hall_, which truncates the text, stores it and calls the name and
  // rename links.
  name_->on_change = [this] {
    hall_.NameChanged(name_->text());
    Refresh();
  };
  auto& page = Add<TMizutoButton>("BitBtn3", Rect{300, 338, 120, 24}, hall_.SwitchCaption());
  // The click flips the page in hall_ and then rereads the caption, which names the other page
  // ("11-20" or "1-10").
  page.on_click = [this, &page] {
    hall_.SwitchClick();
    page.SetCaption(hall_.SwitchCaption());
    Refresh();
  };
  // Reset Scores only carries the modal result kHallReset; asking and emptying the table is left
  // to the caller.
  Add<TMizutoButton>("BitBtn1", Rect{20, 376, 120, 28}, translate("Reset Scores"), kHallReset);
  launch_ =
      &Add<TMizutoButton>("BitBtn4", Rect{160, 376, 120, 28}, translate("Launch"), kHallLaunch);
  // The int that LaunchClick returns is dropped; what the caller reads afterwards is
  // hall().launch(), and the button's modal result kHallLaunch ends the window.
  launch_->on_click = [this] { hall_.LaunchClick(); };
  launch_->SetEnabled(hall_.CanLaunch());
  Add<TMizutoButton>("BitBtn2", Rect{300, 376, 120, 28}, translate("OK"), kHallClosedOk,
                     ButtonGlyph::kOk);
  // Only these four captions are set again by TranslateComponents; the title, the combo items and
  // the page switch get their texts from translate or hall_ directly.
  translatable = {"HallWindow.Label1.Caption", "HallWindow.BitBtn1.Caption",
                  "HallWindow.BitBtn4.Caption", "HallWindow.BitBtn2.Caption"};
}

// Refresh only invalidates; the next paint reads hall_ afresh.
void THallForm::Refresh() {
  Invalidate();
}

}  // namespace mizuto::ui
