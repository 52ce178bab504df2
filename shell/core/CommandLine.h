#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zeblo {

// The game file named on pmzeblo's command line. A first argument beginning with '-' is a switch;
// it only shifts where the game file is taken from: the first argument after it, or the second
// one when there are more.
std::optional<std::string> gameFileFromArguments(const std::vector<std::string> &arguments);

} // namespace zeblo
