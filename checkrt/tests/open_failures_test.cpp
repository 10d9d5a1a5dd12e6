// What an open that fails becomes: each reason of the system, given by a
// stand-in for the open call, has its IoStatus code and that code's words; a
// path too long for the system to take whole is still opened.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "checkrt/run_error_meaning.h"
#include "platform/platform.h"
#include "test_files.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#endif

namespace {

using checkrt::platform::HandleKind;
using checkrt::platform::noHandle;
using checkrt::platform::SystemCalls;
using checkrt::platform::SystemOpen;

// What the stand-ins answer: the file's open, a folder's open, the kind.
struct Answers {
  std::uint32_t fileError = 0;
  std::uint32_t folderError = 0;
  HandleKind kind = HandleKind::file;
  // Counts the calls of standInClose, so a test can tell whether an opened handle was given back.
  int closes = 0;
};
Answers answers;
// The tests need this to differ from noHandle, since the handle alone tells an open that worked
// from one that failed. It names nothing real, so it may only be passed to calls that are
// replaced.
constexpr checkrt::platform::Handle standInHandle = 1000;

// Handle and path are ignored, and only asFolder picks the answer. With fileError ENOENT and
// folderError 0, the open of the file fails with ENOENT while that of its folder gives
// standInHandle, whatever exists on the disk.
SystemOpen standInOpen(checkrt::platform::Handle, const char*, bool asFolder) {
  const std::uint32_t error = asFolder ? answers.folderError : answers.fileError;
  return {error == 0 ? standInHandle : noHandle, error};
}
HandleKind standInKind(checkrt::platform::Handle) {
  return answers.kind;
}
void standInClose(checkrt::platform::Handle) {
  ++answers.closes;
}

class OpenFailures : public ::testing::Test {
 protected:
  // The table of calls and the answers are globals shared by the whole test process, so each test
  // first saves the one and resets the other.
  void SetUp() override {
    real = checkrt::platform::systemCalls;
    answers = Answers{};
  }
  void TearDown() override { checkrt::platform::systemCalls = real; }

  // Each test calls this itself instead of SetUp, because the long-path test must run without it.
  // The readSome entry keeps its real function, so nothing should be read from standInHandle.
  void standIn() {
    checkrt::platform::systemCalls.open = standInOpen;
    checkrt::platform::systemCalls.kind = standInKind;
    checkrt::platform::systemCalls.close = standInClose;
  }

  SystemCalls real{};
};

struct Row {
  const char* name;
  std::uint32_t fileError;    // the system's reason for the file
  std::uint32_t folderError;  // for its folder, looked at when the file is missing
  HandleKind kind;            // of what was opened
  std::uint16_t status;
  // Looked up as a substring, so a fragment of the full meaning is enough.
  std::string_view words;  // in the meaning of the status
};

#if defined(_WIN32)
// GetLastError's numbers: 19 to 31 moved up by 131, a sharing violation 5.
constexpr Row rows[] = {
    {"file not found", 2, 0, HandleKind::file, 2, "file not found"},
    {"path not found", 3, 0, HandleKind::file, 3, "path not found"},
    {"too many open files", 4, 0, HandleKind::file, 4, "too many open files"},
    {"access denied (a folder too)", 5, 0, HandleKind::file, 5, "access denied"},
    {"sharing violation", 32, 0, HandleKind::file, 5, "access denied"},
    {"write-protected", 19, 0, HandleKind::file, 150, "write-protected"},
    {"device not ready", 21, 0, HandleKind::file, 152, "device not ready"},
    {"read fault", 30, 0, HandleKind::file, 161, "read fault"},
    {"general failure", 31, 0, HandleKind::file, 162, "does not work"},
    {"name too long", 206, 0, HandleKind::file, 206, "longer than the system takes"},
    {"invalid parameter", 87, 0, HandleKind::file, 87, "invalid parameter"},
    {"name cannot be resolved", 1921, 0, HandleKind::file, 1921, "cannot be resolved"},
};
#else
// ENOENT stands twice because the folder's answer decides: 0 gives status 2, ENOENT again gives 3.
// In the folder row both opens succeed, and status 5 comes from the kind alone.
constexpr Row rows[] = {
    {"file missing, its folder there", ENOENT, 0, HandleKind::file, 2, "file not found"},
    {"file and folder missing", ENOENT, ENOENT, HandleKind::file, 3, "path not found"},
    {"a file on the path as a folder", ENOTDIR, 0, HandleKind::file, 3, "path not found"},
    {"too many open files", EMFILE, 0, HandleKind::file, 4, "too many open files"},
    {"too many open files in the system", ENFILE, 0, HandleKind::file, 4, "too many open files"},
    {"no access", EACCES, 0, HandleKind::file, 5, "access denied"},
    {"not permitted", EPERM, 0, HandleKind::file, 5, "access denied"},
    {"a folder", 0, 0, HandleKind::folder, 5, "a folder given as a file"},
    {"busy", ETXTBSY, 0, HandleKind::file, 5, "access denied"},
    {"bad descriptor", EBADF, 0, HandleKind::file, 6, "invalid handle"},
    {"no memory", ENOMEM, 0, HandleKind::file, 8, "not enough memory"},
    {"invalid argument", EINVAL, 0, HandleKind::file, 87, "invalid parameter"},
    {"read-only file system", EROFS, 0, HandleKind::file, 150, "write-protected"},
    {"no such device", ENXIO, 0, HandleKind::file, 152, "device not ready"},
    {"input/output error", EIO, 0, HandleKind::file, 161, "read fault"},
    {"a reason of no row", EOVERFLOW, 0, HandleKind::file, 162, "does not work"},
    {"name too long", ENAMETOOLONG, 0, HandleKind::file, 206, "longer than the system takes"},
    {"symbolic-link loop", ELOOP, 0, HandleKind::file, 1921, "cannot be resolved"},
    {"bad address", EFAULT, 0, HandleKind::file, 998, "invalid access to memory"},
};
#endif

TEST_F(OpenFailures, EachReasonHasItsCodeAndWords) {
  standIn();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    answers = Answers{row.fileError, row.folderError, row.kind, 0};
    const checkrt::platform::OpenResult result = checkrt::platform::openForReading("folder/file");
    EXPECT_EQ(result.handle, noHandle);
    EXPECT_EQ(result.status, row.status);
    EXPECT_NE(checkrt::runErrorMeaning(result.status).find(row.words), std::string_view::npos)
        << checkrt::runErrorMeaning(result.status);
  }
}

