// The testlib protocol called as testlib-style systems call a checker, held
// against what testlib itself does with each call: the arguments it takes
// ("--testset NAME" and "--group NAME" wherever they stand, -appes or -APPES,
// 3 to 5 in all), the files it finds missing, and the bytes it leaves in the
// result file and on standard error. Then the systems that build the testlib
// form with a macro of their own (CMS, ejudge, DMOJ): a table of each one's
// cases, run against its binary adapter and against the testlib form built
// as its loader builds it, which runs the same protocol.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "fixtures.h"

namespace {

// In the arguments and the expected bytes, the workspace's paths: {task},
// {out} (the contestant's), {jury}, {result}, {none} (no file), {folder}.
std::string expanded(std::string text, const Workspace& w) {
  // The word {program} is not in this table, so it passes through unchanged; the usage checks put
  // the program's path in its place later.
  const std::pair<std::string, std::string> names[] = {{"{task}", w.task},
                                                       {"{out}", w.answer},
                                                       {"{jury}", w.jury},
                                                       {"{result}", w.folder + "/result"},
                                                       {"{none}", w.folder + "/none"},
                                                       {"{folder}", w.folder}};
  // Each name gets a pass of its own over the text, so a later pass also reads the paths that
  // earlier ones put in. This holds as long as no workspace path itself contains one of the names
  // in braces.
  for (const auto& [name, path] : names) {
    // A name may occur more than once or not at all: find gives npos once no further one is left,
    // and text without names comes back as it was.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
      text.replace(at, name.size(), path);
      // Go on after the path just inserted, so that its own bytes are not searched again for this
      // name. With the folder /tmp/w, "{none}/result" becomes "/tmp/w/none/result" and the search
      // resumes at position 11, the slash before "result".
      at += path.size();
    }
  }
  return text;
}

// The same for a whole argument list, word by word. Empty words stay in the list as empty
// arguments, which the cases for an empty path, an empty result file name and an empty group name
// depend on.
std::vector<std::string> expanded(const std::vector<std::string>& words, const Workspace& w) {
  std::vector<std::string> out;
  for (const auto& word : words) out.push_back(expanded(word, w));
  return out;
}

// A tour accepted with a warning (letters beyond ASCII), and a rejected one.
const std::string acceptedTour = "12 x\n1 2 3 1\n";
// City 2 stands twice in the second line, which is what the expected "city 2 is visited twice"
// refers to. The first line is the well-formed 12, so no warning joins the message.
const std::string rejectedTour = "12\n1 2 2 1\n";
// Three parts joined by " | ". It has neither the outcome word nor a line end, because the result
// file must hold exactly this, while the cases that expect it on standard error add "ok " before
// it and a newline after it.
const std::string acceptedMessage =
    "accepted; the tour's length is 12 | Liigsed sümbolid rea lõpus: surplus text at the end of "
    "the line (a warning only) | Korras:  1.200000000000000E+001: accepted; the number is the "
    "tour's length";
// The same message in the -appes form. The letters beyond ASCII are numeric character references
// here (ü is 252, õ is 245), so the bytes stay plain ASCII under the declared windows-1251. Unlike
// the plain result file, this one ends in a newline.
const std::string acceptedXml =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">accepted; "
    "the tour's length is 12 | Liigsed s&#252;mbolid rea l&#245;pus: surplus text at the end of "
    "the line (a warning only) | Korras:  1.200000000000000E+001: accepted; the number is the "
    "tour's length</result>\n";
// What standard error holds in place of the message whenever the message went to a result file.
const std::string pointer = "See file to check exit message\n";
// expanded() leaves {program} alone; the test replaces it by the path it started, or checks only
// the text around it. The cases recognise a usage text by its beginning, so that beginning must
// stay the same here and in the test.
const std::string usage =
    "usage: {program} input output answer [result_file [-appes|-APPES]] [--testset NAME] "
    "[--group NAME]\n";
// The system's text for ENOENT, which the expected messages carry after the path. It is defined
// above the tables because they join it into their strings while they are initialised, in order of
// definition.
const std::string noSuchFile = "No such file or directory";

