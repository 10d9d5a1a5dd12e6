// The verdict a checker's run stands for, from its record, its bytes and its
// ending alone; what a team and a jury are told of it.

#include <gtest/gtest.h>

#include "checker_output.h"
#include "checkrt/cp850.h"
#include "checkrt/io_status.h"
#include "judge_drill.h"
#include "judge_tour.h"
#include "protocols.h"

namespace {

using adapter::Verdict;
using checker_run::CheckerRun;
using checkrt::operator""_cp850;
using drillcheck::DrillFindings;
using drillcheck::DrillVerdict;
using tourcheck::TourFindings;
using tourcheck::TourStage;
using tourcheck::TourVerdict;

// Ends a line with CR LF, as the checker's console output does. Accented text is passed in as code
// page 850 bytes, so the expected messages, written in UTF-8, also check the conversion.
std::string line(std::string_view text) {
  return std::string(text) + "\r\n";
}

// Four lines: the error with its address, two lines that hold an address alone, and the closing
// empty line. The empty line belongs to the report as written but must not show up among the lines
// read back from it.
const std::string report106 = line("Runtime error 106 at 0x004020A4") + line("  0x004020A4") +
                              line("  0x00406202") + line("");
// One address line instead of two, so a jury expectation built on this report has two report lines
// where report106 gives three.
const std::string report205 =
    line("Runtime error 205 at 0x00402460") + line("  0x00402460") + line("");
const std::string report2 =
    line("Runtime error 2 at 0x00401FA3") + line("  0x00401FA3") + line("  0x00406202") + line("");
// The leading space belongs to the number's field, so "Korras: " followed by this text has two
// spaces after the colon. The value, 1.2 times ten, is the tourLength of 12 that tour() records,
// and the two have to agree for the line to be taken as a report of that record.
const std::string twelve = " 1.200000000000000E+001";
// The declared length of wrongLength(). Next to a record from tour(), whose length is 12, the same
// text makes a line that the record does not hold.
const std::string thirteen = " 1.300000000000000E+001";
// The checker writes the same line for surplus text after the length and after the route, so one
// such line can stand for either flag of the record, and two lines stand for both.
const std::string surplusText = line("Liigsed sümbolid rea lõpus"_cp850);
const std::string surplusLines = line("Liigsed read faili lõpus"_cp850);
// The program's path stands in the middle of the line. The text after it counts too: a line that
// stops after the path is tested below and is not taken for the usage report.
const std::string usage = line(std::string("Süntaks on: "_cp850) + "/x/tourcheck" +
                               std::string(" sisendfail väljundfail"_cp850));

// A run that ended with `code` and wrote `lines`, then `report` when given.
CheckerRun ended(int code, const std::string& lines, const std::string& report = "") {
  // Builds the run in the state of a checker that did start and end: failure is left as
  // constructed, and the record is added later by withRecord().
  CheckerRun run;
  run.exitCode = static_cast<std::uint16_t>(code);
  run.output = lines + report;
  // Offset of the report within the output. With "Korduv linn 2" and CR LF before it, that is 15;
  // with no report it equals the output's size, so nothing lies beyond it.
  run.reportStart = lines.size();
  // Set just when there is a report, so that a plain exit code 1 is not mistaken for a run-time
  // error. The number comes from the exit code, not from the report's text: a run ended with 162
  // and given report106 counts as error 162.
  if (!report.empty()) run.errorNumber = run.exitCode;
  return run;
}

// A number as the checker's reader leaves it: the line it was on and its text. An empty token
// means that the input ended before any number, which the messages tell apart from a malformed
// one, as in "the output is empty" or "the output ends before hole 2".
checkrt::NumberPlace place(std::uint32_t line, std::string_view token) {
  checkrt::NumberPlace p;
  p.line = line;
  p.textKept = true;
  p.text = checkrt::makeShortText(token);
  return p;
}

// The run as it comes back with the checker's record.
CheckerRun withRecord(CheckerRun run, const checker_run::CheckerRecord& record) {
  // The run is taken by value, so the copy held in the test's constant parameter stays as it was
  // and the judged copy alone gets the record.
  run.record = record;
  return run;
}

// The number on which a read failed travels with the run, not with the checker's record. The
// messages that quote a bad city, hole count or hole take the text and the line from here.
CheckerRun failedOn(CheckerRun run, const checkrt::NumberPlace& number) {
  run.lastNumber = number;
  return run;
}

// A tour run that reached its verdict, with declared and computed length both 12. City stays 0 for
// verdicts that name none; the other helpers start from this record and change what their case
// needs.
TourFindings tour(TourVerdict verdict, std::int32_t city = 0) {
  TourFindings f;
  f.stage = TourStage::verdict;
  f.verdict = verdict;
  f.city = city;
  f.lengthToken = place(1, "12");
  f.declaredLength = 12;
  f.tourLength = 12;
  return f;
}

// Sets all three warning flags. The output that matches holds the surplus text line twice, for the
// length and for the route, and then the surplus lines warning, all before the verdict's line.
TourFindings withWarnings(TourFindings f) {
  f.surplusAfterLength = true;
  f.surplusAfterRoute = true;
  f.surplusLines = true;
  return f;
}

// A run that a run-time error ended at the given stage. The verdict keeps its initial value, as
// none was reached, and the stage decides who is at fault: the same error 106 is a judge error at
// taskInput and a presentation error at route.
TourFindings stoppedAt(TourStage stage) {
  TourFindings f;
  f.stage = stage;
  f.lengthToken = place(1, "12");
  return f;
}

// The judge puts this name into its messages as it stands, as in "the answer file out.txt cannot
// be read", so it has to read well in the middle of a sentence.
const adapter::AnswerName answerName{"the answer file out.txt"};

// The findings are kept apart from the run and joined in the test body. Both jury and team are
// looked for as parts of the message, so the default empty team text matches any message and
// leaves the team's wording unchecked for that case.
struct TourCase {
  const char* name;
  CheckerRun run;
  TourFindings findings;
  Verdict verdict;
  const char* jury;       // a part of the jury's message (a judge error's reason is its first line)
  const char* team = "";  // a part of the team's message
};

// GoogleTest finds this overload through the parameter's type and prints the case's name; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const TourCase& c, std::ostream* os) {
  *os << c.name;
}

