#include "checkrt/text_reader.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "checkrt/io_status.h"
#include "platform/platform.h"
#include "run_state.h"
#include "test_files.h"

namespace {

using namespace checkrt;

// The few operating-system calls the tests make themselves.
#ifdef _WIN32
bool handleIsOpen(platform::Handle handle) {
  DWORD flags = 0;
  return GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != 0;
}

// Standard input is the file at path while it lives.
class StandardInputFrom {
 public:
  explicit StandardInputFrom(const std::string& path)
      : saved_(GetStdHandle(STD_INPUT_HANDLE)),
        file_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
    SetStdHandle(STD_INPUT_HANDLE, file_);
  }
  ~StandardInputFrom() {
    SetStdHandle(STD_INPUT_HANDLE, saved_);
    CloseHandle(file_);
  }
  bool ok() const { return file_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE saved_;
  HANDLE file_;
};
#else
bool handleIsOpen(platform::Handle handle) {
  return ::fcntl(static_cast<int>(handle), F_GETFD) != -1;
}

class StandardInputFrom {
 public:
  explicit StandardInputFrom(const std::string& path) : saved_(::dup(0)) {
    const int file = ::open(path.c_str(), O_RDONLY);
    ok_ = file >= 0 && ::dup2(file, 0) == 0;
    if (file >= 0) ::close(file);
  }
  ~StandardInputFrom() {
    ::dup2(saved_, 0);
    ::close(saved_);
  }
  bool ok() const { return ok_; }

 private:
  int saved_;
  bool ok_ = false;
};
#endif

// One reader operation and what it must give: the result (for the tests 1 is
// true; a real as the double it narrows to) and the IoStatus taken right after
// it.
enum class Op { integer, real, lineEnd, fileEnd, skip };
struct Step {
  Op op;
  double result;
  std::uint16_t status;
};
Step integer(std::int32_t value, std::uint16_t status = 0) {
  return {Op::integer, static_cast<double>(value), status};
}
Step real(double value, std::uint16_t status = 0) {
  return {Op::real, value, status};
}
Step lineEnd(bool value, std::uint16_t status = 0) {
  return {Op::lineEnd, value ? 1.0 : 0, status};
}
Step fileEnd(bool value, std::uint16_t status = 0) {
  return {Op::fileEnd, value ? 1.0 : 0, status};
}
Step skip(std::uint16_t status = 0) {
  return {Op::skip, 0, status};
}

double perform(TextReader& reader, Op op) {
  switch (op) {
    case Op::integer:
      return readInteger(reader);
    case Op::real:
      return narrow(readReal(reader));
    case Op::lineEnd:
      return seekLineEnd(reader) ? 1 : 0;
    case Op::fileEnd:
      return atFileEnd(reader) ? 1 : 0;
    case Op::skip:
      skipLine(reader);
      return 0;
  }
  return -1;
}

void runSteps(TextReader& reader, const std::vector<Step>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(perform(reader, steps[i].op), steps[i].result);
    EXPECT_EQ(takeIoStatus(), steps[i].status);
  }
}

// A stand-in for the platform read: the scripted calls first (a failure, or
// at most so many bytes of the file), then reads of at most passLimit bytes.
struct ScriptedRead {
  std::size_t maxBytes;
  std::uint16_t status;
};
std::vector<ScriptedRead> readScript;
std::size_t nextScripted = 0;
std::size_t passLimit = SIZE_MAX;
int readCalls = 0;
platform::SystemCalls realCalls;

platform::TransferResult scriptedRead(platform::Handle handle, char* bytes, std::size_t size) {
  ++readCalls;
  std::size_t limit = passLimit;
  if (nextScripted < readScript.size()) {
    const ScriptedRead step = readScript[nextScripted++];
    if (step.status != 0) return {0, step.status};
    limit = step.maxBytes;
  }
  return realCalls.readSome(handle, bytes, std::min(size, limit));
}

struct ScriptCase {
  const char* name;
  std::string bytes;
  std::vector<Step> steps;
};

class TextReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initialiseRunState(0, nullptr);
    realCalls = platform::systemCalls;
  }

  void TearDown() override {
    platform::systemCalls = realCalls;
    IoStatus = 0;
    if (reader.isOpen) close(reader);
  }

  // Replaces the platform read by the script; restored in TearDown.
  void scriptReads(std::vector<ScriptedRead> script, std::size_t limit = SIZE_MAX) {
    readScript = std::move(script);
    nextScripted = 0;
    passLimit = limit;
    readCalls = 0;
    platform::systemCalls.readSome = scriptedRead;
  }

  std::string fileWith(const std::string& bytes) {
    const std::string path = folder.file("input.txt");
    writeFileBytes(path, bytes);
    return path;
  }

  void openPath(const std::string& path) { open(reader, makeShortText(path)); }

  void openOn(const std::string& bytes) {
    openPath(fileWith(bytes));
    ASSERT_EQ(takeIoStatus(), 0);
    ASSERT_TRUE(reader.isOpen);
  }

  // Each case on a fresh file: its steps in order, each with its status.
  template <std::size_t N>
  void runCases(const ScriptCase (&cases)[N]) {
    for (const ScriptCase& c : cases) {
      SCOPED_TRACE(c.name);
      openOn(c.bytes);
      runSteps(reader, c.steps);
      close(reader);
    }
  }

  const TemporaryFolder folder;
  TextReader reader;
};

const ScriptCase tokenCases[] = {
    {"empty file", "", {integer(0, 106), lineEnd(true), fileEnd(true), skip(), integer(0, 106)}},
    {"separators only, then no byte at all", "\r\n \t ", {integer(0), integer(0, 106)}},
    {"numbers on and across lines", " 12\t-34\r\n\n56 ", {integer(12), integer(-34), integer(56)}},
    {"limits",
     "2147483647 -2147483648 2147483648 -2147483649 $FFFFFFFF",
     {integer(2147483647), integer(INT32_MIN), integer(0, 106), integer(0, 106), integer(-1)}},
    {"a bad token is consumed whole",
     "12abc 7 12,5 1e3 8",
     {integer(0, 106), integer(7), integer(0, 106), integer(0, 106), integer(8)}},
    {"a lone minus sign is its own token", "- 7", {integer(0, 106), integer(7)}},
    {"byte 26 right after digits", "5\x1a", {integer(0, 106), fileEnd(true)}},
    {"a token across a block boundary",
     std::string(250, ' ') + "123456789 5",
     {integer(123456789), integer(5)}},
    {"255 zeros fill a token; 42 begins the next",
     std::string(255, '0') + "42",
     {integer(0), integer(42), fileEnd(true), integer(0, 106)}},
    {"the 255th byte still belongs to the token",
     std::string(254, '0') + "142",
     {integer(1), integer(42)}},
    {"300 digits are tokens of 255 and 45",
     std::string(300, '1'),
     {integer(0, 106), integer(0, 106), fileEnd(true)}},
    // A block's first read takes a real through the token buffer; one that
    // lies whole in a block already read (here by atFileEnd) is taken in
    // place: the same 255 bytes either way.
    {"a real of 255 bytes through the token buffer",
     std::string(252, '0') + "1.5 7",
     {real(1.5), integer(7)}},
    {"a real of 255 bytes in place",
     std::string(252, '0') + "1.5 7",
     {fileEnd(false), real(1.5), integer(7)}},
    {"a real of 256 bytes is cut after 255", std::string(253, '0') + "1.5", {real(1), integer(5)}},
    {"reals share the token rules",
     "  1.5\r\n-2.25e1 x\n\t",
     {real(1.5), lineEnd(true), real(-22.5), real(0, 106), lineEnd(true), real(0), real(0, 106)}},
};

const ScriptCase lineCases[] = {
    {"a carriage return alone ends a line",
     "1 x\r2 y\r\r3",
     {integer(1), lineEnd(false), skip(), integer(2), skip(), lineEnd(true), skip(), integer(3)}},
    {"line feed then carriage return are two line ends",
     "1\n\r2",
     {integer(1), lineEnd(true), skip(), lineEnd(true), skip(), lineEnd(false), integer(2)}},
    // The carriage return is byte 255 of the first block, the line feed byte 0 of the next.
    {"CR LF split across a block is one line end",
     "7" + std::string(254, ' ') + "\r\n8",
     {integer(7), skip(), lineEnd(false), integer(8)}},
    {"seekLineEnd skips blanks and tabs and stops before the line end",
     " \t \r\n5 \t",
     {lineEnd(true), skip(), lineEnd(false), integer(5), lineEnd(true), fileEnd(true)}},
    {"byte 26 after a line end marks the end for the tests only",
     "5\r\n\x1a",
     {integer(5), skip(), fileEnd(true), lineEnd(true), integer(0, 106), fileEnd(true)}},
    {"skipLine takes byte 26 as an ordinary byte",
     "1\n\x1a 2\n3",
     {integer(1), skip(), fileEnd(true), skip(), integer(3)}},
    {"a last line without a line end", "1 2", {skip(), fileEnd(true), lineEnd(true), skip()}},
    {"one more empty line is not the end",
     "1\n\n",
     {integer(1), skip(), fileEnd(false), skip(), fileEnd(true)}},
    {"trailing blanks are not the end", "1\n  ", {integer(1), skip(), fileEnd(false)}},
};