// One call and everything it must leave behind. The arguments, the result and the standard error
// text may hold the names in braces, which are expanded only once the test has its workspace. An
// empty pair of braces for the result means that no file may exist, which differs from an empty
// string: that would demand a file of no bytes.
struct Call {
  const char* name;
  std::string answer;  // the contestant's output, in {out}
  std::vector<std::string> arguments;
  int exitCode;
  std::optional<std::string> result;  // the result file's bytes; none: no file
  std::string err;
};

// GoogleTest finds this by the argument's type, so it has to stand in the namespace of Call. A
// failing case is then reported by its name instead of a dump of its bytes.
void PrintTo(const Call& c, std::ostream* os) {
  *os << c.name;
}

// Exit codes: 0 accepted, 1 wrong answer, 2 wrong output format, 3 a judge's failure or a wrong
// call. The options with a name count as pairs that are taken out before the rest is counted: in
// "both before and after -appes" nine words less two pairs leave five, and the last -appes is the
// group's name, not the option. With both output and answer missing the code is 2, since the
// output is looked at first.
const Call calls[] = {
    {"three arguments",
     acceptedTour,
     {"{task}", "{out}", "{jury}"},
     0,
     {},
     "ok " + acceptedMessage + "\n"},
    {"result file: the message alone",
     acceptedTour,
     {"{task}", "{out}", "{jury}", "{result}"},
     0,
     acceptedMessage,
     pointer},
    {"-appes",
     acceptedTour,
     {"{task}", "{out}", "{jury}", "{result}", "-appes"},
     0,
     acceptedXml,
     pointer},
    {"-APPES",
     acceptedTour,
     {"{task}", "{out}", "{jury}", "{result}", "-APPES"},
     0,
     acceptedXml,
     pointer},
    {"an empty result file name is none",
     acceptedTour,
     {"{task}", "{out}", "{jury}", ""},
     0,
     {},
     "ok " + acceptedMessage + "\n"},
    {"--testset first",
     acceptedTour,
     {"--testset", "tests", "{task}", "{out}", "{jury}"},
     0,
     {},
     "ok " + acceptedMessage + "\n"},
    {"--group between the files",
     acceptedTour,
     {"{task}", "--group", "g1", "{out}", "{jury}", "{result}"},
     0,
     acceptedMessage,
     pointer},
    {"both before and after -appes",
     acceptedTour,
     {"{task}", "{out}", "{jury}", "{result}", "--testset", "s", "-appes", "--group", "-appes"},
     0,
     acceptedXml,
     pointer},
    {"wrong answer",
     rejectedTour,
     {"{task}", "{out}", "{jury}"},
     1,
     {},
     "wrong answer city 2 is visited twice | Korduv linn 2: city 2 is visited twice\n"},
    {"wrong answer, -appes",
     rejectedTour,
     {"{task}", "{out}", "{jury}", "{result}", "-appes"},
     1,
     "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"wrong-answer\">city 2 "
     "is visited twice | Korduv linn 2: city 2 is visited twice</result>\n",
     pointer},
    {"two arguments", acceptedTour, {"{task}", "{out}"}, 3, {}, usage},
    {"six arguments",
     acceptedTour,
     {"{task}", "{out}", "{jury}", "{result}", "-appes", "x"},
     3,
     {},
     usage},
    {"a fifth that is not -appes",
     acceptedTour,
     {"{task}", "{out}", "{jury}", "{result}", "-Appes"},
     3,
     {},
     usage},
    {"--testset without its name",
     acceptedTour,
     {"{task}", "{out}", "{jury}", "--testset"},
     3,
     {},
     usage},
    {"--group with an empty name",
     acceptedTour,
     {"{task}", "{out}", "{jury}", "--group", ""},
     3,
     {},
     usage},
    {"missing output",
     acceptedTour,
     {"{task}", "{none}", "{jury}"},
     2,
     {},
     "wrong output format Output file not found: \"{none}\"\n"},
    {"missing output, -appes",
     acceptedTour,
     {"{task}", "{none}", "{jury}", "{result}", "-appes"},
     2,
     "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = "
     "\"presentation-error\">Output file not found: &quot;{none}&quot;</result>\n",
     pointer},
    {"a folder as the output",
     acceptedTour,
     {"{task}", "{folder}", "{jury}"},
     2,
     {},
     "wrong output format Output file not found: \"{folder}\"\n"},
    {"an empty output path",
     acceptedTour,
     {"{task}", "", "{jury}"},
     2,
     {},
     "wrong output format Output file not found: \"\"\n"},
    {"missing answer",
     acceptedTour,
     {"{task}", "{out}", "{none}"},
     3,
     {},
     "FAIL judge error: the jury's answer file {none} cannot be opened: " + noSuchFile + "\n"},
    {"missing answer, -appes",
     acceptedTour,
     {"{task}", "{out}", "{none}", "{result}", "-appes"},
     3,
     "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"fail\">judge error: the "
     "jury's answer file {none} cannot be opened: " +
         noSuchFile + "</result>\n",
     pointer},
    {"a folder as the answer",
     acceptedTour,
     {"{task}", "{out}", "{folder}"},
     3,
     {},
     "FAIL judge error: the jury's answer file {folder} cannot be opened: it is a folder\n"},
    {"missing input",
     acceptedTour,
     {"{none}", "{out}", "{jury}"},
     3,
     {},
     "FAIL judge error: the task input file {none} cannot be opened: " + noSuchFile + "\n"},
    // testlib opens the input, the output and the answer in this order.
    {"missing input and output",
     acceptedTour,
     {"{none}", "{none}", "{jury}"},
     3,
     {},
     "FAIL judge error: the task input file {none} cannot be opened: " + noSuchFile + "\n"},
    {"missing output and answer",
     acceptedTour,
     {"{task}", "{none}", "{none}"},
     2,
     {},
     "wrong output format Output file not found: \"{none}\"\n"},
    {"result file that cannot be written",
     acceptedTour,
     {"{task}", "{out}", "{jury}", "{none}/result"},
     3,
     {},
     "FAIL cannot write the result file {none}/result: " + noSuchFile + " (the message was: ok " +
         acceptedMessage + ")\n"},
};

