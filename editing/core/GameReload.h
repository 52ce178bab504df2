// Reading the game file back over the game in memory, which undoes the draws added, altered or
// erased since the last write (Cancel of the draw dialog).
#pragma once

#include "base/FileIo.h"
#include "base/Message.h"
#include "gamefile/core/GameImage.h"

#include <optional>
#include <string>

namespace zeblo {

// The file's bytes go into the block when they fit, else the game takes a block of the file's
// size. A file that cannot be opened, read, or is no longer a sound game leaves the game as it
// is and gives the message to show. stamp (when given) describes what was read.
std::optional<Message> reloadGameFile(GameImage &game, const std::string &path, FileStamp *stamp = nullptr);

} // namespace zeblo
