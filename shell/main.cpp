#include "shell/ui/ProgramWindow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  zeblo::ui::ProgramWindow window;
  window.show();
  return app.exec();
}
