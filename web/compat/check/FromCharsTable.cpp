// Prints from_chars's result for a table of texts, for float and double, in each format: run
// by web/compat/check/from-chars.sh on the desktop and under node, whose outputs must match.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

// Each text goes through three formats and two number types, giving one output line per
// combination. Print does the parse and writes the characters used, the error name and the raw
// bits of the result, so that even a last-bit rounding difference or the sign of a zero shows up.
// The order of the entries and of the loops in main fixes the order of the lines.
static const char* const Cases[] = {
    "0",
    "-0",
    "1",
    "-1",
    "+1",
    " 1",
    "1.",
    ".5",
    "-.5",
    ".",
    "-",
    "",
    "e5",
    "1e",
    "1e+",
    "1e-",
    "1e5",
    "1E5",
    "1e+5",
    "1e-5",
    "1.5e3x",
    "12abc",
    "0x1p3",
    "0x10",
    "inf",
    "-inf",
    "INF",
    "Infinity",
    "infinit",
    "infinityx",
    "nan",
    "-nan",
    "NaN",
    "nan()",
    "nan(123)",
    "nan(abc_9)",
    "nan(",
    "nan(1",
    "nan(-)",
    "1e400",
    "-1e400",
    "1e-400",
    "-1e-400",
    "4e-320",
    "2.2250738585072011e-308",
    "2.2250738585072014e-308",
    "4.9406564584124654e-324",
    "2.4703282292062327e-324",
    "2.4703282292062328e-324",
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "3.4028234e38",
    "3.4028236e38",
    "3.5e38",
    "1e-45",
    "1.4e-45",
    "7e-46",
    "1e-38",
    "1.17549435e-38",
    "0.1",
    "0.30000000000000004",
    "123456789012345678901234567890",
    "9007199254740993",
    "1.00000000000000011102230246251565404236316680908203125",
    "1.000000059604644775390625",
    "000123.4500",
    "1e0000000000000000000005",
    "0e999999",
    "0.000e-99999",
    "1e-99999",
    "1e99999",
    "5e-324",
    "1,5",
    "1.5.5",
    "--1",
    "-+1",
    "1e5e5",
    "100.",
    "3.14159265358979323846",
    "0.0000001",
    "1234.5e-2",
    "6.02214076e23",
    "1.9",
    "0.016666666666666666",
    "1800",
    "60",
    "0.25",
};

// A value-initialised errc is zero, which from_chars returns on success.
static const char* ErrorName(std::errc e) {
  if (e == std::errc()) return "ok";
  if (e == std::errc::invalid_argument) return "invalid";
  if (e == std::errc::result_out_of_range) return "range";
  return "other";
}

template <class Number>
void Print(const char* text, std::chars_format format, const char* formatName) {
  // from_chars leaves the value alone when nothing matches, so this start value, exact in both
  // types, then shows in the bits.
  Number value = Number(-12345.25);
  const char* end = text + std::strlen(text);
  const auto result = std::from_chars(text, end, value, format);
  // Cleared first because a float fills only four of the eight bytes.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof value);
  // NaNs are compared by sign only: their payload is the library's choice.
  if (value != value) bits = value < 0 || std::signbit(value) ? 1 : 0;
  // The count stops at the first character not parsed: "1.5e3x" uses 5 in general but 3 in fixed,
  // which takes no exponent, while "12abc" uses 0 in scientific, which demands one.
  std::printf("%s %s \"%s\": used %d %s %llx\n", sizeof(Number) == 4 ? "float" : "double", formatName, text,
              static_cast<int>(result.ptr - text), ErrorName(result.ec), static_cast<unsigned long long>(bits));
}

int main() {
  for (const char* text : Cases) {
    for (const auto& [format, name] :
         {std::pair{std::chars_format::general, "general"}, std::pair{std::chars_format::fixed, "fixed"},
          std::pair{std::chars_format::scientific, "scientific"}}) {
      // Both types are needed as their limits differ: "3.5e38" is out of range for float only.
      Print<float>(text, format, name);
      Print<double>(text, format, name);
    }
  }
}
