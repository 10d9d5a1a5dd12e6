#pragma once
// Small tasks and answers for the end-to-end runs, and the adapters' paths.

#include <string>

#include "adapter_run.h"

// Three cities at (0, 0), (3, 0) and (3, 4): the tour 1 2 3 1 is 12 long.
inline const std::string tourTask = "3\n0 0\n3 0\n3 4\n";
// Four blocks under the limit 10; the optimal time is 3 (one hole, joint 2).
inline const std::string drillTask = "4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n";

inline std::string adapterPath(const std::string& checker, const std::string& protocol) {
  // The stand-in checker's adapters are built beside the tests, natively only.
  if (checker == "scripted") return std::string(TEST_BINARY_DIR) + "/" + checker + "-" + protocol;
  const std::string other = environmentText("CHECKERS_ADAPTER_DIR");
  const std::string folder = other.empty() ? ADAPTER_DIR : other;
  return folder + "/" + checker + "-" + protocol + environmentText("CHECKERS_ADAPTER_SUFFIX");
}

// The adapters under test are another build's, which need not see this
// machine's processes and limits as the native ones do.
inline bool adaptersOfAnotherBuild() {
  return !environmentText("CHECKERS_ADAPTER_LAUNCHER").empty();
}

// As a task's bytes: no task input file at all.
inline const std::string noTaskFile = "\x01 no file";

// A folder holding the task input file "task" and, when given, the answer "answer",
// and the jury's answer "jury", which testlib demands and no checker reads.
// The folder goes, with all the run left in it, when the workspace does.
struct Workspace {
  TemporaryFolder temporary;
  std::string folder = temporary.path();
  std::string task = temporary.file("task");
  std::string answer = temporary.file("answer");
  std::string jury = temporary.file("jury");
  Workspace(const std::string& taskBytes, const std::string& answerBytes) {
    if (taskBytes != noTaskFile) writeFileBytes(task, taskBytes);
    writeFileBytes(answer, answerBytes);
    writeFileBytes(jury, "");
  }
};

// Runs a checker's adapter for one protocol the way that system calls it.
// Kattis: the answer on standard input, messages in a feedback folder.
inline AdapterRun callProtocol(const std::string& checker, const std::string& protocol,
                               const Workspace& w) {
  const std::string program = adapterPath(checker, protocol);
  if (protocol == "kattis")
    return runAdapter(program, {w.task, "/nonexistent", w.folder}, w.answer);
  if (protocol == "cms") return runAdapter(program, {w.task, w.jury, w.answer});
  if (protocol == "testlib") return runAdapter(program, {w.task, w.answer, w.jury});
  return runAdapter(program, {w.task, w.answer, w.jury});
}
