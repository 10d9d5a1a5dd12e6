// The input validators on task files: what the checker's own reading refuses,
// what it reads but cannot judge, and the canonical form of --strict.

#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "tour_jury_answer.h"

namespace {

struct ValidatorCase {
  const char* name;
  const char* validator;
  std::string task;
  int exitCode;        // without --strict
  int strictExitCode;  // with it
  const char* reason;  // in the output of the run without --strict, or of the strict one
};

constexpr const char* tour = TOUR_VALIDATOR_PATH;
constexpr const char* drill = DRILL_VALIDATOR_PATH;
const std::string triangle = "3\n0 0\n3 0\n3 4\n";
const std::string rock = "4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n";

void PrintTo(const ValidatorCase& c, std::ostream* out) {
  *out << c.name;
}

const ValidatorCase cases[] = {
    {"TourCanonical", tour, triangle, 42, 42, ""},
    {"TourExponentsAndNegatives", tour, "2\n-1.5e+02 .5\n1E3 -0\n", 42, 43, "line 2: token .5"},
    {"TourOneCity", tour, "1\n5 5\n", 42, 42, ""},
    {"TourNoCities", tour, "0\n", 43, 43, "N = 0"},
    {"TourNegativeCount", tour, "-2\n", 43, 43, "N = -2"},
    {"TourTooManyCities", tour, "101\n", 43, 43, "run-time error 201"},
    {"TourHundredCitiesShort", tour, "100\n0 0\n", 43, 43, "run-time error 106"},
    {"TourWordForCoordinate", tour, "3\n0 0\nx 0\n3 4\n", 43, 43, "run-time error 106"},
    {"TourWordNamesItsLine", tour, "3\n0 0\nx 0\n3 4\n", 43, 43, "at line 3 (the token x)"},
    {"TourMissingLastY", tour, "3\n0 0\n3 0\n3\n", 43, 43, "ends before the task does"},
    {"TourMissingLastYBlankLine", tour, "3\n0 0\n3 0\n3\n\n", 43, 43, "ends before the task"},
    {"TourMissingCity", tour, "3\n0 0\n3 0\n", 43, 43, "at line 4 (the file ends there)"},
    {"TourCoordinateBeyondDouble", tour, "2\n0 0\n1e400 0\n", 43, 43, "run-time error 205"},
    {"TourLastCoordinateBeyondDouble", tour, "2\n0 0\n3 1e400\n", 43, 43,
     "at line 3 (the token 1e400)"},
    {"TourLegBeyondDouble", tour, "2\n1e308 0\n-1e308 0\n", 43, 43, "cities 1 and 2"},
    {"TourTourBeyondDouble", tour, "2\n1.5e308 0\n0 0\n", 43, 43, "longer than the double"},
    {"TourSurplusToken", tour, "3\n0 0 7\n3 0\n3 4\n", 42, 43, "line 2: 3 tokens"},
    {"TourNoFinalLineFeed", tour, "3\n0 0\n3 0\n3 4", 42, 43, "line 4: no line feed"},
    {"TourCrLf", tour, "3\r\n0 0\r\n3 0\r\n3 4\r\n", 42, 43, "line 1: a carriage return"},
    {"TourTab", tour, "3\n0\t0\n3 0\n3 4\n", 42, 43, "line 2: a tab"},
    {"TourDoubleBlank", tour, "3\n0  0\n3 0\n3 4\n", 42, 43, "line 2: tokens not separated"},
    {"TourTrailingLine", tour, triangle + "\n", 42, 43, "line 5: more after"},
    {"TourHexCount", tour, "$3\n0 0\n3 0\n3 4\n", 42, 43, "line 1: token $3"},
    {"TourCoordinatesOverLines", tour, "3\n0\n0\n3 0\n3 4\n", 42, 43,
     "line 2: 1 token, expected 2"},
    {"TourLongToken", tour, "1\n" + std::string(300, '1') + " 0\n", 42, 43, "longer than 255"},
    // The checker's reader cuts a token after 255 bytes: its first 255 are x.
    {"TourTokenOf255Bytes", tour, "1\n1" + std::string(254, '0') + " 0\n", 42, 42, ""},
    {"TourTokenOf256Bytes", tour, "1\n1" + std::string(255, '0') + " 0\n", 42, 43,
     "line 2: token 1000"},
    // A real may be -0 (the drilling task's integers may not).
    {"TourMinusZero", tour, "1\n-0 -0.0\n", 42, 42, ""},
    // Fractions in the shortest form, or all of one width that some needs:
    // zeros added to either are refused. Exponent forms hold to their own.
    {"TourShortestFractions", tour, "2\n0.5 0.25\n565.0 -3\n", 42, 42, ""},
    {"TourFixedFractions", tour, "2\n1.50 2.25\n-885.00 0.10\n", 42, 42, ""},
    {"TourPaddedFraction", tour, "1\n1.50 0\n", 42, 43, "line 2: token 1.50 has a trailing zero"},
    {"TourPaddedLoneZero", tour, "1\n565.00 575.00\n", 42, 43, "line 2: token 565.00"},
    {"TourMixedWidthsPadded", tour, "2\n1.5 2.25\n0.10 1\n", 42, 43, "line 3: token 0.10"},
    {"TourPaddedMantissa", tour, "1\n1.50e+03 2.00E1\n", 42, 43, "line 2: token 1.50e+03"},
    {"TourFixedMantissas", tour, "2\n1.50e+03 2.25E1\n0.5 1.5\n", 42, 42, ""},

    {"DrillCanonical", drill, rock, 42, 42, ""},
    {"DrillOneBlock", drill, "1 5\n5\n", 42, 42, ""},
    {"DrillNoBlocks", drill, "0 5\n", 43, 43, "N = 0"},
    {"DrillTooManyBlocks", drill, "1001 5\n", 43, 43, "run-time error 201"},
    {"DrillNegativeCount", drill, "-1 5\n", 43, 43, "run-time error 201"},
    // A count, then no M at all: the fault's place is sought with N - 1 and N.
    {"DrillLowestCountAlone", drill, "-2147483648", 43, 43, "at line 1 (the file ends there)"},
    {"DrillHighestCountAlone", drill, "2147483647", 43, 43, "at line 1 (the file ends there)"},
    {"DrillWordForBlock", drill, "4 10\n4\n3\nx\n2\n1 5\n2 3\n1 4\n", 43, 43,
     "at line 4 (the token x)"},
    {"DrillWordForJoint", drill, "4 10\n4\n3\n5\n2\n1 5\nq 3\n1 4\n", 43, 43,
     "at line 7 (the token q)"},
    {"DrillWordForLimit", drill, "4 x\n", 43, 43, "at line 1 (the token x)"},
    {"DrillMissingJoint", drill, "4 10\n4\n3\n5\n2\n1 5\n2 3\n", 43, 43,
     "at line 8 (the file ends"},
    {"DrillMissingLastTime", drill, "4 10\n4\n3\n5\n2\n1 5\n2 3\n1\n", 43, 43,
     "ends before the task does"},
    {"DrillBlockAboveLimit", drill, "2 5\n6\n1\n0 1\n", 43, 43, "block 1 weighs more"},
    {"DrillNegativeBlock", drill, "2 5\n-1\n2\n1 1\n", 43, 43, "block 1 has a negative"},
    {"DrillNegativeJoint", drill, "3 10\n1\n6\n6\n-5 10\n0 10\n", 43, 43, "joint 1 has a negative"},
    {"DrillNegativeTimes", drill, "3 10\n1\n6\n6\n5 -10\n0 10\n", 42, 42, ""},
    {"DrillMassBeyond32Bits", drill, "2 2000000000\n2000000000\n2000000000\n0 1\n", 43, 43,
     "the rock's mass"},
    {"DrillTimesBeyond32Bits", drill, "3 5\n1\n1\n1\n0 2000000000\n0 2000000000\n", 43, 43,
     "drilling times"},
    // Each 32-bit sum at its bound, and one beyond it.
    {"DrillMassAtInt32Max", drill, "2 2147483647\n1073741824\n1073741823\n0 1\n", 42, 42, ""},
    {"DrillMassOneBeyond", drill, "2 2147483647\n1073741824\n1073741823\n1 1\n", 43, 43,
     "the rock's mass, 2147483648,"},
    {"DrillTimesAtInt32Max", drill, "3 5\n1\n1\n1\n0 2147483646\n0 1\n", 42, 42, ""},
    {"DrillTimesOneAboveMax", drill, "3 5\n1\n1\n1\n0 2147483647\n0 1\n", 43, 43, "drilling times"},
    {"DrillTimesAtInt32Min", drill, "3 5\n1\n1\n1\n0 -2147483647\n0 -1\n", 42, 42, ""},
    {"DrillTimesOneBelowMin", drill, "3 5\n1\n1\n1\n0 -2147483648\n0 -1\n", 43, 43,
     "the negative drilling times add up to -2147483649"},
    // The positive and the negative times each within the range: no sum of
    // some of them leaves it, though their magnitudes add up beyond it.
    {"DrillTimesOfBothSigns", drill, "3 10\n1\n1\n1\n1 2000000000\n1 -2000000000\n", 42, 42, ""},
    {"DrillLowestTime", drill, "2 10\n1\n1\n1 -2147483648\n", 42, 42, ""},
    {"DrillSurplusToken", drill, "4 10\n4\n3\n5\n2\n1 5 7\n2 3\n1 4\n", 42, 43, "line 6: 3 tokens"},
    {"DrillTrailingText", drill, rock + "rest\n", 42, 43, "line 9: more after"},
    {"DrillPlusSign", drill, "4 +10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n", 42, 43, "line 1: token +10"},
    {"DrillCountWithLeadingZero", drill, "02 10\n1\n1\n0 5\n", 42, 43, "line 1: token 02"},
    {"DrillLeadingZero", drill, "4 10\n04\n3\n5\n2\n1 5\n2 3\n1 4\n", 42, 43, "line 2: token 04"},
    // An integer's zero has one form.
    {"DrillZero", drill, "2 5\n1\n1\n0 0\n", 42, 42, ""},
    {"DrillMinusZero", drill, "2 5\n1\n1\n0 -0\n", 42, 43, "line 4: token -0 is not"},
};

class InputValidatorTest : public ::testing::TestWithParam<ValidatorCase> {};

ProgramRun validate(const ValidatorCase& c, const std::vector<std::string>& arguments,
                    const TemporaryFolder& folder) {
  ProgramOptions options;
  options.inputPath = folder.file("task.in");
  return runProgram(c.validator, arguments, options);
}

void expectVerdict(const ValidatorCase& c) {
  TemporaryFolder folder;
  writeFileBytes(folder.file("task.in"), c.task);
  const ProgramRun plain = validate(c, {}, folder);
  const ProgramRun strict = validate(c, {"--strict"}, folder);
  EXPECT_EQ(plain.exitCode, c.exitCode) << plain.output;
  EXPECT_EQ(strict.exitCode, c.strictExitCode) << strict.output;
  const std::string& reasons = c.exitCode == 43 ? plain.output : strict.output;
  EXPECT_NE(reasons.find(c.reason), std::string::npos) << reasons;
  if (c.exitCode == 42) {
    EXPECT_EQ(plain.output, "");
  }
}

TEST_P(InputValidatorTest, GivesItsVerdictAndReason) {
  expectVerdict(GetParam());
}

std::string caseName(const ::testing::TestParamInfo<ValidatorCase>& c) {
  return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(Tasks, InputValidatorTest, ::testing::ValuesIn(cases), caseName);

// Three cities, the first x away from the other two at the origin: every tour
// of N legs up to half the double range is accepted, with a leg of exactly
// that over N; a leg one ulp longer is refused. x is written as a text the
// checker reads back as exactly x.
TEST(InputValidatorBounds, TourLengthAtHalfTheDoubleRange) {
  const double longest = DBL_MAX / 2 / 3;
  const auto task = [](double x) {
    bool exact = false;
    const std::string text = package_tools::lengthText(x, exact);
    EXPECT_TRUE(exact) << text;
    return "3\n" + text + " 0\n0 0\n0 0\n";
  };
  expectVerdict({"AtTheBound", tour, task(longest), 42, 42, ""});
  expectVerdict({"OneUlpBeyond", tour, task(std::nextafter(longest, DBL_MAX)), 43, 43,
                 "longer than the double range"});
}

bool isWordByte(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// `zeros` after every point and the digits after it: where they end a word
// only (a regular expression's \.[0-9]+\b, replaced by itself and the
// zeros), or before an exponent too.
std::string withZerosAppended(const std::string& task, const std::string& zeros,
                              bool wordEndsOnly) {
  std::string changed;
  for (std::size_t at = 0; at < task.size();) {
    changed += task[at];
    if (task[at++] != '.') continue;
    std::size_t end = at;
    while (end < task.size() && std::isdigit(static_cast<unsigned char>(task[end])) != 0) ++end;
    changed.append(task, at, end - at);
    const bool wordEnds = end == task.size() || !isWordByte(task[end]);
    if (end > at && (wordEnds || !wordEndsOnly)) changed += zeros;
    at = end;
  }
  return changed;
}

// problemtools checks that the validator, with the package's flags, refuses
// each valid input with zeros appended to the fraction of every real written
// with a point (a pattern \.[0-9]+ ending a word; here also before an
// exponent). Every bundled tour input and the TSPLIB tasks pass --strict as
// they are and fail it so altered.
TEST(InputValidatorStrict, RefusesZerosAddedToFractions) {
  std::vector<std::filesystem::path> inputs;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::string(SOURCE_DIR) + "/examples/problems/tour/data")) {
    if (entry.path().extension() == ".in") inputs.push_back(entry.path());
  }
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/tests/golden/tourcheck")) {
    if (entry.path().filename().string().starts_with("tsplib-")) {
      inputs.push_back(entry.path() / "task.txt");
    }
  }
  int altered = 0;
  for (const std::filesystem::path& input : inputs) {
    const std::string task = readFileBytes(input.string());
    for (const bool wordEndsOnly : {true, false}) {
      for (const char* zeros : {"0", "0000000000"}) {
        const std::string changed = withZerosAppended(task, zeros, wordEndsOnly);
        const ValidatorCase c{"", tour, changed, 42, changed == task ? 42 : 43, ""};
        SCOPED_TRACE(input.string() + " with " + zeros + (wordEndsOnly ? "" : ", exponents too"));
        expectVerdict(c);
        altered += changed != task;
      }
    }
  }
  EXPECT_GE(altered, 20);
}

