/*
 * Makes status texts wait while a notice is held. The hold ends by a single-shot timer or, under
 * an active NoticeClock, when the clock ends it; both go through release, which clears the hold
 * before running the kept callback.
 */
#include "platform/HeldNotice.h"

namespace zeblo::platform {

namespace {
NoticeClock *activeClock = nullptr;
}

HeldNotice::HeldNotice() {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &HeldNotice::release);
}

HeldNotice::~HeldNotice() {
  if (activeClock)
    activeClock->running_.removeAll(this);
}

void HeldNotice::hold(int milliseconds) {
  held_ = true;
  if (NoticeClock *clock = NoticeClock::active()) {
    clock->holds.append(milliseconds);
    // A renewed hold is recorded again in holds, but the notice is listed once.
    if (!clock->running_.contains(this))
      clock->running_.append(this);
    return;
  }
  timer_.start(milliseconds);
}

bool HeldNotice::keepUntilReleased(std::function<void()> show) {
  if (!held_)
    return false;
  kept_ = std::move(show);
  return true;
}

void HeldNotice::release() {
  timer_.stop();
  held_ = false;
  if (activeClock)
    activeClock->running_.removeAll(this);
  // kept_ is emptied before the call, so the callback can itself start a hold and keep another
  // text.
  if (std::function<void()> show = std::exchange(kept_, {}))
    show();
}

NoticeClock::NoticeClock() : previous_(activeClock) { activeClock = this; }

NoticeClock::~NoticeClock() {
  activeClock = previous_;
  // Holds begun under this clock end with it, so none is left without a way to end.
  for (HeldNotice *notice : QList<HeldNotice *>(running_))
    notice->release();
}

NoticeClock *NoticeClock::active() { return activeClock; }

void NoticeClock::endHolds() {
  // Loops over a copy because release takes the notice off the active clock's running_.
  for (HeldNotice *notice : QList<HeldNotice *>(running_))
    notice->release();
}

} // namespace zeblo::platform
