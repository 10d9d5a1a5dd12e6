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

constexpr int kattisAccepted = 42;
constexpr int kattisRejected = 43;
constexpr int kattisJudgeError = 1;

// Callers pass the folder with or without a trailing '/'.
std::string inFolder(const std::string& folder, const char* name) {
  return folder.back() == '/' ? folder + name : folder + '/' + name;
}

int kattisCode(Verdict verdict) {
  switch (verdict) {
    case Verdict::accepted:
      return kattisAccepted;
    case Verdict::wrongAnswer:
    case Verdict::presentationError:
      return kattisRejected;
    case Verdict::judgeError:
      break;
  }
  return kattisJudgeError;
}

// The verdict's files: the jury's message and the team's, or the judge
// error's in place of the team's. Each is a new file; the one not written is
// removed, so that a folder used again holds no message of another check.
bool writeFeedback(const std::string& folder, const Judgement& j) {
  const bool failed = j.verdict == Verdict::judgeError;
  const std::string message = j.message + '\n';
  return writeWholeFile(inFolder(folder, "judgemessage.txt"), joinLines(j.juryLines)) &&
         writeWholeFile(inFolder(folder, "teammessage.txt"), failed ? "" : message) &&
         writeWholeFile(inFolder(folder, "judgeerror.txt"), failed ? message : "");
}

// Standard error stays empty on success: DOMjudge appends it to
// judgemessage.txt, which says it all.
int kattisProgram(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, kattisUsage)) return *code;
  if (argc < 4) {
    writeStandard(2, usageLine(argv, kattisUsage));
    return kattisJudgeError;
  }
  const std::string feedback = argv[3];
  // Joined with a file name, an empty folder's name is the root folder.
  if (feedback.empty()) {
    writeStandard(
        2, "judge error: the feedback folder's name is empty\n" + usageLine(argv, kattisUsage));
    return kattisJudgeError;
  }
  // The judge's answer and the flags do not concern the checkers, which
  // compute what they need from the task input.
  const Judgement j = judgeTeamOutput(adapter, argv[1]);
  if (!writeFeedback(feedback, j)) {
    writeStandard(2, printableUtf8("judge error: cannot write into the feedback folder " +
                                   feedback + ": " + writeFailureReason()) +
                         '\n');
    return kattisJudgeError;
  }
  return kattisCode(j.verdict);
}

}  // namespace

const Protocol kattisProtocol = {kattisProgram, kattisJudgeError};

}  // namespace adapter
