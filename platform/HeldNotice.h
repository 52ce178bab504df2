// A notice that a status line keeps for a time so that it can be read ("Game File Saved" for a
// second, "Ticket File Saved" for two): the texts the pointer brings meanwhile wait, and the
// last of them is shown when the time is over. The windows take input as usual all the while.
#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace zeblo::platform {

class HeldNotice : public QObject {
  Q_OBJECT
public:
  HeldNotice();
  ~HeldNotice() override;
  HeldNotice(const HeldNotice &) = delete;
  HeldNotice &operator=(const HeldNotice &) = delete;

  // Holds what the line shows now for milliseconds (again from now when already held).
  void hold(int milliseconds);
  bool held() const { return held_; }
  // True while held: show is kept, in place of what was kept before, and run when the hold
  // ends. False otherwise; the caller shows its text at once.
  bool keepUntilReleased(std::function<void()> show);
  // Ends the hold now and runs what was kept.
  void release();

private:
  QTimer timer_;
  bool held_ = false;
  std::function<void()> kept_;
};

// Test hook, a clock of the test's own: while an instance lives, holds do not end by
// themselves; they are recorded (milliseconds) and end when the test calls endHolds().
class NoticeClock {
public:
  NoticeClock();
  ~NoticeClock();
  NoticeClock(const NoticeClock &) = delete;
  NoticeClock &operator=(const NoticeClock &) = delete;
  static NoticeClock *active();

  QList<int> holds;
  // Ends every hold running now, as when its time is over.
  void endHolds();

private:
  friend class HeldNotice;
  QList<HeldNotice *> running_;
  NoticeClock *previous_;
};

} // namespace zeblo::platform
