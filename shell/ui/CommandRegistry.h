// The program's commands by id: who runs each one. The GameBox's menu items, accelerators and
// quick push buttons send their ids here, and each part of the program registers the commands it
// owns (the names that tests and scripts use are in shell/core/GameBoxCommands.h). A command
// without a handler does nothing.
#pragma once

#include <functional>
#include <map>

namespace zeblo::ui {

class CommandRegistry {
public:
  using Handler = std::function<void()>;

  // The handler of the command id; a second registration of the same id replaces the first.
  void add(int id, Handler handler);
  void remove(int id);
  bool contains(int id) const { return handlers_.count(id) != 0; }
  // Runs the command's handler; false when it has none.
  bool run(int id) const;

private:
  std::map<int, Handler> handlers_;
};

} // namespace zeblo::ui
