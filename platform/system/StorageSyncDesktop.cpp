#include "platform/system/StorageSync.h"

namespace platform {
namespace {

// The disk keeps every committed save by itself.
class DiskStorage final : public StorageSync {
 public:
  void Committed() noexcept override {}
  bool Refused() const noexcept override { return false; }
};

}  // namespace

StorageSync& StorageSync::Platform() noexcept {
  static DiskStorage disk;
  return disk;
}

}  // namespace platform
