#include "tour_jury_answer.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

#include "checker_run.h"
#include "checkrt/arguments.h"
#include "checkrt/extended.h"
#include "checkrt/real_reading.h"
#include "checkrt/real_text.h"
#include "length_verdict.h"
#include "task_input.h"
#include "tour_main.h"
#include "tour_state.h"

namespace package_tools {

namespace {

// The hosted routines take no arguments: their data lives here, one run at a
// time.
struct RoutineData {
  std::vector<long> route;
  std::string failure;
  double length = 0;
  std::vector<std::string> candidates;
  std::size_t exactCandidate = 0;  // candidates.size(): none
  std::string reportText;
};
RoutineData data;

// The routine in a hosted run on the task file and the answer's bytes; the
// exit code (0xFFFF when it could not be run), and the output where asked for.
std::uint16_t hostedExitCode(checker_run::Checker routine, const std::string& taskPath,
                             std::string_view answer, std::string* output = nullptr) {
  using checker_run::CheckFile;
  const CheckFile task = taskPath.empty() ? CheckFile::ofBytes("") : CheckFile::atPath(taskPath);
  const checker_run::CheckerRun run =
      checker_run::runChecker(routine, task, CheckFile::ofBytes(answer));
  if (output != nullptr) *output = run.ran() ? run.output : run.failure;
  return run.ran() ? run.exitCode : 0xFFFF;
}

// The route as the checker's tables hold it, with the tool's own tests of what
// the checker's route checks would reject: legLength only takes cities 1..N.
bool placeRoute() {
  const std::int16_t n = tourcheck::cityCount;
  std::vector<long>& route = data.route;
  if (n < 1) {
    data.failure = "the task has no cities (N = " + std::to_string(n) + ")";
    return false;
  }
  if (route.empty()) {
    for (long k = 1; k <= n; ++k) route.push_back(k);
  }
  if (route.size() == static_cast<std::size_t>(n)) route.push_back(route.front());
  if (route.size() != static_cast<std::size_t>(n) + 1) {
    data.failure = "a route of " + std::to_string(n) + " cities needs " + std::to_string(n + 1) +
                   " city numbers (or " + std::to_string(n) + ")";
    return false;
  }
  std::vector<bool> seen(n + 1, false);
  for (std::size_t i = 0; i < route.size(); ++i) {
    const long city = route[i];
    if (city < 1 || city > n) {
      data.failure = "city " + std::to_string(city) + " is not in 1.." + std::to_string(n);
      return false;
    }
    if (i > 0 && seen[city]) {
      data.failure = "city " + std::to_string(city) + " stands twice in the route";
      return false;
    }
    if (i > 0) seen[city] = true;
    tourcheck::route[i] = static_cast<std::int16_t>(city);
  }
  if (route.front() != 1 || route.back() != 1) {
    data.failure = "the route must start and end at city 1";
    return false;
  }
  return true;
}

[[gnu::noinline]] void computeLength() {
  tourcheck::readTaskInput(checkrt::argText(1));
  if (!placeRoute()) return;
  tourcheck::computeTourLength();
  data.length = tourcheck::findings.tourLength;
}

bool readsBackAs(std::string_view text, double value) {
  checkrt::Extended read{};
  if (!checkrt::realFromToken(text, read)) return false;
  const double stored = checkrt::narrow(read);
  if (checkrt::realOverflowHeld()) {
    checkrt::clearRealOverflow();
    return false;
  }
  return std::memcmp(&stored, &value, sizeof stored) == 0;
}

[[gnu::noinline]] void findExactText() {
  const checkrt::RealText text = checkrt::realToText(data.length);
  data.reportText.assign(text.bytes, checkrt::realTextLength);
  // The sign's place is a blank for every length; the line needs none.
  if (data.reportText.front() == ' ') data.reportText.erase(0, 1);
  data.candidates.insert(data.candidates.begin(), data.reportText);
  data.exactCandidate = data.candidates.size();
  for (std::size_t i = 0; i < data.candidates.size(); ++i) {
    if (readsBackAs(data.candidates[i], data.length)) {
      data.exactCandidate = i;
      return;
    }
  }
}

// Decimal texts of the value, shortest first: the shortest that rounds back
// to it directly, then 17 to 19 significant digits, which lie so close that
// the checker's own two roundings give it back as well.
std::vector<std::string> decimalTexts(double value) {
  std::vector<std::string> texts;
  char buffer[64];
  const auto add = [&](std::to_chars_result result) {
    if (result.ec == std::errc{}) texts.emplace_back(buffer, result.ptr);
  };
  add(std::to_chars(buffer, buffer + sizeof buffer, value));
  for (int digits = 17; digits <= 19; ++digits) {
    add(std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                      digits - 1));
  }
  return texts;
}

}  // namespace

std::string lengthText(double length, bool& exact) {
  data.length = length;
  data.candidates = decimalTexts(length);
  hostedExitCode({"tourcheck-answer", findExactText}, "", "");
  exact = data.exactCandidate < data.candidates.size();
  return exact ? data.candidates[data.exactCandidate] : data.reportText;
}

TourAnswer makeTourAnswer(const std::string& taskPath, std::vector<long> route) {
  TourAnswer answer;
  data = RoutineData{};
  data.route = std::move(route);
  if (const std::uint16_t code = hostedExitCode({"tourcheck-answer", computeLength}, taskPath, "");
      code != 0) {
    answer.failure =
        "tourcheck cannot read the task " + taskPath + ": run-time error " + std::to_string(code);
    return answer;
  }
  if (!data.failure.empty()) {
    answer.failure = data.failure;
    return answer;
  }
  answer.length = data.length;
  const std::vector<long> placed = data.route;
  answer.text = lengthText(answer.length, answer.exact) + "\n";
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (i > 0) answer.text += ' ';
    answer.text += std::to_string(placed[i]);
  }
  answer.text += "\n";

  // The checker's own verdict on the answer decides.
  std::string report;
  const std::uint16_t verdict =
      hostedExitCode({"tourcheck", tourcheck::tourMain}, taskPath, answer.text, &report);
  if (verdict != 0) {
    answer.failure = "tourcheck does not accept the answer (exit code " + std::to_string(verdict) +
                     "): " + report;
  }
  return answer;
}

}  // namespace package_tools
