#pragma once

#include <string>
#include <vector>

#include "common/runtime/Script.h"
#include "platform/core/MessageTable.h"

namespace gptest {

// A listener for buttons: writes down the operations called on it by name ("Fire", and
// "Say <argument>"). Tests add their own notes to the same list to check the order of things.
struct ActionLog : common::Script {
  std::vector<std::string> calls;

  void Fire() { calls.push_back("Fire"); }
  void Say(const std::string& text) { calls.push_back("Say " + text); }
  // A handler that notes `what`.
  auto Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }

  const platform::MessageTable& Messages() const override {
    static const auto table =
        platform::MessageTable::Of<ActionLog>({{"Fire", &ActionLog::Fire}, {"Say", &ActionLog::Say}});
    return table;
  }
};

}  // namespace gptest
