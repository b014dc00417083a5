#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/base/Exceptions.h"

namespace common {

// Turns a function into one that remembers its results, keyed by its arguments. Every
// memoized function owns its cache (copies of it share one); caches are never cleared.
class Memoizer {
 public:
  // The 32-bit hash code the two-argument forms build their keys from: integers and
  // enumerations are their own value (64-bit ones fold as high ^ low); anything else is its
  // std::hash folded to 32 bits the same way.
  template <class T>
  static std::int32_t HashCode(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return HashCode(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
      if constexpr (sizeof(T) <= sizeof(std::int32_t)) {
        return static_cast<std::int32_t>(value);
      } else {
        return Fold(static_cast<std::uint64_t>(value));
      }
    } else {
      return Fold(static_cast<std::uint64_t>(std::hash<T>{}(value)));
    }
  }

  // A function that calls `function` until it returns something other than nothing (an empty
  // optional, a null pointer or handle), and from then on returns that result.
  template <class R>
  static std::function<R()> Memoize(std::function<R()> function) {
    static_assert(!std::is_reference_v<R>, "results are kept by value");
    auto slot = std::make_shared<std::optional<R>>();
    return [function = std::move(function), slot]() -> R {
      if (slot->has_value()) return **slot;
      R result = function();
      if (!IsNothing(result)) *slot = result;
      return result;
    };
  }

  // Keyed by the argument itself (std::hash and ==). A missing argument (an empty optional, a
  // null pointer or handle) throws ArgumentNullException.
  template <class R, class A>
  static std::function<R(A)> Memoize(std::function<R(A)> function) {
    static_assert(!std::is_reference_v<R>, "results are kept by value");
    using Key = std::remove_cvref_t<A>;
    auto cache = std::make_shared<std::unordered_map<Key, R>>();
    return [function = std::move(function), cache](A argument) -> R {
      if (IsNothing(argument)) throw platform::ArgumentNullException();
      if (const auto found = cache->find(argument); found != cache->end()) return found->second;
      Key key(argument);
      R result = function(std::forward<A>(argument));
      return cache->emplace(std::move(key), std::move(result)).first->second;
    };
  }

  // Keyed by the text "hash1.hash2" of the arguments' hash codes: pairs whose hash codes are
  // equal share one entry. A missing argument throws NullReferenceException.
  template <class R, class A1, class A2>
  static std::function<R(A1, A2)> Memoize(std::function<R(A1, A2)> function) {
    return Keyed<std::string>(std::move(function), [](std::int32_t first, std::int32_t second) {
      return std::to_string(first) + "." + std::to_string(second);
    });
  }

  // Keyed by hash1 * 1000 + hash2 in wrapping 32-bit arithmetic: cheaper, and more pairs
  // share an entry ((1, 1000) and (2, 0) for integers). A missing argument throws
  // NullReferenceException.
  template <class R, class A1, class A2>
  static std::function<R(A1, A2)> MemoizeFast(std::function<R(A1, A2)> function) {
    return Keyed<std::int32_t>(std::move(function), [](std::int32_t first, std::int32_t second) {
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(first) * 1000u + static_cast<std::uint32_t>(second));
    });
  }

  // Lambdas and plain functions: their signature picks one of the forms above.
  template <class F>
  static auto Memoize(F function) {
    return Memoize(std::function(std::move(function)));
  }
  template <class F>
  static auto MemoizeFast(F function) {
    return MemoizeFast(std::function(std::move(function)));
  }

 private:
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};

  // Pointers, smart pointers, Ref and the like: compared with nullptr and tested as booleans.
  template <class T>
  static constexpr bool IsNullable = requires(const T& value) {
    value == nullptr;
    static_cast<bool>(value);
  };

  // Whether `value` is "nothing": an empty optional or a null pointer or handle.
  template <class T>
  static bool IsNothing(const T& value) {
    if constexpr (IsOptional<T>::value) {
      return !value.has_value();
    } else if constexpr (IsNullable<T>) {
      return value == nullptr;
    } else {
      return false;
    }
  }

  static std::int32_t Fold(std::uint64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(value >> 32));
  }

  template <class T>
  static std::int32_t ArgumentHashCode(const T& argument) {
    if (IsNothing(argument)) throw platform::NullReferenceException();
    return HashCode(argument);
  }

  template <class Key, class R, class A1, class A2, class MakeKey>
  static std::function<R(A1, A2)> Keyed(std::function<R(A1, A2)> function, MakeKey makeKey) {
    static_assert(!std::is_reference_v<R>, "results are kept by value");
    auto cache = std::make_shared<std::unordered_map<Key, R>>();
    return [function = std::move(function), cache, makeKey](A1 first, A2 second) -> R {
      const std::int32_t firstHash = ArgumentHashCode(first);
      const std::int32_t secondHash = ArgumentHashCode(second);
      const Key key = makeKey(firstHash, secondHash);
      if (const auto found = cache->find(key); found != cache->end()) return found->second;
      R result = function(std::forward<A1>(first), std::forward<A2>(second));
      return cache->emplace(key, std::move(result)).first->second;
    };
  }
};

}  // namespace common
