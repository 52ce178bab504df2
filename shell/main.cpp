// pmzeblo: the GameBox and everything it opens.
#include "editing/ui/GameEditingCommands.h"
#include "playbox/ui/PlayBoxCommands.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/Program.h"
#include "statistics/ui/RangeSelectorDialog.h"
#include "statistics/ui/StatisticsCommands.h"
#include "textio/ui/CsvImportCommands.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  // No application display name: the window system would append it to every title, and the
  // titles are the program's own.
  std::vector<std::string> arguments(argv, argv + argc);
  zeblo::ui::Program program;
  zeblo::ui::DialogHost dialogHost(program);
  zeblo::ui::installRangeSelector(dialogHost);
  zeblo::ui::GameEditingCommands gameEditing(program, dialogHost);
  zeblo::ui::CsvImportCommands csvImport(program);
  zeblo::ui::PlayBoxCommands playBox(program, dialogHost);
  zeblo::ui::StatisticsCommands statistics(program, dialogHost);
  if (std::optional<int> exitCode = program.start(arguments))
    return *exitCode;
  return program.run();
}
