/*
 * Builds a dialog's child widgets from a template and routes their signals to the Window entries.
 * The constructor takes the font first, derives the dialog units from it, and then makes the
 * controls one by one in template order, tagging each with its index. Labels and tab placement
 * rely on that order later. A derived class fills the controls in onInit, which runs before the
 * first showing. Close events and Escape both ask acceptCloseEvent and end the dialog with
 * closeResult, while dismiss ends it without asking.
 */
#include "platform/TemplateDialog.h"

#include "platform/Accessibility.h"
#include "platform/Control.h"
#include "platform/EntryField.h"
#include "platform/FontDescription.h"
#include "platform/HelpKey.h"
#include "platform/Notifications.h"
#include "platform/ResourceModule.h"
#include "platform/ScrollBar.h"
#include "platform/SpinButton.h"
#include "platform/Text.h"

#include "resources/engine/ZebloResources.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zeblo::platform {

namespace {

// In pixels, not dialog units: image buttons keep this size whatever the font or the template's
// rectangle.
constexpr int kImageButtonSize = 42;
// Dynamic property that the constructor sets on each template control and placeAt copies to a
// control put at a placeholder.
constexpr char kTemplateIndexProperty[] = "zebloTemplateIndex";

// Where a control stands in the template (a control put at a placeholder stands where the
// placeholder does); -1 for others.
int templateIndexOf(const QWidget *control) {
  // 0 is the index of the first control, so an unset property must be told apart by isValid; toInt
  // alone would give 0 for it too.
  const QVariant index = control->property(kTemplateIndexProperty);
  return index.isValid() ? index.toInt() : -1;
}

// Center wins when both Center and Right are set; with neither, the text stands left. All three
// results centre it vertically.
Qt::Alignment alignment(uint32_t controlStyle) {
  if (controlStyle & style::Center)
    return Qt::AlignCenter;
  if (controlStyle & style::Right)
    return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

TemplateDialog::TemplateDialog(const DialogTemplate &dialogTemplate, QWidget *owner,
                               const ResourceModule *resources)
    : QDialog(owner), heightUnits_(dialogTemplate.cy) {
  QFont font = presentationFont(dialogTemplate.font);
  setFont(font);
  // Must follow the choice of font and come before the size and the controls, which are all
  // converted with these units.
  units_ = DialogUnits::of(font);
  setWindowTitle(dialogTemplate.title);
  setFixedSize(units_.toPixelsX(dialogTemplate.cx), units_.toPixelsY(dialogTemplate.cy));
  QButtonGroup *radioGroup = nullptr;
  std::vector<QWidget *> widgets;
  for (const ControlTemplate &control : dialogTemplate.controls) {
    QWidget *widget = createControl(control, resources);
    // Taken before the push_back, so the number equals the widget's place in widgets and in
    // dialogTemplate.controls.
    widget->setProperty(kTemplateIndexProperty, int(widgets.size()));
    widgets.push_back(widget);
    setControlId(widget, control.id);
    watchPointer(widget);
    widget->setVisible(!(control.style & style::Invisible));
    widget->setEnabled(!(control.style & style::Disabled));
    // Radio buttons of one run (up to a Group style or another control) exclude each other.
    if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
      // For the sequence radio, radio, check box, radio, the first two share a group and the last
      // gets a new one, because the check box has set radioGroup back to null.
      if (!radioGroup || (control.style & style::Group))
        radioGroup = new QButtonGroup(this);
      radioGroup->addButton(radio);
    } else {
      radioGroup = nullptr;
    }
  }
  // Only now do all widgets exist, so a label index can be looked up in the list whatever control
  // it belongs to.
  labelControls(dialogTemplate, widgets);
  // F1 asks for help as the Help button does, about the control that has the focus.
  answerHelpKey(this, [this] { onHelp(focusedControlId(this)); });
}

// The controls are destroyed after the dialog, and one that loses the focus then (an entry field)
// still notifies: the dialog no longer hears them.
TemplateDialog::~TemplateDialog() {
  // findChildren searches the whole tree below the dialog, so widgets nested inside a control are
  // silenced too.
  for (QWidget *control : findChildren<QWidget *>())
    control->blockSignals(true);
}

// Each control that shows a value is read with the static text before it (or its group box's
// title) as its name, so "Total Draws to Use: 100" rather than a bare number.
void TemplateDialog::labelControls(const DialogTemplate &dialogTemplate,
                                   const std::vector<QWidget *> &widgets) {
  for (size_t i = 0; i < widgets.size(); ++i) {
    const TemplateLabel label = templateLabel(dialogTemplate, i);
    // A negative index means no label. A group box fails the cast to QLabel, so it gives no buddy
    // and only the accessible name below applies.
    if (label.labelIndex >= 0)
      if (auto *text = qobject_cast<QLabel *>(widgets[size_t(label.labelIndex)]))
        text->setBuddy(widgets[i]);
    if (!label.name.isEmpty())
      widgets[i]->setAccessibleName(label.name);
  }
}

QWidget *TemplateDialog::createControl(const ControlTemplate &c, const ResourceModule *resources) {
  QRect rect = units_.toQtRect(c.x, c.y, c.cx, c.cy, heightUnits_);
  int id = c.id;
  QWidget *widget = nullptr;
  switch (c.controlClass) {
  case ControlClass::Static: {
    auto *label = new QLabel(c.text, this);
    label->setAlignment(alignment(c.style));
    widget = label;
    break;
  }
  case ControlClass::Bitmap: {
    auto *label = new QLabel(this);
    bool ok = false;
    // The text "#12" asks for bitmap 12. Without the '#', or with something other than a number
    // after it, ok stays false and the label is left empty.
    int bitmapId = c.text.startsWith(u'#') ? c.text.mid(1).toInt(&ok) : 0;
    if (ok && resources)
      label->setPixmap(resources->image(ZEBLO_RT_BITMAP, bitmapId, rect.size()));
    widget = label;
    break;
  }
  case ControlClass::GroupBox:
    widget = new QGroupBox(c.text, this);
    break;
  case ControlClass::PushButton: {
    auto *button = new QPushButton(mnemonicText(c.text), this);
    // In a QDialog push buttons are auto-default, so the focused one would take over Enter from
    // the button the template marks as Default.
    button->setAutoDefault(false);
    button->setDefault(c.style & style::Default);
    bool help = c.style & style::Help;
    // Whether the button asks for help is settled here from the style and captured with the id, so
    // a click needs no look back at the template.
    connect(button, &QPushButton::clicked, this, [this, id, help] { help ? onHelp(id) : onCommand(id); });
    widget = button;
    break;
  }
  case ControlClass::ImageButton: {
    auto *button = new QPushButton(this);
    button->setAutoDefault(false);
    if (resources)
      button->setIcon(resources->icon(id));
    button->setIconSize(QSize(kImageButtonSize - 4, kImageButtonSize - 4));
    // Keeps the template's left and bottom edges and grows upward. QRect::bottom() is top + height
    // - 1: with top 100 and height 20 it is 119, so the new top is 119 + 1 - 42 = 78 and the
    // bottom is 119 again.
    rect = QRect(rect.left(), rect.bottom() + 1 - kImageButtonSize, kImageButtonSize, kImageButtonSize);
    connect(button, &QPushButton::clicked, this, [this, id] { onCommand(id); });
    widget = button;
    break;
  }
  case ControlClass::RadioButton:
  case ControlClass::CheckBox: {
    QAbstractButton *button =
        c.controlClass == ControlClass::RadioButton
            ? static_cast<QAbstractButton *>(new QRadioButton(mnemonicText(c.text), this))
            : new QCheckBox(mnemonicText(c.text), this);
    // clicked, unlike toggled, is not emitted by setChecked, so code that presets a button in
    // onInit does not get its own change back through onControl.
    connect(button, &QAbstractButton::clicked, this, [this, id] { onControl(id, notify::Clicked); });
    widget = button;
    break;
  }
  case ControlClass::EntryField: {
    auto *entry = new EntryField(this);
    // The template's text goes in before the connect below, so this first filling reaches no
    // onControl.
    entry->setText(c.text);
    entry->resetChanged();
    entry->setReadOnly(c.style & style::ReadOnly);
    entry->setAlignment(alignment(c.style));
    entry->setFrame(!(c.style & style::ReadOnly));
    connect(entry, &EntryField::notification, this, [this, id](int code) { onControl(id, code); });
    widget = entry;
    break;
  }
  case ControlClass::MultiLineEdit: {
    auto *edit = new MultiLineEdit(this);
    edit->setPlainText(c.text);
    edit->resetChanged();
    edit->setReadOnly(c.style & style::ReadOnly);
    edit->setLineWrapMode((c.style & style::WordWrap) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Without the scroll style the bar stays off even when the text is longer than the field.
    edit->setVerticalScrollBarPolicy((c.style & style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy((c.style & style::HScroll) ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
    connect(edit, &MultiLineEdit::notification, this, [this, id](int code) { onControl(id, code); });
    widget = edit;
    break;
  }
  case ControlClass::SpinButton: {
    auto *spin = new SpinButton(this);
    spin->setAlignment(alignment(c.style));
    spin->setArrowsOnly(c.style & style::ArrowsOnly);
    connect(spin, &SpinButton::notification, this, [this, id](int code) { onControl(id, code); });
    widget = spin;
    break;
  }
  case ControlClass::HorizontalScrollBar:
  case ControlClass::VerticalScrollBar: {
    auto *bar = new ScrollBar(
        c.controlClass == ControlClass::HorizontalScrollBar ? Qt::Horizontal : Qt::Vertical, this);
    connect(bar, &ScrollBar::scrolled, this,
            [this, id](ScrollCode code, int position) { onScroll(id, code, position); });
    widget = bar;
    break;
  }
  }
  // rect is the template's rectangle for every class but ImageButton, which has replaced it above.
  widget->setGeometry(rect);
  return widget;
}

QWidget *TemplateDialog::control(int id) const { return findControl(this, id); }
// The typed lookups give null both for an unknown id and for a control of another class, since
// qobject_cast passes null through. Check the result where the template may vary.
SpinButton *TemplateDialog::spin(int id) const { return qobject_cast<SpinButton *>(control(id)); }
EntryField *TemplateDialog::entry(int id) const { return qobject_cast<EntryField *>(control(id)); }
MultiLineEdit *TemplateDialog::multiLineEdit(int id) const {
  return qobject_cast<MultiLineEdit *>(control(id));
}
QAbstractButton *TemplateDialog::button(int id) const { return qobject_cast<QAbstractButton *>(control(id)); }
ScrollBar *TemplateDialog::scrollBar(int id) const { return qobject_cast<ScrollBar *>(control(id)); }

bool TemplateDialog::enableControl(int id, bool enabled) {
  // The qualifier is needed: the member of the same name hides the free function.
  return platform::enableControl(this, id, enabled);
}

// The first matching widget class decides. Only buttons have '~' turned into Qt's mnemonic mark;
// the other kinds show the text as given. An unknown id fails every cast and ends in false.
bool TemplateDialog::setControlText(int id, const QString &text) {
  QWidget *widget = control(id);
  if (auto *label = qobject_cast<QLabel *>(widget))
    label->setText(text);
  else if (auto *button = qobject_cast<QAbstractButton *>(widget))
    button->setText(mnemonicText(text));
  else if (auto *line = qobject_cast<QLineEdit *>(widget))
    line->setText(text);
  else if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
    edit->setPlainText(text);
  else if (auto *group = qobject_cast<QGroupBox *>(widget))
    group->setTitle(text);
  else
    return false;
  return true;
}

// Button text comes back in Qt's form: one set as "~Open" reads as "&Open".
QString TemplateDialog::controlText(int id) const {
  QWidget *widget = control(id);
  if (auto *label = qobject_cast<QLabel *>(widget))
    return label->text();
  if (auto *button = qobject_cast<QAbstractButton *>(widget))
    return button->text();
  if (auto *line = qobject_cast<QLineEdit *>(widget))
    return line->text();
  if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
    return edit->toPlainText();
  if (auto *group = qobject_cast<QGroupBox *>(widget))
    return group->title();
  // An unknown id or a control without text gives the same result as an empty text.
  return QString();
}

bool TemplateDialog::nameControl(int id, const QString &name) {
  QWidget *widget = control(id);
  if (widget)
    widget->setAccessibleName(name);
  return widget != nullptr;
}

bool TemplateDialog::placeAt(QWidget *made, int placeholderId) {
  QWidget *placeholder = control(placeholderId);
  if (!placeholder)
    return false;
  // Only the position comes from the placeholder. If its bottom is at 69 and made is 30 high, made
  // gets top 40. Both positions are relative to the parent, so made needs the same parent as the
  // placeholder.
  QRect place(QPoint(0, 0), made->size());
  place.moveBottomLeft(placeholder->geometry().bottomLeft());
  made->setGeometry(place);
  // After the nearest control before the placeholder in the template that Tab reaches.
  const int index = templateIndexOf(placeholder);
  made->setProperty(kTemplateIndexProperty, index);
  // Walks backwards from the placeholder. If it has index 3, control 2 is a label and control 1 an
  // entry field, the label is passed over and made follows control 1. If nothing suitable comes
  // before, the tab order stays as it was and the placement still counts as done.
  for (QWidget *before = placeholder->previousInFocusChain(); before && before != this && before != made;
       before = before->previousInFocusChain())
    if ((before->focusPolicy() & Qt::TabFocus) && templateIndexOf(before) < index) {
      QWidget::setTabOrder(before, made);
      break;
    }
  return true;
}

int TemplateDialog::runModal() {
  // onInit is virtual and so cannot be run from the constructor, where a derived override is not
  // reached yet. The flag is shared with showModeless and set before the call, so onInit runs once
  // however often the dialog is shown.
  if (!initialized_) {
    initialized_ = true;
    onInit();
  }
  return exec();
}

void TemplateDialog::showModeless() {
  if (!initialized_) {
    initialized_ = true;
    onInit();
  }
  show();
}

// Goes straight to done, so onClose is not asked.
void TemplateDialog::dismiss(int result) { done(result); }

void TemplateDialog::closeEvent(QCloseEvent *event) {
  // When the close comes from Window::send, onClose has already agreed and this passes without
  // asking again.
  if (!acceptCloseEvent()) {
    event->ignore();
    return;
  }
  event->accept();
  // QDialog::closeEvent is not called, since it would go through reject and ask a second time.
  done(closeResult());
}

// The focus given to the dialog goes on to its first control, where typing and screen readers
// expect it.
void TemplateDialog::focusInEvent(QFocusEvent *event) {
  QDialog::focusInEvent(event);
  // The focus may have moved on while the base class handled the event; then it is left where it
  // is.
  if (QApplication::focusWidget() != this)
    return;
  for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
}

// Escape is a close request like the system menu's Close.
void TemplateDialog::reject() {
  // QDialog::reject is bypassed because it would end the run with Rejected instead of closeResult.
  // When the close is refused nothing happens and the dialog stays.
  if (acceptCloseEvent())
    done(closeResult());
}

// Moves made by the program arrive here as well as the user's, so an onMove that moves the dialog
// is called again.
void TemplateDialog::moveEvent(QMoveEvent *event) {
  QDialog::moveEvent(event);
  onMove();
}

void TemplateDialog::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  onSize(size());
}

} // namespace zeblo::platform
