// pmzeblo: the GameBox and everything it opens.
#include "app/AssembledProgram.h"
#include "platform/StartupCheck.h"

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
  if (std::optional<int> exitCode =
          zeblo::platform::answerBeforeWindowSystem(arguments, kProgram, std::cout, std::cerr))
    return *exitCode;
  QApplication application(argc, argv);
  // No application display name: the window system would append it to every title, and the
  // titles are the program's own.
  zeblo::app::AssembledProgram assembled;
  if (std::optional<int> exitCode = assembled.program.start(arguments))
    return *exitCode;
  return assembled.program.run();
}
