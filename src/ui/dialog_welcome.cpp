// The start screen: its two styles, the game and difficulty choice, and its strip of texts.
#include "ui/dialog_welcome.h"

#include <algorithm>
#include <utility>

#include "platform/key_codes.h"
#include "ui/skin_fill.h"

namespace mizuto::ui {

namespace {

// Shared by the chosen mark's two frames and the welcome label's text, so the two match.
constexpr Colour kChosenColour = Rgb(232, 192, 112);

// Each row holds a control name, then its caption; the row index plus one is the difficulty
// number, so row 0 gives 1 (Easy) and row 2 gives 3 (Hard).
constexpr const char* kDifficultyNames[3][2] = {
    {"EasyButton", "Easy"}, {"NormalButton", "Normal"}, {"HardButton", "Hard"}};

// Passed through translate_ each time the Display button is hovered, so the current language is
// used.
constexpr const char* kDisplayText = "Display Options";

// The frame around the current game's button or preview: it never takes the pointer.
class ChosenMark final : public Control {
 public:
  // Starts with an empty rectangle; BuildScreen gives it its place around the chosen control.
  ChosenMark() : Control("ChosenMark", Rect{}) {}
  // Form::ControlAt skips controls whose Contains is false, so a click on the mark reaches the
  // button or preview beneath it.
  bool Contains(int /*x*/, int /*y*/) const override { return false; }
  bool Interactive() const override { return false; }
  void Paint(const PaintContext& context) const override {
    const Rect r = context.Place(bounds());
    // Two frames make a two-pixel border: the mark is the chosen control's rectangle grown by 2 on
    // each side, so for a control at x = 10 the frames lie at x = 8 and x = 9, both outside it.
    context.target.FrameRect(r, kChosenColour);
    context.target.FrameRect({r.x + 1, r.y + 1, r.width - 2, r.height - 2}, kChosenColour);
  }
};

// Leaves an empty picture, or one already at the asked size, as it is; otherwise stretches the
// whole picture into a new one of width x height.
Picture Scaled(const Picture& picture, int width, int height) {
  if (picture.empty() || (picture.width() == width && picture.height() == height)) return picture;
  Picture scaled(width, height);
  scaled.StretchCopy(picture, picture.Bounds(), scaled.Bounds());
  return scaled;
}

}  // namespace

// A null picture set becomes an empty one, so pictures_ can always be dereferenced. The stored
// game is clamped to 1..kWelcomeGames so that the games_ lookup below stays in range.
TWelcome::TWelcome(const WelcomeSetup& setup, std::shared_ptr<const WelcomePictures> pictures,
                   WelcomeLinks links, Translator translate)
    : Form("Welcome", kWelcomeWidth, kWelcomeHeight),
      pictures_(pictures ? std::move(pictures) : std::make_shared<const WelcomePictures>()),
      links_(std::move(links)),
      translate_(std::move(translate)),
      games_(setup.games),
      current_game_(std::clamp(setup.current_game, 1, kWelcomeGames)),
      style_(setup.classic_style ? SelectorStyle::kClassic : SelectorStyle::kGrid),
      view_3d_(setup.view_3d) {
  SetCaption("Mizuto Devozidu");
  // An identity translator, so translate_ can always be called.
  if (!translate_) translate_ = [](const std::string& text) { return text; };
  // A stored game that is not built falls back to game 1.
  if (!games_[static_cast<std::size_t>(current_game_ - 1)].built) current_game_ = 1;

  // The pictures first, so that the buttons and texts lie over them.
  screenshot_ = &Add<TImage>("Screenshot", kPreviewPane);
  screenshot_->hover_events = true;
  screenshot_->on_enter = [this] { ShowLaunchText(); };
  screenshot_->on_leave = [this] { ShowSelectAGame(); };
  // A click on the preview starts whichever game is current.
  screenshot_->on_mouse_up = [this] { Start(); };
  for (int game = 1; game <= kWelcomeGames; ++game) {
    TImage& image = Add<TImage>("Image" + std::to_string(game), GridImageRect(game));
    image.hover_events = true;
    image.SetEnabled(games_[static_cast<std::size_t>(game - 1)].built);
    // In the grid, the current game follows the pointer; unbuilt games are disabled and also
    // checked here.
    image.on_enter = [this, game] {
      if (Offered(game)) SetCurrentGame(game);
    };
    image.on_mouse_up = [this, game] {
      if (!Offered(game)) return;
      SetCurrentGame(game);
      Start();
    };
    grid_images_[static_cast<std::size_t>(game - 1)] = &image;
  }
  // Added after the images and before the labels and buttons, since the form paints in creation
  // order.
  logo_ = &Add<TImage>("Logo", LogoRect(style_), pictures_->logo);
  chosen_mark_ = &Add<ChosenMark>();

  welcome_ = &Add<TLabel>("Label1", Rect{116, 66, 170, 24}, "Welcome !");
  welcome_->points = 14;
  welcome_->bold = true;
  welcome_->colour = kChosenColour;
  invitation_ =
      &Add<TLabel>("Label2", Rect{116, 96, 168, 88},
                   "Choose a game, then its difficulty. A click on the picture starts it.");
  invitation_->word_wrap = true;
  // Empty until ShowSelectAGame fills it at the end of the constructor.
  strip_ = &Add<TLabel>("StatusLabel", kStatusStrip, std::string());
  strip_->alignment = TextAlign::kCenter;

  // One button per registry entry; the index i also selects the entry's flag in
  // setup.buttons_built.
  for (std::size_t i = 0; i < std::size(games::kRegisteredGames); ++i) {
    const games::Listing& listing = games::kRegisteredGames[i].listing;
    TMizutoButton& button = Add<TMizutoButton>(
        listing.button.name, GameButtonRect(static_cast<int>(i)), listing.button.caption);
    button.SetHint(listing.button.hint);
    // A game that shares another's preview starts by its own command.
    const bool own_preview = games::ListingOfNumber(listing.start_number) == &listing;
    const int game = listing.start_number;
    button.SetEnabled(setup.buttons_built[i]);
    // Capturing the button by reference holds because the form keeps it in a unique_ptr for its
    // whole life.
    button.on_enter = [this, &button, game] {
      if (!button.enabled()) return;
      SetCurrentGame(game);
      // In the grid style the strip is hidden, so the hint is shown only in the classic style.
      if (style_ == SelectorStyle::kClassic) ShowStrip(button.hint());
    };
    button.on_leave = [this] { ShowSelectAGame(); };
    // SetCurrentGame runs first, so the mark and layout follow the click; it does nothing for a
    // game that is not offered.
    button.on_click = [this, game, own_preview, command = listing.start_command] {
      SetCurrentGame(game);
      if (own_preview) {
        Start();
      } else if (links_.run_command) {
        links_.run_command(command);
      }
    };
    game_buttons_[i] = &button;
    // BuildScreen's classic branch reads this slot for the current game, so each numbered game
    // needs a listing with its own preview.
    if (own_preview) numbered_buttons_[static_cast<std::size_t>(game - 1)] = &button;
  }
  // Placed with an empty rectangle; BuildScreen moves them for the style and game.
  for (int d = 0; d < 3; ++d) {
    TMizutoButton& button =
        Add<TMizutoButton>(kDifficultyNames[d][0], Rect{}, kDifficultyNames[d][1]);
    // Their places are fixed and close together; translated captions need every pixel.
    button.bold_caption = false;
    button.fit_caption = true;
    button.on_enter = [this] { ShowLaunchText(); };
    button.on_leave = [this] { ShowSelectAGame(); };
    button.on_click = [this, d] { DifficultyClick(d + 1); };
    difficulty_buttons_[static_cast<std::size_t>(d)] = &button;
  }

  TMizutoButton& directx = Add<TMizutoButton>("DXButton", ToolButtonRect(0), "Display");
  directx.SetIcon(pictures_->directx_icon);
  // The hint appears only when the button is enabled and the style is classic.
  directx.on_enter = [this, &directx] {
    if (directx.enabled() && style_ == SelectorStyle::kClassic) {
      ShowStrip(translate_(kDisplayText));
    }
  };
  directx.on_leave = [this] { ShowSelectAGame(); };
  directx.on_click = [this] {
    if (links_.directx) links_.directx();
  };
  TMizutoButton& view = Add<TMizutoButton>("Set3Dw", ToolButtonRect(1), "2D-3D");
  view.SetIcon(pictures_->view_icon);
  view.on_click = [this] {
    if (links_.toggle_view) links_.toggle_view();
  };
  TMizutoButton& selector = Add<TMizutoButton>("SwitchSelector", ToolButtonRect(2), "Selector");
  selector.SetIcon(pictures_->selector_icon);
  selector.on_click = [this] { SwitchSelector(); };
  // Kept as a member because BuildScreen hides it in the grid style.
  help_ = &Add<TMizutoButton>("HelpBtnw", ToolButtonRect(3), "Help");
  help_->SetIcon(pictures_->help_icon);
  help_->on_click = [this] {
    if (links_.help) links_.help();
  };

  // Runs after every button has been added, so game, difficulty and tool buttons each get a path
  // such as "Welcome.EasyButton.Caption".
  for (const auto& control : controls()) {
    if (dynamic_cast<TMizutoButton*>(control.get()) != nullptr) {
      translatable.push_back("Welcome." + control->name() + ".Caption");
    }
  }
  for (const games::RegisteredGame& entry : games::kRegisteredGames) {
    translatable.push_back("Welcome." + std::string(entry.listing.button.name) + ".Hint");
  }
  translatable.push_back("Welcome.Label1.Caption");
  translatable.push_back("Welcome.Label2.Caption");

  // The strip gets its text before the first layout.
  ShowSelectAGame();
  BuildScreen();
}

bool TWelcome::Offered(int game) const {
  // The range check comes before the games_ lookup, so any number is a valid argument.
  return game >= 1 && game <= kWelcomeGames && games_[static_cast<std::size_t>(game - 1)].built;
}

const Picture& TWelcome::PreviewOf(int game) const {
  const auto& set = view_3d_ ? pictures_->previews_3d : pictures_->previews_2d;
  // The clamp keeps the lookup in range; the preview set follows the board view.
  return set[static_cast<std::size_t>(std::clamp(game, 1, kWelcomeGames) - 1)];
}

void TWelcome::BuildScreen() {
  const bool grid = style_ == SelectorStyle::kGrid;
  // The grid's previews change only with the view, not with the game pointed at.
  const bool rescale = grid && grid_built_for_3d_ != static_cast<int>(view_3d_);
  for (int game = 1; game <= kWelcomeGames; ++game) {
    TImage& image = *grid_images_[static_cast<std::size_t>(game - 1)];
    image.SetVisible(grid);
    if (rescale) {
      image.SetPicture(Scaled(PreviewOf(game), image.bounds().width, image.bounds().height));
    }
  }
  if (rescale) grid_built_for_3d_ = static_cast<int>(view_3d_);
  welcome_->SetVisible(!grid);
  invitation_->SetVisible(!grid);
  help_->SetVisible(!grid);
  strip_->SetVisible(!grid);
  screenshot_->SetVisible(!grid);
  // The classic preview follows the current game, so it is scaled again at every build.
  if (!grid)
    screenshot_->SetPicture(
        Scaled(PreviewOf(current_game_), kPreviewPane.width, kPreviewPane.height));
  logo_->SetBounds(LogoRect(style_));

  // The difficulty buttons' places depend on both the style and the current game.
  const auto rects = DifficultyButtonRects(style_, current_game_);
  const WelcomeGame& game = games_[static_cast<std::size_t>(current_game_ - 1)];
  for (std::size_t d = 0; d < 3; ++d) {
    difficulty_buttons_[d]->SetBounds(rects[d]);
    // A button is shown only when the current game is built and is played in that difficulty.
    difficulty_buttons_[d]->SetVisible(game.built && game.difficulties[d]);
  }
  // The chosen game stands out: its preview in the grid, its button in the list.
  Rect chosen = grid ? GridImageRect(current_game_)
                     : numbered_buttons_[static_cast<std::size_t>(current_game_ - 1)]->bounds();
  chosen_mark_->SetBounds({chosen.x - 2, chosen.y - 2, chosen.width + 4, chosen.height + 4});
  Invalidate();
}

void TWelcome::SetCurrentGame(int game) {
  // The same game returns early: no callback and no rebuild when the pointer moves within one
  // game.
  if (!Offered(game)) return;
  if (game == current_game_) return;
  current_game_ = game;
  if (links_.current_game_changed) links_.current_game_changed(game);
  BuildScreen();
}

void TWelcome::ShowStrip(const std::string& text) {
  strip_->SetCaption(text);
  Invalidate();
}

void TWelcome::ShowSelectAGame() {
  ShowStrip(translate_("Select a game..."));
}

void TWelcome::ShowLaunchText() {
  // The strip is hidden in the grid style.
  if (style_ != SelectorStyle::kClassic) return;
  const games::Listing* listing = games::ListingOfNumber(current_game_);
  if (listing != nullptr) ShowStrip(translate_(listing->launch_text));
}

void TWelcome::Start() {
  if (!Offered(current_game_)) return;
  if (links_.start) links_.start(current_game_);
}

void TWelcome::DifficultyClick(int difficulty) {
  const WelcomeGame& game = games_[static_cast<std::size_t>(current_game_ - 1)];
  // A difficulty the current game does not offer is ignored; the choice is reported before Start,
  // so it is in place when the game starts.
  if (!game.built || !game.difficulties[static_cast<std::size_t>(difficulty - 1)]) return;
  if (links_.difficulty_chosen) links_.difficulty_chosen(current_game_, difficulty);
  Start();
}

void TWelcome::SwitchSelector() {
  style_ = style_ == SelectorStyle::kClassic ? SelectorStyle::kGrid : SelectorStyle::kClassic;
  if (links_.style_changed) links_.style_changed(style_ == SelectorStyle::kClassic);
  ShowSelectAGame();
  BuildScreen();
  // PaintBackground paints differently per style, so the background revision must change too.
  InvalidateBackground();
}

void TWelcome::SetView3D(bool view_3d) {
  // An unchanged view returns early, with no rebuild.
  if (view_3d == view_3d_) return;
  view_3d_ = view_3d;
  BuildScreen();
}

bool TWelcome::KeyDown(const platform::KeyEvent& event) {
  namespace vk = platform::vk;
  int dx = 0;
  int dy = 0;
  switch (event.key) {
    case vk::kLeft:
      dx = -1;
      break;
    case vk::kRight:
      dx = 1;
      break;
    case vk::kUp:
      dy = -1;
      break;
    case vk::kDown:
      dy = 1;
      break;
    case vk::kReturn:
    case vk::kSpace:
      Start();
      return true;
    case vk::kTab:
      SwitchSelector();
      return true;
    default:
      return false;
  }
  // If NextGame returns the game it was given, the edge is reached and the key is taken with no
  // change. Unbuilt games are passed over: from game 2 with game 3 unbuilt, Right tries 3, then
  // steps on from 3.
  int next = current_game_;
  // Games that are not built are stepped over.
  do {
    const int step = NextGame(style_, next, dx, dy);
    if (step == next) return true;
    next = step;
  } while (!Offered(next));
  SetCurrentGame(next);
  return true;
}

bool TWelcome::PaintBackground(Picture& background, const FormLook& look) const {
  // The form's client area starts one pixel in, inside the window's black border.
  constexpr int kBorder = 1;
  background.Clear(kBlack);
  // The client area, offset one pixel inside the black window border.
  const Rect inside{kBorder, kBorder, kWelcomeWidth, kWelcomeHeight};
  if (style_ == SelectorStyle::kClassic) {
    if (!pictures_->frame.empty()) background.Copy(pictures_->frame, inside.x, inside.y);
    if (!pictures_->start_picture.empty()) {
      // The start picture sits right of the 103-pixel frame; the black line at x + 102 covers the
      // frame's last column.
      background.Copy(pictures_->start_picture, inside.x + 103, inside.y);
    }
    background.FrameRect({inside.x + 102, inside.y, 1, inside.height}, kBlack);
  } else {
    if (look.skin != nullptr && !look.skin->empty()) {
      // The skin is inset one pixel inside the client area.
      SkinFill(background, {inside.x + 1, inside.y + 1, inside.width - 2, inside.height - 2},
               *look.skin, 0, 0);
    }
    // The frame stays beside the grid: the game buttons stand on it in both styles.
    if (!pictures_->frame.empty()) background.Copy(pictures_->frame, inside.x, inside.y);
  }
  // The two frames are drawn last, so they lie over the pictures.
  background.FrameRect(background.Bounds(), kBlack);
  background.FrameRect(inside, Rgb(120, 96, 56));
  return true;
}

}  // namespace mizuto::ui