// Joins the lines so that one search covers the whole message, whichever line holds the expected
// part.
std::string juryText(const adapter::Judgement& j) {
  return adapter::joinLines(j.juryLines);
}

// An empty fixture that ties the parameter type to the suite. The instantiated suite is called
// Records/TourMapping, so the plain test of the same name further down does not clash with it.
class TourMapping : public testing::TestWithParam<TourCase> {};

TEST_P(TourMapping, VerdictAndWords) {
  const TourCase& c = GetParam();
  // Judges the bytes, the ending and the record together. Many of the cases differ in just one of
  // the three, to show that a disagreement between them ends in a judge error and not in a
  // verdict.
  const auto j = adapter::judgeTourRun(withRecord(c.run, c.findings), answerName);
  EXPECT_EQ(j.verdict, c.verdict);
  EXPECT_NE(juryText(j).find(c.jury), std::string::npos) << juryText(j);
  EXPECT_NE(j.message.find(c.team), std::string::npos) << j.message;
  // The report reaches the jury, never the team nor the checker's lines.
  EXPECT_EQ(j.message.find("0x"), std::string::npos) << j.message;
  // Checks that the report has been split off: the checker's own lines must hold none of it, even
  // when the run ended in a run-time error.
  for (const auto& l : j.checkerLines) EXPECT_EQ(l.find("Runtime error"), std::string::npos) << l;
}

// Declared 13 against a computed 12: a difference of 1, far above the allowance of 12 times 1e-5,
// which is 0.00012. The length's token still reads 12, while the expected message says 13, so that
// wording does not come from the token.
TourFindings wrongLength() {
  TourFindings f = tour(TourVerdict::wrongLength);
  f.declaredLength = 13;
  f.difference = checkrt::extendedFromInteger(1);
  // The first argument is the sign and exponent, the second the 64-bit significand. 0x3FF1 less
  // the bias 0x3FFF is -14, and the significand stands for about 1.96608, so the value is 1.96608
  // / 16384 = 0.00012.
  f.allowance = checkrt::extendedFromBits(0x3FF1, 0xFBA8826AA8EB4635);  // 0.00012
  return f;
}

// 1e999 fits the 80-bit extended type but not a double. The read of the length therefore succeeds
// and the overflow shows up one stage later, with no leg recorded; this is what puts the blame on
// the answer. Compare 1e5000, which is beyond the extended type as well and fails in the read
// itself.
TourFindings lengthBeyondDouble() {
  TourFindings f = stoppedAt(TourStage::tourLength);
  f.lengthToken = place(1, "1e999");
  return f;
}

// The overflow arose in the given leg while no overflow of the sum is recorded. The leg by itself
// is then too long for a double, which the task's coordinates cause and not the route, so the
// outcome is a judge error.
TourFindings legSummed(std::int16_t leg) {
  TourFindings f = stoppedAt(TourStage::tourLength);
  f.leg = leg;
  return f;
}

// The stage alone would blame the answer, since the error came up while its length was read. The
// flag says that the overflow belongs to a coordinate of the task and was merely raised late,
// which turns the outcome into a judge error.
TourFindings coordinateHeld() {
  TourFindings f = stoppedAt(TourStage::declaredLength);
  f.coordinateOverflowHeld = true;
  return f;
}

