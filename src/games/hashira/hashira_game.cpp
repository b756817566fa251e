/*
 * Adapts the Hashira well to the shared game interface. Start resets the table and the well, and
 * KeyDown and KeyUp pass arrow presses on as well requests. Frame advances the well once per drawn
 * frame and turns its step events into sounds, sparks, the status line and the end flag. After
 * each change UpdateLook copies the well's tiles into the grid look, which is drawn through
 * kGeometry. Texts lays out the score, the removed count, the level, the bonus and the next column
 * beside the well.
 */
#include "games/hashira/hashira_game.h"

#include <cmath>

#include "games/hashira/hashira_listing.h"

namespace mizuto::games {

std::unique_ptr<Game> MakeHashira() {
  return std::make_unique<Hashira>();
}

std::string Hashira::Start(const StartRequest& request, Services& services) {
  // Without a variant the game starts on Easy; the difficulty also feeds the removed count in
  // Texts.
  difficulty_ = request.variant != nullptr ? request.variant->difficulty : 1;
  table_.mode = core::GameMode::kHashira;
  // Hashira games are not numbered: each one comes from the clock.
  services.random.Randomize(services.randomize_counter);
  well_.Start(difficulty_, services.random);
  blink_ms_ = 0.0f;
  table_.clock = {};
  // Refreshes the look so the emptied well is drawn before the first frame.
  UpdateLook();
  return services.host.Translate("Devozidu Hashira started.");
}

bool Hashira::KeyDown(ArrowKey key, Services& /*services*/) {
  // Each arrow is one well request. Left, right and rotate act once per press, while drop holds
  // until KeyUp or another press.
  switch (key) {
    case ArrowKey::kLeft:
      well_.KeyDown(hashira::Key::kLeft);
      break;
    case ArrowKey::kRight:
      well_.KeyDown(hashira::Key::kRight);
      break;
    case ArrowKey::kUp:
      well_.KeyDown(hashira::Key::kRotate);
      break;
    case ArrowKey::kDown:
      well_.KeyDown(hashira::Key::kDrop);
      break;
  }
  return true;
}

void Hashira::KeyUp(Services& /*services*/) {
  well_.KeyUp();
}

bool Hashira::Frame(float frame_factor, Services& services) {
  // Once the well is over or the table has ended, frames do nothing and return false.
  if (!Moving()) return false;
  // "Hashira Speed": 0.5, 1, 2 or 3; a stored 0 stands for the slowest.
  const double stored_speed = services.settings.Number("SpeedFall", 1.0);
  const hashira::StepEvents events =
      well_.Step(frame_factor, stored_speed > 0.0 ? stored_speed : 0.5,
                 services.settings.Checked("AnimateChain"), services.random);
  if (events.landed) services.host.PlaySound(core::kSoundSelect);
  if (events.cleared) {
    services.host.PlaySound(core::kSoundDone);
    if (services.options.show_manga_girls) services.host.RefreshSidePanel();
  }
  // The table's clock field carries the score, and tiles_left carries the number of tiles in the
  // well.
  table_.clock.elapsed_seconds = static_cast<std::uint32_t>(well_.score());
  table_.board.tiles_left = static_cast<std::uint16_t>(well_.tiles().size());
  // blink_ms_ gains frame_factor * 1000/83 ms, since k = 1 is 1/83 s, and wraps at 160 ms. At k =
  // 1 it grows by about 12 ms, so a flashing tile shows for about seven frames and hides for about
  // seven.
  blink_ms_ = std::fmod(blink_ms_ + frame_factor * (1000.0f / 83.0f), 2 * kBlinkMilliseconds);
  // Every flashing tile throws sparks on each step of its line's clear.
  for (const hashira::Tile& tile : well_.tiles()) {
    if (tile.state == hashira::kFlashing) {
      // Well units become cell units by dividing by 32, so a tile at x = 64, y = 96 sparks at
      // column 2, row 3.
      services.host.EmitParticlesAtCell(static_cast<float>(tile.x) / kWellUnits,
                                        tile.y / kWellUnits, 5);
    }
  }
  UpdateLook();
  if (events.game_over) {
    services.host.ShowStatus(services.host.Translate("GAME OVER -- Final Score :") + " " +
                             std::to_string(well_.score()));
    table_.game_ended = true;
  }
  // Returns false on the step the game ends, as well as on every frame after it.
  return !events.game_over;
}

Outcome Hashira::Result(core::Host& host) const {
  // The shown value and the stored points both come from the score; the table keeps whole
  // hundreds, so 12345 points are stored as 123.
  const std::string value = std::to_string(well_.score());
  // Its table keeps the points in hundreds, with the level reached.
  return {OutcomeKind::kScore,
          host.Translate("Your final score is") + " " + value,
          value,
          static_cast<std::int64_t>(well_.score() / 100),
          0,
          well_.level()};
}

int Hashira::MoodPicture(const Progress& /*progress*/, core::RandomGenerator& random) const {
  return 12 + static_cast<int>(random.Random(3));
}

void Hashira::Texts(std::vector<BoardText>& out, bool show_next) const {
  using Kind = BoardText::Kind;
  const auto label = [&out](int dy, const char* text, std::uint32_t colour) {
    out.push_back({Kind::kLabel, dy, text, colour, 0, 0, {}});
  };
  const auto number = [&out](int dy, int value) {
    out.push_back({Kind::kNumber, dy, "", 0xFFFFFFFF, value, 25, {}});
  };
  label(-128, "SCORE", 0xFFFFEEDD);
  number(-105, static_cast<int>(well_.score()));
  label(-68, "REMOVED", 0xFFEEFFDD);
  // removed undoes the starting offset of (difficulty - 1) * 150, so on Hard, where progress
  // starts at 300, it reads 0 until tiles are cleared.
  number(-45, well_.removed(difficulty_));
  label(-8, "LEVEL", 0xFFFFDDEE);
  number(15, well_.level());
  // The points of the clear stand beside the well while its chain reaction runs.
  const hashira::Phase phase = well_.phase();
  if ((phase == hashira::Phase::kFlashing || phase == hashira::Phase::kSettling) &&
      well_.last_points() > 0) {
    label(175, "BONUS", 0xFFFFFFAA);
    number(198, well_.last_points());
  }
  if (!show_next) return;
  label(60, "NEXT", 0xFFDDEEFF);
  // The next column is listed top first, the order in which EnterColumn places it.
  const std::array<int, 3> next = well_.next_column();
  out.push_back({Kind::kPieces, 60, "", 0xFFFFFFFF, 0, 0, next});
}

void Hashira::UpdateLook() {
  look_.geometry = &kGeometry;
  look_.columns = 6;
  look_.rows = 12;
  // The second 80 ms of each 160 ms blink period hides flashing tiles.
  const bool off_step = blink_ms_ >= kBlinkMilliseconds;
  look_.piece_count = 0;
  for (const hashira::Tile& tile : well_.tiles()) {
    // Tiles beyond GridLook::kMaxPieces are not drawn.
    if (look_.piece_count >= GridLook::kMaxPieces) break;
    // Kinds 0 to 5 are shown as 1 to 6.
    look_.pieces[static_cast<std::size_t>(look_.piece_count++)] = {
        static_cast<float>(tile.x) / kWellUnits, tile.y / kWellUnits, tile.kind + 1,
        tile.state == hashira::kFlashing && off_step};
  }
}

}  // namespace mizuto::games
