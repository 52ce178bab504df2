/*
 * Loads the optional prize table without passing any failure to the caller, and formats figures
 * with fixed decimals.
 */
#include "cli/ChanceOutput.h"

#include "base/FileIo.h"

#include <cstdio>
#include <iostream>

namespace zeblo::cli {

PrizeTable loadPrizeTable(const std::string &gamePath) {
  if (!fileExists(prizeTablePath(gamePath)))
    return PrizeTable{};
  PrizeTableRead read = readPrizeTable(gamePath);
  if (read.message)
    std::cerr << read.message->title << ": " << read.message->text << '\n';
  return read.table;
}

std::string fixed(double value, int decimals) {
  char buffer[64];
  // At most 63 characters fit; snprintf cuts longer text rather than overrun the buffer.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

} // namespace zeblo::cli
