#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "checkrt/cp850.h"
#include "golden_case.h"
#include "report_match.h"
#include "run_program.h"

namespace {

using checkrt::operator""_cp850;

// Three cities whose legs are 3, 4 and 5: T = 12 for 1 2 3 1 and 1 3 2 1.
const std::string triangle = "3\n0 0\n3 0\n3 4\n";

// The 23-character texts of the lengths that the cases declare or compute.
const std::string twelve = " 1.200000000000000E+001";
const std::string twelvePointFive = " 1.250000000000000E+001";

std::string line(std::string_view text) {
  return std::string(text) + "\r\n";
}

const std::string surplusText = line("Liigsed sümbolid rea lõpus"_cp850);
const std::string surplusLines = line("Liigsed read faili lõpus"_cp850);

std::string accepted(const std::string& length) {
  return line(std::string("Korras: "_cp850) + length);
}
std::string wrongLength(const std::string& declared, const std::string& computed) {
  return line(std::string("Vale pikkus "_cp850) + declared + std::string(", peaks olema "_cp850) +
              computed);
}
// A run-time error raised in the main routine itself: one back-trace line.
std::string mainRoutineError(int number) {
  return runtimeErrorReport(number, 1);
}

// N cities on a line, each at (k, 0).
std::string citiesOnALine(long count) {
  std::string input = std::to_string(count) + "\n";
  for (long k = 1; k <= count; ++k) input += std::to_string(k) + " 0\n";
  return input;
}

// The answer that visits them in order and returns: T = 2 (N - 1).
std::string inOrderAnswer(long count) {
  std::string answer = std::to_string(2 * (count - 1)) + "\n";
  for (long k = 1; k <= count; ++k) answer += std::to_string(k) + " ";
  return answer + "1\n";
}

// The cases built by code; the others are in tests/golden/tourcheck.
const GoldenCase builtCases[] = {
    {"AsManyCitiesAsTheTablesHold", TOURCHECK_PATH, citiesOnALine(100), inOrderAnswer(100),
     accepted(" 1.980000000000000E+002"), 0},
    {"CountAboveTables", TOURCHECK_PATH, citiesOnALine(101), "0\n1 1\n", mainRoutineError(201),
     201},
};

INSTANTIATE_TEST_SUITE_P(Tourcheck, GoldenTest, ::testing::ValuesIn(builtCases), goldenCaseName);

// The report of `number` after `lines`, whatever the depth of the back-trace:
// a held overflow surfaces inside whichever routine takes the next real step.
bool isReportAfter(const std::string& lines, int number, const std::string& output) {
  for (int trace = 1; trace <= 9; ++trace) {
    if (matchesWithAddresses(lines + runtimeErrorReport(number, trace), output)) return true;
  }
  return false;
}

struct OverflowCase {
  const char* name;
  std::string input;
  std::string answer;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
  *os << c.name;
}

class OverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowTest, EndsWithFloatingPointOverflowAndNoVerdict) {
  const OverflowCase& c = GetParam();
  const ProgramRun run = runOnFiles(TOURCHECK_PATH, c.input, c.answer);
  EXPECT_TRUE(isReportAfter("", 205, run.output)) << run.output;
  EXPECT_EQ(run.exitCode, 205);
}

