// Each protocol end to end with the real checkers: argument order, standard
// input, exit codes, the files and streams written and their encoding.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixtures.h"
#include "message_text.h"

// Runs the adapter programs as child processes and compares exit codes, both output streams and
// the files they leave with what each judging protocol demands. Tables of task and answer texts
// feed one parameterised test, which judges each row under four protocols; the separate tests
// after it cover command lines, folders, long paths, huge lines and broken streams. Expected
// outcomes pass through one small enumeration, which a function per protocol, or the CMS checks in
// the test itself, turns into codes. Each test writes its input into a workspace first, then runs
// the adapter, then reads the results from that same workspace.
extern char** environ;

namespace {

// The outcome a table row expects, free of protocol. Not every protocol can tell all four apart,
// so the code functions may give two outcomes the same number.
enum Expect { accepted, wrong, presentation, judgeError };

// The exit codes (and CMS scores) of each protocol for each verdict.
int kattisCode(Expect e) {
  // Wrong and presentation both fall through to 43, so under this protocol only the messages show
  // which of the two it was.
  return e == accepted ? 42 : e == judgeError ? 1 : 43;
}
int testlibCode(Expect e) {
  // All four outcomes stay distinct here: 0, 1, 2 and 3, in the order of the enumerators.
  return e == accepted ? 0 : e == wrong ? 1 : e == presentation ? 2 : 3;
}
int ejudgeCode(Expect e) {
  // The two rejections run against the order of the testlib codes: wrong is 5 and presentation is
  // 4. Judge error is 6.
  return e == accepted ? 0 : e == wrong ? 5 : e == presentation ? 4 : 6;
}

// One row of the tables below. The same row is judged under every protocol, so its texts must hold
// for all of them.
struct Check {
  const char* name;
  const char* checker;
  // The text of the task input file, not its path. The value noTaskFile stands for a workspace
  // without that file, and the testlib block compares against it to choose its expected message.
  std::string task;
  std::string answer;
  Expect expect;
  const char* message;  // part of the jury's message, as UTF-8
  const char* team;     // part of the team's message; a judge error has none
};

// What a team may be shown holds no run-time error and no code address.
bool teamSafe(const std::string& text) {
  // The first letter is left out of both phrases so that "Runtime error" and "runtime error" match
  // alike, as do "Run-time error" and "run-time error".
  return text.find("0x") == std::string::npos && text.find("untime error") == std::string::npos &&
         text.find("un-time error") == std::string::npos;
}

// GoogleTest finds this overload through the argument's type and uses it to describe the
// parameter. Without it a failure would show the raw bytes of the row instead of its name.
void PrintTo(const Check& c, std::ostream* os) {
  *os << c.name;
}

// Holds no state of its own: each protocol's block in the test makes what it needs, so rows and
// protocols cannot influence each other through the fixture.
class EveryProtocol : public testing::TestWithParam<Check> {};

// Judges the row four times, one block per protocol, each with a fresh workspace, so that files
// left by one adapter cannot satisfy the checks on the next. The checks are EXPECT and not ASSERT:
// a failure in one protocol still lets the others run and report.
TEST_P(EveryProtocol, GivesTheVerdictAndItsMessage) {
  const Check& c = GetParam();
  {
    const Workspace w(c.task, c.answer);
    const AdapterRun run = callProtocol(c.checker, "kattis", w);
    EXPECT_EQ(run.exitCode, kattisCode(c.expect)) << run.err;
    const std::string jury = readFileBytes(w.folder + "/judgemessage.txt");
    EXPECT_NE(jury.find(c.message), std::string::npos) << jury;
    EXPECT_TRUE(validUtf8(jury));
    EXPECT_EQ(jury.find('\r'), std::string::npos);
    // Comparing two truth values tests both directions: a verdict must leave a team message, and a
    // judge error must leave none at all.
    EXPECT_EQ(fileExists(w.folder + "/teammessage.txt"), c.expect != judgeError);
    if (c.expect != judgeError) {
      const std::string team = readFileBytes(w.folder + "/teammessage.txt");
      EXPECT_NE(team.find(c.team), std::string::npos) << team;
      EXPECT_TRUE(teamSafe(team)) << team;
    }
  }
  {
    const Workspace w(c.task, c.answer);
    const AdapterRun run = callProtocol(c.checker, "cms", w);
    // The exit code tells only whether judging worked. A rejected answer exits with 0 just as an
    // accepted one does, and the score on standard output makes the difference; a judge error must
    // print no score.
    EXPECT_EQ(run.exitCode, c.expect == judgeError ? 1 : 0);
    EXPECT_EQ(run.out, c.expect == judgeError ? "" : c.expect == accepted ? "1.0\n" : "0.0\n");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(cmsAcceptsLines(run.err)) << run.err;
    // The first line is what the contestant sees, and the lines after it are for administrators.
    // That is why the jury's message is sought in the whole text, but the ban on run-time errors
    // and addresses covers this line alone. If there is no line feed, find gives npos and substr
    // takes everything.
    const std::string contestant = run.err.substr(0, run.err.find('\n'));
    // A judge error row has an empty team text, which find locates at position 0, so this check
    // then passes whatever the line says.
    EXPECT_NE(contestant.find(c.team), std::string::npos) << contestant;
    if (c.expect != judgeError) {
      EXPECT_TRUE(teamSafe(contestant)) << contestant;
    }
  }
  {
    const Workspace w(c.task, c.answer);
    const AdapterRun run = callProtocol(c.checker, "testlib", w);
    EXPECT_EQ(run.exitCode, testlibCode(c.expect));
    // Teams may see this message: a verdict's holds the team's words and
    // the checker's lines once, never the report. A missing task input file
    // is found, as testlib finds it, before the checker runs.
    const char* said = c.expect != judgeError ? c.team
                       : c.task == noTaskFile ? "the task input file"
                                              : c.message;
    // Three cases: a verdict shows the team's words; a missing task shows "the task input file",
    // so the row's "run-time error 2" is not sought here; any other judge error shows the row's
    // own message.
    EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
    if (c.expect != judgeError) {
      EXPECT_TRUE(teamSafe(run.err)) << run.err;
    }
    // Applies to judge errors too, which the check above leaves out. They may name a run-time
    // error, but no address set off by two spaces may appear.
    EXPECT_EQ(run.err.find("  0x"), std::string::npos) << run.err;
  }
  {
    const Workspace w(c.task, c.answer);
    const AdapterRun run = callProtocol(c.checker, "ejudge", w);
    EXPECT_EQ(run.exitCode, ejudgeCode(c.expect));
    // The jury's message may be on either stream, so the two are joined before the search. The
    // next check is stricter: standard output must open with the team's words. An empty team text,
    // as in judge error rows, is a prefix of anything.
    EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << run.out << run.err;
    EXPECT_TRUE(run.out.starts_with(c.team)) << run.out;
  }
}

// An answer is a declared length, then a route that returns to its start. In "wrong length" the
// tolerance is 1e-5 of 12, that is 0.00012, and 12.0002 is off by 0.0002, so it fails. In "leg
// beyond a double" both coordinates fit, but their distance of 2e308 does not. "malformed task"
// and "coordinate beyond a double" pair a bad task with an equally bad answer: the judge error
// must win, or a contestant would be blamed for the task's fault.
INSTANTIATE_TEST_SUITE_P(
    Tour, EveryProtocol,
    testing::Values(
        Check{"accepted", "tourcheck", tourTask, "12\n1 2 3 1\n", accepted,
              "Korras:  1.200000000000000E+001: accepted", "accepted; the tour's length is 12"},
        Check{"accepted with warnings", "tourcheck", tourTask, "12 x\n1 2 3 1 4\n\n", accepted,
              "Liigsed sümbolid rea lõpus: surplus text", "accepted; the tour's length is 12"},
        Check{"short route", "tourcheck", tourTask, "12\n1 2 3\n", wrong,
              "Enneaegne rea lõpp: the route line ends",
              "the route on line 2 ends before all N+1 city numbers"},
        Check{"no such city", "tourcheck", tourTask, "12\n1 4 3 1\n", wrong,
              "Lubamatu linn 4: city number 4", "4 on line 2 is not a city of the task"},
        Check{"start", "tourcheck", tourTask, "12\n2 1 3 2\n", wrong, "Lubamatu alguspunkt 2",
              "the tour starts at city 2, not at city 1"},
        Check{"end", "tourcheck", tourTask, "12\n1 2 3 2\n", wrong, "Lubamatu lõpp-punkt 2",
              "the tour ends at city 2, not at city 1"},
        Check{"repeat", "tourcheck", tourTask, "12\n1 2 2 1\n", wrong,
              "Korduv linn 2: city 2 is visited twice", "city 2 is visited twice"},
        Check{"wrong length", "tourcheck", tourTask, "12.0002\n1 2 3 1\n", wrong,
              "Vale pikkus  1.200020000000000E+001, peaks olema  1.200000000000000E+001",
              "the declared length 12.0002 is not the tour's length 12: they differ by 0.0002, "
              "more than the tolerance of 0.00012 (1e-5 of the tour's length)"},
        Check{"malformed number", "tourcheck", tourTask, "12\n1 2.0 3 1\n", presentation,
              "so the answer caused this error",
              "the city number \"2.0\" on line 2 is not an integer"},
        Check{"length beyond a double", "tourcheck", tourTask, "1e999\n1 2 3 1\n", presentation,
              "so the answer caused this error",
              "the length \"1e999\" on line 1 is beyond the range of a double"},
        Check{"length beyond a double, route line longer than a pipe holds", "tourcheck", tourTask,
              "1e999\n1 2 3 1" + std::string(100000, ' ') + "\n", presentation,
              "so the answer caused this error",
              "the length \"1e999\" on line 1 is beyond the range of a double"},
        // The length's read ends the run: the malformed route after it is never read.
        Check{"length beyond the extended range, route malformed", "tourcheck", tourTask,
              "1e5000\n1 x\n", presentation, "so the answer caused this error",
              "the length \"1e5000\" on line 1 is beyond the range of a double"},
        Check{"zero times a power beyond the extended range, city beyond 32 bits", "tourcheck",
              tourTask, "0E6000\n10000000000\n", presentation, "so the answer caused this error",
              "the length \"0E6000\" on line 1 is zero, but its exponent is beyond the range of "
              "a double"},
        Check{"leg beyond a double", "tourcheck", "2\n-1e308 0\n1e308 0\n", "1\n1 2 1\n",
              judgeError, "in leg 1 of the tour: the task's coordinates are at fault", ""},
        Check{"missing task", "tourcheck", noTaskFile, "12\n1 2 3 1\n", judgeError,
              "run-time error 2 (file not found)", ""},
        Check{"malformed task", "tourcheck", "3\n0 0\nx 0\n3 4\n", "x\n", judgeError,
              "run-time error 106 (malformed number): the task input", ""},
        Check{"too many cities", "tourcheck", "101\n", "12\n1 2 3 1\n", judgeError,
              "run-time error 201", ""},
        Check{"coordinate beyond a double", "tourcheck", "2\n0 0\n1e999 0\n", "1e999\n1 2 1\n",
              judgeError, "run-time error 205 (floating-point overflow): the task input", ""}));

// An answer is a hole count, then one hole number per line. The sample task has N = 4, so a count
// of 4 is just past the greatest allowed, 3. The missing and malformed task rows reuse the answer
// that the first row accepts, so only the task can cause their result. A valid answer faster than
// the least time is no success: it shows that the reference time is wrong, hence a judge error.
INSTANTIATE_TEST_SUITE_P(
    Drill, EveryProtocol,
    testing::Values(
        Check{"ok", "drillcheck", drillTask, "1\n2\n", accepted, "OK: accepted",
              "accepted; the holes are valid and the time is optimal"},
        Check{"slow", "drillcheck", drillTask, "2\n1\n3\n", wrong, "Puurimisaeg pole optimaalne.",
              "the holes are valid, but their drilling time 9 is more than the least time 3"},
        Check{"last piece", "drillcheck", drillTask, "0\n", wrong,
              "Viimase kivitüki mass liiga suur.: the last piece is too heavy",
              "the last piece is too heavy"},
        Check{"piece before a hole", "drillcheck", drillTask, "1\n3\n", wrong,
              "Viga: 1. puuraugule eelnev kivitükk liiga suur",
              "the piece before hole 1 of the answer is too heavy"},
        Check{"not increasing", "drillcheck", drillTask, "2\n2\n2\n", wrong,
              "Viga: 2. puuraugu number pole eelmisest suurem",
              "hole 2 of the answer is not greater than the one before"},
        Check{"not a joint", "drillcheck", drillTask, "1\n4\n", wrong,
              "Viga: 1. puuraugu number ei sobi", "hole 1 of the answer is not a joint"},
        Check{"count out of range", "drillcheck", drillTask, "4\n", wrong,
              "Viga: puuraukude arv ei sobi.", "the hole count 4 is not within 0 to N-1 = 3"},
        Check{"count unreadable", "drillcheck", drillTask, "", presentation,
              "Viga puuraukude arvu leidmisel.", "the output is empty"},
        Check{"hole unreadable", "drillcheck", drillTask, "1\nx\n", presentation,
              "Viga 1. puuraugu numbri leidmisel", "hole 1, \"x\" on line 2, is not an integer"},
        Check{"beats the optimum", "drillcheck", "3 10\n1\n6\n6\n-5 10\n0 10\n", "0\n", judgeError,
              "näidislahendusest parem aeg !!!!!: a valid answer beats", ""},
        Check{"missing task", "drillcheck", noTaskFile, "1\n2\n", judgeError, "run-time error 2",
              ""},
        Check{"malformed task", "drillcheck", "4 10\n4\nx\n", "1\n2\n", judgeError,
              "run-time error 106 (malformed number): the task input", ""},
        Check{"too many blocks", "drillcheck", "1001 10\n", "0\n", judgeError, "run-time error 201",
              ""}));

TEST(Kattis, FeedbackFolderWithAndWithoutSlashAndExtraFlags) {
  // The folder name is joined with file names, so both spellings must lead to the same files.
  for (const std::string slash : {"", "/"}) {
    const Workspace w(tourTask, "12\n1 2 2 1\n");
    // The second argument names no existing file, so a normal verdict shows that the adapter can
    // do without it. The flags after the folder must not change the verdict or count as a wrong
    // call.
    const AdapterRun run = runAdapter(
        adapterPath("tourcheck", "kattis"),
        {w.task, "/nonexistent", w.folder + slash, "case_sensitive", "float_tolerance", "1e-6"},
        w.answer);
    EXPECT_EQ(run.exitCode, 43);
    // Whole-file comparison, unlike the substring searches in the table test: the jury's file
    // holds the checker's own words before the explanation, and the team's file holds the
    // explanation alone.
    EXPECT_EQ(readFileBytes(w.folder + "/judgemessage.txt"),
              "Korduv linn 2: city 2 is visited twice\n");
    EXPECT_EQ(readFileBytes(w.folder + "/teammessage.txt"), "city 2 is visited twice\n");
  }
}

TEST(Kattis, MissingFeedbackFolderOrArgumentsIsAJudgeError) {
  // The answer is a correct one, so the exit code 1 in both calls can come only from the folder
  // that does not exist or from the argument that is lacking.
  const Workspace w(tourTask, "12\n1 2 3 1\n");
  EXPECT_EQ(
      runAdapter(adapterPath("tourcheck", "kattis"), {w.task, w.task, w.folder + "/none"}, w.answer)
          .exitCode,
      1);
  EXPECT_EQ(runAdapter(adapterPath("drillcheck", "kattis"), {w.task, w.task}, w.answer).exitCode,
            1);
}

// An empty name joined with a file's is a path in the root folder: a wrong
// call, which writes nowhere.
TEST(Kattis, EmptyFeedbackFolderNameIsAWrongCall) {
  const Workspace w(tourTask, "12\n1 2 3 1\n");
  // If the root folder already holds such a file, its presence proves nothing about this run, and
  // the check below is left out.
  const bool before = fileExists("/judgemessage.txt") || fileExists("/teammessage.txt");
  const AdapterRun run =
      runAdapter(adapterPath("tourcheck", "kattis"), {w.task, w.task, ""}, w.answer, w.folder);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.starts_with("judge error: the feedback folder's name is empty\nusage: "))
      << run.err;
  // The unlink clears away what a failing adapter wrote. Otherwise the next run would find the
  // file, take it for an older one and skip this check.
  if (!before) {
    for (const char* path : {"/judgemessage.txt", "/teammessage.txt"}) {
      EXPECT_FALSE(fileExists(path)) << path;
      ::unlink(path);
    }
  }
}

