#include "checkrt/frame.h"

namespace {

[[gnu::noinline]] void tourMain() {}

}  // namespace

int main(int argc, char** argv) { checkrt::runProgram(tourMain, argc, argv); }
