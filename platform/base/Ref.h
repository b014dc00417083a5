#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/base/Exceptions.h"
#include "platform/base/Object.h"

namespace platform {

// A weak reference to a game object or a component. It is false when unset or when its
// target has been destroyed; reaching through a dead reference throws NullReferenceException.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _handle(target ? target->GetHandle() : ObjectHandle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  // The target, or nullptr when unset or destroyed.
  T* Get() const noexcept { return Object::IsAlive(_handle) ? _target : nullptr; }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  // Whether a target was ever given, alive or not.
  bool IsSet() const noexcept { return _handle.slot != 0; }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  // The target viewed as another type, unset when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  // Two references are equal when they name the same target, alive or not.
  bool operator==(const Ref& other) const noexcept { return _handle == other._handle; }
  bool operator==(const T* other) const noexcept { return Get() == other; }

 private:
  T& Checked() const {
    T* target = Get();
    if (!target) throw NullReferenceException();
    return *target;
  }

  T* _target = nullptr;
  ObjectHandle _handle;
};

}  // namespace platform
