// pmzeblo: the GameBox and everything it opens.
#include "editing/ui/GameEditingCommands.h"
#include "platform/StartupCheck.h"
#include "playbox/ui/PlayBoxCommands.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/Program.h"
#include "statistics/ui/StatisticsCommands.h"
#include "textio/ui/CsvImportCommands.h"

#include <QApplication>
#include <iostream>

namespace {

constexpr zeblo::platform::ProgramDescription kProgram{
    "pmzeblo", "usage: pmzeblo [-switch] [game-file]\n\n"
               "Opens the GameBox of ZEBLO, the database of lottery-style number games, with the game file\n"
               "when one is named. A first argument beginning with '-' is a switch: the game file is then\n"
               "the argument after it."};

} // namespace

int main(int argc, char *argv[]) {
  std::vector<std::string> arguments(argv, argv + argc);
  // An exit code here ends the process before QApplication is constructed, so such a run needs no
  // window system.
  if (std::optional<int> exitCode =
          zeblo::platform::answerBeforeWindowSystem(arguments, kProgram, std::cout, std::cerr))
    return *exitCode;
  QApplication application(argc, argv);
  // No application display name: the window system would append it to every title, and the
  // titles are the program's own.
  zeblo::ui::Program program;
  // The host follows program and precedes the command objects that take it. Locals are destroyed
  // in reverse order, so the host's destructor can still use program.
  zeblo::ui::DialogHost dialogHost(program);
  zeblo::ui::GameEditingCommands gameEditing(program, dialogHost);
  zeblo::ui::CsvImportCommands csvImport(program);
  zeblo::ui::PlayBoxCommands playBox(program, dialogHost);
  zeblo::ui::StatisticsCommands statistics(program, dialogHost);
  // By now the host has put its pointer and the Range Selector command into program. An exit code
  // from start means that run is never called.
  if (std::optional<int> exitCode = program.start(arguments))
    return *exitCode;
  return program.run();
}
