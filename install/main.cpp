// zeblo-install: copies ZEBLO from the folder it is started from (a distribution folder, or the
// installed system) into a directory of the user's choice and puts its objects on the desktop.
#include "install/ui/Installer.h"
#include "platform/StartupCheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <iostream>

namespace {

constexpr zeblo::platform::ProgramDescription kProgram{
    "zeblo-install", "usage: zeblo-install\n\n"
                     "Copies ZEBLO into a folder of your choice (asked in its first window) and puts the\n"
                     "folder, the program and the file types on your desktop."};

} // namespace

int main(int argc, char *argv[]) {
  if (std::optional<int> exitCode = zeblo::platform::answerBeforeWindowSystem(
          std::vector<std::string>(argv, argv + argc), kProgram, std::cout, std::cerr))
    return *exitCode;
  QApplication application(argc, argv);
  QString home = qEnvironmentVariable("HOME");
  zeblo::install::Installer installer(
      QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
      QFile::encodeName(home.isEmpty() ? QDir::homePath() : home).toStdString());
  if (std::optional<int> exitCode = installer.start())
    return *exitCode;
  return QApplication::exec();
}
