#pragma once

#include <string>
#include <string_view>

namespace zeblo {

// The release of the program, the library and the tools, as the build names it.
std::string_view versionString();

// "Copyright (C) <year> ZEBLO developers".
std::string_view copyrightLine();
// The licence in one line, as the product information shows it.
std::string_view licenceLine();

// What `--version` prints: "<program> <version>", the copyright line and the licence notice,
// each line ending in '\n'.
std::string versionNotice(std::string_view program);

} // namespace zeblo
