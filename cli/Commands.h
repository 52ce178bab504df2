// The commands of the `zeblo` tool. Each is defined in a file of its own.
#pragma once

#include <string>
#include <vector>

namespace zeblo::cli {

struct Command {
  const char *name;    // "list", "report hotcold"...
  const char *summary; // one line for `zeblo --help`
  const char *help;    // the whole text of `zeblo COMMAND --help`
  int (*run)(const std::vector<std::string> &args);
};

extern const Command listCommand;
extern const Command checkCommand;
extern const Command exportCommand;
extern const Command importCommand;
extern const Command importCsvCommand;
extern const Command reportHotColdCommand;
extern const Command reportCombosCommand;
extern const Command ticketsImportCommand;
extern const Command ticketsExportCommand;
extern const Command ticketsCheckCommand;
extern const Command wheelCommand;
extern const Command oddsCommand;
extern const Command backtestCommand;

} // namespace zeblo::cli
