#include "platform/base/Exceptions.h"

#include <string_view>

namespace platform {
namespace {

// A constructor of one of the kinds above, qualified ("platform::FormatException::
// FormatException(...)") or as line tables name it ("FormatException"): the frames of the
// kind being thrown lie above the place that threw it.
bool IsExceptionConstructor(std::string_view function) {
  function = function.substr(0, function.find('('));
  const std::size_t last = function.rfind("::");
  const std::string_view name = last == std::string_view::npos ? function : function.substr(last + 2);
  if (!name.ends_with("Exception")) return false;
  if (last == std::string_view::npos) return true;
  const std::string_view scope = function.substr(0, last);
  return scope == name || scope.ends_with("::" + std::string(name));
}

}  // namespace

Exception::Exception(const std::string& message) : std::runtime_error(message), _trace(StackTrace::Capture(1)) {
  _trace.SkipLeading(IsExceptionConstructor);
}

std::string DescribeException(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Exception*>(&error)) {
    return std::string(own->Kind()) + ": " + own->what();
  }
  return std::string("Exception: ") + error.what();
}

}  // namespace platform
