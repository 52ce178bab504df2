/*
 * Shows a modal dialog built from a template, filling its text lines on start and painting a
 * bitmap where a hidden control stands.
 */
#include "shell/ui/ProductInformationDialog.h"

#include "base/Version.h"
#include "shell/ui/ProgramResources.h"

#include <QPainter>

namespace zeblo::ui {

namespace {
constexpr int kBitmapPlace = 302;
constexpr int kCopyrightText = 313;
constexpr int kLicenceText = 314;

// The size is passed because a string_view need not end in a null character.
QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }
constexpr int kOkButton = 316;
} // namespace

ProductInformationDialog::ProductInformationDialog(const platform::DialogTemplate &dialogTemplate,
                                                   QWidget *owner)
    : platform::TemplateDialog(dialogTemplate, owner), bitmap_(renderBitmap(304)) {}

void ProductInformationDialog::onInit() {
  // The control only marks the position. Hidden, it cannot cover the bitmap painted on the dialog
  // beneath it, and its geometry can still be read.
  if (QWidget *place = control(kBitmapPlace))
    place->hide();
  setControlText(kCopyrightText, latin1(copyrightLine()));
  setControlText(kLicenceText, latin1(licenceLine()));
}

void ProductInformationDialog::onCommand(int id) {
  if (id == kOkButton)
    dismiss(1);
}

void ProductInformationDialog::paintEvent(QPaintEvent *event) {
  platform::TemplateDialog::paintEvent(event);
  QWidget *place = control(kBitmapPlace);
  if (!place || bitmap_.isNull())
    return;
  // Drawn after the base class has painted, so the picture lies on top; it is scaled to the
  // control's rectangle.
  QPainter painter(this);
  painter.drawPixmap(place->geometry(), bitmap_);
}

void runProductInformationDialog(Program &program, QWidget *owner) {
  (void)program;
  std::optional<platform::DialogTemplate> dialogTemplate =
      platform::parseDialogTemplate(loadDialogTemplateText(315));
  if (!dialogTemplate)
    return;
  ProductInformationDialog dialog(*dialogTemplate, owner);
  dialog.runModal();
}

} // namespace zeblo::ui
