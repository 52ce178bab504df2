/*
 * Tags widgets with a number and finds them again by the object name made from it, so renaming a
 * tagged widget hides it from findControl().
 */
#include "platform/Control.h"

#include <QVariant>

namespace zeblo::platform {

namespace {
constexpr char kIdProperty[] = "zebloId";
}

void setControlId(QWidget *control, int id) {
  control->setProperty(kIdProperty, id);
  control->setObjectName(QStringLiteral("id%1").arg(id));
}

int controlId(const QObject *control) { return control ? control->property(kIdProperty).toInt() : 0; }

// Searches all levels below parent; ids should be unique there.
QWidget *findControl(const QWidget *parent, int id) {
  return parent ? parent->findChild<QWidget *>(QStringLiteral("id%1").arg(id)) : nullptr;
}

bool enableControl(const QWidget *parent, int id, bool enabled) {
  QWidget *control = findControl(parent, id);
  if (control)
    control->setEnabled(enabled);
  return control != nullptr;
}

} // namespace zeblo::platform
