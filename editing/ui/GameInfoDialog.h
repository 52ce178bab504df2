// The Game Information dialog (template 318) on the GameInfoEditor: modal in Fill in, Import
// and Change mode, modeless and read-only in View mode through the dialog host.
#pragma once

#include "editing/core/GameInfoEditor.h"
#include "platform/TemplateDialog.h"

#include <memory>

namespace zeblo::ui {

class DialogHost;
class Program;

class GameInfoDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  // host: the dialog host of a View window (nullptr in the modal modes).
  GameInfoDialog(const platform::DialogTemplate &dialogTemplate, QWidget *owner, Program &program,
                 GameInfoMode mode, DialogHost *host = nullptr);

  GameInfoEditor &editor() { return *editor_; }

  void onInit() override;
  void onControl(int id, int code) override;
  void onCommand(int id) override;
  void onHelp(int id) override;
  bool onClose() override;
  void onMove() override;

private:
  void readControls();
  void showControls();
  void showMessage(const Message &message);
  void end(int result);

  Program &program_;
  DialogHost *host_;
  std::unique_ptr<GameInfoEditor> editor_;
  bool busy_ = false;
  bool initializing_ = false;
};

} // namespace zeblo::ui
