#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"
#include "platform/text/CompositeFormat.h"
#include "platform/ui/Label.h"

namespace platform {
class LocalizationTable;
}

namespace common::Extensions {

namespace detail {
// The operations below with their arguments packed.
void WriteText(const platform::Ref<platform::Label>& label, std::string_view text,
               std::span<const platform::FormatArgument> arguments);
void WriteLocalizedText(const platform::Ref<platform::Label>& label, std::string_view text,
                        std::span<const platform::FormatArgument> arguments);
std::string FormatLocalized(const platform::LocalizationTable& table, std::string_view key,
                            std::span<const platform::FormatArgument> arguments);
}  // namespace detail

// Writes `text` into the label. With arguments, `text` is first formatted with them in the
// current culture (composite formatting); a formatting failure is logged and its message is
// written instead. Then, if the text holds "[-]", the named colour tags ("[red]" ...) become
// the label's hexadecimal ones, and "[newline]" becomes a line feed in any case. An empty text
// clears the label. A label that is unset or destroyed throws platform::Exception.
template <class... Args>
void SetText(const platform::Ref<platform::Label>& label, std::string_view text, const Args&... arguments) {
  const std::array<platform::FormatArgument, sizeof...(Args)> list{platform::FormatArgument(arguments)...};
  detail::WriteText(label, text, list);
}

// The general form of a 32-bit float (7 significant digits) in the invariant culture.
void SetText(const platform::Ref<platform::Label>& label, float value);
// The whole number below `value`, in the invariant culture.
void SetTextLong(const platform::Ref<platform::Label>& label, double value);

// Replaces every localization key embedded in `text` ("%Key.Name%": word characters and full
// stops between percent signs, the signs part of the key) by its text in the current language
// (of the localization table in the label's context), a key the table lacks by nothing, then
// does what SetText does.
template <class... Args>
void SetLocalizedText(const platform::Ref<platform::Label>& label, std::string_view text, const Args&... arguments) {
  const std::array<platform::FormatArgument, sizeof...(Args)> list{platform::FormatArgument(arguments)...};
  detail::WriteLocalizedText(label, text, list);
}

// The general form of a 32-bit float in the current culture.
void SetLocalizedText(const platform::Ref<platform::Label>& label, float value);

// The text of `key` in the current language of `table` (the key itself when the table lacks
// it) formatted with the arguments; a formatting failure throws.
template <class... Args>
std::string LocalizedFormat(const platform::LocalizationTable& table, std::string_view key, const Args&... arguments) {
  const std::array<platform::FormatArgument, sizeof...(Args)> list{platform::FormatArgument(arguments)...};
  return detail::FormatLocalized(table, key, list);
}

// `value` with thousands grouped by full stops: 1234567 is "1.234.567" in a culture that
// groups with commas.
std::string ToPriceLong(std::int64_t value);

}  // namespace common::Extensions
