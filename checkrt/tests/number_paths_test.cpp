// The reader takes a plain decimal token that ends inside its block straight
// from the block, and every other token through the token buffer. The same
// tokens read both ways must give the same values, codes and positions.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "checkrt/extended.h"
#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"
#include "run_program.h"
#include "run_state.h"

namespace {

using namespace checkrt;

constexpr std::size_t block = readBufferSize;

// The tokens one after another, each ending inside a block.
std::string inBlocks(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) {
    if (text.size() % block + token.size() + 1 > block)
      text.append(block - text.size() % block, ' ');
    text += token;
    text += text.size() % 3 == 0 ? "\r\n" : " ";
  }
  return text;
}

// The tokens with each one's last byte the last of a block, so that its end
// is seen only after a refill.
std::string acrossBlocks(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) {
    const std::size_t end = (text.size() + token.size() + 1 + block - 1) / block * block;
    text.append(end - text.size() - token.size(), '\n');
    text += token;
  }
  return text + " ";
}

struct Outcome {
  std::uint16_t signExponent;
  std::uint64_t significand;
  std::uint16_t status;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << std::hex << outcome.signExponent << ":" << outcome.significand << std::dec << " status "
       << outcome.status;
}

enum class Kind { integer, real };

std::vector<Outcome> readAll(const std::string& path, Kind kind, std::size_t count) {
  TextReader reader;
  open(reader, makeShortText(path));
  EXPECT_EQ(takeIoStatus(), 0);
  std::vector<Outcome> outcomes;
  for (std::size_t i = 0; i < count; ++i) {
    const Extended value =
        kind == Kind::integer ? extendedFromInteger(readInteger(reader)) : readReal(reader);
    outcomes.push_back({signExponentBits(value), significandBits(value), takeIoStatus()});
  }
  // Both ways consume the same bytes: nothing but separators is left.
  EXPECT_EQ(readInteger(reader), 0);
  EXPECT_EQ(takeIoStatus(), 0);
  EXPECT_EQ(readInteger(reader), 0);
  EXPECT_EQ(takeIoStatus(), ioBadNumber);
  close(reader);
  return outcomes;
}

std::string digits(std::mt19937& random, int most) {
  const int count = std::uniform_int_distribution<int>(0, most)(random);
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
  return text;
}

// Mostly plain decimals, of every length around the fast path's limits, with
// now and then a sign the fast path leaves alone or a tail that spoils them.
std::string randomToken(std::mt19937& random, Kind kind) {
  const char* const signs[] = {"", "", "-", "+"};
  const char* const tails[] = {"", "", "", "", "", "x", ".", "e3", "E-2", "e", "-", "$"};
  std::string token = signs[random() % 4];
  if (kind == Kind::integer) {
    token += digits(random, 12);
  } else {
    token += digits(random, 25);
    if (random() % 4 != 0) {
      token += '.';
      token += digits(random, 25);
    }
  }
  token += tails[random() % 12];
  return token.empty() ? "0" : token;
}

const std::vector<std::string> integerTokens = {
    "0",          "-0",         "+0",         "7",           "-7",         "999999999",
    "-999999999", "1000000000", "2147483647", "-2147483648", "2147483648", "-2147483649",
    "0000000042", "000000000",  "-",          "+",           "$FF",        "%101",
    "&17",        "12abc",      "1.5",        "5\x1a",       "--1"};

const std::vector<std::string> realTokens = {
    "0",
    "-0",
    "-0.0",
    "1.",
    ".5",
    "-.5",
    "+.5e1",
    "1E+05",
    "1.e2",
    "00012.50",
    "0.1",
    "9115.315517",
    "8e210",
    "1e30",
    "1e-4932",
    ".",
    "-.",
    "e5",
    "1e",
    "1.5.2",
    "1,5",
    "inf",
    "123456789012345678901234567890.123456789012345678901234567890"};

class NumberPathsTest : public ::testing::Test {
 protected:
  void SetUp() override { initialiseRunState(0, nullptr); }

  void expectSameBothWays(Kind kind, const std::vector<std::string>& tokens) {
    writeFileBytes(folder.file("in-blocks"), inBlocks(tokens));
    writeFileBytes(folder.file("across-blocks"), acrossBlocks(tokens));
    const std::vector<Outcome> fast = readAll(folder.file("in-blocks"), kind, tokens.size());
    const std::vector<Outcome> general = readAll(folder.file("across-blocks"), kind, tokens.size());
    ASSERT_EQ(fast.size(), general.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      EXPECT_EQ(fast[i], general[i]) << "token " << tokens[i];
    }
  }

  const TemporaryFolder folder;
};

TEST_F(NumberPathsTest, IntegersReadTheSameBothWays) {
  std::mt19937 random(31);
  std::vector<std::string> tokens = integerTokens;
  for (int i = 0; i < 3000; ++i) tokens.push_back(randomToken(random, Kind::integer));
  expectSameBothWays(Kind::integer, tokens);
}

TEST_F(NumberPathsTest, RealsReadTheSameBothWays) {
  std::mt19937 random(37);
  std::vector<std::string> tokens = realTokens;
  for (int i = 0; i < 3000; ++i) tokens.push_back(randomToken(random, Kind::real));
  expectSameBothWays(Kind::real, tokens);
}

}  // namespace
