/*
 * Collects task folders from two directory trees and derives file and case names from their
 * answers. exampleFolders takes the directories right under its root, goldenFolders those one
 * level deeper, and both let readFolder split the .txt files into tasks and answers.
 */
#include "task_folders.h"

#include <algorithm>
#include <string_view>

namespace fs = std::filesystem;

namespace {

bool isAnswer(const fs::path& file) {
  return file.extension() == ".txt" && file.filename().string().rfind("answer-", 0) == 0;
}

std::vector<fs::path> entriesOf(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
  // Directory iteration has no set order; sorting gives the same case order on every run.
  std::sort(entries.begin(), entries.end());
  return entries;
}

TaskFolder readFolder(const std::string& checker, const fs::path& path) {
  TaskFolder folder{checker, path, {}, {}};
  for (const fs::path& file : entriesOf(path)) {
    if (isAnswer(file)) {
      folder.answers.push_back(file);
    } else if (file.extension() == ".txt") {
      folder.tasks.push_back(file);
    }
  }
  return folder;
}

}  // namespace

std::vector<TaskFolder> exampleFolders() {
  std::vector<TaskFolder> folders;
  for (const fs::path& checker : entriesOf(EXAMPLES_DIR)) {
    // examples/problems holds whole problem packages, judged by their own test.
    if (fs::is_directory(checker) && checker.filename() != "problems")
      folders.push_back(readFolder(checker.filename().string(), checker));
  }
  return folders;
}

std::vector<TaskFolder> goldenFolders() {
  std::vector<TaskFolder> folders;
  for (const fs::path& checker : entriesOf(GOLDEN_CASES_DIR)) {
    if (!fs::is_directory(checker)) continue;
    for (const fs::path& task : entriesOf(checker)) {
      if (fs::is_directory(task)) folders.push_back(readFolder(checker.filename().string(), task));
    }
  }
  return folders;
}

fs::path besideAnswer(const fs::path& answer, const char* extension) {
  // Works on a copy, and the extension may be given with or without its dot.
  fs::path file = answer;
  return file.replace_extension(extension);
}

std::string caseName(const TaskFolder& folder, const fs::path& answer) {
  std::string name = folder.checker;
  const std::string folderName = folder.path.filename().string();
  if (folderName != folder.checker) name.append("_").append(folderName);
  const std::string stem = answer.stem().string();
  // Skips the seven characters of "answer-", so the stem must have that prefix, as isAnswer
  // ensures. Checker tourcheck, folder tsplib-eil51 and answer-published-tour.txt give
  // tourcheck_tsplib_eil51_published_tour.
  name.append("_").append(stem, std::string_view("answer-").size());
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}
