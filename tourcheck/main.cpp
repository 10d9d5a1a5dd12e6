/*
 * Runs tourMain through checkrt's runProgram, handing over the command-line arguments.
 */
#include "checkrt/frame.h"
#include "tour_main.h"

int main(int argc, char** argv) {
  checkrt::runProgram(tourcheck::tourMain, argc, argv);
}
