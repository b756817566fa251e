// Byte layout of the data archive: the 64-byte header, directory records and entry names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mizuto::persist::vtdb {

inline constexpr std::uint32_t kDefaultSignature = 0x42445456;  // the bytes "VTDB"
inline constexpr std::size_t kHeaderSize = 64;
inline constexpr std::size_t kRecordSize = 64;
inline constexpr std::size_t kMaxNameLength = 31;
inline constexpr float kCreatedVersion = 1.1f;
// Archives that need a newer reader than this are refused.
inline constexpr float kReaderVersion = 1.11f;
// Entry flag set on enciphered entries; older archives use the flags as the packing mode.
inline constexpr std::uint32_t kFlagEnciphered = 2;
// No entry the program ships comes near this; a damaged record must not make us allocate gigabytes.
inline constexpr std::uint32_t kMaxEntrySize = 256u << 20;

using Block = std::array<std::uint8_t, 64>;

struct Header {
  std::uint32_t Signature = kDefaultSignature;
  float Version = kCreatedVersion;
  float NeedVersion = kCreatedVersion;
  std::uint32_t Count = 0;
  std::uint32_t DirOffset = kHeaderSize;
  bool Secure = false;
};

struct Record {
  std::string Name;  // as stored, at most 31 characters
  std::uint32_t Flags = 0;
  std::uint32_t Offset = 0;
  std::uint32_t Crc = 0;
  std::uint32_t BlockSize = 0;  // 64 + packed size
  std::uint32_t UnpackedSize = 0;
};

Block EncodeHeader(const Header& h);
Header DecodeHeader(const Block& b);
Block EncodeRecord(const Record& r);
// A length byte above 31 is clamped so a damaged record cannot name bytes outside its field.
Record DecodeRecord(const std::uint8_t* bytes);

// The form names are compared in: upper-cased (ASCII) and cut to 31 characters.
std::string LookupName(std::string_view name);

// True when an entry block's copy of its record agrees with the directory's.
bool SameRecord(const Record& a, const Record& b);

// True for archives written before entries carried explicit flags (format below 1.1).
inline bool IsOldFormat(const Header& h) {
  return !(h.Version >= kCreatedVersion);
}

}  // namespace mizuto::persist::vtdb