// Empty on purpose: it only ties the parameter type to the suite's name. The cases share no state
// through it, as each test makes its own workspace.
class TestlibCalls : public testing::TestWithParam<Call> {};

// Runs the testlib adapter once for the case, then holds the exit code, both streams and the
// result file against the row.
TEST_P(TestlibCalls, AsTestlibTakesThem) {
  const Call& c = GetParam();
  // It has to come before any expansion, since the paths put in are its own, and it must last
  // until the result file has been read. The check that no result file exists also needs a folder
  // that held none before the run.
  const Workspace w(tourTask, c.answer);
  const std::string program = adapterPath("tourcheck", "testlib");
  const AdapterRun run = runAdapter(program, expanded(c.arguments, w));
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  // This form says nothing on standard output in any case, not even in a usage error; the verdict
  // goes to standard error or to the result file.
  EXPECT_EQ(run.out, "");
  // A row can name {result} among its arguments and still expect no file: with six arguments the
  // call is refused, and nothing may be left at that path.
  if (c.result) {
    // The expected bytes are expanded too, because a message can quote a path, as the -appes row
    // for a missing output does with {none}.
    EXPECT_EQ(readFileBytes(w.folder + "/result"), expanded(*c.result, w));
  } else {
    EXPECT_FALSE(fileExists(w.folder + "/result"));
  }
  std::string err = expanded(c.err, w);
  const std::string usageHead = "usage: {program} ";
  // Only the usage rows begin this way; every other text goes straight to the exact comparison at
  // the end.
  if (err.starts_with(usageHead)) {
    // Another system hands the program its own form of the path.
    if (!adaptersOfAnotherBuild()) {
      // The program prints the path it was started by, so with that path filled in the usage text
      // is compared whole, like any other message.
      err.replace(0, usageHead.size(), "usage: " + program + " ");
    } else {
      // Only the two ends are compared here, "usage: " and everything after the program's path;
      // what stands between them is left open. The return then skips the exact comparison, which
      // the unknown path would make fail.
      EXPECT_TRUE(run.err.starts_with("usage: ")) << run.err;
      err = err.substr(usageHead.size());
      EXPECT_TRUE(run.err.ends_with(err)) << run.err;
      return;
    }
  }
  EXPECT_EQ(run.err, err);
}

