#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/ClassIndex.h"

namespace platform {

class Scene;

// What lives as long as the process rather than a scene: the settings, the data folder, the
// preferences, the audio output, the outside service clients, the localization table, and what
// the game keeps besides (its profile). The game makes one context at start-up and hands it to
// the scene it plays; a test makes a fresh one, so that nothing of one test reaches the next.
//
// An entry of class T is made on first use, as T(context) when T has such a constructor and else
// as T(), and lives as long as the context; entries go newest first, so an entry outlives every
// entry made while it existed. Classes whose content can be replaced (a preferences store, a
// service client) keep it behind an Install of their own, so that references to entries stay
// valid:
//
//   platform::Context context;
//   context.Get<platform::Prefs>().Install(std::make_unique<platform::SqlitePreferences>(file));
//   platform::Scene scene(context);
//   game::Profile& profile = scene.GetContext().Get<game::Profile>();
class Context {
 public:
  Context() = default;
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  template <class T>
  T& Get() {
    if (T* existing = Find<T>()) return *existing;
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Context&>) {
      made = std::make_unique<T>(*this);
    } else {
      made = std::make_unique<T>();
    }
    T& entry = *made;
    _byClass.Add(entry);
    _entries.emplace_back(std::move(made));
    return entry;
  }
  template <class T>
  T* Find() const noexcept {
    return _byClass.Find<T>();
  }

  // The scene being played with this context: the last one made current (see GameLoop), else
  // the first one made with it that still exists. The service clients show their screens in it.
  Scene* CurrentScene() const noexcept { return _currentScene; }

 private:
  friend class Scene;

  // Each deleted as its own class.
  std::vector<std::shared_ptr<void>> _entries;
  ClassIndex _byClass;
  Scene* _currentScene = nullptr;
};

}  // namespace platform
