#pragma once
// The judge errors both checkers' judgements end in: a run the adapter cannot
// read, output that is none of the checker's reports, a task's fault.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "judgement.h"
#include "run_reading.h"
#include "verdict_lines.h"

namespace adapter {

// The reason, and lines for the jury (the first hundred, each shortened).
Judgement judgeError(const std::string& reason, std::vector<std::string> evidence);

// Output that is none of the checker's reports, shown glossed by its table.
Judgement unknownOutput(const RunReading& reading, std::span<const VerdictLine> patterns);

// A run-time error the answer cannot have caused.
Judgement taskOrEnvironmentFault(int number, std::vector<std::string> evidence);

// A run the adapter cannot read as a checker's report: not run, ended by a
// signal, or output that is not CR LF lines. None when the run is readable.
std::optional<Judgement> unreadableRun(const RunReading& reading);

// The report's lines, its first with the meaning of the number.
std::vector<std::string> glossedReport(const RunReading& reading);

}  // namespace adapter
