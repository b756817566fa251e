// Reading and checking an archive's header and directory from an open file.
#include "persist/vtdb_directory.h"

#include "persist/vtdb_unit.h"

namespace mizuto::persist::vtdb {

int LoadHeader(const File& file, std::uint32_t signature, Header& out) {
  Block b{};
  if (!file.ReadAt(0, b.data(), b.size())) return vtdbHeaderRead;
  Header h = DecodeHeader(b);
  if (h.Signature != signature) return vtdbBadSignature;
  // Written so that a NaN (a damaged field) is refused too.
  if (!(h.NeedVersion <= kReaderVersion)) return vtdbTooNew;
  out = h;
  return vtdbOk;
}

int LoadDirectory(const File& file, const Header& header, std::vector<Record>& out) {
  // The count comes from the file: check it against the file's size before allocating.
  const std::int64_t size = file.Size();
  const std::uint64_t bytes = std::uint64_t{header.Count} * kRecordSize;
  if (size < 0 || header.DirOffset < kHeaderSize ||
      header.DirOffset + bytes > static_cast<std::uint64_t>(size))
    return vtdbIoError;
  std::vector<std::uint8_t> raw(bytes);
  if (bytes > 0 && !file.ReadAt(header.DirOffset, raw.data(), raw.size())) return vtdbIoError;
  std::vector<Record> dir;
  dir.reserve(header.Count);
  for (std::uint32_t i = 0; i < header.Count; ++i)
    dir.push_back(DecodeRecord(&raw[i * kRecordSize]));
  out = std::move(dir);
  return vtdbOk;
}

}  // namespace mizuto::persist::vtdb
