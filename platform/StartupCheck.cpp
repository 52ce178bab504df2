/*
 * Decides whether the program should go on to open its windows or end at once with an exit code.
 * The display test works out which Qt platforms would be tried, from the arguments, the
 * environment or a default, and looks for signs of a display for each. Variables and file checks
 * come in through StartupEnvironment, so the decision rests on the parameters alone;
 * processEnvironment supplies the functions that ask the real system.
 */
#include "platform/StartupCheck.h"

#include "base/Version.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace zeblo::platform {

namespace {

// A variable set to an empty string counts as not set.
bool isSet(const StartupEnvironment &environment, const char *name) {
  std::optional<std::string> value = environment.variable(name);
  return value && !value->empty();
}

// The value after an argument Qt reads ("-platform xcb", also written with two dashes).
std::optional<std::string> qtArgument(const std::vector<std::string> &arguments, std::string_view name) {
  // Index 0 is the program's own name, and the bound makes sure a value follows: a name that comes
  // last on the command line is ignored.
  for (size_t i = 1; i + 1 < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    // Only the view is shortened, so "--platform" compares equal to "-platform" while the argument
    // itself stays as it was.
    if (argument.starts_with("--"))
      argument.remove_prefix(1);
    if (argument == name)
      return arguments[i + 1];
  }
  return std::nullopt;
}

// The platforms Qt tries in turn ("wayland;xcb"), each without its options ("xcb:option").
std::vector<std::string> platformNames(const std::string &list) {
  std::vector<std::string> names;
  std::istringstream stream(list);
  // Empty entries are dropped, and a name without a colon is kept whole because find then returns
  // npos: "wayland;;xcb:option" gives "wayland" and "xcb".
  for (std::string name; std::getline(stream, name, ';');)
    if (!name.empty())
      names.push_back(name.substr(0, name.find(':')));
  return names;
}

bool x11DisplayFound(const std::vector<std::string> &arguments, const StartupEnvironment &environment) {
  return isSet(environment, "DISPLAY") || qtArgument(arguments, "-display");
}

// The Wayland client library connects to WAYLAND_SOCKET, WAYLAND_DISPLAY or "wayland-0" in the
// runtime folder.
bool waylandDisplayFound(const StartupEnvironment &environment) {
  if (isSet(environment, "WAYLAND_DISPLAY") || isSet(environment, "WAYLAND_SOCKET"))
    return true;
  std::optional<std::string> runtime = environment.variable("XDG_RUNTIME_DIR");
  // Without a runtime folder there is no place to look for the default socket, so the answer is
  // no.
  return runtime && !runtime->empty() && environment.exists(*runtime + "/wayland-0");
}

bool platformFindsDisplay(const std::string &name, const std::vector<std::string> &arguments,
                          const StartupEnvironment &environment) {
  if (name == "xcb")
    return x11DisplayFound(arguments, environment);
  // The prefix also covers variants such as "wayland-egl".
  if (name.starts_with("wayland"))
    return waylandDisplayFound(environment);
  // Other platforms, such as "offscreen", are taken to need no display.
  return true;
}

void printHelp(const ProgramDescription &program, std::ostream &out) {
  out << program.usage << "\n\n"
      << "  --help     show this text and end\n"
      << "  --version  show the version and end\n\n"
      << "The windows need a display (X11 or Wayland); where there is none, run it as: xvfb-run "
      << program.name << "\n";
}

} // namespace

StartupEnvironment processEnvironment() {
  return StartupEnvironment{[](const char *name) -> std::optional<std::string> {
                              const char *value = std::getenv(
                                  name); // NOLINT(concurrency-mt-unsafe): read before any thread starts
                              // A null from getenv must not reach the string constructor; it
                              // becomes nullopt, which keeps unset apart from empty.
                              return value ? std::optional<std::string>(value) : std::nullopt;
                            },
                            [](const std::string &path) {
                              std::error_code error;
                              // The overload with an error code returns false on failure, such as
                              // a folder that may not be searched, where the other would throw.
                              return std::filesystem::exists(path, error);
                            }};
}

bool displayAvailable(const std::vector<std::string> &arguments, const StartupEnvironment &environment) {
  // The argument wins over the variable, which is then not even read.
  std::string platforms;
  if (std::optional<std::string> named = qtArgument(arguments, "-platform"))
    platforms = *named;
  else if (std::optional<std::string> variable = environment.variable("QT_QPA_PLATFORM"))
    platforms = *variable;
  // Without a choice Qt takes the desktop's X11 or Wayland.
  std::vector<std::string> names = platformNames(platforms);
  // An empty variable, or one holding only semicolons, also ends up here.
  if (names.empty())
    names = {"xcb", "wayland"};
  // One platform that finds a display is enough, since Qt moves on to the next name when one
  // fails.
  for (const std::string &name : names)
    if (platformFindsDisplay(name, arguments, environment))
      return true;
  return false;
}

std::optional<int> answerBeforeWindowSystem(const std::vector<std::string> &arguments,
                                            const ProgramDescription &program, std::ostream &out,
                                            std::ostream &err, const StartupEnvironment &environment) {
  // Only the first argument is looked at, so "--help" further along has no effect. With no
  // arguments the empty view matches neither option.
  const std::string_view first = arguments.size() > 1 ? std::string_view(arguments[1]) : std::string_view();
  if (first == "--help") {
    printHelp(program, out);
    return 0;
  }
  if (first == "--version") {
    out << versionNotice(program.name);
    return 0;
  }
  // This comes after the two options so that they also work where there is no display.
  if (!displayAvailable(arguments, environment)) {
    err << program.name << ": no display to open the windows on (DISPLAY and WAYLAND_DISPLAY are not set); "
        << "start it on the desktop, or without one as: xvfb-run " << program.name << '\n';
    return 1;
  }
  // No value means that nothing was answered and the start goes on.
  return std::nullopt;
}

} // namespace zeblo::platform
