// Tests of writing the data archive: creation, packed and secured entries, updates.
#include <gtest/gtest.h>

#include <stdexcept>

#include "persist/vtdb_unit.h"
#include "unit/persist/archive_test_support.h"

namespace mizuto::persist {
namespace {

using testing::Bytes;
using testing::Get32;

// Sets the file, mode and library path, then returns the same component so the caller can set more
// properties in one expression.
TVTDb& Prepare(TVTDb& db, const std::string& path, TOpenModes mode) {
  db.FileName = path;
  db.OpenMode = mode;
  db.LibraryPath = testing::PDrawExPath();
  return db;
}

TEST(ArchiveWrite, CreatingWritesExactlyTheHeader) {
  for (bool secure : {false, true}) {
    testing::ScratchDir dir;
    const std::string path = dir.File("new.dat");
    TVTDb db;
    Prepare(db, path, opUpdate).Secure = secure;
    ASSERT_EQ(db.Open(), vtdbOk);
    const Bytes f = testing::ReadAll(path);
    ASSERT_EQ(f.size(), 64u);
    // The first 21 bytes are the VTDB signature, two header floats, an entry count of 0, a
    // directory offset of 64 and, at byte 20, the Secure flag. Everything after that, up to byte
    // 64, is zero.
    const Bytes expected = {'V',  'T', 'D', 'B', 0xCD, 0xCC, 0x8C, 0x3F, 0xCD, 0xCC,  0x8C,
                            0x3F, 0,   0,   0,   0,    64,   0,    0,    0,    secure};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), f.begin()));
    EXPECT_TRUE(std::all_of(f.begin() + 21, f.end(), [](auto b) { return b == 0; }));
    // Closing an archive nothing was added to leaves it as it was.
    EXPECT_EQ(db.Close(), vtdbOk);
    EXPECT_EQ(testing::ReadAll(path), f);
  }
}

TEST(ArchiveWrite, SecuredEntriesNeedTheirPassword) {
  testing::ScratchDir dir;
  const std::string path = dir.File("secure.dat");
  const Bytes secret = testing::Text(std::string(2000, 'a') + "the hidden part");
  {
    TVTDb db;
    // This writer is never closed, so destroying it at the end of the block must commit both
    // entries.
    Prepare(db, path, opOverwrite).Secure = true;
    db.Password = "correct horse";
    ASSERT_EQ(db.Open(), vtdbOk);
    ASSERT_EQ(db.AddEntry("secret", secret), vtdbOk);
    ASSERT_EQ(db.AddEntry("nothing", {}), vtdbOk);
  }
  const Bytes f = testing::ReadAll(path);
  // The last 15 bytes of the secret, "the hidden part", must not appear anywhere in the file as
  // plain bytes.
  EXPECT_EQ(std::search(f.begin(), f.end(), secret.end() - 15, secret.end()), f.end());

  TVTDb db;
  Prepare(db, path, opReadOnly);  // Secure comes from the header, not from the property
  db.Password = "correct horse";
  ASSERT_EQ(db.Open(), vtdbOk);
  EXPECT_TRUE(db.Secure);
  TVTDbEntry e;
  ASSERT_EQ(db.ReadEntry("secret", e), vtdbOk);
  EXPECT_EQ(e.Data, secret);
  // Secured entries carry flags of 3, against 1 for plain ones.
  EXPECT_EQ(e.Flags, 3u);
  EXPECT_EQ(db.ReadEntry("nothing", e), vtdbOk);
  // A wrong, empty or longer password fails the checksum and empties the output.
  for (const char* wrong : {"correct horsf", "", "correct horse battery"}) {
    db.Password = wrong;
    EXPECT_EQ(db.ReadEntry("secret", e), vtdbBadChecksum) << wrong;
    EXPECT_TRUE(e.Data.empty());
  }
}

