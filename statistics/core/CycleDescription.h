// The number cycle graph in words, as assistive technology reads it: which graph, the number or
// rank it follows, the draws it covers and the length of every cycle.
#pragma once

#include "statistics/core/CycleLengths.h"

#include <string>
#include <string_view>

namespace zeblo {

// What the graph shows, for a caption: for example "Draw Number Cycle of number 17, draws 61 to
// 100", without the draws when there are none to show. Arguments as for describeCycles.
std::string cycleHeading(std::string_view title, std::string_view valueKind, unsigned value,
                         unsigned firstDraw, unsigned lastDraw, const CycleLengths &cycles);

// The heading and every cycle, as assistive technology reads the graph.
// For example "Draw Number Cycle of number 17, draws 61 to 100: 3 cycles of 7, 12 and 11
// draws; it came out in the first draw". title: the graph's title; valueKind: "number", "hot rank"
// or "cold rank"; firstDraw .. lastDraw: the draws scanned (none when firstDraw > lastDraw).
std::string describeCycles(std::string_view title, std::string_view valueKind, unsigned value,
                           unsigned firstDraw, unsigned lastDraw, const CycleLengths &cycles);

} // namespace zeblo
