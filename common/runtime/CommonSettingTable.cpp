/*
 * Defines the library's settings as constant rows, each with a name, a default, a check with its
 * description, and a help text. The small predicates above the rows are those checks, and Rows
 * hands the whole set out as one span.
 */
#include "common/runtime/CommonSettingTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {
namespace {

using platform::SettingRow;

// The AES helpers' texts: their 16 bytes are the salt and the initialisation vector.
constexpr std::size_t KeyTextLength = 16;

// The cast matters where char is signed: there a byte such as 0xC3 is negative and would pass the
// test. With ASCII alone, 16 characters are also 16 bytes.
bool IsKeyText(std::string_view text) {
  return text.size() == KeyTextLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// none_of is true for an empty list, so emptiness needs its own test.
bool AreHostNames(std::span<const std::string> hosts) {
  return !hosts.empty() && std::none_of(hosts.begin(), hosts.end(), [](const std::string& s) { return s.empty(); });
}

// Tested in 64 bits, so 65659 is refused and not cut down to 123.
bool IsPort(std::int64_t port) { return port >= 1 && port <= 65535; }

bool IsTimeOut(std::int64_t seconds) { return seconds >= 1 && seconds <= 24 * 3600; }

constexpr std::array<std::string_view, 2> DefaultTimeServers{"pool.ntp.org", "time.cloudflare.com"};

}  // namespace

// constinit makes the compiler refuse a row that needs run-time initialisation, so static
// initialisers elsewhere can read the rows in any order.
constinit const SettingRow CommonSettingTable::SaltKey = SettingRow::Text(
    "SaltKey", "GustPanda.Salt.1", {IsKeyText, "16 ASCII characters"}, "the password-based AES helpers' salt");
constinit const SettingRow CommonSettingTable::VIKey =
    SettingRow::Text("VIKey", "GustPanda.IV.v01", {IsKeyText, "16 ASCII characters"},
                     "the password-based AES helpers' initialisation vector");
constinit const SettingRow CommonSettingTable::TimeServers =
    SettingRow::Texts("TimeServers", DefaultTimeServers, {AreHostNames, "a list of host names, none of them empty"},
                      "the time servers that the network time is asked of, in order");
constinit const SettingRow CommonSettingTable::TimePort =
    SettingRow::WholeNumber("TimePort", 123, {IsPort, "a port from 1 to 65535"}, "the time servers' UDP port");
constinit const SettingRow CommonSettingTable::GamesServicesTimeOut =
    SettingRow::WholeNumber("GamesServices.TimeOutSeconds", 30, {IsTimeOut, "a number of seconds from 1 to a day"},
                            "how long a request to the games service waits for an answer before it fails");

// The array holds copies made on the first call and lives until the program ends, so the span
// stays valid. A new row has to be added here as well.
std::span<const platform::SettingRow> CommonSettingTable::Rows() {
  static const std::array rows{SaltKey, VIKey, TimeServers, TimePort, GamesServicesTimeOut};
  return rows;
}

}  // namespace common
