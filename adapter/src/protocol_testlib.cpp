// testlib-style systems: checker input output answer [result_file [-appes]]
// Exit 0 accepted, 1 wrong answer, 2 presentation error, 3 checker failure;
// the message on standard error and in the result file, which with -appes
// holds an XML result element. Such systems may show the message to teams:
// it holds the checker's lines once and never a run-time error report.

#include "protocols.h"
#include "standard_options.h"

namespace adapter {

namespace {

const Usage testlibUsage = {
    "input output answer [result_file [-appes]]",
    "Judges output against the task input (testlib-style checker): exit 0 accepted, 1 wrong\n"
    "answer, 2 presentation error, 3 judge error; the message on standard error and in\n"
    "result_file, as an XML result with -appes.\n"};

}  // namespace

namespace {

struct Outcome {
  int code;
  const char* word;  // the message's first word(s)
  const char* xml;   // the XML outcome
};

Outcome outcomeOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::accepted:
      return {0, "ok", "accepted"};
    case Verdict::wrongAnswer:
      return {1, "wrong answer", "wrong-answer"};
    case Verdict::presentationError:
      return {2, "wrong output format", "presentation-error"};
    case Verdict::judgeError:
      break;
  }
  return {3, "FAIL", "fail"};
}

std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The message after the outcome's words, then the checker's lines, never its
// run-time error report, whose addresses tell a team nothing.
std::vector<std::string> testlibLines(const Judgement& j, const Outcome& outcome) {
  std::vector<std::string> lines = {std::string(outcome.word) + " " + j.message};
  lines.insert(lines.end(), j.checkerLines.begin(), j.checkerLines.end());
  return lines;
}

int testlibProgram(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, testlibUsage)) return *code;
  const bool appes = argc == 6 && std::string(argv[5]) == "-appes";
  if (argc < 4 || argc > 6 || (argc == 6 && !appes)) {
    writeStandard(2, usageLine(argv, testlibUsage));
    return outcomeOf(Verdict::judgeError).code;
  }
  const Judgement j = judgeAnswerFile(adapter, argv[1], argv[2]);
  const Outcome outcome = outcomeOf(j.verdict);
  const std::string message = joinLines(testlibLines(j, outcome));
  writeStandard(2, message);
  if (argc >= 5) {
    const std::string result =
        appes ? std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"") +
                    outcome.xml + "\">" + xmlEscaped(message) + "</result>\n"
              : message;
    if (!writeWholeFile(argv[4], result)) {
      writeStandard(2, "FAIL cannot write the result file\n");
      return outcomeOf(Verdict::judgeError).code;
    }
  }
  return outcome.code;
}

}  // namespace

const Protocol testlibProtocol = {testlibProgram, 3};

}  // namespace adapter
