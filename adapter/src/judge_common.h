#pragma once
// Pieces both checkers' judgements are made of.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "judgement.h"
#include "report_lines.h"
#include "verdict_lines.h"

namespace adapter {

Judgement judgeError(const std::string& reason, std::vector<std::string> evidence);

// Output that is none of the checker's reports, shown glossed by its table.
Judgement unknownOutput(const CheckerRun& run, std::span<const VerdictLine> patterns,
                        const std::vector<std::string>& lines);

// A run-time error the answer cannot have caused.
Judgement taskOrEnvironmentFault(int number, std::vector<std::string> evidence);

// A run the adapter cannot read as a checker's report: not started, ended by
// a signal, or output that is not CR LF lines. Empty when the run is readable.
std::optional<Judgement> unreadableRun(const CheckerRun& run);

// Any output, shown for the jury line by line (CR LF, LF or a lone CR ends a line).
std::vector<std::string> outputForJury(std::string_view output);

// The report's lines, its first with the meaning of the number.
std::vector<std::string> glossedReport(const std::vector<std::string>& lines,
                                       const RunErrorReport& report);

// "exit code N" or "signal N".
std::string endingText(const CheckerRun& run);

// The lines as the table glosses them; unknown lines are left as they are.
std::vector<std::string> glossedLines(std::span<const VerdictLine> patterns,
                                      const std::vector<std::string>& lines);

}  // namespace adapter
