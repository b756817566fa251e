// TWelcome: the start screen, the game selector shown while no game runs.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/input_events.h"
#include "ui/bar_text.h"
#include "ui/control_button.h"
#include "ui/control_image.h"
#include "ui/control_label.h"
#include "ui/form.h"
#include "ui/welcome_layout.h"

namespace mizuto::ui {

// The archive's pictures of the start screen; an empty one is simply left out.
struct WelcomePictures {
  Picture frame;          // the left frame, 103 x 408
  Picture start_picture;  // the picture beside it in the classic style, 495 x 408
  Picture logo;           // 240 x 96, transparent where the archive has black
  std::array<Picture, kWelcomeGames> previews_2d;
  std::array<Picture, kWelcomeGames> previews_3d;
  Picture directx_icon;
  Picture view_icon;
  Picture help_icon;
  Picture selector_icon;
};

// What the program tells the start screen about a game.
struct WelcomeGame {
  bool built = true;
  // Easy, Normal, Hard: the difficulties it is played in.
  std::array<bool, 3> difficulties{false, true, false};
};

struct WelcomeSetup {
  std::array<WelcomeGame, kWelcomeGames> games{};
  // By the registry's order (the buttons down the frame): the game is built.
  std::array<bool, std::size(games::kRegisteredGames)> buttons_built{};
  int current_game = 1;
  bool classic_style = true;  // NewSelector
  bool view_3d = false;
};

// What the start screen asks of the program. Each runs only for what is offered.
struct WelcomeLinks {
  std::function<void(int game)> current_game_changed;
  // A difficulty button: store it for that game (1 Easy, 2 Normal, 3 Hard); start follows.
  std::function<void(int game, int difficulty)> difficulty_chosen;
  std::function<void(int game)> start;
  // The button of a game without a preview of its own runs its start command.
  std::function<void(const char* command)> run_command;
  std::function<void()> directx;
  std::function<void()> toggle_view;
  std::function<void()> help;
  std::function<void(bool classic_style)> style_changed;
};

class TWelcome : public Form {
 public:
  TWelcome(const WelcomeSetup& setup, std::shared_ptr<const WelcomePictures> pictures,
           WelcomeLinks links, Translator translate);

  int current_game() const { return current_game_; }
  SelectorStyle style() const { return style_; }
  // The text of the strip under the previews.
  const std::string& strip_text() const { return strip_->caption(); }
  // The previews follow the board view.
  void SetView3D(bool view_3d);

  // Arrows choose a game, Enter starts it, Tab switches the style.
  bool KeyDown(const platform::KeyEvent& event) override;
  bool PaintBackground(Picture& background, const FormLook& look) const override;

 private:
  // Places and shows the controls for the style and the current game.
  void BuildScreen();
  void SetCurrentGame(int game);
  void ShowStrip(const std::string& text);
  void ShowSelectAGame();
  void ShowLaunchText();
  void Start();
  void DifficultyClick(int difficulty);
  void SwitchSelector();
  bool Offered(int game) const;
  const Picture& PreviewOf(int game) const;

  std::shared_ptr<const WelcomePictures> pictures_;
  WelcomeLinks links_;
  Translator translate_;
  std::array<WelcomeGame, kWelcomeGames> games_;
  int current_game_ = 1;
  SelectorStyle style_ = SelectorStyle::kClassic;
  bool view_3d_ = false;
  // The view the grid's previews were scaled for; -1 before the first time.
  int grid_built_for_3d_ = -1;

  std::array<TMizutoButton*, std::size(games::kRegisteredGames)> game_buttons_{};
  // The button of each numbered game, which the chosen mark frames.
  std::array<TMizutoButton*, kWelcomeGames> numbered_buttons_{};
  std::array<TMizutoButton*, 3> difficulty_buttons_{};
  std::array<TImage*, kWelcomeGames> grid_images_{};
  TImage* screenshot_ = nullptr;
  TImage* logo_ = nullptr;
  TLabel* strip_ = nullptr;
  TLabel* welcome_ = nullptr;
  TLabel* invitation_ = nullptr;
  TMizutoButton* help_ = nullptr;
  Control* chosen_mark_ = nullptr;
};

}  // namespace mizuto::ui
