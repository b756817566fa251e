// TGameOverForm: the result of a finished game, and the rules that fill its labels.
#pragma once

#include <optional>
#include <string>

#include "ui/bar_text.h"
#include "ui/control_label.h"
#include "ui/form.h"

namespace mizuto::ui {

enum class GameOverKind {
  kTime,     // timed games: the final time
  kScore,    // points games: the final score
  kCleared,  // a board cleared to the last tile
};

struct TwoPlayerResult {
  std::string winner;  // empty for the same score
  std::string scores;  // both scores, shown in place of the time
};

struct GameOverResult {
  GameOverKind kind = GameOverKind::kTime;
  std::string value;  // "MM:SS" or the score
  bool enters_hall_of_fame = false;
  std::optional<TwoPlayerResult> two_player;
};

class TGameOverForm : public Form {
 public:
  TGameOverForm();

  TLabel& label1() const { return *label1_; }
  TLabel& label2() const { return *label2_; }
  TLabel& enter_fame() const { return *enter_fame_; }
  TLabel& final_time() const { return *final_time_; }

 private:
  TLabel* label1_;
  TLabel* label2_;
  TLabel* enter_fame_;
  TLabel* final_time_;
};

// Sets the labels for a result; every text passes through translate, and each label set is
// centred.
void FillGameOver(TGameOverForm& form, const GameOverResult& result, const Translator& translate);

}  // namespace mizuto::ui
