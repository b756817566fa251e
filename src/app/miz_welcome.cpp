// TMz: the start screen, shown while no game runs, and what its buttons ask of the program.
#include "app/miz.h"
#include "ui/picture_file.h"

namespace mizuto::app {

using core::GameMode;

namespace {

// The archive's interface icons on the start screen's buttons.
constexpr int kDirectXIcon = 69;
constexpr int kViewIcon = 100;
constexpr int kHelpIcon = 101;
constexpr int kSelectorIcon = 102;

// The logo is drawn on black; the black around its letters lets the picture show through.
ui::Picture WithoutBlack(ui::Picture picture) {
  // A pixel whose red, green and blue are all below 28 becomes colour 0: (27, 27, 27) is cleared,
  // while (28, 0, 0) stays because red reaches the limit.
  constexpr int kDarkest = 28;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const ui::Colour colour = picture.GetPixel(x, y);
      // The colour is read as 0xRRGGBB in its low 24 bits: 0x102030 gives r 16, g 32, b 48, so
      // that pixel stays.
      const int r = (colour >> 16) & 0xFF;
      const int g = (colour >> 8) & 0xFF;
      const int b = colour & 0xFF;
      if (r < kDarkest && g < kDarkest && b < kDarkest) picture.SetPixel(x, y, 0);
    }
  }
  return picture;
}

}  // namespace

// Returns the cached set once one was built with the archive open; until then every call reads and
// decodes all pictures again and returns a new set.
std::shared_ptr<const ui::WelcomePictures> TMz::WelcomePictures() {
  if (welcome_pictures_) return welcome_pictures_;
  auto pictures = std::make_shared<ui::WelcomePictures>();
  const auto picture = [this](std::string_view name) {
    std::vector<std::uint8_t> bytes;
    // A closed archive, a nonzero read result or a failed decode all give an empty picture, so a
    // missing file leaves its slot empty instead of stopping the screen.
    if (!archive_.IsOpen() || archive_.ReadPicture(name, bytes) != 0) return ui::Picture();
    ui::PictureResult decoded = ui::LoadPicture(bytes);
    return decoded.ok() ? std::move(decoded.picture) : ui::Picture();
  };
  const auto bitmap = [this](int number) {
    std::vector<std::uint8_t> bytes;
    if (!archive_.IsOpen() || archive_.ReadBitmap(number, bytes) != 0) return ui::Picture();
    ui::PictureResult decoded = ui::LoadPicture(bytes);
    return decoded.ok() ? std::move(decoded.picture) : ui::Picture();
  };
  pictures->frame = picture("frame");
  pictures->start_picture = picture("geisha");
  pictures->logo = WithoutBlack(picture("trl"));
  // Game numbers run from 1 but the arrays from 0: game 1 reads "screen1" and "scr3d1" into slot
  // 0.
  for (int game = 1; game <= ui::kWelcomeGames; ++game) {
    const auto index = static_cast<std::size_t>(game - 1);
    pictures->previews_2d[index] = picture("screen" + std::to_string(game));
    pictures->previews_3d[index] = picture("scr3d" + std::to_string(game));
  }
  pictures->directx_icon = bitmap(kDirectXIcon);
  pictures->view_icon = bitmap(kViewIcon);
  pictures->help_icon = bitmap(kHelpIcon);
  pictures->selector_icon = bitmap(kSelectorIcon);
  // Kept only once the archive gave them: a start screen opened before it is open tries again.
  if (archive_.IsOpen()) welcome_pictures_ = pictures;
  return pictures;
}

// Null while the start screen is not shown, and also if the current form is not a TWelcome.
ui::TWelcome* TMz::welcome() const {
  if (!windows_->start_screen_shown()) return nullptr;
  return dynamic_cast<ui::TWelcome*>(windows_->form());
}

