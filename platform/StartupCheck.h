// What a desktop program of ours settles before it starts the window system: --help and
// --version are answered without a display, and a missing display is said in one line instead
// of the abort Qt would end in.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zeblo::platform {

// The process's view of its surroundings; tests give their own.
struct StartupEnvironment {
  std::function<std::optional<std::string>(const char *name)> variable; // unset: nullopt
  std::function<bool(const std::string &path)> exists;
};
StartupEnvironment processEnvironment();

// Whether the platform Qt will start finds a display: the platform named by a -platform
// argument, else by QT_QPA_PLATFORM, else the desktop's X11 or Wayland. Only X11 (DISPLAY or a
// -display argument) and Wayland (WAYLAND_DISPLAY, WAYLAND_SOCKET or the default socket) need
// one; any other platform (offscreen, vnc, ...) is taken to have what it needs.
bool displayAvailable(const std::vector<std::string> &arguments, const StartupEnvironment &environment);

struct ProgramDescription {
  std::string_view name;  // as the user types it: "pmzeblo"
  std::string_view usage; // what --help shows above the lines common to every program
};

// arguments: the whole command line, the program's own path first. When the first argument is
// --help or --version, writes the text to out and gives exit code 0; without a display writes
// one line to err and gives 1; otherwise nullopt: the program goes on.
std::optional<int> answerBeforeWindowSystem(const std::vector<std::string> &arguments,
                                            const ProgramDescription &program, std::ostream &out,
                                            std::ostream &err,
                                            const StartupEnvironment &environment = processEnvironment());

} // namespace zeblo::platform
