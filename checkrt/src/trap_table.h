#pragma once
// The trap table: the run-time error of each kind of trap, the same on every
// platform.

#include <cstdint>

#include "platform/platform.h"

namespace checkrt {

struct TrapEntry {
  std::uint16_t number;
  bool resetsFloatingPoint;  // so that the report can still be formatted
};

TrapEntry trapEntry(platform::TrapKind kind);

}  // namespace checkrt
