/*
 * Turns --mode and --min-hits into values the ticket comparison can use, within what the game
 * offers. The mode is settled first, because settingsForMode may then change the range of hits
 * that --min-hits is checked against.
 */
#include "cli/CompareModeOption.h"

#include <map>

namespace zeblo::cli {

namespace {

const std::map<std::string, CompareMode> kModes = {
    {"plain", Plain},       {"alternate", Alternate}, {"straight", Straight},
    {"anyorder", AnyOrder}, {"frontpair", FrontPair}, {"backpair", BackPair},
};

std::string modeNames(const std::vector<CompareMode> &modes) {
  std::string names;
  for (CompareMode mode : modes)
    names += (names.empty() ? "" : ", ") + modeName(mode);
  return names;
}

} // namespace

std::string modeName(CompareMode mode) {
  // The map is keyed by name, so the way back is a search by value. A mode without a name comes
  // out as its number.
  for (const auto &[name, value] : kModes)
    if (value == mode)
      return name;
  return std::to_string(unsigned(mode));
}

bool modeOption(const Arguments &args, const std::string &command, const WinnersSettings &settings,
                CompareMode &mode, int &exitCode) {
  // The default is the first mode in the list, so settings.modes must not be empty.
  mode = settings.modes.front();
  std::optional<std::string> name = args.option("--mode");
  if (!name)
    return true;
  auto found = kModes.find(*name);
  // An unknown name and a known mode the game lacks give the same error.
  if (found == kModes.end() || !offersMode(settings, found->second)) {
    exitCode = usageError(command, "--mode '" + *name + "' is not offered for this game; it offers " +
                                       modeNames(settings.modes));
    return false;
  }
  mode = found->second;
  return true;
}

bool compareOptions(const Arguments &args, const std::string &command, const GameView &game,
                    CompareMode &mode, unsigned &minHits, int &exitCode) {
  WinnersSettings settings = winnersSettings(game);
  if (!modeOption(args, command, settings, mode, exitCode))
    return false;
  settings = settingsForMode(settings, mode);
  if (!hasMinimumHits(settings)) {
    exitCode = usageError(command, "the game's play totals leave no minimum hits to choose");
    return false;
  }
  // Set before the option is read, so that it stays when --min-hits is absent.
  minHits = startMinimumHits(settings);
  return unsignedOption(args, command, "--min-hits", settings.hitsMin, settings.hitsMax, minHits, exitCode);
}

} // namespace zeblo::cli
