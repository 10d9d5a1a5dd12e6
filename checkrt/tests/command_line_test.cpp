// The splitting of a command-line text, as a table of texts and the
// arguments they give (the program's typed name first).

#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits in two passes over the same text: the first, given null outputs, only measures, and the
// second stores into buffers of the measured size. Both must report the same sizes, or a caller
// that allocates by the first would be overrun by the second.
std::vector<std::string> split(const std::string& text) {
  const checkrt::CommandLineSize size = checkrt::splitCommandLine(text.c_str(), nullptr, nullptr);
  std::vector<char*> entries(size.count + 1, nullptr);
  // The extra last byte is a guard: it must still be '#' after the storing pass.
  std::string bytes(size.bytes + 1, '#');
  const checkrt::CommandLineSize stored =
      checkrt::splitCommandLine(text.c_str(), entries.data(), bytes.data());
  EXPECT_EQ(stored.count, size.count);
  EXPECT_EQ(stored.bytes, size.bytes);
  EXPECT_EQ(bytes.back(), '#') << "wrote beyond the measured bytes";
  std::vector<std::string> arguments;
  // Each entry is read up to its zero byte, so a missing terminator would show as a wrong
  // argument.
  for (std::size_t i = 0; i < size.count; ++i) arguments.emplace_back(entries[i]);
  return arguments;
}

struct SplitCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::string text;
  std::vector<std::string> arguments;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw object bytes.
void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << c.name;
}

class CommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineTest, SplitsAsTheQuotingRulesSay) {
  EXPECT_EQ(split(GetParam().text), GetParam().arguments) << GetParam().text;
}

// A hex escape takes in every hex digit that follows, so controlBytesSeparate breaks its literal
// after \x01 and \x1f; unbroken, \x01b would be the one byte 0x1b. In backslashIsOrdinary the
// backslash stays in the argument and does not shield the quote, which opens a quoted stretch;
// that one is never closed, so the blank is kept and the result is the single argument a\b d.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommandLineTest,
    ::testing::Values(
        SplitCase{"plain", "prog a b", {"prog", "a", "b"}},
        SplitCase{"programAlone", "prog", {"prog"}}, SplitCase{"empty", "", {}},
        SplitCase{"onlyBlanks", " \t\x01\x1f ", {}},
        SplitCase{"controlBytesSeparate",
                  "prog\ta\x01"
                  "b\x1f"
                  "c\r\nd  ",
                  {"prog", "a", "b", "c", "d"}},
        SplitCase{"doubleQuotedBlank", "prog \"my file.txt\" out", {"prog", "my file.txt", "out"}},
        SplitCase{"singleQuotesInside", "prog 'a b'c", {"prog", "a bc"}},
        SplitCase{"quotesOpenMidArgument", "prog ab\"c d\"e", {"prog", "abc de"}},
        SplitCase{"singleInsideDouble", "prog \"it's\"", {"prog", "it's"}},
        SplitCase{"doubleInsideSingle", "prog 'say \"x\"'", {"prog", "say \"x\""}},
        SplitCase{"doubledDouble", "prog a\"\"b", {"prog", "ab"}},
        SplitCase{"doubledSingle", "prog a''b", {"prog", "ab"}},
        SplitCase{"doubledInsideQuotes", "prog \"a\"\"b c\"", {"prog", "ab c"}},
        SplitCase{"emptyQuoted", "prog \"\" b", {"prog", "", "b"}},
        SplitCase{"unclosedRunsToEnd", "prog \"a b", {"prog", "a b"}},
        SplitCase{"unclosedSingle", "prog 'a \"b", {"prog", "a \"b"}},
        SplitCase{"backslashIsOrdinary", "prog a\\\"b d", {"prog", "a\\b d"}},
        SplitCase{"trailingBackslash", "prog a\\ \"b\\\"", {"prog", "a\\", "b\\"}},
        SplitCase{"quotedProgramPath",
                  "\"C:\\Program Files\\x\\prog.exe\" a b",
                  {"C:\\Program Files\\x\\prog.exe", "a", "b"}},
        SplitCase{"highBytesKept", "prog \x81\xe4 '\xff'", {"prog", "\x81\xe4", "\xff"}},
        SplitCase{"long", "prog " + std::string(300, 'x'), {"prog", std::string(300, 'x')}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