// The cases go from agreement to disagreement. First come the verdicts whose line, exit code and
// record match: 0 for accepted, 1 for a rejection or the usage line. Then come runs where one of
// these does not fit, such as a wrong exit code, a lone LF or a warning that the record lacks; all
// of those are judge errors. Last come the run-time errors, where the stage, the number read and
// the record's flags decide between the task, the environment and the answer.
INSTANTIATE_TEST_SUITE_P(
    Records, TourMapping,
    testing::Values(
        TourCase{"accepted", ended(0, line("Korras: " + twelve)), tour(TourVerdict::accepted),
                 Verdict::accepted, "Korras:  1.200000000000000E+001: accepted",
                 "accepted; the tour's length is 12"},
        TourCase{"three warnings then accepted",
                 ended(0, surplusText + surplusText + surplusLines + line("Korras: " + twelve)),
                 withWarnings(tour(TourVerdict::accepted)), Verdict::accepted,
                 "Liigsed read faili lõpus: surplus lines", "accepted"},
        TourCase{"short route", ended(1, line("Enneaegne rea lõpp"_cp850)),
                 tour(TourVerdict::shortRoute), Verdict::wrongAnswer,
                 "Enneaegne rea lõpp: the route line ends",
                 "the route on line 2 ends before all N+1 city numbers"},
        TourCase{"no such city", ended(1, line("Lubamatu linn -7")),
                 tour(TourVerdict::invalidCity, -7), Verdict::wrongAnswer,
                 "Lubamatu linn -7: city number -7 is not a city of the task",
                 "-7 on line 2 is not a city of the task"},
        TourCase{"start", ended(1, line("Lubamatu alguspunkt 2")),
                 tour(TourVerdict::invalidStart, 2), Verdict::wrongAnswer,
                 "the tour starts at city 2", "the tour starts at city 2, not at city 1"},
        TourCase{"end", ended(1, line("Lubamatu lõpp-punkt 3"_cp850)),
                 tour(TourVerdict::invalidEnd, 3), Verdict::wrongAnswer,
                 "Lubamatu lõpp-punkt 3: the tour ends at city 3"},
        TourCase{"repeat", ended(1, line("Korduv linn 2")), tour(TourVerdict::repeatedCity, 2),
                 Verdict::wrongAnswer, "Korduv linn 2: city 2 is visited twice",
                 "city 2 is visited twice"},
        TourCase{"wrong length",
                 ended(1, line("Vale pikkus " + thirteen + ", peaks olema " + twelve)),
                 wrongLength(), Verdict::wrongAnswer, "is not the tour's length",
                 "the declared length 13 is not the tour's length 12: they differ by 1, more "
                 "than the tolerance of 0.00012 (1e-5 of the tour's length)"},
        TourCase{"usage", ended(1, usage), tour(TourVerdict::usage), Verdict::judgeError,
                 "wrong number of arguments"},
        TourCase{"accepted with exit 1", ended(1, line("Korras: " + twelve)),
                 tour(TourVerdict::accepted), Verdict::judgeError, "is not one of its reports"},
        TourCase{"rejection with exit 0", ended(0, line("Korduv linn 2")),
                 tour(TourVerdict::repeatedCity, 2), Verdict::judgeError, "exit code 0"},
        TourCase{"a line the record does not hold", ended(0, line("Korras")), TourFindings{},
                 Verdict::judgeError, "not one of"},
        TourCase{"no output", ended(0, ""), TourFindings{}, Verdict::judgeError, "not one of"},
        TourCase{"line ends in LF alone", ended(0, "Korras: " + twelve + "\n"),
                 tour(TourVerdict::accepted), Verdict::judgeError, "CR LF"},
        TourCase{"unended last line", ended(1, line("Korduv linn 2") + "Korduv"),
                 tour(TourVerdict::repeatedCity, 2), Verdict::judgeError, "CR LF"},
        TourCase{"a warning the record does not hold",
                 ended(1, line("Korduv linn 2") + surplusLines), tour(TourVerdict::repeatedCity, 2),
                 Verdict::judgeError, "not one of"},
        TourCase{"exit code 7", ended(7, line("Korras: " + twelve)), tour(TourVerdict::accepted),
                 Verdict::judgeError, "exit code 7"},
        TourCase{"task file missing", ended(2, "", report2), stoppedAt(TourStage::taskInput),
                 Verdict::judgeError,
                 "run-time error 2 (file not found): the task input or the environment"},
        TourCase{"malformed task", ended(106, "", report106), stoppedAt(TourStage::taskInput),
                 Verdict::judgeError, "run-time error 106 (malformed number): the task input"},
        TourCase{"report number is not the exit code",
                 [] {
                   // ended() cannot make this state, as it copies the exit code into errorNumber.
                   // Overwriting the exit code afterwards leaves errorNumber at 106 beside an exit
                   // code of 2, and a run whose two numbers disagree must not be blamed on the
                   // answer.
                   CheckerRun run = ended(106, "", report106);
                   run.exitCode = 2;
                   return run;
                 }(),
                 stoppedAt(TourStage::route), Verdict::judgeError, "not one of"},
        TourCase{"a report where the record ends in a verdict",
                 ended(106, line("Korduv linn 2"), report106), TourFindings{}, Verdict::judgeError,
                 "not one of"},
        TourCase{"answer file missing", ended(2, "", report2), stoppedAt(TourStage::answerFile),
                 Verdict::judgeError,
                 "the answer file out.txt cannot be read: run-time error 2 (file not found)"},
        TourCase{"a read of the answer fails", ended(162, "", report106),
                 stoppedAt(TourStage::route), Verdict::judgeError,
                 "reading the answer file out.txt failed: run-time error 162"},
        // The answer's own text: a malformed number or a length too large.
        TourCase{"city number not an integer", failedOn(ended(106, "", report106), place(2, "2.0")),
                 stoppedAt(TourStage::route), Verdict::presentationError,
                 "so the answer caused this error",
                 "the city number \"2.0\" on line 2 is not an integer"},
        TourCase{"length not a real", failedOn(ended(106, "", report106), place(1, "12,5")),
                 stoppedAt(TourStage::declaredLength), Verdict::presentationError,
                 "Runtime error 106 at 0x004020A4: run-time error 106, malformed number",
                 "the length \"12,5\" on line 1 is not a real number (digits, with a point or an "
                 "exponent if any, as 12.5 or 1.25e1)"},
        TourCase{"empty output", failedOn(ended(106, "", report106), place(1, "")),
                 stoppedAt(TourStage::declaredLength), Verdict::presentationError,
                 "while the answer's length was read", "the output is empty"},
        TourCase{"length beyond the extended range",
                 failedOn(ended(205, "", report205), place(1, "1e5000")),
                 stoppedAt(TourStage::declaredLength), Verdict::presentationError,
                 "so the answer caused this error",
                 "the length \"1e5000\" on line 1 is beyond the range of a double"},
        TourCase{"length beyond a double, raised before the first leg", ended(205, "", report205),
                 lengthBeyondDouble(), Verdict::presentationError,
                 "so the answer caused this error",
                 "the length \"1e999\" on line 1 is beyond the range of a double"},
        TourCase{"a leg beyond a double", ended(205, "", report205), legSummed(2),
                 Verdict::judgeError, "in leg 2 of the tour: the task's coordinates"},
        TourCase{"the task's last coordinate raised at the length's read",
                 ended(205, "", report205), coordinateHeld(), Verdict::judgeError,
                 "run-time error 205 (floating-point overflow): the task input"}));

