// What a check costs through each grading system's adapter against the bare
// checker: each program is started as the system starts it (arguments,
// standard input, a feedback folder) and waited for, many times; the figures
// are the median and mean wall-clock time of one check.
//   adapter_bench [runs]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
  std::string name;
  std::vector<std::string> arguments;  // argument 0 is the program's path
  std::string input;                   // standard input; empty: /dev/null
};

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One check: start, wait; the exit status is not judged here.
double timeOnce(const Program& p) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, p.input.empty() ? "/dev/null" : p.input.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : p.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const double start = now();
  pid_t pid = 0;
  if (const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], std::strerror(error));
    std::exit(1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const double elapsed = now() - start;
  posix_spawn_file_actions_destroy(&actions);
  return elapsed;
}

struct Figure {
  double median;
  double mean;
};

Figure measure(const Program& p, int runs) {
  for (int i = 0; i < runs / 10 + 1; ++i) timeOnce(p);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(timeOnce(p));
  std::sort(times.begin(), times.end());
  double sum = 0;
  for (const double t : times) sum += t;
  return {times[times.size() / 2], sum / static_cast<double>(times.size())};
}

void write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fixed pseudo-random sequence, so every run measures the same files.
unsigned next(unsigned& state) {
  return state = state * 1103515245u + 12345u, state >> 8;
}

// 1000 blocks under a limit no piece reaches: the optimum scans every piece.
void writeDrillFiles(const std::string& folder) {
  unsigned s = 7;
  std::string task = "1000 2000000000\r\n";
  for (int i = 0; i < 1000; ++i) task += std::to_string(next(s) % 1000) + "\r\n";
  for (int i = 1; i < 1000; ++i) {
    task += std::to_string(next(s) % 1000) + " " + std::to_string(1 + next(s) % 1000) + "\r\n";
  }
  write(folder + "/drill.in", task);
  write(folder + "/drill.ans", "0\r\n");
}

// 100 cities and the tour through them in order, with its length.
void writeTourFiles(const std::string& folder) {
  unsigned s = 11;
  std::vector<double> x, y;
  std::string task = "100\n";
  for (int i = 0; i < 100; ++i) {
    x.push_back((next(s) % 10000000) / 1000.0);
    y.push_back((next(s) % 10000000) / 1000.0);
    char line[64];
    std::snprintf(line, sizeof line, "%.3f %.3f\n", x.back(), y.back());
    task += line;
  }
  long double length = 0;
  for (int i = 0; i < 100; ++i) {
    const int j = (i + 1) % 100;
    length += std::sqrt((x[i] - x[j]) * (x[i] - x[j]) + (y[i] - y[j]) * (y[i] - y[j]));
  }
  char head[64];
  std::snprintf(head, sizeof head, "%.10Lf\n", length);
  std::string answer = head;
  for (int i = 1; i <= 100; ++i) answer += std::to_string(i) + " ";
  answer += "1\n";
  write(folder + "/tour.in", task);
  write(folder + "/tour.ans", answer);
  // A malformed length: the run-time error that makes the adapter run again.
  write(folder + "/tour-malformed.ans", "x\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
  char pattern[] = "/tmp/adapter-bench-XXXXXX";
  const std::string w = mkdtemp(pattern);
  writeDrillFiles(w);
  writeTourFiles(w);
  const std::string a = ADAPTER_DIR;
  std::vector<Program> programs = {{"empty program", {EMPTY_PROGRAM}, ""}};
  for (const std::string checker : {"drillcheck", "tourcheck"}) {
    const std::string stem = w + (checker == "tourcheck" ? "/tour" : "/drill");
    const std::string in = stem + ".in";
    const std::string ans = stem + ".ans";
    const std::string bare = checker == "tourcheck" ? TOURCHECK : DRILLCHECK;
    programs.push_back({checker + " (bare)", {bare, in, ans}, ""});
    programs.push_back({checker + "-kattis", {a + "/" + checker + "-kattis", in, ans, w}, ans});
    programs.push_back({checker + "-cms", {a + "/" + checker + "-cms", in, ans, ans}, ""});
    programs.push_back({checker + "-testlib", {a + "/" + checker + "-testlib", in, ans, ans}, ""});
    programs.push_back({checker + "-ejudge", {a + "/" + checker + "-ejudge", in, ans}, ""});
  }
  const std::string malformed = w + "/tour-malformed.ans";
  programs.push_back(
      {"tourcheck, malformed answer (bare)", {TOURCHECK, w + "/tour.in", malformed}, ""});
  programs.push_back({"tourcheck-kattis, malformed answer",
                      {a + "/tourcheck-kattis", w + "/tour.in", malformed, w},
                      malformed});
  std::printf("%-38s %12s %12s\n", "program (one check)", "median us", "mean us");
  for (const auto& p : programs) {
    const Figure f = measure(p, runs);
    std::printf("%-38s %12.0f %12.0f\n", p.name.c_str(), f.median * 1e6, f.mean * 1e6);
  }
  std::system(("rm -rf " + w).c_str());
}
