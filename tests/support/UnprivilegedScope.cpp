#include "tests/support/UnprivilegedScope.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace gptest {
namespace {

constexpr uid_t Nobody = 65534;

}  // namespace

UnprivilegedScope::UnprivilegedScope() {
  if (geteuid() != 0) return;
  // The group first: once the user is no longer root, the group cannot change.
  if (setegid(Nobody) != 0 || seteuid(Nobody) != 0) {
    const int error = errno;
    setegid(0);
    throw std::system_error(error, std::generic_category(), "dropping root");
  }
  _dropped = true;
}

UnprivilegedScope::~UnprivilegedScope() {
  if (!_dropped) return;
  // The saved set-user-id lets the process become root again.
  [[maybe_unused]] const int user = seteuid(0);
  [[maybe_unused]] const int group = setegid(0);
}

}  // namespace gptest
