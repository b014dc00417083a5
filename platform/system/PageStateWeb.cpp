/*
 * Mirrors values into the page body's data attributes, with numbers written as decimal text.
 */
#include "platform/system/PageState.h"

#include <emscripten/em_asm.h>

#include <string>

namespace platform {

void PageState::Set(std::string_view key, std::string_view value) {
  // UTF8ToString needs NUL-ended text, which a view does not promise.
  const std::string keyText(key), valueText(value);
  MAIN_THREAD_EM_ASM(
      {
        if (document.body) document.body.dataset[UTF8ToString($0)] = UTF8ToString($1);
      },
      keyText.c_str(), valueText.c_str());
}

void PageState::Set(std::string_view key, std::int64_t value) { Set(key, std::to_string(value)); }

}  // namespace platform
