// TMz: the frame — background, board, bars and lists, or the splash while no game runs.
#include <cmath>
#include <optional>
#include <vector>

#include "app/miz.h"
#include "app/render_settings.h"
#include "render/benchmark_line.h"
#include "render/frame_clock.h"
#include "ui/picture_file.h"

namespace mizuto::app {

using core::GameMode;

namespace {

// Height of the Pointmatch points drawn beside the pointer.
constexpr int kPointerDigits = 32;
// Camera keys: yaw, pitch, distance and tilt steps.
constexpr float kKeyTurn = 1.0f;
constexpr float kKeyDistance = 2.0f;
// Room left of the game's texts that a window keeps clear too.
constexpr int kTextsMargin = 8;

// The game's texts stand at 0.8 of the board's width.
int GameTextsX(const ui::Rect& board) {
  return board.x + static_cast<int>(std::lround(0.8 * board.width));
}

}  // namespace

void TMz::OnFrame() {
  Render();
}

void TMz::StepGame(float frame_factor) {
  if (game_mode_ != game_->mode() || !game_->Moving()) return;
  games::Services services = GameServices();
  game_->Frame(frame_factor, services);
  // The last pair may leave the board at the end of its own animation.
  if (table().game_ended && !table().end_processed) {
    GameOver();
  } else if (!game_->Moving()) {
    RefreshMoveCommands();
  }
}

void TMz::Render() {
  if (!started_ || !visible_) return;
  // A frame asked for by nothing but the status values (the clock's second, the status fade)
  // redraws the status bar alone, one that only moves a game's pieces the board's grid alone;
  // every other frame, and every direct call, the whole screen.
  FrameExtent extent = NeededFrame();
  const bool status_bar_only = extent == FrameExtent::kStatusBar;
  if (!status_bar_only) tick_owed_ = true;
  const ShownState shown = ShownNow();
  const float factor =
      frames_.BeginFrame(shown, host_.clock().Counter(), host_.clock().CounterFrequency());
  last_frame_factor_ = factor;
  StepGame(factor);
  const std::optional<ui::Rect> piece_part =
      extent == FrameExtent::kGamePieces ? PiecePart(shown) : std::nullopt;
  int width = 0;
  int height = 0;
  host_.ClientSize(&width, &height);
  if (pictures_.small_set_revision() != small_set_revision_shown_) {
    board_view_.SetSmallTileSet(pictures_.small_set());
    small_set_revision_shown_ = pictures_.small_set_revision();
  }
  if (pictures_.tile_set_revision() != tile_set_revision_shown_ && !pictures_.tile_set().empty()) {
    board_view_.SetTileSet(pictures_.tile_set());
    tile_set_revision_shown_ = pictures_.tile_set_revision();
    tiles_stale_ = true;
  }
  ApplyRenderOptions();
  UpdateBoardGeometry();
  const bool panel_shown = PaintSidePanel();
  const bool own_pointer = settings_.flags[persist::MenuFlag::kTextureAsMouse];
  if (own_pointer == system_pointer_shown_) {
    system_pointer_shown_ = !own_pointer;
    host_.ShowSystemPointer(!own_pointer);
  }
  render::ScreenPainter* painter = host_.painter();
  const ui::Rect& status_area = bars_.rects().status;
  // With the status bar hidden such a frame has nothing to show.
  if (status_bar_only && status_area.Empty()) painter = nullptr;
  if (painter) {
    const ui::Rect* part = status_bar_only ? &status_area : nullptr;
    if (piece_part) part = &*piece_part;
    painter->BeginFrame(width, height, ui::Rgb(16, 40, 32), part);
    if (!ready_ && !splash_.background().empty()) {
      // While starting, the splash stands on its garden; the theme's background follows.
      if (splash_background_texture_.empty()) {
        splash_background_texture_.Upload(splash_.background());
      }
      painter->Draw(splash_background_texture_, {0, 0, width, height});
    } else {
      const render::ScreenTexture& background = pictures_.BackgroundTexture();
      if (!background.empty()) painter->Draw(background, {0, 0, width, height});
    }
  }
  fps_.Frame(static_cast<std::int64_t>(Now()));
  // The motion runs with or without a screen: the frame factor belongs to every frame.
  if (BoardShown()) RenderBoard(width, height, factor);
  // Behind the start screen, which the screen part below draws over them.
  if (StartObjectsShown()) {
    const ui::Rect& area = bars_.rects().board;
    board_view_.StartObjectsFrame(factor, {area.x, area.y, area.width, area.height}, width, height);
  }
  const ui::WindowFrame* window = windows_->DrawWindow(factor);
  if (painter) {
    DrawScreen(*painter, width, height, panel_shown, window);
    host_.Present();
  }
  ++frames_drawn_;
  if (status_bar_only) ++status_bar_frames_;
  if (piece_part) {
    ++piece_frames_;
    last_piece_part_ = *piece_part;
  }
  frames_.EndFrame(Moving());
}

std::optional<ui::Rect> TMz::PiecePart(const ShownState& shown_before_step) {
  // The step may have ended the game, changed its texts or started more than the pieces'
  // motion: then the whole screen changes.
  const games::GridLook* grid = game_->grid_look();
  if (grid == nullptr || MotionNow() == Motion::kOther || !(ShownNow() == shown_before_step) ||
      tiles_stale_ || ViewChangePending() || windows_->FrameDue()) {
    return std::nullopt;
  }
  const std::optional<ui::Rect> part = board_view_.PiecePart(*grid);
  if (!part) return std::nullopt;
  // Empty when nothing moved by as much as a hair: the frame then draws nothing.
  return ui::Intersect(*part, bars_.rects().board);
}

void TMz::DrawScreen(render::ScreenPainter& painter, int width, int height, bool panel_shown,
                     const ui::WindowFrame* window) {
  if (BoardShown()) {
    DrawGameTexts(painter);
    DrawBenchmarkLine(painter, width, height);
  } else if (!windows_->shown()) {
    // The splash stands alone: beside a window, or under one fading in, it would show through.
    if (splash_revision_ != splash_.revision()) {
      splash_texture_.Upload(splash_.picture());
      splash_revision_ = splash_.revision();
    }
    painter.Draw(splash_texture_, splash_.Placement(width, height));
  }
  ui::StatusValues status;
  status.tiles = score_tiles_;
  status.moves = score_moves_;
  status.time = score_time_;
  status.status = status_.displayed();
  const FlowOptions flow = options();
  status.show_moves = flow.show_moves_left;
  status.editor = game_mode_ == GameMode::kEditor;
  status.free_tiles = score_moves_;
  status.needed = score_time_;
  status.show_time = flow.show_elapsed_time;
  status.brightness = status_.Brightness();
  // The interface's pictures are copied as they are with "Disable textured interface".
  painter.set_copy(settings_.flags[persist::MenuFlag::kNoTextureInterface]);
  if (panel_shown) {
    if (panel_revision_shown_ != panel_revision_) {
      panel_texture_.Upload(panel_);
      panel_revision_shown_ = panel_revision_;
    }
    const ui::Rect& area = bars_.rects().hall_of_fame;
    painter.Draw(panel_texture_, {area.x, area.y, panel_.pixel_width(), panel_.pixel_height()});
  }
  bars_.DrawBars(painter, status, pictures_.skin());
  // The menus drop over the start screen; any other window stands above everything.
  const bool start_screen = window != nullptr && windows_->start_screen_shown();
  if (start_screen) DrawWindow(painter, *window);
  bars_.DrawMenuLists(painter, pictures_.skin(),
                      settings_.flags[persist::MenuFlag::kCoolMenuShadow]);
  if (window && !start_screen) DrawWindow(painter, *window);
  painter.set_copy(false);
  DrawOwnPointer(painter);
}

void TMz::ApplyRenderOptions() {
  // Menu items, presets and the start-up dialog all change the settings; the view follows.
  const render::RenderOptions render_options = RenderOptionsOf(settings_);
  if (render_options == board_view_.render_options()) return;
  board_view_.SetRenderOptions(render_options);
  tiles_stale_ = true;
}

render::ScorePainter& TMz::Scores() {
  if (!score_painter_) {
    score_painter_ = std::make_unique<render::ScorePainter>();
    score_painter_->SetHighQualityScores(high_quality_scores_);
    ui::PictureResult digits = ui::LoadPictureFile(program_folder_ + "Textures/Digits.bmp");
    if (digits.ok()) score_painter_->SetDigits(digits.picture);
    scores_small_set_revision_ = ~std::uint64_t{0};
  }
  if (scores_small_set_revision_ != pictures_.small_set_revision()) {
    score_painter_->SetSmallTileSet(pictures_.small_set());
    scores_small_set_revision_ = pictures_.small_set_revision();
  }
  return *score_painter_;
}

void TMz::DrawGameTexts(render::ScreenPainter& painter) {
  const GameMode shown = game_mode_ == GameMode::kPaused ? paused_mode_ : game_mode_;
  if (shown != game_->mode() && game_mode_ != GameMode::kGameOver) return;
  // Pointmatch: what the tile under the pointer would score, beside the pointer.
  const int points = shown == game_->mode() ? game_->PointerPoints() : 0;
  if (points > 0)
    Scores().OutDigit(painter, pointer_x_ + 8, pointer_y_ + 24, kPointerDigits, points);
  std::vector<games::BoardText> texts;
  game_->Texts(texts, settings_.flags[persist::MenuFlag::kShowNext]);
  if (texts.empty()) return;
  const ui::Rect& area = bars_.rects().board;
  const int x = GameTextsX(area);
  const int h = area.y + area.height / 2;
  render::ScorePainter& scores = Scores();
  for (const games::BoardText& text : texts) {
    const int y = h + text.dy;
    switch (text.kind) {
      case games::BoardText::Kind::kLabel:
        scores.OutText(painter, x, y, text.colour, text.label);
        break;
      case games::BoardText::Kind::kNumber:
        scores.OutDigit(painter, x, y, text.size, text.number);
        break;
      case games::BoardText::Kind::kPieces:
        scores.DrawNextTiles(painter, x + 16, y, text.pieces);
        break;
    }
  }
}

ui::Rect TMz::KeptClear() const {
  // A question during a game leaves its score and labels in view when it can.
  const GameMode shown = game_mode_ == GameMode::kPaused ? paused_mode_ : game_mode_;
  if (!BoardShown() || (shown != game_->mode() && game_mode_ != GameMode::kGameOver)) return {};
  std::vector<games::BoardText> texts;
  game_->Texts(texts, settings_.flags[persist::MenuFlag::kShowNext]);
  if (texts.empty()) return {};
  const ui::Rect& area = bars_.rects().board;
  const int x = GameTextsX(area) - kTextsMargin;
  return {x, area.y, area.x + area.width - x, area.height};
}

void TMz::DrawBenchmarkLine(render::ScreenPainter& painter, int width, int height) {
  if (!settings_.flags[persist::MenuFlag::kBenchmark3D] || game_mode_ == GameMode::kGameOver) {
    return;
  }
  if (device_description_.empty()) {
    // "HAL" or "REF" for the rules chosen, "(hw) " or "(sw) " for the driver, then its name.
    device_description_ = std::string(board_view_.software_device() ? "REF " : "HAL ") +
                          (board_view_.software_driver() ? "(sw) " : "(hw) ") +
                          render::CurrentDeviceDescription();
  }
  render::BufferFormat format;
  format.width = width;
  format.height = height;
  format.samples = host_.painter() ? host_.painter()->samples() : 0;
  Scores().OutText(painter, 4, bars_.rects().board.y + 2, ui::Rgb(255, 255, 0),
                   render::BenchmarkLine(fps_.fps(), format, device_description_));
}

void TMz::DrawOwnPointer(render::ScreenPainter& painter) {
  if (system_pointer_shown_) return;
  if (!pointer_uploaded_) {
    for (size_t i = 0; i < pointer_pictures_.size(); ++i) {
      if (!pointer_pictures_[i].empty()) pointer_textures_[i].Upload(pointer_pictures_[i]);
    }
    pointer_uploaded_ = true;
  }
  const auto& texture = pointer_textures_[static_cast<size_t>(pointer_shape_)];
  if (texture.empty()) return;
  painter.Draw(texture, ui::PointerRect(pointer_x_, pointer_y_,
                                        settings_.flags[persist::MenuFlag::kDoubleSizeMouse]));
}

void TMz::DrawWindow(render::ScreenPainter& painter, const ui::WindowFrame& frame) {
  if (!frame.picture || frame.picture->empty()) return;
  if (frame.revision != window_revision_) {
    window_texture_.Upload(*frame.picture);
    window_revision_ = frame.revision;
  }
  painter.Draw(window_texture_,
               {frame.x, frame.y, frame.picture->pixel_width(), frame.picture->pixel_height()},
               static_cast<float>(frame.opacity));
}

void TMz::RenderBoard(int width, int height, float factor) {
  render::BoardLook look;
  const games::FaceLook faces = game_->face_look();
  look.face_down = faces.face_down || game_mode_ == GameMode::kEditor;
  look.free_rule_look = faces.free_rule_look && game_mode_ != GameMode::kEditor;
  for (int tile = 0; tile <= core::kMaxTiles; ++tile) face_table_[tile] = game_->FaceOf(tile);
  look.faces = face_table_.data();
  look.follows_pointer = game_->capabilities().follows_pointer;
  const FlowOptions flow = options();
  look.vertical_variation = flow.core.vertical_variation;
  look.hide_impossible_moves = flow.hide_impossible_moves;
  look.highlight_current = flow.highlight_current;
  look.animation_type = flow.core.animation_type;
  look.time_ms = static_cast<double>(play_clock_.Since(Now()));
  const bool paused = !core::InGame(game_mode_) || game_mode_ == GameMode::kPaused;
  if (pictures_.background_revision() != background_revision_shown_) {
    board_view_.SetBackgroundPicture(&pictures_.background());
    background_revision_shown_ = pictures_.background_revision();
  }
  board_view_.SetBackgroundType(BackgroundShown(paused));
  board_view_.set_camera_animations(settings_.flags[persist::MenuFlag::kAnimateCamera]);
  board_view_.set_particle_animations(settings_.flags[persist::MenuFlag::kAnimateParticles]);
  core::SolitaireGame& played = table();
  const bool removal_was_running = played.animation.active;
  const render::ShuffleSpin::Step step = board_view_.Frame(
      played, game_->grid_look(), factor, paused, look, width, height, game_->opponent());
  // The pair has flown off: the mood picture follows the board it leaves.
  if (removal_was_running && !played.animation.active &&
      settings_.flags[persist::MenuFlag::kShowGirls]) {
    game_->RefreshMoves(options().core);
    RefreshSidePanel();
  }
  // The spin turns the faces away; the board is reshuffled halfway, unseen.
  if (step.reshuffle && shuffle_pending_) {
    shuffle_pending_ = false;
    ShuffleNow();
  }
  if (step.finished) tiles_stale_ = true;
}

render::BackgroundType TMz::BackgroundShown(bool paused) const {
  const persist::MenuFlags& flags = settings_.flags;
  render::BackgroundChoice checked;
  checked.texture_as_background = flags[persist::MenuFlag::kTextureAsBackground];
  checked.sphere = flags[persist::MenuFlag::kSphere];
  checked.cube = flags[persist::MenuFlag::kCube];
  checked.sky_box = flags[persist::MenuFlag::kSkyBox];
  return render::ChooseBackground(checked, view_3d_, board_view_.software_device(),
                                  game_mode_ == GameMode::kNoGame,
                                  !paused || game_mode_ == GameMode::kEditor);
}

void TMz::EmitParticlesAtTile(core::TileNumber tile, int count) {
  board_view_.set_particle_animations(settings_.flags[persist::MenuFlag::kAnimateParticles]);
  board_view_.EmitAtTile(table().board, tile, count);
}

void TMz::EmitParticlesAtCell(float column, float row, int count) {
  const games::GridLook* grid = game_->grid_look();
  if (grid == nullptr) return;
  board_view_.set_particle_animations(settings_.flags[persist::MenuFlag::kAnimateParticles]);
  board_view_.EmitAtCell(*grid, column, row, count);
}

void TMz::Toggle3D() {
  view_3d_ = !view_3d_;
  settings_.view3d.go_3d = view_3d_;
  board_view_.SetGo3D(view_3d_);
  tiles_stale_ = true;
  if (ui::TWelcome* start_screen = welcome()) start_screen->SetView3D(view_3d_);
}

void TMz::RealisticTilesClick(int stored_model) {
  render::RenderOptions options = render::ChooseTileModel(
      RenderOptionsOf(settings_), render::ResolutionOfStoredModel(stored_model),
      /*cube_maps_supported=*/true);
  StoreRenderOptions(options, settings_);
  MarkValueItems(settings_, bars_.menus());
}

void TMz::ContemplationClick(int contemplation) {
  const bool rotate = contemplation == static_cast<int>(render::Contemplation::kRotate);
  // Rotate cannot be chosen while the eye moves; the old mark comes back.
  if (!(rotate && settings_.flags[persist::MenuFlag::kCameraBased])) {
    settings_.view3d.contemplation = contemplation;
  }
  MarkValueItems(settings_, bars_.menus());
  ApplyRenderOptions();
}

void TMz::CameraBasedClick() {
  auto& camera_based = settings_.flags[persist::MenuFlag::kCameraBased];
  if (settings_.view3d.contemplation == static_cast<int>(render::Contemplation::kRotate)) {
    camera_based = false;
  }
  MarkValueItems(settings_, bars_.menus());
  ApplyRenderOptions();
}

void TMz::SpecialEffectsClick() {
  persist::MenuFlags& flags = settings_.flags;
  // The cube map reflects the background: it comes with the box around the board, unless the
  // sky box is there already.
  if (flags[persist::MenuFlag::kCubeMap] && !flags[persist::MenuFlag::kSkyBox]) {
    flags[persist::MenuFlag::kCube] = true;
    flags[persist::MenuFlag::kSphere] = false;
  }
  MarkValueItems(settings_, bars_.menus());
  ApplyRenderOptions();
  tiles_stale_ = true;
}

void TMz::EffectsPresetClick(bool nice) {
  const render::RenderOptions now = RenderOptionsOf(settings_);
  StoreRenderOptions(nice ? render::EnableAllEffects(now) : render::DisableAllEffects(now),
                     settings_);
  MarkValueItems(settings_, bars_.menus());
  ApplyRenderOptions();
  tiles_stale_ = true;
}

platform::FrameTimerMode TMz::FrameTimerMode() const {
  return settings_.flags[persist::MenuFlag::kThreaded] ? platform::FrameTimerMode::kThreaded
                                                       : platform::FrameTimerMode::kIdle;
}

void TMz::VSyncOnClick() {
  // As the swap of a multisampled frame was never synchronised, multisampling wins.
  const bool multisampled = settings_.video.aliasing > 0;
  host_.SetVsync(settings_.flags[persist::MenuFlag::kVSync] && !multisampled);
}

void TMz::TimerClick() {
  if (ready_ && game_mode_ != GameMode::kFocusPaused) {
    host_.EnableFrameTimer(true, FrameTimerMode());
  }
}

void TMz::LoadSceneTextures() {
  const auto load = [this](const char* name) {
    ui::PictureResult loaded = ui::LoadPictureFile(program_folder_ + "Textures/" + name);
    return loaded.ok() ? std::move(loaded.picture) : ui::Picture();
  };
  board_view_.SetScenePictures(load("Marble.jpg"), load("Ivory.jpg"), load("Platform.jpg"),
                               load("Logo.bmp"));
  board_view_.SetParticlePicture(load("Particle.bmp"));
  board_view_.SetEffectPictures(load("Environment.jpg"), load("Bump.jpg"));
  const char* const pointers[] = {"Pointer1.bmp", "Pointer2.bmp", "Pointer3.bmp"};
  for (size_t i = 0; i < pointer_pictures_.size(); ++i) {
    const ui::Picture shape = load(pointers[i]);
    pointer_pictures_[i] = shape.empty() ? ui::Picture() : ui::PointerPicture(shape);
  }
  pointer_uploaded_ = false;
}

void TMz::UpdateBoardGeometry() {
  if (!tiles_stale_) return;
  const ui::Rect& area = bars_.rects().board;
  board_view_.SetArea(area.x, area.y, area.width, area.height);
  board_view_.RebuildTiles(table().board);
  tiles_stale_ = false;
}

void TMz::CameraMoved() {
  tiles_stale_ = true;
  UpdateBoardGeometry();
  board_view_.RefreshTransforms();
  // The board moved under a still pointer: what it points at may have changed.
  HandMove(platform::PointerEvent{pointer_x_, pointer_y_, platform::MouseButton::kNone, 0, {}});
}

void TMz::ResetBoardPosition() {
  board_view_.ResetPosition();
  CameraMoved();
}

void TMz::WheelCamera(int notches, bool tilt) {
  board_view_.Wheel(notches, tilt);
  CameraMoved();
}

void TMz::KeyCamera(char key) {
  switch (key) {
    case '4':
      board_view_.TurnCamera(kKeyTurn, 0);
      break;
    case '6':
      board_view_.TurnCamera(-kKeyTurn, 0);
      break;
    case '8':
      board_view_.TurnCamera(0, kKeyTurn);
      break;
    case '2':
      board_view_.TurnCamera(0, -kKeyTurn);
      break;
    case '-':
      board_view_.Zoom(kKeyDistance);
      break;
    case '+':
      board_view_.Zoom(-kKeyDistance);
      break;
    case '/':
      board_view_.Roll(1.0f);
      break;
    case '*':
      board_view_.Roll(-1.0f);
      break;
    case '5':
      ResetBoardPosition();
      return;
    default:
      return;
  }
  CameraMoved();
}

}  // namespace mizuto::app
