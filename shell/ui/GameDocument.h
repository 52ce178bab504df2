// The game a user works on, as the windows see it: the current game's state (image, paths, file
// stamp, draw list) and the signals that tell the windows what happened to it. The GameBox's file
// commands change it and announce the change; the PlayBox, the statistics windows and the dialog
// host follow the signals instead of being called by the GameBox.
#pragma once

#include "shell/core/ProgramState.h"

#include <QObject>

namespace zeblo::ui {

class GameDocument : public QObject {
  Q_OBJECT
public:
  GameState state;

  // A game became current, or its rules changed (opened, created, imported, Change): what was
  // worked out for the previous rules starts afresh.
  void announceLoaded() { emit loaded(); }
  // The draw list was built again from the game's draws (after every open and every change of
  // the draws).
  void announceDrawsChanged() { emit drawsChanged(); }
  // The game is being closed; its image is still there while the signal runs.
  void announceClosed() { emit closed(); }

signals:
  void loaded();
  void drawsChanged();
  void closed();
};

} // namespace zeblo::ui
