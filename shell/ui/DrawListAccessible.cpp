/*
 * Presents the draw list to screen readers as a list whose children are the lines on screen. Once
 * drawListFactory is installed, Qt gets a DrawListInterface for a DrawListView, which makes a
 * DrawLineItem the first time a line is asked for and keeps its id. An item stores a line number
 * and a guarded view pointer, so text, position and focus come from the view at each question.
 * announceDrawLine reports a line as focused through the same items.
 */
#include "shell/ui/DrawListAccessible.h"

#include "shell/ui/DrawListView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace zeblo::ui {

namespace {

// Keyboard focus is looked for on the view's parent, not on the view itself; without a parent the
// answer is false.
bool clientHasFocus(const DrawListView *view) {
  const QWidget *client = view->parentWidget();
  return client && client->hasFocus();
}

// One line of the list; it lives as long as the list's interface and reads the view afresh.
class DrawLineItem : public QAccessibleInterface {
public:
  DrawLineItem(DrawListView *view, int line) : view_(view), line_(line) {}

  int line() const { return line_; }
  bool shown() const {
    const DrawListView *view = view_.data();
    if (!view)
      return false;
    const int first = view->firstShownLine();
    return first > 0 && line_ >= first && line_ < first + view->shownLineCount();
  }

  bool isValid() const override { return !view_.isNull(); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override {
    const DrawListView *view = view_.data();
    return view ? view->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const DrawListView *view = view_.data();
    return view && t == QAccessible::Name ? view->lineText(line_) : QString();
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    const DrawListView *view = view_.data();
    if (!view || !shown())
      return QRect();
    // lineRect is relative to the view, while accessibility clients expect screen coordinates.
    const QRect local = view->lineRect(line_);
    return QRect(view->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    const DrawListView *view = view_.data();
    const bool onScreen = shown();
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    state.invisible = !onScreen;
    state.offscreen = !onScreen;
    // The top line on screen stands for the focus, so at most one line reports it, and only while
    // the client has the keyboard.
    state.focused = onScreen && view && line_ == view->firstShownLine() && clientHasFocus(view);
    return state;
  }

private:
  QPointer<DrawListView> view_;
  int line_;
};

// The list: its children are the lines on screen, from the top one down.
class DrawListInterface : public QAccessibleWidget {
public:
  explicit DrawListInterface(DrawListView *view) : QAccessibleWidget(view, QAccessible::List) {}
  ~DrawListInterface() override {
    // The items were registered with Qt one by one, so the list has to delete them by id when it
    // goes.
    for (QAccessible::Id id : std::as_const(items_))
      QAccessible::deleteAccessibleInterface(id);
  }

  DrawListView *view() const { return static_cast<DrawListView *>(widget()); }

  // The interface of line n, made once and kept (registered) until the list goes.
  QAccessibleInterface *item(int line) const {
    if (auto found = items_.constFind(line); found != items_.constEnd())
      return QAccessible::accessibleInterface(*found);
    auto *made = new DrawLineItem(view(), line);
    items_.insert(line, QAccessible::registerAccessibleInterface(made));
    return made;
  }

  int childCount() const override { return view()->shownLineCount(); }
  QAccessibleInterface *child(int index) const override {
    if (index < 0 || index >= childCount())
      return nullptr;
    return item(view()->firstShownLine() + index);
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    // The role and parent are checked first because the static_cast below is valid only for this
    // list's own items.
    if (child && child->role() == QAccessible::ListItem && child->parent() == this) {
      const int index = static_cast<const DrawLineItem *>(child)->line() - view()->firstShownLine();
      if (index >= 0 && index < childCount())
        return index;
    }
    return -1;
  }
  QAccessibleInterface *childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface *line = child(i); line && line->rect().contains(x, y))
        return line;
    return nullptr;
  }

private:
  // Mutable because item() is const, yet adds a line here on first use.
  mutable QHash<int, QAccessible::Id> items_;
};

QAccessibleInterface *drawListFactory(const QString &, QObject *object) {
  if (auto *view = qobject_cast<DrawListView *>(object))
    return new DrawListInterface(view);
  return nullptr;
}

} // namespace

void installDrawListAccessibility(DrawListView *view) {
  // The static initializer runs once, so the factory is installed a single time however many views
  // call this.
  static const bool installed = (QAccessible::installFactory(drawListFactory), true);
  (void)installed;
  // A screen reader that asked while the view was still being built got a plain widget's
  // interface; it goes, so that the next question gets the list.
  if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(view);
      made && !dynamic_cast<DrawListInterface *>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announceDrawLine(DrawListView *view, int line) {
  // Lines count from 1. Nothing is sent when no accessibility client is active or when the focus
  // is elsewhere.
  if (!QAccessible::isActive() || line < 1 || !clientHasFocus(view))
    return;
  auto *list = dynamic_cast<DrawListInterface *>(QAccessible::queryAccessibleInterface(view));
  if (!list)
    return;
  // item() takes the line number itself, whereas child() would take a row counted from the top
  // line.
  QAccessibleEvent focus(list->item(line), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

} // namespace zeblo::ui