TEST_F(TextReaderTest, TokensAndNumbers) {
  runCases(tokenCases);
}

std::string withBlanks(std::string head, std::size_t blanks, const char* tail) {
  head.append(blanks, ' ');
  head.append(tail);
  return head;
}

// A number that fails is named by the line it stands on, counted by the
// reader's own line ends (LF, CR LF, a lone CR), and by its token.
TEST_F(TextReaderTest, AFailedNumberKeepsItsLineAndToken) {
  struct LineCase {
    const char* name;
    std::string bytes;
    int readsBefore;  // numbers read, each followed by skipLine, before the one that fails
    std::uint32_t line;
  };
  const LineCase cases[] = {
      {"line feeds", "\n\nx", 0, 3},
      {"CR LF", "\r\n\r\nx", 0, 3},
      {"lone carriage returns", "\r\rx", 0, 3},
      {"a line feed, then a carriage return", "\n\rx", 0, 3},
      {"CR LF split across a block while separators are skipped", withBlanks("", 255, "\r\nx"), 0,
       2},
      {"CR LF split across a block by skipLine", withBlanks("7", 254, "\r\nx"), 1, 2},
      {"lines ended by skipLine", "1 junk\n2\r\n3\rx", 3, 4},
      {"a plain number after blank lines", "\n\n5\nx", 1, 4},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    openOn(c.bytes);
    for (int i = 0; i < c.readsBefore; ++i) {
      readInteger(reader);
      skipLine(reader);
      ASSERT_EQ(takeIoStatus(), 0);
    }
    EXPECT_EQ(readInteger(reader), 0);
    EXPECT_EQ(takeIoStatus(), ioBadNumber);
    EXPECT_EQ(lastNumberRead().line, c.line);
    EXPECT_TRUE(lastNumberRead().textKept);
    EXPECT_EQ(lastNumberRead().text.view(), "x");
    close(reader);
  }
}

TEST_F(TextReaderTest, LineEndsAndFileEnd) {
  runCases(lineCases);
}

TEST_F(TextReaderTest, PendingStatusSkipsEverythingAndConsumesNothing) {
  openOn("x 12 34\n");
  EXPECT_EQ(readInteger(reader), 0);  // 106, not taken yet
  const std::uint16_t position = reader.position;
  EXPECT_EQ(readInteger(reader), 0);
  EXPECT_TRUE(identical(readReal(reader), extendedFromInteger(0)));
  EXPECT_TRUE(seekLineEnd(reader));
  EXPECT_TRUE(atFileEnd(reader));
  skipLine(reader);
  close(reader);
  EXPECT_TRUE(reader.isOpen);
  EXPECT_EQ(reader.position, position);
  EXPECT_EQ(takeIoStatus(), 106);
  EXPECT_EQ(readInteger(reader), 12);

  // A code set elsewhere (a failed write) holds the reader just the same.
  IoStatus = ioWriteFailed;
  EXPECT_EQ(readInteger(reader), 0);
  EXPECT_EQ(takeIoStatus(), ioWriteFailed);
  EXPECT_EQ(readInteger(reader), 34);
}

TEST_F(TextReaderTest, ClosedReaderSets103) {
  for (const Op op : {Op::integer, Op::real, Op::lineEnd, Op::fileEnd, Op::skip}) {
    TextReader closed;
    const double neutral = (op == Op::lineEnd || op == Op::fileEnd) ? 1 : 0;
    EXPECT_EQ(perform(closed, op), neutral);
    EXPECT_EQ(takeIoStatus(), ioNotOpen);
    // A pending code is tested first and stays as it was.
    IoStatus = 2;
    EXPECT_EQ(perform(closed, op), neutral);
    EXPECT_EQ(takeIoStatus(), 2);
  }
  close(reader);
  EXPECT_EQ(takeIoStatus(), ioNotOpen);

  openOn("1");
  close(reader);
  EXPECT_EQ(readInteger(reader), 0);
  EXPECT_EQ(takeIoStatus(), ioNotOpen);
}

