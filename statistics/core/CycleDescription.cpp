/*
 * Turns scanned cycle lengths into an English sentence for captions and assistive technology. The
 * full description starts from the heading and appends the list of lengths, so both name the graph
 * and its draws in the same words. One shared test decides when there is nothing to show.
 */
#include "statistics/core/CycleDescription.h"

#include "base/FormattedText.h"

namespace zeblo {

namespace {

// A single bar of length 0 means that nothing was scanned: computeCycleLengths gives the first bar
// at least 1 as soon as it reads a record.
bool noDrawsToShow(unsigned firstDraw, unsigned lastDraw, const CycleLengths &cycles) {
  return firstDraw == 0 || firstDraw > lastDraw || (cycles.barCount() == 1 && cycles.length[0] == 0);
}

} // namespace

std::string cycleHeading(std::string_view title, std::string_view valueKind, unsigned value,
                         unsigned firstDraw, unsigned lastDraw, const CycleLengths &cycles) {
  // The views need not end in a zero byte, so each is passed with its length as an int precision.
  std::string text = formatText("%.*s of %.*s %u", int(title.size()), title.data(), int(valueKind.size()),
                                valueKind.data(), value);
  if (!noDrawsToShow(firstDraw, lastDraw, cycles))
    appendFormatted(text, ", draws %u to %u", firstDraw, lastDraw);
  return text;
}

std::string describeCycles(std::string_view title, std::string_view valueKind, unsigned value,
                           unsigned firstDraw, unsigned lastDraw, const CycleLengths &cycles) {
  std::string text = cycleHeading(title, valueKind, value, firstDraw, lastDraw, cycles);
  if (noDrawsToShow(firstDraw, lastDraw, cycles)) {
    text += ": no draws to show";
    return text;
  }
  const unsigned bars = cycles.barCount();
  appendFormatted(text, ": %u %s of ", bars, bars == 1 ? "cycle" : "cycles");
  for (unsigned i = 0; i < bars; ++i) {
    if (i > 0)
      text += i + 1 == bars ? " and " : ", ";
    appendFormatted(text, "%u", unsigned(cycles.length[i]));
  }
  // The singular fits only one cycle of one draw; "2 cycles of 1 and 1 draws" keeps the plural.
  text += bars == 1 && cycles.length[0] == 1 ? " draw" : " draws";
  if (cycles.startsWithAppearance)
    text += "; it came out in the first draw";
  return text;
}

} // namespace zeblo
