// Every English text the code hands to a translator literally is in the message list, so the
// shipped languages (checked against that list) translate every message shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "persist/message_catalog.h"

namespace mizuto::persist {
namespace {

// The literal argument of each Translate("..."), translate("...") and LookUpMessage("...")
// call, adjacent literals joined as the compiler joins them.
std::vector<std::string> TranslatedLiterals(const std::string& source) {
  static const std::regex call(
      R"re((?:[Tt]ranslate|LookUpMessage)\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\))re");
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  std::vector<std::string> texts;
  for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
    const std::string arguments = (*it)[1];
    std::string text;
    for (std::sregex_iterator part(arguments.begin(), arguments.end(), literal), last; part != last;
         ++part) {
      // The escapes the messages use: quotes and backslashes.
      const std::string escaped = (*part)[1];
      for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '\\' && i + 1 < escaped.size()) ++i;
        text += escaped[i];
      }
    }
    texts.push_back(text);
  }
  return texts;
}

TEST(MessageSourcesTest, FindsJoinedLiteralsOnly) {
  EXPECT_EQ(TranslatedLiterals("Translate(\"Do \"\n   \"it\"); translate(name); "
                               "LookUpMessage(\"OK\") + Translate(\"a\") + \"b\" "
                               "+ Translate(\"say \\\"hi\\\"\")"),
            (std::vector<std::string>{"Do it", "OK", "a", "say \"hi\""}));
}

TEST(MessageSourcesTest, EveryTranslatedLiteralOfTheCodeIsAListedMessage) {
  const std::filesystem::path sources = std::filesystem::path(MIZUTO_TEST_DATA_DIR) / "../../src";
  const auto listed = MessageTexts();
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& english : TranslatedLiterals(text.str())) {
      ++found;
      EXPECT_NE(std::find(listed.begin(), listed.end(), english), listed.end())
          << entry.path().filename() << ": \"" << english << "\"";
    }
  }
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace mizuto::persist
