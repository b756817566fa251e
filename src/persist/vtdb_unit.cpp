// TVTDb: opening and creating the archive, the directory in memory, picture and bitmap lookups.
#include "persist/vtdb_unit.h"

#include <cerrno>

#include "persist/pdrawex_library.h"
#include "persist/vtdb_directory.h"

namespace mizuto::persist {

using vtdb::File;

TVTDb::~TVTDb() {
  Close();
}

// An empty LibraryPath falls back to the default library path.
std::string TVTDb::Library() const {
  return LibraryPath.empty() ? DefaultPDrawExPath() : LibraryPath;
}

// In opUpdate, only a missing file (ENOENT) leads to creating one; any other open failure is an
// I/O error. kCreateNew refuses a file that appeared in the meantime.
int TVTDb::Open() {
  if (IsOpen()) return vtdbOk;
  File file;
  bool create = false;
  switch (OpenMode) {
    case opReadOnly:
      if (!file.Open(FileName, File::Mode::kRead)) return vtdbIoError;
      break;
    case opUpdate:
      if (!file.Open(FileName, File::Mode::kReadWrite)) {
        if (errno != ENOENT) return vtdbIoError;
        if (!file.Open(FileName, File::Mode::kCreateNew)) return vtdbCannotCreate;
        create = true;
      }
      break;
    case opOverwrite:
      if (!file.Open(FileName, File::Mode::kTruncate)) return vtdbCannotCreate;
      create = true;
      break;
    default:
      return vtdbCannotCreate;
  }

  vtdb::Header header;
  std::vector<vtdb::Record> dir;
  // A new archive gets the default header (Count 0, directory at 64) with the Signature and Secure
  // properties, and it is synced before use.
  if (create) {
    header.Signature = Signature;
    header.Secure = Secure;
    const vtdb::Block b = vtdb::EncodeHeader(header);
    if (!file.WriteAt(0, b.data(), b.size()) || !file.Sync()) return vtdbHeaderWrite;
  } else {
    if (int rc = vtdb::LoadHeader(file, Signature, header); rc != vtdbOk) return rc;
    if (int rc = vtdb::LoadDirectory(file, header, dir); rc != vtdbOk) return rc;
  }
  // The current end of the file is where AddEntry puts the next block, after any existing
  // directory.
  const std::int64_t size = file.Size();
  if (size < 0) return vtdbIoError;

  // Members change only after every check has passed. On an early return the local File closes
  // itself and the component stays closed.
  file_ = std::move(file);
  openPath_ = FileName;
  openMode_ = OpenMode;
  header_ = header;
  directory_ = std::move(dir);
  // The Secure property is overwritten by what the archive's header says.
  Secure = header.Secure;
  end_ = static_cast<std::uint64_t>(size);
  dirty_ = false;
  return vtdbOk;
}

// The file is closed even when Flush fails, so the returned code is the only sign that pending
// entries were lost. header_ is kept.
int TVTDb::Close() {
  if (!IsOpen()) return vtdbOk;
  const int rc = Flush();
  file_.Close();
  directory_.clear();
  return rc;
}

std::string TVTDb::EntryName(int index) const {
  if (index < 0 || index >= Count()) return {};
  return directory_[static_cast<std::size_t>(index)].Name;
}

int TVTDb::ReadPicture(std::string_view name, std::vector<std::uint8_t>& out) {
  out.clear();
  const std::string key = vtdb::LookupName(name);
  // Count() serves as a not-found index: EntryName then gives "", and ReadEntry turns that into
  // vtdbNotFound.
  int index = Count();
  for (int i = 0; i < Count(); ++i) {
    if (vtdb::LookupName(directory_[static_cast<std::size_t>(i)].Name) == key) {
      index = i;
      break;
    }
  }
  TVTDbEntry entry;
  // ReadEntry repeats the lookup in the directory on disk, after flushing pending entries.
  const int rc = ReadEntry(EntryName(index), entry);
  if (rc == vtdbOk) out = std::move(entry.Data);
  return rc;
}

int TVTDb::ReadBitmap(int number, std::vector<std::uint8_t>& out) {
  out.clear();
  // Matched exactly against the stored name: 7 finds "7" but not "07".
  const std::string name = std::to_string(number);
  int index = Count();
  for (int i = 0; i < Count(); ++i) {
    if (directory_[static_cast<std::size_t>(i)].Name == name) {
      index = i;
      break;
    }
  }
  TVTDbEntry entry;
  const int rc = ReadEntry(EntryName(index), entry);
  if (rc == vtdbOk) out = std::move(entry.Data);
  return rc;
}

}  // namespace mizuto::persist
