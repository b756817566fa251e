// Writes "quil.dat" with the archive component itself, beside the target, then moves it in.
#include "generator/archive_step.h"

#include <system_error>

#include "generator/archive_content.h"
#include "persist/vtdb_unit.h"

namespace mizuto::generator {

namespace {

void Check(int result, const std::string& what) {
  if (result != persist::vtdbOk)
    throw GenerationError(what + " failed with archive result " + std::to_string(result));
}

}  // namespace

void GenerateArchive(const GeneratorContext& context) {
  ArchiveEntries entries;
  for (auto part :
       {InterfaceEntries, PreviewEntries, SkyboxEntries, MeshEntries, IconEntries, MoodEntries}) {
    ArchiveEntries more = part();
    for (auto& entry : more) entries.push_back(std::move(entry));
  }

  std::error_code error;
  std::filesystem::create_directories(context.out, error);
  const std::filesystem::path target = context.out / "quil.dat";
  const std::filesystem::path building = context.out / "quil.dat.building";
  {
    persist::TVTDb archive;
    archive.FileName = building.string();
    archive.OpenMode = persist::opOverwrite;
    archive.LibraryPath = context.pdrawex_library;
    Check(archive.Open(), "creating " + building.string());
    for (const ArchiveEntry& entry : entries)
      Check(archive.AddEntry(entry.name, entry.bytes), "adding " + entry.name);
    Check(archive.Close(), "writing the directory of " + building.string());
  }
  // The program never sees a half-built archive: the finished file replaces the old one whole.
  std::filesystem::rename(building, target, error);
  if (error) throw GenerationError("cannot move " + building.string() + " into place");
}

}  // namespace mizuto::generator
