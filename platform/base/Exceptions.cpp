#include "platform/base/Exceptions.h"

#include "platform/base/StackTrace.h"

namespace platform {

Exception::Exception(const std::string& message) : std::runtime_error(message), _stackTrace(CaptureStackTrace(2)) {}

std::string DescribeException(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Exception*>(&error)) {
    return std::string(own->Kind()) + ": " + own->what();
  }
  return std::string("Exception: ") + error.what();
}

}  // namespace platform
