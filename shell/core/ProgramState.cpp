#include "shell/core/ProgramState.h"

#include "base/FileNames.h"

namespace zeblo {

StartupPaths StartupPaths::derive(const std::string &programPath,
                                  const std::function<bool(const std::string &)> &folderExists) {
  StartupPaths paths;
  paths.programDirectory = folderOf(programPath);
  if (paths.programDirectory.empty())
    paths.programDirectory = "./";
  paths.gameIconPath = paths.programDirectory + "zeblo-game.svg";
  paths.ticketIconPath = paths.programDirectory + "zeblo-tickets.svg";
  paths.gameIconSetup = "ICONFILE=" + paths.gameIconPath;
  paths.ticketIconSetup = "ICONFILE=" + paths.ticketIconPath;
  if (folderExists && folderExists(paths.programDirectory + "PLAY"))
    paths.ticketDirectory = paths.programDirectory + "PLAY/";
  return paths;
}

} // namespace zeblo
