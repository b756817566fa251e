// Reading our music files back with independent decoders, to prove they play and how long.
#include "audio_check.h"

#include <mpg123.h>
#include <vorbis/vorbisfile.h>
#include <xmp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace mizuto::generator::audio {

namespace {

// Cursor over an in-memory file for the vorbisfile callbacks; it borrows the string, so the bytes
// must outlive the decoder.
struct MemoryFile {
  const std::string* bytes;
  size_t pos = 0;
};

// fread-style callback that copies only whole items still remaining, so a tail shorter than size
// is never returned and the end of the bytes yields 0.
size_t Read(void* dst, size_t size, size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (f->bytes->size() - f->pos) / size);
  std::memcpy(dst, f->bytes->data() + f->pos, items * size);
  f->pos += items * size;
  return items;
}

// fseek-style callback where any whence other than SEEK_SET or SEEK_CUR counts from the end; a
// target before the start or past the end returns -1 and leaves the position unchanged.
int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos)
                                                : static_cast<ogg_int64_t>(f->bytes->size());
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes->size())) return -1;
  f->pos = static_cast<size_t>(to);
  return 0;
}

long Tell(void* source) {
  return static_cast<long>(static_cast<MemoryFile*>(source)->pos);
}

}  // namespace

DecodedInfo DecodeOgg(const std::string& bytes) {
  MemoryFile file{&bytes};
  OggVorbis_File vf;
  // No close callback is given, since the bytes belong to the caller and MemoryFile lives on this
  // stack frame.
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) {
    throw std::runtime_error("not an Ogg Vorbis stream");
  }
  const vorbis_info* vi = ov_info(&vf, -1);
  // Channels and rate come from the last logical bitstream (-1); seconds and rms stay 0 unless
  // samples are read.
  DecodedInfo info{vi->channels, static_cast<int>(vi->rate), 0, 0};
  std::vector<char> buffer(16384);
  double sum = 0;
  long samples = 0;
  int section = 0;
  for (;;) {
    // Asks for little-endian (0), 16-bit (2), signed (1) samples, which the inner loop reassembles
    // byte by byte; n is a byte count, and 0 or a negative error ends decoding.
    const long n = ov_read(&vf, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &section);
    if (n <= 0) break;
    // samples counts every interleaved value, so one stereo frame adds two.
    for (long i = 0; i + 1 < n; i += 2) {
      const int16_t s = static_cast<int16_t>((buffer[i] & 0xFF) | (buffer[i + 1] << 8));
      sum += static_cast<double>(s) * s;
      ++samples;
    }
  }
  ov_clear(&vf);
  if (samples > 0 && info.channels > 0) {
    // Dividing by channels turns interleaved values into frames: 88200 stereo values at 44100 Hz
    // give one second.
    info.seconds = static_cast<double>(samples) / info.channels / info.rate;
    info.rms = std::sqrt(sum / samples) / 32768.0;
  }
  return info;
}

DecodedInfo DecodeMp3(const std::string& bytes) {
  mpg123_handle* handle = mpg123_new(nullptr, nullptr);
  if (handle == nullptr || mpg123_open_feed(handle) != MPG123_OK) {
    if (handle != nullptr) mpg123_delete(handle);
    throw std::runtime_error("mpg123 cannot start");
  }
  // The whole file is fed once up front, and the reads below drain it until the decoder needs more
  // input or finishes.
  mpg123_feed(handle, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  DecodedInfo info;
  std::vector<unsigned char> buffer(32768);
  double sum = 0;
  long samples = 0;
  for (;;) {
    size_t done = 0;
    const int result = mpg123_read(handle, buffer.data(), buffer.size(), &done);
    // The format is taken from the decoder when it reports one, and that channel count and rate
    // are used for the whole file.
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int encoding = 0;
      mpg123_getformat(handle, &rate, &info.channels, &encoding);
      info.rate = static_cast<int>(rate);
    }
    // Data returned together with a format report is counted as well, as little-endian 16-bit
    // pairs.
    for (size_t i = 0; i + 1 < done; i += 2) {
      const int16_t s = static_cast<int16_t>(buffer[i] | (buffer[i + 1] << 8));
      sum += static_cast<double>(s) * s;
      ++samples;
    }
    // Any other result, such as needing more input after the single feed or reaching the end,
    // stops the loop.
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) break;
  }
  mpg123_delete(handle);
  // Without a format report no audio frame was decoded, and seconds could not be computed.
  if (info.channels == 0 || info.rate == 0) throw std::runtime_error("not an MP3 stream");
  info.seconds = static_cast<double>(samples) / info.channels / info.rate;
  info.rms = samples > 0 ? std::sqrt(sum / samples) / 32768.0 : 0;
  return info;
}

DecodedInfo PlayModule(const std::string& bytes) {
  xmp_context context = xmp_create_context();
  // The loader is handed its own buffer rather than a pointer into the caller's string.
  std::vector<char> copy(bytes.begin(), bytes.end());
  if (xmp_load_module_from_memory(context, copy.data(), static_cast<long>(copy.size())) != 0) {
    xmp_free_context(context);
    throw std::runtime_error("libxmp cannot load the module");
  }
  constexpr int kRate = 44100;
  // Format flags 0 ask libxmp for 16-bit signed stereo, which the frame and rms arithmetic below
  // rely on.
  xmp_start_player(context, kRate, 0);
  xmp_module_info module;
  xmp_get_module_info(context, &module);
  // channels here is the module's own channel count, not the two output channels.
  DecodedInfo info{module.mod->chn, kRate, 0, 0};
  std::vector<int16_t> buffer(4096);
  double sum = 0;
  long frames = 0;
  // loop = 1: stop when the song comes back to its start.
  while (xmp_play_buffer(context, buffer.data(), static_cast<int>(buffer.size() * 2), 1) == 0) {
    // Each buffer holds 4096 values, that is 2048 stereo frames, about 46 ms at 44100 Hz.
    for (int16_t s : buffer) sum += static_cast<double>(s) * s;
    frames += static_cast<long>(buffer.size() / 2);
  }
  xmp_end_player(context);
  xmp_release_module(context);
  xmp_free_context(context);
  info.seconds = static_cast<double>(frames) / kRate;
  // The sum covers two values per frame, hence the division by 2.0 * frames.
  info.rms = frames > 0 ? std::sqrt(sum / (2.0 * frames)) / 32768.0 : 0;
  return info;
}

