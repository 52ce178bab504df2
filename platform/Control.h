// Controls are found by their numeric id: each carries it as the property "zebloId" and as the
// object name "id<N>".
#pragma once

#include <QWidget>

namespace zeblo::platform {

void setControlId(QWidget *control, int id);
// The control's id, 0 when it has none.
int controlId(const QObject *control);
// The control with this id among the descendants of parent, or nullptr.
QWidget *findControl(const QWidget *parent, int id);
template <typename T> T *findControl(const QWidget *parent, int id) {
  return qobject_cast<T *>(findControl(parent, id));
}

// Enables or disables the control with this id; false when there is none.
bool enableControl(const QWidget *parent, int id, bool enabled);

} // namespace zeblo::platform
