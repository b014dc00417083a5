#pragma once

namespace platform {

// An open file descriptor (a file's, a socket's), closed when this goes; a negative one is
// none and is not closed.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) noexcept : _descriptor(descriptor) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const noexcept { return _descriptor; }

 private:
  const int _descriptor;
};

}  // namespace platform
