#include "cp850_utf8.h"

#include <gtest/gtest.h>

#include <set>

#include "adapter_run.h"
#include "checkrt/cp850.h"
#include "message_text.h"

namespace {

using checkrt::operator""_cp850;

// The checkers' message letters, stored by their own literal conversion, come
// back as the text they were written as.
TEST(Cp850ToUtf8, CheckersLettersComeBack) {
  EXPECT_EQ(adapter::cp850ToUtf8("Süntaks on: "_cp850), "Süntaks on: ");
  EXPECT_EQ(adapter::cp850ToUtf8("Liigsed sümbolid rea lõpus"_cp850), "Liigsed sümbolid rea lõpus");
  EXPECT_EQ(adapter::cp850ToUtf8("näidislahendusest"_cp850), "näidislahendusest");
  EXPECT_EQ(adapter::cp850ToUtf8("üäöõÜÄÖÕé"_cp850), "üäöõÜÄÖÕé");
}

// Points of the table that are easy to get wrong, each against its character.
TEST(Cp850ToUtf8, TableEntries) {
  const std::pair<unsigned char, char32_t> entries[] = {
      {0x80, U'Ç'}, {0x81, U'ü'}, {0x84, U'ä'}, {0x94, U'ö'},   {0x9B, U'ø'},   {0x9C, U'£'},
      {0x9E, U'×'}, {0x9F, U'ƒ'}, {0xB0, U'░'}, {0xC6, U'ã'},   {0xCF, U'¤'},   {0xD5, U'ı'},
      {0xDB, U'█'}, {0xE1, U'ß'}, {0xE4, U'õ'}, {0xE5, U'Õ'},   {0xF0, 0x00AD}, {0xF2, U'‗'},
      {0xFE, U'■'}, {0xFF, 0xA0}, {0x41, U'A'}, {0x0D, 0x240D}, {0x00, 0x2400}, {0x7F, 0x2421},
  };
  for (const auto& [byte, character] : entries) {
    EXPECT_EQ(adapter::cp850Character(byte), character) << "byte " << int{byte};
  }
}

// Every byte has its own character, and none of them is a control code: a
// converted line is valid UTF-8 and stays one line.
TEST(Cp850ToUtf8, EveryByteIsOneVisibleCharacter) {
  std::set<char32_t> seen;
  std::string all;
  for (int b = 0; b < 256; ++b) {
    const char32_t c = adapter::cp850Character(static_cast<unsigned char>(b));
    EXPECT_TRUE(seen.insert(c).second) << "byte " << b;
    EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c < 0xA0)) << "byte " << b;
    all += static_cast<char>(b);
  }
  const std::string text = adapter::cp850ToUtf8(all);
  EXPECT_TRUE(validUtf8(text));
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(MessageText, CmsFormKeepsLettersAndReplacesWhatCmsRejects) {
  const std::string everything = adapter::cp850ToUtf8(std::string("\x81\x84\xE4\x9C\x09\xFF", 6));
  EXPECT_EQ(adapter::cmsAcceptable(everything), "üäõ\uFFFD\u2409\uFFFD");
  // The last four come out as U+00A9, U+00A2, U+00AD and U+00A0.
  const std::string edges = adapter::cmsAcceptable(
      adapter::cp850ToUtf8(std::string("\x00\x7F\x80\xA0\xB8\xBD\xF0\xFF abc", 12)));
  EXPECT_EQ(edges, "\u2400\u2421Çá\uFFFD\uFFFD\uFFFD\uFFFD abc");
  EXPECT_TRUE(cmsAcceptsLines(edges));
}

std::string utf8(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  if (c < 0x800) {
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

// Each character up to U+02FF, and each of the code page, is kept when CMS
// takes it and replaced when not, by the tests' own account of what it takes.
TEST(MessageText, CmsFormReplacesExactlyWhatCmsRejects) {
  for (char32_t c = 0; c < 0x300; ++c) {
    const std::string text = utf8(c);
    // The form is for one line: an LF in it is rejected too.
    const bool accepted = c != U'\n' && cmsAcceptsLines(text);
    EXPECT_EQ(adapter::cmsAcceptable(text), accepted ? text : "\uFFFD")
        << "U+" << std::hex << static_cast<unsigned>(c);
  }
  for (int b = 0; b < 256; ++b) {
    const std::string text = adapter::cp850ToUtf8(std::string(1, static_cast<char>(b)));
    EXPECT_EQ(adapter::cmsAcceptable(text), cmsAcceptsLines(text) ? text : "\uFFFD")
        << "byte " << b;
  }
}

TEST(MessageText, PrintableUtf8ReplacesBrokenSequencesAndControls) {
  EXPECT_EQ(adapter::printableUtf8("a\xC3\xBC\n\xC3(\xE0\x80\x80\xFF"),
            "aü\u240A\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(adapter::printableUtf8("/tmp/ülesanne"), "/tmp/ülesanne");
}

}  // namespace
