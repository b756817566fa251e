// Byte layout of the data archive: the 64-byte header, directory records and entry names.
#include "persist/vtdb_format.h"

#include <algorithm>
#include <bit>

namespace mizuto::persist::vtdb {
namespace {

// Little-endian whatever the host's byte order: 0x11223344 is stored as 44 33 22 11.
void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t Get32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

}  // namespace

// Only bytes 0 to 20 are used and the rest of the block stays zero. The floats are stored by their
// bit pattern, so decoding gives back exactly the same values.
Block EncodeHeader(const Header& h) {
  Block b{};
  Put32(&b[0], h.Signature);
  Put32(&b[4], std::bit_cast<std::uint32_t>(h.Version));
  Put32(&b[8], std::bit_cast<std::uint32_t>(h.NeedVersion));
  Put32(&b[12], h.Count);
  Put32(&b[16], h.DirOffset);
  b[20] = h.Secure ? 1 : 0;
  return b;
}

Header DecodeHeader(const Block& b) {
  Header h;
  h.Signature = Get32(&b[0]);
  h.Version = std::bit_cast<float>(Get32(&b[4]));
  h.NeedVersion = std::bit_cast<float>(Get32(&b[8]));
  h.Count = Get32(&b[12]);
  h.DirOffset = Get32(&b[16]);
  // Only a byte of exactly 1 means secured; any other value reads as false.
  h.Secure = b[20] == 1;
  return h;
}

// Byte 0 holds the name length, bytes 1 to 31 the name, and bytes 32 to 51 the five fields. A
// longer name is cut to 31 characters without any error.
Block EncodeRecord(const Record& r) {
  Block b{};
  const std::size_t n = std::min(r.Name.size(), kMaxNameLength);
  b[0] = static_cast<std::uint8_t>(n);
  std::copy_n(r.Name.begin(), n, b.begin() + 1);
  Put32(&b[32], r.Flags);
  Put32(&b[36], r.Offset);
  Put32(&b[40], r.Crc);
  Put32(&b[44], r.BlockSize);
  Put32(&b[48], r.UnpackedSize);
  return b;
}

// The caller must supply 64 readable bytes.
Record DecodeRecord(const std::uint8_t* bytes) {
  Record r;
  const std::size_t n = std::min<std::size_t>(bytes[0], kMaxNameLength);
  r.Name.assign(reinterpret_cast<const char*>(bytes + 1), n);
  r.Flags = Get32(bytes + 32);
  r.Offset = Get32(bytes + 36);
  r.Crc = Get32(bytes + 40);
  r.BlockSize = Get32(bytes + 44);
  r.UnpackedSize = Get32(bytes + 48);
  return r;
}

// Only ASCII a to z are changed. The cut comes first, so two names that agree in their first 31
// characters look up the same entry.
std::string LookupName(std::string_view name) {
  std::string s(name.substr(0, kMaxNameLength));
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Offset is not part of the comparison.
bool SameRecord(const Record& a, const Record& b) {
  return a.Name == b.Name && a.Crc == b.Crc && a.Flags == b.Flags && a.BlockSize == b.BlockSize &&
         a.UnpackedSize == b.UnpackedSize;
}

}  // namespace mizuto::persist::vtdb
