// Any bytes as settings.json: settings, or the defaults with a warning, and never an exception;
// every row of the three floors' tables reads a value or its default, and so does a row of each
// kind named as the input's first member.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/runtime/CommonSettingTable.h"
#include "game/services/GameSettingTable.h"
#include "platform/base/Log.h"
#include "platform/system/PlatformSettingTable.h"
#include "platform/system/Settings.h"

namespace {

bool AnyText(std::string_view) { return true; }
bool AnyTexts(std::span<const std::string>) { return true; }
bool AnyNumber(std::int64_t) { return true; }

constexpr std::array<std::string_view, 1> FallbackTexts{"fallback"};

void ReadRow(const platform::Settings& settings, const platform::SettingRow& row) {
  switch (row.kind) {
    case platform::SettingKind::Flag:
      settings.Flag(row);
      break;
    case platform::SettingKind::WholeNumber:
      settings.WholeNumber(row);
      break;
    case platform::SettingKind::Text:
      settings.Text(row);
      settings.AcceptedText(row);
      break;
    case platform::SettingKind::Texts:
      settings.Texts(row);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::Settings settings = platform::Settings::Parse(text, "settings.json");
  for (const auto& table :
       {platform::PlatformSettingTable::Rows(), common::CommonSettingTable::Rows(), game::GameSettingTable::Rows()}) {
    for (const platform::SettingRow& row : table) ReadRow(settings, row);
  }
  // The text between the first two quotes is likely a member's name.
  const std::size_t open = text.find('"');
  const std::size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
  const std::string named(close == std::string_view::npos ? std::string_view("TimePort")
                                                          : text.substr(open + 1, close - open - 1));
  using platform::SettingRow;
  for (const SettingRow& row :
       {SettingRow::Flag(named, false, ""), SettingRow::WholeNumber(named, 123, {AnyNumber, ""}, ""),
        SettingRow::Text(named, "fallback", {AnyText, ""}, ""),
        SettingRow::Texts(named, FallbackTexts, {AnyTexts, ""}, "")})
    ReadRow(settings, row);
  return 0;
}