// Without a name generator the tests are numbered by their place in the table, so a row put in the
// middle shifts the numbers of those after it, and a filter that picks a test by number then picks
// another.
INSTANTIATE_TEST_SUITE_P(Tour, TestlibCalls, testing::ValuesIn(calls));

}  // namespace

// The systems whose loaders build the testlib form with their macro.
namespace {

// For "CMS" and "tourcheck" this gives CMS/tourcheck-testlib under the loader builds' folder. The
// file name ends in -testlib for every system, because only the macro, and with it the folder,
// differs.
std::string loaderBuild(const std::string& macro, const std::string& checker) {
  return std::string(LOADER_BUILDS_DIR) + "/" + macro + "/" + checker + "-testlib";
}

// True when CHECKERS_ADAPTER_DIR holds any text. The loader builds do not come from that folder,
// so their tests are skipped then rather than run on programs that are not under test.
bool anotherBuildUnderTest() {
  return !environmentText("CHECKERS_ADAPTER_DIR").empty();
}

// A drill task, not an answer. With the output "0" the checker reports that a correct solution has
// a better time than the model solution, so the fault is the judges' and each system must get its
// failure code, not a wrong answer.
const std::string beatsTheOptimum = "3 10\n1\n6\n6\n-5 10\n0 10\n";

// Like Call, but the row also picks the checker and the task, and standard output has a text of
// its own. There is no result file field: expectCall demands for every row that no further file
// appears.
struct SystemCall {
  const char* name;
  const char* checker;
  std::string task;
  std::string answer;  // the contestant's output, in {out}
  std::vector<std::string> arguments;
  int exitCode;
  // Standard output and error, with the workspace's paths as above; text that
  // ends in "…" is the beginning only (a run-time error report's addresses
  // are each program's own).
  std::string out;
  std::string err;
};

// As for Call, it gives the row's name in failure reports; without it the whole structure would be
// printed.
void PrintTo(const SystemCall& c, std::ostream* os) {
  *os << c.name;
}

// Compares one stream in one of three ways: a usage text of another build by its two ends, a text
// ending in "…" by its beginning, and any other text exactly. The expected text comes already
// expanded except for {program}, and by value because it is cut or filled in here.
void expectText(const std::string& actual, std::string expected, const std::string& program) {
  const std::string usageHead = "usage: {program} ";
  if (expected.starts_with(usageHead)) {
    // Another system hands the program its own form of the path.
    if (adaptersOfAnotherBuild()) {
      EXPECT_TRUE(actual.starts_with("usage: ")) << actual;
      EXPECT_TRUE(actual.ends_with(expected.substr(usageHead.size()))) << actual;
      return;
    }
    expected.replace(0, usageHead.size(), "usage: " + program + " ");
  }
  // The mark is one character but three bytes in UTF-8, so its length is taken from the string and
  // not written as 1. "Runtime error 106 at 0x…" is cut to "Runtime error 106 at 0x", and whatever
  // address follows is accepted.
  const std::string beginning = "…";
  if (expected.ends_with(beginning)) {
    expected.resize(expected.size() - beginning.size());
    EXPECT_TRUE(actual.starts_with(expected)) << actual;
  } else {
    EXPECT_EQ(actual, expected);
  }
}

// The call as the system makes it; no file is left beside the workspace's
// own (DMOJ's sandbox refuses every file written, and no other system asks
// for one).
void expectCall(const SystemCall& c, const std::string& program) {
  const Workspace w(c.task, c.answer);
  const AdapterRun run = runAdapter(program, expanded(c.arguments, w));
  // The same row may run against two programs, so a failure names the program and shows both
  // streams.
  EXPECT_EQ(run.exitCode, c.exitCode) << program << "\n" << run.out << run.err;
  // Expansion comes first, so that the paths are already in place when the text is compared, and
  // {program} is still there for expectText to recognise.
  expectText(run.out, expanded(c.out, w), program);
  expectText(run.err, expanded(c.err, w), program);
  std::size_t files = 0;
  // Counts the entries directly in the folder; a new subfolder would count as one more, whatever
  // it holds.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(w.folder)) ++files;
  // The three are the task, the contestant's output and the jury's answer. A stray result file
  // would make it four, and a deleted input would show as two.
  EXPECT_EQ(files, 3u) << program;
}

// The parts of acceptedMessage again, but each on a line of its own on standard error: the first
// stands bare, and the others carry the ADMIN_MESSAGE prefix.
const std::string acceptedCms =
    "accepted; the tour's length is 12\n"
    "ADMIN_MESSAGE: Liigsed sümbolid rea lõpus: surplus text at the end of the line (a warning "
    "only)\n"
    "ADMIN_MESSAGE: Korras:  1.200000000000000E+001: accepted; the number is the tour's length\n";
// The correct output stands before the contestant's here, the reverse of the testlib, ejudge and
// DMOJ order, so rows cannot be copied between the tables without swapping {jury} and {out}.
const std::string cmsUsage =
    "usage: {program} input correct_output contestant_output [batch|outputonly]\n";

// CMS: input, correct output, contestant's output, and BatchAndOutput's kind.
// CMS makes every file it passes: one that is missing is a judge error.
const SystemCall cmsCalls[] = {
    {"accepted",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{jury}", "{out}"},
     0,
     "1.0\n",
     acceptedCms},
    {"batch",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{jury}", "{out}", "batch"},
     0,
     "1.0\n",
     acceptedCms},
    {"outputonly",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{jury}", "{out}", "outputonly"},
     0,
     "1.0\n",
     acceptedCms},
    {"wrong answer",
     "tourcheck",
     tourTask,
     rejectedTour,
     {"{task}", "{jury}", "{out}"},
     0,
     "0.0\n",
     "city 2 is visited twice\nADMIN_MESSAGE: Korduv linn 2: city 2 is visited twice\n"},
    {"presentation error",
     "tourcheck",
     tourTask,
     "12\n1 2.0 3 1\n",
     {"{task}", "{jury}", "{out}"},
     0,
     "0.0\n",
     "the city number \"2.0\" on line 2 is not an integer\n"
     "ADMIN_MESSAGE: Runtime error 106 at 0x…"},
    {"the checker's failure",
     "drillcheck",
     beatsTheOptimum,
     "0\n",
     {"{task}", "{jury}", "{out}"},
     1,
     "",
     "judge error: !!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!…"},
    {"missing contestant's output",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{jury}", "{none}"},
     1,
     "",
     "judge error: the answer file {none} cannot be read: run-time error 2 (file not found)\n"
     "ADMIN_MESSAGE: judge error: the answer file {none} cannot be read: run-time error 2 (file "
     "not found)\nADMIN_MESSAGE: Runtime error 2 at 0x…"},
    {"missing correct output",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{none}", "{out}"},
     1,
     "",
     "judge error: the jury's answer file {none} cannot be opened: " + noSuchFile +
         "\nADMIN_MESSAGE: judge error: the jury's answer file {none} cannot be opened: " +
         noSuchFile + "\n"},
    {"missing input",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{none}", "{jury}", "{out}"},
     1,
     "",
     "judge error: run-time error 2 (file not found)…"},
    {"two arguments", "tourcheck", tourTask, acceptedTour, {"{task}", "{jury}"}, 1, "", cmsUsage},
    {"a fourth that is no kind",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{jury}", "{out}", "extra"},
     1,
     "",
     cmsUsage},
};

// In these rows the exit code tells only whether the check worked. A judged answer, right or
// wrong, ends with 0 and its score, "1.0" or "0.0", on standard output; a failure or a wrong call
// ends with 1 and leaves standard output empty, so no score can be mistaken for a verdict.
class CmsCalls : public testing::TestWithParam<SystemCall> {};

TEST_P(CmsCalls, BinaryAdapter) {
  expectCall(GetParam(), adapterPath(GetParam().checker, "cms"));
}

// Runs the very same rows as the binary adapter, so the two ways of serving CMS cannot drift apart
// unnoticed. A change to a row is a demand on both programs.
TEST_P(CmsCalls, TestlibFormBuiltAsCmsBuildsIt) {
  // GTEST_SKIP returns from the test body, so the loader build is not even started.
  if (anotherBuildUnderTest()) GTEST_SKIP() << "the loader builds are this build's";
  expectCall(GetParam(), loaderBuild("CMS", GetParam().checker));
}

INSTANTIATE_TEST_SUITE_P(Cms, CmsCalls, testing::ValuesIn(cmsCalls));

const std::string acceptedDrill = "accepted; the holes are valid and the time is optimal\n";
// The jury's line on standard error, which differs from the contestant's text by the "OK: " in
// front.
const std::string acceptedDrillJury = "OK: accepted; the holes are valid and the time is optimal\n";
// The contestant's text for the output "1 3", with the figures: 15 against a limit of 10. The
// jury's line in the same row is the checker's own wording and has no figures.
const std::string slowDrill =
    "the piece before hole 1 of the answer is too heavy: it weighs 15, more than the mass limit "
    "10\n";
// Without a line end, because standard output gets it followed by a newline, while standard error
// gets the system's reason in parentheses first.
const std::string notFound = "Output file not found: \"{none}\"";
// A judge's failure reads the same on both streams, so the rows use this text twice.
const std::string juryMissing =
    "judge error: the jury's answer file {none} cannot be opened: " + noSuchFile + "\n";

// ejudge: input and output, then the correct answer (with use_corr), the
// information file and the archive's folders where the problem asks for
// them.
const SystemCall ejudgeCalls[] = {
    {"two arguments",
     "drillcheck",
     drillTask,
     "1\n2\n",
     {"{task}", "{out}"},
     0,
     acceptedDrill,
     acceptedDrillJury},
    {"three",
     "drillcheck",
     drillTask,
     "1\n2\n",
     {"{task}", "{out}", "{jury}"},
     0,
     acceptedDrill,
     acceptedDrillJury},
    {"six",
     "drillcheck",
     drillTask,
     "1\n2\n",
     {"{task}", "{out}", "{jury}", "{jury}", "{folder}", "{folder}"},
     0,
     acceptedDrill,
     acceptedDrillJury},
    {"wrong answer",
     "drillcheck",
     drillTask,
     "1\n3\n",
     {"{task}", "{out}", "{jury}"},
     5,
     slowDrill,
     "Viga: 1. puuraugule eelnev kivitükk liiga suur: the piece before hole 1 of the answer is "
     "too heavy\n"},
    {"presentation error",
     "tourcheck",
     tourTask,
     "12\n1 2.0 3 1\n",
     {"{task}", "{out}", "{jury}"},
     4,
     "the city number \"2.0\" on line 2 is not an integer\n",
     "Runtime error 106 at 0x…"},
    {"the checker's failure",
     "drillcheck",
     beatsTheOptimum,
     "0\n",
     {"{task}", "{out}", "{jury}"},
     6,
     "judge error: !!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!…",
     "judge error: !!!!! Korrektsel…"},
    {"missing output",
     "drillcheck",
     drillTask,
     "1\n2\n",
     {"{task}", "{none}", "{jury}"},
     4,
     notFound + "\n",
     notFound + " (" + noSuchFile + ")\n"},
    {"a folder as the output",
     "drillcheck",
     drillTask,
     "1\n2\n",
     {"{task}", "{folder}", "{jury}"},
     4,
     "Output file not found: \"{folder}\"\n",
     "Output file not found: \"{folder}\" (it is a folder)\n"},
    {"missing output and correct answer",
     "drillcheck",
     drillTask,
     "1\n2\n",
     {"{task}", "{none}", "{none}"},
     4,
     notFound + "\n",
     notFound + " (" + noSuchFile + ")\n"},
    {"missing correct answer",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{out}", "{none}"},
     6,
     juryMissing,
     juryMissing},
    {"missing input",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{none}", "{out}", "{jury}"},
     6,
     "judge error: run-time error 2 (file not found)…",
     "judge error: run-time error 2…"},
    {"one argument",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}"},
     6,
     "",
     "usage: {program} input output [correct] [info]\n"},
};

