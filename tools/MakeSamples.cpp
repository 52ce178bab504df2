// Makes the sample game files of data/samples: for each sample game it draws a few years of
// numbers on the game's weekdays with a fixed seed, writes them as a game import text, builds
// the game through the game text import, gives it its rules and description, checks the draws
// and writes the game file. The same program always writes the same bytes.
//
// usage: zeblo_make_samples OUTPUT_FOLDER
#include "editing/core/Calendar.h"
#include "engine/Lcg.h"
#include "gamefile/core/DrawCheck.h"
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameFileNames.h"
#include "textio/core/GameTextImport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

using zeblo::CalendarDate;

struct SampleSet {
  unsigned cage, drawn, low, high, playMin, playMax;
};

struct SampleGame {
  const char *fileName;
  const char *description;
  uint16_t daysPlayed; // Sunday 0x80 ... Saturday 0x02
  CalendarDate first, last;
  std::vector<SampleSet> sets;
};

constexpr uint16_t kMonToSat = 0x7E;
constexpr uint16_t kEveryDay = 0xFE;
constexpr uint16_t kWedSat = 0x12;
constexpr uint16_t kMonThu = 0x48;
constexpr uint16_t kTue = 0x20;

const std::vector<SampleGame> kSamples = {
    {"#XFLCA3.ZEB",
     "Daily 3 digits, three drums of 0 to 9",
     kMonToSat,
     {1992, 1, 2},
     {1994, 12, 31},
     {{1, 1, 0, 9, 1, 1}, {2, 1, 0, 9, 1, 1}, {3, 1, 0, 9, 1, 1}}},
    {"#XFLPL4.ZEB",
     "Daily 4 digits, four drums of 0 to 9",
     kMonToSat,
     {1992, 1, 2},
     {1994, 12, 31},
     {{1, 1, 0, 9, 1, 1}, {2, 1, 0, 9, 1, 1}, {3, 1, 0, 9, 1, 1}, {4, 1, 0, 9, 1, 1}}},
    {"#XNYLOT.ZEB",
     "Lotto 6 of 54, Wednesday and Saturday",
     kWedSat,
     {1991, 1, 2},
     {1994, 12, 31},
     {{1, 6, 1, 54, 6, 6}}},
    {"#XNYTK5.ZEB",
     "Five of 39, drawn every day",
     kEveryDay,
     {1992, 1, 1},
     {1994, 12, 31},
     {{1, 5, 1, 39, 5, 5}}},
    {"#XNYW10.ZEB",
     "Keno style: 20 of 80 drawn, mark 1 to 10",
     kEveryDay,
     {1993, 1, 1},
     {1994, 12, 31},
     {{1, 20, 1, 80, 1, 10}}},
    {"#XPNSP7.ZEB",
     "Seven of 35, drawn on Tuesdays",
     kTue,
     {1990, 1, 2},
     {1994, 12, 27},
     {{1, 7, 1, 35, 7, 7}}},
    {"#XPWRBL.ZEB",
     "Five of 59 and one of 39 from a second drum",
     kWedSat,
     {1991, 1, 2},
     {1994, 12, 31},
     {{1, 5, 1, 59, 5, 5}, {2, 1, 1, 39, 1, 1}}},
    {"#XSWLOT.ZEB",
     "Six of 49 and a bonus ball from the same drum",
     kWedSat,
     {1991, 1, 2},
     {1994, 12, 31},
     {{1, 6, 1, 49, 6, 6}, {1, 1, 1, 49, 6, 6}}},
    {"#XTXLOT.ZEB",
     "Lotto 6 of 44, Monday and Thursday",
     kMonThu,
     {1991, 1, 3},
     {1994, 12, 29},
     {{1, 6, 1, 44, 6, 6}}},
};

constexpr uint32_t kSeed = 19940105;

bool later(const CalendarDate &a, const CalendarDate &b) {
  return a.year != b.year ? a.year > b.year : a.month != b.month ? a.month > b.month : a.day > b.day;
}

// One draw: numbers of a cage never repeat; each set's numbers are written in drawing order
// (the import sorts them).
std::string drawNumbers(const SampleGame &game, zeblo::Lcg &random) {
  std::string text;
  std::vector<std::vector<unsigned>> drawnFromCage(ZEBLO_MAX_SETS + 1);
  for (size_t s = 0; s < game.sets.size(); ++s) {
    const SampleSet &set = game.sets[s];
    std::vector<unsigned> &used = drawnFromCage[set.cage];
    if (s > 0)
      text += ",";
    for (unsigned n = 0; n < set.drawn; ++n) {
      unsigned number;
      do
        number = set.low + unsigned(random.next()) % (set.high - set.low + 1);
      while (std::find(used.begin(), used.end(), number) != used.end());
      used.push_back(number);
      // Appended piece by piece: GCC 12 wrongly warns about `" " + std::to_string(...)` (-Wrestrict).
      text += ' ';
      text += std::to_string(number);
    }
  }
  return text;
}

std::string importText(const SampleGame &game, zeblo::Lcg &random) {
  std::string text;
  for (CalendarDate date = game.first; !later(date, game.last); date = zeblo::addDays(date, 1)) {
    if (!(game.daysPlayed & zeblo::weekdayBit(zeblo::weekdayOf(date))))
      continue;
    char start[32];
    std::snprintf(start, sizeof start, "%u/%u/%u", date.month, date.day, date.year);
    text += start;
    text += drawNumbers(game, random);
    text += "\r\n";
  }
  return text;
}

bool makeSample(const SampleGame &sample, const std::string &folder, zeblo::Lcg &random) {
  std::string path = folder + "/" + sample.fileName;
  zeblo::Outcome<zeblo::GameImage> imported = zeblo::importGameText(importText(sample, random), path);
  if (!imported.ok()) {
    std::cerr << sample.fileName << ": " << imported.message->title << ": " << imported.message->text << '\n';
    return false;
  }
  zeblo::GameImage &game = *imported.value;
  GameHeader &header = game.header();
  // The import derives the rules from the numbers; the sample states them.
  for (size_t s = 0; s < sample.sets.size(); ++s) {
    const SampleSet &set = sample.sets[s];
    header.sets[s] = SetRule{uint8_t(set.cage), uint8_t(set.drawn),   uint8_t(set.low),
                             uint8_t(set.high), uint8_t(set.playMin), uint8_t(set.playMax)};
  }
  std::memset(header.comment, 0, sizeof header.comment);
  std::strncpy(header.comment, sample.description, sizeof header.comment - 1);
  zeblo::recordFileName(header, zeblo::savedGameName(path).fileName);

  zeblo::GameView view = game.view();
  if (header.daysPlayed != sample.daysPlayed || zeblo::findDrawProblem(view, false)) {
    std::cerr << sample.fileName << ": the draws do not pass the draw check\n";
    return false;
  }
  if (auto failed = zeblo::writeGame(game, path)) {
    std::cerr << path << ": " << failed->title << ": " << failed->text << '\n';
    return false;
  }
  std::cout << path << ": " << view.drawCount() << " draws\n";
  return true;
}

} // namespace

int main(int argc, char *argv[]) {
  if (argc != 2) {
    std::cerr << "usage: zeblo_make_samples OUTPUT_FOLDER\n";
    return 2;
  }
  zeblo::Lcg random;
  random.seed(kSeed);
  for (const SampleGame &sample : kSamples)
    if (!makeSample(sample, argv[1], random))
      return 1;
  return 0;
}
