// What General Statistics studies, as a document: the set, the number (the Draw Box number) and
// its hot and cold rank. General Statistics and the number cycle window change it when the user
// chooses; General Statistics settles it (the number at a rank, the ranks of a number) and the
// number cycle window draws what it settled.
#pragma once

#include "gamefile/core/GameRecord.h"

#include <QObject>

namespace zeblo::ui {

// The values of the selection, each one that the user can choose.
enum class StudyValue { Set, Number, HotRank, ColdRank };

struct StudyValues {
  unsigned set = 1; // 1-based
  unsigned number = 1;
  unsigned hotRank = 0;
  unsigned coldRank = 0;
  bool operator==(const StudyValues &) const = default;
};

class StudySelection : public QObject {
  Q_OBJECT
public:
  explicit StudySelection(QObject *parent = nullptr) : QObject(parent) {}

  const StudyValues &values() const { return values_; }
  unsigned value(StudyValue which) const;

  // The user chose a value; emits chosen once, also when the value stays the same (the figures
  // are counted afresh all the same).
  void choose(StudyValue which, unsigned value);
  // Steps the value the number cycle window shows one up or down within the limits of the set,
  // wrapping at either end, as a choice of the user.
  void step(StudyValue which, bool up, const SetRule &set);
  // The values the figures were settled for; no signal (announceSettled tells the followers).
  void settle(const StudyValues &values) { values_ = values; }
  // The figures of the selection were counted afresh; emits settled.
  void announceSettled() { emit settled(); }

signals:
  void chosen(zeblo::ui::StudyValue which);
  void settled();

private:
  StudyValues values_;
};

// The step of a value within low .. high: one up or down, wrapping at either end.
unsigned steppedValue(unsigned value, unsigned low, unsigned high, bool up);

} // namespace zeblo::ui
