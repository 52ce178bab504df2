/*
 * Derives the start-up paths from the program's own path, looking at the file system only through
 * the exists callback.
 */
#include "shell/core/ProgramState.h"

#include "base/FileNames.h"

namespace zeblo {

StartupPaths StartupPaths::derive(const std::string &programPath,
                                  const std::function<bool(const std::string &)> &exists) {
  StartupPaths paths;
  paths.programDirectory = folderOf(programPath);
  if (paths.programDirectory.empty())
    paths.programDirectory = "./";
  paths.dataDirectory = paths.programDirectory;
  const std::string installedData = paths.programDirectory + "../share/zeblo/";
  // For "/usr/bin/" the fallback is "/usr/bin/../share/zeblo/". A null exists keeps the program
  // folder here and leaves ticketDirectory empty below. The choice must come before the icon
  // paths, which are built from it.
  if (exists && !exists(paths.programDirectory + "PMZEBLO.HLP") && exists(installedData + "PMZEBLO.HLP"))
    paths.dataDirectory = installedData;
  paths.gameIconPath = paths.dataDirectory + "zeblo-game.svg";
  paths.ticketIconPath = paths.dataDirectory + "zeblo-tickets.svg";
  paths.gameIconSetup = "ICONFILE=" + paths.gameIconPath;
  paths.ticketIconSetup = "ICONFILE=" + paths.ticketIconPath;
  if (exists && exists(paths.programDirectory + "PLAY/"))
    paths.ticketDirectory = paths.programDirectory + "PLAY/";
  return paths;
}

} // namespace zeblo
