// A beep of a frequency and length: a tone through the sound server when a player for it is
// installed (paplay, pw-play or aplay), the desktop bell otherwise. It never blocks the program.
#pragma once

#include <QList>
#include <utility>

namespace zeblo::platform {

void beep(int frequency, int milliseconds);

// Test hook: while an instance lives, beeps are recorded (frequency, milliseconds), not sounded.
class BeepRecorder {
public:
  BeepRecorder();
  ~BeepRecorder();
  BeepRecorder(const BeepRecorder &) = delete;
  BeepRecorder &operator=(const BeepRecorder &) = delete;

  QList<std::pair<int, int>> beeps;
  static BeepRecorder *active();

private:
  BeepRecorder *previous_;
};

} // namespace zeblo::platform
