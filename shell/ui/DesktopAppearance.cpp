#include "shell/ui/DesktopAppearance.h"

#include "platform/DesktopObjects.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"

namespace zeblo::ui {

void giveGameFileAppearance(Program &program, const std::string &path) {
  const StartupPaths &paths = program.paths;
  if (platform::queryObject(platform::fromLatin1(paths.gameIconPath))) {
    std::optional<platform::DesktopObject> object = platform::queryObject(platform::fromLatin1(path));
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::string setup = "TITLE=" + name + ";" + paths.gameIconSetup;
    if (object && platform::setObjectData(*object, platform::fromLatin1(setup)))
      return;
  }
  platform::showMessage(program.gameBox(), "Object Name = " + path, "Cannot Create Object",
                        MessageIcon::Information, MessageButtons::Ok);
}

} // namespace zeblo::ui
