// testlib-style systems (Polygon, Codeforces, Yandex.Contest, PCMS2):
//   checker input output answer [result_file [-appes|-APPES]]
// with "--testset NAME" and "--group NAME" anywhere among them, which newer
// Polygon passes. Exit 0 accepted, 1 wrong answer, 2 presentation error, 3
// failure. The message is one line: on standard error, or in the result file
// (with -appes inside testlib's XML result element) and only a pointer to it
// on standard error. Such systems may show the message to teams: it holds the
// checker's lines once and never a run-time error report.
//
// The files are opened as testlib opens them, the input, the contestant's
// output and the jury's answer in this order: an output that cannot be opened
// is a presentation error, the other two a failure. The jury's answer is not
// read; the checkers compute what they need from the task input.
//
// Built from source with -DCMS (CMS's Polygon loader), -DEJUDGE (ejudge) or
// -DDMOJ (DMOJ's flags for a testlib checker), a testlib checker speaks that
// system's protocol: this form then runs that protocol's program.

#include <optional>
#include <string>
#include <vector>

#include "host_process.h"
#include "judge_errors.h"
#include "message_text.h"
#include "protocols.h"
#include "standard_options.h"

namespace adapter {

namespace {

const Usage testlibUsage = {
    "input output answer [result_file [-appes|-APPES]] [--testset NAME] [--group NAME]",
    "Judges output against the task input (testlib-style checker): exit 0 accepted, 1 wrong\n"
    "answer, 2 presentation error, 3 failure; the message on standard error, or in\n"
    "result_file (an XML result with -appes). The answer file must exist; it is not read.\n"};

constexpr int testlibFailure = 3;

}  // namespace

// The command line.
namespace {

struct Call {
  std::string input;
  std::string output;  // the contestant's
  std::string answer;  // the jury's
  std::optional<std::string> resultFile;
  bool appes = false;
};

Call filesCall(const std::string& input, const std::string& output, const std::string& answer) {
  Call call;
  call.input = input;
  call.output = output;
  call.answer = answer;
  return call;
}

// The arguments once each "--testset NAME" and "--group NAME" is taken out;
// none when a name is missing.
std::optional<std::vector<std::string>> withoutTestsetAndGroup(int argc, char** argv) {
  std::vector<std::string> kept;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word != "--testset" && word != "--group") {
      kept.push_back(word);
      continue;
    }
    if (i + 1 == argc || argv[i + 1][0] == '\0') return std::nullopt;
    ++i;
  }
  return kept;
}

std::optional<Call> callOf(const std::vector<std::string>& a) {
  if (a.size() < 3 || a.size() > 5) return std::nullopt;
  if (a.size() == 5 && a[4] != "-appes" && a[4] != "-APPES") return std::nullopt;
  Call call = filesCall(a[0], a[1], a[2]);
  // An empty name is no result file to testlib.
  if (a.size() >= 4 && !a[3].empty()) call.resultFile = a[3];
  call.appes = a.size() == 5;
  return call;
}

}  // namespace

// The files, in testlib's order.

std::optional<Judgement> outputNotFound(const std::string& path) {
  const auto reason = unreadableFile(path);
  if (!reason) return std::nullopt;
  Judgement j;
  j.verdict = Verdict::presentationError;
  j.message = printableUtf8("Output file not found: \"" + path + "\"");
  j.juryLines = {j.message + printableUtf8(" (" + *reason + ")")};
  return j;
}

// The checker opens the input and the output itself, so they are looked at
// only when its check fails, in testlib's order, to tell a missing output
// (the contestant's) from the rest; the jury's answer, which the checker never
// opens, after them.
Judgement judgeTestlibFiles(const Adapter& adapter, const std::string& input,
                            const std::string& output, const std::string& answer) {
  const Judgement j = judgeAnswerFile(adapter, input, output);
  if (j.verdict == Verdict::judgeError) {
    if (const auto reason = unreadableFile(input)) {
      return judgeError(
          printableUtf8("the task input file " + input + " cannot be opened: " + *reason));
    }
    if (auto missing = outputNotFound(output)) return *missing;
  }
  if (const auto reason = unreadableFile(answer)) {
    return judgeError(
        printableUtf8("the jury's answer file " + answer + " cannot be opened: " + *reason));
  }
  return j;
}