// A folder used again: each message is a new file, never the old one emptied
// in place (whose blocks the system writes out before it lets the check go
// on), and a message the check has none for does not survive from another.
TEST(Kattis, FeedbackFolderUsedAgain) {
  const Workspace w(tourTask, "12\n1 2 2 1\n");
  const std::string jury = w.folder + "/judgemessage.txt";
  const std::string kept = w.folder + "/kept";
  for (const char* name : {"/judgemessage.txt", "/teammessage.txt", "/judgeerror.txt"}) {
    writeFileBytes(w.folder + name, "old\n");
  }
  // A hard link gives the old file a second name. Had the adapter emptied and refilled the file in
  // place, the text under this name would change too; "old" surviving here shows that a new file
  // took the name. ASSERT, because the later check means nothing without the link.
  ASSERT_EQ(::link(jury.c_str(), kept.c_str()), 0);
  AdapterRun run = callProtocol("tourcheck", "kattis", w);
  EXPECT_EQ(run.exitCode, 43);
  EXPECT_EQ(readFileBytes(jury), "Korduv linn 2: city 2 is visited twice\n");
  EXPECT_EQ(readFileBytes(kept), "old\n");
  EXPECT_EQ(readFileBytes(w.folder + "/teammessage.txt"), "city 2 is visited twice\n");
  EXPECT_FALSE(fileExists(w.folder + "/judgeerror.txt"));

  const std::string task = w.task;
  // The second run uses the same folder, now with a task of too many cities. The team message left
  // by the first run must disappear, since a judge error has none, and judgeerror.txt must come
  // back.
  writeFileBytes(task, "101\n");
  run = callProtocol("tourcheck", "kattis", w);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(readFileBytes(w.folder + "/judgeerror.txt").find("run-time error 201"),
            std::string::npos);
  EXPECT_FALSE(fileExists(w.folder + "/teammessage.txt"));
}

