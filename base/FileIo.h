// Whole-file reads and atomic whole-file writes. A write goes to a temporary file in the same
// folder, is flushed to disk and then renamed over the target, so a failed or interrupted write
// never destroys the file that was there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zeblo {

struct FileResult {
  bool ok = false;
  int error = 0; // errno of the failing step when !ok
};

// Reads at most maxBytes of the file (all of it by default).
FileResult readWholeFile(const std::string &path, std::vector<uint8_t> &bytes, size_t maxBytes = SIZE_MAX);

FileResult writeFileAtomically(const std::string &path, const void *data, size_t size);
inline FileResult writeFileAtomically(const std::string &path, const std::string &text) {
  return writeFileAtomically(path, text.data(), text.size());
}

bool fileExists(const std::string &path);

} // namespace zeblo
