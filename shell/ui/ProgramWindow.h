#pragma once

#include <QMainWindow>

namespace zeblo::ui {

// The main window of pmzeblo until the GameBox takes its place.
class ProgramWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit ProgramWindow(QWidget *parent = nullptr);
};

} // namespace zeblo::ui
