// TVTDb::ReadEntry: finding an entry on disk, checking its block, unpacking and checksumming it.
#include <algorithm>

#include "persist/pdrawex_library.h"
#include "persist/vtdb_directory.h"
#include "persist/vtdb_unit.h"

namespace mizuto::persist {

using vtdb::File;

int TVTDb::ReadEntry(std::string_view name, TVTDbEntry& out) {
  out = {};
  const std::string key = vtdb::LookupName(name);
  // An empty name is what a failed picture or bitmap lookup asks for: never an entry.
  if (key.empty()) return vtdbNotFound;

  const PDrawExApi* lib = LoadPDrawEx(Library());
  if (lib == nullptr) return vtdbNoLibrary;
  // Blocks added in this session become visible once their directory is on disk.
  if (dirty_) {
    if (int rc = Flush(); rc != vtdbOk) return rc;
  }

  File file;
  if (!file.Open(Path(), File::Mode::kRead)) return vtdbIoError;
  vtdb::Header header;
  std::vector<vtdb::Record> dir;
  if (int rc = vtdb::LoadHeader(file, IsOpen() ? header_.Signature : Signature, header);
      rc != vtdbOk)
    return rc;
  if (int rc = vtdb::LoadDirectory(file, header, dir); rc != vtdbOk) return rc;
  const auto found = std::find_if(dir.begin(), dir.end(), [&](const vtdb::Record& r) {
    return vtdb::LookupName(r.Name) == key;
  });
  if (found == dir.end()) return vtdbNotFound;
  const vtdb::Record& rec = *found;

  // Sizes come from the file: a block shorter than its record copy or an unpacked size beyond
  // anything we ship is damage, not something to allocate for.
  if (rec.BlockSize < vtdb::kRecordSize || rec.UnpackedSize > vtdb::kMaxEntrySize ||
      rec.BlockSize - vtdb::kRecordSize > vtdb::kMaxEntrySize)
    return vtdbBadBlock;
  const std::int64_t size = file.Size();
  if (size < 0 || std::uint64_t{rec.Offset} + rec.BlockSize > static_cast<std::uint64_t>(size))
    return vtdbIoError;
  vtdb::Block copy{};
  if (!file.ReadAt(rec.Offset, copy.data(), copy.size())) return vtdbIoError;
  if (!vtdb::SameRecord(vtdb::DecodeRecord(copy.data()), rec)) return vtdbBadBlock;
  std::vector<std::uint8_t> packed(rec.BlockSize - vtdb::kRecordSize);
  if (!packed.empty() && !file.ReadAt(rec.Offset + vtdb::kRecordSize, packed.data(), packed.size()))
    return vtdbIoError;

  const bool old = vtdb::IsOldFormat(header);
  if (old && (rec.Flags & vtdb::kFlagEnciphered) != 0) return vtdbBadBlock;
  std::vector<std::uint8_t> data(rec.UnpackedSize);
  std::uint32_t produced = rec.UnpackedSize;
  int decoded;
  if (old) {
    // Old archives name the packing mode in the flags; anything the library does not know fails.
    const int mode = rec.Flags > 0xFF ? -1 : static_cast<int>(rec.Flags);
    decoded = lib->DecodeBlock(packed.data(), data.data(), mode,
                               static_cast<std::uint32_t>(packed.size()), &produced);
  } else if (header.Secure) {
    PDrawExKey keyGuard(*lib, Password);
    decoded = keyGuard.Ok() ? lib->DecodeBlock(packed.data(), data.data(), kPDrawModeSecured,
                                               static_cast<std::uint32_t>(packed.size()), &produced)
                            : -1;
  } else {
    decoded = lib->DecodeBlock(packed.data(), data.data(), kPDrawModePacked,
                               static_cast<std::uint32_t>(packed.size()), &produced);
  }
  // A block the library cannot unpack, or one that unpacks to another size, is as damaged as
  // one whose checksum is wrong.
  if (decoded != 0 || produced != rec.UnpackedSize) return vtdbBadChecksum;
  if (lib->CRC32(data.data(), rec.UnpackedSize) != rec.Crc) return vtdbBadChecksum;

  out.Data = std::move(data);
  out.Flags = rec.Flags;
  return vtdbOk;
}

}  // namespace mizuto::persist