TEST(Cms, MessageLinesAndAdministratorLines) {
  const Workspace w(tourTask, "12 x\n1 2 3 1\n");
  const AdapterRun run = callProtocol("tourcheck", "cms", w);
  EXPECT_EQ(run.out, "1.0\n");
  // The exact text fixes the order as well: the contestant's line first, then the warning, then
  // the verdict, each of the latter two behind its own ADMIN_MESSAGE prefix.
  EXPECT_EQ(run.err,
            "accepted; the tour's length is 12\n"
            "ADMIN_MESSAGE: Liigsed sümbolid rea lõpus: surplus text at the end of the line (a "
            "warning only)\n"
            "ADMIN_MESSAGE: Korras:  1.200000000000000E+001: accepted; the number is the tour's "
            "length\n");
  // The protocol needs three paths, with the contestant's output last. Two are a wrong call,
  // although both files exist.
  EXPECT_EQ(runAdapter(adapterPath("tourcheck", "cms"), {w.task, w.answer}).exitCode, 1);
  // An answer file the system did not make is its fault, not the contestant's.
  const AdapterRun missing =
      runAdapter(adapterPath("tourcheck", "cms"), {w.task, w.task, w.folder + "/none"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
}

// What CMS rejects in a message, as its rules list it (U+0000-U+0008,
// U+000A-U+001F, U+007F-U+00BF), at each edge, and letters it takes: the
// tests' account of it (cmsAcceptsLines) and the adapter's form alike.
TEST(Cms, MessageCharactersAsCmsListsThem) {
  // The zero character needs the count constructor, because a string made from the literal "\\0"
  // would be empty. C2 BF is U+00BF, the last character rejected, and C3 80 is U+00C0, the first
  // one taken after it. The final entry is U+FFFD, the replacement itself, which must be
  // acceptable or replacing would not help.
  const std::pair<std::string, bool> characters[] = {{std::string(1, '\0'), false},
                                                     {"\x08", false},
                                                     {"\t", true},
                                                     {"\n", false},
                                                     {"\x1F", false},
                                                     {" ", true},
                                                     {"~", true},
                                                     {"\x7F", false},
                                                     {"\xC2\x80", false},
                                                     {"\xC2\xA0", false},
                                                     {"\xC2\xBF", false},
                                                     {"\xC3\x80", true},
                                                     {"ü", true},
                                                     {"ä", true},
                                                     {"õ", true},
                                                     {"\xEF\xBF\xBD", true}};
  for (const auto& [character, taken] : characters) {
    // The line feed is the exception: between "a" and "b" it merely splits the text into two
    // lines, each acceptable. Within a single message, as the next check has it, it must be
    // replaced.
    EXPECT_EQ(cmsAcceptsLines("a" + character + "b\n"), taken || character == "\n")
        << testing::PrintToString(character);
    // A rejected character becomes one U+FFFD, however many bytes it has: the two bytes C2 80 give
    // one replacement, not two.
    EXPECT_EQ(adapter::cmsAcceptable(character), taken ? character : "\uFFFD")
        << testing::PrintToString(character);
  }
}

TEST(Testlib, ResultFilePlainAndXml) {
  const Workspace w(drillTask, "2\n2\n2\n");
  const std::string result = w.folder + "/result";
  AdapterRun run =
      runAdapter(adapterPath("drillcheck", "testlib"), {w.task, w.answer, w.jury, result});
  EXPECT_EQ(run.exitCode, 1);
  // With a fourth argument the message goes to that file, and standard error carries only this
  // pointer to it.
  EXPECT_EQ(run.err, "See file to check exit message\n");
  EXPECT_EQ(readFileBytes(result),
            "hole 2 of the answer is not greater than the one before | "
            "Viga: 2. puuraugu number pole eelmisest suurem: hole 2 of the answer is not greater "
            "than the one before");

  const Workspace fail("3 10\n1\n6\n6\n-5 10\n0 10\n", "0\n");
  // Writes to the same result path as the run before, so the checks on both the start and the end
  // of the text also show that nothing of the earlier, plain message remains.
  run = runAdapter(adapterPath("drillcheck", "testlib"),
                   {fail.task, fail.answer, fail.jury, result, "-appes"});
  EXPECT_EQ(run.exitCode, 3);
  const std::string xml = readFileBytes(result);
  // The declared encoding, windows-1251, has no "ä", so the letter must be written as the
  // character reference 228, its Unicode number.
  EXPECT_TRUE(
      xml.starts_with("<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"fail\">"
                      "judge error: !!!!! Korrektsel lahendusel on "
                      "n&#228;idislahendusest parem aeg !!!!!"))
      << xml;
  EXPECT_TRUE(xml.ends_with("</result>\n"));

  // Text the XML could not hold as it is: "<", "&" and the quotes around a path.
  const Workspace odd(drillTask, "1\n2\n");
  run = runAdapter(adapterPath("drillcheck", "testlib"),
                   {odd.task, odd.folder + "/<none>&", odd.jury, result, "-appes"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(readFileBytes(result).find("Output file not found: &quot;" + odd.folder +
                                       "/&lt;none&gt;&amp;&quot;</result>"),
            std::string::npos)
      << readFileBytes(result);
  // The first call of this test gave 1 for the same files, so the 3 here comes from the fifth
  // argument: "-xml" is not a flag the adapter knows, and that makes it a wrong call.
  EXPECT_EQ(
      runAdapter(adapterPath("drillcheck", "testlib"), {w.task, w.answer, w.jury, result, "-xml"})
          .exitCode,
      3);
}

TEST(Ejudge, TwoOrMoreArgumentsAndTheDecidingTextFirst) {
  const Workspace w(drillTask, "1\n3\n");
  // Two arguments are enough, and further ones must change neither the code nor the text.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{w.task, w.answer},
        std::vector<std::string>{w.task, w.answer, w.jury, w.jury}}) {
    const AdapterRun run = runAdapter(adapterPath("drillcheck", "ejudge"), arguments);
    EXPECT_EQ(run.exitCode, 5);
    // The piece weighs 15 against a limit of 10. The comparison is exact, so nothing but the
    // deciding text may stand on standard output.
    EXPECT_EQ(run.out,
              "the piece before hole 1 of the answer is too heavy: it weighs 15, more than the "
              "mass limit 10\n");
  }
  EXPECT_EQ(runAdapter(adapterPath("drillcheck", "ejudge"), {w.task}).exitCode, 6);
}

}  // namespace

// Judging folders can be deep; the checker itself takes paths of 255 bytes.
TEST(Kattis, TaskPathLongerThanTheCheckerTakes) {
  const Workspace w(tourTask, "12\n1 2 3 1\n");
  std::string deep = w.folder;
  // Each round adds 16 characters, so a workspace path of 20 ends at 308, well past the checker's
  // 255, while every single folder name stays short enough for the file system. The folders are
  // made one by one because mkdir does not create parents.
  while (deep.size() < 300) {
    deep += "/testcase-folder";
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  }
  writeFileBytes(deep + "/testdata.in", tourTask);
  const AdapterRun run = runAdapter(adapterPath("tourcheck", "kattis"),
                                    {deep + "/testdata.in", "/nonexistent", w.folder}, w.answer);
  EXPECT_EQ(run.exitCode, 42) << run.err;
  // The checker cannot even be run from a folder that is not there.
  const AdapterRun missing =
      runAdapter(adapterPath("tourcheck", "kattis"),
                 {deep + "/none/testdata.in", "/nonexistent", w.folder}, w.answer);
  EXPECT_EQ(missing.exitCode, 1);
  // Error 3, not the error 2 of a missing file in an existing folder: here the folder itself is
  // absent.
  EXPECT_NE(readFileBytes(w.folder + "/judgemessage.txt").find("run-time error 3 (path not found)"),
            std::string::npos);
}

// A relative answer path names the file in the folder the system started the
// adapter in, however long the task's path: never a namesake beside the task.
TEST(EveryPathProtocol, RelativeAnswerBesideALongTaskPath) {
  const Workspace w(tourTask, "12\n1 2 3 1\n");
  std::string deep = w.folder;
  while (deep.size() < 300) {
    deep += "/testcase-folder";
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  }
  const std::string task = deep + "/testdata.in";
  writeFileBytes(task, tourTask);
  // One call per protocol that takes the answer as a path. The field accepted is an exit code
  // here, not the enumerator of the same name.
  struct Call {
    const char* protocol;
    std::vector<std::string> arguments;
    int accepted;
  };
  // The answer's place differs: second for testlib and ejudge, third for CMS. It is a bare name,
  // so its meaning depends on the folder the adapter is started in, which the run below sets to
  // the workspace.
  const Call calls[] = {{"testlib", {task, "answer", w.jury}, 0},
                        {"cms", {task, w.jury, "answer"}, 0},
                        {"ejudge", {task, "answer"}, 0}};
  // Without the decoy, an adapter looking beside the task finds no answer; with it, it finds one
  // that visits city 2 twice. Both passes must accept the real answer.
  for (const bool decoy : {false, true}) {
    // A rejected answer of the same name beside the task.
    if (decoy) writeFileBytes(deep + "/answer", "12\n1 2 2 1\n");
    for (const Call& call : calls) {
      const AdapterRun run =
          runAdapter(adapterPath("tourcheck", call.protocol), call.arguments, "", w.folder);
      EXPECT_EQ(run.exitCode, call.accepted) << call.protocol << " decoy " << decoy << run.err;
      // Needed beside the exit code: CMS exits with 0 for a rejected answer too, so only the
      // message would betray that the decoy was read.
      EXPECT_EQ(run.err.find("Korduv"), std::string::npos) << call.protocol << run.err;
    }
  }
}

// A folder where a file belongs is the system's fault, on either side, but
// where the system's own checkers take an output they cannot open for the
// contestant's fault.
TEST(EveryChecker, FolderInPlaceOfAFileIsAJudgeError) {
  for (const std::string checker : {"tourcheck", "drillcheck"}) {
    const Workspace w(checker == "tourcheck" ? tourTask : drillTask, "1\n2\n");
    // The workspace folder serves both as the task input, where a file belongs, and as the
    // feedback folder, where it is right.
    const AdapterRun task =
        runAdapter(adapterPath(checker, "kattis"), {w.folder, "/nonexistent", w.folder}, w.answer);
    EXPECT_EQ(task.exitCode, 1);
    EXPECT_NE(readFileBytes(w.folder + "/judgemessage.txt").find("run-time error 5 (access denied"),
              std::string::npos)
        << checker;
    // CMS itself supplies the output file, so a folder there is a judge error. The two protocols
    // below report the same mistake as a presentation error, with codes 2 and 4.
    const AdapterRun answer = runAdapter(adapterPath(checker, "cms"), {w.task, w.jury, w.folder});
    EXPECT_EQ(answer.exitCode, 1);
    EXPECT_NE(answer.err.find("cannot be read: run-time error 5 (access denied, or a folder"),
              std::string::npos)
        << answer.err;
    // testlib and ejudge have an output they cannot open the contestant's fault.
    const AdapterRun output =
        runAdapter(adapterPath(checker, "testlib"), {w.task, w.folder, w.jury});
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_NE(output.err.find("wrong output format Output file not found"), std::string::npos)
        << output.err;
    const AdapterRun ejudge =
        runAdapter(adapterPath(checker, "ejudge"), {w.task, w.folder, w.jury});
    EXPECT_EQ(ejudge.exitCode, 4);
    EXPECT_EQ(ejudge.out, "Output file not found: \"" + w.folder + "\"\n");
  }
}

// A route line longer than any copy of the answer the adapter could keep: a
// leg beyond the range of a double is still the task's fault and a declared
// length beyond it the answer's.
TEST(Kattis, RealBeyondADoubleWithARouteLineBeyond64MiB) {
  // 64 MiB and 1000 bytes, 67109864 in all. The blanks follow the last city number, so the route
  // stays valid and only its line grows.
  const std::string blanks((std::size_t{64} << 20) + 1000, ' ');
  struct Long {
    std::string task;
    std::string answer;
    int exitCode;
    const char* jury;
  };
  // The two cases must end differently although both overflow: the first through the distance
  // between the task's coordinates, exit 1, the second through the length the answer declares,
  // exit 43.
  const Long cases[] = {
      {"2\n-1e308 0\n1e308 0\n", "1\n1 2 1" + blanks + "\n", 1,
       "in leg 1 of the tour: the task's coordinates are at fault"},
      {tourTask, "1e999\n1 2 3 1" + blanks + "\n", 43, "so the answer caused this error"},
  };
  for (const auto& c : cases) {
    const Workspace w(c.task, c.answer);
    const AdapterRun run = callProtocol("tourcheck", "kattis", w);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    const std::string jury = readFileBytes(w.folder + "/judgemessage.txt");
    EXPECT_NE(jury.find(c.jury), std::string::npos) << jury;
  }
}

// --help and --version answer on standard output with exit 0; a wrong command
// line still gives the usage line on standard error and the judge-error code.
TEST(EveryProtocol, HelpVersionAndUsage) {
  // Each protocol with its own judge error code, the one a wrong command line must also give.
  const std::pair<const char*, int> protocols[] = {
      {"kattis", 1}, {"cms", 1}, {"testlib", 3}, {"ejudge", 6}};
  for (const std::string checker : {"tourcheck", "drillcheck"}) {
    for (const auto& [protocol, judgeErrorCode] : protocols) {
      const std::string program = adapterPath(checker, protocol);
      // Another system hands the program its own form of the path.
      const std::string usage = adaptersOfAnotherBuild() ? "usage: " : "usage: " + program + " ";
      const AdapterRun help = runAdapter(program, {"--help"});
      EXPECT_EQ(help.exitCode, 0);
      EXPECT_TRUE(help.out.starts_with(usage)) << help.out;
      EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
      EXPECT_EQ(help.err, "");
      const AdapterRun version = runAdapter(program, {"--version"});
      EXPECT_EQ(version.exitCode, 0);
      // The version macro stands between string literals and is joined to them at compile time, so
      // it must itself be a string literal.
      EXPECT_EQ(version.out, checker + "-" + protocol + " " CHECKERS_VERSION "\n");
      // A single argument is too few for any of the four protocols. Standard output must stay
      // empty, as a judging system may read a score or message from it.
      const AdapterRun wrong = runAdapter(program, {"only-one"});
      EXPECT_EQ(wrong.exitCode, judgeErrorCode) << program;
      EXPECT_EQ(wrong.out, "");
      EXPECT_TRUE(wrong.err.starts_with(usage)) << wrong.err;
    }
  }
}

namespace {

// Three ways for a write to fail: /dev/full opens but reports no space left; a closed descriptor
// does not exist, and its number may go to the next file the program opens; a read-only one exists
// but refuses writes.
enum class Broken { full, closed, readOnly };

// Runs the adapter with standard output (fd 1) or standard error (fd 2)
// broken; the other stream is kept.
AdapterRun withBrokenStream(const std::string& program, const std::vector<std::string>& arguments,
                            int fd, Broken broken) {
  // Must outlive the child, since the kept stream is a file in it; that file is read before the
  // function returns.
  const TemporaryFolder folder;
  const std::string kept = folder.file("kept");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // 3 - fd gives the other of the two streams: 2 for 1, and 1 for 2.
  posix_spawn_file_actions_addopen(&actions, 3 - fd, kept.c_str(), O_WRONLY | O_CREAT, 0600);
  if (broken == Broken::full)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/full", O_WRONLY, 0);
  if (broken == Broken::closed) posix_spawn_file_actions_addclose(&actions, fd);
  if (broken == Broken::readOnly) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDONLY, 0);
  }
  // posix_spawn wants an array of char pointers with the program's name first and a null pointer
  // last. The pointers refer to the caller's strings, which stay alive throughout the call.
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ::waitpid(pid, &status, 0);
  AdapterRun run;
  (fd == 1 ? run.err : run.out) = readFileBytes(kept);
  // A child ends either by exit or by signal, and the two are recorded apart, so that a crash on a
  // broken stream cannot pass for an orderly judge error.
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

// Every write an adapter makes counts: one that fails is its judge error,
// never a silent success with the verdict lost.
TEST(EveryProtocol, AFailedWriteIsAJudgeError) {
  if (adaptersOfAnotherBuild()) GTEST_SKIP() << "the streams are this machine's";
  // A correct answer, so if a failed write were ignored, every call below would report success.
  const Workspace w(tourTask, "12\n1 2 3 1\n");
  const std::string result = w.folder + "/result";
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
    int fd;
    int judgeErrorCode;
    const char* said;  // on the other stream; empty: nothing to expect there
  };
  // Another build of the testlib adapter, called with the same three arguments. It is tested with
  // each stream broken in turn, since a failure on either must end in code 3.
  const std::string dmoj = std::string(LOADER_BUILDS_DIR) + "/DMOJ/tourcheck-testlib";
  const Call calls[] = {
      {adapterPath("tourcheck", "cms"),
       {w.task, w.jury, w.answer},
       1,
       1,
       "the score cannot be written"},
      {adapterPath("tourcheck", "cms"), {w.task, w.jury, w.answer}, 2, 1, ""},
      {adapterPath("tourcheck", "ejudge"),
       {w.task, w.answer},
       1,
       6,
       "the message cannot be written"},
      {adapterPath("tourcheck", "ejudge"), {w.task, w.answer}, 2, 6, ""},
      {adapterPath("tourcheck", "testlib"), {w.task, w.answer, w.jury}, 2, 3, ""},
      // The result file is written; the pointer to it is not.
      {adapterPath("tourcheck", "testlib"), {w.task, w.answer, w.jury, result}, 2, 3, ""},
      {dmoj, {w.task, w.answer, w.jury}, 1, 3, "the message cannot be written"},
      {dmoj, {w.task, w.answer, w.jury}, 2, 3, ""},
  };
  for (const Call& call : calls) {
    for (const Broken broken : {Broken::full, Broken::closed, Broken::readOnly}) {
      const AdapterRun run = withBrokenStream(call.program, call.arguments, call.fd, broken);
      const std::string& other = call.fd == 1 ? run.err : run.out;
      EXPECT_EQ(run.signal, 0);
      EXPECT_EQ(run.exitCode, call.judgeErrorCode)
          << call.program << " fd " << call.fd << " " << static_cast<int>(broken) << other;
      // An empty expected text is found in any string, so the calls with standard error broken are
      // judged by exit code and signal alone.
      EXPECT_NE(other.find(call.said), std::string::npos) << other;
    }
  }
}

}  // namespace
