/*
 * Owns the two descriptors of a pipe, the read end at index 0 and the write end at 1.
 */
#include "tests/support/Pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace gptest {
namespace {

void Close(int& end) {
  if (end >= 0) close(end);
  // The -1 makes a second close, such as the destructor's after CloseRead, do nothing.
  end = -1;
}

}  // namespace

Pipe::Pipe() {
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
}

Pipe::~Pipe() {
  CloseRead();
  CloseWrite();
}

void Pipe::CloseRead() { Close(ends[0]); }

void Pipe::CloseWrite() { Close(ends[1]); }

}  // namespace gptest
