/*
 * Sets the title and a starting size of 640 x 480.
 */
#include "shell/ui/ProgramWindow.h"

namespace zeblo::ui {

ProgramWindow::ProgramWindow(QWidget *parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("ZEBLO"));
  resize(640, 480);
}

} // namespace zeblo::ui
