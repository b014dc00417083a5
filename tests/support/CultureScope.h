#pragma once

#include "platform/text/Culture.h"

namespace gptest {

// Makes `culture` the current one while it lives, and then the one current before.
class CultureScope {
 public:
  explicit CultureScope(const platform::Culture& culture) : _before(platform::Culture::Current()) {
    platform::Culture::SetCurrent(culture);
  }
  ~CultureScope() { platform::Culture::SetCurrent(_before); }
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;

 private:
  const platform::Culture& _before;
};

}  // namespace gptest
