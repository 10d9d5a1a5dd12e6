// The argument list as the main routine sees it.

#include "checkrt/arguments.h"

#include <gtest/gtest.h>

#include <string>

#include "run_state.h"

namespace {

TEST(ArgumentsTest, CountsAndTextsOfTheArgumentVector) {
  std::string longArgument(300, 'p');
  char program[] = "prog";
  char first[] = "a b";
  char empty[] = "";
  char* argv[] = {program, first, empty, longArgument.data(), nullptr};
  checkrt::initialiseRunState(4, argv);
  EXPECT_EQ(checkrt::argCount(), 3);
  EXPECT_EQ(checkrt::argText(1).view(), "a b");
  EXPECT_EQ(checkrt::argText(2).view(), "");
  const checkrt::ShortText cut = checkrt::argText(3);
  EXPECT_EQ(cut.view(), std::string(255, 'p'));
  EXPECT_TRUE(cut.cut);
  EXPECT_FALSE(checkrt::argText(1).cut);
  EXPECT_EQ(checkrt::argText(4).view(), "");
  EXPECT_EQ(checkrt::argText(-1).view(), "");
  // Entry 0 is the running executable as the kernel records it, not the typed name.
  EXPECT_NE(checkrt::argText(0).view(), "prog");
  EXPECT_NE(checkrt::argText(0).view().find("checkrt_tests"), std::string::npos);

  checkrt::initialiseRunState(0, nullptr);
  EXPECT_EQ(checkrt::argCount(), -1);
  EXPECT_EQ(checkrt::argText(1).view(), "");
}

}  // namespace
