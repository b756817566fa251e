/*
 * Renders Standard MIDI Files through FluidSynth as 16-bit stereo PCM at the device rate. OpenMidi
 * caps the file at 16 MiB, reads it whole and checks the header and every track with its own
 * parser before any synthesizer is touched. It then takes a synthesizer for the sound font from a
 * process-wide pool and starts a player on the in-memory bytes. Read renders blocks until the
 * events end or a frame cap is reached, then renders a fixed tail so notes ring out. Destroying
 * the decoder stops the player, resets and flushes the synthesizer and returns it to the pool,
 * which keeps one idle synthesizer so a later piece with the same font skips the font load.
 */
#include "audio/midi_decoder.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

namespace mizuto::audio {
namespace {

namespace fs = std::filesystem;

// Frames per synthesizer write; scratch_ holds 2 × 1024 interleaved samples.
constexpr int kBlockFrames = 1024;
// Rendered after a reset before a synthesizer is reused, so no reverb of the last piece leaks
// into the start of the next one.
constexpr int kFlushFrames = kDeviceRate / 4;
// 16 << 20 is 16,777,216 bytes; the file size is checked against it before any byte is read.
constexpr std::uintmax_t kMaxMidiFileBytes = 16u << 20;

// Incremented before each load attempt, so failed loads are counted too.
std::atomic<int> font_loads{0};

// Clears the log function of every level from FLUID_PANIC up to LAST_LOG_LEVEL. call_once makes
// this happen once per process, even with concurrent opens.
void SilenceLibraryLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
      fluid_set_log_function(level, nullptr, nullptr);
    }
  });
}

// A synthesizer with a sound font loaded; expensive to make because of the font.
struct Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fs::path font;

  Synth() = default;
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;
  ~Synth() {
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
  }
};

// Reads the 12-byte header: a RIFF tag, a 4-byte size, then the sfbk form type. A file shorter
// than 12 bytes leaves the stream failed and is rejected.
bool IsSoundFont(const fs::path& font) {
  char header[12] = {};
  std::ifstream in(font, std::ios::binary);
  in.read(header, sizeof header);
  return in && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "sfbk", 4) == 0;
}

// Returns null with *error set on any failure. A partly built Synth is freed by its destructor,
// which checks each handle for null.
std::unique_ptr<Synth> MakeSynth(const fs::path& font, std::string* error) {
  // Checked first: the library would hand anything else to further loaders that complain loudly.
  if (!IsSoundFont(font)) {
    *error = "the sound font " + font.string() + " did not load (not a SoundFont 2 file)";
    return nullptr;
  }
  auto made = std::make_unique<Synth>();
  made->font = font;
  made->settings = new_fluid_settings();
  if (made->settings == nullptr) {
    *error = "the MIDI synthesizer did not start";
    return nullptr;
  }
  fluid_settings_setnum(made->settings, "synth.sample-rate", kDeviceRate);
  // The player follows the samples we render, not the wall clock.
  fluid_settings_setstr(made->settings, "player.timing-source", "sample");
  // The synthesizer's own default (0.2) leaves MIDI pieces far quieter than the other music.
  fluid_settings_setnum(made->settings, "synth.gain", 0.6);
  fluid_settings_setint(made->settings, "synth.lock-memory", 0);
  made->synth = new_fluid_synth(made->settings);
  if (made->synth == nullptr) {
    *error = "the MIDI synthesizer did not start";
    return nullptr;
  }
  font_loads.fetch_add(1);
  if (fluid_synth_sfload(made->synth, font.c_str(), 1) == FLUID_FAILED) {
    *error = "the sound font " + font.string() + " did not load";
    return nullptr;
  }
  return made;
}

// Keeps one idle synthesizer between pieces. Two pieces at once each get their own.
class SynthPool {
 public:
  // The idle synthesizer is reused only when its font path matches. Otherwise a new one is made
  // and the idle one stays. The lock is released before MakeSynth, so a slow font load does not
  // block Give.
  std::unique_ptr<Synth> Take(const fs::path& font, std::string* error) {
    {
      std::lock_guard lock(mutex_);
      if (idle_ && idle_->font == font) return std::move(idle_);
    }
    return MakeSynth(font, error);
  }
  void Give(std::unique_ptr<Synth> synth) {
    std::lock_guard lock(mutex_);
    // Replaces any synthesizer already idle; the replaced one is destroyed here.
    idle_ = std::move(synth);
  }

 private:
  std::mutex mutex_;
  std::unique_ptr<Synth> idle_;
};

SynthPool& Pool() {
  static SynthPool pool;
  return pool;
}

