// The `zeblo` command-line tool: batch work and scripting over the same core as the windows.
#include "base/Version.h"
#include "cli/Commands.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

using zeblo::cli::Command;

// The usage text and the group lists follow this order. A new command needs its entry here as well
// as its declaration in cli/Commands.h, or it cannot be found.
const Command *const kCommands[] = {
    &zeblo::cli::listCommand,         &zeblo::cli::checkCommand,         &zeblo::cli::exportCommand,
    &zeblo::cli::importCommand,       &zeblo::cli::importCsvCommand,     &zeblo::cli::reportHotColdCommand,
    &zeblo::cli::reportCombosCommand, &zeblo::cli::ticketsImportCommand, &zeblo::cli::ticketsExportCommand,
    &zeblo::cli::ticketsCheckCommand, &zeblo::cli::wheelCommand,         &zeblo::cli::oddsCommand,
    &zeblo::cli::backtestCommand,
};

void printUsage(std::ostream &out) {
  out << "usage: zeblo [--help] [--version] COMMAND [ARGS]\n\ncommands:\n";
  for (const Command *command : kCommands) {
    std::string name = command->name;
    // Pads the names to a column of 17: "wheel" gets 12 blanks and "tickets check" 4. A longer
    // name gets one blank, and the comparison keeps the unsigned subtraction from wrapping.
    out << "  " << name << std::string(name.size() < 17 ? 17 - name.size() : 1, ' ') << command->summary
        << '\n';
  }
  out << "\n'zeblo COMMAND --help' describes a command. Exit codes: 0 success, 1 refused by the game's\n"
         "rules (the reason on standard error), 2 wrong usage or a file that cannot be read or written.\n";
}

// Commands of two words ("report hotcold") are found by their first two arguments.
const Command *findCommand(const std::vector<std::string> &words, size_t &used) {
  // words must not be empty, which main sees to. `used` is set only on a match and tells the
  // caller how many words belong to the name.
  for (const Command *command : kCommands) {
    std::string name = command->name;
    size_t space = name.find(' ');
    if (space == std::string::npos && words[0] == name) {
      used = 1;
      return command;
    }
    if (space != std::string::npos && words.size() > 1 && words[0] == name.substr(0, space) &&
        words[1] == name.substr(space + 1)) {
      used = 2;
      return command;
    }
  }
  return nullptr;
}

// "zeblo report" and "zeblo report --help" list the commands of that group.
bool printGroup(const std::string &group, std::ostream &out) {
  bool found = false;
  for (const Command *command : kCommands) {
    std::string name = command->name;
    // The blank after the group makes it match whole words only, so "tick" does not find "tickets
    // check". The heading waits for the first match, so an unknown group prints nothing and main
    // can use the call as a test.
    if (name.rfind(group + " ", 0) == 0) {
      if (!found)
        out << "usage: zeblo " << group << " SUBCOMMAND [ARGS]\n\n";
      out << "  " << name << std::string(name.size() < 17 ? 17 - name.size() : 1, ' ') << command->summary
          << '\n';
      found = true;
    }
  }
  return found;
}

} // namespace

int main(int argc, char *argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    printUsage(std::cerr);
    return 2;
  }
  if (args[0] == "--version") {
    std::cout << zeblo::versionNotice("zeblo");
    return 0;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    printUsage(std::cout);
    return 0;
  }
  size_t used = 0;
  // The words of the name are dropped: "tickets check G T" has used 2, and the command receives G
  // and T.
  if (const Command *command = findCommand(args, used))
    return command->run(std::vector<std::string>(args.begin() + long(used), args.end()));
  // Reached only when no command matched, so a command's own --help goes to that command. Asking
  // for a group's help is a success and goes to standard output.
  if (args.size() > 1 && (args[1] == "--help" || args[1] == "-h") && printGroup(args[0], std::cout))
    return 0;
  // The same list is an error here: "tickets foo" prints it to standard error, names foo as
  // unknown and returns 2.
  if (printGroup(args[0], std::cerr)) {
    std::cerr << "\nzeblo " << args[0] << ": "
              << (args.size() > 1 ? "unknown subcommand '" + args[1] + "'" : "missing subcommand") << '\n';
    return 2;
  }
  std::cerr << "zeblo: unknown command '" << args[0] << "'\n";
  printUsage(std::cerr);
  return 2;
}
