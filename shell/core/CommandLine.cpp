/*
 * Picks the game file by position alone.
 */
#include "shell/core/CommandLine.h"

namespace zeblo {

std::optional<std::string> gameFileFromArguments(const std::vector<std::string> &arguments) {
  // arguments excludes the program name.
  size_t first = (!arguments.empty() && !arguments[0].empty() && arguments[0][0] == '-') ? 1 : 0;
  size_t remaining = arguments.size() - first;
  if (remaining == 0)
    return std::nullopt;
  // Two or more leave the second: {"-s", "a", "b"} and {"a", "b"} both give "b".
  return arguments[first + (remaining >= 2 ? 1 : 0)];
}

} // namespace zeblo
