#include "shell/ui/DesktopAppearance.h"

#include "shell/ui/Program.h"

namespace zeblo::ui {

void giveGameFileAppearance(Program &program, const std::string &path) {
  (void)program;
  (void)path;
}

} // namespace zeblo::ui
