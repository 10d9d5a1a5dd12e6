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
    {"killed by a signal", "signal 9\nKorras:  1.200000000000000E+001\r\n", "signal 9 (SIGKILL)"},
    {"segmentation fault", "signal 11\n", "signal 11 (SIGSEGV)"},
    {"unknown line", "exit 0\nKorras, aga mitte päris\r\n", "not one of its reports"},
    {"no output", "exit 0\n", "not one of its reports"},
    {"bytes after the last line", "exit 1\nKorduv linn 2\r\nx", "CR LF"},
};

TEST(FailClosed, UnnamedEndingsAreJudgeErrors) {
  for (const Ending& e : endings) {
    {
      const Workspace w(e.script, "12\n1 2 3 1\n");
      const AdapterRun run = callProtocol("scripted", "kattis", w);
      EXPECT_EQ(run.exitCode, 1) << e.name;
      EXPECT_NE(readFile(w.folder + "/judgemessage.txt").find(e.reason), std::string::npos)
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

}  // namespace
