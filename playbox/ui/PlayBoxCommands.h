// Plugs the PlayBox into the program: the GameBox's "~PlayBox" command, the PlayBox's answer
// when the GameBox closes, the "Winners Box" of the dialog host, and the message boxes of the
// ticket engine.
#pragma once

#include "playbox/ui/BucketDocument.h"

#include <QPointer>
#include <string>

namespace zeblo::ui {

class DialogHost;
class PlayBox;
class Program;

class PlayBoxCommands {
public:
  PlayBoxCommands(Program &program, DialogHost &host);
  ~PlayBoxCommands();
  PlayBoxCommands(const PlayBoxCommands &) = delete;
  PlayBoxCommands &operator=(const PlayBoxCommands &) = delete;

  // "~PlayBox": creates the PlayBox for the current game, or gives the existing one the focus.
  // A game whose tickets cannot be held by a ticket record is refused before any window is made.
  void openPlayBox();
  // Closing the GameBox asks the PlayBox first; false when it stays open.
  bool closePlayBox();
  PlayBox *playBox() const;
  // A ticket file named on the command line: its game, then the PlayBox with the file. False
  // for a path that is not a ticket file.
  bool openCommandLineTickets(const std::string &path);
  BucketDocument &bucket() { return bucket_; }

private:
  Program &program_;
  DialogHost &host_;
  BucketDocument bucket_;
  QPointer<PlayBox> playBox_;
  int quitCheck_ = 0;
  int fileOpener_ = 0;
};

} // namespace zeblo::ui