int testlibExitCode(Verdict verdict) {
  switch (verdict) {
    case Verdict::accepted:
      return 0;
    case Verdict::wrongAnswer:
      return 1;
    case Verdict::presentationError:
      return 2;
    case Verdict::judgeError:
      break;
  }
  return testlibFailure;
}

// The message and where it goes.
namespace {

struct Outcome {
  int code;
  const char* words;  // the message's first word(s)
  const char* xml;    // the XML outcome
};

Outcome outcomeOf(Verdict verdict) {
  const int code = testlibExitCode(verdict);
  switch (verdict) {
    case Verdict::accepted:
      return {code, "ok", "accepted"};
    case Verdict::wrongAnswer:
      return {code, "wrong answer", "wrong-answer"};
    case Verdict::presentationError:
      return {code, "wrong output format", "presentation-error"};
    case Verdict::judgeError:
      break;
  }
  return {code, "FAIL", "fail"};
}

// One line, as testlib's message is: the team's message, then the checker's
// lines, never its run-time error report, whose addresses tell a team
// nothing; " | " between them.
std::string oneLineMessage(const Judgement& j) {
  std::string message = j.message;
  for (const auto& line : j.checkerLines) {
    if (!line.empty()) message += " | " + line;
  }
  for (char& c : message) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return message;
}

// What XML 1.0 holds as a character.
bool xmlCharacter(char32_t c) {
  return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// testlib's document. It declares windows-1251, which lacks most letters a
// message may hold (the checkers' Estonian, paths): every character beyond
// ASCII is a numeric character reference, which any XML reader takes in any
// declared encoding, so the document is pure ASCII.
std::string xmlResult(const char* outcome, const std::string& message) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
  xml += outcome;
  xml += "\">";
  for (std::size_t at = 0; at < message.size();) {
    const Decoded d = decodeUtf8(message, at);
    at += d.length == 0 ? 1 : d.length;
    const char32_t c = d.length == 0 || !xmlCharacter(d.codePoint) ? 0xFFFD : d.codePoint;
    switch (c) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '"':
        xml += "&quot;";
        break;
      default:
        if (c < 0x80) {
          xml += static_cast<char>(c);
        } else {
          xml += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
        }
    }
  }
  return xml + "</result>\n";
}

int reportAsTestlib(const Judgement& j, const Call& call) {
  const Outcome outcome = outcomeOf(j.verdict);
  const std::string message = oneLineMessage(j);
  const std::string stated = std::string(outcome.words) + " " + message;
  if (!call.resultFile) return writeStandard(2, stated + "\n") ? outcome.code : testlibFailure;
  if (!writeWholeFile(*call.resultFile, call.appes ? xmlResult(outcome.xml, message) : message)) {
    writeStandard(2, printableUtf8("FAIL cannot write the result file " + *call.resultFile + ": " +
                                   writeFailureReason()) +
                         " (the message was: " + stated + ")\n");
    return testlibFailure;
  }
  return writeStandard(2, "See file to check exit message\n") ? outcome.code : testlibFailure;
}

int testlibProgram(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, testlibUsage)) return *code;
  const auto arguments = withoutTestsetAndGroup(argc, argv);
  const auto call = arguments ? callOf(*arguments) : std::nullopt;
  if (!call) {
    writeStandard(2, usageLine(argv, testlibUsage));
    return testlibFailure;
  }
  const Judgement j = judgeTestlibFiles(adapter, call->input, call->output, call->answer);
  return reportAsTestlib(j, *call);
}

// Unused where a loader's macro names another system's protocol.
[[maybe_unused]] const Protocol testlibOwnProtocol = {testlibProgram, testlibFailure};

}  // namespace

#if defined(CMS)
const Protocol& testlibProtocol = cmsProtocol;
#elif defined(EJUDGE)
const Protocol& testlibProtocol = ejudgeProtocol;
#elif defined(DMOJ)
const Protocol& testlibProtocol = dmojProtocol;
#else
const Protocol& testlibProtocol = testlibOwnProtocol;
#endif

}  // namespace adapter
