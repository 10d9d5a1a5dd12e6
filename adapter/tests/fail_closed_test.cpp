// A checker that ends in a way the mapping does not name gives a judge error
// in every protocol: a stand-in checker plays the endings the real ones never
// show.

#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

struct Ending {
  const char* name;
  std::string script;  // the stand-in's task input file
  const char* reason;
};

const Ending endings[] = {
    {"a fault after a verdict", "fault\nKorras:  1.200000000000000E+001\r\n", "not one of"},
    {"an invalid memory access", "fault\n", "run-time error 216"},
    {"a run-time error no answer causes", "error 3\n", "run-time error 3"},
    {"unknown line", "exit 0\nKorras, aga mitte päris\r\n", "not one of its reports"},
    {"no output", "exit 0\n", "not one of its reports"},
    {"bytes after the last line", "exit 1\nKorduv linn 2\r\n" + std::string(300, 'x'), "CR LF"},
    {"a line of 3000 bytes", "exit 0\n" + std::string(3000, 'x') + "\r\n", "not one of"},
    {"more than a megabyte", "exit 0\n" + std::string(3 << 19, 'x'), "more than 1048576 bytes"},
};

// However much a checker writes, the jury's message stays short.
TEST(FailClosed, OutputOfAnySizeGivesAShortMessage) {
  std::string lines = "exit 0\n";
  for (int i = 0; i < 800; ++i) lines += std::string(1000, 'y') + "\r\n";
  const Workspace w(lines, "12\n1 2 3 1\n");
  const AdapterRun run = callProtocol("scripted", "kattis", w);
  EXPECT_EQ(run.exitCode, 1);
  const std::string jury = readFileBytes(w.folder + "/judgemessage.txt");
  EXPECT_LT(jury.size(), 50000u);
  EXPECT_NE(jury.find("… and 700 more lines"), std::string::npos);
}

TEST(FailClosed, UnnamedEndingsAreJudgeErrors) {
  for (const Ending& e : endings) {
    {
      const Workspace w(e.script, "12\n1 2 3 1\n");
      const AdapterRun run = callProtocol("scripted", "kattis", w);
      EXPECT_EQ(run.exitCode, 1) << e.name;
      EXPECT_NE(readFileBytes(w.folder + "/judgemessage.txt").find(e.reason), std::string::npos)
          << e.name;
      EXPECT_FALSE(fileExists(w.folder + "/teammessage.txt"));
    }
    const std::pair<const char*, int> others[] = {{"cms", 1}, {"testlib", 3}, {"ejudge", 6}};
    for (const auto& [protocol, code] : others) {
      const Workspace w(e.script, "12\n1 2 3 1\n");
      const AdapterRun run = callProtocol("scripted", protocol, w);
      EXPECT_EQ(run.exitCode, code) << e.name << " through " << protocol;
      EXPECT_NE(run.err.find(e.reason), std::string::npos) << run.err;
    }
  }
}

// The report's closing empty line, and any empty line of output that is no
// report, never reach the jury as an empty line.
TEST(FailClosed, TheJuryReadsNoEmptyLine) {
  for (const char* script : {"error 3\n", "exit 0\nKorras\r\n\r\n"}) {
    const Workspace w(script, "12\n1 2 3 1\n");
    const AdapterRun cms = callProtocol("scripted", "cms", w);
    EXPECT_EQ(cms.exitCode, 1) << script;
    EXPECT_EQ(cms.err.find("ADMIN_MESSAGE: \n"), std::string::npos) << cms.err;
    const AdapterRun ejudge = callProtocol("scripted", "ejudge", w);
    EXPECT_EQ(ejudge.exitCode, 6) << script;
    EXPECT_EQ(ejudge.err.find("\n\n"), std::string::npos) << ejudge.err;
  }
}

}  // namespace
