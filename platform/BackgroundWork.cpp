/*
 * Runs one piece of work on a thread and brings its calls back through the window thread's event
 * queue. The end is announced through that same queue, so it arrives behind whatever the work
 * posted.
 */
#include "platform/BackgroundWork.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace zeblo::platform {

BackgroundWork::~BackgroundWork() {
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
}

void BackgroundWork::start(Work work) {
  thread_ = std::jthread([this, work = std::move(work)](std::stop_token stop) {
    work(std::move(stop));
    post([this] {
      announced_ = true;
      emit ended();
    });
  });
}

bool BackgroundWork::wait(InputWhileWaiting input, int milliseconds) {
  // No lock is needed: announced_ is set and read on the window thread. If the end has already
  // arrived, the loop would wait for a signal that is past.
  if (!announced_) {
    QEventLoop loop;
    connect(this, &BackgroundWork::ended, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (milliseconds >= 0)
      limit.start(milliseconds);
    loop.exec(input == InputWhileWaiting::Held ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
  }
  if (!announced_)
    return false;
  if (thread_.joinable())
    thread_.join();
  return true;
}

void BackgroundWork::requestStop() { thread_.request_stop(); }

void BackgroundWork::post(std::function<void()> fn) {
  QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void BackgroundWork::deliver(const std::stop_token &stop, std::function<void()> fn) {
  // Shared, because after a stop deliver() may return before the posted call has run and set it.
  auto done = std::make_shared<bool>(false);
  post([this, fn = std::move(fn), done] {
    fn();
    {
      std::lock_guard lock(mutex_);
      *done = true;
    }
    handled_.notify_all();
  });
  std::unique_lock lock(mutex_);
  handled_.wait(lock, stop, [&] { return *done; });
}

} // namespace zeblo::platform
