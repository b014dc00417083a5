// Any text as an enumeration's value, for the 32-bit kinds of thrown objects and for a small
// unsigned set of flags: a value, or ArgumentException (OverflowException for numbers out of
// range); a value that names a member gives that name back.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "common/runtime/EnumMembers.h"
#include "common/values/Extensions.h"
#include "game/kinds/BallId.h"
#include "platform/base/Exceptions.h"

namespace fuzz {
enum class Flags : std::uint8_t { Left = 1, Right = 2, Both = 3, High = 128 };
}  // namespace fuzz

template <>
struct common::EnumMembers<fuzz::Flags> {
  static constexpr std::array Values{
      std::pair{std::string_view("Left"), fuzz::Flags::Left}, std::pair{std::string_view("Right"), fuzz::Flags::Right},
      std::pair{std::string_view("Both"), fuzz::Flags::Both}, std::pair{std::string_view("High"), fuzz::Flags::High}};
};

namespace {

template <class T>
void Parse(std::string_view text) {
  try {
    const T value = common::Extensions::ToEnum<T>(text);
    for (const auto& [name, member] : common::EnumMembers<T>::Values) {
      if (member == value && common::Extensions::ToEnum<T>(common::EnumName(value)) != value) std::abort();
    }
  } catch (const platform::OverflowException&) {
  } catch (const platform::ArgumentException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Parse<game::BallId>(text);
  Parse<fuzz::Flags>(text);
  return 0;
}
