/*
 * Listens to Qt's actionTriggered, which fires when the slider position has moved but the value
 * has not yet followed, so a step can be undone and reported instead.
 */
#include "platform/ScrollBar.h"

namespace zeblo::platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent) {
  connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::onAction);
}

void ScrollBar::setThumb(int visible, int first, int last) {
  setPageStep(std::max(1, visible));
  // A reversed range shrinks to one position: 5 to 3 becomes 5 to 5.
  setRange(first, std::max(first, last));
}

void ScrollBar::onAction(int action) {
  // Qt has moved the slider already; put it back and let the window decide.
  int proposed = sliderPosition();
  ScrollCode code;
  switch (action) {
  case SliderSingleStepSub:
    code = ScrollCode::LineUp;
    break;
  case SliderSingleStepAdd:
    code = ScrollCode::LineDown;
    break;
  case SliderPageStepSub:
    code = ScrollCode::PageUp;
    break;
  case SliderPageStepAdd:
    code = ScrollCode::PageDown;
    break;
  // A drag is not undone, so the slider stays under the pointer.
  case SliderMove:
    emit scrolled(ScrollCode::SliderTrack, proposed);
    return;
  default:
    return;
  }
  // Qt next sets the value from the slider position; with the old position restored, that changes
  // nothing.
  setSliderPosition(value());
  emit scrolled(code, value());
}

} // namespace zeblo::platform
