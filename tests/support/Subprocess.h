#pragma once

#include <string>
#include <string_view>

namespace gptest {

struct SubprocessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs `command` with /bin/sh, `input` on its standard input; waits for it and collects what it
// wrote. Only for commands the test itself writes.
SubprocessResult RunShell(const std::string& command, std::string_view input = {});

// `text` quoted for /bin/sh.
std::string ShellQuote(std::string_view text);

}  // namespace gptest
