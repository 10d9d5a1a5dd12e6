// What a check costs through each grading system's adapter against the bare
// checker: the binary adapters and the adapters built from the one-file form
// (as a grading system builds it, and the same with -static), each started as
// its system starts it (arguments, standard input, a feedback folder), beside
// two programs that do nothing: one static, one that links the C++ library
// dynamically, as the one-file form built without -static does.
//
//   adapter_bench [ROUNDS [ADAPTER_DIR [SOURCE_DIR [STATIC_SOURCE_DIR]]]]
//
// The folders name other builds of the adapters, to measure before and after
// a change; a folder given as "-" is left out. Each round runs every program
// of a case once, in a new random order, so a change of machine load between
// rounds cancels out of the per-round ratios; the figures are medians over the
// rounds. Beside the wall time: the process's CPU time and minor page faults
// (from wait4), and, when valgrind is installed and ADAPTER_BENCH_CALLGRIND
// is not 0, the instructions of one run under callgrind (user space only:
// neither exec nor page faults count), which do not depend on the load.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Program {
  std::string name;
  std::vector<std::string> arguments;  // argument 0 is the program's path
  std::string input;                   // standard input; empty: /dev/null
  std::string feedback;                // a folder emptied before each run; empty: none
};

struct Sample {
  double wall = 0;  // microseconds, from the spawn to the reaped exit
  double cpu = 0;   // microseconds of user and system time
  double faults = 0;
};

double microseconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
}

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