TEST(TourMapping, ARunNotMadeIsAJudgeError) {
  CheckerRun notRun;
  // A non-empty failure means that the checker did not run to its end, so there is no output or
  // record to judge. The reason has to reach the message, or nobody could tell what went wrong.
  notRun.failure = "the run-time library cannot install its trap handler here";
  const auto j = adapter::judgeTourRun(notRun, answerName);
  EXPECT_EQ(j.verdict, Verdict::judgeError);
  EXPECT_NE(j.message.find("cannot install its trap handler"), std::string::npos);
}

// A drilling record with numbers that the expected messages quote: 4 blocks, so that N-1 is 3, and
// a drilling time of 9 against the least time of 3. Hole stays 0 for verdicts that name none.
DrillFindings drill(DrillVerdict verdict, std::int32_t hole = 0) {
  DrillFindings f;
  f.verdict = verdict;
  f.hole = hole;
  f.blockCount = 4;
  f.optimalTime = 3;
  f.holeCount = 2;
  f.answerTime = 9;
  // The two verdicts about an unreadable number need a status that says why. A bad number is the
  // contestant's doing and gives a presentation error; readFailing() replaces it where the device
  // is to blame.
  f.readStatus = verdict == DrillVerdict::holeUnread || verdict == DrillVerdict::holeCountUnread
                     ? checkrt::ioBadNumber
                     : 0;
  return f;
}

// Used with 4, the first value above the allowed range of 0 to 3 that the record's 4 blocks give.
DrillFindings withCount(DrillFindings f, std::int32_t count) {
  f.holeCount = count;
  return f;
}

// Replaces the status that drill() chose, so it has to be applied to drill()'s result. With 162
// the line and verdict of an unreadable count turn from a presentation error into a judge error;
// with 5 the answer file could not be opened at all.
DrillFindings readFailing(DrillFindings f, std::uint16_t status) {
  f.readStatus = status;
  return f;
}

// Unlike in TourCase, the team's text is compared whole. It is a std::string because one case
// builds its text at run time, and an empty one means that the message is not checked.
struct DrillCase {
  const char* name;
  CheckerRun run;
  DrillFindings findings;
  Verdict verdict;
  const char* jury;
  std::string team = "";
};

void PrintTo(const DrillCase& c, std::ostream* os) {
  *os << c.name;
}

class DrillMapping : public testing::TestWithParam<DrillCase> {};

TEST_P(DrillMapping, VerdictAndWords) {
  const DrillCase& c = GetParam();
  // The drilling judge gets the same three things as the tour judge: bytes, ending and record. Its
  // checker reports failures to open or read the answer as verdict lines, so most of the cases
  // carry no run-time error report.
  const auto j = adapter::judgeDrillRun(withRecord(c.run, c.findings), answerName);
  EXPECT_EQ(j.verdict, c.verdict);
  EXPECT_NE(juryText(j).find(c.jury), std::string::npos) << juryText(j);
  // An empty text has to be skipped here: the comparison below is for equality, so it would
  // otherwise demand an empty message.
  if (!c.team.empty()) {
    EXPECT_EQ(j.message, c.team);
  }
}

