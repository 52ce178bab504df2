#include "gamefile/core/GameFile.h"

#include "base/FileIo.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace zeblo {

namespace {

// The header must be whole, carry the signature and describe draws that lie inside the file;
// the set rules must stay within the six slots and the 20 bytes of a draw record.
bool isSoundGame(const uint8_t *bytes, size_t length) {
  if (length < ZEBLO_GAME_HEADER_SIZE)
    return false;
  GameView view(bytes);
  if (!view.hasSignature())
    return false;
  const GameHeader &h = view.header();
  if (h.headerSize != ZEBLO_GAME_HEADER_SIZE || h.setCount > ZEBLO_MAX_SETS)
    return false;
  if (view.totalPicks() > ZEBLO_MAX_PICKS)
    return false;
  return view.usedLength() <= length;
}

// The message of Open game for a game file that could not be read.
Message gameFileReadMessage(const FileResult &read) {
  if (read.tooLarge())
    return invalidGameFileMessage();
  switch (read.step) {
  case FileStep::Open:
    return openInputFileMessage();
  case FileStep::Information:
    return fileInformationMessage();
  default:
    return readFileMessage();
  }
}

// Creating the temporary file stands for opening the output file, and replacing the target
// for opening it too: both fail on a folder or file that may not be written. A write that
// runs out of room is the failed sizing of the file, which another name (another disk) may
// mend; any other failure of the writing steps cannot write to the file.
Message writeFailureMessage(const FileResult &written) {
  switch (written.step) {
  case FileStep::Create:
  case FileStep::Rename:
    return openOutputFileMessage();
  default:
    if (written.error == ENOSPC || written.error == EDQUOT || written.error == EFBIG)
      return setFileSizeMessage();
    return writeFileMessage();
  }
}

} // namespace

Outcome<GameImage> openGameFromBytes(const uint8_t *bytes, size_t length) {
  if (length == 0)
    return Outcome<GameImage>::silentFailure();
  if (length > kMaxGameFileSize || !isSoundGame(bytes, length))
    return Outcome<GameImage>::failure(invalidGameFileMessage());
  std::optional<GameImage> image = GameImage::allocate(length);
  if (!image)
    return Outcome<GameImage>::failure(openMemoryMessage());
  std::memcpy(image->data(), bytes, length);
  return Outcome<GameImage>::success(std::move(*image));
}

Outcome<GameImage> openGameFile(const std::string &path, FileStamp *stamp) {
  std::vector<uint8_t> bytes;
  FileResult read = readWholeFile(path, bytes, kMaxGameFileSize, stamp);
  if (!read.ok)
    return Outcome<GameImage>::failure(gameFileReadMessage(read));
  return openGameFromBytes(bytes.data(), bytes.size());
}

std::optional<Message> writeBuffer(const std::string &path, const void *buffer, size_t length,
                                   FileStamp *stamp) {
  FileResult result = writeFileAtomically(path, buffer, length, stamp);
  if (result.ok)
    return std::nullopt;
  return writeFailureMessage(result);
}

std::optional<Message> writeGame(const GameImage &game, const std::string &path) {
  return writeBuffer(path, game.data(), game.usedLength());
}

Message fileChangedOnDiskQuestion(const std::string &path) {
  return Message{path + " was changed by another program since ZEBLO read or saved it.\n\n"
                        "Yes: overwrite those changes with what is shown here.\n"
                        "No: save what is shown here under another name; the file stays as it is.\n"
                        "Cancel: write nothing now and go on working.",
                 "File Changed on Disk!", MessageIcon::Warning, MessageButtons::YesNoCancel};
}

Message fileChangedOnDiskRefusal(const std::string &path) {
  return Message{path + " was changed by another program since it was read; nothing was written.",
                 "File Changed on Disk!"};
}

Message openInputFileMessage() { return Message{"Cannot open input file.", "File Open"}; }
Message fileInformationMessage() { return Message{"Cannot get file information.", "File Open"}; }
Message openMemoryMessage() {
  return Message{"A new file will be started", "File Open, Memory Allocation Failed"};
}
Message readFileMessage() { return Message{"Cannot read file.", "File Open"}; }
Message invalidGameFileMessage() {
  return Message{"Select Open to load another file.", "Invalid ZEBLO File!"};
}
Message openOutputFileMessage() { return Message{"Cannot open output file", "DosOpen"}; }
Message setFileSizeMessage() {
  return Message{"DosSetFileSize, Failed. Change file name and retry", "BufferWrite"};
}
Message writeFileMessage() { return Message{"Cannot write to file.", "BufferWrite"}; }

} // namespace zeblo
