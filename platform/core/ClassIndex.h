#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// Finds one entry per class, owned elsewhere: each class gets a number on first use, and the
// entries stand in a table by that number, so that a look-up (every frame, say) costs an index.
//
//   platform::ClassIndex index;
//   index.Add(physicsWorld);
//   PhysicsWorld* world = index.Find<PhysicsWorld>();
class ClassIndex {
 public:
  template <class T>
  T* Find() const noexcept {
    const std::size_t slot = Slot<T>();
    return slot < _entries.size() ? static_cast<T*>(_entries[slot]) : nullptr;
  }
  // Makes `entry` the one of class T.
  template <class T>
  void Add(T& entry) {
    const std::size_t slot = Slot<T>();
    if (_entries.size() <= slot) _entries.resize(slot + 1, nullptr);
    _entries[slot] = &entry;
  }

 private:
  template <class T>
  static std::size_t Slot() noexcept {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  static std::size_t NextSlot() noexcept;

  // By class number; nullptr where there is no entry of that class.
  std::vector<void*> _entries;
};

}  // namespace platform