// The drilling checker ends with exit code 0 for rejections too, so the line and the record carry
// the verdict, and the same OK with exit code 1 is a judge error. A time better than the optimum
// is a judge error as well, since it puts the reference in doubt and not the answer. The
// 300-character hole shows that a long token is quoted as its first 40 characters and an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Records, DrillMapping,
    testing::Values(
        DrillCase{"ok", ended(0, line("OK")), drill(DrillVerdict::ok), Verdict::accepted,
                  "OK: accepted", "accepted; the holes are valid and the time is optimal"},
        DrillCase{"slow", ended(0, line("Puurimisaeg pole optimaalne.")),
                  drill(DrillVerdict::notOptimal), Verdict::wrongAnswer,
                  "Puurimisaeg pole optimaalne.: the drilling time is not optimal",
                  "the holes are valid, but their drilling time 9 is more than the least time 3"},
        DrillCase{
            "faster than the optimum",
            ended(0,
                  line("!!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!"_cp850)),
            drill(DrillVerdict::betterThanOptimum), Verdict::judgeError,
            "näidislahendusest parem aeg !!!!!: a valid answer beats"},
        DrillCase{"answer file not opened", ended(0, line("Viga väljundfaili avamisel."_cp850)),
                  readFailing(drill(DrillVerdict::answerNotOpened), 5), Verdict::judgeError,
                  "the answer file out.txt cannot be read: run-time error 5 (access denied"},
        DrillCase{"count unreadable",
                  failedOn(ended(0, line("Viga puuraukude arvu leidmisel.")), place(2, "two")),
                  drill(DrillVerdict::holeCountUnread), Verdict::presentationError,
                  "the hole count cannot be read",
                  "the hole count, \"two\" on line 2, is not an integer"},
        DrillCase{"empty output",
                  failedOn(ended(0, line("Viga puuraukude arvu leidmisel.")), place(1, "")),
                  drill(DrillVerdict::holeCountUnread), Verdict::presentationError,
                  "the hole count cannot be read", "the output is empty"},
        DrillCase{"a read of the answer fails",
                  failedOn(ended(0, line("Viga puuraukude arvu leidmisel.")), place(1, "")),
                  readFailing(drill(DrillVerdict::holeCountUnread), 162), Verdict::judgeError,
                  "reading the answer file out.txt failed: run-time error 162"},
        DrillCase{"count out of range", ended(0, line("Viga: puuraukude arv ei sobi.")),
                  withCount(drill(DrillVerdict::holeCountOutOfRange), 4), Verdict::wrongAnswer,
                  "the hole count is out of range", "the hole count 4 is not within 0 to N-1 = 3"},
        DrillCase{"hole unreadable",
                  failedOn(ended(0, line("Viga 2. puuraugu numbri leidmisel")),
                           place(3, std::string(300, 'x'))),
                  drill(DrillVerdict::holeUnread, 2), Verdict::presentationError,
                  "hole 2 of the answer cannot be read",
                  "hole 2, \"" + std::string(40, 'x') + "…\" on line 3, is not an integer"},
        DrillCase{"hole missing",
                  failedOn(ended(0, line("Viga 2. puuraugu numbri leidmisel")), place(3, "")),
                  drill(DrillVerdict::holeUnread, 2), Verdict::presentationError,
                  "hole 2 of the answer cannot be read", "the output ends before hole 2"},
        DrillCase{"hole not a joint", ended(0, line("Viga: 1. puuraugu number ei sobi")),
                  drill(DrillVerdict::holeNotAJoint, 1), Verdict::wrongAnswer,
                  "hole 1 of the answer is not a joint"},
        DrillCase{"hole not increasing",
                  ended(0, line("Viga: 2. puuraugu number pole eelmisest suurem")),
                  drill(DrillVerdict::holeNotIncreasing, 2), Verdict::wrongAnswer,
                  "hole 2 of the answer is not greater"},
        DrillCase{"piece too heavy",
                  ended(0, line("Viga: 1. puuraugule eelnev kivitükk liiga suur"_cp850)),
                  drill(DrillVerdict::pieceTooHeavy, 1), Verdict::wrongAnswer,
                  "kivitükk liiga suur: the piece before hole 1"},
        DrillCase{"last piece too heavy", ended(0, line("Viimase kivitüki mass liiga suur."_cp850)),
                  drill(DrillVerdict::lastPieceTooHeavy), Verdict::wrongAnswer,
                  "Viimase kivitüki mass liiga suur.: the last piece"},
        DrillCase{"usage", ended(0, usage), drill(DrillVerdict::usage), Verdict::judgeError,
                  "wrong number of arguments"},
        DrillCase{"verdict with exit 1", ended(1, line("OK")), drill(DrillVerdict::ok),
                  Verdict::judgeError, "exit code 1"},
        DrillCase{"two lines", ended(0, line("OK") + line("OK")), drill(DrillVerdict::ok),
                  Verdict::judgeError, "not one of"},
        DrillCase{"no verdict recorded", ended(0, line("OK")), DrillFindings{}, Verdict::judgeError,
                  "not one of"},
        DrillCase{"no output", ended(0, ""), drill(DrillVerdict::ok), Verdict::judgeError,
                  "not one of"},
        DrillCase{"task file missing", ended(2, "", report2), DrillFindings{}, Verdict::judgeError,
                  "run-time error 2 (file not found)"},
        DrillCase{"malformed task", ended(106, "", report106), DrillFindings{}, Verdict::judgeError,
                  "run-time error 106 (malformed number): the task input"},
        DrillCase{"report after a verdict", ended(106, line("OK"), report106),
                  drill(DrillVerdict::ok), Verdict::judgeError, "not one of"}));

