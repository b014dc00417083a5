#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

// A callable that takes and returns nothing, as std::function<void()> holds one, but with room
// for 48 bytes of captures inside: a lambda holding a Ref and a few values (the game's timed
// tasks) costs no allocation. Larger callables, and those that could throw while moved, live on
// the heap. Copies copy the callable; a moved-from action is empty.
//
//   platform::InlineAction close = [door = platform::Ref<Door>(this)] { if (door) door->Close(); };
//   close();
class InlineAction {
 public:
  static constexpr std::size_t Capacity = 48;

  InlineAction() noexcept = default;
  InlineAction(std::nullptr_t) noexcept {}
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, InlineAction> && std::is_invocable_r_v<void, std::decay_t<F>&>)
      InlineAction(F&& callable) {
    using T = std::decay_t<F>;
    // An empty std::function or a null function pointer makes an empty action, as they would.
    if constexpr (std::is_constructible_v<bool, const T&>) {
      if (!static_cast<bool>(callable)) return;
    }
    if constexpr (Inline<T>) {
      ::new (static_cast<void*>(_storage)) T(std::forward<F>(callable));
      _ops = &InlineOps<T>;
    } else {
      *reinterpret_cast<T**>(_storage) = new T(std::forward<F>(callable));
      _ops = &HeapOps<T>;
    }
  }

  InlineAction(const InlineAction& other) : _ops(other._ops) {
    if (_ops) _ops->copy(other._storage, _storage);
  }
  InlineAction(InlineAction&& other) noexcept : _ops(std::exchange(other._ops, nullptr)) {
    if (_ops) _ops->move(other._storage, _storage);
  }
  InlineAction& operator=(const InlineAction& other) {
    if (this != &other) *this = InlineAction(other);
    return *this;
  }
  InlineAction& operator=(InlineAction&& other) noexcept {
    if (this != &other) {
      Reset();
      _ops = std::exchange(other._ops, nullptr);
      if (_ops) _ops->move(other._storage, _storage);
    }
    return *this;
  }
  InlineAction& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  ~InlineAction() { Reset(); }

  explicit operator bool() const noexcept { return _ops != nullptr; }
  // Calls the callable; an empty action throws std::bad_function_call, as std::function does.
  void operator()() const {
    if (!_ops) throw std::bad_function_call();
    _ops->call(const_cast<unsigned char*>(_storage));
  }

 private:
  struct Ops {
    void (*call)(void* storage);
    void (*copy)(const void* from, void* to);
    // Moves the callable from `from` to `to` and ends it in `from`.
    void (*move)(void* from, void* to) noexcept;
    void (*destroy)(void* storage) noexcept;
  };

  template <class T>
  static constexpr bool Inline = sizeof(T) <= Capacity &&
                                 alignof(T) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<T>;

  template <class T>
  static T& Held(void* storage) noexcept {
    return *std::launder(reinterpret_cast<T*>(storage));
  }

  template <class T>
  static constexpr Ops InlineOps{
      [](void* storage) { Held<T>(storage)(); },
      [](const void* from, void* to) { ::new (to) T(Held<T>(const_cast<void*>(from))); },
      [](void* from, void* to) noexcept {
        ::new (to) T(std::move(Held<T>(from)));
        Held<T>(from).~T();
      },
      [](void* storage) noexcept { Held<T>(storage).~T(); },
  };

  template <class T>
  static constexpr Ops HeapOps{
      [](void* storage) { (**static_cast<T**>(storage))(); },
      [](const void* from, void* to) { *static_cast<T**>(to) = new T(**static_cast<T* const*>(from)); },
      [](void* from, void* to) noexcept { *static_cast<T**>(to) = *static_cast<T**>(from); },
      [](void* storage) noexcept { delete *static_cast<T**>(storage); },
  };

  void Reset() noexcept {
    if (_ops) std::exchange(_ops, nullptr)->destroy(_storage);
  }

  alignas(std::max_align_t) unsigned char _storage[Capacity];
  const Ops* _ops = nullptr;
};

}  // namespace platform
