/*
 * Runs an input validator from command line to exit code, around a validate function the caller
 * supplies. validatorMain answers the shared options, then checks the arguments, and only then
 * reads standard input, so a wrong call ends without a verdict. The findings decide the rest: an
 * empty list means valid, anything in it invalid. They go to standard output first and then, when
 * a folder was given, to its judgemessage.txt.
 */
#include "validator_program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tool_options.h"

namespace package_tools {

namespace {

constexpr const char* validatorArguments = "[--strict] [FEEDBACK_FOLDER] < TASK_FILE";
constexpr const char* validatorDescription =
    "Exit 42 when the checker reads TASK_FILE without a fault and can judge its\n"
    "answers, 43 with the reasons otherwise (on standard output and, with a\n"
    "FEEDBACK_FOLDER, in its judgemessage.txt), 2 a wrong call. --strict also\n"
    "demands single blanks, LF line ends and nothing after the last line.\n";

struct ValidatorCall {
  ValidatorOptions options;
  std::string feedbackFolder;  // empty: none given
  std::string fault;           // why the call is wrong; empty when it is right
};

// Why the feedback folder cannot take judgemessage.txt, or empty. Checked
// before the task is read: a folder that is not there would otherwise leave
// a verdict without its message.
std::string folderFault(const std::string& folder) {
  if (folder.empty()) return "the feedback folder's name is empty";
  std::error_code error;
  // With an error_code a failed lookup does not throw; it ends in one of the two faults below.
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (!std::filesystem::exists(status)) return "the feedback folder " + folder + " does not exist";
  if (!std::filesystem::is_directory(status)) return folder + " is no folder";
  return {};
}

ValidatorCall readArguments(int argc, char** argv) {
  ValidatorCall call;
  bool folderGiven = false;
  // Stops at the first fault, so a later argument cannot overwrite the reason that is reported.
  for (int i = 1; i < argc && call.fault.empty(); ++i) {
    const std::string argument = argv[i];
    if (argument == "--strict") {
      call.options.strict = true;
    } else if (argument.starts_with('-')) {
      call.fault = "unknown option " + argument;
    } else if (folderGiven) {
      call.fault = "a second feedback folder, " + argument;
    } else {
      folderGiven = true;
      call.feedbackFolder = argument;
      call.fault = folderFault(argument);
    }
  }
  return call;
}

std::string readStandardInput() {
  std::string bytes;
  char block[1 << 16];
  std::size_t count;
  while ((count = std::fread(block, 1, sizeof block, stdin)) > 0) bytes.append(block, count);
  // Each block is appended by its count, so zero bytes in the task are kept.
  return bytes;
}

// Why judgemessage.txt could not be written, or empty.
std::string writeJudgeMessage(const std::string& folder, const Findings& findings) {
  const std::string path = (std::filesystem::path(folder) / "judgemessage.txt").string();
  // Mode "w" empties an earlier message, and a valid task leaves an empty file.
  std::FILE* const message = std::fopen(path.c_str(), "w");
  if (message == nullptr) return "cannot write " + path + ": " + std::strerror(errno);
  bool written = true;
  for (const std::string& finding : findings) {
    written = written && std::fprintf(message, "%s\n", finding.c_str()) >= 0;
  }
  // fclose stands first so that the file is closed even after a failed print. It also flushes, so
  // a full disk may show only here.
  if (std::fclose(message) != 0 || !written) return "cannot write " + path;
  return {};
}

}  // namespace

int validatorMain(int argc, char** argv, const char* name, ValidateTask validate) {
  const ToolUsage usage{name, validatorArguments, validatorDescription};
  if (const std::optional<int> code = standardOption(argc, argv, usage)) return *code;
  const ValidatorCall call = readArguments(argc, argv);
  if (!call.fault.empty()) return wrongCall(usage, call.fault);

  const Findings findings = validate(readStandardInput(), call.options);
  for (const std::string& finding : findings) std::printf("%s\n", finding.c_str());
  std::fflush(stdout);
  if (!call.feedbackFolder.empty()) {
    if (const std::string fault = writeJudgeMessage(call.feedbackFolder, findings);
        !fault.empty()) {
      std::fprintf(stderr, "%s: %s\n", name, fault.c_str());
      // A lost message replaces the verdict, even though the reasons are already on standard
      // output.
      return exitWrongCall;
    }
  }
  return findings.empty() ? exitValid : exitInvalid;
}

}  // namespace package_tools