// The whole of what a team and a jury read: each line of the jury's message
// is the checker's line as written with the gloss of what the record says it
// is, and lines the record does not say were written are no report at all.
struct WordsCase {
  // Shown by PrintTo when a case fails, so it should tell the case apart from its neighbours.
  const char* name;
  // Has to hold tour or drilling findings: the test picks the judge by the type of the record.
  CheckerRun run;  // with the record it brought back
  Verdict verdict;
  std::string team;
  // The order counts. A judge error's reason comes first, then the checker's lines, then the
  // report without its closing empty line; a conclusion that blames the answer for a run-time
  // error comes last.
  std::vector<std::string> jury;
};

void PrintTo(const WordsCase& c, std::ostream* os) {
  *os << c.name;
}

class ExactWords : public testing::TestWithParam<WordsCase> {};

TEST_P(ExactWords, OfTeamAndJury) {
  const WordsCase& c = GetParam();
  // A record that is not a drilling one goes to the tour judge, so a case that forgot its record
  // would be judged as a tour.
  const bool drilling = std::holds_alternative<DrillFindings>(c.run.record);
  const auto j = drilling ? adapter::judgeDrillRun(c.run, answerName)
                          : adapter::judgeTourRun(c.run, answerName);
  EXPECT_EQ(j.verdict, c.verdict);
  EXPECT_EQ(j.message, c.team);
  // Compares the whole list, so a missing, extra or reordered line fails here, where the searches
  // in the mapping suites above would let it pass.
  EXPECT_EQ(j.juryLines, c.jury);
}

// Just the flag for text after the route is set, so exactly one surplus text line may come before
// the verdict. With the surplus lines warning in its place the output as a whole is refused, and
// even the matching verdict line is then shown without its gloss.
TourFindings repeatAfterSurplusText() {
  TourFindings f = tour(TourVerdict::repeatedCity, 2);
  f.surplusAfterRoute = true;
  return f;
}

// Here leg is where the checker stood when the error was raised, and overflowLeg is the leg whose
// addition took the sum out of range. The two can differ: with 4 and 3 the next leg raised it,
// with 3 and 3 the route had ended and the stage was already verdict. Both must give the same
// words, about the first 3 legs.
TourFindings sumBeyondDouble(TourStage stage, std::int16_t leg, std::int16_t overflowLeg) {
  TourFindings f = legSummed(leg);
  // Has to come after legSummed(), which sets the stage to tourLength.
  f.stage = stage;
  f.sumOverflowLeg = overflowLeg;
  return f;
}

TourFindings shortRouteOfNothing() {
  TourFindings f = tour(TourVerdict::shortRoute);
  f.lengthToken = place(2, "");
  return f;
}

// A read of the answer's file that failed on the host's side, which the
// checker saw as a malformed number.
CheckerRun readFailedAs(CheckerRun run, std::uint16_t failure) {
  // Kept beside the exit code, which stays what the checker made of the failed read: 106, or 0 for
  // the drilling checker. When it is set, the judge must report a failure of the host, although
  // the same bytes without it would be a presentation error.
  run.readFailure = failure;
  return run;
}

// Number 7 for hole 1 lies outside 1 to 3, the joints between the 4 blocks that drill() records.
DrillFindings notAJoint() {
  DrillFindings f = drill(DrillVerdict::holeNotAJoint, 1);
  f.holeNumber = 7;
  return f;
}

// The limit is 10, so the masses 12 and 11 used below are both over it. The last piece has no hole
// after it, hence hole 0 in its case.
DrillFindings tooHeavy(DrillVerdict verdict, std::int32_t hole, std::int32_t mass) {
  DrillFindings f = drill(verdict, hole);
  f.massLimit = 10;
  f.pieceMass = mass;
  return f;
}

// The exit code is part of the text, so this fits just the cases that ended with 1; those that
// ended with 0 spell the sentence out.
const std::string judgeErrorOfUnknownOutput =
    "judge error: the checker's output (exit code 1) is not one of its reports";
// The doubled closing bracket is right: the error's description ends in a bracketed remark of its
// own and is itself put in brackets.
const std::string readFailure162 =
    "run-time error 162 (the device or file does not work (a failure of the system))";
// In a report's line the description follows a comma, while in a judge error's reason it stands in
// brackets. The number and the description are the same.
const std::string report205Glossed =
    "Runtime error 205 at 0x00402460: run-time error 205, floating-point overflow";
