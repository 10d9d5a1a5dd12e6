// What only the Win32 programs do: split their own command-line text, open
// files without sharing, name a missing folder and a folder by their own
// codes, and take the end of a pipe as the end of the data. These cases run on
// the Win32 build's programs, started from inside wine by start_exact.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "report_match.h"
#include "run_program.h"

namespace {

const std::string drillTask = "4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n";
const std::string drillAnswer = "1\n2\n";
const std::string tourTask = "3\n0 0\n3 0\n3 4\n";
const std::string tourAnswer = "12\n1 2 3 1\n";
const std::string drillOk = "OK\r\n";
const std::string tourOk = "Korras:  1.200000000000000E+001\r\n";

// The other build's start_exact, or empty when the programs are no Win32 ones.
std::string startExactPath() {
  const char* drive = std::getenv("CHECKERS_PROGRAM_DRIVE");
  const char* folder = std::getenv("CHECKERS_PROGRAM_DIR");
  if (drive == nullptr || folder == nullptr) return {};
  const std::string path = std::string(folder) + "/tests/start_exact.exe";
  return std::filesystem::exists(path) ? path : std::string();
}

// A Linux path as a Win32 program under wine names it.
std::string win32Path(const std::string& path) {
  std::string result = std::getenv("CHECKERS_PROGRAM_DRIVE") + path;
  for (char& byte : result) {
    if (byte == '/') byte = '\\';
  }
  return result;
}

std::string hex(const std::string& bytes) {
  constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  for (const char byte : bytes) {
    text.push_back(digits[static_cast<unsigned char>(byte) >> 4]);
    text.push_back(digits[static_cast<unsigned char>(byte) & 0xF]);
  }
  return text;
}

class Win32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    starter = startExactPath();
    if (starter.empty()) GTEST_SKIP() << "runs on the Win32 build's programs (windows preset)";
  }

  // Starts program with the command-line text `commandLine`, in which every
  // "D\" stands for the test folder; `held` is opened without sharing first,
  // and `input`, when given, arrives through a pipe on standard input.
  ProgramRun start(const char* program, std::string commandLine, const std::string& held = "",
                   const std::string* input = nullptr) {
    const std::string folderName = win32Path(folder.path()) + "\\";
    for (std::size_t at = 0; (at = commandLine.find("D\\", at)) != std::string::npos;) {
      commandLine.replace(at, 2, folderName);
      at += folderName.size();
    }
    std::vector<std::string> arguments = {hex(reportedProgramPath(program)), hex(commandLine),
                                          held.empty() ? "-" : hex(win32Path(held))};
    if (input != nullptr) arguments.push_back(hex(*input));
    return runProgram(starter, arguments);
  }

  std::string starter;
  const TemporaryFolder folder;
};

TEST_F(Win32Test, TheCommandLineTextIsSplitByTheProgram) {
  writeFileBytes(folder.file("task"), drillTask);
  writeFileBytes(folder.file("answer"), drillAnswer);
  writeFileBytes(folder.file("my task"), drillTask);
  writeFileBytes(folder.file("it's"), drillAnswer);
  const std::string usage = usageLine(reportedProgramPath(DRILLCHECK_PATH));
  const struct {
    const char* name;
    std::string commandLine;
    std::string output;
  } cases[] = {
      {"plain", "drillcheck D\\task D\\answer", drillOk},
      {"quoted program path with blanks", "\"C:\\Program Files\\x\\prog.exe\" D\\task D\\answer",
       drillOk},
      {"both quotes", "p \"D\\my task\" \"D\\it's\"", drillOk},
      {"quotes open inside an argument", "p D\\my' 'task D\\an\"sw\"er", drillOk},
      {"doubled quotes stand for nothing", "p D\\ta\"\"sk D\\answer''", drillOk},
      {"control bytes separate",
       "p\tD\\task\x01\x1f"
       "D\\answer\r\n",
       drillOk},
      {"an unclosed quote runs to the end", "p D\\task \"D\\answer", drillOk},
      {"one argument too many", "p D\\task D\\answer \"\"", usage},
      {"one argument", "p \"D\\task D\\answer\"", usage},
      {"no token at all", "", usage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = start(DRILLCHECK_PATH, c.commandLine);
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.exitCode, 0);
  }
}

// A file that another process holds open cannot be opened: a sharing
// violation, read as code 5.
TEST_F(Win32Test, AFileHeldByAnotherProcessIsNotOpened) {
  writeFileBytes(folder.file("task"), drillTask);
  writeFileBytes(folder.file("answer"), drillAnswer);
  const ProgramRun drill = start(DRILLCHECK_PATH, "p D\\task D\\answer", folder.file("answer"));
  EXPECT_EQ(drill.output, "Viga v\x84ljundfaili avamisel.\r\n");
  EXPECT_EQ(drill.exitCode, 0);

  writeFileBytes(folder.file("tour"), tourTask);
  const ProgramRun tour = start(TOURCHECK_PATH, "p D\\tour D\\answer", folder.file("tour"));
  EXPECT_TRUE(matchesWithAddresses(runtimeErrorReport(5, 1), tour.output)) << tour.output;
  EXPECT_EQ(tour.exitCode, 5);
}

TEST_F(Win32Test, OpenFailuresHaveTheirOwnCodes) {
  writeFileBytes(folder.file("answer"), tourAnswer);
  const struct {
    const char* name;
    std::string path;
    int number;
  } cases[] = {
      {"missing file", folder.file("absent"), 2},
      {"missing folder on the path", folder.file("absent/task"), 3},
      {"a folder", folder.path(), 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram(TOURCHECK_PATH, {c.path, folder.file("answer")});
    EXPECT_TRUE(matchesWithAddresses(runtimeErrorReport(c.number, 1), run.output)) << run.output;
    EXPECT_EQ(run.exitCode, c.number);
  }
}

// An empty argument reads standard input; a pipe whose writer has gone ends
// its data there, with no error.
TEST_F(Win32Test, TheEndOfAPipeIsTheEndOfTheData) {
  writeFileBytes(folder.file("answer"), tourAnswer);
  const ProgramRun run = start(TOURCHECK_PATH, "p \"\" D\\answer", "", &tourTask);
  EXPECT_EQ(run.output, tourOk);
  EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
