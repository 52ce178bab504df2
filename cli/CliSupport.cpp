/*
 * Takes a command from its raw arguments to loaded data and back to an exit code. startGameCommand
 * chains the steps: startCommand parses and counts the arguments, then loadCheckedGame reads the
 * first one through readInput, opens it and checks its draws. A step that ends the command prints
 * its own message or the help, sets exitCode and returns nothing or false, so callers just pass
 * the code on. A step that succeeds leaves exitCode alone, so it must hold a sensible value
 * beforehand.
 */
#include "cli/CliSupport.h"

#include "base/FileIo.h"
#include "cli/Commands.h"
#include "gamefile/core/DrawCheck.h"
#include "gamefile/core/GameFile.h"
#include "textio/core/ImportText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace zeblo::cli {

std::optional<std::string> Arguments::option(const std::string &name) const {
  auto found = options.find(name);
  if (found == options.end())
    return std::nullopt;
  return found->second;
}

std::optional<Arguments> parseArguments(const std::vector<std::string> &args,
                                        const std::set<std::string> &options, std::string &error,
                                        const std::set<std::string> &flags) {
  Arguments parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
      continue;
    }
    // A lone "-" and an empty argument count as positional; anything longer that starts with a
    // dash must be a known flag or option.
    if (arg.size() < 2 || arg[0] != '-') {
      parsed.positional.push_back(arg);
      continue;
    }
    if (flags.count(arg)) {
      parsed.flags.insert(arg);
      continue;
    }
    std::string name = arg;
    std::optional<std::string> value;
    // Only long options split at "=", and only at the first one: "--set=a=b" gives "--set" and
    // "a=b". "-o=x" stays whole and so does not match "-o".
    if (size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    if (!options.count(name)) {
      error = "unknown option '" + name + "'";
      return std::nullopt;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        error = "option '" + name + "' needs a value";
        return std::nullopt;
      }
      // Stepping i here keeps the value from being parsed as an argument itself, so a value may
      // begin with a dash.
      value = args[++i];
    }
    // A second value would silently replace the first, so it is an error; a repeated flag changes
    // nothing and passes.
    if (parsed.options.count(name)) {
      error = "option '" + name + "' is given twice";
      return std::nullopt;
    }
    parsed.options[name] = *value;
  }
  return parsed;
}

std::optional<Arguments> startCommand(const Command &command, const std::vector<std::string> &args,
                                      const std::set<std::string> &options, size_t positionalCount,
                                      int &exitCode, const std::set<std::string> &flags) {
  std::string error;
  std::optional<Arguments> parsed = parseArguments(args, options, error, flags);
  // Help comes before the count check, so "--help" works without the positional arguments. A parse
  // error leaves parsed empty and wins over help.
  if (parsed && parsed->help) {
    std::cout << command.help;
    exitCode = kSuccess;
    return std::nullopt;
  }
  if (parsed && parsed->positional.size() != positionalCount)
    error = parsed->positional.size() < positionalCount
                ? "missing arguments"
                : "unexpected argument '" + parsed->positional.back() + "'";
  if (!error.empty()) {
    exitCode = usageError(command.name, error);
    return std::nullopt;
  }
  return parsed;
}

int refuse(const Message &message) {
  std::cerr << message.title << ": " << message.text << '\n';
  return kRefused;
}

int usageError(const std::string &command, const std::string &error) {
  std::cerr << "zeblo " << command << ": " << error << "\n(see 'zeblo " << command << " --help')\n";
  return kUsage;
}

int fileError(const std::string &path, const std::string &what, int error) {
  std::cerr << "zeblo: cannot " << what << " '" << path << "': " << std::strerror(error) << '\n';
  return kUsage;
}

bool readInput(const std::string &path, std::vector<uint8_t> &bytes, size_t maxBytes, const Message &tooLarge,
               int &exitCode, FileStamp *stamp) {
  FileResult result = readWholeFile(path, bytes, maxBytes, stamp);
  // Tested before ok, so that a file over the limit is a refusal (exit code 1) and not a read
  // error (exit code 2).
  if (result.tooLarge()) {
    exitCode = refuse(tooLarge);
    return false;
  }
  if (!result.ok) {
    exitCode = fileError(path, "read", result.error);
    return false;
  }
  return true;
}

bool readImportInput(const std::string &path, const char *title, std::string &text, int &exitCode) {
  std::vector<uint8_t> bytes;
  if (!readInput(path, bytes, kMaxImportTextSize, importTextTooLargeMessage(path, title), exitCode))
    return false;
  text.assign(bytes.begin(), bytes.end());
  return true;
}

int writeOutput(const std::optional<std::string> &path, std::string_view bytes) {
  if (!path) {
    // fwrite may only fill the buffer, so a full disk or closed pipe can first show at the flush;
    // without it the command could report success for lost output.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
      std::cerr << "zeblo: cannot write to standard output: " << std::strerror(errno) << '\n';
      return kUsage;
    }
    return kSuccess;
  }
  FileResult result = writeFileAtomically(*path, bytes.data(), bytes.size());
  if (!result.ok)
    return fileError(*path, "write", result.error);
  return kSuccess;
}

