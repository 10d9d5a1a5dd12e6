#pragma once
// A golden case: the two files a checker is given, and the bytes and exit code
// a grading system must then see. Most cases are files in task folders
// (task_folders.h); those built by code (large or generated files) are C++
// tables beside their checker's tests, run by the same driver:
//
//   INSTANTIATE_TEST_SUITE_P(Checker, GoldenTest, ::testing::ValuesIn(table), goldenCaseName);

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct GoldenCase {
  std::string name;
  std::string program;  // the checker's path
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

// Runs the case's program on its files: tests/golden_test.cpp.
class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};
