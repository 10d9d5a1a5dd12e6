// The testlib protocol called as testlib-style systems call a checker, held
// against what testlib itself does with each call: the arguments it takes
// ("--testset NAME" and "--group NAME" wherever they stand, -appes or -APPES,
// 3 to 5 in all), the files it finds missing, and the bytes it leaves in the
// result file and on standard error. Then the testlib one-file source built
// as CMS's and ejudge's loaders build it.

#include <gtest/gtest.h>

#include <optional>

#include "fixtures.h"

namespace {

// In the arguments and the expected bytes, the workspace's paths: {task},
// {out} (the contestant's), {jury}, {result}, {none} (no file), {folder}.
std::string expanded(std::string text, const Workspace& w) {
  // Plain text joining: {result} and {none} get paths here, but nothing is created. {program} is
  // not in this table, so it passes through unchanged and the test has to fill it in.
  const std::pair<std::string, std::string> names[] = {{"{task}", w.task},
                                                       {"{out}", w.answer},
                                                       {"{jury}", w.jury},
                                                       {"{result}", w.folder + "/result"},
                                                       {"{none}", w.folder + "/none"},
                                                       {"{folder}", w.folder}};
  for (const auto& [name, path] : names) {
    // The search resumes from the position the body leaves in at, so one pass replaces each
    // occurrence of this name.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
      text.replace(at, name.size(), path);
      // Steps over the inserted path, so a path that itself contained the name could not be
      // expanded again without end. With the path /w/none, the text "{none}" in quotes matches at
      // 1, and 1 + 7 = 8 is the closing quote.
      at += path.size();
    }
  }
  return text;
}

// Expands word by word, so a path with a space in it stays one argument and an empty word stays an
// empty argument, which the rows with empty names and paths depend on.
std::vector<std::string> expanded(const std::vector<std::string>& words, const Workspace& w) {
  std::vector<std::string> out;
  for (const auto& word : words) out.push_back(expanded(word, w));
  return out;
}

// A tour accepted with a warning (letters beyond ASCII), and a rejected one.
const std::string acceptedTour = "12 x\n1 2 3 1\n";
const std::string rejectedTour = "12\n1 2 2 1\n";
// Holds no verdict word and no final newline: the result file gets exactly these bytes, while the
// rows for standard error put "ok " before them and a newline after.
const std::string acceptedMessage =
    "accepted; the tour's length is 12 | Liigsed sümbolid rea lõpus: surplus text at the end of "
    "the line (a warning only) | Korras:  1.200000000000000E+001: accepted; the number is the "
    "tour's length";
// The same message in the -appes form, ending in a newline. The letters beyond ASCII stand as
// decimal character references, ü as 252 and õ as 245, so the bytes expected here are pure ASCII.
const std::string acceptedXml =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">accepted; "
    "the tour's length is 12 | Liigsed s&#252;mbolid rea l&#245;pus: surplus text at the end of "
    "the line (a warning only) | Korras:  1.200000000000000E+001: accepted; the number is the "
    "tour's length</result>\n";
// All that standard error holds when a usable result file is named; the verdict and message are
// then in the file.
const std::string pointer = "See file to check exit message\n";
// Both the line that refused calls must print and a marker: the test recognises these rows by the
// unexpanded {program} at its head.
const std::string usage =
    "usage: {program} input output answer [result_file [-appes|-APPES]] [--testset NAME] "
    "[--group NAME]\n";
// The system's text for ENOENT, which the adapter's messages must carry word for word.
const std::string noSuchFile = "No such file or directory";

