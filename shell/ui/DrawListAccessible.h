// The painted draw list as assistive technology reads it: a list whose items are the lines on
// screen, each read as its text, the top one current while the GameBox's client has the focus.
#pragma once

namespace zeblo::ui {

class DrawListView;

// Makes the view read as a list of its lines (at the end of its construction).
void installDrawListAccessibility(DrawListView *view);

// Reports line (1-based; 0 for none) of the view as the current item, when a screen reader
// listens and the view's client has the focus.
void announceDrawLine(DrawListView *view, int line);

} // namespace zeblo::ui
