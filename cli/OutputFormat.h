// The forms a command's results take for other tools: the program's own text (the default),
// CSV with a header line, or JSON with named fields; dates in ISO 8601 form. Reports can also be
// written as PDF files, laid out on pages as the windows print them.
#pragma once

#include "cli/CliSupport.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zeblo::cli {

enum class OutputFormat { Text, Csv, Json, Pdf };

// Reads --format (text when absent); jsonAllowed and pdfAllowed say which others the command
// takes besides csv. A PDF is written only to the file named by -o. False after a usage error
// (exitCode set).
bool formatOption(const Arguments &args, const std::string &command, bool jsonAllowed, OutputFormat &format,
                  int &exitCode, bool pdfAllowed = false);

// One CSV line: fields joined by commas, quoted when they hold a comma, quote or line end.
std::string csvLine(const std::vector<std::string> &fields);

// The JSON document as text, indented by two, ending with a line feed.
std::string jsonText(const nlohmann::json &document);

// The draw of game's draw k (0-based) as JSON: {"draw": k + 1, "date": "...", "sets": [[...], ...]}.
nlohmann::json drawJson(const GameView &game, unsigned k);

// The help text's line on --format.
inline constexpr const char *formatHelp =
    "With --format csv the results are written as CSV with a header line, with --format json as\n"
    "JSON with named fields (dates as YYYY-MM-DD); the default, text, is the program's own layout.\n";

} // namespace zeblo::cli