// Rows fill the fields by position, so a new field in the middle would shift each row of the
// table.
struct Call {
  const char* name;
  std::string answer;  // the contestant's output, in {out}
  std::vector<std::string> arguments;
  int exitCode;
  // An empty pair of braces in a row makes this an empty optional, and the file must not exist. An
  // empty string would instead demand a file of no bytes.
  std::optional<std::string> result;  // the result file's bytes; none: no file
  std::string err;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in a failure instead
// of the struct's raw bytes.
void PrintTo(const Call& c, std::ostream* os) {
  *os << c.name;
}

// Exit codes here are 0 accepted, 1 wrong answer, 2 wrong output format, 3 failure or usage.
// Options with a name are taken out before counting: the row "both before and after -appes" passes
// 9 words, loses "--testset s" and "--group -appes", and is left with the allowed 5, the last
// being the real -appes. The strings used here must stay defined above the table, since globals of
// one source file are initialised in order.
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

class TestlibCalls : public testing::TestWithParam<Call> {};

// One run for each row: the placeholders can be filled in only once the workspace exists, so
// arguments and expected bytes are both expanded here.
TEST_P(TestlibCalls, AsTestlibTakesThem) {
  const Call& c = GetParam();
  const Workspace w(tourTask, c.answer);
  const std::string program = adapterPath("tourcheck", "testlib");
  const AdapterRun run = runAdapter(program, expanded(c.arguments, w));
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  // Nothing may reach standard output, whatever the verdict or failure.
  EXPECT_EQ(run.out, "");
  if (c.result) {
    EXPECT_EQ(readFileBytes(w.folder + "/result"), expanded(*c.result, w));
  } else {
    // This also covers rows that do name {result} but are refused, such as the one with six
    // arguments: the call must be turned down before the file is made.
    EXPECT_FALSE(fileExists(w.folder + "/result"));
  }
  std::string err = expanded(c.err, w);
  const std::string usageHead = "usage: {program} ";
  // True just for the usage rows, as expanded() leaves {program} in place.
  if (err.starts_with(usageHead)) {
    // Another system hands the program its own form of the path.
    if (!adaptersOfAnotherBuild()) {
      // The usage line must repeat the path exactly as the program was started with.
      err.replace(0, usageHead.size(), "usage: " + program + " ");
    } else {
      // The path cannot be foretold here, so only the text on either side of it is checked: the
      // head "usage: " and everything from "input output answer" on.
      EXPECT_TRUE(run.err.starts_with("usage: ")) << run.err;
      err = err.substr(usageHead.size());
      EXPECT_TRUE(run.err.ends_with(err)) << run.err;
      // err has lost its head by now, so the comparison of the whole text below must not be
      // reached.
      return;
    }
  }
  EXPECT_EQ(run.err, err);
}

// Tests are numbered by the row's place in the table, from 0, so a row put in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Tour, TestlibCalls, testing::ValuesIn(calls));

}  // namespace

// The testlib source built with -DCMS and -DEJUDGE: this build's programs,
// made beside the tests, not another build's.
namespace {

// The macro's name is also the folder's: CMS and tourcheck give CMS/tourcheck-testlib under the
// builds folder.
std::string loaderBuild(const std::string& macro, const std::string& checker) {
  return std::string(LOADER_BUILDS_DIR) + "/" + macro + "/" + checker + "-testlib";
}

bool anotherBuildUnderTest() {
  return !environmentText("CHECKERS_ADAPTER_DIR").empty();
}

// Carries no expected result, because the cms adapter's own run on the same files supplies it.
struct Judged {
  const char* checker;
  std::string task;
  std::string answer;
};

const Judged judged[] = {
    {"tourcheck", tourTask, acceptedTour},
    {"tourcheck", tourTask, rejectedTour},
    {"drillcheck", "3 10\n1\n6\n6\n-5 10\n0 10\n", "0\n"},
    {"drillcheck", drillTask, "1\n2\n"},
    {"drillcheck", drillTask, ""},
};

// A verdict as the cms adapter gives it, and a failure the same with "FAIL"
// first; a fourth argument (BatchAndOutput's) changes nothing. (No report:
// its addresses are each program's own.)
TEST(TestlibBuiltForCms, SpeaksCmsProtocol) {
  if (anotherBuildUnderTest()) GTEST_SKIP() << "the loader builds are this build's";
  for (const Judged& j : judged) {
    const Workspace w(j.task, j.answer);
    // The jury's answer comes second and the contestant's output third, the reverse of the order
    // the testlib calls above use.
    const AdapterRun cms = runAdapter(adapterPath(j.checker, "cms"), {w.task, w.jury, w.answer});
    // Exit code 0 means only that a verdict was reached, not that the answer was right: a missing
    // output also ends with 0, and a score of 0.0.
    const std::string err = cms.exitCode == 0 ? cms.err : "FAIL " + cms.err;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{w.task, w.jury, w.answer},
          std::vector<std::string>{w.task, w.jury, w.answer, "batch"}}) {
      const AdapterRun run = runAdapter(loaderBuild("CMS", j.checker), arguments);
      EXPECT_EQ(run.exitCode, cms.exitCode) << j.checker << " on " << j.answer << run.err;
      EXPECT_EQ(run.out, cms.out);
      EXPECT_EQ(run.err, err);
    }
  }
}

