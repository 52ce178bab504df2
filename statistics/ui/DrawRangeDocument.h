// The draw range every statistic counts over, as a document: the Range Selector edits it, the
// statistics windows follow what changed.
#pragma once

#include "statistics/core/DrawRange.h"

#include <QObject>

namespace zeblo::ui {

// What one change of the range changed.
struct DrawRangeChange {
  // The value the user changed in the Range Selector; Other when the selector's values were
  // read back without a change of their own, or for a reset.
  RangeControl edited = RangeControl::Other;
  bool reset = false;           // back to the defaults after a rebuild of the draw list
  bool drawsMoved = false;      // the range covers other draws than before
  bool trackingChanged = false; // "Tracking" is another value than before

  // Whether the statistics over the range are counted afresh: after every change of "Total Draws
  // to Use" or "End", after a change of "Tracking" only when it moved the range. A read-back is
  // counted with the change that asked for it, a reset with the rebuild that made it.
  bool recounts() const {
    if (reset)
      return false;
    return edited == RangeControl::DrawsToUse || edited == RangeControl::EndDraw ||
           (edited == RangeControl::Tracking && drawsMoved);
  }
  bool operator==(const DrawRangeChange &) const = default;
};

class DrawRangeDocument : public QObject {
  Q_OBJECT
public:
  explicit DrawRangeDocument(QObject *parent = nullptr) : QObject(parent) {}

  const DrawRange &range() const { return range_; }

  // The range as the Range Selector corrected it after the user changed `edited` (Other: read
  // back). Emits changed once, also when the values stay the same.
  void edit(const DrawRange &range, RangeControl edited);
  // The defaults for a game of drawCount draws; emits changed once.
  void reset(unsigned drawCount);
  // Asks the window that shows the range for editing to give its values back through edit():
  // it may still show what the user set before a rebuild of the draw list reset the range.
  void takeShownValues() { emit shownValuesWanted(); }

signals:
  void changed(const zeblo::ui::DrawRangeChange &change);
  void shownValuesWanted();

private:
  void store(const DrawRange &range, DrawRangeChange change);

  DrawRange range_;
};

} // namespace zeblo::ui
