// The tour checker, judged by what it found: exit 0 after its acceptance
// accepts, exit 1 after a rejection rejects; warnings may precede either. A
// run-time error is the answer's fault where the checker's record says the
// answer's text or route caused it: a malformed number in the answer, a
// declared length beyond the range of a double, or a route whose legs add up
// beyond it.

#include "judge_tour.h"

#include <cmath>

#include "checker_output.h"
#include "checkrt/endings.h"
#include "checkrt/io_status.h"
#include "checkrt/real_text.h"
#include "figure_text.h"
#include "judge_errors.h"
#include "report_lines.h"
#include "tour_main.h"

namespace adapter {

namespace {

using tourcheck::TourFindings;
using tourcheck::TourStage;
using tourcheck::TourVerdict;

// Where no number at all was left to read.
bool isNothing(const checkrt::NumberPlace& place) {
  return place.textKept && place.text.length == 0;
}

// The line the answer's route stands on: the one after the length's.
std::string routeLine(const TourFindings& f) {
  return std::to_string(f.lengthToken.line + 1);
}

std::string lengthsDetail(const TourFindings& f) {
  const double difference = approximately(f.difference);
  const auto [differenceText, allowance] = distinctTexts(difference, approximately(f.allowance));
  const std::string by =
      std::isfinite(difference) ? differenceText : "an amount beyond the range of a double";
  return ": they differ by " + by + ", more than the tolerance of " + allowance +
         " (1e-5 of the tour's length)";
}

// What the verdict line says, in the jury's words.
std::string verdictGloss(const TourFindings& f) {
  const std::string city = std::to_string(f.city);
  switch (f.verdict) {
    case TourVerdict::shortRoute:
      return "the route line ends before all N+1 city numbers";
    case TourVerdict::invalidCity:
      return "city number " + city + " is not a city of the task";
    case TourVerdict::invalidStart:
      return "the tour starts at city " + city + ", not at city 1";
    case TourVerdict::invalidEnd:
      return "the tour ends at city " + city + ", not at city 1";
    case TourVerdict::repeatedCity:
      return "city " + city + " is visited twice";
    case TourVerdict::wrongLength:
      return "the declared length (the first number) is not the tour's length (the second)";
    case TourVerdict::accepted:
      return "accepted; the number is the tour's length";
    case TourVerdict::usage:
      return "the checker was called with a wrong number of arguments";
    case TourVerdict::none:
      break;
  }
  return {};
}

// What the team is told of the verdict: the gloss, or the figures and the
// places that explain it.
std::string teamMessage(const TourFindings& f) {
  switch (f.verdict) {
    case TourVerdict::shortRoute:
      // An answer without any number has no route line to name.
      if (isNothing(f.lengthToken))
        return "the answer holds no number at all: its route is missing";
      return "the route on line " + routeLine(f) + " ends before all N+1 city numbers";
    case TourVerdict::invalidCity:
      return std::to_string(f.city) + " on line " + routeLine(f) + " is not a city of the task";
    case TourVerdict::wrongLength:
      return "the declared length " + shortestText(f.declaredLength) +
             " is not the tour's length " + shortestText(f.tourLength) + lengthsDetail(f);
    case TourVerdict::accepted:
      return "accepted; the tour's length is " + shortestText(f.tourLength);
    default:
      return verdictGloss(f);
  }
}

std::string realText(double value) {
  const checkrt::RealText text = checkrt::realToText(value);
  return std::string(text.bytes, checkrt::realTextLength);
}

// The verdict line's bytes as the checker writes them from its record.
RecordedLine verdictLine(const TourFindings& f) {
  using namespace tourcheck;
  const std::string gloss = verdictGloss(f);
  switch (f.verdict) {
    case TourVerdict::shortRoute:
      return {std::string(rejectionText(f.verdict)), gloss};
    case TourVerdict::wrongLength:
      return {std::string(wrongLengthText) + realText(f.declaredLength) +
                  std::string(wrongLengthMiddle) + realText(f.tourLength),
              gloss};
    case TourVerdict::accepted:
      return {std::string(acceptedText) + realText(f.tourLength), gloss};
    case TourVerdict::usage:
      return {std::string(usageHead) + std::string(usageTail), gloss, usageHead.size()};
    default:
      return {std::string(rejectionText(f.verdict)) + std::to_string(f.city), gloss};
  }
}

// The lines the record says were written, in their order.
RecordedLines recordedLines(const TourFindings& f) {
  const std::string surplusText(tourcheck::surplusTextWarning);
  const char* const surplusTextGloss = "surplus text at the end of the line (a warning only)";
  RecordedLines lines;
  if (f.surplusAfterLength) lines.add({surplusText, surplusTextGloss});
  if (f.surplusAfterRoute) lines.add({surplusText, surplusTextGloss});
  if (f.surplusLines) {
    lines.add({std::string(tourcheck::surplusLinesWarning),
               "surplus lines at the end of the file (a warning only)"});
  }
  if (f.verdict != TourVerdict::none) lines.add(verdictLine(f));
  return lines;
}

bool isRejection(TourVerdict verdict) {
  return verdict != TourVerdict::none && verdict != TourVerdict::accepted &&
         verdict != TourVerdict::usage;
}

Judgement judgeVerdict(const checker_run::CheckerRun& run, const TourFindings& f,
                       std::vector<std::string> lines) {
  Judgement j;
  if (run.exitCode == 0 && f.verdict == TourVerdict::accepted) {
    j.verdict = Verdict::accepted;
  } else if (run.exitCode == 1 && isRejection(f.verdict)) {
    j.verdict = Verdict::wrongAnswer;
  } else if (run.exitCode == 1 && f.verdict == TourVerdict::usage) {
    return judgeError(lines.back());
  } else {
    return unknownOutput(run);
  }
  j.message = teamMessage(f);
  j.checkerLines = std::move(lines);
  j.juryLines = j.checkerLines;
  return j;
}

// A real token whose digits are all zeros, as "0E6000": only its exponent
// can be too large.
bool isZeroToken(const checkrt::NumberPlace& place) {
  if (!place.textKept) return false;
  std::string_view token = place.text.view();
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) token.remove_prefix(1);
  token = token.substr(0, token.find_first_of("eE"));
  return token.find('0') != std::string_view::npos &&
         token.find_first_not_of("0.") == std::string_view::npos;
}

// A run-time error the answer caused, with the team's message and the
// jury's account of how, and whether it is a rejection of the route (the
// answer is well formed) or of the answer's form.
struct AnswerFault {
  std::string message;
  std::string cause;  // "... was read", completing "arose while"
  Verdict verdict = Verdict::presentationError;
};

std::optional<AnswerFault> lengthFault(const checker_run::CheckerRun& run, const TourFindings& f) {
  const checkrt::NumberPlace& failed = run.lastNumber;
  const std::string read = "the answer's length was read";
  if (run.errorNumber == checkrt::errorFloatOverflow && !f.coordinateOverflowHeld) {
    if (isZeroToken(failed)) {
      return AnswerFault{"the length " + tokenText(failed) +
                             " is zero, but its exponent is beyond the range of a double",
                         read};
    }
    return AnswerFault{"the length " + tokenText(failed) + " is beyond the range of a double",
                       read};
  }
  if (run.errorNumber != checkrt::ioBadNumber) return std::nullopt;
  if (isNothing(failed)) return AnswerFault{"the output is empty", read};
  return AnswerFault{"the length " + tokenText(failed) +
                         " is not a real number (digits, with a point or an exponent if any, as "
                         "12.5 or 1.25e1)",
                     read};
}

// The answer's fault in its own terms, or nothing when the run-time error is
// not the answer's.
std::optional<AnswerFault> answerFault(const checker_run::CheckerRun& run, const TourFindings& f) {
  const std::uint16_t number = run.errorNumber;
  switch (f.stage) {
    case TourStage::declaredLength:
      return lengthFault(run, f);
    case TourStage::route:
      if (number != checkrt::ioBadNumber) break;
      return AnswerFault{"the city number " + tokenText(run.lastNumber) + " is not an integer",
                         "the answer's route was read"};
    case TourStage::tourLength:
    case TourStage::verdict:
      if (number != checkrt::errorFloatOverflow) break;
      // The legs this route takes add up beyond the range, though none of
      // them is beyond it: another route may stay within it.
      if (f.sumOverflowLeg != 0) {
        const std::string legs = std::to_string(f.sumOverflowLeg);
        return AnswerFault{"the tour's length is beyond the range of a double: its first " + legs +
                               " legs add up beyond it",
                           "the tour's length was summed: the sum of the route's first " + legs +
                               " legs is beyond the range of a double, though no leg is",
                           Verdict::wrongAnswer};
      }
      // Before the first leg, only a declared length held as too large raises it.
      if (f.stage != TourStage::tourLength || f.leg != 0) break;
      return AnswerFault{
          "the length " + tokenText(f.lengthToken) + " is beyond the range of a double",
          "the declared length, held as too large for a double, was first used"};
    default:
      break;
  }
  return std::nullopt;
}

// The host's fault: the answer could not be opened or read.
std::optional<std::string> answerUnreadable(const checker_run::CheckerRun& run,
                                            const TourFindings& f, const AnswerName& answer) {
  switch (f.stage) {
    case TourStage::answerFile:
      return answerFileFault(answer, false, run.errorNumber);
    case TourStage::declaredLength:
    case TourStage::route:
    case TourStage::answerEnd:
      if (const std::uint16_t failure = hostReadFailure(run, run.errorNumber); failure != 0) {
        return answerFileFault(answer, true, failure);
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

Judgement judgeRunError(const checker_run::CheckerRun& run, const TourFindings& f,
                        std::vector<std::string> lines, std::vector<std::string> reportRead,
                        const AnswerName& answer) {
  const std::uint16_t number = run.errorNumber;
  if (number != run.exitCode || reportRead.empty()) return unknownOutput(run);
  std::vector<std::string> report = glossedReport(std::move(reportRead), number);
  if (const auto unreadable = answerUnreadable(run, f, answer)) {
    return judgeError(*unreadable, std::move(lines), std::move(report));
  }
  if (const auto fault = answerFault(run, f)) {
    Judgement j;
    j.verdict = fault->verdict;
    j.message = fault->message;
    j.juryLines = lines;
    j.juryLines.insert(j.juryLines.end(), report.begin(), report.end());
    j.juryLines.push_back("Run-time error " + std::to_string(number) + " arose while " +
                          fault->cause + ", so the answer caused this error.");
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

// What a run brings back without the tour checker's record.
const TourFindings saysNothing{};

void takeTourRecord(checker_run::CheckerRecord& record) {
  record = tourcheck::tourFindings();
}

}  // namespace

Judgement judgeTourRun(const checker_run::CheckerRun& run, const AnswerName& answer) {
  const auto* const kept = std::get_if<TourFindings>(&run.record);
  const TourFindings& f = kept != nullptr ? *kept : saysNothing;
  if (auto failure = notRun(run)) return *failure;
  auto lines = glossedLines(run, recordedLines(f));
  if (!lines) return unknownOutput(run);
  auto report = reportLines(run);
  if (!report) return unknownOutput(run);
  if (run.errorNumber != 0) {
    return judgeRunError(run, f, std::move(*lines), std::move(*report), answer);
  }
  if (!report->empty()) return unknownOutput(run);
  return judgeVerdict(run, f, std::move(*lines));
}

const CheckerJudging tourJudging{takeTourRecord, judgeTourRun};

}  // namespace adapter
