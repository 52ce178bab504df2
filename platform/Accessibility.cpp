/*
 * Works out the names that screen readers speak. Image buttons borrow the text of their command's
 * menu item, cleaned of its marks. Value controls of a dialog template are named from the static
 * text just before them and the group box around them, using nothing but the template's order and
 * rectangles.
 */
#include "platform/Accessibility.h"

#include "platform/Menu.h"

#include <QAction>
#include <QWidget>
#include <algorithm>

namespace zeblo::platform {

namespace {

bool showsValue(ControlClass controlClass) {
  switch (controlClass) {
  case ControlClass::SpinButton:
  case ControlClass::EntryField:
  case ControlClass::MultiLineEdit:
  case ControlClass::HorizontalScrollBar:
  case ControlClass::VerticalScrollBar:
    return true;
  default:
    return false;
  }
}

bool hasLetter(const QString &text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool hasLetterOrDigit(const QString &text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The static directly before the control at index, when it can label it.
const ControlTemplate *staticBefore(const DialogTemplate &t, size_t index) {
  if (index == 0 || index >= t.controls.size() || !showsValue(t.controls[index].controlClass))
    return nullptr;
  const ControlTemplate &before = t.controls[index - 1];
  return before.controlClass == ControlClass::Static && hasLetterOrDigit(before.text) ? &before : nullptr;
}

bool contains(const ControlTemplate &outer, const ControlTemplate &inner) {
  return outer.x <= inner.x && inner.x + inner.cx <= outer.x + outer.cx && outer.y <= inner.y &&
         inner.y + inner.cy <= outer.y + outer.cy;
}

// The title of the nearest group box before the control at index that encloses it.
QString groupTitle(const DialogTemplate &t, size_t index) {
  // Testing k before lowering it starts the search at index - 1 and ends it after 0 without
  // wrapping the unsigned counter. The nearest enclosing box decides, even when its title is
  // empty.
  for (size_t k = index; k-- > 0;) {
    const ControlTemplate &group = t.controls[k];
    if (group.controlClass == ControlClass::GroupBox && contains(group, t.controls[index]))
      return group.text;
  }
  return QString();
}

// True when more than one control of the template is labelled with this text.
bool labelsSeveral(const DialogTemplate &t, const QString &text) {
  int uses = 0;
  for (size_t k = 0; k < t.controls.size(); ++k)
    if (const ControlTemplate *label = staticBefore(t, k); label && label->text == text)
      ++uses;
  return uses > 1;
}

} // namespace

QString spokenMenuText(const QString &text) {
  const QString shown = text.section(u'\t', 0, 0);
  QString spoken;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const QChar c = shown[i];
    if (c == u'~')
      continue;
    if (c == u'&') {
      // A doubled '&' gives one and skips its partner, so "A && B" is read "A & B"; a single one
      // is dropped, so "&Close" with a tab and "F3" is read "Close".
      if (i + 1 < shown.size() && shown[i + 1] == u'&')
        spoken += c, ++i;
      continue;
    }
    spoken += c == u'_' ? QChar(u' ') : c; // "Winners_Circle" is read as two words
  }
  return spoken;
}

void describeControl(QWidget *control, const QString &name, const QString &description) {
  control->setAccessibleName(name);
  control->setAccessibleDescription(description);
}

void describeButton(QWidget *button, const QWidget *menu, int command, const QString &description,
                    const QString &fallbackName) {
  const QAction *item = findMenuItem(menu, command);
  describeControl(button, item ? spokenMenuText(item->text()) : fallbackName, description);
}

// Both fields stay unset for a control that shows no value or an index past the end. A label "1"
// inside a group "Row" gives the name "Row 1", since a digit alone says too little. A label
// "Price" used once leaves the name empty, and used before two controls of the template gives "Row
// Price".
TemplateLabel templateLabel(const DialogTemplate &t, size_t index) {
  TemplateLabel result;
  if (index >= t.controls.size() || !showsValue(t.controls[index].controlClass))
    return result;
  const QString group = groupTitle(t, index);
  const ControlTemplate *label = staticBefore(t, index);
  if (!label) {
    result.name = group;
    return result;
  }
  result.labelIndex = int(index - 1);
  if (!group.isEmpty() && (!hasLetter(label->text) || labelsSeveral(t, label->text)))
    result.name = group + u' ' + label->text;
  return result;
}

} // namespace zeblo::platform
