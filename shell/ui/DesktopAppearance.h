// The desktop appearance of a saved game file: its title and the game icon.
#pragma once

#include <string>

namespace zeblo::ui {

class Program;

// Gives the saved file at path its title and icon; when the desktop has no object for it, or
// the icon cannot be set, says so ("Cannot Create Object"). The file stays saved either way.
void giveGameFileAppearance(Program &program, const std::string &path);

} // namespace zeblo::ui
