// The program-wide state of pmzeblo that is not a window: the paths derived at start-up and the
// current game with its paths and flags. The program object owns one of each and passes them to
// the windows that need them.
#pragma once

#include "base/FileIo.h"
#include "gamefile/core/GameImage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zeblo {

// Paths derived from the program's own location at start-up.
struct StartupPaths {
  std::string programDirectory; // ends with '/'
  // Where the help library and the file icons are: programDirectory when the help library lies
  // next to the program (build or distribution folder, a user's copy), else the installed data
  // folder programDirectory + "../share/zeblo/" when it holds it. Ends with '/'.
  std::string dataDirectory;
  std::string gameIconPath;
  std::string ticketIconPath;
  std::string gameIconSetup;
  std::string ticketIconSetup;
  std::string ticketDirectory; // programDirectory + "PLAY/" when that folder exists, else empty

  // programPath: the program's own path (first command-line word). exists tells whether a
  // folder or file is there.
  static StartupPaths derive(const std::string &programPath,
                             const std::function<bool(const std::string &)> &exists);
};

// The current game and what belongs to it.
struct GameState {
  GameImage gameImage; // not loaded() when there is no game
  unsigned cageCount = 0;
  std::string currentGamePath;
  // The file the GameBox's title names; empty ("Untitled") when there is none.
  std::string titlePath;
  bool noFileYet = true;
  bool openWithoutDialog = false;
  bool rangeErrorsAccepted = false;
  std::vector<char> displayLines; // the draw list, 136 bytes a line; empty when none
  // What was last read from or written to currentGamePath, to see changes others made since.
  FileStamp gameFileStamp;

  bool loaded() const { return gameImage.loaded(); }
  unsigned drawCount() const { return loaded() ? gameImage.view().drawCount() : 0; }

  // Releases the game and its draw list; the paths and noFileYet stay.
  void release() {
    gameImage = GameImage();
    displayLines.clear();
    displayLines.shrink_to_fit();
    cageCount = 0;
    gameFileStamp = FileStamp();
  }
};

} // namespace zeblo
