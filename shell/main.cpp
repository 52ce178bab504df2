// pmzeblo: the GameBox and everything it opens.
#include "shell/ui/Program.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  QGuiApplication::setApplicationDisplayName(QStringLiteral("ZEBLO"));
  std::vector<std::string> arguments(argv, argv + argc);
  zeblo::ui::Program program;
  if (std::optional<int> exitCode = program.start(arguments))
    return *exitCode;
  return program.run();
}
