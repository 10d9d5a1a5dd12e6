#include "validator_program.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace package_tools {

namespace {

void printUsage(std::FILE* to, const char* name) {
  std::fprintf(to,
               "usage: %s [--strict] [FEEDBACK_FOLDER] < TASK_FILE\n"
               "Exit 42 when the checker reads TASK_FILE without a fault and can judge its\n"
               "answers, 43 with the reasons otherwise. --strict also demands single blanks,\n"
               "LF line ends and nothing after the last line.\n",
               name);
}

std::string readStandardInput() {
  std::string bytes;
  char block[1 << 16];
  std::size_t count;
  while ((count = std::fread(block, 1, sizeof block, stdin)) > 0) bytes.append(block, count);
  return bytes;
}

void writeJudgeMessage(const std::string& folder, const Findings& findings) {
  std::ofstream message(std::filesystem::path(folder) / "judgemessage.txt");
  for (const std::string& finding : findings) message << finding << '\n';
}

}  // namespace

int runValidator(int argc, char** argv, const char* name, ValidateTask validate) {
  ValidatorOptions options;
  std::string feedbackFolder;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      printUsage(stdout, name);
      return 0;
    }
    if (argument == "--strict") {
      options.strict = true;
    } else if (!argument.empty() && argument[0] == '-') {
      std::fprintf(stderr, "%s: unknown option %s\n", name, argv[i]);
      printUsage(stderr, name);
      return exitUsage;
    } else {
      feedbackFolder = argv[i];
    }
  }
  const Findings findings = validate(readStandardInput(), options);
  for (const std::string& finding : findings) std::printf("%s\n", finding.c_str());
  std::fflush(stdout);
  if (!feedbackFolder.empty() && std::filesystem::is_directory(feedbackFolder)) {
    writeJudgeMessage(feedbackFolder, findings);
  }
  return findings.empty() ? exitValid : exitInvalid;
}

}  // namespace package_tools
