// Moving the game between files and the program: the GameBox's game commands (Open, New,
// Save As, Import, the draw commands, Change, and the window settings), Open game with the file
// dialog (or the path of the command line), the whole-buffer write, Save As with its overwrite
// question, the draw check as the windows run it, and the GameBox title bar.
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

// The commands of the GameBox's menus and buttons.
void openGameCommand(Program &program, GameBox &box);
void newGameCommand(Program &program, GameBox &box);
void saveGameAsCommand(Program &program, GameBox &box);
void importGameCommand(Program &program, GameBox &box);
void drawCommand(Program &program, GameBox &box, int id); // Add, Alter or Erase draw
void changeGameCommand(Program &program, GameBox &box);
void defaultWindowsCommand(Program &program, GameBox &box);
void closingMessageCommand(Program &program, GameBox &box);

// Runs the file dialog with program.game.fileDialogPath as its initial name; true after OK,
// with the chosen path in fileDialogPath.
bool runGameFileDialog(Program &program, QWidget *owner, const QString &title, const QString &okText,
                       platform::FileDialogMode mode);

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
// is about the path that is finally written, and the game records its new name (and the stamp of
// the saved file). stamp (when given) describes what was written.
bool saveAs(Program &program, QWidget *owner, const void *buffer, size_t length,
            const std::string &initialName, int titleStringId, FileStamp *stamp = nullptr);
// Save As of a file whose bytes depend on the path chosen (a picture whose type follows its name).
bool saveAs(Program &program, QWidget *owner,
            const std::function<std::string(const std::string &path)> &content,
            const std::string &initialName, int titleStringId);

// Runs the draw check on the current game, showing its messages. True when the game may stay.
bool checkGameDraws(Program &program, QWidget *owner);

// Takes an imported game as the current one: the Bucket is reset, Game Information confirms it
// in Import mode and Save As titled "Import" names its file beside sourcePath. Cancelling either
// closes the game. True when the game was saved and is now the current game.
bool adoptImportedGame(Program &program, QWidget *owner, GameImage imported, const std::string &sourcePath);

// base + " - " + fileDialogPath (or "Untitled"), at most 59 characters, on the frame's title bar.
void updateTitle(Program &program, QWidget *frame, const QString &base);

} // namespace zeblo::ui
