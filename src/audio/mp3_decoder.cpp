/*
 * Decodes MP3 files with libmpg123 into signed 16-bit PCM at the file's own rate and channel
 * count. OpenMp3 opens a file descriptor and creates a handle restricted to that encoding at every
 * rate the library lists. It then calls Start, which decodes the first frame to fix the format and
 * keeps that frame's bytes. Read hands out those bytes first, then pulls more through mpg123_read
 * until the buffer is full or the stream ends. The decoder owns both the descriptor and the handle
 * and releases both in its destructor. A stream error, the end of the stream, a changed rate or
 * channel count, or 64 reads in a row without bytes all end the piece.
 */
#include "audio/mp3_decoder.h"

#include <fcntl.h>
#include <mpg123.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace mizuto::audio {
namespace {

// mpg123_read may report progress-free messages (a new format, a skipped frame); a run this long
// means the stream is going nowhere and the piece ends.
constexpr int kMaxIdleReads = 64;

// call_once runs mpg123_init only once, even across threads, and every later call returns that
// first result.
bool InitLibrary() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = mpg123_init() == MPG123_OK; });
  return ok;
}

class Mp3Decoder final : public StreamDecoder {
 public:
  Mp3Decoder(int fd, mpg123_handle* handle) : fd_(fd), handle_(handle) {}
  Mp3Decoder(const Mp3Decoder&) = delete;
  Mp3Decoder& operator=(const Mp3Decoder&) = delete;
  ~Mp3Decoder() override {
    mpg123_close(handle_);
    mpg123_delete(handle_);
    ::close(fd_);
  }

  // Decodes the first frame, which fixes the format; its samples are handed out first.
  std::string Start() {
    int idle = 0;
    for (;;) {
      off_t number = 0;
      unsigned char* audio = nullptr;
      std::size_t bytes = 0;
      // A new-format notice comes before any samples, so the loop keeps decoding until a frame
      // actually yields bytes.
      const int result = mpg123_decode_frame(handle_, &number, &audio, &bytes);
      if (result == MPG123_OK && bytes > 0) {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        // Only signed 16-bit mono or stereo is accepted, matching the formats allowed in OpenMp3.
        if (mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK ||
            encoding != MPG123_ENC_SIGNED_16 || channels < 1 || channels > 2) {
          return "unexpected output format";
        }
        format_ = PcmFormat{channels, static_cast<int>(rate), 16};
        // The first frame is copied so Read can hand it out before mpg123 decodes any further.
        pending_.assign(audio, audio + bytes);
        return {};
      }
      if (result == MPG123_DONE) return "no MPEG audio frame found";
      if (result != MPG123_OK && result != MPG123_NEW_FORMAT) return mpg123_strerror(handle_);
      if (++idle > kMaxIdleReads) return "no MPEG audio frame found";
    }
  }

  PcmFormat format() const override { return format_; }

  std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
    const std::size_t frame = static_cast<std::size_t>(format_.block_align());
    // Rounds down to whole frames; for 16-bit stereo (4 bytes a frame) a request of 1023 bytes
    // becomes 1020.
    const std::size_t wanted = size - size % frame;
    std::size_t written = 0;
    if (pending_offset_ < pending_.size()) {
      // The first frame may be larger than one request; the rest stays pending for the next Read.
      const std::size_t take = std::min(wanted, pending_.size() - pending_offset_);
      std::memcpy(buffer, pending_.data() + pending_offset_, take);
      pending_offset_ += take;
      written = take;
    }
    int idle = 0;
    while (!ended_ && written < wanted) {
      std::size_t done = 0;
      const int result = mpg123_read(handle_, buffer + written, wanted - written, &done);
      written += done;
      // A new format with the same rate and channel count plays on; any other layout ends the
      // piece.
      if (result == MPG123_NEW_FORMAT && !SameFormat()) ended_ = true;
      if (result == MPG123_DONE || (result != MPG123_OK && result != MPG123_NEW_FORMAT)) {
        ended_ = true;
      }
      // The idle count only grows over reads that produce no bytes and resets on any progress.
      idle = done > 0 ? 0 : idle + 1;
      if (idle > kMaxIdleReads) ended_ = true;
    }
    return written - written % frame;
  }

 private:
  bool SameFormat() {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The encoding is not compared because the handle allows only signed 16-bit output.
    return mpg123_getformat(handle_, &rate, &channels, &encoding) == MPG123_OK &&
           rate == format_.rate && channels == format_.channels;
  }

  int fd_;
  mpg123_handle* handle_;
  PcmFormat format_;
  std::vector<std::uint8_t> pending_;
  std::size_t pending_offset_ = 0;
  bool ended_ = false;
};

}  // namespace

OpenedDecoder OpenMp3(const std::filesystem::path& path) {
  const std::string name = path.string();
  if (!InitLibrary()) return {nullptr, name + ": the MP3 library did not start"};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {nullptr, "Cannot open " + name + ": " + std::strerror(errno)};
  int error = MPG123_OK;
  // A null decoder name lets mpg123 choose its default decoder.
  mpg123_handle* handle = mpg123_new(nullptr, &error);
  if (handle == nullptr) {
    ::close(fd);
    return {nullptr, name + ": " + mpg123_plain_strerror(error)};
  }
  // The decoder owns the descriptor and the handle from here, so every early return below closes
  // both through its destructor.
  auto decoder = std::make_unique<Mp3Decoder>(fd, handle);
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  // Only 16-bit signed output, at whichever rate and channel count the file has.
  const long* rates = nullptr;
  std::size_t rate_count = 0;
  mpg123_rates(&rates, &rate_count);
  // Clears every allowed output format, then allows 16-bit mono and stereo at each supported rate,
  // so whatever the file has comes out as 16-bit.
  mpg123_format_none(handle);
  for (std::size_t i = 0; i < rate_count; ++i) {
    mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  if (mpg123_open_fd(handle, fd) != MPG123_OK) {
    return {nullptr, name + ": " + mpg123_strerror(handle)};
  }
  // Start refuses a file whose first frame does not decode.
  const std::string failure = decoder->Start();
  if (!failure.empty()) return {nullptr, name + ": not a playable MP3 file (" + failure + ")"};
  return {std::move(decoder), {}};
}

}  // namespace mizuto::audio
