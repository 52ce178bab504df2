#include "gamefile/core/GameFile.h"

#include "base/FileIo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

class FileHandle {
public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  FileHandle(const FileHandle &) = delete;
  FileHandle &operator=(const FileHandle &) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

bool readAll(int fd, uint8_t *data, size_t size) {
  while (size > 0) {
    ssize_t n = ::read(fd, data, size);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    data += n;
    size -= size_t(n);
  }
  return true;
}

} // namespace

Outcome<GameImage> openGameFromBytes(const uint8_t *bytes, size_t length) {
  if (length == 0)
    return Outcome<GameImage>::silentFailure();
  if (!isSoundGame(bytes, length))
    return Outcome<GameImage>::failure(invalidGameFileMessage());
  std::optional<GameImage> image = GameImage::allocate(length);
  if (!image)
    return Outcome<GameImage>::failure(openMemoryMessage());
  std::memcpy(image->data(), bytes, length);
  return Outcome<GameImage>::success(std::move(*image));
}

Outcome<GameImage> openGameFile(const std::string &path) {
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0)
    return Outcome<GameImage>::failure(openInputFileMessage());
  struct stat info;
  if (::fstat(file.get(), &info) != 0)
    return Outcome<GameImage>::failure(fileInformationMessage());
  size_t length = size_t(info.st_size);
  if (length == 0)
    return Outcome<GameImage>::silentFailure();
  std::optional<GameImage> image = GameImage::allocate(length);
  if (!image)
    return Outcome<GameImage>::failure(openMemoryMessage());
  if (!readAll(file.get(), image->data(), length))
    return Outcome<GameImage>::failure(readFileMessage());
  if (!isSoundGame(image->data(), length))
    return Outcome<GameImage>::failure(invalidGameFileMessage());
  return Outcome<GameImage>::success(std::move(*image));
}

std::optional<Message> writeBuffer(const std::string &path, const void *buffer, size_t length) {
  FileResult result = writeFileAtomically(path, buffer, length);
  if (result.ok)
    return std::nullopt;
  switch (result.error) {
  case ENOSPC:
  case EDQUOT:
  case EFBIG:
    return setFileSizeMessage();
  case EIO:
    return writeFileMessage();
  default:
    // The path cannot be created or replaced: no permission, no such folder, read-only...
    return openOutputFileMessage();
  }
}

std::optional<Message> writeGame(const GameImage &game, const std::string &path) {
  return writeBuffer(path, game.data(), game.usedLength());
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
