#include <emscripten/emscripten.h>

#include "platform/system/StorageSync.h"

namespace platform {
namespace {

// The page's storage, kept by web/services/storage.js on the browser's main thread, which owns
// the file system; a save committed on another thread asks it there.
class PageStorage final : public StorageSync {
 public:
  void Committed() noexcept override {
    MAIN_THREAD_ASYNC_EM_ASM({
      if (Module['gpCommitted']) Module['gpCommitted']();
    });
  }
  bool Refused() const noexcept override {
    return MAIN_THREAD_EM_ASM_INT({ return Module['gpStorageRefused'] && Module['gpStorageRefused']() ? 1 : 0; }) != 0;
  }
};

}  // namespace

StorageSync& StorageSync::Platform() noexcept {
  static PageStorage page;
  return page;
}

}  // namespace platform
