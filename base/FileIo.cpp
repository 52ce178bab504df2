/*
 * Reads files in a loop capped by size, and writes them through a temporary file that replaces the
 * target once every step up to the close has succeeded. A failing step is reported with its errno.
 * The write steps pass through runStep, where a living ScopedWriteFailure makes one of them fail
 * by way of two shared variables. Both directions can produce a stamp, and changedSince reads a
 * file again only when its size and time cannot settle the question.
 */
#include "base/FileIo.h"

#include "base/FileNames.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeblo {

namespace {

// Call it directly after the failing call: errno is copied here, before FileDescriptor's
// destructor closes the file and may change it.
FileResult failure(FileStep step) { return FileResult{false, errno, step}; }

// The failure tests put in place of a real one (ScopedWriteFailure).
FileStep injectedStep = FileStep::None;
int injectedError = 0;

// Runs one step of a write: false with errno set when it fails or a failure is injected there.
template <class Step> bool runStep(FileStep step, Step &&run) {
  // No write step is named None, so the resting value of injectedStep lets every step run.
  if (injectedStep == step) {
    errno = injectedError;
    return false;
  }
  return run();
}

uint64_t hashOf(const uint8_t *data, size_t size) {
  uint64_t hash = 14695981039346656037ull; // FNV-1a
  for (size_t i = 0; i < size; ++i)
    hash = (hash ^ data[i]) * 1099511628211ull;
  return hash;
}

int64_t modifiedOf(const struct stat &info) {
  return int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

FileStamp stampOf(const struct stat &info, const uint8_t *data, size_t size) {
  return FileStamp{true, uint64_t(size), modifiedOf(info), hashOf(data, size)};
}

class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  FileDescriptor(const FileDescriptor &) = delete;
  FileDescriptor &operator=(const FileDescriptor &) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

// Keeps the permissions of the file being replaced; new files get the usual 0666 & ~umask.
void takePermissions(int fd, const std::string &path) {
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0) {
    ::fchmod(fd, existing.st_mode & 07777);
  } else {
    // umask has no read-only form, so the mask is set to 0 to learn it and put back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
}

// Makes the rename itself durable. Best effort: the new file is in place either way.
void syncFolder(const std::string &path) {
  std::string folder = folderOf(path);
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0)
    ::fsync(fd.get());
}

} // namespace

FileResult readWholeFile(const std::string &path, std::vector<uint8_t> &bytes, size_t maxBytes,
                         FileStamp *stamp) {
  bytes.clear();
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0)
    return failure(FileStep::Open);
  struct stat info;
  if (::fstat(file.get(), &info) != 0)
    return failure(FileStep::Information);
  // Only a regular file has a size that can be checked beforehand; pipes and devices are stopped
  // by the limit of the loop.
  if (S_ISREG(info.st_mode)) {
    if (uint64_t(info.st_size) > maxBytes)
      return FileResult{false, EFBIG, FileStep::Information};
    bytes.reserve(size_t(info.st_size));
  }
  // One byte more than allowed is enough to know that a stream is too large.
  const size_t readLimit = maxBytes == SIZE_MAX ? SIZE_MAX : maxBytes + 1;
  uint8_t buffer[65536];
  // When maxBytes is SIZE_MAX the limit stays there, since adding one would wrap to 0 and the loop
  // would read nothing.
  while (bytes.size() < readLimit) {
    ssize_t n = ::read(file.get(), buffer, std::min(sizeof buffer, readLimit - bytes.size()));
    if (n < 0) {
      // A signal arrived before any byte was read; nothing is lost by trying again.
      if (errno == EINTR)
        continue;
      return failure(FileStep::Read);
    }
    if (n == 0)
      break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  if (bytes.size() > maxBytes) {
    bytes.clear();
    bytes.shrink_to_fit();
    return FileResult{false, EFBIG, FileStep::Read};
  }
  if (stamp)
    *stamp = stampOf(info, bytes.data(), bytes.size());
  return FileResult{true, 0};
}

