// Reader of the RTF subset the help pages use: groups, character formatting, font and colour
// tables, escapes and paragraphs. Everything else is skipped, never shown.
#pragma once

#include <cstddef>
#include <string_view>

#include "ui/rtf_document.h"

namespace mizuto::ui {

// Limits that keep a hostile file from costing more than a real page ever would.
inline constexpr int kRtfMaxDepth = 64;
inline constexpr std::size_t kRtfMaxInput = std::size_t{4} << 20;

// Reads a document; never fails: damaged or cut input gives what was read and the flag.
RtfDocument ReadRtf(std::string_view rtf);

}  // namespace mizuto::ui
