// Kattis problem-package format and DOMjudge:
//   VALIDATOR input judge_answer feedback_dir [flags...] < team_output
// Exit 42 accepted, 43 rejected; anything else is a judge error. The jury
// reads judgemessage.txt, the team teammessage.txt (UTF-8, LF).

#include "message_text.h"
#include "protocols.h"

namespace adapter {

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
  if (argc < 4) {
    writeAll(2, std::string("usage: ") + argv[0] +
                    " input judge_answer feedback_dir [flags...] < team_output\n");
    return judgeErrorCode;
  }
  // The judge's answer and the flags do not concern the checkers, which
  // compute what they need from the task input.
  const Judgement j = judgeAnswer(adapter, argv[1], AnswerSource{});
  const std::string feedback = argv[3];
  std::string failure;
  const auto write = [&](const char* name, const std::string& bytes) {
    if (!writeWholeFile(inFolder(feedback, name), bytes) && failure.empty()) {
      failure = writeFailureReason();
    }
  };
  write("judgemessage.txt", joinLines(j.juryLines));
  write(j.verdict == Verdict::judgeError ? "judgeerror.txt" : "teammessage.txt", j.summary + '\n');
  writeAll(2, j.summary + '\n');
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
