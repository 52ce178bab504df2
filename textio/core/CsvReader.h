// A small reader of comma-separated text as lotteries publish their draw histories: an optional
// UTF-8 byte order mark, LF or CR LF line ends, fields separated by commas, semicolons or tabs
// (whichever the first line uses most), fields in double quotes with "" for a quote inside.
#pragma once

#include "base/Outcome.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeblo {

struct CsvRow {
  unsigned line = 0;               // 1-based line of the text where the row starts
  std::vector<std::string> fields; // unquoted; unquoted fields lose surrounding blanks
};

struct CsvTable {
  char delimiter = ',';
  std::vector<CsvRow> rows; // blank lines are passed over
};

// The title of every message about a CSV file of draws.
inline constexpr const char *csvImportTitle = "CSV Import";

// "Line 4, column 2: " + what, titled "CSV Import".
Message csvMessage(unsigned line, unsigned column, const std::string &what);
// "Line 4: " + what.
Message csvMessage(unsigned line, const std::string &what);

// The delimiter the first line uses most (comma when it uses none).
char detectCsvDelimiter(std::string_view text);

// The rows of the text; a quote that is never closed is refused with its line and column.
Outcome<CsvTable> readCsv(std::string_view text);

} // namespace zeblo
