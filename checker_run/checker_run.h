#pragma once
// Runs a checker's main routine, unchanged, inside this program, hosted by
// the run-time library: the checker's two files are the caller's (a path the
// platform opens, bytes held in memory, or this process's standard input),
// its standard output is kept in memory, and its endings and the record of
// what it found come back here. No process is started. Each run starts from
// the checker's initial state, as a fresh process of the bare checker does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "checkrt/frame.h"
#include "checkrt/text_reader.h"
#include "drill_findings.h"
#include "tour_findings.h"

namespace checker_run {

// What a checker found, as its own record kept it: the tour checker's, the
// drilling checker's, or nothing, for a routine that keeps no record.
using CheckerRecord =
    std::variant<std::monostate, tourcheck::TourFindings, drillcheck::DrillFindings>;

struct Checker {
  const char* name;  // the checker's name, also its argument 0
  checkrt::MainRoutine mainRoutine;
  // Copies the checker's record, as its run left it, into `record`; none for
  // a routine that keeps no record.
  void (*takeRecord)(CheckerRecord& record) = nullptr;
};

// One of a check's files.
struct CheckFile {
  enum class Kind { path, bytes, standardInput };
  Kind kind = Kind::standardInput;
  std::string_view text;  // the path, or the bytes

  static CheckFile atPath(std::string_view path) { return {Kind::path, path}; }
  static CheckFile ofBytes(std::string_view bytes) { return {Kind::bytes, bytes}; }
  static CheckFile standardInput() { return {}; }
};

// What a grading system would have seen from the bare checker, where the
// checker's own lines end, and what the checker's record says it found.
struct CheckerRun {
  // Why the checker could not be run, or why its output is not all here;
  // empty when it ran and all of its output is kept.
  std::string failure;
  std::uint16_t exitCode = 0;       // 0, halt's code, or the run-time error's number
  std::uint16_t errorNumber = 0;    // the run-time error; 0 when there was none
  checkrt::NumberPlace lastNumber;  // the last number read: the one that failed, when one did
  std::uint16_t readFailure = 0;    // the code of the last failed read of a file; 0: none
  std::string output;               // every byte of its standard output
  // The bytes of output before the run-time error report: all of them when
  // there is none.
  std::size_t reportStart = 0;
  // The checker's record once the run ended; nothing when it was not run.
  CheckerRecord record;

  bool ran() const { return failure.empty(); }
};

// The checker's output is a few lines; anything beyond this is not a report.
inline constexpr std::size_t outputLimit = std::size_t{1} << 20;

// Runs the checker with two arguments, "task" and "answer", which name the
// two files.
CheckerRun runChecker(const Checker& checker, const CheckFile& task, const CheckFile& answer);

}  // namespace checker_run
