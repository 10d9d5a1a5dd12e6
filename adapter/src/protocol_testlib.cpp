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
// Built from source with -DCMS (CMS's Polygon loader) or -DEJUDGE (ejudge), a
// testlib checker speaks that system's protocol, and so does this one.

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

enum class Dialect { testlib, cms, ejudge };

#if defined(CMS)
constexpr Dialect builtFor = Dialect::cms;
#elif defined(EJUDGE)
constexpr Dialect builtFor = Dialect::ejudge;
#else
constexpr Dialect builtFor = Dialect::testlib;
#endif

const Usage testlibUsage = {
    "input output answer [result_file [-appes|-APPES]] [--testset NAME] [--group NAME]",
    "Judges output against the task input (testlib-style checker): exit 0 accepted, 1 wrong\n"
    "answer, 2 presentation error, 3 failure; the message on standard error, or in\n"
    "result_file (an XML result with -appes). The answer file must exist; it is not read.\n"};

const Usage testlibCmsUsage = {
    "input correct_output contestant_output [batch|outputonly]",
    "Judges contestant_output against the task input (testlib checker built for CMS): the\n"
    "score on standard output, the contestant's message on the first line of standard error,\n"
    "ADMIN_MESSAGE lines for the administrators; exit 1 for a failure.\n"};

const Usage testlibEjudgeUsage = {
    "input output answer [...]",
    "Judges output against the task input (testlib checker built for ejudge): exit 0\n"
    "accepted, 5 wrong answer, 4 presentation error, 6 failure; the message on standard\n"
    "error. The answer file must exist; it is not read.\n"};

const Usage& usageOf(Dialect dialect) {
  switch (dialect) {
    case Dialect::cms:
      return testlibCmsUsage;
    case Dialect::ejudge:
      return testlibEjudgeUsage;
    case Dialect::testlib:
      break;
  }
  return testlibUsage;
}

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

std::optional<Call> callOf(Dialect dialect, const std::vector<std::string>& a) {
  switch (dialect) {
    case Dialect::cms:
      // CMS's BatchAndOutput task type adds a fourth argument.
      if (a.size() == 3 || (a.size() == 4 && (a[3] == "batch" || a[3] == "outputonly"))) {
        return filesCall(a[0], a[2], a[1]);
      }
      return std::nullopt;
    case Dialect::ejudge:
      if (a.size() >= 3) return filesCall(a[0], a[1], a[2]);
      return std::nullopt;
    case Dialect::testlib:
      break;
  }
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
namespace {

Judgement outputNotFound(const std::string& path, const std::string& reason) {
  Judgement j;
  j.verdict = Verdict::presentationError;
  j.message = printableUtf8("Output file not found: \"" + path + "\"");
  j.juryLines = {j.message + printableUtf8(" (" + reason + ")")};
  return j;
}

// The checker opens the input and the output itself, so they are looked at
// only when its check fails, in testlib's order, to tell a missing output
// (the contestant's) from the rest; the jury's answer, which the checker never
// opens, after them.
Judgement judgeCall(const Adapter& adapter, const Call& call) {
  const Judgement j = judgeAnswerFile(adapter, call.input, call.output);
  if (j.verdict == Verdict::judgeError) {
    if (const auto reason = unreadableFile(call.input)) {
      return judgeError(
          printableUtf8("the task input file " + call.input + " cannot be opened: " + *reason));
    }
    if (const auto reason = unreadableFile(call.output)) {
      return outputNotFound(call.output, *reason);
    }
  }
  if (const auto reason = unreadableFile(call.answer)) {
    return judgeError(
        printableUtf8("the jury's answer file " + call.answer + " cannot be opened: " + *reason));
  }
  return j;
}

}  // namespace

// The message and where it goes.
namespace {

constexpr int failureCode(Dialect dialect) {
  return dialect == Dialect::cms ? 1 : dialect == Dialect::ejudge ? 6 : 3;
}

struct Outcome {
  int code;
  const char* words;  // the message's first word(s)
  const char* xml;    // the XML outcome
};

Outcome outcomeOf(Verdict verdict, Dialect dialect) {
  const bool ejudge = dialect == Dialect::ejudge;
  switch (verdict) {
    case Verdict::accepted:
      return {0, "ok", "accepted"};
    case Verdict::wrongAnswer:
      return {ejudge ? 5 : 1, "wrong answer", "wrong-answer"};
    case Verdict::presentationError:
      return {ejudge ? 4 : 2, "wrong output format", "presentation-error"};
    case Verdict::judgeError:
      break;
  }
  return {failureCode(dialect), "FAIL", "fail"};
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

int reportAsTestlib(const Judgement& j, const Call& call, Dialect dialect) {
  const Outcome outcome = outcomeOf(j.verdict, dialect);
  const std::string message = oneLineMessage(j);
  const std::string stated = std::string(outcome.words) + " " + message;
  const int failed = failureCode(dialect);
  if (!call.resultFile) return writeStandard(2, stated + "\n") ? outcome.code : failed;
  if (!writeWholeFile(*call.resultFile, call.appes ? xmlResult(outcome.xml, message) : message)) {
    writeStandard(2, printableUtf8("FAIL cannot write the result file " + *call.resultFile + ": " +
                                   writeFailureReason()) +
                         " (the message was: " + stated + ")\n");
    return failed;
  }
  return writeStandard(2, "See file to check exit message\n") ? outcome.code : failed;
}

int testlibProgram(const Adapter& adapter, int argc, char** argv) {
  const Usage& usage = usageOf(builtFor);
  if (const auto code = standardOption(argc, argv, usage)) return *code;
  const auto arguments = withoutTestsetAndGroup(argc, argv);
  const auto call = arguments ? callOf(builtFor, *arguments) : std::nullopt;
  if (!call) {
    writeStandard(2, usageLine(argv, usage));
    return failureCode(builtFor);
  }
  const Judgement j = judgeCall(adapter, *call);
  // A failure is "FAIL" and exit 1, as CMS's testlib ends one.
  if (builtFor == Dialect::cms) return reportToCms(j, "FAIL ");
  return reportAsTestlib(j, *call, builtFor);
}

}  // namespace

const Protocol testlibProtocol = {testlibProgram, failureCode(builtFor)};

}  // namespace adapter
