// The entries of the data archive "quil.dat", by kind, as the bytes to store.
//
// JPEG pictures: "splash" (362 x 225), "b1" and "b2" (120 x 24, button face and its hover),
// "frame" (103 x 408, left frame of the start screen), "geisha" (495 x 408, the start-screen
// picture at x = 103), "pform" (92 x 256, the old-style Hall of Fame panel), "pentes"
// (256 x 18, the highlight gradient of bars), "trl" (240 x 96, the start-screen logo),
// "screen1".."screen7" and "scr3d1".."scr3d7" (300 x 200 previews), and "MAJ_FT", "MAJ_BK",
// "MAJ_RT", "MAJ_LF", "MAJ_DN", "MAJ_UP" (512 x 512 skybox faces).
// Raw: "mesh1".."mesh4" in the mesh stream format.
// Windows bitmaps, named by number: "2" and "3" (13 x 15 tile icons), the mood pictures
// 14..25 and 37..39 (bases 92 x 166 and their face overlays), "34" (16 x 16 program icon),
// "69" (DirectX settings icon), "70".."76" (the seven games' menu icons), "100".."102"
// (2D-3D, Help and Selector icons) and "110".."115" (Layout, Tileset, Background, Music,
// Hall of Fame and Save menu icons), all 16 x 16 on black, which is transparent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mizuto::generator {

struct ArchiveEntry {
  std::string name;
  std::vector<std::uint8_t> bytes;
};
using ArchiveEntries = std::vector<ArchiveEntry>;

ArchiveEntries InterfaceEntries();
ArchiveEntries PreviewEntries();
ArchiveEntries SkyboxEntries();
ArchiveEntries MeshEntries();
ArchiveEntries IconEntries();
ArchiveEntries MoodEntries();

}  // namespace mizuto::generator