// problemtools passes the flags, DOMjudge-style callers a feedback folder too.
TEST(InputValidatorArguments, FeedbackFolderGetsTheReasons) {
  TemporaryFolder folder;
  writeFileBytes(folder.file("task.in"), "0\n");
  ProgramOptions options;
  options.inputPath = folder.file("task.in");
  const ProgramRun run = runProgram(tour, {"--strict", folder.path()}, options);
  EXPECT_EQ(run.exitCode, 43);
  EXPECT_EQ(readFileBytes(folder.file("judgemessage.txt")), run.output);
}

// A task that cannot be read is no task to judge: neither verdict, the
// reason on standard error.
TEST(InputValidatorArguments, UnreadableStandardInputIsNeitherVerdict) {
  TemporaryFolder folder;
  for (const char* validator : {tour, drill}) {
    ProgramOptions options;
    options.inputPath = "/";
    options.errorPath = folder.file("stderr");
    const ProgramRun run = runProgram(validator, {"--strict"}, options);
    EXPECT_EQ(run.exitCode, 2) << validator;
    EXPECT_EQ(run.output, "");
    EXPECT_NE(readFileBytes(options.errorPath)
                  .find("standard input: cannot read the task: Is a directory"),
              std::string::npos)
        << readFileBytes(options.errorPath);
  }
}

