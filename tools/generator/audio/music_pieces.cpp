// Our four pieces of background music, each described by its style.
#include "music_pieces.h"

namespace mizuto::generator::audio {

namespace {
// Semitone offsets above the tonic; `MakeMotif` picks its move table from the size of the chosen
// list, so a five-entry mode gets the table without three-step leaps.
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMajorPentatonic = {0, 2, 4, 7, 9};
}  // namespace

// Each form row is read as chords, tune, variation, energy, cadence and ending, in the order of
// `SectionPlan`'s fields; a tune of -1 makes `ComposeMelody` return at once, so the four-bar
// opening and closing rows have no lead.
PieceStyle IcePalace() {
  PieceStyle s;
  s.title = "Ice Palace";
  s.seed = 1702;
  s.tempo = 92;
  s.tonic = 9;  // A
  s.mode = kMinor;
  // With these bounds `ComposeMelody` centres the lead on (69 + 86) / 2 = 77 and starts the
  // nearest chord tone above 75 for tune 0 or 78 for tune 1, since each tune shifts the start by
  // three semitones.
  s.leadLow = 69;
  s.leadHigh = 86;
  // Each rhythm's (onset, length) pairs fill the 16 steps of a bar without gaps; for example 0+4,
  // 4+2, 6+2, 8+6 and 14+2 end exactly on step 16.
  s.flowingBars = {{{0, 4}, {4, 2}, {6, 2}, {8, 6}, {14, 2}},
                   {{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 4}},
                   {{0, 6}, {6, 2}, {8, 8}},
                   {{0, 4}, {4, 4}, {8, 2}, {10, 2}, {12, 4}}};
  // `MakeMotif` places a closing bar 16 steps after the flowing one, and when a phrase closes,
  // `PhraseWriter::Write` stretches its last note to 32 minus its onset; the {8, 8} note sits at
  // step 24 and stays 8 long.
  s.closingBars = {{{0, 4}, {4, 4}, {8, 8}}, {{0, 2}, {2, 2}, {4, 12}}, {{0, 6}, {6, 2}, {8, 8}}};
  // The 8-bar sections each give `ComposeMelody` four two-bar phrases: the theme, its variant, the
  // theme a scale step higher, and then a close.
  s.form = {
      {{"Am", "Fmaj7", "C", "G"}, -1, 0, 0, false, false},
      {{"Am", "F", "C", "G", "Am", "F", "Dm", "E"}, 0, 0, 1, false, false},
      {{"Am", "F", "C", "G", "Am", "F", "Dm", "E"}, 0, 1, 2, false, false},
      {{"F", "G", "Em", "Am", "Dm", "G", "C", "E"}, 1, 0, 2, false, false},
      {{"Am", "F", "C", "G", "Dm", "F", "E", "Am"}, 0, 2, 2, true, false},
      {{"Fmaj7", "G", "Am", "Am"}, -1, 0, 1, false, true},
  };
  // The bass, arpeggio and drum styles, together with the timbres below, choose how the voices
  // play and sound in our own synthesizer; the program numbers are used only by the MIDI file.
  s.bass = BassStyle::kBallad;
  s.arp = ArpStyle::kRolling16ths;
  s.drums = DrumStyle::kLight;
  s.leadTimbre = Timbre::kBell;
  s.arpTimbre = Timbre::kPluck;
  s.padTimbre = Timbre::kGlassPad;
  s.leadProgram = 8;   // celesta
  s.arpProgram = 46;   // harp
  s.padProgram = 89;   // warm pad
  s.bassProgram = 33;  // fingered bass
  return s;
}

PieceStyle AWorldAgainstMe2() {
  PieceStyle s;
  s.title = "A World Against Me 2";
  s.seed = 2025;
  s.tempo = 125;
  s.tonic = 2;  // D
  s.mode = kMinor;
  s.leadLow = 62;
  s.leadHigh = 81;
  s.flowingBars = {{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
                   {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 4}},
                   {{0, 4}, {4, 2}, {6, 4}, {10, 2}, {12, 4}}};
  s.closingBars = {
      {{0, 4}, {4, 4}, {8, 8}}, {{0, 2}, {2, 2}, {4, 2}, {6, 10}}, {{0, 3}, {3, 3}, {6, 10}}};
  // Only the fifth row sets `cadence`, so only its last phrase is drawn to the tonic, while the
  // other sections close on their last chord's root.
  s.form = {
      {{"Dm", "Bb", "C", "Dm"}, -1, 0, 1, false, false},
      {{"Dm", "Bb", "F", "C", "Dm", "Bb", "C", "A"}, 0, 0, 1, false, false},
      {{"Dm", "Bb", "F", "C", "Dm", "Bb", "C", "A"}, 0, 1, 2, false, false},
      {{"Gm", "Bb", "F", "C", "Gm", "Bb", "A", "A"}, 1, 0, 2, false, false},
      {{"Dm", "Bb", "F", "C", "Gm", "C", "A", "Dm"}, 0, 2, 2, true, false},
      {{"Bb", "C", "Dm", "Dm"}, -1, 0, 2, false, true},
  };
  s.bass = BassStyle::kDrive;
  s.arp = ArpStyle::kDriving16ths;
  s.drums = DrumStyle::kDrive;
  // Without a pad, the pad timbre and program are left at their defaults here.
  s.pad = false;  // four channels: lead, bass, arpeggio, drums
  s.leadTimbre = Timbre::kPulse;
  s.arpTimbre = Timbre::kPluck;
  s.leadProgram = 80;  // square lead
  s.arpProgram = 84;   // charang
  s.bassProgram = 38;  // synth bass
  return s;
}

// The mode has five notes, so motifs use the move table that leaves out three-step leaps, because
// every scale step is wider.
PieceStyle BambooGarden() {
  PieceStyle s;
  s.title = "Bamboo Garden";
  s.seed = 808;
  s.tempo = 80;
  s.tonic = 7;  // G
  s.mode = kMajorPentatonic;
  s.leadLow = 67;
  s.leadHigh = 86;
  s.flowingBars = {{{0, 8}, {8, 4}, {12, 4}},
                   {{0, 4}, {4, 4}, {8, 8}},
                   {{0, 6}, {6, 2}, {8, 4}, {12, 2}, {14, 2}}};
  // A single 12-step note still fits the closing role: once the motif is written it starts at step
  // 16 of the phrase.
  s.closingBars = {{{0, 12}}, {{0, 4}, {4, 12}}, {{0, 6}, {6, 2}, {8, 8}}};
  s.form = {
      {{"G", "Em", "C", "D"}, -1, 0, 0, false, false},
      {{"G", "Em", "C", "D", "G", "Em", "Am", "D"}, 0, 0, 1, false, false},
      {{"C", "D", "Bm", "Em", "C", "D", "Am", "D"}, 1, 0, 2, false, false},
      {{"G", "Em", "C", "D", "Am", "D", "G", "G"}, 0, 1, 2, true, false},
      {{"C", "D", "G", "G"}, -1, 0, 1, false, true},
  };
  s.bass = BassStyle::kGentle;
  s.arp = ArpStyle::kKoto8ths;
  s.drums = DrumStyle::kSoft;
  s.leadTimbre = Timbre::kFlute;
  s.arpTimbre = Timbre::kKoto;
  s.padTimbre = Timbre::kStringPad;
  s.leadProgram = 77;  // shakuhachi
  s.arpProgram = 107;  // koto
  s.padProgram = 49;   // slow strings
  s.bassProgram = 32;  // acoustic bass
  return s;
}

PieceStyle LanternFestival() {
  PieceStyle s;
  s.title = "Lantern Festival";
  s.seed = 1111;
  s.tempo = 108;
  s.tonic = 5;  // F
  s.mode = kMajor;
  s.leadLow = 65;
  s.leadHigh = 84;
  s.flowingBars = {{{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
                   {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
                   {{0, 3}, {3, 3}, {6, 2}, {8, 8}}};
  s.closingBars = {{{0, 4}, {4, 4}, {8, 8}}, {{0, 2}, {2, 2}, {4, 12}}};
  // Tunes 0 and 1 take turns, and each returns with variation 1; the theme itself is seeded by
  // piece and tune only, so every return keeps the same motif, while the variation reseeds only
  // the answer and the velocities.
  s.form = {
      {{"F", "C", "Dm", "Bb"}, -1, 0, 0, false, false},
      {{"F", "C", "Dm", "Bb", "F", "C", "Bb", "C"}, 0, 0, 1, false, false},
      {{"Dm", "Bb", "F", "C", "Gm", "Bb", "C", "C"}, 1, 0, 2, false, false},
      {{"F", "C", "Dm", "Bb", "F", "C", "Bb", "C"}, 0, 1, 2, false, false},
      {{"Dm", "Bb", "F", "C", "Gm", "C", "F", "F"}, 1, 1, 2, true, false},
      {{"Bb", "C", "F", "F"}, -1, 0, 1, false, true},
  };
  s.bass = BassStyle::kBallad;
  s.arp = ArpStyle::kKoto8ths;
  s.drums = DrumStyle::kLight;
  s.leadTimbre = Timbre::kPulse;
  s.arpTimbre = Timbre::kPluck;
  s.padTimbre = Timbre::kStringPad;
  s.leadProgram = 80;  // square lead
  s.arpProgram = 46;   // harp
  s.padProgram = 49;   // slow strings
  s.bassProgram = 33;  // fingered bass
  return s;
}

}  // namespace mizuto::generator::audio
