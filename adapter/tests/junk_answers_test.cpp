// Whatever a contestant writes, the verdict is a rejection: never a judge
// error, which a grading system would blame on the checker.

#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"

namespace {

std::string randomBytes(unsigned seed, std::size_t size) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (auto& b : bytes) b = static_cast<char>(generator());
  return bytes;
}

struct Junk {
  const char* name;
  std::string bytes;
};

const Junk junk[] = {
    {"empty", ""},
    {"random bytes", randomBytes(1, 4096)},
    {"random bytes after a count", "1\n" + randomBytes(2, 300)},
    {"NUL byte", std::string(1, '\0')},
    {"byte 0x80", "\x80"},
    {"NaN", "NaN\n1 2 3 1\n"},
    {"infinity", "inf\n"},
    {"end-of-file mark", "\x1A"},
    {"huge number token", std::string(3 << 20, '9')},
    {"huge file of lines",
     [] {
       std::string s;
       for (int i = 0; i < 400000; ++i) s += "1 2 3 1\r\n";
       return s;
     }()},
};

// Every protocol's exit code for a rejection of either kind.
bool rejected(const std::string& protocol, const AdapterRun& run) {
  if (protocol == "kattis") return run.exitCode == 43;
  if (protocol == "cms") return run.exitCode == 0 && run.out == "0.0\n";
  // The message is part of the verdict: an exit code alone may be a start
  // that never reached the adapter.
  if (protocol == "testlib") {
    return (run.exitCode == 1 && run.err.starts_with("wrong answer ")) ||
           (run.exitCode == 2 && run.err.starts_with("wrong output format "));
  }
  return (run.exitCode == 5 || run.exitCode == 4) && !run.out.empty();
}

TEST(JunkAnswers, AreRejectedByEveryProtocol) {
  for (const std::string checker : {"tourcheck", "drillcheck"}) {
    const std::string& task = checker == "tourcheck" ? tourTask : drillTask;
    for (const Junk& j : junk) {
      for (const std::string protocol : {"kattis", "cms", "testlib", "ejudge"}) {
        const Workspace w(task, j.bytes);
        const AdapterRun run = callProtocol(checker, protocol, w);
        EXPECT_TRUE(rejected(protocol, run))
            << checker << "-" << protocol << " on " << j.name << ": exit " << run.exitCode << "\n"
            << run.out << run.err;
      }
    }
  }
}

// A malformed number ends the checker in a run-time error, whose report
// closes with an empty line: the jury reads the report and the conclusion
// after it, and no empty line.
TEST(JunkAnswers, ReachTheJuryWithoutAnEmptyLine) {
  const Workspace w(tourTask, "x\n");
  const AdapterRun cms = callProtocol("tourcheck", "cms", w);
  EXPECT_NE(cms.err.find("ADMIN_MESSAGE: Runtime error 106"), std::string::npos) << cms.err;
  EXPECT_EQ(cms.err.find("ADMIN_MESSAGE: \n"), std::string::npos) << cms.err;
  const AdapterRun ejudge = callProtocol("tourcheck", "ejudge", w);
  EXPECT_NE(ejudge.err.find("Runtime error 106"), std::string::npos) << ejudge.err;
  EXPECT_EQ(ejudge.err.find("\n\n"), std::string::npos) << ejudge.err;
}

}  // namespace
