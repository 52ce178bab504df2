/*
 * Reads the --format option and builds the CSV and JSON text that commands write. formatOption
 * decides the form once, at the start of a command, and the other functions only turn finished
 * values into text without writing anything themselves.
 */
#include "cli/OutputFormat.h"

#include "editing/core/DrawPicks.h"
#include "textio/core/CsvDates.h"

namespace zeblo::cli {

bool formatOption(const Arguments &args, const std::string &command, bool jsonAllowed, OutputFormat &format,
                  int &exitCode, bool pdfAllowed) {
  format = OutputFormat::Text;
  std::optional<std::string> name = args.option("--format");
  if (!name || *name == "text")
    return true;
  if (*name == "csv") {
    format = OutputFormat::Csv;
    return true;
  }
  if (*name == "json" && jsonAllowed) {
    format = OutputFormat::Json;
    return true;
  }
  if (*name == "pdf" && pdfAllowed) {
    // Checked here so that a missing file name is reported before the command does its work, and
    // so that callers can rely on -o being present once the format is Pdf.
    if (!args.option("-o")) {
      exitCode = usageError(command, "--format pdf writes a file: name it with -o FILE");
      return false;
    }
    format = OutputFormat::Pdf;
    return true;
  }
  // The list is built for the error message. With both json and pdf it reads "text, csv, json or
  // pdf"; without pdf the last comma is turned into "or".
  std::string choices = jsonAllowed ? "text, csv, json" : "text, csv";
  choices += pdfAllowed ? " or pdf" : "";
  if (!pdfAllowed) // "text, csv or json", "text or csv"
    choices.replace(choices.rfind(", "), 2, " or ");
  exitCode = usageError(command, "--format takes " + choices + ", not '" + *name + "'");
  return false;
}

std::string csvLine(const std::vector<std::string> &fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0)
      line += ',';
    const std::string &field = fields[i];
    // Plain fields go out unchanged, and an empty one leaves nothing between its commas.
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      line += field;
      continue;
    }
    line += '"';
    // A quote inside a quoted field is doubled, so a"b becomes "a""b".
    for (char c : field)
      line += c == '"' ? std::string("\"\"") : std::string(1, c);
    line += '"';
  }
  return line + '\n';
}

std::string jsonText(const nlohmann::json &document) {
  // Latin-1 texts of the game (its description) are replaced where they are no UTF-8.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

nlohmann::json drawJson(const GameView &game, unsigned k) {
  const DrawRecord &draw = game.draw(k);
  nlohmann::json sets = nlohmann::json::array();
  // Sets are counted from 1, while the positions within a draw start at 0. The limit
  // ZEBLO_MAX_PICKS stops the inner loop even when a set's first and count reach further.
  for (unsigned s = 1; s <= game.setCount(); ++s) {
    SetPositions positions = game.setPositions(s);
    nlohmann::json numbers = nlohmann::json::array();
    for (unsigned p = positions.first; p < positions.first + positions.count && p < ZEBLO_MAX_PICKS; ++p)
      numbers.push_back(draw.drawnNumbers[p]);
    sets.push_back(std::move(numbers));
  }
  return {{"draw", k + 1}, {"date", isoDateText(dateOf(draw))}, {"sets", std::move(sets)}};
}

} // namespace zeblo::cli
