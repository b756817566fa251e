// The one-line status message: it fades in character by character, or pulses in the
// no-more-moves state.
#pragma once

#include <string>

namespace mizuto::app {

class StatusLine {
 public:
  // A text equal to the current one is ignored, so a message is not restarted by repeats.
  void Show(const std::string& text);
  // One 50 ms tick. cool: "Cool Status" (fade one step per tick); no_moves: the board is in
  // the no-more-moves state of a game that has one; game_has_no_moves_state: the mode is
  // Solitaire, two-player Solitaire or Rivers.
  void Tick(bool cool, bool no_moves, bool game_has_no_moves_state);
  void SetBounceStep(int step) { step_ = step; }
  // Nothing shown: the message belonged to a game that has ended or to another language.
  void Clear() {
    text_.clear();
    displayed_.clear();
    length_ = 0;
    position_ = 0;
  }

  const std::string& text() const { return text_; }
  const std::string& displayed() const { return displayed_; }
  // 0..1: how far the displayed text has faded in ((length - position) / length).
  double Brightness() const;
  // True while a message is still fading in.
  bool Fading() const { return position_ > 1; }
  // A tick would change nothing: no fade, no pulse, and the shown text already let go.
  bool Resting(bool no_moves) const { return !no_moves && position_ <= 1 && text_ == " "; }
  int position() const { return position_; }

 private:
  std::string text_;
  std::string displayed_;
  int length_ = 0;
  int position_ = 0;
  int step_ = 0;
};

}  // namespace mizuto::app
