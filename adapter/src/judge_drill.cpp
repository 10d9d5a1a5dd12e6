// The drilling checker, judged by what it found: exactly one line and exit 0,
// the verdict in its record. A run-time error arises only while the task
// input is read (or the usage line is written), so it is never the answer's
// fault.

#include "judge_drill.h"

#include "checker_output.h"
#include "checkrt/endings.h"
#include "checkrt/io_status.h"
#include "drill_main.h"
#include "figure_text.h"
#include "judge_errors.h"
#include "verdict_lines.h"

namespace adapter {

namespace {

using drillcheck::DrillFindings;
using drillcheck::DrillVerdict;

std::string holeText(const DrillFindings& f) {
  return "hole " + std::to_string(f.hole) + " of the answer";
}

// The gloss of the verdict line, for the jury.
std::string gloss(const DrillFindings& f) {
  switch (f.verdict) {
    case DrillVerdict::ok:
      return "accepted; the holes are valid and the time is optimal";
    case DrillVerdict::notOptimal:
      return "the drilling time is not optimal";
    case DrillVerdict::betterThanOptimum:
      return "a valid answer beats the checker's own optimum; the jury must look at this task";
    case DrillVerdict::answerNotOpened:
      return "the answer file cannot be opened";
    case DrillVerdict::holeCountUnread:
      return "the hole count cannot be read";
    case DrillVerdict::holeCountOutOfRange:
      return "the hole count is out of range";
    case DrillVerdict::holeUnread:
      return holeText(f) + " cannot be read";
    case DrillVerdict::holeNotAJoint:
      return holeText(f) + " is not a joint";
    case DrillVerdict::holeNotIncreasing:
      return holeText(f) + " is not greater than the one before";
    case DrillVerdict::pieceTooHeavy:
      return "the piece before " + holeText(f) + " is too heavy";
    case DrillVerdict::lastPieceTooHeavy:
      return "the last piece is too heavy";
    case DrillVerdict::usage:
      return "the checker was called with a wrong number of arguments";
    case DrillVerdict::none:
      break;
  }
  return {};
}

// A number that is no integer, or none at all where one was read.
std::string unreadText(const checkrt::NumberPlace& failed, const std::string& what) {
  if (failed.textKept && failed.text.length == 0) return "the output ends before " + what;
  return what + ", " + tokenText(failed) + ", is not an integer";
}

// What the team is told: the gloss, or the figures that explain it.
std::string teamMessage(const checker_run::CheckerRun& run, const DrillFindings& f) {
  switch (f.verdict) {
    case DrillVerdict::notOptimal:
      return "the holes are valid, but their drilling time " + std::to_string(f.answerTime) +
             " is more than the least time " + std::to_string(f.optimalTime);
    case DrillVerdict::holeCountUnread: {
      const checkrt::NumberPlace& failed = run.lastNumber;
      if (failed.textKept && failed.text.length == 0) return "the output is empty";
      return unreadText(failed, "the hole count");
    }
    case DrillVerdict::holeCountOutOfRange:
      return "the hole count " + std::to_string(f.holeCount) +
             " is not within 0 to N-1 = " + std::to_string(f.blockCount - 1);
    case DrillVerdict::holeUnread:
      return unreadText(run.lastNumber, "hole " + std::to_string(f.hole));
    case DrillVerdict::holeNotAJoint:
      return gloss(f) + ": " + std::to_string(f.holeNumber) +
             " is not within 1 to N-1 = " + std::to_string(f.blockCount - 1);
    case DrillVerdict::pieceTooHeavy:
    case DrillVerdict::lastPieceTooHeavy:
      return gloss(f) + ": it weighs " + std::to_string(f.pieceMass) +
             ", more than the mass limit " + std::to_string(f.massLimit);
    default:
      return gloss(f);
  }
}

Verdict verdictOf(DrillVerdict verdict) {
  switch (verdict) {
    case DrillVerdict::ok:
      return Verdict::accepted;
    case DrillVerdict::holeCountUnread:
    case DrillVerdict::holeUnread:
      return Verdict::presentationError;
    case DrillVerdict::notOptimal:
    case DrillVerdict::holeCountOutOfRange:
    case DrillVerdict::holeNotAJoint:
    case DrillVerdict::holeNotIncreasing:
    case DrillVerdict::pieceTooHeavy:
    case DrillVerdict::lastPieceTooHeavy:
      return Verdict::wrongAnswer;
    default:
      return Verdict::judgeError;
  }
}

// The code an open or a read of the answer failed with for another reason
// than its text, the host's fault; 0 when it was the text.
std::uint16_t answerFailure(const checker_run::CheckerRun& run, const DrillFindings& f) {
  switch (f.verdict) {
    case DrillVerdict::answerNotOpened:
      return f.readStatus;
    case DrillVerdict::holeCountUnread:
    case DrillVerdict::holeUnread:
      return hostReadFailure(run, f.readStatus);
    default:
      return 0;
  }
}

// The one line the record says was written; none for a run that ended
// before its verdict.
RecordedLines recordedLines(const DrillFindings& f) {
  using namespace drillcheck;
  RecordedLines lines;
  if (f.verdict == DrillVerdict::none) return lines;
  if (f.verdict == DrillVerdict::usage) {
    lines.add({std::string(usageHead) + std::string(usageTail), gloss(f), usageHead.size()});
  } else if (namesHole(f.verdict)) {
    const HoleText text = holeText(f.verdict);
    lines.add({std::string(text.head) + std::to_string(f.hole) + std::string(text.tail), gloss(f)});
  } else {
    lines.add({std::string(verdictText(f.verdict)), gloss(f)});
  }
  return lines;
}

Judgement judgeVerdict(const checker_run::CheckerRun& run, const DrillFindings& f,
                       const std::string& glossed, const AnswerName& answer) {
  if (const std::uint16_t failure = answerFailure(run, f); failure != 0) {
    const bool opened = f.verdict != DrillVerdict::answerNotOpened;
    return judgeError(answerFileFault(answer, opened, failure), {glossed});
  }
  const Verdict verdict = verdictOf(f.verdict);
  if (verdict == Verdict::judgeError) return judgeError(glossed);
  Judgement j;
  j.verdict = verdict;
  j.message = teamMessage(run, f);
  j.checkerLines = {glossed};
  j.juryLines = j.checkerLines;
  return j;
}

// What a run brings back without the drilling checker's record.
const DrillFindings saysNothing{};

void takeDrillRecord(checker_run::CheckerRecord& record) {
  record = drillcheck::drillFindings();
}

}  // namespace

Judgement judgeDrillRun(const checker_run::CheckerRun& run, const AnswerName& answer) {
  const auto* const kept = std::get_if<DrillFindings>(&run.record);
  const DrillFindings& f = kept != nullptr ? *kept : saysNothing;
  if (auto failure = notRun(run)) return *failure;
  const auto lines = glossedLines(run, recordedLines(f));
  if (!lines) return unknownOutput(run);
  auto report = reportLines(run);
  if (!report) return unknownOutput(run);
  if (run.errorNumber != 0) {
    // The task's reading raises one before any verdict; the verdict line's
    // writing (a stack overflow in its number) after the verdict, before the
    // line is out.
    if (run.errorNumber != run.exitCode || report->empty() || !lines->empty()) {
      return unknownOutput(run);
    }
    return taskOrEnvironmentFault(run.errorNumber, {},
                                  glossedReport(std::move(*report), run.errorNumber));
  }
  if (run.exitCode != 0 || !report->empty() || f.verdict == DrillVerdict::none) {
    return unknownOutput(run);
  }
  return judgeVerdict(run, f, lines->front(), answer);
}

const CheckerJudging drillJudging{takeDrillRecord, judgeDrillRun};

}  // namespace adapter