// Reasons that standard output does not take make no verdict either; a valid
// task writes none, so its verdict stands.
TEST(InputValidatorArguments, ReasonsThatCannotBeWrittenAreNeitherVerdict) {
  TemporaryFolder folder;
  ProgramOptions options;
  options.inputPath = folder.file("task.in");
  options.outputPath = "/dev/full";
  options.errorPath = folder.file("stderr");
  writeFileBytes(options.inputPath, "0\n");
  EXPECT_EQ(runProgram(tour, {}, options).exitCode, 2);
  EXPECT_EQ(readFileBytes(options.errorPath),
            "tourcheck-input-validator: cannot write the reasons on standard output: No space "
            "left on device\n");
  writeFileBytes(options.inputPath, "1 5\n5\n");
  EXPECT_EQ(runProgram(drill, {"--strict"}, options).exitCode, 42);
}

// A verdict whose message is lost is no verdict: the caller asked for both.
TEST(InputValidatorArguments, FeedbackThatCannotBeWrittenIsNeitherVerdict) {
  TemporaryFolder folder;
  writeFileBytes(folder.file("task.in"), "0\n");
  std::filesystem::create_directories(folder.file("feedback/judgemessage.txt"));
  ProgramOptions options;
  options.inputPath = folder.file("task.in");
  options.errorPath = folder.file("stderr");
  const ProgramRun run = runProgram(drill, {folder.file("feedback")}, options);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(readFileBytes(options.errorPath)
                .find("cannot write " + folder.file("feedback/judgemessage.txt")),
            std::string::npos);
}

}  // namespace