void TMz::OpenStartScreen() {
  // Opens nothing while closing, while any game is in play, or before the program is ready.
  if (closing_ || game_mode_ != GameMode::kNoGame || !ready_) return;
  if (!settings_.flags[persist::MenuFlag::kShowGS]) return;
  if (windows_->start_screen_shown()) return;
  // A question or dialog on screen keeps its place; the start screen follows it.
  if (windows_->exclusive()) {
    windows_->ReturnToStartScreenAfterWindow();
    return;
  }
  ui::WelcomeSetup setup;
  for (int number = 1; number <= ui::kWelcomeGames; ++number) {
    ui::WelcomeGame& entry = setup.games[static_cast<std::size_t>(number - 1)];
    const games::Game* game = games_.OfNumber(number);
    entry.built = game != nullptr;
    // Every entry starts with no difficulty, so a number with no game offers none.
    entry.difficulties = {false, false, false};
    if (game == nullptr) continue;
    // A game without variants is played in one way, shown as Normal.
    if (game->variants().empty()) entry.difficulties[1] = true;
    for (const games::Variant& variant : game->variants()) {
      // Difficulties 1 to 3 fill indexes 0 to 2 and others are ignored: variants of difficulty 2
      // and 3 give {false, true, true}.
      if (variant.difficulty >= 1 && variant.difficulty <= 3) {
        entry.difficulties[static_cast<std::size_t>(variant.difficulty - 1)] = true;
      }
    }
  }
  // The flags follow the order of kRegisteredGames, one per registered game.
  for (std::size_t i = 0; i < std::size(games::kRegisteredGames); ++i) {
    setup.buttons_built[i] =
        games::StartsBuiltGame(games::kRegisteredGames[i].listing.start_command);
  }
  setup.current_game = settings_.game.current_game;
  setup.classic_style = settings_.game.new_selector;
  setup.view_3d = view_3d_;

  ui::WelcomeLinks links;
  links.current_game_changed = [this](int game) { settings_.game.current_game = game; };
  links.difficulty_chosen = [this](int number, int difficulty) {
    const games::Game* game = games_.OfNumber(number);
    if (game == nullptr) return;
    // A null pointer means the game keeps no stored difficulty, and the choice is dropped.
    if (int* stored = StoredDifficulty(*game)) *stored = difficulty;
  };
  links.start = [this](int number) { StartFromStartScreen(number); };
  links.run_command = [this](const char* command) { RunCommand(command); };
  links.directx = [this] { RunCommand("DirectXSettings1Click"); };
  links.toggle_view = [this] { Toggle3D(); };
  links.help = [this] { ContentsClick(); };
  links.style_changed = [this](bool classic_style) {
    // The chosen style goes straight into the settings, then the side panel is redrawn to follow
    // it.
    settings_.game.new_selector = classic_style;
    RefreshSidePanel();
  };
  auto form =
      std::make_shared<ui::TWelcome>(setup, WelcomePictures(), std::move(links),
                                     [this](const std::string& text) { return Translate(text); });
  // The form is translated before the window list takes it, and a frame is requested so it
  // appears.
  TranslateForm(*form);
  windows_->SetMP(std::move(form), ui::WindowKind::kStartScreen);
  frames_.Request();
}

void TMz::CloseStartScreen() {
  if (windows_->start_screen_shown()) windows_->FSWEnd();
}

void TMz::StartFromStartScreen(int number) {
  // The number is stored even when no game has it, before the lookup fails.
  settings_.game.current_game = number;
  games::Game* game = games_.OfNumber(number);
  if (game == nullptr) return;
  // Games that play layouts start through the random solitaire command instead of StartGame.
  if (game->capabilities().plays_layouts) {
    RandomSolitaireGame1Click(GameCaller::kNone);
  } else {
    StartGame(*game);
  }
}

void TMz::ShowGameSelectorClick() {
  // Reads the flag as it stands; OpenStartScreen still applies its own guards and may show
  // nothing.
  if (settings_.flags[persist::MenuFlag::kShowGS]) {
    OpenStartScreen();
  } else {
    CloseStartScreen();
  }
}

}  // namespace mizuto::app
