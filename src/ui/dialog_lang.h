// TLangForm: the start-up options dialog (language and a few 3D and sound options). It
// reports the choices as data; applying them is the program's work.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/control_check_box.h"
#include "ui/control_list_box.h"
#include "ui/form.h"

namespace mizuto::ui {

// The language name for a Windows language identifier; "English" for any other.
std::string DefaultLanguageName(std::uint16_t language_id);

// What the dialog opens with.
struct LangFormInput {
  std::vector<std::string> languages;  // captions of the Language menu
  std::string checked_language;        // the checked Language item
  std::uint16_t user_language_id = 0x0409;
  int first_launch = 0;
  bool maximize = false;
  bool playing_in_window = false;
  bool mod_library_present = false;  // "libmppsdk.so" stands beside the program
  bool mod_enabled = false;
  bool start_3d = true;
  bool camera_animations = true;
  bool particle_animations = true;
  int contemplation = 0;
  bool music = true;
  bool sound_effects = true;
  bool hires_textures = false;
  bool quality_item = false;
};

// What OK sets.
struct LangFormChoice {
  std::string language;
  int contemplation = 0;  // 4 (Follow Me slow) when checked, else 0
  bool music = true;
  bool sound_effects = true;
  std::optional<bool> maximize;   // only when the taskbar box was enabled
  bool mod_player = false;        // also the DirectMusic item
  bool choose_mod_music = false;  // pick "(mod) a world against me 2"
  bool start_3d = true;           // and the 2D emulation item, applied as if clicked
  bool animations = true;         // camera and particle animations
  bool sky_box = false;           // when animations are on
  bool hires_textures = false;
  bool quality_item = true;
  int first_launch = 2;
  bool show_options_at_startup = false;
};

inline constexpr const char* kModMusic = "(mod) a world against me 2";

class TLangForm : public Form {
 public:
  // on_language runs for each language clicked (and for the default one chosen on the very
  // first start): the program checks its menu item, writes Language and translates this form.
  TLangForm(const LangFormInput& input, std::function<void(const std::string&)> on_language);

  // The choices as OK leaves them.
  LangFormChoice Choice() const;

  TListBox& languages() const { return *languages_; }
  TCheckBox& box(std::string_view name) const;

 private:
  void LanguageClicked();

  LangFormInput input_;
  std::function<void(const std::string&)> on_language_;
  TListBox* languages_;
  std::string chosen_;
};

}  // namespace mizuto::ui
