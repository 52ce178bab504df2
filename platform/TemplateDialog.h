// Dialogs built from templates. A dialog class derives from TemplateDialog and overrides the
// Window entries it handles; controls are found by id. Push buttons send onCommand(id), help
// buttons onHelp(id), radio buttons and check boxes onControl(id, Clicked), spin buttons, entry
// fields and multi-line edits onControl(id, their notification), scroll bars onScroll.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QDialog>

namespace zeblo::platform {

class EntryField;
class MultiLineEdit;
class ResourceModule;
class ScrollBar;
class SpinButton;

class TemplateDialog : public QDialog, public Window {
  Q_OBJECT
public:
  // resources: where image buttons and bitmaps find their images (may be null).
  TemplateDialog(const DialogTemplate &dialogTemplate, QWidget *owner,
                 const ResourceModule *resources = nullptr);
  ~TemplateDialog() override;

  QWidget *widget() override { return this; }

  QWidget *control(int id) const;
  SpinButton *spin(int id) const;
  EntryField *entry(int id) const;
  MultiLineEdit *multiLineEdit(int id) const;
  QAbstractButton *button(int id) const;
  ScrollBar *scrollBar(int id) const;
  bool enableControl(int id, bool enabled);
  // The text of a control (static, button, entry field, multi-line edit, group box).
  bool setControlText(int id, const QString &text);
  QString controlText(int id) const;
  // The name assistive technology reads for a control whose template text before it does not
  // say what it is (the template's own labels are taken at creation).
  bool nameControl(int id, const QString &name);
  // Puts a control the window made itself (at its size) in the place of the template's
  // placeholder control: its bottom-left corner there, and reached by Tab where the placeholder
  // stands in the template. False (the control stays where it is) without such a placeholder.
  bool placeAt(QWidget *control, int placeholderId);

  const DialogUnits &units() const { return units_; }

  // Runs the dialog modally: onInit, then the dialog until dismiss; returns the dismiss value.
  int runModal();
  // Shows the dialog modelessly after onInit; the dialog is its own handle.
  void showModeless();
  // Ends a modal run with result; hides a modeless dialog.
  void dismiss(int result);

  // Once before the dialog shows: fill the controls.
  virtual void onInit() {}
  // The value a modal run ends with when the dialog is closed (system menu, Escape).
  virtual int closeResult() const { return 0; }

protected:
  void closeEvent(QCloseEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void reject() override;
  void moveEvent(QMoveEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  QWidget *createControl(const ControlTemplate &control, const ResourceModule *resources);
  void labelControls(const DialogTemplate &dialogTemplate, const std::vector<QWidget *> &widgets);

  DialogUnits units_;
  int heightUnits_;
  bool initialized_ = false;
};

} // namespace zeblo::platform
