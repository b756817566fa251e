// Loading a layout file into the current layout, with the fallback to "Traditional".
#pragma once

#include <string>

#include "core/layout_file.h"

namespace mizuto::core {

inline constexpr std::string_view kRandomLayoutMarker = "*random";
inline constexpr std::string_view kFallbackLayoutName = "Traditional";
inline constexpr std::string_view kMakerAddress = "https://www.mizuto.example";

enum class MessageKind { kWarning, kError, kInformation, kConfirmation };

// What loading a layout needs from the program around it.
class LayoutHost {
 public:
  virtual ~LayoutHost() = default;
  virtual std::string Translate(const std::string& english) = 0;
  virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;  // OK button
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void BeginGame() = 0;
  virtual void UpdateGameType() = 0;
  virtual void ClearHallOfFameRank() = 0;
  // True while the settings are applied at start-up.
  virtual bool IsLoading() const = 0;
  // The Layout menu list: positions 1..LayoutCount(), names without extension.
  virtual int LayoutCount() const = 0;
  virtual std::string LayoutName(int position) const = 0;
  virtual void SetLayoutKey(int key) = 0;
  // Folder of the layouts with a trailing separator.
  virtual std::string LayoutsFolder() const = 0;
};

// The loaded layout: the grid that dealing starts from and its comment (display name).
struct CurrentLayout {
  LayoutCells cells;
  std::string comment;
};

enum class RunLayoutResult {
  kLoaded,       // the file at the path was loaded
  kFellBack,     // wrong header: "Traditional" was loaded instead
  kWrongHeader,  // wrong header and the fallback had a wrong header too: nothing loaded
};

// Loads the layout at path (optionally ending in "*random") into layout, reports and starts a
// game through host as the program does. Wrong headers fall back to "Traditional" at most once.
// Throws LayoutIoError when a file cannot be opened or read; layout is then unchanged.
RunLayoutResult RunLayout(const std::string& path, CurrentLayout& layout, LayoutHost& host);

// Position of "Traditional" in the layout list: the last one of that name, else 1.
int FallbackLayoutPosition(const LayoutHost& host);

}  // namespace mizuto::core
