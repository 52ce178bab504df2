// Long work on a worker thread while the windows go on painting. The work gets a stop token
// (a progress box's Cancel asks it to stop) and sends what the windows should show to the
// window thread with post() or deliver(); the window thread waits for the end in a loop of its
// own that paints, runs timers and takes those calls, holding user input until the work is
// over, or taking it once a modal progress box keeps the other windows from it.
#pragma once

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace zeblo::platform {

enum class InputWhileWaiting { Held, Taken };

class BackgroundWork : public QObject {
  Q_OBJECT
public:
  using Work = std::function<void(std::stop_token)>;

  BackgroundWork() = default;
  // Asks unfinished work to stop and waits for it.
  ~BackgroundWork() override;
  BackgroundWork(const BackgroundWork &) = delete;
  BackgroundWork &operator=(const BackgroundWork &) = delete;

  // Starts work on a worker thread; once per object.
  void start(Work work);
  // Waits up to milliseconds (negative: until the end); true when the work has ended, and then
  // everything it posted has run and everything it wrote may be read.
  bool wait(InputWhileWaiting input, int milliseconds = -1);
  void requestStop();

  // Called by the work. post runs fn on the window thread later; deliver waits until it ran or
  // a stop was asked. fn may use only copies and what outlives this object.
  void post(std::function<void()> fn);
  void deliver(const std::stop_token &stop, std::function<void()> fn);

signals:
  void ended();

private:
  bool announced_ = false; // the end has reached the window thread, behind all the work posted
  std::mutex mutex_;
  std::condition_variable_any handled_;
  std::jthread thread_; // last: it is joined before the members it uses go
};

} // namespace zeblo::platform
