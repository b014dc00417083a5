#pragma once

#include "platform/system/StorageSync.h"

namespace gptest {

// A storage that counts the saves committed to it, and refuses them when told to.
class FakeStorageSync final : public platform::StorageSync {
 public:
  int committed = 0;
  bool refused = false;

  void Committed() noexcept override { ++committed; }
  bool Refused() const noexcept override { return refused; }
};

}  // namespace gptest
