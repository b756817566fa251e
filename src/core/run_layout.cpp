// The layout loading procedure: header check, fallback, status and game start.
#include "core/run_layout.h"

#include <algorithm>

namespace mizuto::core {

namespace {

// Only ASCII A to Z are folded to lower case; every other byte must be equal, and strings of
// different lengths never match.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// path is taken by value because the random marker is stripped from this copy before the file is
// read.
RunLayoutResult Run(std::string path, CurrentLayout& layout, LayoutHost& host,
                    bool fallback_allowed) {
  bool random = false;
  // A path ending in the marker loads the file without it. The flag then suppresses the
  // wrong-header message, the status text and the new game.
  if (path.size() >= kRandomLayoutMarker.size() &&
      path.compare(path.size() - kRandomLayoutMarker.size(), kRandomLayoutMarker.size(),
                   kRandomLayoutMarker) == 0) {
    path.resize(path.size() - kRandomLayoutMarker.size());
    random = true;
  }

  // layout is written only after the header check passes, so a wrong header or an exception from
  // reading leaves it untouched.
  const LayoutText text = ParseLayoutText(ReadFileBytes(path));

  if (!IsLayoutHeader(text.header)) {
    if (!random) {
      host.ShowMessage(MessageKind::kError,
                       host.Translate("You are trying to play a layout intended for use with") +
                           " " + text.header + "\r\n" + host.Translate("Please upgrade Mizuto at") +
                           " " + std::string(kMakerAddress));
    }
    // A broken "Traditional" would lead back to itself: fall back only once.
    if (!fallback_allowed) return RunLayoutResult::kWrongHeader;
    const int position = FallbackLayoutPosition(host);
    // The fallback key is stored before the nested load, so it stays set even when that load also
    // has a wrong header.
    host.SetLayoutKey(position);
    std::string fallback = host.LayoutsFolder() + host.LayoutName(position) + ".lay";
    if (random) fallback += kRandomLayoutMarker;
    // The nested call passes fallback_allowed false, so recursion stops one level deep. Its
    // kLoaded is reported as kFellBack, and its kWrongHeader passes through.
    const RunLayoutResult nested = Run(fallback, layout, host, false);
    return nested == RunLayoutResult::kLoaded ? RunLayoutResult::kFellBack : nested;
  }

  layout.comment = text.comment;
  layout.cells = text.cells;
  host.ClearHallOfFameRank();
  // At start-up or in random mode, no status is shown and no game is begun, but UpdateGameType
  // still runs.
  if (!host.IsLoading() && !random) {
    host.ShowStatus(host.Translate("Layout") + " \x93" + layout.comment + "\x94 " +
                    host.Translate("selected."));
    host.BeginGame();
  }
  host.UpdateGameType();
  return RunLayoutResult::kLoaded;
}

}  // namespace

int FallbackLayoutPosition(const LayoutHost& host) {
  int found = 1;
  const int count = std::min(host.LayoutCount(), 999);
  for (int p = 1; p <= count; ++p) {
    if (SameNameIgnoringCase(host.LayoutName(p), kFallbackLayoutName)) found = p;
  }
  return found;
}

RunLayoutResult RunLayout(const std::string& path, CurrentLayout& layout, LayoutHost& host) {
  return Run(path, layout, host, true);
}

}  // namespace mizuto::core
