// What the composer is told about a piece: key, tempo, form, chords, and how each voice plays.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "music_score.h"

namespace mizuto::generator::audio {

// One rhythm of a bar: (onset, length) pairs in sixteenth notes.
using BarRhythm = std::vector<std::pair<int, int>>;

struct SectionPlan {
  std::vector<std::string> chords;  // one chord name per bar, e.g. "Am", "F", "Cmaj7", "E"
  int tune = -1;                    // which theme the lead plays (-1: no lead)
  int variation = 0;                // a repeat of a theme with small changes
  int energy = 2;                   // 0 pad and arpeggio only, 1 light band, 2 full band
  bool cadence = false;             // the melody closes on the tonic
  bool ending = false;              // the last bar is one held chord
};

enum class BassStyle { kGentle, kBallad, kDrive };
enum class ArpStyle { kRolling16ths, kDriving16ths, kKoto8ths };
enum class DrumStyle { kLight, kDrive, kSoft };

struct PieceStyle {
  std::string title;
  uint64_t seed = 1;
  int tempo = 100;
  int tonic = 0;          // pitch class of the key note
  std::vector<int> mode;  // scale intervals from the tonic
  int leadLow = 60, leadHigh = 84;
  std::vector<BarRhythm> flowingBars;  // first bars of a phrase
  std::vector<BarRhythm> closingBars;  // second bars, ending on a longer note
  std::vector<SectionPlan> form;
  BassStyle bass = BassStyle::kBallad;
  ArpStyle arp = ArpStyle::kRolling16ths;
  DrumStyle drums = DrumStyle::kLight;
  bool pad = true;
  Timbre leadTimbre = Timbre::kBell, arpTimbre = Timbre::kPluck, padTimbre = Timbre::kGlassPad,
         bassTimbre = Timbre::kSoftBass;
  int leadProgram = 8, arpProgram = 46, padProgram = 89, bassProgram = 33;
};

// A chord as pitch classes: root first, then the other tones upward.
struct Chord {
  int root = 0;
  std::vector<int> tones;  // pitch classes, including the root
};

// Parses names like "A", "Am", "F#m", "Bb", "Cmaj7", "G7", "Dm7", "Esus4"; throws on others.
Chord ParseChord(const std::string& name);

}  // namespace mizuto::generator::audio
