#pragma once
// A golden case: the two files a checker is given, and the bytes and exit code
// a grading system must then see.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "report_match.h"
#include "run_program.h"

struct GoldenCase {
  const char* name;
  std::string input;
  std::string answer;
  std::string output;  // "0x????????" stands for any address
  int exitCode;
};

// Failing cases show their name, not the record's bytes.
inline void PrintTo(const GoldenCase& c, std::ostream* out) {
  *out << c.name;
}

inline std::string goldenCaseName(const ::testing::TestParamInfo<GoldenCase>& info) {
  return info.param.name;
}

inline void expectGoldenRun(const char* program, const GoldenCase& c) {
  const ProgramRun run = runOnFiles(program, c.input, c.answer);
  EXPECT_TRUE(matchesWithAddresses(c.output, run.output)) << "expected:\n"
                                                          << c.output << "actual:\n"
                                                          << run.output;
  EXPECT_EQ(run.exitCode, c.exitCode);
}
