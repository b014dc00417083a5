#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace platform {

class LocalizationTable;

// Fills the Label on its object with the text of `Key` in the current language, when it is
// enabled and again whenever the localization table or its language changes.
class LocalizedLabel : public Component {
 public:
  std::string Key;

  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
  const LocalizationTable& Table() const;

  std::uint64_t _revision = 0;
};

}  // namespace platform
