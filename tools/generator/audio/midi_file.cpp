// Encoding of a score as a Standard MIDI File (format 1, one track per voice).
#include "midi_file.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace mizuto::generator::audio {

namespace {

// Ticks per sixteenth-note step: 480 / 4 = 120.
constexpr int kTicksPerStep = kMidiTicksPerQuarter / 4;

void PutBe(std::string& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Builds the seven-bit groups low first, sets the high bit on all but the lowest, then writes them
// in reverse; five bytes cover 32 bits. 200 becomes 81 48.
void PutVarLen(std::string& out, uint32_t value) {
  char bytes[5];
  int n = 0;
  bytes[n++] = static_cast<char>(value & 0x7F);
  while (value >>= 7) bytes[n++] = static_cast<char>((value & 0x7F) | 0x80);
  while (n > 0) out.push_back(bytes[--n]);
}

struct Event {
  uint32_t tick;
  int order;  // at one tick: controls first, then note offs, then note ons
  std::string bytes;
};

// Orders events by tick and then order and writes delta times; stable_sort keeps the given order
// among equal keys, so the track name stays first.
std::string Track(std::vector<Event> events) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
  });
  std::string body;
  uint32_t now = 0;
  for (const Event& e : events) {
    PutVarLen(body, e.tick - now);
    body += e.bytes;
    now = e.tick;
  }
  PutVarLen(body, 0);
  // The end-of-track event is FF 2F 00; its zero length byte is pushed separately because a string
  // literal stops at a NUL.
  body += "\xFF\x2F";  // end of track
  body.push_back('\0');
  std::string chunk = "MTrk";
  PutBe(chunk, static_cast<uint32_t>(body.size()), 4);
  return chunk + body;
}

std::string Meta(int type, const std::string& data) {
  std::string e = "\xFF";
  e.push_back(static_cast<char>(type));
  PutVarLen(e, static_cast<uint32_t>(data.size()));
  return e + data;
}

// Always three bytes; a program change keeps only the first two.
std::string Message(int status, int a, int b) {
  return {static_cast<char>(status), static_cast<char>(a), static_cast<char>(b)};
}

const char* VoiceName(Voice voice) {
  switch (voice) {
    case Voice::kLead:
      return "Melody";
    case Voice::kArp:
      return "Arpeggio";
    case Voice::kPad:
      return "Pad";
    case Voice::kBass:
      return "Bass";
    case Voice::kDrums:
      return "Drums";
  }
  return "";
}

}  // namespace

std::string EncodeMidi(const Score& score) {
  std::string out = "MThd";
  PutBe(out, 6, 4);
  PutBe(out, 1, 2);
  // Format 1 with a conductor track ahead of one track per part, at 480 ticks per quarter.
  PutBe(out, static_cast<uint32_t>(score.parts.size() + 1), 2);
  PutBe(out, kMidiTicksPerQuarter, 2);

  // The closing text event sits on the final tick so the conductor track lasts as long as the
  // music.
  const uint32_t end = static_cast<uint32_t>(score.Steps() * kTicksPerStep);
  std::string tempo;
  // Microseconds per quarter in three bytes: 120 BPM gives 500000.
  PutBe(tempo, static_cast<uint32_t>(60000000 / score.tempo), 3);
  out += Track({{0, 0, Meta(0x03, score.title)},
                {0, 0, Meta(0x51, tempo)},
                {0, 0, Meta(0x58, std::string("\x04\x02\x18\x08", 4))},
                {end, 0, Meta(0x01, "Composed by the Mizuto content generator")}});

  // Melodic voices take channels 0, 1, ... in order; drums sit on channel 9 as General MIDI asks.
  int channel = 0;
  for (const Part& part : score.parts) {
    const bool drums = part.voice == Voice::kDrums;
    const int ch = drums ? 9 : channel++;
    // Indexed by the voice's enum value; controllers 7, 10 and 91 below set volume, pan and effect
    // depth.
    static const int kPan[] = {64, 40, 88, 64, 64};
    static const int kVolume[] = {110, 72, 62, 96, 92};
    const int v = static_cast<int>(part.voice);
    std::vector<Event> events = {{0, 0, Meta(0x03, VoiceName(part.voice))},
                                 {0, 0, Message(0xB0 | ch, 7, kVolume[v])},
                                 {0, 0, Message(0xB0 | ch, 10, kPan[v])},
                                 {0, 0, Message(0xB0 | ch, 91, drums ? 30 : 60)}};
    // Drums get no program change, as channel 9 plays the kit.
    if (!drums) events.push_back({0, 0, Message(0xC0 | ch, part.program, 0).substr(0, 2)});
    for (const Note& n : part.notes) {
      const uint32_t on = static_cast<uint32_t>(n.step * kTicksPerStep);
      // Drums are struck, not held; a short gap keeps repeated notes apart.
      const uint32_t held = drums ? kTicksPerStep / 2 : n.length * kTicksPerStep - 10;
      // Note-ons take order 2 and note-offs 1, so a note ending on the tick where the next starts
      // is released first; a length of 2 steps holds 230 ticks.
      events.push_back({on, 2, Message(0x90 | ch, n.pitch, n.velocity)});
      events.push_back({on + held, 1, Message(0x80 | ch, n.pitch, 64)});
    }
    out += Track(std::move(events));
  }
  return out;
}

}  // namespace mizuto::generator::audio
