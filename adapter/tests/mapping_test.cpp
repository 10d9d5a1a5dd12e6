// The verdict a checker's run stands for, from its bytes and its ending alone.

#include <gtest/gtest.h>

#include "checkrt/cp850.h"
#include "judgement.h"
#include "report_lines.h"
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
  const char* summary;  // a part of the summary
};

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
  EXPECT_NE(j.summary.find(c.summary), std::string::npos) << j.summary;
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
  EXPECT_NE(j.summary.find("signal 9 (SIGKILL)"), std::string::npos) << j.summary;
  CheckerRun notStarted;
  notStarted.failure = "fork: Resource temporarily unavailable";
  j = adapter::judgeTourRun(notStarted, nullptr);
  EXPECT_EQ(j.verdict, Verdict::judgeError);
  EXPECT_NE(j.summary.find("fork"), std::string::npos);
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
    // The report reaches the jury, never the summary shown to the team.
    EXPECT_EQ(j.summary.find("0x"), std::string::npos) << j.summary;
    bool reportShown = false;
    for (const auto& l : j.juryLines) reportShown |= l.starts_with("Runtime error ");
    EXPECT_TRUE(reportShown);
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
  EXPECT_EQ(adapter::secondAnswer(205, start).bytes, "0\n1 2 3 1\n");
  EXPECT_TRUE(adapter::secondAnswer(205, start).keepsRoute);
  EXPECT_EQ(adapter::secondAnswer(106, start).bytes, adapter::harmlessTourAnswer);
  EXPECT_EQ(adapter::secondAnswer(205, std::nullopt).bytes, adapter::harmlessTourAnswer);
  EXPECT_EQ(adapter::secondAnswer(205, adapter::AnswerStart{"1e999\n1 2", false}).bytes,
            adapter::harmlessTourAnswer);
}

class DrillMapping : public testing::TestWithParam<Case> {};

TEST_P(DrillMapping, VerdictAndSummary) {
  const Case& c = GetParam();
  const auto j = adapter::judgeDrillRun(c.run);
  EXPECT_EQ(j.verdict, c.verdict);
  EXPECT_NE(j.summary.find(c.summary), std::string::npos) << j.summary;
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

TEST(ReportLines, SplitNeedsCrLfAndConverts) {
  EXPECT_EQ(adapter::splitReportLines(line("lõpp"_cp850) + line("")),
            (std::vector<std::string>{"lõpp", ""}));
  EXPECT_FALSE(adapter::splitReportLines("a\r\nb"));
  EXPECT_FALSE(adapter::splitReportLines("a\rb\r\n"));
  EXPECT_FALSE(adapter::splitReportLines("a\nb\r\n"));
}

}  // namespace
