#include "common/values/TextExtensions.h"

#include <cmath>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/text/NumberText.h"
#include "platform/ui/LocalizationTable.h"

namespace common::Extensions {
namespace {

struct ColourTag {
  std::string_view name;
  std::string_view hex;
};

// In the order in which they are replaced.
constexpr std::array<ColourTag, 7> ColourTags{{
    {"[grey]", "[505050]"},
    {"[red]", "[c83232]"},
    {"[blue]", "[006464]"},
    {"[green]", "[009600]"},
    {"[violet]", "[c832c8]"},
    {"[yellow]", "[ffff00]"},
    {"[orange]", "[ff5000]"},
}};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

platform::Label& Checked(const platform::Ref<platform::Label>& label) {
  platform::Label* target = label.Get();
  if (!target) throw platform::Exception("The label is not assigned.");
  return *target;
}

bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// The embedded keys of `text`, left to right, not overlapping.
std::vector<std::string_view> EmbeddedKeys(std::string_view text) {
  std::vector<std::string_view> keys;
  std::size_t at = text.find('%');
  while (at != std::string_view::npos) {
    std::size_t end = at + 1;
    while (end < text.size() && IsKeyCharacter(text[end])) ++end;
    if (end > at + 1 && end < text.size() && text[end] == '%') {
      keys.push_back(text.substr(at, end - at + 1));
      at = text.find('%', end + 1);
    } else {
      at = text.find('%', at + 1);
    }
  }
  return keys;
}

}  // namespace

namespace detail {

void WriteText(const platform::Ref<platform::Label>& label, std::string_view text,
               std::span<const platform::FormatArgument> arguments) {
  platform::Label& target = Checked(label);
  if (text.empty()) {
    target.SetText({});
    return;
  }
  std::string written;
  if (arguments.empty()) {
    written = text;
  } else {
    try {
      written = platform::CompositeFormat::Apply(platform::Culture::Current(), text, arguments);
    } catch (const std::exception& error) {
      platform::Log::Exception(error);
      written = error.what();
    }
  }
  if (written.find("[-]") != std::string::npos) {
    for (const ColourTag& tag : ColourTags) ReplaceAll(written, tag.name, tag.hex);
  }
  ReplaceAll(written, "[newline]", "\n");
  target.SetText(std::move(written));
}

void WriteLocalizedText(const platform::Ref<platform::Label>& label, std::string_view text,
                        std::span<const platform::FormatArgument> arguments) {
  const platform::LocalizationTable& table = Checked(label).GetScene().GetContext().Get<platform::LocalizationTable>();
  std::string localized(text);
  for (const std::string_view key : EmbeddedKeys(text)) {
    const std::optional<std::string> found = table.Get(key);
    ReplaceAll(localized, key, found && *found != key ? std::string_view(*found) : std::string_view());
  }
  WriteText(label, localized, arguments);
}

std::string FormatLocalized(const platform::LocalizationTable& table, std::string_view key,
                            std::span<const platform::FormatArgument> arguments) {
  const std::string format = table.Get(key).value_or(std::string(key));
  return platform::CompositeFormat::Apply(platform::Culture::Current(), format, arguments);
}

}  // namespace detail

void SetText(const platform::Ref<platform::Label>& label, float value) {
  detail::WriteText(label, platform::GeneralText(value, platform::Culture::Invariant()), {});
}

void SetTextLong(const platform::Ref<platform::Label>& label, double value) {
  detail::WriteText(label, platform::GeneralText(std::floor(value), platform::Culture::Invariant()), {});
}

void SetLocalizedText(const platform::Ref<platform::Label>& label, float value) {
  detail::WriteLocalizedText(label, platform::GeneralText(value, platform::Culture::Current()), {});
}

std::string ToPriceLong(std::int64_t value) {
  std::string price = platform::Format(platform::Culture::Current(), "{0,2:N0}", value);
  ReplaceAll(price, ",", ".");
  ReplaceAll(price, " ", "");
  return price;
}

}  // namespace common::Extensions
