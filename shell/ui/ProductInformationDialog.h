// The "Product information" dialog (template 315 of the program's own resources): bitmap 304 in
// the place of its control 302, the copyright and licence lines (313, 314) and an OK button.
#pragma once

#include "platform/TemplateDialog.h"

#include <QPixmap>

namespace zeblo::ui {

class Program;

class ProductInformationDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  ProductInformationDialog(const platform::DialogTemplate &dialogTemplate, QWidget *owner);

  void onInit() override;
  void onCommand(int id) override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QPixmap bitmap_;
};

// Runs the dialog modally; nothing happens when its template cannot be read.
void runProductInformationDialog(Program &program, QWidget *owner);

} // namespace zeblo::ui
