// testlib-style systems: checker input output answer [result_file [-appes]]
// Exit 0 accepted, 1 wrong answer, 2 presentation error, 3 checker failure;
// the message on standard error and in the result file, which with -appes
// holds an XML result element.

#include "protocols.h"

namespace adapter {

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

}  // namespace

int runTestlib(const Adapter& adapter, int argc, char** argv) {
  const bool appes = argc == 6 && std::string(argv[5]) == "-appes";
  if (argc < 4 || argc > 6 || (argc == 6 && !appes)) {
    writeAll(2, std::string("usage: ") + argv[0] + " input output answer [result_file [-appes]]\n");
    return outcomeOf(Verdict::judgeError).code;
  }
  const Judgement j = judgeAnswerFile(adapter, argv[1], argv[2]);
  const Outcome outcome = outcomeOf(j.verdict);
  // The summary after the outcome's words, the jury's lines after it.
  std::vector<std::string> lines = {std::string(outcome.word) + " " + j.summary};
  lines.insert(lines.end(), j.juryLines.begin(), j.juryLines.end());
  const std::string message = joinLines(lines);
  writeAll(2, message);
  if (argc >= 5) {
    const std::string result =
        appes ? std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"") +
                    outcome.xml + "\">" + xmlEscaped(message) + "</result>\n"
              : message;
    if (!writeWholeFile(argv[4], result)) {
      writeAll(2, "FAIL cannot write the result file\n");
      return outcomeOf(Verdict::judgeError).code;
    }
  }
  return outcome.code;
}

}  // namespace adapter
