#include "playbox/ui/BucketDocument.h"

namespace zeblo::ui {

BucketDocument::BucketDocument(BucketState &state, QObject *parent) : QObject(parent), state_(state) {
  // Every change of a cage goes through the core's notice; it becomes the signal.
  state_.changed = [this](unsigned cageIndex) { emit cageChanged(cageIndex); };
}

BucketDocument::~BucketDocument() { state_.changed = nullptr; }

} // namespace zeblo::ui
