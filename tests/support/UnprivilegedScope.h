#pragma once

#include <sys/types.h>

namespace gptest {

// While it lives, a process running as root checks file access as the user "nobody" does, so
// that a read-only file is read-only to it. Does nothing for an ordinary user.
class UnprivilegedScope {
 public:
  UnprivilegedScope();
  ~UnprivilegedScope();
  UnprivilegedScope(const UnprivilegedScope&) = delete;
  UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

 private:
  bool _dropped = false;
};

}  // namespace gptest
