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

} // namespace

void giveGameFileAppearance(Program &program, const std::string &path) {
  const StartupPaths &paths = program.paths;
  if (platform::queryObject(platform::fromLatin1(paths.gameIconPath))) {
    std::optional<platform::DesktopObject> object = platform::queryObject(platform::fromLatin1(path));
    std::string name = fileNameOf(path);
    std::string setup = "TITLE=" + name + ";" + paths.gameIconSetup;
    if (object && setFileIcon(paths, *object, platform::fromLatin1(setup)))
      return;
  }
  platform::showMessage(program.gameBox(), "Object Name = " + path, "Cannot Create Object",
                        MessageIcon::Information, MessageButtons::Ok);
}

} // namespace zeblo::ui
