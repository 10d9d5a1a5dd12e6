// In a cross build some tests cannot run in this process; each says where it runs.

#include <gtest/gtest.h>

namespace {

TEST(HostOnlyTest, RealModel) {
  GTEST_SKIP() << "the MPFR model has no build for this platform; it runs in the native builds";
}

TEST(HostOnlyTest, ProgramsAndFiles) {
  GTEST_SKIP() << "the frame, trap and report tests start programs; "
                  "the host build's drivers run them on this build's programs";
}

}  // namespace
