#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/StackTrace.h"

namespace platform {

// The failure kinds the whole system reports. Every one carries a message and the stack of the
// place that threw it, which the engine's guard writes to the log; the stack is only turned
// into text when someone reads it, so a failure that is caught and handled stays cheap.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message);
  // The kind's name as the log shows it, e.g. "ArgumentException".
  virtual const char* Kind() const noexcept { return "Exception"; }
  const platform::StackTrace& Trace() const noexcept { return _trace; }

 private:
  platform::StackTrace _trace;
};

#define GP_DECLARE_EXCEPTION(Name, Base, DefaultMessage)         \
  class Name : public Base {                                     \
   public:                                                       \
    Name() : Base(DefaultMessage) {}                             \
    explicit Name(const std::string& message) : Base(message) {} \
    const char* Kind() const noexcept override { return #Name; } \
  };

GP_DECLARE_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.")
GP_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.")
GP_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                     "Specified argument was out of the range of valid values.")
GP_DECLARE_EXCEPTION(FormatException, Exception, "One of the identified items was in an invalid format.")
GP_DECLARE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
GP_DECLARE_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.")
GP_DECLARE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")
GP_DECLARE_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.")
GP_DECLARE_EXCEPTION(InvalidOperationException, Exception,
                     "Operation is not valid due to the current state of the object.")
GP_DECLARE_EXCEPTION(NullReferenceException, Exception, "Object reference not set to an instance of an object.")
GP_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.")
GP_DECLARE_EXCEPTION(ArithmeticException, Exception, "Overflow or underflow in the arithmetic operation.")
GP_DECLARE_EXCEPTION(DivideByZeroException, ArithmeticException, "Attempted to divide by zero.")
GP_DECLARE_EXCEPTION(OverflowException, ArithmeticException, "Arithmetic operation resulted in an overflow.")
GP_DECLARE_EXCEPTION(IOException, Exception, "I/O error occurred.")
GP_DECLARE_EXCEPTION(EndOfStreamException, IOException, "Attempted to read past the end of the stream.")
GP_DECLARE_EXCEPTION(CryptographicException, Exception, "Error occurred during a cryptographic operation.")

#undef GP_DECLARE_EXCEPTION

// The text the log shows for any exception: "Kind: message".
std::string DescribeException(const std::exception& error);

}  // namespace platform
