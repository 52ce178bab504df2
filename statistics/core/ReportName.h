// Names of the statistics reports, derived from the game's path.
#pragma once

#include <string>

namespace zeblo {

// The game's path with its file name cut at the name's first "." and `extension` put after it
// ("/games/LOTTO.ZEB" -> "/games/LOTTO.LST"); folders are left alone.
std::string reportPath(const std::string &gamePath, const std::string &extension);

// The file name part of a path (the whole path when it has no folder).
std::string fileNameOf(const std::string &path);

} // namespace zeblo
