#pragma once
// The golden cases kept as files. A task folder holds one task file, the
// folder's only .txt whose name does not start with "answer-", and answers
// answer-NAME.txt, each with answer-NAME.expected (the bytes of standard
// output, "0x????????" for any address) and answer-NAME.exit-code (the exit
// code and a line end). examples/CHECKER/ is one task folder for each checker;
// tests/golden/CHECKER/ holds one per task.

#include <filesystem>
#include <string>
#include <vector>

struct TaskFolder {
  std::string checker;  // the name of the program whose cases these are
  std::filesystem::path path;
  std::vector<std::filesystem::path> tasks;    // one, unless the folder is broken
  std::vector<std::filesystem::path> answers;  // sorted
};

// The task folders of examples/, then those of tests/golden/, each sorted.
std::vector<TaskFolder> exampleFolders();
std::vector<TaskFolder> goldenFolders();

// answer-NAME.txt's answer-NAME.expected or answer-NAME.exit-code.
std::filesystem::path besideAnswer(const std::filesystem::path& answer, const char* extension);

// A name for the case that gtest accepts: the checker, the folder (unless it is
// the checker's examples folder) and NAME, with '-' as '_'.
std::string caseName(const TaskFolder& folder, const std::filesystem::path& answer);
