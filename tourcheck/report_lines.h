#pragma once
// The checker's report lines, each checked once it is ended. Inlined into the
// main routine like every phase, so that a run-time error report names the
// main routine as the failing one.

#include <cstdint>
#include <string_view>

#include "checkrt/console_report.h"
#include "checkrt/frame.h"

namespace tourcheck {

[[gnu::always_inline]] inline void reportLine(std::string_view message) {
  checkrt::writeText(message);
  checkrt::endLine();
  checkrt::ioCheck();
}

[[gnu::always_inline]] inline void reportLine(std::string_view message, std::int32_t number) {
  checkrt::writeText(message);
  checkrt::writeInteger(number);
  checkrt::endLine();
  checkrt::ioCheck();
}

// A rejection: its line, then exit code 1.
[[noreturn, gnu::always_inline]] inline void reject(std::string_view message) {
  reportLine(message);
  checkrt::halt(1);
}

[[noreturn, gnu::always_inline]] inline void reject(std::string_view message, std::int32_t number) {
  reportLine(message, number);
  checkrt::halt(1);
}

}  // namespace tourcheck
