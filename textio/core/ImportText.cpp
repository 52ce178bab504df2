#include "textio/core/ImportText.h"

#include "base/FormattedText.h"

#include <vector>

namespace zeblo {

Message importTextTooLargeMessage(const std::string &path, const char *title) {
  return Message{formatText("%s is larger than %zu MB (%zu bytes), the most an import text may hold.",
                            path.c_str(), kMaxImportTextSize >> 20, kMaxImportTextSize),
                 title};
}

namespace {

// The message for an import text that could not be read: "Cannot open input file.",
// "Cannot get file information.", "Cannot read file" or the size message, under title.
Message importTextReadMessage(const FileResult &read, const std::string &path, const char *title) {
  if (read.tooLarge())
    return importTextTooLargeMessage(path, title);
  switch (read.step) {
  case FileStep::Open:
    return Message{"Cannot open input file.", title};
  case FileStep::Information:
    return Message{"Cannot get file information.", title};
  default:
    return Message{"Cannot read file", title};
  }
}

} // namespace

Outcome<std::string> readImportText(const std::string &path, const char *title) {
  std::vector<uint8_t> bytes;
  FileResult read = readWholeFile(path, bytes, kMaxImportTextSize);
  if (!read.ok)
    return Outcome<std::string>::failure(importTextReadMessage(read, path, title));
  return Outcome<std::string>::success(std::string(bytes.begin(), bytes.end()));
}

} // namespace zeblo