TEST_F(OpenFailures, AnOpenedFileSaysWhetherItIsADevice) {
  standIn();
  for (const HandleKind kind : {HandleKind::file, HandleKind::characterDevice}) {
    // The errors stay 0 from SetUp, so both opens succeed and only the kind varies.
    answers.kind = kind;
    const checkrt::platform::OpenResult result = checkrt::platform::openForReading("file");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.handle, standInHandle);
    EXPECT_EQ(result.characterDevice, kind == HandleKind::characterDevice);
  }
  // A successful open leaves its handle open for the caller, so neither of the two rounds may have
  // closed it.
  EXPECT_EQ(answers.closes, 0);
}

#if !defined(_WIN32)
// A path of PATH_MAX bytes or more, made long by "a/../" steps so that the
// folder stays shallow.
std::string longPath(const std::string& folder, const std::string& step, const std::string& name) {
  // The loop stops at the first length of at least twice PATH_MAX: where that is 4096, "a/../" is
  // added until the path has 8192 bytes or more. An empty step would never end it.
  std::string path = folder + "/";
  while (path.size() < 2 * PATH_MAX) path += step;
  return path + name;
}

TEST_F(OpenFailures, APathTooLongForTheSystemIsOpenedAPieceAtATime) {
  const TemporaryFolder folder;
  // The system looks up "a" at each "a/../" step, so without this folder even the path to the
  // existing file would fail.
  ASSERT_EQ(::mkdir(folder.file("a").c_str(), 0700), 0);
  writeFileBytes(folder.file("answer"), "12\n");
  // The 300-byte name exceeds the 255 bytes that common file systems allow for one name. No such
  // folder exists either, yet the expected status is 206, not 3.
  const struct {
    const char* name;
    std::string path;
    std::uint16_t status;
  } cases[] = {
      {"an existing file", longPath(folder.path(), "a/../", "answer"), 0},
      {"a missing file", longPath(folder.path(), "a/../", "absent"), 2},
      {"a missing folder on the way", longPath(folder.path(), "a/../", "b/../absent/answer"), 3},
      {"a missing folder early", "/absent/" + longPath(folder.path(), "a/../", "answer"), 3},
      {"a name longer than any", longPath(folder.path(), std::string(300, 'n') + "/", "answer"),
       206},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const checkrt::platform::OpenResult result = checkrt::platform::openForReading(c.path.c_str());
    EXPECT_EQ(result.status, c.status);
    if (result.status != 0) continue;
    // Zero-filled and larger than the 3 bytes read, so the text is terminated when it is made into
    // a string below.
    char bytes[8] = {};
    EXPECT_EQ(checkrt::platform::systemCalls.readSome(result.handle, bytes, sizeof bytes).count,
              3u);
    EXPECT_EQ(std::string(bytes), "12\n");
    checkrt::platform::closeHandle(result.handle);
  }
}
#endif

}  // namespace
