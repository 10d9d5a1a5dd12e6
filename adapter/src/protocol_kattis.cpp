// Kattis problem-package format and DOMjudge:
//   VALIDATOR input judge_answer feedback_dir [flags...] < team_output
// Exit 42 accepted, 43 rejected; anything else is a judge error. The jury
// reads judgemessage.txt, the team teammessage.txt (UTF-8, LF).

#include "message_text.h"
#include "protocols.h"
#include "standard_options.h"

namespace adapter {

namespace {

const Usage kattisUsage = {
    "input judge_answer feedback_dir [flags...] < team_output",
    "Judges the team output on standard input against the task input (Kattis and DOMjudge\n"
    "output validator): exit 42 accepted, 43 rejected, 1 judge error; judgemessage.txt and\n"
    "teammessage.txt in feedback_dir.\n"};

}  // namespace

namespace {

constexpr int accepted = 42;
constexpr int rejected = 43;
constexpr int judgeErrorCode = 1;

// Callers pass the folder with or without a trailing '/'.
std::string inFolder(const std::string& folder, const char* name) {
  return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

}  // namespace

int runKattis(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, kattisUsage)) return *code;
  if (argc < 4) {
    writeAll(2, usageLine(argv, kattisUsage));
    return judgeErrorCode;
  }
  // The judge's answer and the flags do not concern the checkers, which
  // compute what they need from the task input.
  const Judgement j = judgeTeamOutput(adapter, argv[1]);
  const std::string feedback = argv[3];
  std::string failure;
  const auto write = [&](const char* name, const std::string& bytes) {
    if (!writeWholeFile(inFolder(feedback, name), bytes) && failure.empty()) {
      failure = writeFailureReason();
    }
  };
  write("judgemessage.txt", joinLines(j.juryLines));
  write(j.verdict == Verdict::judgeError ? "judgeerror.txt" : "teammessage.txt", j.message + '\n');
  writeAll(2, j.message + '\n');
  if (!failure.empty()) {
    writeAll(2, printableUtf8("judge error: cannot write into the feedback folder " + feedback +
                              ": " + failure) +
                    '\n');
    return judgeErrorCode;
  }
  switch (j.verdict) {
    case Verdict::accepted:
      return accepted;
    case Verdict::wrongAnswer:
    case Verdict::presentationError:
      return rejected;
    case Verdict::judgeError:
      break;
  }
  return judgeErrorCode;
}

}  // namespace adapter