// The 3 is the leg that took the sum out of range, not the leg at which the error was raised,
// which is 4 in one of the two cases that share this text.
const std::string sumBeyondTeam =
    "the tour's length is beyond the range of a double: its first 3 legs add up beyond it";
// The conclusion that follows the report. It rules out a single leg beyond the range because that
// would be the task's fault, as the case with leg 2 shows.
const std::string sumBeyondJury =
    "Run-time error 205 arose while the tour's length was summed: the sum of the route's first "
    "3 legs is beyond the range of a double, though no leg is, so the answer caused this error.";

// Neighbouring cases often share their bytes and differ in the record. The same report of error
// 205 gives a wrong answer when the sum overflowed, a judge error when a single leg did, and a
// presentation error when the length was being read. Where the output is not one of the checker's
// reports, its lines are passed on converted but without a gloss, since a gloss would claim a
// meaning that the record does not support.
INSTANTIATE_TEST_SUITE_P(
    Records, ExactWords,
    testing::Values(
        WordsCase{
            "surplus text after the route",
            withRecord(ended(1, surplusText + line("Korduv linn 2")), repeatAfterSurplusText()),
            Verdict::wrongAnswer,
            "city 2 is visited twice",
            {"Liigsed sümbolid rea lõpus: surplus text at the end of the line (a warning "
             "only)",
             "Korduv linn 2: city 2 is visited twice"}},
        WordsCase{
            "surplus lines where the record has surplus text after the route",
            withRecord(ended(1, surplusLines + line("Korduv linn 2")), repeatAfterSurplusText()),
            Verdict::judgeError,
            judgeErrorOfUnknownOutput,
            {judgeErrorOfUnknownOutput, "Liigsed read faili lõpus", "Korduv linn 2"}},
        WordsCase{"a city the record does not name",
                  withRecord(ended(1, line("Korduv linn 3")), tour(TourVerdict::repeatedCity, 2)),
                  Verdict::judgeError,
                  judgeErrorOfUnknownOutput,
                  {judgeErrorOfUnknownOutput, "Korduv linn 3"}},
        WordsCase{"a length the record does not hold",
                  withRecord(ended(0, line("Korras: " + thirteen)), tour(TourVerdict::accepted)),
                  Verdict::judgeError,
                  "judge error: the checker's output (exit code 0) is not one of its reports",
                  {"judge error: the checker's output (exit code 0) is not one of its reports",
                   "Korras:  1.300000000000000E+001"}},
        WordsCase{"a usage line without its tail",
                  withRecord(ended(1, line(std::string("Süntaks on: "_cp850) + "/x/tourcheck")),
                             tour(TourVerdict::usage)),
                  Verdict::judgeError,
                  judgeErrorOfUnknownOutput,
                  {judgeErrorOfUnknownOutput, "Süntaks on: /x/tourcheck"}},
        WordsCase{"a route that holds no number at all",
                  withRecord(ended(1, line("Enneaegne rea lõpp"_cp850)), shortRouteOfNothing()),
                  Verdict::wrongAnswer,
                  "the answer holds no number at all: its route is missing",
                  {"Enneaegne rea lõpp: the route line ends before all N+1 city numbers"}},
        WordsCase{
            "the route's sum beyond a double, raised by the next leg",
            withRecord(ended(205, "", report205), sumBeyondDouble(TourStage::tourLength, 4, 3)),
            Verdict::wrongAnswer,
            sumBeyondTeam,
            {report205Glossed, "  0x00402460", sumBeyondJury}},
        WordsCase{"the route's sum beyond a double at its last leg",
                  withRecord(ended(205, "", report205), sumBeyondDouble(TourStage::verdict, 3, 3)),
                  Verdict::wrongAnswer,
                  sumBeyondTeam,
                  {report205Glossed, "  0x00402460", sumBeyondJury}},
        WordsCase{"a leg beyond a double",
                  withRecord(ended(205, "", report205), legSummed(2)),
                  Verdict::judgeError,
                  "judge error: run-time error 205 (floating-point overflow) in leg 2 of the tour: "
                  "the task's coordinates are at fault",
                  {"judge error: run-time error 205 (floating-point overflow) in leg 2 of the "
                   "tour: the task's coordinates are at fault",
                   report205Glossed, "  0x00402460"}},
        WordsCase{"a malformed length",
                  withRecord(failedOn(ended(106, "", report106), place(1, "x")),
                             stoppedAt(TourStage::declaredLength)),
                  Verdict::presentationError,
                  "the length \"x\" on line 1 is not a real number (digits, with a point or an "
                  "exponent if any, as 12.5 or 1.25e1)",
                  {"Runtime error 106 at 0x004020A4: run-time error 106, malformed number",
                   "  0x004020A4", "  0x00406202",
                   "Run-time error 106 arose while the answer's length was read, so the answer "
                   "caused this error."}},
        WordsCase{"zero with an exponent beyond the range",
                  withRecord(failedOn(ended(205, "", report205), place(1, "-0.0E6000")),
                             stoppedAt(TourStage::declaredLength)),
                  Verdict::presentationError,
                  "the length \"-0.0E6000\" on line 1 is zero, but its exponent is beyond the "
                  "range of a double",
                  {report205Glossed, "  0x00402460",
                   "Run-time error 205 arose while the answer's length was read, so the answer "
                   "caused this error."}},
        WordsCase{"a route whose read failed on the host",
                  withRecord(readFailedAs(failedOn(ended(106, "", report106), place(2, "")), 162),
                             stoppedAt(TourStage::route)),
                  Verdict::judgeError,
                  "judge error: reading the answer file out.txt failed: " + readFailure162,
                  {"judge error: reading the answer file out.txt failed: " + readFailure162,
                   "Runtime error 106 at 0x004020A4: run-time error 106, malformed number",
                   "  0x004020A4", "  0x00406202"}},
        WordsCase{"a hole whose read failed on the host",
                  withRecord(readFailedAs(ended(0, line("Viga 2. puuraugu numbri leidmisel")), 162),
                             drill(DrillVerdict::holeUnread, 2)),
                  Verdict::judgeError,
                  "judge error: reading the answer file out.txt failed: " + readFailure162,
                  {"judge error: reading the answer file out.txt failed: " + readFailure162,
                   "Viga 2. puuraugu numbri leidmisel: hole 2 of the answer cannot be read"}},
        WordsCase{"a hole that is no joint",
                  withRecord(ended(0, line("Viga: 1. puuraugu number ei sobi")), notAJoint()),
                  Verdict::wrongAnswer,
                  "hole 1 of the answer is not a joint: 7 is not within 1 to N-1 = 3",
                  {"Viga: 1. puuraugu number ei sobi: hole 1 of the answer is not a joint"}},
        WordsCase{"a piece too heavy",
                  withRecord(ended(0, line("Viga: 2. puuraugule eelnev kivitükk liiga suur"_cp850)),
                             tooHeavy(DrillVerdict::pieceTooHeavy, 2, 12)),
                  Verdict::wrongAnswer,
                  "the piece before hole 2 of the answer is too heavy: it weighs 12, more than the "
                  "mass limit 10",
                  {"Viga: 2. puuraugule eelnev kivitükk liiga suur: the piece before hole 2 of the "
                   "answer is too heavy"}},
        WordsCase{"the last piece too heavy",
                  withRecord(ended(0, line("Viimase kivitüki mass liiga suur."_cp850)),
                             tooHeavy(DrillVerdict::lastPieceTooHeavy, 0, 11)),
                  Verdict::wrongAnswer,
                  "the last piece is too heavy: it weighs 11, more than the mass limit 10",
                  {"Viimase kivitüki mass liiga suur.: the last piece is too heavy"}},
        WordsCase{"a hole the record does not name",
                  withRecord(ended(0, line("Viga: 3. puuraugu number ei sobi")), notAJoint()),
                  Verdict::judgeError,
                  "judge error: the checker's output (exit code 0) is not one of its reports",
                  {"judge error: the checker's output (exit code 0) is not one of its reports",
                   "Viga: 3. puuraugu number ei sobi"}},
        WordsCase{
            "a verdict line the record does not hold",
            withRecord(ended(0, line("OK")), drill(DrillVerdict::notOptimal)),
            Verdict::judgeError,
            "judge error: the checker's output (exit code 0) is not one of its reports",
            {"judge error: the checker's output (exit code 0) is not one of its reports", "OK"}},
        WordsCase{"the drilling task missing",
                  withRecord(ended(2, "", report2), DrillFindings{}),
                  Verdict::judgeError,
                  "judge error: run-time error 2 (file not found): the task input or the "
                  "environment is at fault",
                  {"judge error: run-time error 2 (file not found): the task input or the "
                   "environment is at fault",
                   "Runtime error 2 at 0x00401FA3: run-time error 2, file not found",
                   "  0x00401FA3", "  0x00406202"}}));

TEST(CheckerOutput, LinesNeedCrLfAndConvert) {
  // An empty line that the checker wrote itself is kept, unlike the one that closes a report. The
  // accented letter is one byte in code page 850 and two in UTF-8, so the comparison fails if the
  // bytes are passed through unchanged.
  const auto read = adapter::readOutput(ended(0, line("lõpp"_cp850) + line("")));
  EXPECT_TRUE(read.crLfLines);
  EXPECT_EQ(read.lines, (std::vector<std::string>{"lõpp", ""}));
  // Three ways to break the line ends: a last line with no end, a CR without its LF, and an LF
  // without its CR. The last two do end in CR LF, so looking at the end of the output alone would
  // miss them.
  for (const char* output : {"a\r\nb", "a\rb\r\n", "a\nb\r\n"}) {
    EXPECT_FALSE(adapter::readOutput(ended(0, output)).crLfLines) << output;
  }
  // The split follows reportStart: the line before it goes to lines, and of the four lines after
  // it three are left in report.
  const auto report = adapter::readOutput(ended(106, line("x"), report106));
  EXPECT_EQ(report.lines, std::vector<std::string>{"x"});
  EXPECT_EQ(report.report.size(), 3u);  // without the report's closing empty line
}

}  // namespace
