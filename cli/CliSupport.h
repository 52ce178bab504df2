// What every command of the `zeblo` tool shares: reading its arguments, reading and writing
// files, loading a game, and turning outcomes into messages and exit codes.
#pragma once

#include "base/FileIo.h"
#include "base/FileNames.h"
#include "base/Outcome.h"
#include "gamefile/core/GameImage.h"
#include "statistics/core/DrawRange.h"
#include "textio/core/TicketFile.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zeblo::cli {

enum ExitCode { kSuccess = 0, kRefused = 1, kUsage = 2 };

struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options; // "-o", "--set"... with their values
  std::set<std::string> flags;                // "--dry-run"...: options without a value
  bool help = false;

  std::optional<std::string> option(const std::string &name) const;
  bool flag(const std::string &name) const { return flags.count(name) > 0; }
};

// Splits the arguments after the command's name. Options take one value ("--set 2" or
// "--set=2"); flags take none; "--help" may stand anywhere. Unknown options and missing values are
// usage errors.
std::optional<Arguments> parseArguments(const std::vector<std::string> &args,
                                        const std::set<std::string> &options, std::string &error,
                                        const std::set<std::string> &flags = {});

struct Command;

// The start of every command: parses the arguments, answers --help, and checks that exactly
// the expected number of positional arguments is there. Nothing when the command is done
// (exitCode set).
std::optional<Arguments> startCommand(const Command &command, const std::vector<std::string> &args,
                                      const std::set<std::string> &options, size_t positionalCount,
                                      int &exitCode, const std::set<std::string> &flags = {});

// A refusal by the program's rules: "title: text" on standard error, exit code 1.
int refuse(const Message &message);
// A failed outcome: its message as a refusal, exit code 1 also when it has none.
template <class T> int refuse(const Outcome<T> &failed) {
  return failed.message ? refuse(*failed.message) : kRefused;
}
// Wrong usage: the error and a hint on standard error, exit code 2.
int usageError(const std::string &command, const std::string &error);
// A file that cannot be read or written: exit code 2.
int fileError(const std::string &path, const std::string &what, int error);

// Whole-file read of at most maxBytes; false after reporting the failure: a file that cannot be
// read with exit code 2, a larger one refused with tooLarge (exit code 1) before it is read.
bool readInput(const std::string &path, std::vector<uint8_t> &bytes, size_t maxBytes, const Message &tooLarge,
               int &exitCode, FileStamp *stamp = nullptr);

// The text of an import (game text, ticket text, CSV draws), at most kMaxImportTextSize bytes;
// a larger file is refused under the import's title. False after reporting the failure.
bool readImportInput(const std::string &path, const char *title, std::string &text, int &exitCode);

// Writes the bytes to the file named by -o (atomically) or to standard output. Returns the exit code.
int writeOutput(const std::optional<std::string> &path, std::string_view bytes);

// A game file opened as the GameBox opens it (no draw check). Reports failures itself. stamp
// (when given) describes what was read.
std::optional<GameImage> loadGame(const std::string &path, int &exitCode, FileStamp *stamp = nullptr);

// A game file opened and then checked as the GameBox does after an open; out-of-range numbers
// are accepted as a user answering Yes would. Reports failures itself.
std::optional<GameImage> loadCheckedGame(const std::string &path, int &exitCode, FileStamp *stamp = nullptr);

// A command whose first argument is a game file: the parsed arguments and the checked game.
struct GameCommand {
  Arguments arguments;
  GameImage game;
  FileStamp gameStamp; // what was read of the game file
};
std::optional<GameCommand> startGameCommand(const Command &command, const std::vector<std::string> &args,
                                            const std::set<std::string> &options, size_t positionalCount,
                                            int &exitCode, const std::set<std::string> &flags = {});

// A ticket file of the game, opened as the PlayBox opens it. Reports failures itself.
std::optional<TicketImage> loadTickets(const std::string &path, const GameView &game, int &exitCode);

// A decimal number without sign; nothing for anything else.
std::optional<unsigned> parseUnsigned(const std::string &text);

// Reads an unsigned option within low..high, or its default when it is absent. False after a
// usage error (exitCode set).
bool unsignedOption(const Arguments &args, const std::string &command, const std::string &name, unsigned low,
                    unsigned high, unsigned &value, int &exitCode);

// The draw range of the statistics: endDraw defaults to drawCount and drawsToUse to
// min(drawCount, 100), kept within the end draw as the Range Selector keeps it. A value that the
// Range Selector would correct is a usage error (--draws may go down to 10, as it can once
// "Tracking" is lowered).
bool drawRangeOptions(const Arguments &args, const std::string &command, unsigned drawCount, DrawRange &range,
                      int &exitCode);

} // namespace zeblo::cli
