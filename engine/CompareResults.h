// Writing one CompareResult in the scans' read-out loops.
#pragma once

#include "engine/ZebloEngine.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace zeblo::engine {

// Two stores instead of three: ticket and draw number as one 64-bit word, then the hits.
[[gnu::always_inline]] inline void writeResult(CompareResult *at, uint32_t ticket, uint32_t draw,
                                               uint32_t hits) {
  if constexpr (std::endian::native == std::endian::little) {
    const uint64_t pair = uint64_t(ticket) | uint64_t(draw) << 32;
    std::memcpy(at, &pair, sizeof pair);
    std::memcpy(reinterpret_cast<unsigned char *>(at) + sizeof pair, &hits, sizeof hits);
  } else {
    *at = CompareResult{ticket, draw, hits};
  }
}

} // namespace zeblo::engine
