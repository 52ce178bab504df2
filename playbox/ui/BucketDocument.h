// The Bucket as a document: its six cages and the settings of its window (a BucketState, which
// outlives the PlayBox and which the number cycle window also adds to), with a signal for every
// cage that changed, whoever changed it. The Bucket window follows the signal. It starts afresh
// with every game that becomes current (reset).
#pragma once

#include "playbox/core/Bucket.h"

#include <QObject>

namespace zeblo::ui {

class BucketDocument : public QObject {
  Q_OBJECT
public:
  explicit BucketDocument(QObject *parent = nullptr);
  ~BucketDocument() override;
  BucketDocument(const BucketDocument &) = delete;
  BucketDocument &operator=(const BucketDocument &) = delete;

  BucketState &state() { return state_; }
  const BucketState &state() const { return state_; }

signals:
  // A cage (0-based) was emptied, filled, added to or reset.
  void cageChanged(unsigned cageIndex);

private:
  BucketState state_;
};

} // namespace zeblo::ui
