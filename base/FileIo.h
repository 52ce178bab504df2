// Whole-file reads and atomic whole-file writes. A read is refused by the file's size before
// anything is read into memory. A write goes to a temporary file in the same folder, is flushed
// and synced to disk and then renamed over the target, so a failed or interrupted write never
// destroys the file that was there and leaves no temporary file behind.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zeblo {

// The steps of a whole-file read (Open, Information, Read) and of an atomic write (Create to
// Rename), in their order.
enum class FileStep { None, Open, Information, Read, Create, Write, Flush, Sync, Close, Rename };

struct FileResult {
  bool ok = false;
  int error = 0;                  // errno of the failing step when !ok
  FileStep step = FileStep::None; // the failing step

  // A read refused because the file is larger than the most the reader takes.
  bool tooLarge() const { return !ok && error == EFBIG; }
};

// What the program knows of a file it read or wrote, enough to tell later whether someone else
// has changed it since: its size, its modification time and a hash of its bytes.
struct FileStamp {
  bool known = false;
  uint64_t size = 0;
  int64_t modified = 0; // nanoseconds since the epoch
  uint64_t hash = 0;
};

// Reads the whole file. A file larger than maxBytes is refused (tooLarge()) before anything is
// read, and so is one that grows past it while it is read (a pipe, a device, a growing file).
// On success stamp (when given) describes what was read.
FileResult readWholeFile(const std::string &path, std::vector<uint8_t> &bytes, size_t maxBytes = SIZE_MAX,
                         FileStamp *stamp = nullptr);

// On success stamp (when given) describes what was written.
FileResult writeFileAtomically(const std::string &path, const void *data, size_t size,
                               FileStamp *stamp = nullptr);
inline FileResult writeFileAtomically(const std::string &path, const std::string &text) {
  return writeFileAtomically(path, text.data(), text.size());
}

// Whether the file now holds other bytes than the stamp describes. A file whose time moved but
// whose bytes are the same has not changed; a file that is gone has not either (writing it
// again loses nothing), nor has any file for a stamp that knows nothing. One that can no longer
// be read counts as changed.
bool changedSince(const std::string &path, const FileStamp &stamp);

bool fileExists(const std::string &path);

// For tests: while it lives, every atomic write fails at step with error, as a full disk, a
// failing device or a folder that refuses the rename would make it fail.
class ScopedWriteFailure {
public:
  ScopedWriteFailure(FileStep step, int error);
  ~ScopedWriteFailure();
  ScopedWriteFailure(const ScopedWriteFailure &) = delete;
  ScopedWriteFailure &operator=(const ScopedWriteFailure &) = delete;
};

} // namespace zeblo