// Bounded reader over the bytes of one chunk.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool done() const { return pos_ >= bytes_.size(); }
  bool Byte(std::uint8_t& out) {
    if (done()) return false;
    out = bytes_[pos_++];
    return true;
  }
  bool Skip(std::uint32_t count) {
    // pos_ never passes the end, so the subtraction cannot wrap.
    if (count > bytes_.size() - pos_) return false;
    pos_ += count;
    return true;
  }
  // A variable-length quantity: at most four bytes.
  bool Number(std::uint32_t& out) {
    // Each byte adds 7 bits and a set top bit means more follow; for example 0x81 0x00 gives 128.
    // A quantity still unfinished after four bytes fails.
    out = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b;
      if (!Byte(b)) return false;
      out = (out << 7) | (b & 0x7Fu);
      if ((b & 0x80u) == 0) return true;
    }
    return false;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Most significant byte first; for example 00 00 00 06 gives 6.
std::uint32_t BigEndian(const std::uint8_t* p, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | p[i];
  return value;
}

// Returns an empty string only when the end-of-track meta event is exactly the last thing in the
// chunk. Running status is set only by channel messages; meta and system-exclusive events leave it
// unchanged.
std::string CheckTrack(std::span<const std::uint8_t> track) {
  Cursor in(track);
  std::uint8_t running = 0;
  while (!in.done()) {
    std::uint32_t delta;
    std::uint8_t status;
    if (!in.Number(delta) || !in.Byte(status)) return "an event is cut short";
    if (status < 0x80) {
      if (running == 0) return "a data byte without a status";
      // Running status: the byte read was the message's first data byte.
      if ((running & 0xF0) != 0xC0 && (running & 0xF0) != 0xD0) {
        std::uint8_t data;
        if (!in.Byte(data) || data >= 0x80) return "a bad channel message";
      }
      continue;
    }
    if (status == 0xFF) {
      std::uint8_t type;
      std::uint32_t length;
      if (!in.Byte(type) || !in.Number(length) || !in.Skip(length))
        return "a meta event is cut short";
      if (type == 0x2F) return in.done() ? "" : "events after the end of the track";
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      std::uint32_t length;
      if (!in.Number(length) || !in.Skip(length)) return "a system exclusive event is cut short";
      continue;
    }
    if (status > 0xF0) return "a system message inside a file";
    running = status;
    // Status classes C0 and D0 carry one data byte and the other channel classes carry two. Every
    // data byte must be below 0x80.
    const int data_bytes = ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
    for (int i = 0; i < data_bytes; ++i) {
      std::uint8_t data;
      if (!in.Byte(data) || data >= 0x80) return "a bad channel message";
    }
  }
  return "a track without its end";
}

class MidiDecoder final : public StreamDecoder {
 public:
  explicit MidiDecoder(std::unique_ptr<Synth> synth) : synth_(std::move(synth)) {}
  MidiDecoder(const MidiDecoder&) = delete;
  MidiDecoder& operator=(const MidiDecoder&) = delete;
  // This runs even when Start failed, so the synthesizer always goes back to the pool. After the
  // reset the loop renders kFlushFrames, a quarter second at the device rate, rounded up to whole
  // 1024-frame blocks, and throws the output away.
  ~MidiDecoder() override {
    if (player_ != nullptr) {
      fluid_player_stop(player_);
      delete_fluid_player(player_);
    }
    fluid_synth_system_reset(synth_->synth);
    for (int left = kFlushFrames; left > 0; left -= kBlockFrames) {
      fluid_synth_write_s16(synth_->synth, kBlockFrames, scratch_.data(), 0, 2, scratch_.data(), 1,
                            2);
    }
    Pool().Give(std::move(synth_));
  }

  // The bytes stay with the decoder for as long as the player may read them.
  std::string Start(std::vector<std::uint8_t> bytes) {
    // Kept in a member because the player reads from this memory for the decoder's whole life.
    bytes_ = std::move(bytes);
    player_ = new_fluid_player(synth_->synth);
    if (player_ == nullptr) return "the MIDI player did not start";
    if (fluid_player_add_mem(player_, bytes_.data(), bytes_.size()) != FLUID_OK ||
        fluid_player_play(player_) != FLUID_OK) {
      return "the MIDI player refused the file";
    }
    return {};
  }

  PcmFormat format() const override { return PcmFormat{2, kDeviceRate, 16}; }

