// Moving the game between files and the program: the GameBox's own commands (Open, Save As, the
// window settings, help), Open game with the file dialog (or the path of the command line), the
// whole-buffer write, Save As with its overwrite question, the draw check as the windows run it,
// and the GameBox title bar. The commands that need the editing dialogs or the text formats are
// registered by their own parts of the program.
#pragma once

#include "base/FileIo.h"
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameImage.h"
#include "platform/FileDialog.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace zeblo::ui {

class GameBox;
class Program;

// Registers the GameBox's own commands in program.commands; unregisterShellCommands takes them
// out again (the GameBox is going).
void registerShellCommands(Program &program, GameBox &box);
void unregisterShellCommands(Program &program);

// Shows a game just opened, imported or created: a game that was read must pass the draw check
// first; the list is rebuilt, a game that was written gets the saved notice, and Save As (and
// for a new game the PlayBox) becomes available.
enum class LoadedBy { Open, Import, NewGame };
void showLoadedGame(Program &program, GameBox &box, LoadedBy how);

// Runs the file dialog starting on initialPath; the chosen path after OK, nothing otherwise.
std::optional<std::string> runGameFileDialog(Program &program, QWidget *owner, const QString &title,
                                             const QString &okText, platform::FileDialogMode mode,
                                             const std::string &initialPath);

// Reads the game file into program.game (after Close game by the caller). True when a game was
// read and its signature is right.
bool openGame(Program &program, QWidget *frame, QWidget *owner);

// Writes length bytes of buffer as the whole file at path, atomically; clears noFileYet. A failed
// write shows its message and leaves the file that was there as it was. stamp (when given)
// then describes what was written.
bool writeBuffer(Program &program, QWidget *owner, const void *buffer, size_t length, const std::string &path,
                 FileStamp *stamp = nullptr);

// What the user wants when a file the program read (or wrote) was changed by another program
// since (stamp): Overwrite when nothing changed; otherwise the question "File Changed on Disk!"
// decides between overwriting, saving under another name and writing nothing.
enum class ChangedFileChoice { Overwrite, SaveElsewhere, KeepWorking };
ChangedFileChoice askAboutChangedFile(QWidget *owner, const std::string &path, const FileStamp &stamp);

// Writes the game image over currentGamePath after askAboutChangedFile. Saved elsewhere, the game
// takes the name chosen in Save As (currentGamePath follows); a Save As given up, or the
// answer Cancel, withholds the save and leaves the game in memory for more work.
SaveOutcome writeGameFile(Program &program, QWidget *owner);

// Save As for every file the program writes. When buffer is the game image, the naming rule of
// game files applies to the chosen path before anything else: the question "Overwrite File?"
// is about the path that is finally written, the title names it, and once written it is the
// current game file (with the stamp of the saved file). stamp (when given) describes what was
// written. writtenPath (when given) receives the path that was written.
bool saveAs(Program &program, QWidget *owner, const void *buffer, size_t length,
            const std::string &initialName, int titleStringId, FileStamp *stamp = nullptr,
            std::string *writtenPath = nullptr);
// Save As of a file whose bytes depend on the path chosen (a picture whose type follows its name).
bool saveAs(Program &program, QWidget *owner,
            const std::function<std::string(const std::string &path)> &content,
            const std::string &initialName, int titleStringId);

// Runs the draw check on the current game, showing its messages. True when the game may stay.
bool checkGameDraws(Program &program, QWidget *owner);

// base + " - " + path (or "Untitled" when it is empty), at most 59 characters, on the frame's
// title bar.
void updateTitle(QWidget *frame, const QString &base, const std::string &path);

} // namespace zeblo::ui
