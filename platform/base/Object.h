#pragma once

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
  // Whether the object that took `handle` still exists.
  static bool IsAlive(ObjectHandle handle) noexcept;

 private:
  ObjectHandle _handle;
};

}  // namespace platform