  // Frames are 4 bytes (2 channels × 16 bits); a leftover of fewer than 4 bytes in size is not
  // filled. For example, 10000 bytes gives 2500 frames, rendered as 1024, 1024, then 452.
  std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
    constexpr std::size_t kFrameBytes = 4;
    const std::size_t frames = size / kFrameBytes;
    std::size_t written = 0;
    while (written < frames) {
      // Playback ends at the last event or at kMidiMaxFrames rendered frames. After that, only
      // tail_left_ frames are rendered; once they are used up, Read returns 0.
      if (playing_ && (EventsOver() || rendered_ >= kMidiMaxFrames)) playing_ = false;
      std::int64_t count = std::min<std::int64_t>(kBlockFrames, frames - written);
      if (!playing_) {
        if (tail_left_ <= 0) break;
        count = std::min<std::int64_t>(count, tail_left_);
        tail_left_ -= count;
      }
      // Left and right samples are written to even and odd slots of scratch_, which gives
      // interleaved stereo.
      fluid_synth_write_s16(synth_->synth, static_cast<int>(count), scratch_.data(), 0, 2,
                            scratch_.data(), 1, 2);
      std::memcpy(buffer + written * kFrameBytes, scratch_.data(),
                  static_cast<std::size_t>(count) * kFrameBytes);
      written += static_cast<std::size_t>(count);
      rendered_ += count;
    }
    return written * kFrameBytes;
  }

 private:
  // The player itself reports done only once every voice has died away, which for a pad or a
  // bell takes seconds; the piece ends at its last tick and our tail lets the notes ring.
  bool EventsOver() {
    if (fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return true;
    const int total = fluid_player_get_total_ticks(player_);
    // A total of 0 ticks is treated as unknown, so only the player status can end the piece then.
    return total > 0 && fluid_player_get_current_tick(player_) >= total;
  }

  std::unique_ptr<Synth> synth_;
  std::vector<std::uint8_t> bytes_;
  fluid_player_t* player_ = nullptr;
  bool playing_ = true;
  std::int64_t rendered_ = 0;
  std::int64_t tail_left_ = kMidiTailFrames;
  std::array<std::int16_t, 2 * kBlockFrames> scratch_{};
};

}  // namespace

// Returns the first of the fixed paths that is a regular file, or an empty path. The error_code
// keeps the check from throwing.
fs::path DefaultSoundFont() {
  static const char* const kFonts[] = {"/usr/share/sounds/sf2/default-GM.sf2",
                                       "/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
  std::error_code ec;
  for (const char* font : kFonts) {
    if (fs::is_regular_file(font, ec)) return font;
  }
  return {};
}

std::string CheckMidiFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) return "not a MIDI file";
  const std::uint32_t header_length = BigEndian(&bytes[4], 4);
  // The header must be at least 6 bytes long and fit in the file. With the usual length of 6, the
  // first chunk starts at byte 14.
  if (header_length < 6 || header_length > bytes.size() - 8) return "bad MIDI header";
  const std::uint32_t format = BigEndian(&bytes[8], 2);
  const std::uint32_t tracks = BigEndian(&bytes[10], 2);
  const std::uint32_t division = BigEndian(&bytes[12], 2);
  if (format > 2) return "unknown MIDI file format " + std::to_string(format);
  if (tracks == 0) return "a MIDI file without tracks";
  // A zero division, or one with its top bit set, is refused.
  if (division == 0 || (division & 0x8000u) != 0) return "unsupported MIDI time division";
  std::size_t pos = 8 + header_length;
  std::uint32_t found = 0;
  while (found < tracks) {
    // pos never passes the end because every length is checked against the remaining bytes. The
    // subtraction therefore cannot wrap.
    if (bytes.size() - pos < 8) {
      return "only " + std::to_string(found) + " of " + std::to_string(tracks) + " tracks present";
    }
    const std::uint32_t length = BigEndian(&bytes[pos + 4], 4);
    if (length > bytes.size() - pos - 8) return "a track runs past the end of the file";
    // Chunks other than MTrk are bounds-checked and skipped; only MTrk chunks count towards the
    // declared track count.
    if (std::memcmp(&bytes[pos], "MTrk", 4) == 0) {
      std::string reason = CheckTrack(bytes.subspan(pos + 8, length));
      if (!reason.empty()) return "track " + std::to_string(found + 1) + ": " + reason;
      ++found;
    }
    pos += 8 + length;
  }
  return {};
}

// The file is fully validated before a synthesizer is taken, so a bad file never costs a font
// load.
OpenedDecoder OpenMidi(const fs::path& path, const fs::path& sound_font) {
  SilenceLibraryLog();
  const std::string name = path.string();
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return {nullptr, "Cannot open " + name + ": " + ec.message()};
  if (size > kMaxMidiFileBytes) return {nullptr, name + ": too large for a MIDI file"};
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  if (!in.good() && !in.eof()) return {nullptr, "Cannot read " + name};
  const std::string reason = CheckMidiFile(bytes);
  if (!reason.empty()) return {nullptr, name + ": " + reason};
  if (sound_font.empty()) return {nullptr, "No General MIDI sound font found for " + name};

  std::string error;
  std::unique_ptr<Synth> synth = Pool().Take(sound_font, &error);
  if (!synth) return {nullptr, error};
  auto decoder = std::make_unique<MidiDecoder>(std::move(synth));
  // If Start fails, the decoder is destroyed on return, which hands the synthesizer back to the
  // pool.
  error = decoder->Start(std::move(bytes));
  if (!error.empty()) return {nullptr, name + ": " + error};
  return {std::move(decoder), {}};
}

// Reads the count of sound font load attempts made so far in this process.
int MidiSoundFontLoads() {
  return font_loads.load();
}

}  // namespace mizuto::audio
