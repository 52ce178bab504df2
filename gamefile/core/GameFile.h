// Moving a game between a file and memory: opening with its checks, and the whole-buffer write
// that every file writer of the program uses.
#pragma once

#include "base/Message.h"
#include "base/Outcome.h"
#include "gamefile/core/GameImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zeblo {

// Reads the file into a fresh image of exactly the file's length. A 0-byte file fails without
// a message; a file that is not a sound game file fails with invalidGameFileMessage().
Outcome<GameImage> openGameFile(const std::string &path);

// The checks of openGameFile on bytes already in memory.
Outcome<GameImage> openGameFromBytes(const uint8_t *bytes, size_t length);

// Writes the buffer as the whole content of the file, atomically. Returns the message to show
// when the write failed; the file that was there is then unchanged.
std::optional<Message> writeBuffer(const std::string &path, const void *buffer, size_t length);

// Writes the used part of the game (never the spare room of the block).
std::optional<Message> writeGame(const GameImage &game, const std::string &path);

Message openInputFileMessage();
Message fileInformationMessage();
Message openMemoryMessage();
Message readFileMessage();
Message invalidGameFileMessage();
Message openOutputFileMessage();
Message setFileSizeMessage();
Message writeFileMessage();

} // namespace zeblo
