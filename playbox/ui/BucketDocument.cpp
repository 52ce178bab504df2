#include "playbox/ui/BucketDocument.h"

namespace zeblo::ui {

BucketDocument::BucketDocument(QObject *parent) : QObject(parent) {
  // Every change of a cage goes through the core's notice; it becomes the signal.
  state_.changed = [this](unsigned cageIndex) { emit cageChanged(cageIndex); };
}

BucketDocument::~BucketDocument() { state_.changed = nullptr; }

} // namespace zeblo::ui
