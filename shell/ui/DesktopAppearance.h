// The desktop appearance of a saved game or ticket file: its title and icon.
#pragma once

#include <string>

class QWidget;

namespace zeblo::ui {

class Program;

// Gives the saved file at path its title and icon; when the desktop has no object for it, or
// the icon cannot be set, says so ("Cannot Create Object"). The file stays saved either way.
void giveGameFileAppearance(Program &program, const std::string &path);
// The same for a saved ticket file (the ticket icon's setup), reported to owner.
void giveTicketFileAppearance(Program &program, QWidget *owner, const std::string &path);

} // namespace zeblo::ui
