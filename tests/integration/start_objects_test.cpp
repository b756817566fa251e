// The start-screen objects as the program reads them from its archive: a damaged mesh stream is
// left out with a line on the error output, the others still turn, and none at all means a
// still start screen.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "integration/content_generated.h"
#include "persist/vtdb_unit.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The four streams of the generated archive.
std::array<Bytes, 4> GeneratedMeshes() {
  ScratchFolder folder("meshes");
  std::array<Bytes, 4> meshes;
  if (RunGenerator(folder.path(), "archive") != 0) return meshes;
  persist::TVTDb archive;
  archive.FileName = (folder.path() / "quil.dat").string();
  archive.OpenMode = persist::opReadOnly;
  archive.LibraryPath = MIZUTO_PDRAWEX_LIBRARY;
  if (archive.Open() != persist::vtdbOk) return meshes;
  for (int i = 0; i < 4; ++i) {
    persist::TVTDbEntry entry;
    archive.ReadEntry("mesh" + std::to_string(i + 1), entry);
    meshes[static_cast<size_t>(i)] = std::move(entry.Data);
  }
  return meshes;
}

Bytes Cut(Bytes b) {
  b.resize(b.size() - 1);
  return b;
}

Bytes Resigned(Bytes b) {
  std::memcpy(b.data(), "Simplified_X01  ", 16);
  return b;
}

// An index past the last vertex in the first triangle.
Bytes Overreaching(Bytes b) {
  const size_t vertices = b[16] | (b[17] << 8);
  const size_t first_index = 256 + 40 * vertices;
  b[first_index] = static_cast<std::uint8_t>(vertices & 0xFF);
  b[first_index + 1] = static_cast<std::uint8_t>(vertices >> 8);
  return b;
}

TEST(StartObjectsArchiveTest, DamagedStreamsAreLeftOutAndTheRestStillTurn) {
  const std::array<Bytes, 4> good = GeneratedMeshes();
  for (const Bytes& mesh : good) ASSERT_GT(mesh.size(), 256u);
  const struct Case {
    const char* what;
    std::array<Bytes, 4> streams;  // an empty stream is no entry at all
    std::vector<std::string> complaints;
    bool turning;
  } cases[] = {
      {"all whole", good, {}, true},
      {"three damaged, one missing, none left",
       {Cut(good[0]), Resigned(good[1]), Overreaching(good[2]), Bytes{}},
       {"\"mesh1\" left out: the indices are cut short",
        "\"mesh2\" left out: not a mesh stream", "\"mesh3\" left out: index 0 points past",
        "\"mesh4\" left out: archive error"},
       false},
      {"one whole among damaged ones",
       {Cut(good[0]), good[1], Resigned(good[2]), Resigned(good[3])},
       {"\"mesh1\" left out", "\"mesh3\" left out", "\"mesh4\" left out"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessApp app;
    {
      persist::TVTDb archive;
      archive.FileName = (app.program_folder() / "quil.dat").string();
      archive.OpenMode = persist::opOverwrite;
      archive.LibraryPath = MIZUTO_PDRAWEX_LIBRARY;
      ASSERT_EQ(archive.Open(), persist::vtdbOk);
      for (size_t i = 0; i < c.streams.size(); ++i) {
        if (c.streams[i].empty()) continue;
        ASSERT_EQ(archive.AddEntry("mesh" + std::to_string(i + 1), c.streams[i]),
                  persist::vtdbOk);
      }
      ASSERT_EQ(archive.Close(), persist::vtdbOk);
    }
    std::filesystem::copy_file(MIZUTO_PDRAWEX_LIBRARY, app.program_folder() / "libpdrawex.so");
    ::testing::internal::CaptureStderr();
    app.Start();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(app.form().game_mode(), core::GameMode::kNoGame);
    // Without the running time only the objects change the screen.
    app.form().settings().flags[persist::MenuFlag::kShowTime] = false;
    for (const std::string& complaint : c.complaints) {
      EXPECT_NE(errors.find("Start-screen object " + complaint), std::string::npos)
          << complaint << " not in:\n" << errors;
    }
    if (c.complaints.empty()) {
      EXPECT_EQ(errors.find("Start-screen object"), std::string::npos) << errors;
    }
    EXPECT_EQ(app.form().board_view().start_objects_ready(), c.turning);
    // Long after the start screen has opened and its status message has faded in, frames come
    // only while something turns.
    app.AdvanceMs(10000);
    const double phase = app.form().board_view().start_motion().phase();
    const uint64_t frames = app.form().frames_drawn();
    app.AdvanceMs(1000);
    EXPECT_EQ(app.form().frames_drawn() - frames, c.turning ? 20u : 0u);
    EXPECT_EQ(app.form().board_view().start_motion().phase() > phase, c.turning);
  }
}

}  // namespace
}  // namespace mizuto::testing