FileResult writeFileAtomically(const std::string &path, const void *data, size_t size, FileStamp *stamp) {
  std::string temporary = folderOf(path) + ".zeblo-XXXXXX";
  int fd = -1;
  // mkstemp writes the name it chose over the X's, so temporary names the real file for the later
  // rename or unlink.
  if (!runStep(FileStep::Create, [&] { return (fd = ::mkstemp(temporary.data())) >= 0; }))
    return FileResult{false, errno, FileStep::Create};
  // mkstemp creates the file readable and writable by its owner alone; without this step the
  // replaced file would lose its wider permissions.
  takePermissions(fd, path);
  std::FILE *file = ::fdopen(fd, "wb");
  if (!file) {
    // Keeps errno before close and unlink can overwrite it.
    FileResult result{false, errno, FileStep::Create};
    ::close(fd);
    ::unlink(temporary.c_str());
    return result;
  }
  struct stat info {};
  FileStep failed = FileStep::None;
  // The order matters: fflush hands the stdio buffer to the kernel, and fsync can only sync what
  // the kernel already has. The first failure ends the chain.
  if (!runStep(FileStep::Write, [&] { return std::fwrite(data, 1, size, file) == size; }))
    failed = FileStep::Write;
  else if (!runStep(FileStep::Flush, [&] { return std::fflush(file) == 0; }))
    failed = FileStep::Flush;
  else if (!runStep(FileStep::Sync, [&] { return ::fsync(fd) == 0; }))
    failed = FileStep::Sync;
  // Saved now because fstat and fclose below may change errno.
  int error = errno;
  // Must come before fclose, which also closes fd. If only fstat fails, the write still succeeds
  // and the caller gets a stamp that knows nothing.
  const bool stamped = failed == FileStep::None && ::fstat(fd, &info) == 0;
  // The file is closed in every case; a close that fails after good writes fails the write too
  // (a network file system may report the write only there).
  const bool closed = std::fclose(file) == 0;
  if (failed == FileStep::None && !runStep(FileStep::Close, [&] { return closed; })) {
    failed = FileStep::Close;
    error = errno;
  }
  if (failed == FileStep::None &&
      !runStep(FileStep::Rename, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; })) {
    failed = FileStep::Rename;
    error = errno;
  }
  if (failed != FileStep::None) {
    ::unlink(temporary.c_str());
    return FileResult{false, error, failed};
  }
  syncFolder(path);
  if (stamp)
    *stamp = stamped ? stampOf(info, static_cast<const uint8_t *>(data), size) : FileStamp{};
  return FileResult{true, 0};
}

bool changedSince(const std::string &path, const FileStamp &stamp) {
  if (!stamp.known)
    return false;
  struct stat info;
  if (::stat(path.c_str(), &info) != 0)
    return errno != ENOENT;
  if (uint64_t(info.st_size) != stamp.size)
    return true;
  // Same size and same time are taken as unchanged without reading the bytes.
  if (modifiedOf(info) == stamp.modified)
    return false;
  std::vector<uint8_t> bytes;
  FileStamp now;
  // The stamp's size is the read limit, so a file that has grown since the stat above is refused
  // and counts as changed.
  if (!readWholeFile(path, bytes, size_t(stamp.size), &now).ok)
    return true;
  return now.size != stamp.size || now.hash != stamp.hash;
}

bool fileExists(const std::string &path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The two variables are shared by the whole process, so only one such object should live at a
// time: a second replaces the failure, and the end of either clears it.
ScopedWriteFailure::ScopedWriteFailure(FileStep step, int error) {
  injectedStep = step;
  injectedError = error;
}

ScopedWriteFailure::~ScopedWriteFailure() {
  injectedStep = FileStep::None;
  injectedError = 0;
}

} // namespace zeblo
