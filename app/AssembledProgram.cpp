#include "app/AssembledProgram.h"

#include "statistics/ui/RangeSelectorDialog.h"

namespace zeblo::app {

namespace {

// The Range Selector's window is given to the host before any other part asks for it.
ui::DialogHost &withRangeSelector(ui::DialogHost &host) {
  ui::installRangeSelector(host);
  return host;
}

} // namespace

AssembledProgram::AssembledProgram(ui::ProgramOptions options)
    : program(std::move(options)), dialogHost(program), editing(program, withRangeSelector(dialogHost)),
      gameText(program), csvImport(program), playBox(program, dialogHost), statistics(program, dialogHost) {}

} // namespace zeblo::app