std::optional<GameImage> loadGame(const std::string &path, int &exitCode, FileStamp *stamp) {
  std::vector<uint8_t> bytes;
  // A file over the size limit gets the same message as one that is not a game file.
  if (!readInput(path, bytes, kMaxGameFileSize, invalidGameFileMessage(), exitCode, stamp))
    return std::nullopt;
  Outcome<GameImage> opened = openGameFromBytes(bytes.data(), bytes.size());
  if (opened.ok())
    return std::move(opened.value);
  // Opening can fail without a message; that case is reported here as an empty file, so the user
  // still sees a reason.
  if (opened.message)
    exitCode = refuse(*opened.message);
  else {
    std::cerr << "zeblo: '" << path << "' is empty, not a game file\n";
    exitCode = kRefused;
  }
  return std::nullopt;
}

std::optional<GameImage> loadCheckedGame(const std::string &path, int &exitCode, FileStamp *stamp) {
  std::optional<GameImage> game = loadGame(path, exitCode, stamp);
  if (!game)
    return std::nullopt;
  if (auto invalid = findDrawProblem(game->view(), true)) {
    exitCode = refuse(drawProblemMessage(*invalid));
    return std::nullopt;
  }
  return game;
}

std::optional<GameCommand> startGameCommand(const Command &command, const std::vector<std::string> &args,
                                            const std::set<std::string> &options, size_t positionalCount,
                                            int &exitCode, const std::set<std::string> &flags) {
  std::optional<Arguments> parsed = startCommand(command, args, options, positionalCount, exitCode, flags);
  if (!parsed)
    return std::nullopt;
  FileStamp stamp;
  // Reads positional[0] unchecked, so callers must pass a positionalCount of at least 1.
  std::optional<GameImage> game = loadCheckedGame(parsed->positional[0], exitCode, &stamp);
  if (!game)
    return std::nullopt;
  return GameCommand{std::move(*parsed), std::move(*game), stamp};
}

std::optional<TicketImage> loadTickets(const std::string &path, const GameView &game, int &exitCode) {
  std::vector<uint8_t> bytes;
  if (!readInput(path, bytes, kMaxTicketFileSize, invalidTicketFileMessage(), exitCode))
    return std::nullopt;
  Outcome<TicketImage> opened = openTicketBytes(std::move(bytes), game);
  if (!opened.ok()) {
    exitCode = refuse(opened);
    return std::nullopt;
  }
  return std::move(opened.value);
}

std::optional<unsigned> parseUnsigned(const std::string &text) {
  // Nine digits give at most 999,999,999, which fits a 32-bit unsigned, so stoul cannot throw. The
  // digit test also keeps out the signs and spaces that stoul would accept.
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return unsigned(std::stoul(text));
}

bool unsignedOption(const Arguments &args, const std::string &command, const std::string &name, unsigned low,
                    unsigned high, unsigned &value, int &exitCode) {
  std::optional<std::string> text = args.option(name);
  // An absent option leaves value as the caller set it, and that default is not checked against
  // low and high.
  if (!text)
    return true;
  std::optional<unsigned> number = parseUnsigned(*text);
  if (!number || *number < low || *number > high) {
    exitCode = usageError(command, name + " must be a number from " + std::to_string(low) + " to " +
                                       std::to_string(high) + ", not '" + *text + "'");
    return false;
  }
  value = *number;
  return true;
}

bool drawRangeOptions(const Arguments &args, const std::string &command, unsigned drawCount, DrawRange &range,
                      int &exitCode) {
  if (drawCount == 0) {
    std::cerr << "zeblo " << command << ": the game holds no draws\n";
    exitCode = kRefused;
    return false;
  }
  range = defaultDrawRange(drawCount);
  const unsigned floor = rangeFloor(drawCount);
  unsigned endDraw = drawCount;
  // The end draw is settled first because it is the upper bound of --draws: with --end 50,
  // "--draws 60" is a usage error.
  if (!unsignedOption(args, command, "--end", floor, drawCount, endDraw, exitCode))
    return false;
  range.endDraw = endDraw;
  range = validateDrawRange(range, RangeControl::EndDraw, drawCount).range;
  if (args.option("--draws")) {
    unsigned drawsToUse = 0;
    // The lower bound is capped at endDraw so that it cannot pass the upper one.
    if (!unsignedOption(args, command, "--draws", std::min(floor, endDraw), endDraw, drawsToUse, exitCode))
      return false;
    // Tracking comes down before the validation, since a small --draws is allowed only once
    // tracking is no larger.
    range.tracking = std::min(range.tracking, drawsToUse);
    range.drawsToUse = drawsToUse;
    range = validateDrawRange(range, RangeControl::DrawsToUse, drawCount).range;
  }
  return true;
}

} // namespace zeblo::cli
