#include "base/Version.h"

namespace zeblo {

std::string_view versionString() { return ZEBLO_VERSION; }

// A string literal lives as long as the program, so the returned view stays valid.
std::string_view copyrightLine() { return "Copyright (C) 2026 ZEBLO developers"; }

std::string_view licenceLine() { return "GNU General Public License, version 3 or later"; }

std::string versionNotice(std::string_view program) {
  std::string text;
  text.append(program).append(" ").append(versionString()).append("\n");
  text.append(copyrightLine()).append("\n");
  text += "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
          "This is free software: you are free to change and redistribute it.\n"
          "There is NO WARRANTY, to the extent permitted by law.\n";
  return text;
}

} // namespace zeblo
