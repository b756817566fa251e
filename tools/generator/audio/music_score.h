// A composed piece as notes on a grid of sixteenth notes, shared by every music encoder.
#pragma once

#include <string>
#include <vector>

namespace mizuto::generator::audio {

enum class Voice { kLead, kArp, kPad, kBass, kDrums };

// Sound colours our own synthesizer knows; the MIDI file names General MIDI programs instead.
enum class Timbre {
  kBell,
  kFlute,
  kPulse,
  kPluck,
  kKoto,
  kGlassPad,
  kStringPad,
  kSoftBass,
  kDrumKit
};

// General MIDI percussion keys used by the drum parts.
namespace drum {
constexpr int kKick = 36;
constexpr int kRim = 37;
constexpr int kSnare = 38;
constexpr int kClosedHat = 42;
constexpr int kOpenHat = 46;
constexpr int kCrash = 49;
constexpr int kShaker = 70;
}  // namespace drum

struct Note {
  int step = 0;       // onset, in sixteenth notes from the start of the piece
  int length = 1;     // in sixteenth notes
  int pitch = 60;     // MIDI key (drum key in a drum part)
  int velocity = 90;  // 1..127
};

struct Part {
  Voice voice = Voice::kLead;
  Timbre timbre = Timbre::kBell;
  int program = 0;  // General MIDI program, 0-based
  std::vector<Note> notes;
};

struct Score {
  std::string title;
  int tempo = 100;  // quarter notes per minute
  int bars = 0;     // of 4/4, 16 steps each
  std::vector<Part> parts;

  static constexpr int kStepsPerBar = 16;
  int Steps() const { return bars * kStepsPerBar; }
  double StepSeconds() const { return 15.0 / tempo; }
  double Seconds() const { return Steps() * StepSeconds(); }
  const Part* Find(Voice voice) const {
    for (const Part& p : parts) {
      if (p.voice == voice) return &p;
    }
    return nullptr;
  }
};

}  // namespace mizuto::generator::audio
