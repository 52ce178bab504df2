#include "base/FileIo.h"

#include "base/FileNames.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeblo {

namespace {

FileResult failure() { return FileResult{false, errno}; }

bool writeAll(int fd, const uint8_t *data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += n;
    size -= size_t(n);
  }
  return true;
}

} // namespace

FileResult readWholeFile(const std::string &path, std::vector<uint8_t> &bytes, size_t maxBytes) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return failure();
  uint8_t buffer[65536];
  while (bytes.size() < maxBytes) {
    size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
    ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      FileResult result = failure();
      ::close(fd);
      return result;
    }
    if (n == 0)
      break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return FileResult{true, 0};
}

FileResult writeFileAtomically(const std::string &path, const void *data, size_t size) {
  std::string temporary = folderOf(path) + ".zeblo-XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0)
    return failure();
  // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0) {
    ::fchmod(fd, existing.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  bool written = writeAll(fd, static_cast<const uint8_t *>(data), size) && ::fsync(fd) == 0;
  int writeError = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    writeError = errno;
  }
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = written ? errno : writeError;
    ::unlink(temporary.c_str());
    return FileResult{false, error};
  }
  return FileResult{true, 0};
}

bool fileExists(const std::string &path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

} // namespace zeblo
