// The tour checker, judged by what it found: exit 0 after its acceptance
// accepts, exit 1 after a rejection rejects; warnings may precede either. A
// run-time error is the answer's fault where the checker's stage says the
// answer's text caused it: a malformed number in the answer, or a declared
// length beyond the range of a double.

#include "judge_tour.h"

#include "checkrt/endings.h"
#include "checkrt/io_status.h"
#include "figure_text.h"
#include "judge_errors.h"
#include "tour_main.h"

namespace adapter {

namespace {

using tourcheck::TourFindings;
using tourcheck::TourStage;
using tourcheck::TourVerdict;

const char* const surplusTextGloss = "surplus text at the end of the line (a warning only)";
const char* const surplusLinesGloss = "surplus lines at the end of the file (a warning only)";

// The line the answer's route stands on: the one after the length's.
std::string routeLine(const TourFindings& f) {
  return std::to_string(f.lengthToken.line + 1);
}

// What the verdict line says, in the jury's words and in the team's.
struct VerdictWords {
  std::string gloss;
  std::string team;
};

std::string lengthsDetail(const TourFindings& f) {
  const auto [difference, allowance] =
      distinctTexts(approximately(f.difference), approximately(f.allowance));
  return ": they differ by " + difference + ", more than the tolerance of " + allowance +
         " (1e-5 of the tour's length)";
}

VerdictWords verdictWords(const TourFindings& f) {
  const std::string city = std::to_string(f.city);
  switch (f.verdict) {
    case TourVerdict::shortRoute:
      return {"the route line ends before all N+1 city numbers",
              "the route on line " + routeLine(f) + " ends before all N+1 city numbers"};
    case TourVerdict::invalidCity:
      return {"city number " + city + " is not a city of the task",
              city + " on line " + routeLine(f) + " is not a city of the task"};
    case TourVerdict::invalidStart:
      return {"the tour starts at city " + city + ", not at city 1", {}};
    case TourVerdict::invalidEnd:
      return {"the tour ends at city " + city + ", not at city 1", {}};
    case TourVerdict::repeatedCity:
      return {"city " + city + " is visited twice", {}};
    case TourVerdict::wrongLength:
      return {"the declared length (the first number) is not the tour's length (the second)",
              "the declared length " + shortestText(f.declaredLength) +
                  " is not the tour's length " + shortestText(f.tourLength) + lengthsDetail(f)};
    case TourVerdict::accepted:
      return {"accepted; the number is the tour's length",
              "accepted; the tour's length is " + shortestText(f.tourLength)};
    case TourVerdict::usage:
      return {"the checker was called with a wrong number of arguments", {}};
    case TourVerdict::none:
      break;
  }
  return {};
}

// The glosses of the lines the record says were written, in their order.
std::vector<std::string> recordedGlosses(const TourFindings& f) {
  std::vector<std::string> glosses;
  if (f.surplusAfterLength) glosses.push_back(surplusTextGloss);
  if (f.surplusAfterRoute) glosses.push_back(surplusTextGloss);
  if (f.surplusLines) glosses.push_back(surplusLinesGloss);
  if (f.verdict != TourVerdict::none) glosses.push_back(verdictWords(f).gloss);
  return glosses;
}

// Each line the checker wrote with its gloss; none when the lines are not
// those its record accounts for. A line is recorded before it is written, so
// a run-time error (a stack overflow in the number's text) may cut the last.
std::optional<std::vector<std::string>> glossedLines(const CheckerOutput& output,
                                                     const TourFindings& f, bool endedByError) {
  std::vector<std::string> glosses = recordedGlosses(f);
  if (endedByError && glosses.size() == output.lines.size() + 1) glosses.pop_back();
  if (glosses.size() != output.lines.size()) return std::nullopt;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < glosses.size(); ++i) {
    lines.push_back(output.lines[i] + ": " + glosses[i]);
  }
  return lines;
}

bool isRejection(TourVerdict verdict) {
  return verdict != TourVerdict::none && verdict != TourVerdict::accepted &&
         verdict != TourVerdict::usage;
}

Judgement judgeVerdict(const checker_run::CheckerRun& run, const CheckerOutput& output,
                       const TourFindings& f, std::vector<std::string> lines) {
  Judgement j;
  if (run.exitCode == 0 && f.verdict == TourVerdict::accepted) {
    j.verdict = Verdict::accepted;
  } else if (run.exitCode == 1 && isRejection(f.verdict)) {
    j.verdict = Verdict::wrongAnswer;
  } else if (run.exitCode == 1 && f.verdict == TourVerdict::usage) {
    return judgeError(lines.back());
  } else {
    return unknownOutput(run, output);
  }
  const VerdictWords words = verdictWords(f);
  j.message = words.team.empty() ? words.gloss : words.team;
  j.checkerLines = std::move(lines);
  j.juryLines = j.checkerLines;
  return j;
}

// The answer's fault in its own terms, or nothing when the run-time error is
// not the answer's.
std::optional<std::string> answerFault(const checker_run::CheckerRun& run, const TourFindings& f) {
  const std::uint16_t number = run.errorNumber;
  const checkrt::NumberPlace& failed = run.lastNumber;
  switch (f.stage) {
    case TourStage::declaredLength:
      if (number == checkrt::errorFloatOverflow && !f.coordinateOverflowHeld) {
        return "the length " + tokenText(failed) + " is beyond the range of a double";
      }
      if (number != checkrt::ioBadNumber) break;
      if (failed.textKept && failed.text.length == 0) return std::string("the output is empty");
      return "the length " + tokenText(failed) +
             " is not a real number (digits, with a point or an exponent if any, as 12.5 or "
             "1.25e1)";
    case TourStage::route:
      if (number != checkrt::ioBadNumber) break;
      return "the city number " + tokenText(failed) + " is not an integer";
    case TourStage::tourLength:
      // Before the first leg, only a declared length held as too large raises it.
      if (number != checkrt::errorFloatOverflow || f.leg != 0) break;
      return "the length " + tokenText(f.lengthToken) + " is beyond the range of a double";
    default:
      break;
  }
  return std::nullopt;
}

// The host's fault: the answer could not be opened or read. A failed read
// shows as a malformed number when a number was being read.
std::optional<std::string> answerUnreadable(const checker_run::CheckerRun& run,
                                            const TourFindings& f, const AnswerName& answer) {
  switch (f.stage) {
    case TourStage::answerFile:
      return answerFileFault(answer, false, run.errorNumber);
    case TourStage::declaredLength:
    case TourStage::route:
    case TourStage::answerEnd: {
      const std::uint16_t failure = run.readFailure != 0 ? run.readFailure : run.errorNumber;
      if (failure == checkrt::ioBadNumber || failure == checkrt::errorFloatOverflow)
        return std::nullopt;
      return answerFileFault(answer, true, failure);
    }
    default:
      return std::nullopt;
  }
}

std::string stageText(const TourFindings& f) {
  switch (f.stage) {
    case TourStage::declaredLength:
      return "the answer's length was read";
    case TourStage::route:
      return "the answer's route was read";
    default:
      return "the declared length, held as too large for a double, was first used";
  }
}

Judgement judgeRunError(const checker_run::CheckerRun& run, const CheckerOutput& output,
                        const TourFindings& f, std::vector<std::string> lines,
                        const AnswerName& answer) {
  const std::uint16_t number = run.errorNumber;
  if (number != run.exitCode || output.report.empty()) return unknownOutput(run, output);
  std::vector<std::string> report = glossedReport(output, number);
  if (const auto unreadable = answerUnreadable(run, f, answer)) {
    return judgeError(*unreadable, std::move(lines), std::move(report));
  }
  if (const auto fault = answerFault(run, f)) {
    Judgement j;
    j.verdict = Verdict::presentationError;
    j.message = *fault;
    j.juryLines = lines;
    j.juryLines.insert(j.juryLines.end(), report.begin(), report.end());
    j.juryLines.push_back("Run-time error " + std::to_string(number) + " arose while " +
                          stageText(f) + ", so the answer caused this error.");
    j.checkerLines = std::move(lines);
    j.reportLines = std::move(report);
    return j;
  }
  if (f.stage == TourStage::tourLength) {
    return judgeError(runErrorText(number) + " in leg " + std::to_string(f.leg) +
                          " of the tour: the task's coordinates are at fault",
                      std::move(lines), std::move(report));
  }
  return taskOrEnvironmentFault(number, std::move(lines), std::move(report));
}

}  // namespace

Judgement judgeTourRun(const checker_run::CheckerRun& run, const TourFindings& f,
                       const AnswerName& answer) {
  const CheckerOutput output = readOutput(run);
  if (auto unjudgeable = unjudgeableRun(run, output)) return *unjudgeable;
  auto lines = glossedLines(output, f, run.errorNumber != 0);
  if (!lines) return unknownOutput(run, output);
  if (run.errorNumber != 0) return judgeRunError(run, output, f, std::move(*lines), answer);
  if (!output.report.empty()) return unknownOutput(run, output);
  return judgeVerdict(run, output, f, std::move(*lines));
}

Judgement judgeTourCheck(const checker_run::CheckerRun& run, const AnswerName& answer) {
  return judgeTourRun(run, tourcheck::tourFindings(), answer);
}

}  // namespace adapter
