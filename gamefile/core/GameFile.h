// Moving a game between a file and memory: opening with its checks, and the whole-buffer write
// that every file writer of the program uses.
#pragma once

#include "base/FileIo.h"
#include "base/Message.h"
#include "base/Outcome.h"
#include "gamefile/core/GameImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zeblo {

// The largest game file: the header and 65,535 draws (the draw count has 16 bits). A larger
// file is no game file and is refused before it is read.
inline constexpr size_t kMaxGameFileSize =
    ZEBLO_GAME_HEADER_SIZE + size_t(maxDrawCount) * ZEBLO_DRAW_RECORD_SIZE;

// Reads the file into a fresh image of exactly the file's length. A 0-byte file fails without
// a message; a file that is not a sound game file (one larger than kMaxGameFileSize included)
// fails with invalidGameFileMessage(). stamp (when given) describes what was read.
Outcome<GameImage> openGameFile(const std::string &path, FileStamp *stamp = nullptr);

// The checks of openGameFile on bytes already in memory.
Outcome<GameImage> openGameFromBytes(const uint8_t *bytes, size_t length);

// Writes the buffer as the whole content of the file, atomically. Returns the message to show
// when the write failed; the file that was there is then unchanged. stamp (when given)
// describes what was written.
std::optional<Message> writeBuffer(const std::string &path, const void *buffer, size_t length,
                                   FileStamp *stamp = nullptr);

// Writes the used part of the game (never the spare room of the block).
std::optional<Message> writeGame(const GameImage &game, const std::string &path);

// Asked before a game or ticket file is saved over when someone else changed it on disk since
// the program read or wrote it: Yes overwrites those changes, No saves under another name and
// leaves the file as it is, Cancel writes nothing and the user keeps working.
Message fileChangedOnDiskQuestion(const std::string &path);

// How a save of the current game or ticket file ended: written, failed (its message was shown),
// or withheld by the user (nothing written; what is in memory stays for more work).
enum class SaveOutcome { Saved, Failed, Withheld };
// The refusal of the command-line tool in the same case: nothing is written.
Message fileChangedOnDiskRefusal(const std::string &path);

Message openInputFileMessage();
Message fileInformationMessage();
Message openMemoryMessage();
Message readFileMessage();
Message invalidGameFileMessage();
Message openOutputFileMessage();
Message setFileSizeMessage();
Message writeFileMessage();

} // namespace zeblo
