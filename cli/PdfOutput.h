// Reports of the tool written as PDF pages, with the layout the windows print.
#pragma once

#include "textio/core/PrintedPages.h"

#include <string>
#include <string_view>

namespace zeblo::cli {

// The header of every page: the game file's name, what is printed (`title`) and today's date.
PrintHeader printHeader(const std::string &gamePath, const std::string &title);

// Writes the text (lines ended by LF, CR LF or LF CR) as PDF pages to `path`, atomically.
// Returns the exit code.
int writePdfOutput(const std::string &path, const PrintHeader &header, std::string_view text);

} // namespace zeblo::cli
