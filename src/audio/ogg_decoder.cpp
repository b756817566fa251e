/*
 * Decodes Ogg Vorbis through vorbisfile, using stdio callbacks so that after a successful open the
 * OggVorbis_File owns the FILE. OpenOgg opens the stream and takes channels and rate from the
 * current link. It accepts only mono or stereo with a positive rate. Read asks ov_read for
 * little-endian signed 16-bit samples until the buffer is full. Once ended_ is set, every later
 * Read returns nothing. The piece ends at the end of the file, on an error, on more than 64 holes
 * in a row, or on a link whose layout differs.
 */
#include "audio/ogg_decoder.h"

#include <sys/types.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace mizuto::audio {
namespace {

// A run of holes this long means the stream is more hole than music: the piece ends.
constexpr int kMaxHolesInARow = 64;

std::size_t ReadStream(void* buffer, std::size_t size, std::size_t count, void* source) {
  // A zero-sized request reads nothing and returns 0 without touching the file.
  if (size == 0 || count == 0) return 0;
  auto* file = static_cast<std::FILE*>(source);
  const std::size_t items = std::fread(buffer, size, count, file);
  // A read error reports no items, even if fread delivered some before failing.
  return std::ferror(file) ? 0 : items;
}

int SeekStream(void* source, ogg_int64_t offset, int origin) {
  int whence;
  // Maps vorbisfile's origins 0, 1 and 2 onto the stdio constants; any other origin fails the
  // seek.
  switch (origin) {
    case 0:
      whence = SEEK_SET;
      break;
    case 1:
      whence = SEEK_CUR;
      break;
    case 2:
      whence = SEEK_END;
      break;
    default:
      return -1;
  }
  // An offset beyond the range of off_t is refused rather than truncated.
  if (offset < std::numeric_limits<off_t>::min() || offset > std::numeric_limits<off_t>::max()) {
    return -1;
  }
  return fseeko(static_cast<std::FILE*>(source), static_cast<off_t>(offset), whence) == 0 ? 0 : -1;
}

int CloseStream(void* source) {
  return std::fclose(static_cast<std::FILE*>(source)) == 0 ? 0 : -1;
}

long TellStream(void* source) {
  const off_t position = ftello(static_cast<std::FILE*>(source));
  // A position that does not fit in a long is reported as an error.
  if (position < 0 || position > std::numeric_limits<long>::max()) return -1;
  return static_cast<long>(position);
}

class OggDecoder final : public StreamDecoder {
 public:
  OggDecoder() = default;
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;
  ~OggDecoder() override { ov_clear(&file_); }  // closes the stream through CloseStream

  OggVorbis_File* file() { return &file_; }
  void set_format(const PcmFormat& format) { format_ = format; }
  PcmFormat format() const override { return format_; }

  std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
    const std::size_t frame = static_cast<std::size_t>(format_.block_align());
    // Rounds the request down to whole frames; for stereo (4 bytes a frame) 1023 bytes becomes
    // 1020.
    const std::size_t wanted = size - size % frame;
    std::size_t written = 0;
    int holes = 0;
    while (!ended_ && written < wanted) {
      // Each request is capped at 1 MiB so the count fits ov_read's int argument.
      const int ask = static_cast<int>(std::min<std::size_t>(wanted - written, 1 << 20));
      int link = 0;
      const long got = ov_read(&file_, reinterpret_cast<char*>(buffer + written), ask,
                               /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, &link);
      // A hole is skipped without ending the piece; the 65th in a row falls through and ends it.
      if (got == OV_HOLE && ++holes <= kMaxHolesInARow) continue;
      // 0 is the end of the file and a negative value is an error; either one, or a link of
      // another layout, ends the piece.
      if (got <= 0 || !SameFormat(link)) {
        ended_ = true;
        break;
      }
      // The hole run resets only after a read that returns samples.
      holes = 0;
      written += static_cast<std::size_t>(got);
    }
    return written;
  }

 private:
  // A chained file may switch to a link of another layout; that ends the piece.
  bool SameFormat(int link) {
    const vorbis_info* info = ov_info(&file_, link);
    // Bit depth is not compared because Read always asks for 16-bit samples.
    return info != nullptr && info->channels == format_.channels && info->rate == format_.rate;
  }

  OggVorbis_File file_{};
  PcmFormat format_;
  bool ended_ = false;
};

}  // namespace

// Turns a vorbisfile error code into its constant's name for the error text.
std::string OggOpenErrorName(int code) {
  switch (code) {
    case OV_FALSE:
      return "OV_FALSE";
    case OV_EOF:
      return "OV_EOF";
    case OV_HOLE:
      return "OV_HOLE";
    case OV_EREAD:
      return "OV_EREAD";
    case OV_EFAULT:
      return "OV_EFAULT";
    case OV_EIMPL:
      return "OV_EIMPL";
    case OV_EINVAL:
      return "OV_EINVAL";
    case OV_ENOTVORBIS:
      return "OV_ENOTVORBIS";
    case OV_EBADHEADER:
      return "OV_EBADHEADER";
    case OV_EVERSION:
      return "OV_EVERSION";
    case OV_ENOTAUDIO:
      return "OV_ENOTAUDIO";
    case OV_EBADPACKET:
      return "OV_EBADPACKET";
    case OV_EBADLINK:
      return "OV_EBADLINK";
    case OV_ENOSEEK:
      return "OV_ENOSEEK";
    default:
      return "Unknown";
  }
}

OpenedDecoder OpenOgg(const std::filesystem::path& path) {
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  if (stream == nullptr)
    return {nullptr, "Cannot open " + path.string() + ": " + std::strerror(errno)};
  auto decoder = std::make_unique<OggDecoder>();
  const ov_callbacks callbacks{ReadStream, SeekStream, CloseStream, TellStream};
  // On success the record takes over the FILE, and ov_clear in the destructor later closes it
  // through CloseStream.
  const int result = ov_open_callbacks(stream, decoder->file(), nullptr, 0, callbacks);
  if (result != 0) {
    // A failed open leaves the stream to us and the record already cleared.
    std::fclose(stream);
    *decoder->file() = OggVorbis_File{};
    return {nullptr, "ov_open_callbacks failed: " + OggOpenErrorName(result)};
  }
  // -1 asks for the current link, which right after opening is the first one.
  const vorbis_info* info = ov_info(decoder->file(), -1);
  // The early return destroys the decoder, whose ov_clear also closes the stream.
  if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
    return {nullptr, path.string() + ": an Ogg stream of " +
                         std::to_string(info != nullptr ? info->channels : 0) +
                         " channels cannot be played (mono or stereo only)"};
  }
  decoder->set_format(PcmFormat{info->channels, static_cast<int>(info->rate), 16});
  return {std::move(decoder), {}};
}

}  // namespace mizuto::audio