TEST_F(TextReaderTest, FailedOpenLeavesTheReaderClosed) {
  writeFileBytes(folder.file("present.txt"), "1");
  // The head of an over-long argument names an existing file; it must not be opened.
  const std::string head = folder.file(std::string(254 - folder.path().size(), 'n'));
  ASSERT_EQ(head.size(), shortTextCapacity);
  writeFileBytes(head, "1");
  const ShortText cut = makeShortText(head + "-rest-of-the-name");
  ASSERT_TRUE(cut.cut);

  const struct {
    const char* name;
    ShortText path;
    std::uint16_t status;
  } cases[] = {
      {"missing file", makeShortText(folder.file("absent.txt")), 2},
      {"missing folder on the path", makeShortText(folder.file("absent/present.txt")), 3},
      {"a file as a folder on the path", makeShortText(folder.file("present.txt/x")), 3},
      {"a folder", makeShortText(folder.path()), 5},
      {"a cut path", cut, ioFilenameTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(reader, c.path);
    EXPECT_EQ(takeIoStatus(), c.status);
    EXPECT_FALSE(reader.isOpen);
    EXPECT_EQ(readInteger(reader), 0);
    EXPECT_EQ(takeIoStatus(), ioNotOpen);
  }
}

TEST_F(TextReaderTest, OpeningAgainReleasesTheOldFile) {
  openOn("1");
  const platform::Handle first = reader.handle;
  // Another file: the open one is held without sharing where the platform can.
  writeFileBytes(folder.file("second.txt"), "2");
  openPath(folder.file("second.txt"));
  EXPECT_EQ(reader.handle, first);  // a new handle takes the one just freed
  EXPECT_EQ(readInteger(reader), 2);

  // With a code pending nothing is opened, and the reader ends up closed.
  const platform::Handle second = reader.handle;
  IoStatus = 2;
  openPath(fileWith("3"));
  EXPECT_FALSE(reader.isOpen);
  EXPECT_FALSE(handleIsOpen(second));
  EXPECT_EQ(takeIoStatus(), 2);
}

TEST_F(TextReaderTest, CloseReleasesTheFileButNotStandardInput) {
  openOn("1");
  const platform::Handle handle = reader.handle;
  close(reader);
  EXPECT_EQ(takeIoStatus(), 0);
  EXPECT_FALSE(reader.isOpen);
  EXPECT_EQ(reader.position + reader.count, 0);
  EXPECT_FALSE(handleIsOpen(handle));

  const StandardInputFrom input(fileWith("  -77\n8"));
  ASSERT_TRUE(input.ok());
  initialiseRunState(0, nullptr);  // the standard handles are taken at start-up
  open(reader, ShortText{});
  EXPECT_EQ(takeIoStatus(), 0);
  EXPECT_EQ(readInteger(reader), -77);
  close(reader);
  EXPECT_EQ(takeIoStatus(), 0);
  EXPECT_TRUE(handleIsOpen(runState.standardHandles[0]));
}

struct FailureCase {
  const char* name;
  std::string bytes;
  std::vector<ScriptedRead> reads;
  std::vector<Step> steps;
};

TEST_F(TextReaderTest, ReadFailureKeepsTheBytesBeforeIt) {
  const FailureCase cases[] = {
      {"a valid token read past a failure",
       "123 4",
       {{2, 0}, {0, 161}},
       {integer(123, 161), integer(4)}},
      {"a failing conversion overwrites the read failure",
       "1x 4",
       {{2, 0}, {0, 161}},
       {integer(0, 106), integer(4)}},
      {"no byte at all: the empty token's 106 overwrites it",
       "5",
       {{0, 161}},
       {integer(0, 106), integer(5)}},
      {"a failure at a line test", "\t5", {{0, 161}}, {lineEnd(true, 161), integer(5)}},
      {"a failure while a line is skipped",
       "ab\ncd\n7",
       {{3, 0}, {0, 30}, {2, 0}, {0, 30}},
       {skip(30), skip(30), integer(7)}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    openOn(c.bytes);
    scriptReads(c.reads);
    runSteps(reader, c.steps);
    close(reader);
  }
}

TEST_F(TextReaderTest, RefillGathersAFullBlockExceptFromADevice) {
  openOn(std::string(600, '0'));
  scriptReads({}, 7);
  EXPECT_FALSE(atFileEnd(reader));
  EXPECT_EQ(reader.count, readBufferSize);
  EXPECT_EQ(readCalls, (readBufferSize + 6) / 7);
  close(reader);

  openPath("/dev/zero");  // under wine too: it opens the Linux device
  ASSERT_EQ(takeIoStatus(), 0);
  scriptReads({}, 7);
  EXPECT_FALSE(atFileEnd(reader));
  EXPECT_EQ(reader.count, 7);
  EXPECT_EQ(readCalls, 1);
  // A token still gathers over many such refills; byte 0 is no separator.
  EXPECT_EQ(readInteger(reader), 0);
  EXPECT_EQ(takeIoStatus(), ioBadNumber);
}

TEST_F(TextReaderTest, ReadRealRaisesAHeldOverflowFirst) {
  EXPECT_EXIT(
      {
        holdRealOverflow();
        IoStatus = 2;
        readReal(reader);
      },
      ::testing::ExitedWithCode(205), "");
}

}  // namespace
