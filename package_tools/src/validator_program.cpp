/*
 * Runs a validator from the command line to its exit code, with the judging itself left to the
 * function passed in. The arguments are checked first, then standard input is read whole, and the
 * task goes to that function, whose list of faults decides the verdict: empty gives 42, otherwise
 * 43. The faults are printed before the code is returned, and copied to judgemessage.txt when a
 * folder was named. A failure in any of these steps returns 2 instead, so a caller that sees 42 or
 * 43 also has the reasons in full.
 */
#include "validator_program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "standard_input.h"
#include "tool_options.h"

namespace package_tools {

namespace {

constexpr const char* validatorArguments = "[--strict] [FEEDBACK_FOLDER] < TASK_FILE";
constexpr const char* validatorDescription =
    "Exit 42 when the checker reads TASK_FILE without a fault and can judge its\n"
    "answers, 43 with the reasons otherwise (on standard output and, with a\n"
    "FEEDBACK_FOLDER, in its judgemessage.txt), 2 no verdict: a wrong call, or a\n"
    "task that cannot be read or a message that cannot be written. --strict also\n"
    "demands the canonical form: single blanks, LF line ends, nothing after the\n"
    "last line, plain numbers with no padded fraction.\n";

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
  // With an error code passed in, a failed lookup does not throw; it shows in the status tested
  // below.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (!std::filesystem::exists(status)) return "the feedback folder " + folder + " does not exist";
  if (!std::filesystem::is_directory(status)) return folder + " is no folder";
  return {};
}

ValidatorCall readArguments(int argc, char** argv) {
  ValidatorCall call;
  bool folderGiven = false;
  // The first fault ends the loop, so a later argument cannot overwrite it.
  for (int i = 1; i < argc && call.fault.empty(); ++i) {
    const std::string argument = argv[i];
    if (argument == "--strict") {
      call.options.strict = true;
    } else if (argument.starts_with('-')) {
      call.fault = "unknown option " + argument;
    } else if (folderGiven) {
      call.fault = "a second feedback folder, " + argument;
    } else {
      // An empty argument gets here too, as it does not start with a dash, and folderFault refuses
      // it.
      folderGiven = true;
      call.feedbackFolder = argument;
      call.fault = folderFault(argument);
    }
  }
  return call;
}

// Why judgemessage.txt could not be written, or empty.
std::string writeJudgeMessage(const std::string& folder, const TaskFaults& faults) {
  const std::string path = (std::filesystem::path(folder) / "judgemessage.txt").string();
  // Opening for writing empties an older message, so a valid task leaves an empty file.
  std::FILE* const message = std::fopen(path.c_str(), "w");
  if (message == nullptr) return "cannot write " + path + ": " + std::strerror(errno);
  bool written = true;
  for (const std::string& fault : faults) {
    written = written && std::fprintf(message, "%s\n", fault.c_str()) >= 0;
  }
  // The close comes first in the test so that it happens even after a failed write; it also
  // flushes the buffer, where a full disk may first show.
  if (std::fclose(message) != 0 || !written) return "cannot write " + path;
  return {};
}

}  // namespace

int validatorMain(int argc, char** argv, const char* name, ValidateTask validate) {
  const ToolUsage usage{name, validatorArguments, validatorDescription, exitNoVerdict};
  // Handled before the other arguments are judged, so --strict --help still prints the help.
  if (const std::optional<int> code = standardOption(argc, argv, usage)) return *code;
  const ValidatorCall call = readArguments(argc, argv);
  if (!call.fault.empty()) return wrongCall(usage, call.fault);

  std::string task;
  if (std::string fault; !readStandardInput(task, fault)) {
    std::fprintf(stderr, "%s: standard input: %s\n", name, fault.c_str());
    return exitNoVerdict;
  }
  const TaskFaults faults = validate(task, call.options);
  // Cleared so that an error left over from earlier calls is not reported as the cause of a failed
  // write.
  errno = 0;
  for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
  // Reasons lost on standard output leave a verdict without them, as a
  // judgemessage.txt that cannot be written does.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: cannot write the reasons on standard output: %s\n", name,
                 errno != 0 ? std::strerror(errno) : "a write error");
    return exitNoVerdict;
  }
  if (!call.feedbackFolder.empty()) {
    if (const std::string fault = writeJudgeMessage(call.feedbackFolder, faults); !fault.empty()) {
      std::fprintf(stderr, "%s: %s\n", name, fault.c_str());
      return exitNoVerdict;
    }
  }
  return faults.empty() ? exitValid : exitInvalid;
}

}  // namespace package_tools