std::vector<char*> argumentVector(const Program& p) {
  std::vector<char*> argv;
  for (const auto& a : p.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Starts the program with its standard input, output and error set, and
// waits for it; the exit status is not judged here.
Sample runOnce(const Program& p, const std::vector<std::string>& prefix = {},
               const std::string& errorPath = "/dev/null") {
  // A judge hands every run an empty feedback folder: files left by the last
  // run would be truncated, which costs more than writing them new.
  if (!p.feedback.empty()) {
    fs::remove_all(p.feedback);
    fs::create_directory(p.feedback);
  }
  Program run = p;
  run.arguments.insert(run.arguments.begin(), prefix.begin(), prefix.end());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, p.input.empty() ? "/dev/null" : p.input.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<char*> argv = argumentVector(run);
  const double start = now();
  pid_t pid = 0;
  if (const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], std::strerror(error));
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double wall = now() - start;
  posix_spawn_file_actions_destroy(&actions);
  return {wall, microseconds(usage.ru_utime) + microseconds(usage.ru_stime),
          static_cast<double>(usage.ru_minflt)};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One program's figures over the rounds, and its per-round ratios to the
// bare checker.
struct Series {
  std::vector<double> wall, cpu, faults, wallRatio, cpuRatio;
};

// Every program of the case once a round, in a random order; program 0 is
// the bare checker.
std::vector<Series> measure(const std::vector<Program>& programs, int rounds,
                            std::mt19937& random) {
  std::vector<std::size_t> order(programs.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  for (int warmup = 0; warmup < rounds / 20 + 2; ++warmup) {
    for (const Program& p : programs) runOnce(p);
  }
  std::vector<Series> series(programs.size());
  std::vector<Sample> round(programs.size());
  for (int r = 0; r < rounds; ++r) {
    std::shuffle(order.begin(), order.end(), random);
    for (const std::size_t i : order) round[i] = runOnce(programs[i]);
    for (std::size_t i = 0; i < programs.size(); ++i) {
      series[i].wall.push_back(round[i].wall);
      series[i].cpu.push_back(round[i].cpu);
      series[i].faults.push_back(round[i].faults);
      series[i].wallRatio.push_back(round[i].wall / round[0].wall);
      series[i].cpuRatio.push_back(round[0].cpu > 0 ? round[i].cpu / round[0].cpu : 0);
    }
  }
  return series;
}

// Instructions of one run under callgrind; 0 when it cannot be counted.
double instructions(const Program& p, const std::string& work) {
  const std::string log = work + "/callgrind.log";
  runOnce(p, {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + work + "/profile"},
          log);
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t at = line.find("Collected : ");
    if (at != std::string::npos) return std::atof(line.c_str() + at + 12);
  }
  return 0;
}

bool countInstructions() {
  const char* setting = std::getenv("ADAPTER_BENCH_CALLGRIND");
  return access("/usr/bin/valgrind", X_OK) == 0 &&
         (setting == nullptr || std::strcmp(setting, "0") != 0);
}

struct Case {
  std::string name;
  std::string checker;
  std::string task;
  std::string answer;
};

// A copy in the scratch folder: how a file was written (by the linker or by
// a copy) changes how the kernel maps it, and a grading system runs copies.
std::string copyOf(const std::string& path, const std::string& folder) {
  fs::create_directories(folder);
  const fs::path copy = fs::path(folder) / fs::path(path).filename();
  fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
  return copy.string();
}

// The arguments each system passes, after the program's own path.
Program adapterRun(const std::string& name, const std::string& path, const std::string& protocol,
                   const Case& c, const std::string& feedback) {
  if (protocol == "kattis") return {name, {path, c.task, c.answer, feedback}, c.answer, feedback};
  if (protocol == "ejudge") return {name, {path, c.task, c.answer}, "", ""};
  return {name, {path, c.task, c.answer, c.answer}, "", ""};  // cms, testlib
}

struct Build {
  const char* label;
  std::string folder;  // empty: left out
};

std::vector<Program> programsOf(const Case& c, const std::vector<Build>& builds,
                                const std::string& work) {
  const std::string bare = c.checker == "tourcheck" ? TOURCHECK : DRILLCHECK;
  std::vector<Program> programs = {
      {c.checker + " (bare)", {copyOf(bare, work + "/bare"), c.task, c.answer}, "", ""},
      {"empty program", {copyOf(EMPTY_PROGRAM, work + "/bare")}, "", ""},
      {"empty program, C++ library dynamic",
       {copyOf(EMPTY_DYNAMIC_PROGRAM, work + "/bare")},
       "",
       ""}};
  const std::string feedback = work + "/feedback";
  for (const Build& b : builds) {
    if (b.folder.empty()) continue;
    for (const std::string protocol : {"kattis", "cms", "testlib", "ejudge"}) {
      const std::string name = c.checker + "-" + protocol;
      const std::string path = copyOf(b.folder + "/" + name, work + "/" + b.label);
      programs.push_back(adapterRun(name + " (" + b.label + ")", path, protocol, c, feedback));
    }
  }
  return programs;
}

std::string folderArgument(int argc, char** argv, int index, const char* fallback) {
  if (argc <= index) return fallback;
  return std::strcmp(argv[index], "-") == 0 ? "" : argv[index];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 400;
  if (rounds < 1) {
    std::fputs("usage: adapter_bench [ROUNDS [ADAPTER_DIR [SOURCE_DIR [STATIC_SOURCE_DIR]]]]\n",
               stderr);
    return 2;
  }
  const std::vector<Build> builds = {
      {"binary", folderArgument(argc, argv, 2, ADAPTER_DIR)},
      {"one-file", folderArgument(argc, argv, 3, SOURCE_ADAPTER_DIR)},
      {"one-file -static", folderArgument(argc, argv, 4, STATIC_SOURCE_ADAPTER_DIR)}};
  char pattern[] = "/tmp/adapter-bench-XXXXXX";
  const std::string work = mkdtemp(pattern);
  const std::string inputs = BENCH_INPUTS;
  const std::string malformed = work + "/tour-malformed.answer";
  std::ofstream(malformed) << "x\n";
  const std::vector<Case> cases = {
      {"tour 100 cities", "tourcheck", inputs + "/tour-100.task", inputs + "/tour-100.answer"},
      // A malformed length: the run-time error that makes the adapter run again.
      {"tour 100 cities, malformed length", "tourcheck", inputs + "/tour-100.task", malformed},
      {"drill 1000 blocks, no stop", "drillcheck", inputs + "/drill-no-stop.task",
       inputs + "/drill-no-stop.answer"},
      {"drill 1000 blocks, stops early", "drillcheck", inputs + "/drill-stops-early.task",
       inputs + "/drill-stops-early.answer"}};
  const bool counted = countInstructions();
  std::mt19937 random(20261224);
  std::printf(
      "%d rounds; wall and CPU time in microseconds, medians; x bare: median of the\n"
      "per-round ratios to the bare checker\n\n",
      rounds);
  const char* format = "| %-33s | %-37s | %7s | %6s | %7s | %6s | %6s | %12s | %6s |\n";
  std::printf(format, "case", "program", "wall", "x bare", "cpu", "x bare", "faults",
              "instructions", "x bare");
  std::printf(format, "---", "---", "---:", "---:", "---:", "---:", "---:", "---:", "---:");
  for (const Case& c : cases) {
    const std::vector<Program> programs = programsOf(c, builds, work);
    const std::vector<Series> series = measure(programs, rounds, random);
    double bareInstructions = 0;
    for (std::size_t i = 0; i < programs.size(); ++i) {
      const Series& s = series[i];
      const double count = counted ? instructions(programs[i], work) : 0;
      if (i == 0) bareInstructions = count;
      char cells[5][32];
      std::snprintf(cells[0], sizeof cells[0], "%.0f", median(s.wall));
      std::snprintf(cells[1], sizeof cells[1], "%.2f", median(s.wallRatio));
      std::snprintf(cells[2], sizeof cells[2], "%.0f", median(s.cpu));
      std::snprintf(cells[3], sizeof cells[3], "%.2f", median(s.cpuRatio));
      std::snprintf(cells[4], sizeof cells[4], "%.0f", median(s.faults));
      std::string counts = "-", countRatio = "-";
      if (count > 0 && bareInstructions > 0) {
        counts = std::to_string(static_cast<long long>(count));
        std::ostringstream ratio;
        ratio.precision(2);
        ratio << std::fixed << count / bareInstructions;
        countRatio = ratio.str();
      }
      std::printf(format, i == 0 ? c.name.c_str() : "", programs[i].name.c_str(), cells[0],
                  cells[1], cells[2], cells[3], cells[4], counts.c_str(), countRatio.c_str());
    }
  }
  fs::remove_all(work);
}
