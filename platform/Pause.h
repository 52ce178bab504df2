// A pause that keeps a text on screen long enough to be read: the windows go on painting, but
// user input waits until the pause is over, as if the program were busy.
#pragma once

#include <QList>

namespace zeblo::platform {

void pause(int milliseconds);

// Test hook: while an instance lives, pauses return at once and are recorded.
class PauseRecorder {
public:
  PauseRecorder();
  ~PauseRecorder();
  PauseRecorder(const PauseRecorder &) = delete;
  PauseRecorder &operator=(const PauseRecorder &) = delete;

  QList<int> pauses;
  static PauseRecorder *active();

private:
  PauseRecorder *previous_;
};

} // namespace zeblo::platform
