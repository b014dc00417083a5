#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Component;

// The operations of a component class that may be called by name (buttons, event bindings,
// SendMessage). A class lists them once:
//
//   const platform::MessageTable& Messages() const override {
//     static const auto table = platform::MessageTable::Of<Engine>({{"Play", &Engine::Play}});
//     return table;
//   }
//
// A derived class passes its base's table as `base` to keep the inherited entries.
class MessageTable {
 public:
  // Called with the argument of the message, if it has one.
  using Receiver = std::function<void(Component&, const std::optional<std::string>&)>;

  template <class T>
  struct Entry {
    Entry(std::string_view name_, void (T::*method)())
        : name(name_), call([method](T& t, const auto&) { (t.*method)(); }) {}
    Entry(std::string_view name_, void (T::*method)(const std::string&))
        : name(name_), call([method](T& t, const std::optional<std::string>& argument) {
            (t.*method)(argument.value_or(std::string()));
          }) {}
    std::string name;
    std::function<void(T&, const std::optional<std::string>&)> call;
  };

  MessageTable() = default;

  template <class T>
  static MessageTable Of(std::initializer_list<Entry<T>> entries, const MessageTable* base = nullptr) {
    MessageTable table = base ? *base : MessageTable();
    for (const Entry<T>& entry : entries) {
      table._receivers[entry.name] = [call = entry.call](Component& target,
                                                         const std::optional<std::string>& argument) {
        call(static_cast<T&>(target), argument);
      };
    }
    return table;
  }

  const Receiver* Find(std::string_view name) const {
    const auto found = _receivers.find(name);
    return found == _receivers.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Receiver, std::less<>> _receivers;
};

}  // namespace platform
