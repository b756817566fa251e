// Locale names to Windows language identifiers (primary language | sub-language << 10).
#include "platform/locale_language.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace mizuto::platform {

namespace {

struct LocaleEntry {
  std::string_view name;  // "ll" for the language's main country, "ll_CC" for others
  uint16_t id;
};

// Specific countries first so that "fr_CA" wins over "fr".
constexpr std::array kLocales{
    LocaleEntry{"af", 0x0436},    LocaleEntry{"ca", 0x0403},    LocaleEntry{"zh_CN", 0x0804},
    LocaleEntry{"zh_SG", 0x1004}, LocaleEntry{"zh_TW", 0x0404}, LocaleEntry{"zh_HK", 0x0C04},
    LocaleEntry{"zh", 0x0804},    LocaleEntry{"hr", 0x041A},    LocaleEntry{"cs", 0x0405},
    LocaleEntry{"da", 0x0406},    LocaleEntry{"nl_BE", 0x0813}, LocaleEntry{"nl", 0x0413},
    LocaleEntry{"fi", 0x040B},    LocaleEntry{"fr_BE", 0x080C}, LocaleEntry{"fr_CA", 0x0C0C},
    LocaleEntry{"fr_CH", 0x100C}, LocaleEntry{"fr_LU", 0x140C}, LocaleEntry{"fr", 0x040C},
    LocaleEntry{"de_CH", 0x0807}, LocaleEntry{"de_AT", 0x0C07}, LocaleEntry{"de_LU", 0x1007},
    LocaleEntry{"de_LI", 0x1407}, LocaleEntry{"de", 0x0407},    LocaleEntry{"el", 0x0408},
    LocaleEntry{"he", 0x040D},    LocaleEntry{"hu", 0x040E},    LocaleEntry{"it_CH", 0x0810},
    LocaleEntry{"it", 0x0410},    LocaleEntry{"ja", 0x0411},    LocaleEntry{"ko", 0x0412},
    LocaleEntry{"lt", 0x0427},    LocaleEntry{"nb", 0x0414},    LocaleEntry{"no", 0x0414},
    LocaleEntry{"nn", 0x0814},    LocaleEntry{"pl", 0x0415},    LocaleEntry{"pt_BR", 0x0416},
    LocaleEntry{"pt", 0x0816},    LocaleEntry{"ro", 0x0418},    LocaleEntry{"ru", 0x0419},
    LocaleEntry{"sr", 0x0C1A},    LocaleEntry{"sk", 0x041B},    LocaleEntry{"sl", 0x0424},
    LocaleEntry{"es_MX", 0x080A}, LocaleEntry{"es_AR", 0x2C0A}, LocaleEntry{"es", 0x0C0A},
    LocaleEntry{"sv_FI", 0x081D}, LocaleEntry{"sv", 0x041D},    LocaleEntry{"tr", 0x041F},
    LocaleEntry{"uk", 0x0422},    LocaleEntry{"en_GB", 0x0809}, LocaleEntry{"en_AU", 0x0C09},
    LocaleEntry{"en_CA", 0x1009}, LocaleEntry{"en", 0x0409},
};

constexpr uint16_t kUsEnglish = 0x0409;

}  // namespace

// Cuts off codeset and modifier, turns hyphens into underscores and looks up the full "ll_CC"
// before the bare language: "fr-CA.UTF-8" becomes "fr_CA" and gives 0x0C0C, while "fr_XX" misses
// and its "fr" gives 0x040C. Matching is case-sensitive, so "FR_CA" and "C" both fall to US
// English.
uint16_t LanguageIdFromLocaleName(const std::string& locale) {
  // "ll_CC.codeset@modifier" → "ll_CC"
  std::string base = locale.substr(0, locale.find_first_of(".@"));
  // Lets tags written "pt-BR" match the table's "pt_BR".
  for (char& c : base) {
    if (c == '-') c = '_';
  }
  // Everything before the first underscore, or the whole name when it has none.
  const std::string language = base.substr(0, base.find('_'));
  // An exact match first, so a country entry is found wherever it sits relative to its bare
  // language.
  for (const auto& entry : kLocales) {
    if (entry.name == base) return entry.id;
  }
  for (const auto& entry : kLocales) {
    if (entry.name == language) return entry.id;
  }
  return kUsEnglish;
}

// The first variable that is set and non-empty decides alone: LC_ALL=C with LANG=de_DE gives
// 0x0409, not German.
uint16_t UserDefaultLanguageId() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) {
      return LanguageIdFromLocaleName(value);
    }
  }
  return kUsEnglish;
}

}  // namespace mizuto::platform
