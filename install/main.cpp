// zeblo-install: copies ZEBLO from the folder it is started from (a distribution folder, or the
// installed system) into a directory of the user's choice and puts its objects on the desktop.
#include "install/ui/Installer.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  QString home = qEnvironmentVariable("HOME");
  zeblo::install::Installer installer(
      QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
      QFile::encodeName(home.isEmpty() ? QDir::homePath() : home).toStdString());
  if (std::optional<int> exitCode = installer.start())
    return *exitCode;
  return QApplication::exec();
}
