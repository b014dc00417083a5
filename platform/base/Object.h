#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A weak identity for an engine object: a slot and the generation the slot had when the
// object took it. The slot's generation moves on when the object is destroyed, so a stale
// handle never resolves, even after the slot is reused.
struct ObjectHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const ObjectHandle&) const = default;
};

// The base of everything a Ref<T> can point to: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle GetHandle() const noexcept { return _handle; }
  // Whether the object that took `handle` still exists. Inline, as every Ref check asks it.
  static bool IsAlive(ObjectHandle handle) noexcept {
    return handle.slot != 0 && handle.slot < _slotCount && _generations[handle.slot] == handle.generation;
  }

 private:
  // Each slot's current generation (slot 0 is never handed out). Plain pointers, constant-
  // initialised, so that objects made while other files are still being initialised are safe;
  // Object.cpp keeps them pointing at its table.
  static inline const std::uint32_t* _generations = nullptr;
  static inline std::size_t _slotCount = 0;

  ObjectHandle _handle;
};

}  // namespace platform
