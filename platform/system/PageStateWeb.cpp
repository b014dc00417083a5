#include "platform/system/PageState.h"

#include <emscripten/emscripten.h>

#include <string>

namespace platform {

void PageState::Set(std::string_view name, std::string_view value) {
  const std::string key(name);
  const std::string text(value);
  MAIN_THREAD_EM_ASM(
      {
        if (document.body) document.body.dataset[UTF8ToString($0)] = UTF8ToString($1);
      },
      key.c_str(), text.c_str());
}

}  // namespace platform