INSTANTIATE_TEST_SUITE_P(
    Tourcheck, OverflowTest,
    ::testing::Values(
        // While the input file is read, even with an answer that fails first.
        OverflowCase{"FirstCoordinate", "3\n1e999 0\n3 0\n3 4\n", "x"},
        // The last coordinate's overflow surfaces while L is read.
        OverflowCase{"LastCoordinate", "3\n0 0\n3 0\n3 1e999\n", "12\n1 2 2 1\n"},
        OverflowCase{"LegBeyondDoubleRange", "2\n-1e308 0\n1e308 0\n", "0\n1 2 1\n"},
        OverflowCase{"TotalBeyondDoubleRange", "3\n-1e308 0\n0 0\n1e308 0\n", "0\n1 2 3 1\n"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The leg's overflow is raised in legLength: its return into the main routine,
// then the main routine's into the start-up.
TEST(OverflowTest, LegBeyondDoubleRangeShowsLegLengthOnTheCallChain) {
  const ProgramRun run = runOnFiles(TOURCHECK_PATH, "2\n-1e308 0\n1e308 0\n", "0\n1 2 1\n");
  EXPECT_TRUE(matchesWithAddresses(runtimeErrorReport(205, 2), run.output)) << run.output;
  EXPECT_EQ(run.exitCode, 205);
}

TEST(TourcheckFiles, MissingFilesEndWithTheirOpenError) {
  const TemporaryFolder folder;
  const std::string missing = folder.file("missing.txt");
  writeFileBytes(folder.file("input.txt"), triangle);
  writeFileBytes(folder.file("bad-input.txt"), "3\n0 0\n3 x\n3 4\n");
  writeFileBytes(folder.file("answer.txt"), "12\n1 2 3 1\n");
  const struct {
    std::string input;
    std::string answer;
    int number;
  } cases[] = {
      {missing, folder.file("answer.txt"), 2},
      {folder.file("input.txt"), missing, 2},
      // The input file is read whole before the answer file is opened.
      {folder.file("bad-input.txt"), missing, 106},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(TOURCHECK_PATH, {c.input, c.answer});
    EXPECT_TRUE(matchesWithAddresses(mainRoutineError(c.number), run.output))
        << c.input << " " << c.answer << ":\n"
        << run.output;
    EXPECT_EQ(run.exitCode, c.number);
  }
}

// An empty argument reads that file from standard input.
TEST(TourcheckFiles, EmptyPathReadsStandardInput) {
  const TemporaryFolder folder;
  const std::string input = folder.file("input.txt");
  const std::string answer = folder.file("answer.txt");
  writeFileBytes(input, triangle);
  writeFileBytes(answer, "12.5 x\n1 3 2 1\n");
  ProgramOptions answerOnStandardInput;
  answerOnStandardInput.inputPath = answer;
  ProgramRun run = runProgram(TOURCHECK_PATH, {input, ""}, answerOnStandardInput);
  EXPECT_EQ(run.output, surplusText + wrongLength(twelvePointFive, twelve));
  EXPECT_EQ(run.exitCode, 1);

  ProgramOptions inputOnStandardInput;
  inputOnStandardInput.inputPath = input;
  run = runProgram(TOURCHECK_PATH, {"", answer}, inputOnStandardInput);
  EXPECT_EQ(run.output, surplusText + wrongLength(twelvePointFive, twelve));
  EXPECT_EQ(run.exitCode, 1);
}

TEST(TourcheckFiles, EndlessAnswerOfZeroBytesIsNoNumber) {
  const TemporaryFolder folder;
  writeFileBytes(folder.file("input.txt"), triangle);
  const ProgramRun run = runProgram(TOURCHECK_PATH, {folder.file("input.txt"), "/dev/zero"});
  EXPECT_TRUE(matchesWithAddresses(mainRoutineError(106), run.output)) << run.output;
  EXPECT_EQ(run.exitCode, 106);
}

TEST(TourcheckFiles, HugeLinesAndBinaryBytesOnlyWarn) {
  std::string binary;
  std::string binaryLine;  // every byte but the line ends
  for (int b = 0; b < 256; ++b) {
    binary += static_cast<char>(b);
    if (b != '\n' && b != '\r') binaryLine += static_cast<char>(b);
  }
  const std::string longText(1 << 20, 'x');
  const struct {
    std::string answer;
    std::string output;
  } cases[] = {
      {"12 " + longText + "\n1 2 3 1\n", surplusText + accepted(twelve)},
      {"12\n1 2 3 1 " + longText + "\n", surplusText + accepted(twelve)},
      {"12\n1 2 3 1\n" + longText + binary, surplusLines + accepted(twelve)},
      {"12\t" + binaryLine + "\n1 2 3 1\n", surplusText + accepted(twelve)},
      {"12\n1 2 3 1 " + binaryLine, surplusText + accepted(twelve)},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runOnFiles(TOURCHECK_PATH, triangle, c.answer);
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.exitCode, 0);
  }
}

// Every report line is checked: a verdict that cannot be written is no success.
TEST(TourcheckFiles, UnwritableReportEndsWithItsWriteError) {
  const TemporaryFolder folder;
  writeFileBytes(folder.file("input.txt"), triangle);
  writeFileBytes(folder.file("answer.txt"), "12\n1 2 3 1\n");
  ProgramOptions closed;
  closed.closeOutput = true;
  ProgramOptions full;
  full.outputPath = "/dev/full";
  for (const ProgramOptions& options : {closed, full}) {
    const ProgramRun run =
        runProgram(TOURCHECK_PATH, {folder.file("input.txt"), folder.file("answer.txt")}, options);
    EXPECT_EQ(run.exitCode, 101) << options.outputPath;
  }
}

// Any answer at all: warnings, then one verdict line or a run-time error report.
TEST(TourcheckFiles, ArbitraryAnswersEndWithVerdictOrReport) {
  using namespace std::string_literals;
  const std::string alphabet = "0123456789123 \t\r\n\n.-+e$\x1a\x00x\xff"s;
  std::mt19937 generator(20261222);
  for (int round = 0; round < 60; ++round) {
    std::string answer;
    const std::size_t size = generator() % 600;
    for (std::size_t i = 0; i < size; ++i) {
      answer += round % 3 == 0 ? static_cast<char>(generator())
                               : alphabet[generator() % (alphabet.size())];
    }
    const ProgramRun run = runOnFiles(TOURCHECK_PATH, triangle, answer);
    ASSERT_EQ(run.signal, 0) << answer;
    std::string rest = run.output;
    for (const std::string& warning : {surplusText, surplusText, surplusLines}) {
      if (rest.rfind(warning, 0) == 0) rest.erase(0, warning.size());
    }
    const bool verdict = (run.exitCode == 0 || run.exitCode == 1) && rest.size() > 2 &&
                         rest.find("\r\n") == rest.size() - 2;
    const bool report = isReportAfter("", run.exitCode, rest);
    EXPECT_TRUE(verdict || report) << "answer: " << answer << "\noutput: " << run.output;
  }
}

}  // namespace