namespace {

// Big-endian cursor over a MIDI file that throws instead of reading past the end; it keeps a
// reference, so the string must outlive it.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t pos() const { return pos_; }
  uint32_t Byte() {
    if (pos_ >= bytes_.size()) throw std::runtime_error("MIDI file ends early");
    return static_cast<uint8_t>(bytes_[pos_++]);
  }
  // Reads n bytes as one big-endian number: 00 00 01 E0 with n = 4 gives 480.
  uint32_t Be(int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | Byte();
    return v;
  }
  // Variable-length quantity with seven bits per byte and the high bit set on all but the last: 81
  // 48 gives 200. A fifth byte is rejected.
  uint32_t VarLen() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint32_t b = Byte();
      v = (v << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return v;
    }
    throw std::runtime_error("MIDI variable length too long");
  }
  std::string Tag() {
    std::string t;
    for (int i = 0; i < 4; ++i) t.push_back(static_cast<char>(Byte()));
    return t;
  }
  void Skip(uint32_t n) {
    // Compared with the remaining length so that pos_ + n cannot overflow.
    if (n > bytes_.size() - pos_) throw std::runtime_error("MIDI chunk overruns the file");
    pos_ += n;
  }

 private:
  const std::string& bytes_;
  size_t pos_ = 0;
};

}  // namespace

MidiInfo ParseMidi(const std::string& bytes) {
  Reader r(bytes);
  // The header chunk must have length exactly 6.
  if (r.Tag() != "MThd" || r.Be(4) != 6) throw std::runtime_error("no MIDI header");
  MidiInfo info;
  info.format = static_cast<int>(r.Be(2));
  const uint32_t declared = r.Be(2);
  const uint32_t division = r.Be(2);
  // A set top bit means SMPTE timing, which the duration sum cannot use; zero would divide by zero
  // there.
  if (division == 0 || (division & 0x8000) != 0) throw std::runtime_error("unsupported division");

  // Tempo changes from every track share one map keyed by absolute tick, starting at 120 BPM; a
  // later change at the same tick replaces an earlier one.
  std::map<uint32_t, uint32_t> tempos{{0, 500000}};  // tick -> microseconds per quarter
  uint32_t lastTick = 0;
  while (!r.AtEnd()) {
    const std::string tag = r.Tag();
    const uint32_t length = r.Be(4);
    if (tag != "MTrk") {
      r.Skip(length);
      continue;
    }
    ++info.tracks;
    // Bounds this track's events; an event that runs past it is caught by the check after the
    // loop.
    const size_t end = r.pos() + length;
    uint32_t tick = 0, status = 0;
    bool ended = false;
    while (r.pos() < end) {
      tick += r.VarLen();
      uint32_t b = r.Byte();
      if (b == 0xFF) {
        const uint32_t type = r.Byte(), n = r.VarLen();
        // Only a set-tempo event with three data bytes is recorded; the data of any other meta
        // event is skipped.
        if (type == 0x51 && n == 3)
          tempos[tick] = r.Be(3);
        else
          r.Skip(n);
        if (type == 0x2F) ended = true;
      } else if (b == 0xF0 || b == 0xF7) {
        // SysEx data is skipped by the length that follows the status byte.
        r.Skip(r.VarLen());
      } else {
        // A byte without the top bit is running status: the previous status applies and b is
        // already the first data byte.
        if (b & 0x80)
          status = b, b = r.Byte();
        else if (status == 0)
          throw std::runtime_error("running status without a status");
        const uint32_t kind = status & 0xF0;
        // Program change and channel pressure carry one data byte, the others two; a note-on with
        // velocity 0 is a note-off and is not counted.
        if (kind != 0xC0 && kind != 0xD0) {
          const uint32_t second = r.Byte();
          if (kind == 0x90 && second > 0) ++info.notes;
        }
        // By now b is the first data byte, whether read after a status or reused under running
        // status.
        if (b > 0x7F) throw std::runtime_error("bad MIDI data byte");
      }
      lastTick = std::max(lastTick, tick);
    }
    // The track must stop exactly at its declared length and contain an end-of-track event.
    if (r.pos() != end || !ended) throw std::runtime_error("MIDI track without a proper end");
  }
  if (info.tracks != static_cast<int>(declared)) throw std::runtime_error("track count differs");

  double micros = 0;
  uint32_t at = 0, tempo = 500000;
  // Sums each tempo span up to lastTick: at division 480 and 500000 microseconds per quarter, 960
  // ticks give 1,000,000 microseconds, one second. Changes after the last event are ignored.
  for (auto [tick, value] : tempos) {
    if (tick > lastTick) break;
    micros += static_cast<double>(tick - at) * tempo / division;
    at = tick;
    tempo = value;
  }
  // Adds the stretch from the final tempo change to the last event of any track.
  micros += static_cast<double>(lastTick - at) * tempo / division;
  info.seconds = micros / 1e6;
  return info;
}

}  // namespace mizuto::generator::audio
