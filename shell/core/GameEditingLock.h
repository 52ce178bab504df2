#pragma once

#include <cstdint>

namespace zeblo {

// The lock that windows showing draws hold while they exist: while it is held, the GameBox
// commands that change the draws are disabled.
class GameEditingLock {
public:
  // Returns true when the lock is held after the call.
  bool lock() {
    if (count_ < UINT8_MAX)
      ++count_;
    return held();
  }
  bool unlock() {
    if (count_ > 0)
      --count_;
    return held();
  }
  bool held() const { return count_ != 0; }

private:
  uint8_t count_ = 0;
};

} // namespace zeblo
