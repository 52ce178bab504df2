// The result of an operation that yields a value or tells the user why it did not.
#pragma once

#include "base/Message.h"

#include <optional>
#include <utility>

namespace zeblo {

// The value of an operation that yields nothing but may fail.
struct Done {};

template <class T> struct Outcome {
  std::optional<T> value;
  std::optional<Message> message; // what to show; a failure may also end silently

  static Outcome success(T v) { return Outcome{std::move(v), std::nullopt}; }
  static Outcome failure(Message m) { return Outcome{std::nullopt, std::move(m)}; }
  static Outcome silentFailure() { return Outcome{}; }

  bool ok() const { return value.has_value(); }
};

} // namespace zeblo
