#include "common/values/TextExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/ui/LocalizationTable.h"
#include "tests/support/CultureScope.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

namespace Extensions = common::Extensions;
using platform::Culture;

struct Score {
  std::int64_t value;
  std::string ToString() const { return std::to_string(value); }
};

class LabelText : public testing::Test {
 protected:
  platform::Ref<platform::Label> NewLabel() {
    return world.scene.CreateObject("Label").AddComponent<platform::Label>();
  }

  gptest::HeadlessWorld world;
  platform::Ref<platform::Label> label = NewLabel();
};

TEST_F(LabelText, ColourTagsOnlyWithAClosingTagLineBreaksAlways) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"[red]Hit[-]", "[c83232]Hit[-]"},
      {"[red]Hit", "[red]Hit"},
      {"[grey]a[-] [blue]b [green]c [violet]d [yellow]e [orange]f [red]g",
       "[505050]a[-] [006464]b [009600]c [c832c8]d [ffff00]e [ff5000]f [c83232]g"},
      {"one[newline]two", "one\ntwo"},
      {"a[newline]b[newline]c", "a\nb\nc"},
      {"[newline][newline]", "\n\n"},
      {"[red]one[newline]two[-]", "[c83232]one\ntwo[-]"},
      {"{0}", "{0}"},
      {"[RED]x[-]", "[RED]x[-]"},
  };
  for (const auto& c : cases) {
    Extensions::SetText(label, c.text);
    EXPECT_EQ(label->Text(), c.shown) << c.text;
  }
}

TEST_F(LabelText, FormatsWithArgumentsInTheCurrentCulture) {
  const gptest::CultureScope culture(Culture::Russian());
  Extensions::SetText(label, "MAX: {0}", Score{57});
  EXPECT_EQ(label->Text(), "MAX: 57");
  Extensions::SetText(label, "{0:N0} [red]{1}[-]", 1234567, 2.5);
  EXPECT_EQ(label->Text(), "1\u00A0234\u00A0567 [c83232]2,5[-]");
}

TEST_F(LabelText, AFormattingFailureIsShownAndLogged) {
  gptest::LogCapture log;
  Extensions::SetText(label, "MAX: {1}", 57);
  EXPECT_EQ(label->Text(),
            "Invalid format \"MAX: {1}\": placeholder {1} refers to argument 1, but there is 1 argument.");
  ASSERT_EQ(log.Count(platform::LogType::Exception), 1);
  EXPECT_TRUE(log.Contains("FormatException: " + label->Text()));
}

TEST_F(LabelText, AnEmptyTextClearsTheLabel) {
  Extensions::SetText(label, "something");
  Extensions::SetText(label, "", 1, 2);
  EXPECT_EQ(label->Text(), "");
}

TEST_F(LabelText, AMissingLabelThrowsEvenForAnEmptyText) {
  const platform::Ref<platform::Label> unset;
  platform::Ref<platform::Label> destroyed = NewLabel();
  platform::Destroy(destroyed->Owner());
  world.Frames(1);
  for (const auto& missing : {unset, destroyed}) {
    EXPECT_THROW(Extensions::SetText(missing, ""), platform::Exception);
    EXPECT_THROW(Extensions::SetText(missing, "MAX: {0}", 1), platform::Exception);
    EXPECT_THROW(Extensions::SetText(missing, 1.0f), platform::Exception);
    EXPECT_THROW(Extensions::SetLocalizedText(missing, ""), platform::Exception);
  }
}

TEST_F(LabelText, NumbersInTheInvariantOrTheCurrentCulture) {
  const gptest::CultureScope culture(Culture::Russian());
  const struct {
    void (*write)(const platform::Ref<platform::Label>&);
    const char* shown;
  } cases[] = {
      {[](const auto& l) { Extensions::SetText(l, 12); }, "12"},
      {[](const auto& l) { Extensions::SetText(l, 0.5f); }, "0.5"},
      {[](const auto& l) { Extensions::SetText(l, 1234567.0f); }, "1234567"},
      {[](const auto& l) { Extensions::SetText(l, 0.1f); }, "0.1"},
      {[](const auto& l) { Extensions::SetTextLong(l, 1234.9); }, "1234"},
      {[](const auto& l) { Extensions::SetTextLong(l, 3.99); }, "3"},
      {[](const auto& l) { Extensions::SetTextLong(l, -0.5); }, "-1"},
      {[](const auto& l) { Extensions::SetTextLong(l, 123456789012345.0); }, "123456789012345"},
      {[](const auto& l) { Extensions::SetText(l, -0.0f); }, "0"},
      {[](const auto& l) { Extensions::SetTextLong(l, -0.0); }, "0"},
      {[](const auto& l) { Extensions::SetText(l, 10000005.0f); }, "1.000001E+07"},
      {[](const auto& l) { Extensions::SetLocalizedText(l, 2.5f); }, "2,5"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].write(label);
    EXPECT_EQ(label->Text(), cases[i].shown) << i;
  }
}

TEST_F(LabelText, EmbeddedKeysAreLookedUpWithTheirPercentSigns) {
  platform::LocalizationTable& table = world.scene.GetContext().Get<platform::LocalizationTable>();
  table.Load(
      "KEY,English,Russian\n"
      "%Item.Hammer%,Hammer,Молоток\n"
      "%Score%,Score: {0},Счёт: {0}\n"
      "%Nested%,has %Item.Hammer%,содержит %Item.Hammer%\n");
  table.SetLanguage("Russian");
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"%Item.Hammer%!", "Молоток!"},     {"[red]%Item.Hammer%[-] %Item.Hammer%", "[c83232]Молоток[-] Молоток"},
      {"a %Missing.Key% b", "a  b"},      {"50% off, 100%", "50% off, 100%"},
      {"%%Item.Hammer%%", "%Молоток%"},   {"%Nested%", "содержит %Item.Hammer%"},
      {"%Item Hammer%", "%Item Hammer%"}, {"%Ключ%", "%Ключ%"},
  };
  for (const auto& c : cases) {
    Extensions::SetLocalizedText(label, c.text);
    EXPECT_EQ(label->Text(), c.shown) << c.text;
  }
  Extensions::SetLocalizedText(label, "%Score%", 57);
  EXPECT_EQ(label->Text(), "Счёт: 57");
  EXPECT_EQ(Extensions::LocalizedFormat(table, "%Score%", 7), "Счёт: 7");
  EXPECT_EQ(Extensions::LocalizedFormat(table, "Unknown {0}", 7), "Unknown 7");
  EXPECT_THROW(Extensions::LocalizedFormat(table, "%Score%"), platform::FormatException);
}

TEST(ToPriceLong, GroupsThousandsWithFullStops) {
  const gptest::CultureScope culture(Culture::English());
  const struct {
    std::int64_t value;
    const char* price;
  } cases[] = {
      {0, "0"},
      {5, "5"},
      {999, "999"},
      {1000, "1.000"},
      {1234567, "1.234.567"},
      {-1234, "-1.234"},
      {INT64_MIN, "-9.223.372.036.854.775.808"},
  };
  for (const auto& c : cases) EXPECT_EQ(common::Extensions::ToPriceLong(c.value), c.price) << c.value;
  Culture::SetCurrent(Culture::Russian());
  EXPECT_EQ(common::Extensions::ToPriceLong(1234567), "1\u00A0234\u00A0567");
  Culture::SetCurrent(Culture::Invariant());
  EXPECT_EQ(common::Extensions::ToPriceLong(1234567), "1234567");
}

}  // namespace
