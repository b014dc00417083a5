#pragma once

#include <string>
#include <vector>

namespace gptest {

struct ProcessResult {
  // The exit status, or 128 plus the signal that ended the process.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the program `arguments[0]` (a path, not looked up) with the given arguments, each one
// handed over as it is with no shell in between, and waits for it to end. Standard input is
// empty; standard output and error are collected. Throws std::runtime_error when it cannot start.
ProcessResult RunProcess(const std::vector<std::string>& arguments);

}  // namespace gptest
