// Naming rules for game files on POSIX paths: the name recorded by Save As, the starting name
// of the file dialogs and the text of the GameBox title bar. Only the last path component is a
// file name; '.' in folder names never counts.
#pragma once

#include "gamefile/core/GameRecord.h"

#include <string>

namespace zeblo {

inline constexpr const char *gameFilePattern = "*.ZEB";
inline constexpr const char *gameBoxTitleBase = "The GameBox";

struct SavedGameName {
  std::string path;     // the chosen path with '.' appended when missing and the name upper-cased
  std::string fileName; // its last component, at most 32 characters, for the header's fileName
};

// Save As of a game: the name part (before the first '.') of the last component is upper-cased
// and a '.' appended when the component has none; the extension is kept as it is.
SavedGameName savedGameName(const std::string &chosenPath);

// Clears all 33 bytes of the header's fileName and copies the name in, cut to 32 characters.
void recordFileName(GameHeader &header, const std::string &fileName);

// The starting name of the open dialog: the pattern alone before any file was opened or saved,
// otherwise the folder of the current path followed by the pattern.
std::string fileDialogStartName(const std::string &currentPath, bool noFileYet,
                                const std::string &pattern = gameFilePattern);

// The title bar text: base + " - " + path (or "Untitled"); 60 characters or more keep only
// their last 59.
std::string titleText(const std::string &base, const std::string &path);

} // namespace zeblo
