#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gptest {

struct ProcessResult {
  // The exit status, or 128 plus the signal that ended the process.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the program `arguments[0]` (looked up on PATH when it has no slash) with the given
// arguments, each handed over as it is with no shell in between, and waits for it to end.
// `input` is its standard input; standard output and error are collected. `environment`, when
// given, replaces the environment ("NAME=value" entries). Throws std::runtime_error when the
// program cannot start.
ProcessResult RunProcess(const std::vector<std::string>& arguments, std::string_view input = {},
                         const std::optional<std::vector<std::string>>& environment = std::nullopt);

}  // namespace gptest