// Exit codes in these rows: 0 accepted, 5 wrong answer, 4 presentation error, 6 the check itself
// failed, which includes a wrong call. A missing output gives 4 even when the correct answer is
// missing too, so the contestant's file has to be looked at before the jury's.
class EjudgeCalls : public testing::TestWithParam<SystemCall> {};

TEST_P(EjudgeCalls, BinaryAdapter) {
  expectCall(GetParam(), adapterPath(GetParam().checker, "ejudge"));
}

TEST_P(EjudgeCalls, TestlibFormBuiltAsEjudgeBuildsIt) {
  if (anotherBuildUnderTest()) GTEST_SKIP() << "the loader builds are this build's";
  expectCall(GetParam(), loaderBuild("EJUDGE", GetParam().checker));
}

INSTANTIATE_TEST_SUITE_P(Ejudge, EjudgeCalls, testing::ValuesIn(ejudgeCalls));

// Expected on standard output, with standard error empty, unlike the usage texts of the other
// systems. A fourth argument is refused here, although the plain testlib form takes it as the
// result file.
const std::string dmojUsage = "usage: {program} input output answer\n";

// DMOJ (type: testlib): input, output, answer; testlib's exit codes and files,
// the message on standard output, which DMOJ shows, or logs on exit 3.
const SystemCall dmojCalls[] = {
    {"accepted",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{out}", "{jury}"},
     0,
     "accepted; the tour's length is 12\n",
     "Liigsed sümbolid rea lõpus: surplus text at the end of the line (a warning only)\n"
     "Korras:  1.200000000000000E+001: accepted; the number is the tour's length\n"},
    {"wrong answer",
     "tourcheck",
     tourTask,
     rejectedTour,
     {"{task}", "{out}", "{jury}"},
     1,
     "city 2 is visited twice\n",
     "Korduv linn 2: city 2 is visited twice\n"},
    {"presentation error",
     "tourcheck",
     tourTask,
     "12\n1 2.0 3 1\n",
     {"{task}", "{out}", "{jury}"},
     2,
     "the city number \"2.0\" on line 2 is not an integer\n",
     "Runtime error 106 at 0x…"},
    {"missing output",
     "drillcheck",
     drillTask,
     "1\n2\n",
     {"{task}", "{none}", "{jury}"},
     2,
     notFound + "\n",
     notFound + " (" + noSuchFile + ")\n"},
    {"the checker's failure",
     "drillcheck",
     beatsTheOptimum,
     "0\n",
     {"{task}", "{out}", "{jury}"},
     3,
     "judge error: !!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!…",
     "judge error: !!!!! Korrektsel…"},
    {"missing answer",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{out}", "{none}"},
     3,
     juryMissing,
     juryMissing},
    {"missing input",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{none}", "{out}", "{jury}"},
     3,
     "judge error: the task input file {none} cannot be opened: " + noSuchFile + "\n",
     "judge error: the task input file {none} cannot be opened: " + noSuchFile + "\n"},
    {"a result file",
     "tourcheck",
     tourTask,
     acceptedTour,
     {"{task}", "{out}", "{jury}", "{result}"},
     3,
     dmojUsage,
     ""},
    {"two arguments", "tourcheck", tourTask, acceptedTour, {"{task}", "{out}"}, 3, dmojUsage, ""},
};

// These rows have a single test, as no binary adapter for DMOJ is run here. When another build is
// under test the whole suite is therefore skipped, whereas the CMS and ejudge suites still run
// their binary adapters.
class DmojCalls : public testing::TestWithParam<SystemCall> {};

TEST_P(DmojCalls, TestlibFormBuiltAsDmojBuildsIt) {
  if (anotherBuildUnderTest()) GTEST_SKIP() << "the loader builds are this build's";
  expectCall(GetParam(), loaderBuild("DMOJ", GetParam().checker));
}

INSTANTIATE_TEST_SUITE_P(Dmoj, DmojCalls, testing::ValuesIn(dmojCalls));

}  // namespace
