// The whole of pmzeblo: the program and every part that plugs into it, made in the one order
// they need (the dialog host before the windows it hosts, the PlayBox's answer to closing the
// GameBox before the statistics windows close) and taken apart in the reverse order. main(), the
// benchmarks and the window tests all start the program through it.
#pragma once

#include "editing/ui/GameEditingCommands.h"
#include "playbox/ui/PlayBoxCommands.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/Program.h"
#include "statistics/ui/StatisticsCommands.h"
#include "textio/ui/CsvImportCommands.h"
#include "textio/ui/GameTextCommands.h"

namespace zeblo::app {

class AssembledProgram {
public:
  explicit AssembledProgram(ui::ProgramOptions options = {});
  AssembledProgram(const AssembledProgram &) = delete;
  AssembledProgram &operator=(const AssembledProgram &) = delete;

  ui::Program program;
  ui::DialogHost dialogHost;
  ui::GameEditingCommands editing;
  ui::GameTextCommands gameText;
  ui::CsvImportCommands csvImport;
  ui::PlayBoxCommands playBox;
  ui::StatisticsCommands statistics;
};

} // namespace zeblo::app
