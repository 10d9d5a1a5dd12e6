#pragma once
// The judge errors both checkers' judgements end in: a run the adapter cannot
// judge, output that is none of the checker's reports, a fault of the task or
// of the host, and the words for a run-time error's number.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "judgement.h"

namespace adapter {

// The reason, and the evidence for the jury: the checker's lines and its
// run-time error report (the first hundred lines, each shortened).
Judgement judgeError(const std::string& reason, std::vector<std::string> checkerLines = {},
                     std::vector<std::string> reportLines = {});

// "run-time error N (meaning)".
std::string runErrorText(std::uint16_t number);

// A run that could not be made, or whose output is not all kept: none
// when the run can be judged.
std::optional<Judgement> notRun(const checker_run::CheckerRun& run);

// Output that is none of the checker's reports: lines the record does not
// account for, an ending that does not go with them, or output that is not
// CR LF lines at all.
Judgement unknownOutput(const checker_run::CheckerRun& run);

// The host's fault with the answer's file: it could not be opened, or a read
// of it failed, with that code.
std::string answerFileFault(const AnswerName& answer, bool opened, std::uint16_t code);

// The code a read of the answer's file failed with for another reason than
// its text, the host's fault; 0 when it was the text (a malformed number, a
// value beyond range). `reported` is what the checker saw: its run-time
// error's number or the status it kept. A failed read of the file shows in
// the checker as a malformed number when a number was being read, so the
// run's own record of that failure decides first.
std::uint16_t hostReadFailure(const checker_run::CheckerRun& run, std::uint16_t reported);

// A run-time error the answer cannot have caused.
Judgement taskOrEnvironmentFault(std::uint16_t number, std::vector<std::string> checkerLines,
                                 std::vector<std::string> reportLines);

// The report's lines, its first with the meaning of the number.
std::vector<std::string> glossedReport(std::vector<std::string> lines, std::uint16_t number);

}  // namespace adapter
