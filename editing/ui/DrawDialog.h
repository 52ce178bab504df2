// The draw dialog (template 317) on the DrawEditor: Add, Alter (also the first draw of a new
// game) and Erase mode, modal over the GameBox.
#pragma once

#include "editing/core/DrawEditor.h"
#include "platform/TemplateDialog.h"

#include <QLabel>
#include <QPointer>
#include <array>
#include <memory>

namespace zeblo::ui {

class Program;

class DrawDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  DrawDialog(const platform::DialogTemplate &dialogTemplate, QWidget *owner, Program &program, DrawMode mode,
             bool firstDraw);

  DrawEditor &editor() { return *editor_; }
  // The filler shown in place of an unused position, or nullptr.
  QLabel *filler(unsigned position) const { return fillers_[position]; }

  void onInit() override;
  void onControl(int id, int code) override;
  void onCommand(int id) override;
  void onHelp(int id) override;
  bool onClose() override;

private:
  DrawServices services();
  void readControls();
  void showControls();
  void placeFillers();
  void run(const std::function<void()> &reaction);

  Program &program_;
  std::unique_ptr<DrawEditor> editor_;
  std::array<QPointer<QLabel>, ZEBLO_MAX_PICKS> fillers_{};
  bool busy_ = false;
  bool initializing_ = false;
};

// The image shown in place of a pick position that the game does not use.
QPixmap fillerBitmap(const QSize &size);

// The number grid, date fields and "Draw#" of a dialog built on the draw dialog's control ids
// (the draw dialog and the Total/Odd/Even window): shows what the controls hold, and puts the
// filler in place of every unused position (once; fillers remembers them).
void showDrawControls(platform::TemplateDialog &dialog, const DrawControls &controls);
void placeDrawFillers(platform::TemplateDialog &dialog, const DrawControls &controls,
                      std::array<QPointer<QLabel>, ZEBLO_MAX_PICKS> &fillers);

} // namespace zeblo::ui
