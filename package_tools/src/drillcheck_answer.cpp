// drillcheck-answer TASK_FILE: writes on standard output the judge answer of a
// drilling task (the hole count, then one hole a line, LF line ends): the holes
// of the optimum drillcheck itself finds, which it then judges "OK". Exit 0; or
// exit 1 with the reason on standard error when drillcheck cannot read the task
// or cannot judge that answer "OK", or when an answer could beat drillcheck's
// optimum, which it would judge as a fault of its own.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "checkrt/run_error_meaning.h"
#include "drill_jury_answer.h"
#include "drill_task.h"
#include "drill_task_scan.h"
#include "standard_input.h"
#include "tool_options.h"

namespace {

const package_tools::ToolUsage usage{
    "drillcheck-answer", "TASK_FILE > ANSWER_FILE",
    "Writes the judge answer of the drilling task TASK_FILE (empty: standard input):\n"
    "the holes of the optimum drillcheck itself finds, which it judges OK. Exit 0\n"
    "written, 1 refused (the reason on standard error, also when the answer cannot\n"
    "be written), 2 a wrong call.\n",
    1};

std::string readFailure(std::uint16_t number) {
  return "drillcheck cannot read the task: run-time error " + std::to_string(number) + " (" +
         std::string(checkrt::runErrorMeaning(number)) + ")";
}

int fail(const char* path, const std::string& reason) {
  std::fprintf(stderr, "drillcheck-answer: %s: %s\n", *path == '\0' ? "standard input" : path,
               reason.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = package_tools::standardOption(argc, argv, usage)) return *code;
  if (argc != 2) return package_tools::wrongCall(usage);
  const char* const path = argv[1];
  if (path[0] == '-') return package_tools::wrongCall(usage, std::string("unknown option ") + path);
  // An empty path reads standard input, as drillcheck does; read here first,
  // so that a stream that fails is named as such.
  std::string input;
  if (std::string fault; *path == '\0' && !package_tools::readStandardInput(input, fault)) {
    return fail(path, fault);
  }
  using checker_run::CheckFile;
  const package_tools::TaskScan scan = package_tools::scanTaskAsTheChecker(
      *path == '\0' ? CheckFile::ofBytes(input) : CheckFile::atPath(path));
  if (!scan.failure.empty()) return fail(path, scan.failure);
  if (!scan.read) return fail(path, readFailure(scan.exitCode));
  if (scan.exitCode != 0) {
    return fail(path, "drillcheck's scan of the task ends with run-time error " +
                          std::to_string(scan.exitCode));
  }
  const package_tools::JuryAnswer answer = package_tools::findJuryAnswer(scan.task);
  if (!answer.refusal.empty()) return fail(path, "no judge answer: " + answer.refusal);

  std::printf("%zu\n", answer.holes.size());
  for (const std::int32_t hole : answer.holes) std::printf("%d\n", static_cast<int>(hole));
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    return fail(path, std::string("cannot write the answer: ") + std::strerror(errno));
  }
  return 0;
}
