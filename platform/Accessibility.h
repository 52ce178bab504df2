// What assistive technology (screen readers, through the desktop's accessibility bus) reads of
// the windows: names and descriptions of image buttons, and the labels of template controls.
#pragma once

#include "platform/DialogTemplate.h"

#include <QString>

class QWidget;

namespace zeblo::platform {

// A menu item's text as it is read aloud: without its mnemonic mark ('~' as the resources
// write it, '&' as Qt menus carry it; a doubled '&' stays one '&') and without the shortcut
// text after '\t'; an underscore joining words is read as a blank.
QString spokenMenuText(const QString &text);

// Gives a control the name and description that assistive technology reads.
void describeControl(QWidget *control, const QString &name, const QString &description);

// Names an image button after the menu item of its command in menu (a menu bar or pop-up
// menu; the text as spokenMenuText gives it), or fallbackName when there is no such item, and
// describes it with its status-field or flyover text.
void describeButton(QWidget *button, const QWidget *menu, int command, const QString &description,
                    const QString &fallbackName = QString());

// The label of the template control at index: the static text directly before it, when that
// text has a letter or a digit; else nothing. name is what the control is called: empty when the
// label's own text says it, the group box's title joined with the label's text when that text
// is only digits or serves more than one control, and the title alone when there is no label.
// Only controls that show a value (spin buttons, entry fields, multi-line edits, scroll bars)
// are labelled.
struct TemplateLabel {
  int labelIndex = -1; // index of the static control in the template, -1 for none
  QString name;
};
TemplateLabel templateLabel(const DialogTemplate &dialogTemplate, size_t index);

} // namespace zeblo::platform
