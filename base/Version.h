#pragma once

#include <string_view>

namespace zeblo {

// The release of the program, the library and the tools, as the build names it.
std::string_view versionString();

} // namespace zeblo
