#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

// gustpanda [--data-dir DIR] profile show | decode [TEXT] | encode [JSON]
//   show    the profile of the data folder as JSON;
//   decode  a stored profile text (TEXT, else standard input) as its JSON document;
//   encode  such a JSON document (JSON, else standard input) as a stored text.
// Bad input gives one line on `err` and exit code 1; a malformed command line exit code 2.
class ProfileCommand {
 public:
  // The exit code when `arguments` (without the program name) are a profile command, else
  // nothing.
  static std::optional<int> Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                                std::ostream& err);
};

}  // namespace app
