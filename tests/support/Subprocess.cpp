/*
 * Runs a shell command with its three standard streams redirected to files in a temporary folder,
 * then reads the output files back; the folder goes when the call returns.
 */
#include "tests/support/Subprocess.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/TempFolder.h"

namespace gptest {

SubprocessResult RunShell(const std::string& command, std::string_view input) {
  const TempFolder files;
  const std::string in = files.Write("in", input).string();
  const std::string out = (files / "out").string();
  const std::string err = (files / "err").string();
  // The parentheses make the redirections cover the whole command, so in "a; b" both parts are
  // captured.
  const std::string line =
      "( " + command + " ) < " + ShellQuote(in) + " > " + ShellQuote(out) + " 2> " + ShellQuote(err);
  const int status = std::system(line.c_str());
  SubprocessResult result;
  // A shell ended by a signal has no exit status and gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = files.ReadText("out");
  result.err = files.ReadText("err");
  return result;
}

std::string ShellQuote(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace gptest
