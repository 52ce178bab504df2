// Reading the text of an import (game text, ticket text, CSV draws) with the size it may have.
#pragma once

#include "base/FileIo.h"
#include "base/Message.h"
#include "base/Outcome.h"

#include <cstddef>
#include <string>

namespace zeblo {

// The largest import text read. A game holds at most 65,535 draws and a ticket file 65,535
// tickets; their lines, written out with room to spare, take a few megabytes, so a larger file
// is no import text and is refused before it is read.
inline constexpr size_t kMaxImportTextSize = size_t(8) << 20;

// "<path> is larger than 8 MB (8388608 bytes), the most an import text may hold." under title.
Message importTextTooLargeMessage(const std::string &path, const char *title);

// The whole text of the file, or the message above.
Outcome<std::string> readImportText(const std::string &path, const char *title);

} // namespace zeblo
