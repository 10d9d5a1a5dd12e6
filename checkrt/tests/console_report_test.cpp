// The report's buffering, seen through a recording stand-in for the write call.

#include "checkrt/console_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkrt/io_status.h"
#include "platform/platform.h"
#include "run_state.h"

namespace {

std::vector<std::string> writes;
std::size_t acceptedBytes = 0;  // a write takes at most this many bytes

checkrt::platform::TransferResult recordWrite(checkrt::platform::Handle, const char* bytes,
                                              std::size_t size) {
  const std::size_t taken = size < acceptedBytes ? size : acceptedBytes;
  writes.emplace_back(bytes, taken);
  return {taken, 0};
}

class ConsoleReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    checkrt::initialiseRunState(0, nullptr);
    saved = checkrt::platform::systemCalls;
    checkrt::platform::systemCalls.writeSome = recordWrite;
    writes.clear();
    acceptedBytes = 1 << 20;
  }
  void TearDown() override {
    checkrt::platform::systemCalls = saved;
    checkrt::IoStatus = 0;
  }
  checkrt::platform::SystemCalls saved;
};

TEST_F(ConsoleReportTest, EachLineIsOneWriteAtItsEnd) {
  checkrt::writeText("Lubamatu linn ");
  checkrt::writeInteger(-2147483647 - 1);
  EXPECT_TRUE(writes.empty());
  checkrt::endLine();
  checkrt::writeInteger(0);
  checkrt::endLine();
  EXPECT_EQ(writes, (std::vector<std::string>{"Lubamatu linn -2147483648\r\n", "0\r\n"}));
}

TEST_F(ConsoleReportTest, ALongLineGoesOutInFullPieces) {
  const std::string part(150, 'x');
  checkrt::writeText(part);
  checkrt::writeText(part);
  checkrt::endLine();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0], std::string(256, 'x'));
  EXPECT_EQ(writes[1], std::string(44, 'x') + "\r\n");
}

TEST_F(ConsoleReportTest, AnExactlyFullBufferWaitsForTheNextWrite) {
  checkrt::writeText(std::string(255, 'a'));
  checkrt::writeText("b");
  EXPECT_TRUE(writes.empty());
  checkrt::endLine();
  EXPECT_EQ(writes, (std::vector<std::string>{std::string(255, 'a') + "b", "\r\n"}));
}

TEST_F(ConsoleReportTest, AShortWriteLosesTheLineAndSetsTheStatus) {
  acceptedBytes = 0;
  checkrt::writeText("lost");
  checkrt::endLine();
  EXPECT_EQ(checkrt::IoStatus, 101);
  // While the status is pending nothing is written or kept.
  acceptedBytes = 1 << 20;
  checkrt::writeText("dropped");
  checkrt::endLine();
  EXPECT_EQ(checkrt::takeIoStatus(), 101);
  checkrt::writeText("after");
  checkrt::endLine();
  EXPECT_EQ(writes.back(), "after\r\n");
}

// Writes that take part of the line, then go on or stop: the rest follows as
// long as each write makes progress, and a write that fails or takes nothing
// loses the rest with status 101.
struct PartialCase {
  const char* name;
  std::vector<checkrt::platform::TransferResult> script;  // then every write takes all
  std::string delivered;
  std::uint16_t status;
};

std::vector<checkrt::platform::TransferResult> script;
std::string delivered;

checkrt::platform::TransferResult scriptedWrite(checkrt::platform::Handle, const char* bytes,
                                                std::size_t size) {
  checkrt::platform::TransferResult result{size, 0};
  if (!script.empty()) {
    result = script.front();
    script.erase(script.begin());
    if (result.count > size) result.count = size;
  }
  delivered.append(bytes, result.status == 0 ? result.count : 0);
  return result;
}

TEST_F(ConsoleReportTest, PartialWritesGoOnOrLoseTheRest) {
  const PartialCase cases[] = {
      {"some, then the rest", {{3, 0}}, "Korduv linn 2\r\n", 0},
      {"byte by byte", {{1, 0}, {1, 0}, {1, 0}, {1, 0}}, "Korduv linn 2\r\n", 0},
      {"some, then a failure", {{4, 0}, {0, 1}}, "Kord", 101},
      {"some, then nothing", {{6, 0}, {0, 0}}, "Korduv", 101},
  };
  for (const PartialCase& c : cases) {
    checkrt::platform::systemCalls.writeSome = scriptedWrite;
    script = c.script;
    delivered.clear();
    checkrt::writeText("Korduv linn ");
    checkrt::writeInteger(2);
    checkrt::endLine();
    EXPECT_EQ(delivered, c.delivered) << c.name;
    EXPECT_EQ(checkrt::takeIoStatus(), c.status) << c.name;
    // The buffer is empty afterwards: the next line goes out alone.
    script.clear();
    delivered.clear();
    checkrt::writeText("OK");
    checkrt::endLine();
    EXPECT_EQ(delivered, "OK\r\n") << c.name;
  }
}

TEST_F(ConsoleReportTest, PendingStatusDropsEveryOperation) {
  checkrt::IoStatus = 106;
  checkrt::writeText("x");
  checkrt::writeInteger(5);
  checkrt::writeReal(1.0);
  checkrt::endLine();
  checkrt::IoStatus = 0;
  checkrt::endLine();
  EXPECT_EQ(writes, (std::vector<std::string>{"\r\n"}));
}

}  // namespace
