#include "shell/core/ProgramState.h"

namespace zeblo {

StartupPaths StartupPaths::derive(const std::string &programPath,
                                  const std::function<bool(const std::string &)> &folderExists) {
  StartupPaths paths;
  size_t slash = programPath.find_last_of('/');
  paths.programDirectory = slash == std::string::npos ? std::string("./") : programPath.substr(0, slash + 1);
  paths.gameIconPath = paths.programDirectory + "GAME.ICO";
  paths.ticketIconPath = paths.programDirectory + "PLAY.ICO";
  paths.gameIconSetup = "ICONFILE=" + paths.gameIconPath;
  paths.ticketIconSetup = "ICONFILE=" + paths.ticketIconPath;
  if (folderExists && folderExists(paths.programDirectory + "PLAY"))
    paths.ticketDirectory = paths.programDirectory + "PLAY/";
  return paths;
}

} // namespace zeblo
