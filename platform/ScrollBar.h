// A scroll bar that, like the window's own scroll bars, does not move by itself: each user
// action is reported (signal scrolled) and the window sets the new position with setPosition.
// Dragging the slider reports SliderTrack with the position under the pointer.
#pragma once

#include "platform/Window.h"

#include <QScrollBar>

namespace zeblo::platform {

class ScrollBar : public QScrollBar {
  Q_OBJECT
public:
  explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

  void setPosition(int position) { setSliderPosition(position); }
  // Slider size (visible part) and range, as windows set them together.
  void setThumb(int visible, int first, int last);

signals:
  void scrolled(zeblo::platform::ScrollCode code, int position);

private:
  void onAction(int action);
};

} // namespace zeblo::platform
