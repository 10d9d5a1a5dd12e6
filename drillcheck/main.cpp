/*
 * Hands the command line to the run-time frame, which runs drillMain.
 */
#include "checkrt/frame.h"
#include "drill_main.h"

int main(int argc, char** argv) {
  checkrt::runProgram(drillcheck::drillMain, argc, argv);
}
