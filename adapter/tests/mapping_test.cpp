// The verdict a checker's run stands for, from its bytes and its ending alone.

#include <gtest/gtest.h>

#include "checkrt/cp850.h"
#include "judgement.h"
#include "protocols.h"
#include "report_lines.h"
#include "run_reading.h"
#include "second_answer.h"

namespace {

using adapter::CheckerRun;
using adapter::Verdict;
using checkrt::operator""_cp850;

CheckerRun exited(int code, std::string_view output) {
  CheckerRun run;
  run.code = code;
  run.output = output;
  return run;
}

std::string line(std::string_view text) {
  return std::string(text) + "\r\n";
}

const std::string report106 = line("Runtime error 106 at 0x004020A4") + line("  0x004020A4") +
                              line("  0x00406202") + line("");
const std::string report205 =
    line("Runtime error 205 at 0x00402460") + line("  0x00402460") + line("");
const std::string report2 =
    line("Runtime error 2 at 0x00401FA3") + line("  0x00401FA3") + line("  0x00406202") + line("");
const std::string twelve = " 1.200000000000000E+001";
const std::string thirteen = " 1.300000000000000E+001";
const std::string surplusText = line("Liigsed sümbolid rea lõpus"_cp850);
const std::string surplusLines = line("Liigsed read faili lõpus"_cp850);
const std::string usage = line(std::string("Süntaks on: "_cp850) + "/x/tourcheck" +
                               std::string(" sisendfail väljundfail"_cp850));

struct Case {
  const char* name;
  CheckerRun run;
  Verdict verdict;
  const char* jury;  // a part of the jury's message (a judge error's reason is its first line)
};

std::string juryText(const adapter::Judgement& j) {
  return adapter::joinLines(j.juryLines);
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class TourMapping : public testing::TestWithParam<Case> {};

TEST_P(TourMapping, VerdictAndSummary) {
  const Case& c = GetParam();
  int reruns = 0;
  const adapter::TourReruns second{[&](const std::string&) {
                                     ++reruns;
                                     return exited(1, line("Enneaegne rea lõpp"_cp850));
                                   },
                                   [] { return std::optional<adapter::AnswerStart>(); },
                                   [] { return std::string("0\n1 2 3 1\n"); }};
  const auto j = adapter::judgeTourRun(c.run, &second);
  EXPECT_EQ(j.verdict, c.verdict);
  EXPECT_NE(juryText(j).find(c.jury), std::string::npos) << juryText(j);
  EXPECT_EQ(reruns, 0) << "only an answer's run-time error runs the checker again";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TourMapping,
    testing::Values(
        Case{"accepted", exited(0, line("Korras: " + twelve)), Verdict::accepted,
             "Korras:  1.200000000000000E+001: accepted"},
        Case{"three warnings then accepted",
             exited(0, surplusText + surplusText + surplusLines + line("Korras: " + twelve)),
             Verdict::accepted, "Korras:"},
        Case{"short route", exited(1, line("Enneaegne rea lõpp"_cp850)), Verdict::wrongAnswer,
             "Enneaegne rea lõpp: the route line ends"},
        Case{"no such city", exited(1, line("Lubamatu linn -7")), Verdict::wrongAnswer,
             "Lubamatu linn -7: city number -7 is not a city of the task"},
        Case{"start", exited(1, surplusText + line("Lubamatu alguspunkt 2")), Verdict::wrongAnswer,
             "the tour starts at city 2"},
        Case{"end", exited(1, line("Lubamatu lõpp-punkt 3"_cp850)), Verdict::wrongAnswer,
             "Lubamatu lõpp-punkt 3: the tour ends at city 3"},
        Case{"repeat", exited(1, line("Korduv linn 2")), Verdict::wrongAnswer,
             "Korduv linn 2: city 2 is visited twice"},
        Case{"wrong length", exited(1, line("Vale pikkus " + thirteen + ", peaks olema " + twelve)),
             Verdict::wrongAnswer, "is not the tour's length"},
        Case{"usage", exited(1, usage), Verdict::judgeError, "wrong number of arguments"},
        Case{"accepting line with exit 1", exited(1, line("Korras: " + twelve)),
             Verdict::judgeError, "is not one of its reports"},
        Case{"rejection with exit 0", exited(0, line("Korduv linn 2")), Verdict::judgeError,
             "exit code 0"},
        Case{"unknown line", exited(0, line("Korras")), Verdict::judgeError, "not one of"},
        Case{"unknown number", exited(1, line("Korduv linn 02")), Verdict::judgeError,
             "not one of"},
        Case{"real in another form", exited(0, line("Korras: 12")), Verdict::judgeError,
             "not one of"},
        Case{"no output", exited(0, ""), Verdict::judgeError, "not one of"},
        Case{"line ends in LF alone", exited(0, "Korras: " + twelve + "\n"), Verdict::judgeError,
             "CR LF"},
        Case{"unended last line", exited(1, line("Korduv linn 2") + "Korduv"), Verdict::judgeError,
             "CR LF"},
        Case{"warning after the verdict", exited(1, line("Korduv linn 2") + surplusLines),
             Verdict::judgeError, "not one of"},
        Case{"four warnings",
             exited(0, surplusText + surplusText + surplusText + surplusLines +
                           line("Korras: " + twelve)),
             Verdict::judgeError, "not one of"},
        Case{"exit code 7", exited(7, line("Korras: " + twelve)), Verdict::judgeError,
             "exit code 7"},
        Case{"task file missing", exited(2, report2), Verdict::judgeError,
             "run-time error 2 (file not found): the task input or the environment"},
        Case{"report number is not the exit code", exited(2, report106), Verdict::judgeError,
             "not one of"},
        Case{"report without its empty line",
             exited(106, line("Runtime error 106 at 0x004020A4") + line("  0x004020A4")),
             Verdict::judgeError, "not one of"},
        Case{"report with lower-case address",
             exited(106, line("Runtime error 106 at 0x004020a4") + line("  0x004020a4") + line("")),
             Verdict::judgeError, "not one of"},
        Case{"report after a rejection", exited(106, line("Korduv linn 2") + report106),
             Verdict::judgeError, "not one of"}));

TEST(TourMapping, SignalAndNoStartAreJudgeErrors) {
  CheckerRun killed = exited(0, line("Korras:  1.200000000000000E+001"));
  killed.signalled = true;
  killed.code = 9;
  auto j = adapter::judgeTourRun(killed, nullptr);
  EXPECT_EQ(j.verdict, Verdict::judgeError);
  EXPECT_NE(j.message.find("signal 9 (SIGKILL)"), std::string::npos) << j.message;
  CheckerRun notStarted;
  notStarted.failure = "fork: Resource temporarily unavailable";
  j = adapter::judgeTourRun(notStarted, nullptr);
  EXPECT_EQ(j.verdict, Verdict::judgeError);
  EXPECT_NE(j.message.find("fork"), std::string::npos);
}

// The answer's fault when the same task with a harmless answer runs without
// a run-time error; the task's or the environment's when that run fails too.
TEST(TourMapping, AnswerFaultAgainstTaskFault) {
  struct RerunCase {
    std::string first;
    int firstCode;
    CheckerRun second;
    Verdict verdict;
  };
  CheckerRun killed = exited(0, "");
  killed.signalled = true;
  killed.code = 11;
  const RerunCase cases[] = {
      {report106, 106, exited(1, line("Enneaegne rea lõpp"_cp850)), Verdict::presentationError},
      {surplusText + report205, 205, exited(1, line("Lubamatu linn 1")),
       Verdict::presentationError},
      {report106, 106, exited(106, report106), Verdict::judgeError},
      {report205, 205, exited(205, report205), Verdict::judgeError},
      {report106, 106, killed, Verdict::judgeError},
      {report106, 106, exited(0, "?"), Verdict::judgeError},
  };
  for (const auto& c : cases) {
    int reruns = 0;
    const adapter::TourReruns second{[&](const std::string&) {
                                       ++reruns;
                                       return c.second;
                                     },
                                     [] { return std::optional<adapter::AnswerStart>(); },
                                     [] { return std::string("0\n1 2 3 1\n"); }};
    const auto j = adapter::judgeTourRun(exited(c.firstCode, c.first), &second);
    EXPECT_EQ(reruns, 1);
    EXPECT_EQ(j.verdict, c.verdict) << c.first << " then " << c.second.output;
    // The report reaches the jury, never the message shown to the team.
    EXPECT_EQ(j.message.find("0x"), std::string::npos) << j.message;
    bool reportShown = false;
    for (const auto& l : j.juryLines) reportShown |= l.starts_with("Runtime error ");
    EXPECT_TRUE(reportShown);
  }
}

// After error 205 with the route line beyond what the first run read (or not
// kept at all), the task alone decides: a leg beyond the range of a double is
// the task's fault, and the answer is not blamed for it.
TEST(TourMapping, LegOverflowBeyondTheBytesReadIsDecidedByTheTaskAlone) {
  struct OutOfReach {
    std::optional<adapter::AnswerStart> start;
    CheckerRun second;
    Verdict verdict;
  };
  const OutOfReach cases[] = {
      {std::nullopt, exited(205, report205), Verdict::judgeError},
      {adapter::AnswerStart{"1\n1 2 1", false}, exited(205, report205), Verdict::judgeError},
      {std::nullopt, exited(1, line("Vale pikkus  0.000000000000000E+000, peaks olema " + twelve)),
       Verdict::presentationError},
  };
  for (const auto& c : cases) {
    std::vector<std::string> answers;
    const adapter::TourReruns second{[&](const std::string& answer) {
                                       answers.push_back(answer);
                                       return c.second;
                                     },
                                     [&] { return c.start; },
                                     [] { return std::string("0\n1 2 3 1\n"); }};
    const auto j = adapter::judgeTourRun(exited(205, report205), &second);
    EXPECT_EQ(j.verdict, c.verdict) << c.second.output;
    EXPECT_EQ(answers, std::vector<std::string>{"0\n1 2 3 1\n"});
    EXPECT_NE(juryText(j).find("with the task alone"), std::string::npos) << juryText(j);
  }
}

// The second run's answer: the harmless one, or for a real beyond the range
// of a double the contestant's route with the length 0.
TEST(SecondAnswer, RouteLineAsTheReaderFindsIt) {
  struct RouteCase {
    std::string bytes;
    bool whole;
    std::optional<std::string> route;
  };
  const RouteCase cases[] = {
      {"12\n1 2 3 1\n", true, "1 2 3 1"},
      {"\n\n \t1e999 x\r\n1 2 1\r\nmore\n", true, "1 2 1"},
      {"1e999\r1 2 1", true, "1 2 1"},
      {"1e999\n", true, ""},
      {"1e999", true, ""},
      {"1e999\n1 2", false, std::nullopt},
      {"1e999\r", false, std::nullopt},
      {"1e999\r", true, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(adapter::routeLine({c.bytes, c.whole}), c.route) << c.bytes;
  }
  const adapter::AnswerStart start{"1e999\n1 2 3 1\n", true};
  int taskOnlyAsked = 0;
  const auto taskOnly = [&] {
    ++taskOnlyAsked;
    return std::string("0\n1 2 3 4 1\n");
  };
  using Kind = adapter::SecondAnswer::Kind;
  EXPECT_EQ(adapter::secondAnswer(205, start, taskOnly).bytes, "0\n1 2 3 1\n");
  EXPECT_EQ(adapter::secondAnswer(205, start, taskOnly).kind, Kind::answersRoute);
  EXPECT_EQ(adapter::secondAnswer(106, start, taskOnly).bytes, adapter::harmlessTourAnswer);
  EXPECT_EQ(taskOnlyAsked, 0);
  // Without the route line, only the task alone can show a leg beyond the
  // range of a double; a harmless answer is rejected before any leg is summed.
  EXPECT_EQ(adapter::secondAnswer(205, std::nullopt, taskOnly).bytes, "0\n1 2 3 4 1\n");
  EXPECT_EQ(adapter::secondAnswer(205, adapter::AnswerStart{"1e999\n1 2", false}, taskOnly).kind,
            Kind::taskOnly);
}

// What a team is told: the answer's fault in its own terms, from the figures
// the checker's run left, and never a run-time error or a code address.
TEST(TeamMessages, NameTheAnswersFault) {
  adapter::TourFacts tokens;
  tokens.firstToken = adapter::AnswerToken{1, "12"};
  tokens.failedNumber = adapter::AnswerToken{2, "2.0"};
  adapter::TourFacts badLength;
  badLength.firstToken = adapter::AnswerToken{1, "12,5"};
  badLength.failedNumber = badLength.firstToken;
  adapter::TourFacts empty;
  empty.failedNumber = adapter::AnswerToken{1, ""};
  adapter::TourFacts lengths;
  lengths.lengths = adapter::LengthFigures{thirteen, twelve, 1, 12e-5, false};
  adapter::TourFacts huge;
  huge.firstToken = adapter::AnswerToken{1, "1e999"};
  struct TourCase {
    CheckerRun run;
    adapter::TourFacts facts;
    CheckerRun second;
    std::string message;
  };
  const CheckerRun rejected = exited(1, line("Enneaegne rea lõpp"_cp850));
  const TourCase cases[] = {
      {exited(1, line("Korduv linn 2")), {}, rejected, "city 2 is visited twice"},
      {exited(0, surplusText + line("Korras: " + twelve)),
       {},
       rejected,
       "accepted; the tour's length is 12"},
      {exited(106, report106), tokens, rejected,
       "the city number \"2.0\" on line 2 is not an integer"},
      {exited(106, report106), badLength, rejected,
       "the length \"12,5\" on line 1 is not a real number (digits, with a point or an exponent "
       "if any, as 12.5 or 1.25e1)"},
      {exited(106, report106), empty, rejected, "the output is empty"},
      {exited(205, report205), huge,
       exited(1, line("Vale pikkus  0.000000000000000E+000, peaks olema " + twelve)),
       "the length \"1e999\" on line 1 is beyond the range of a double"},
      {exited(1, line("Vale pikkus " + thirteen + ", peaks olema " + twelve)), lengths, rejected,
       "the declared length 13 is not the tour's length 12: they differ by 1, more than the "
       "tolerance of 0.00012 (1e-5 of the tour's length)"},
      // Figures that are not those of the line are not shown.
      {exited(1, line("Vale pikkus " + twelve + ", peaks olema " + thirteen)), lengths, rejected,
       "the declared length 12 is not the tour's length 13"},
  };
  for (const auto& c : cases) {
    const adapter::TourReruns second{[&](const std::string&) { return c.second; },
                                     [&] {
                                       return std::optional<adapter::AnswerStart>(
                                           adapter::AnswerStart{"1e999\n1 2 3 1\n", true});
                                     },
                                     [] { return std::string("0\n1 2 3 1\n"); }};
    const auto j = adapter::judgeTourRun(c.run, &second, c.facts);
    EXPECT_EQ(j.message, c.message);
    for (const auto& l : j.checkerLines) EXPECT_FALSE(adapter::isReportLine(l)) << l;
  }

  adapter::DrillFigures slow;
  slow.blockCount = 4, slow.optimalTime = 3, slow.holeCount = 2, slow.answerTime = 9;
  adapter::DrillFigures unreadableHole = slow;
  unreadableHole.failedRead = 2, unreadableHole.failedToken = {3, std::string(300, 'x')};
  adapter::DrillFigures missingHole = slow;
  missingHole.failedRead = 2, missingHole.failedToken = {3, ""};
  adapter::DrillFigures noCount;
  noCount.failedRead = 0, noCount.failedToken = {1, ""};
  adapter::DrillFigures badCount;
  badCount.failedRead = 0, badCount.failedToken = {2, "two"};
  adapter::DrillFigures manyHoles = slow;
  manyHoles.holeCount = 4;
  struct DrillCase {
    std::string line;
    adapter::DrillFigures figures;
    std::string message;
  };
  const DrillCase drillCases[] = {
      {"Puurimisaeg pole optimaalne.", slow,
       "the holes are valid, but their drilling time 9 is more than the least time 3"},
      {"Viga 2. puuraugu numbri leidmisel", unreadableHole,
       "hole 2, \"" + std::string(40, 'x') + "…\" on line 3, is not an integer"},
      {"Viga 2. puuraugu numbri leidmisel", missingHole, "the output ends before hole 2"},
      {"Viga 1. puuraugu numbri leidmisel", missingHole, "hole 1 of the answer cannot be read"},
      {"Viga puuraukude arvu leidmisel.", noCount, "the output is empty"},
      {"Viga puuraukude arvu leidmisel.", badCount,
       "the hole count, \"two\" on line 2, is not an integer"},
      {"Viga: puuraukude arv ei sobi.", manyHoles, "the hole count 4 is not within 0 to N-1 = 3"},
  };
  for (const auto& c : drillCases) {
    const auto j = adapter::judgeDrillRun(exited(0, line(c.line)),
                                          adapter::DrillFacts{[&] { return c.figures; }});
    EXPECT_EQ(j.message, c.message);
  }
}

class DrillMapping : public testing::TestWithParam<Case> {};

TEST_P(DrillMapping, VerdictAndSummary) {
  const Case& c = GetParam();
  const auto j = adapter::judgeDrillRun(c.run);
  EXPECT_EQ(j.verdict, c.verdict);
  EXPECT_NE(juryText(j).find(c.jury), std::string::npos) << juryText(j);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DrillMapping,
    testing::Values(
        Case{"ok", exited(0, line("OK")), Verdict::accepted, "OK: accepted"},
        Case{"slow", exited(0, line("Puurimisaeg pole optimaalne.")), Verdict::wrongAnswer,
             "Puurimisaeg pole optimaalne.: the drilling time is not optimal"},
        Case{"faster than the optimum",
             exited(0,
                    line("!!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!"_cp850)),
             Verdict::judgeError, "näidislahendusest parem aeg !!!!!: a valid answer beats"},
        Case{"answer file not opened", exited(0, line("Viga väljundfaili avamisel."_cp850)),
             Verdict::judgeError, "Viga väljundfaili avamisel.: the answer file cannot be opened"},
        Case{"count unreadable", exited(0, line("Viga puuraukude arvu leidmisel.")),
             Verdict::presentationError, "the hole count cannot be read"},
        Case{"count out of range", exited(0, line("Viga: puuraukude arv ei sobi.")),
             Verdict::wrongAnswer, "the hole count is out of range"},
        Case{"hole unreadable", exited(0, line("Viga 3. puuraugu numbri leidmisel")),
             Verdict::presentationError, "hole 3 of the answer cannot be read"},
        Case{"hole not a joint", exited(0, line("Viga: 1. puuraugu number ei sobi")),
             Verdict::wrongAnswer, "hole 1 of the answer is not a joint"},
        Case{"hole not increasing",
             exited(0, line("Viga: 2. puuraugu number pole eelmisest suurem")),
             Verdict::wrongAnswer, "hole 2 of the answer is not greater"},
        Case{"piece too heavy",
             exited(0, line("Viga: 1. puuraugule eelnev kivitükk liiga suur"_cp850)),
             Verdict::wrongAnswer, "kivitükk liiga suur: the piece before hole 1"},
        Case{"last piece too heavy", exited(0, line("Viimase kivitüki mass liiga suur."_cp850)),
             Verdict::wrongAnswer, "Viimase kivitüki mass liiga suur.: the last piece"},
        Case{"usage", exited(0, usage), Verdict::judgeError, "wrong number of arguments"},
        Case{"verdict with exit 1", exited(1, line("OK")), Verdict::judgeError, "exit code 1"},
        Case{"two lines", exited(0, line("OK") + line("OK")), Verdict::judgeError, "not one of"},
        Case{"ordinal 0", exited(0, line("Viga 0. puuraugu numbri leidmisel")), Verdict::judgeError,
             "not one of"},
        Case{"no output", exited(0, ""), Verdict::judgeError, "not one of"},
        Case{"unknown line", exited(0, line("ok")), Verdict::judgeError, "not one of"},
        Case{"task file missing", exited(2, report2), Verdict::judgeError,
             "run-time error 2 (file not found)"},
        Case{"malformed task", exited(106, report106), Verdict::judgeError,
             "run-time error 106 (malformed number): the task input"},
        Case{"report after a verdict", exited(106, line("OK") + report106), Verdict::judgeError,
             "not one of"}));

TEST(RunReading, LinesNeedCrLfAndConvert) {
  const auto reading = adapter::readRun(exited(0, line("lõpp"_cp850) + line("")));
  EXPECT_EQ(reading.form, adapter::RunReading::Form::lines);
  EXPECT_EQ(reading.lines, (std::vector<std::string>{"lõpp", ""}));
  for (const char* output : {"a\r\nb", "a\rb\r\n", "a\nb\r\n"}) {
    EXPECT_EQ(adapter::readRun(exited(0, output)).form, adapter::RunReading::Form::notLines)
        << output;
  }
}

}  // namespace
