// Encoding of a score as a four-channel ProTracker module ("M.K.") with our own samples.
#include "mod_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "mod_samples.h"

namespace mizuto::generator::audio {

namespace {

// Rows per pattern, so one pattern covers four 4/4 bars of sixteenth steps.
constexpr int kRows = 64;
constexpr int kChannels = 4;

// Amiga periods of the three tracker octaves (finetune 0), C-1 to B-3.
constexpr std::array<int, 36> kPeriods = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,  //
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,  //
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

// One pattern cell; sample 0 and period 0 mean no new note, and effect 0xC sets the channel volume
// to param.
struct Cell {
  int sample = 0, period = 0, effect = 0, param = 0;
  bool empty() const { return sample == 0 && period == 0 && effect == 0 && param == 0; }
};

using Grid = std::vector<std::array<Cell, kChannels>>;  // one row per sixteenth note

// baseKey lands on index 12, the first note of the middle octave (period 428); seven keys above
// gives index 19, period 285. Keys out of range move by whole octaves, keeping the pitch class.
int PeriodFor(int key, const ModSample& sample) {
  int index = key - sample.baseKey + 12;
  while (index < 0) index += 12;  // fold into the tracker's three octaves
  while (index > 35) index -= 12;
  return kPeriods[static_cast<size_t>(index)];
}

// Scales the sample volume by velocity over 110 with rounding: volume 64 at velocity 110 gives
// (7040 + 55) / 110 = 64. The floor of 1 keeps a soft note audible.
int VolumeFor(int velocity, const ModSample& sample) {
  return std::clamp((sample.volume * velocity + 55) / 110, 1, 64);
}

// A melodic voice on one channel; looped samples are silenced where a note ends in a rest.
void PlaceVoice(const Part& part, int sampleNumber, const std::vector<ModSample>& samples, int ch,
                bool cutAtEnd, Grid& grid) {
  // Module sample numbers start at 1.
  const ModSample& sample = samples[static_cast<size_t>(sampleNumber - 1)];
  for (const Note& n : part.notes) {
    // Notes starting past the end of the grid are dropped.
    if (n.step >= static_cast<int>(grid.size())) continue;
    grid[n.step][ch] = {sampleNumber, PeriodFor(n.pitch, sample), 0xC,
                        VolumeFor(n.velocity, sample)};
  }
  if (!cutAtEnd) return;
  // Runs after every note is placed, so a cut lands only on a row with no note of its own; C00
  // silences the looping sample.
  for (const Note& n : part.notes) {
    const size_t end = static_cast<size_t>(n.step + n.length);
    if (end < grid.size() && grid[end][ch].empty()) grid[end][ch] = {0, 0, 0xC, 0};
  }
}

// One drum channel: of the hits that fall together, the strongest kind wins.
void PlaceDrums(const Part& part, const std::vector<ModSample>& samples, int ch, Grid& grid) {
  // The rank decides which hit takes the single drum cell; a crash ranks 0 and is heard through
  // the kick-and-crash sample.
  auto rank = [](int key) {
    switch (key) {
      case drum::kKick:
        return 6;
      case drum::kSnare:
        return 5;
      case drum::kRim:
        return 4;
      case drum::kOpenHat:
        return 3;
      case drum::kClosedHat:
        return 2;
      case drum::kShaker:
        return 1;
      default:
        return 0;
    }
  };
  std::vector<std::vector<Note>> byStep(grid.size());
  for (const Note& n : part.notes) {
    if (n.step < static_cast<int>(grid.size())) byStep[n.step].push_back(n);
  }
  for (size_t row = 0; row < grid.size(); ++row) {
    if (byStep[row].empty()) continue;
    const bool crash = std::any_of(byStep[row].begin(), byStep[row].end(),
                                   [](const Note& n) { return n.pitch == drum::kCrash; });
    // max_element keeps the first of equally ranked hits. A lone crash becomes best and maps to
    // the kick-and-crash sample, while a crash beside a snare is lost.
    const Note best = *std::max_element(
        byStep[row].begin(), byStep[row].end(),
        [&](const Note& a, const Note& b) { return rank(a.pitch) < rank(b.pitch); });
    int number = mod_sample::kClosedHat;
    switch (best.pitch) {
      case drum::kKick:
        number = crash ? mod_sample::kKickCrash : mod_sample::kKick;
        break;
      case drum::kSnare:
        number = mod_sample::kSnare;
        break;
      case drum::kRim:
        number = mod_sample::kRim;
        break;
      case drum::kOpenHat:
        number = mod_sample::kOpenHat;
        break;
      case drum::kShaker:
        number = mod_sample::kShaker;
        break;
      case drum::kCrash:
        number = mod_sample::kKickCrash;
        break;
      default:
        break;
    }
    const ModSample& sample = samples[static_cast<size_t>(number - 1)];
    // Drum samples always play at period 214, the first note of the top octave.
    grid[row][ch] = {number, 214, 0xC, VolumeFor(best.velocity, sample)};
  }
}

void PutBe16(std::string& out, int value) {
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
  out.push_back(static_cast<char>(value & 0xFF));
}

// Truncates or NUL-pads the text to exactly size bytes.
void PutText(std::string& out, const std::string& text, size_t size) {
  std::string field = text.substr(0, size);
  field.resize(size, '\0');
  out += field;
}

// Packs 64 rows of four 4-byte cells, 1024 bytes: sample high nibble with the period's top four
// bits, the period's low byte, sample low nibble with the effect, then the parameter. Rows past
// the grid are empty, padding the last pattern.
std::string PatternBytes(const Grid& grid, size_t first) {
  std::string bytes;
  for (size_t row = first; row < first + kRows; ++row) {
    for (int ch = 0; ch < kChannels; ++ch) {
      const Cell c = row < grid.size() ? grid[row][ch] : Cell{};
      bytes.push_back(static_cast<char>((c.sample & 0xF0) | ((c.period >> 8) & 0x0F)));
      bytes.push_back(static_cast<char>(c.period & 0xFF));
      bytes.push_back(static_cast<char>(((c.sample & 0x0F) << 4) | (c.effect & 0x0F)));
      bytes.push_back(static_cast<char>(c.param & 0xFF));
    }
  }
  return bytes;
}

}  // namespace

std::string EncodeMod(const Score& score) {
  // The tempo goes out as effect F with the BPM as parameter; F values under 32 would set the
  // speed instead, and the parameter is one byte.
  if (score.tempo < 32 || score.tempo > 255) throw std::invalid_argument("tempo out of range");
  const std::vector<ModSample> samples = MakeModSamples();
  Grid grid(static_cast<size_t>(score.Steps()));
  if (const Part* p = score.Find(Voice::kLead))
    PlaceVoice(*p, mod_sample::kLead, samples, 0, true, grid);
  if (const Part* p = score.Find(Voice::kBass))
    PlaceVoice(*p, mod_sample::kBass, samples, 1, true, grid);
  if (const Part* p = score.Find(Voice::kArp))
    PlaceVoice(*p, mod_sample::kPluck, samples, 2, false, grid);
  if (const Part* p = score.Find(Voice::kDrums)) PlaceDrums(*p, samples, 3, grid);
  // If every channel in row 0 already has an effect, the last channel's volume effect is
  // overwritten.
  if (score.tempo != 125 && !grid.empty()) {
    // Speed 6 is the default; only a tempo other than 125 BPM needs saying, on a free channel.
    auto& row = grid.front();
    auto free = std::find_if(row.begin(), row.end(), [](const Cell& c) { return c.effect == 0; });
    Cell& target = free != row.end() ? *free : row[kChannels - 1];
    target.effect = 0xF;
    target.param = score.tempo;
  }

  // Identical four-bar stretches share one pattern, as a tracker musician would write it.
  std::vector<std::string> patterns;
  std::vector<int> order;
  // order gets one pattern index per 64-row block; a block identical to an earlier one reuses that
  // index.
  for (size_t first = 0; first < grid.size(); first += kRows) {
    const std::string bytes = PatternBytes(grid, first);
    const auto found = std::find(patterns.begin(), patterns.end(), bytes);
    order.push_back(static_cast<int>(found - patterns.begin()));
    if (found == patterns.end()) patterns.push_back(bytes);
  }
  // The order table holds 128 entries, and at most 64 patterns are allowed.
  if (order.size() > 128 || patterns.size() > 64) throw std::invalid_argument("piece too long");

  std::string out;
  PutText(out, score.title, 20);
  // 31 sample headers of 30 bytes; lengths and loop points count 16-bit words, and a loop length
  // of 1 word means no loop.
  for (size_t i = 0; i < 31; ++i) {
    if (i < samples.size()) {
      const ModSample& s = samples[i];
      PutText(out, s.name, 22);
      PutBe16(out, static_cast<int>(s.data.size() / 2));
      out.push_back('\0');  // finetune
      out.push_back(static_cast<char>(s.volume));
      PutBe16(out, s.loopLength > 0 ? s.loopStart / 2 : 0);
      PutBe16(out, s.loopLength > 0 ? s.loopLength / 2 : 1);
    } else {
      PutText(out, "", 22);
      PutBe16(out, 0);
      out.push_back('\0');
      out.push_back('\0');
      PutBe16(out, 0);
      PutBe16(out, 1);
    }
  }
  // Song length, then 127 in the restart byte, then the order table zero-padded to 128 entries.
  out.push_back(static_cast<char>(order.size()));
  out.push_back(static_cast<char>(127));
  for (size_t i = 0; i < 128; ++i) {
    out.push_back(static_cast<char>(i < order.size() ? order[i] : 0));
  }
  out += "M.K.";
  for (const std::string& p : patterns) out += p;
  // Sample data follows the patterns in sample-number order, matching the headers.
  for (const ModSample& s : samples)
    out.append(reinterpret_cast<const char*>(s.data.data()), s.data.size());
  return out;
}

}  // namespace mizuto::generator::audio
