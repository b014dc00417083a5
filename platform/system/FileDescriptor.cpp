/*
 * Closes the held descriptor on destruction; 0 is valid and closed too.
 */
#include "platform/system/FileDescriptor.h"

#include <unistd.h>

namespace platform {

FileDescriptor::~FileDescriptor() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace platform
