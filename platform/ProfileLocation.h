#pragma once

#include <QString>

namespace zeblo::platform {

// The folder of the profile PMZEBLO.INI: $ZEBLO_CONFIG_DIR if set, else $XDG_CONFIG_HOME/zeblo,
// else ~/.config/zeblo.
QString profileFolder();
QString profilePath();

} // namespace zeblo::platform