TEST(TestlibBuiltForCms, FilesAsTestlibFindsThem) {
  if (anotherBuildUnderTest()) GTEST_SKIP() << "the loader builds are this build's";
  const Workspace w(tourTask, acceptedTour);
  const std::string program = loaderBuild("CMS", "tourcheck");
  const std::string none = w.folder + "/none";
  // A missing contestant's output is a verdict against the contestant, so the run succeeds with
  // score 0.0. The message comes twice, the second time on the ADMIN_MESSAGE line with the
  // system's reason added.
  AdapterRun run = runAdapter(program, {w.task, w.jury, none});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "0.0\n");
  EXPECT_EQ(run.err, "Output file not found: \"" + none +
                         "\"\nADMIN_MESSAGE: Output file not found: \"" + none + "\" (" +
                         noSuchFile + ")\n");
  // A missing jury's answer or task input is the judge's failure instead: exit code 1 and no
  // score. The two messages name different files, so only their common head and the path are
  // compared.
  for (const std::vector<std::string>& missing :
       {std::vector<std::string>{w.task, none, w.answer},
        std::vector<std::string>{none, w.jury, w.answer}}) {
    run = runAdapter(program, missing);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("FAIL judge error: the ")) << run.err;
    EXPECT_NE(run.err.find(none + " cannot be opened"), std::string::npos) << run.err;
  }
  // Two arguments are too few. Four are not refused for their number alone: "batch" is taken in
  // the test above, "extra" is not.
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{w.task, w.answer},
        std::vector<std::string>{w.task, w.jury, w.answer, "extra"}}) {
    run = runAdapter(program, wrong);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("usage: ")) << run.err;
  }
}

// ejudge's exit codes, testlib's message; what follows the third argument
// (ejudge's info and folders, or a result file) is not used.
TEST(TestlibBuiltForEjudge, EjudgeExitCodes) {
  if (anotherBuildUnderTest()) GTEST_SKIP() << "the loader builds are this build's";
  struct Ejudge {
    const char* checker;
    std::string task;
    std::string answer;
    std::vector<std::string> arguments;
    int exitCode;
    std::string err;
  };
  // The same kinds of ending as in the testlib table, under other numbers: 0 accepted, 5 wrong
  // answer, 4 wrong output format, 6 failure or usage. The files keep testlib's order, output
  // before jury's answer.
  const Ejudge ejudgeCalls[] = {
      {"drillcheck",
       drillTask,
       "1\n2\n",
       {"{task}", "{out}", "{jury}", "{result}", "-appes"},
       0,
       "ok accepted; the holes are valid and the time is optimal | OK: accepted; the holes are "
       "valid and the time is optimal\n"},
      {"drillcheck",
       drillTask,
       "1\n3\n",
       {"{task}", "{out}", "{jury}"},
       5,
       "wrong answer the piece before hole 1 of the answer is too heavy: it weighs 15, more than "
       "the mass limit 10 | Viga: 1. puuraugule "
       "eelnev kivitükk liiga suur: the piece before hole 1 of the answer is too heavy\n"},
      {"tourcheck",
       tourTask,
       "12\n1 2.0 3 1\n",
       {"{task}", "{out}", "{jury}"},
       4,
       "wrong output format the city number \"2.0\" on line 2 is not an integer\n"},
      {"drillcheck",
       drillTask,
       "1\n2\n",
       {"{task}", "{none}", "{jury}"},
       4,
       "wrong output format Output file not found: \"{none}\"\n"},
      {"tourcheck",
       tourTask,
       acceptedTour,
       {"{task}", "{out}", "{none}"},
       6,
       "FAIL judge error: the jury's answer file {none} cannot be opened: " + noSuchFile + "\n"},
      {"tourcheck", tourTask, acceptedTour, {"{task}", "{out}"}, 6, "usage: "},
  };
  for (const Ejudge& e : ejudgeCalls) {
    const Workspace w(e.task, e.answer);
    const AdapterRun run = runAdapter(loaderBuild("EJUDGE", e.checker), expanded(e.arguments, w));
    EXPECT_EQ(run.exitCode, e.exitCode) << e.checker << " on " << e.answer << run.err;
    EXPECT_EQ(run.out, "");
    // Only the beginning is compared, as the usage row gives no more than "usage: ".
    EXPECT_TRUE(run.err.starts_with(expanded(e.err, w))) << run.err;
    if (e.exitCode != 6) {
      // The first newline must be the last byte. Since these expected texts end in a newline, this
      // and the prefix check together demand equality. On empty output both sides here would be
      // npos, so it is the prefix check that catches that.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // The first row names {result} and -appes, and even then the message goes to standard error
    // and no file appears.
    EXPECT_FALSE(fileExists(w.folder + "/result"));
  }
}

}  // namespace
