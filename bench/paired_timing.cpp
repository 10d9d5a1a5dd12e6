// Times a checker against the floor program on the same two files, paired and
// interleaved: each round runs both once, in a random order, and the figure is
// the median of the per-round ratios, so a change of machine load between
// rounds cancels out.
//
//   paired_timing ROUNDS FLOOR CHECKER TASK ANSWER
//
// Prints the median ratio and the median wall times in microseconds.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

extern char** environ;

namespace {

double microseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Wall time of one run, from the spawn to the reaped exit; standard output
// goes to /dev/null.
double timeRun(char* program, char* task, char* answer) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {program, task, answer, nullptr};
  const double start = microseconds();
  pid_t child;
  if (posix_spawn(&child, program, &actions, nullptr, argv, environ) != 0) {
    std::perror(program);
    std::exit(1);
  }
  int status;
  waitpid(child, &status, 0);
  const double elapsed = microseconds() - start;
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status)) {
    std::fprintf(stderr, "%s did not exit\n", program);
    std::exit(1);
  }
  return elapsed;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s ROUNDS FLOOR CHECKER TASK ANSWER\n", argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  char* floor = argv[2];
  char* checker = argv[3];
  std::mt19937 random(12345);
  for (int warmup = 0; warmup < 20; ++warmup) {
    timeRun(floor, argv[4], argv[5]);
    timeRun(checker, argv[4], argv[5]);
  }
  std::vector<double> ratios, floorTimes, checkerTimes;
  for (int round = 0; round < rounds; ++round) {
    double floorTime, checkerTime;
    if (random() % 2 == 0) {
      floorTime = timeRun(floor, argv[4], argv[5]);
      checkerTime = timeRun(checker, argv[4], argv[5]);
    } else {
      checkerTime = timeRun(checker, argv[4], argv[5]);
      floorTime = timeRun(floor, argv[4], argv[5]);
    }
    ratios.push_back(checkerTime / floorTime);
    floorTimes.push_back(floorTime);
    checkerTimes.push_back(checkerTime);
  }
  std::printf("%.3f %.0f %.0f\n", median(ratios), median(floorTimes), median(checkerTimes));
  return 0;
}
