#include "platform/HelpKey.h"

#include "platform/Control.h"

#include <QApplication>
#include <QShortcut>

namespace zeblo::platform {

void answerHelpKey(QWidget *window, std::function<void()> request) {
  // A window shortcut is served before the focused control sees the key, so no control (a spin
  // button or an entry field) can swallow it.
  auto *key = new QShortcut(QKeySequence(Qt::Key_F1), window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, window, std::move(request));
}

int focusedControlId(const QWidget *window) {
  for (QWidget *w = QApplication::focusWidget(); w && window->isAncestorOf(w); w = w->parentWidget())
    if (int id = controlId(w))
      return id;
  return 0;
}

} // namespace zeblo::platform
