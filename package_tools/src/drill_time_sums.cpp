/*
 * Totals the positive and the negative joint times separately in 64 bits, then holds each total
 * against its end of the 32-bit range.
 */
#include "drill_time_sums.h"

#include <cstdint>
#include <limits>

namespace package_tools {

std::string drillTimesFault(const drillcheck::DrillTask& task) {
  std::int64_t positive = 0;
  std::int64_t negative = 0;
  // Joints lie between blocks, so the last index is blockCount - 1; times 5, -3, 4 give 9 and -3.
  for (std::int32_t h = 1; h < task.blockCount; ++h) {
    (task.drillTime[h] > 0 ? positive : negative) += task.drillTime[h];
  }
  if (positive > std::numeric_limits<std::int32_t>::max()) {
    return "the positive drilling times add up to " + std::to_string(positive) +
           ", beyond the checker's 32-bit sums";
  }
  if (negative < std::numeric_limits<std::int32_t>::min()) {
    return "the negative drilling times add up to " + std::to_string(negative) +
           ", beyond the checker's 32-bit sums";
  }
  return {};
}

}  // namespace package_tools
