#include "shell/ui/DesktopAppearance.h"

#include "base/FileNames.h"
#include "platform/DesktopObjects.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"

namespace zeblo::ui {

namespace {

// A data file shows its icon once its type is registered with that icon; the first save on a
// desktop where the types are not registered yet registers them.
bool setFileIcon(const StartupPaths &paths, const platform::DesktopObject &object, const QString &setup) {
  if (platform::setObjectData(object, setup))
    return true;
  return platform::registerDataFileTypes(platform::fromLatin1(paths.gameIconPath),
                                         platform::fromLatin1(paths.ticketIconPath)) &&
         platform::setObjectData(object, setup);
}

// Sets the setup of the saved file's object when the desktop knows the icon; otherwise, or when
// that fails, says so.
void giveAppearance(Program &program, QWidget *owner, const std::string &path, const std::string &iconPath,
                    const std::string &setup) {
  const StartupPaths &paths = program.paths;
  if (platform::queryObject(platform::fromLatin1(iconPath))) {
    std::optional<platform::DesktopObject> object = platform::queryObject(platform::fromLatin1(path));
    if (object && setFileIcon(paths, *object, platform::fromLatin1(setup)))
      return;
  }
  platform::showMessage(owner, "Object Name = " + path, "Cannot Create Object", MessageIcon::Information,
                        MessageButtons::Ok);
}

} // namespace

void giveGameFileAppearance(Program &program, const std::string &path) {
  std::string name = fileNameOf(path);
  giveAppearance(program, program.gameBox(), path, program.paths.gameIconPath,
                 "TITLE=" + name + ";" + program.paths.gameIconSetup);
}

void giveTicketFileAppearance(Program &program, QWidget *owner, const std::string &path) {
  giveAppearance(program, owner, path, program.paths.ticketIconPath, program.paths.ticketIconSetup);
}

} // namespace zeblo::ui
