#include "checkrt/frame.h"

namespace {

[[gnu::noinline]] void drillMain() {}

}  // namespace

int main(int argc, char** argv) { checkrt::runProgram(drillMain, argc, argv); }
