/*
 * Checks how text with colour tags is split into lines, each a list of runs that carry a colour or
 * none.
 */
#include <gtest/gtest.h>

#include "platform/ui/Markup.h"

namespace {

using platform::Color;
using platform::Markup;
using platform::TextLine;
using platform::TextRun;

// The same colours as the tags c83232 and 009600: hex c8 is 200, 32 is 50 and 96 is 150.
const Color Red{200 / 255.0f, 50 / 255.0f, 50 / 255.0f};
const Color Green{0, 150 / 255.0f, 0};

TEST(Markup, ParsesColourTagsEndTagsAndLineFeeds) {
  struct Case {
    const char* text;
    std::vector<TextLine> lines;
  };
  // Colours nest: after a red "a" and a green "b", the first [-] returns to red for "c" and the
  // second to no colour for "d". Malformed tags stay in the text, yet a [-] with no colour open is
  // still removed and can split a run.
  const Case cases[] = {
      {"", {{}}},
      {"plain", {{{"plain", std::nullopt}}}},
      {"[c83232]red[-] plain", {{{"red", Red}, {" plain", std::nullopt}}}},
      {"[C83232]upper", {{{"upper", Red}}}},
      {"[c83232]a[009600]b[-]c[-]d", {{{"a", Red}, {"b", Green}, {"c", Red}, {"d", std::nullopt}}}},
      {"[c83232]two\nlines[-]", {{{"two", Red}}, {{"lines", Red}}}},
      {"a\r\n\nb", {{{"a", std::nullopt}}, {}, {{"b", std::nullopt}}}},
      {"[-]extra end", {{{"extra end", std::nullopt}}}},
      {"[red]named[-] [12345]x [gg0000]y [c8323]z",
       {{{"[red]named", std::nullopt}, {" [12345]x [gg0000]y [c8323]z", std::nullopt}}}},
      {"MAX: [c83232]57", {{{"MAX: ", std::nullopt}, {"57", Red}}}},
      {"Счёт [009600]5[-]", {{{"Счёт ", std::nullopt}, {"5", Green}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Markup::Parse(c.text), c.lines) << c.text;
}

}  // namespace
