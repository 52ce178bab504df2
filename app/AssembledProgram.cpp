/*
 * Passes one program object to every part; the statistics part also needs the bucket of the
 * already constructed PlayBox.
 */
#include "app/AssembledProgram.h"

namespace zeblo::app {

AssembledProgram::AssembledProgram(ui::ProgramOptions options)
    : program(std::move(options)), dialogHost(program), editing(program, dialogHost), gameText(program),
      csvImport(program), playBox(program, dialogHost), statistics(program, dialogHost, playBox.bucket()) {}

} // namespace zeblo::app
