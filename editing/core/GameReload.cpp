/*
 * Checks the file's bytes in a separate image before touching the game in memory, so a failure
 * leaves both the game and the caller's stamp unchanged.
 */
#include "editing/core/GameReload.h"

#include "base/FileIo.h"
#include "editing/core/EditingMessages.h"
#include "gamefile/core/GameFile.h"

#include <cstring>
#include <vector>

namespace zeblo {

std::optional<Message> reloadGameFile(GameImage &game, const std::string &path, FileStamp *stamp) {
  std::vector<uint8_t> bytes;
  FileStamp read;
  FileResult result = readWholeFile(path, bytes, kMaxGameFileSize, &read);
  if (!result.ok)
    return result.step == FileStep::Open ? reloadOpenMessage() : reloadReadMessage();
  Outcome<GameImage> reopened = openGameFromBytes(bytes.data(), bytes.size());
  if (!reopened.ok())
    return reloadReadMessage();
  if (stamp)
    *stamp = read;
  // Copying in place keeps the block's address; larger contents need the new image.
  if (game.loaded() && bytes.size() <= game.capacity())
    std::memcpy(game.data(), bytes.data(), bytes.size());
  else
    game = std::move(*reopened.value);
  return std::nullopt;
}

} // namespace zeblo
