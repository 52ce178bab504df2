// The --mode option of the commands that check tickets: the compare modes by name, offered as
// the Winners Circle offers them for the game.
#pragma once

#include "cli/CliSupport.h"
#include "textio/core/WinnersCircle.h"

#include <string>

namespace zeblo::cli {

// "plain", "alternate", "straight", "anyorder", "frontpair", "backpair".
std::string modeName(CompareMode mode);

// Reads --mode (the first mode the game offers when absent); a mode the game does not offer is a
// usage error naming those it does. False after the error (exitCode set).
bool modeOption(const Arguments &args, const std::string &command, const WinnersSettings &settings,
                CompareMode &mode, int &exitCode);

// Reads --mode and --min-hits as the Winners Circle would take them: Minimum Hits within the
// range the game and the mode leave, starting where the Winners Circle starts.
bool compareOptions(const Arguments &args, const std::string &command, const GameView &game,
                    CompareMode &mode, unsigned &minHits, int &exitCode);

} // namespace zeblo::cli
