/*
 * Waits in a local event loop that a timer ends, or, while a recorder is active, only notes the
 * requested time.
 */
#include "platform/Pause.h"

#include <QEventLoop>
#include <QTimer>

namespace zeblo::platform {

namespace {
PauseRecorder *activeRecorder = nullptr;
}

void pause(int milliseconds) {
  if (PauseRecorder *recorder = PauseRecorder::active()) {
    recorder->pauses.append(milliseconds);
    return;
  }
  // Recorders, checked above, also note zero and negative times.
  if (milliseconds <= 0)
    return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  // Input events are held back and delivered later, not dropped.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

PauseRecorder::PauseRecorder() : previous_(activeRecorder) { activeRecorder = this; }
PauseRecorder::~PauseRecorder() { activeRecorder = previous_; }
PauseRecorder *PauseRecorder::active() { return activeRecorder; }

} // namespace zeblo::platform
