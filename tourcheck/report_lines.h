#pragma once
// The checker's report lines, each written from the record of what it found
// and checked once it is ended. Inlined into the main routine like every
// phase, so that a run-time error report names the main routine as the
// failing one.

#include <cstdint>
#include <string_view>

#include "checkrt/console_report.h"
#include "checkrt/cp850.h"
#include "checkrt/endings.h"
#include "tour_state.h"

namespace tourcheck {

using checkrt::operator""_cp850;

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

// The lines' fixed texts. A program that hosts the checker writes its lines
// out again from the record with these, to tell its output from any other.
inline constexpr std::string_view surplusTextWarning = "Liigsed sümbolid rea lõpus"_cp850;
inline constexpr std::string_view surplusLinesWarning = "Liigsed read faili lõpus"_cp850;
inline constexpr std::string_view acceptedText = "Korras: "_cp850;  // T follows
// L, then ", peaks olema " and T.
inline constexpr std::string_view wrongLengthText = "Vale pikkus "_cp850;
inline constexpr std::string_view wrongLengthMiddle = ", peaks olema "_cp850;
// The program's name as it was called stands between the two.
inline constexpr std::string_view usageHead = "Süntaks on: "_cp850;
inline constexpr std::string_view usageTail = " sisendfail väljundfail"_cp850;

// The text each rejection's line begins with; the city number follows it
// where the line names one.
constexpr std::string_view rejectionText(TourVerdict verdict) {
  switch (verdict) {
    case TourVerdict::shortRoute:
      return "Enneaegne rea lõpp"_cp850;
    case TourVerdict::invalidCity:
      return "Lubamatu linn "_cp850;
    case TourVerdict::invalidStart:
      return "Lubamatu alguspunkt "_cp850;
    case TourVerdict::invalidEnd:
      return "Lubamatu lõpp-punkt "_cp850;
    case TourVerdict::repeatedCity:
      return "Korduv linn "_cp850;
    default:
      return {};
  }
}

// Surplus text at the end of a line of the answer: recorded in `warning`.
[[gnu::always_inline]] inline void warnSurplusText(bool& warning) {
  warning = true;
  reportLine(surplusTextWarning);
}

[[gnu::always_inline]] inline void warnSurplusLines() {
  findings.surplusLines = true;
  reportLine(surplusLinesWarning);
}

// A rejection: recorded, its line, then exit code 1.
[[noreturn, gnu::always_inline]] inline void reject(TourVerdict verdict) {
  findings.verdict = verdict;
  reportLine(rejectionText(findings.verdict));
  checkrt::halt(1);
}

[[noreturn, gnu::always_inline]] inline void reject(TourVerdict verdict, std::int32_t city) {
  findings.verdict = verdict;
  findings.city = city;
  reportLine(rejectionText(findings.verdict), findings.city);
  checkrt::halt(1);
}

}  // namespace tourcheck
