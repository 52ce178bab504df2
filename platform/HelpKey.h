// F1 as a help request to the window it is pressed in. A frame with a help instance answers it
// with context help through its help table (HelpManager); every other window answers it as its
// own Help button does: a template dialog asks onHelp about the focused control, other dialogs
// run their help. Whether a dialog has an owner or stands alone on the desktop makes no
// difference.
#pragma once

#include <functional>

class QWidget;

namespace zeblo::platform {

// From now on F1 in window, whichever of its controls has the focus, runs request.
void answerHelpKey(QWidget *window, std::function<void()> request);

// The id of the control in window that has the focus, or of its nearest parent with an id; 0
// when the focus is elsewhere or on nothing with an id.
int focusedControlId(const QWidget *window);

} // namespace zeblo::platform