TEST(ArchiveWrite, UpdatingAddsAndReplacesEntriesKeepingTheOthers) {
  testing::ScratchDir dir;
  const std::string path = dir.File("u.dat");
  {
    TVTDb db;
    ASSERT_EQ(Prepare(db, path, opUpdate).Open(), vtdbOk);
    ASSERT_EQ(db.AddEntry("b1", testing::Text("first b1")), vtdbOk);
    ASSERT_EQ(db.AddEntry("pform", testing::Noise(10000, 3)), vtdbOk);
  }
  TVTDb db;
  ASSERT_EQ(Prepare(db, path, opUpdate).Open(), vtdbOk);
  ASSERT_EQ(db.Count(), 2);
  // "B1" replaces "b1" because names match without regard to case, so the count becomes 3, not 4.
  ASSERT_EQ(db.AddEntry("B1", testing::Text("second b1")), vtdbOk);
  ASSERT_EQ(db.AddEntry("trl", testing::Text("trl")), vtdbOk);
  EXPECT_EQ(db.Count(), 3);
  // Reading in the same session sees what was just added.
  TVTDbEntry e;
  ASSERT_EQ(db.ReadEntry("b1", e), vtdbOk);
  EXPECT_EQ(e.Data, testing::Text("second b1"));
  ASSERT_EQ(db.Close(), vtdbOk);

  TVTDb again;
  ASSERT_EQ(Prepare(again, path, opReadOnly).Open(), vtdbOk);
  EXPECT_EQ(again.Count(), 3);
  EXPECT_EQ(again.ReadEntry("pform", e), vtdbOk);
  EXPECT_EQ(e.Data, testing::Noise(10000, 3));
  EXPECT_EQ(again.ReadEntry("trl", e), vtdbOk);
  // Adding to a read-only archive is an I/O error.
  EXPECT_EQ(again.AddEntry("x", testing::Text("x")), vtdbIoError);
}

TEST(ArchiveWrite, UnflushedEntriesLeaveTheCommittedArchiveIntact) {
  testing::ScratchDir dir;
  const std::string path = dir.File("c.dat");
  TVTDb db;
  ASSERT_EQ(Prepare(db, path, opOverwrite).Open(), vtdbOk);
  ASSERT_EQ(db.AddEntry("geisha", testing::Text("kept")), vtdbOk);
  // Flush commits what was added so far, leaving the next add pending.
  ASSERT_EQ(db.Flush(), vtdbOk);
  ASSERT_EQ(db.AddEntry("pentes", testing::Text("pending")), vtdbOk);

  // Another reader of the file meanwhile sees the last committed directory, whole.
  TVTDb other;
  ASSERT_EQ(Prepare(other, path, opReadOnly).Open(), vtdbOk);
  // Only the flushed entry is visible to the second reader.
  EXPECT_EQ(other.Count(), 1);
  TVTDbEntry e;
  EXPECT_EQ(other.ReadEntry("geisha", e), vtdbOk);
  EXPECT_EQ(other.ReadEntry("pentes", e), vtdbNotFound);
}

TEST(ArchiveWrite, BuildingTwiceGivesTheSameBytes) {
  testing::ScratchDir dir;
  // Both builds use the same password and data, so their bytes must be identical even when
  // secured.
  for (const char* name : {"one.dat", "two.dat"}) {
    TVTDb db;
    Prepare(db, dir.File(name), opOverwrite).Secure = true;
    db.Password = "pw";
    ASSERT_EQ(db.Open(), vtdbOk);
    ASSERT_EQ(db.AddEntry("mesh1", testing::Noise(4000, 9)), vtdbOk);
    ASSERT_EQ(db.AddEntry("mesh2", Bytes(4000, 1)), vtdbOk);
  }
  const Bytes one = testing::ReadAll(dir.File("one.dat"));
  EXPECT_EQ(one, testing::ReadAll(dir.File("two.dat")));
  // Directory right after the last block, header pointing at it.
  EXPECT_EQ(Get32(one, 12), 2u);
  // The directory offset plus two 64-byte records reaches exactly the end of the file.
  EXPECT_EQ(Get32(one, 16) + 2 * 64, one.size());
}

TEST(ArchiveWrite, RefusesNamesTheFormatCannotHold) {
  testing::ScratchDir dir;
  TVTDb db;
  ASSERT_EQ(Prepare(db, dir.File("n.dat"), opOverwrite).Open(), vtdbOk);
  // Empty names and names over 31 characters throw instead of returning a code, while 31
  // characters fit.
  EXPECT_THROW(db.AddEntry("", testing::Text("x")), std::invalid_argument);
  EXPECT_THROW(db.AddEntry(std::string(32, 'n'), testing::Text("x")), std::invalid_argument);
  EXPECT_EQ(db.AddEntry(std::string(31, 'n'), testing::Text("x")), vtdbOk);
  // Changing the library path after Open makes the next AddEntry return vtdbNoLibrary.
  db.LibraryPath = dir.File("missing.so");
  EXPECT_EQ(db.AddEntry("scr3d1", testing::Text("x")), vtdbNoLibrary);
}

}  // namespace
}  // namespace mizuto::persist
