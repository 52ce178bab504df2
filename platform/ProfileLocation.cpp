/*
 * Picks the profile's folder from the environment, or else from the home folder, and appends the
 * file name, without touching the disk.
 */
#include "platform/ProfileLocation.h"

#include <QDir>

namespace zeblo::platform {

namespace {
QString environment(const char *name) { return qEnvironmentVariable(name); }
} // namespace

QString profileFolder() {
  // An empty variable counts as unset. This folder is used as given, with no subfolder added.
  if (QString overridden = environment("ZEBLO_CONFIG_DIR"); !overridden.isEmpty())
    return overridden;
  if (QString xdg = environment("XDG_CONFIG_HOME"); !xdg.isEmpty())
    return xdg + QStringLiteral("/zeblo");
  return QDir::homePath() + QStringLiteral("/.config/zeblo");
}

QString profilePath() { return profileFolder() + QStringLiteral("/PMZEBLO.INI"); }

} // namespace zeblo::platform
