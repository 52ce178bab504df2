#include "editing/core/GameReload.h"

#include "base/FileIo.h"
#include "editing/core/EditingMessages.h"
#include "gamefile/core/GameFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace zeblo {

std::optional<Message> reloadGameFile(GameImage &game, const std::string &path) {
  std::vector<uint8_t> bytes;
  FileResult read = readWholeFile(path, bytes);
  if (!read.ok)
    return read.error == ENOENT || read.error == EACCES || read.error == ENOTDIR ? reloadOpenMessage()
                                                                                 : reloadReadMessage();
  Outcome<GameImage> reopened = openGameFromBytes(bytes.data(), bytes.size());
  if (!reopened.ok())
    return reloadReadMessage();
  if (game.loaded() && bytes.size() <= game.capacity())
    std::memcpy(game.data(), bytes.data(), bytes.size());
  else
    game = std::move(*reopened.value);
  return std::nullopt;
}

} // namespace zeblo
