#include "checker_run.h"

#include <filesystem>
#include <system_error>

#include "checkrt/hosted_run.h"

namespace adapter {

namespace {

// The checker takes paths of at most 255 bytes. A longer task path (a deep
// judging folder) is given as its last part, from its folder, which is the
// working folder for the run.
constexpr std::size_t longestPath = 255;

class TaskPlace {
 public:
  explicit TaskPlace(const std::string& taskPath) : path_(taskPath) {
    const std::size_t slash = taskPath.rfind('/');
    if (taskPath.size() <= longestPath || slash == std::string::npos) return;
    std::error_code error;
    saved_ = std::filesystem::current_path(error);
    const std::string folder = slash == 0 ? "/" : taskPath.substr(0, slash);
    if (!error) std::filesystem::current_path(folder, error);
    if (error) {
      failure_ = "cannot enter the task's folder " + folder + ": " + error.message();
      return;
    }
    moved_ = true;
    path_ = taskPath.substr(slash + 1);
  }
  ~TaskPlace() {
    std::error_code ignored;
    if (moved_) std::filesystem::current_path(saved_, ignored);
  }
  TaskPlace(const TaskPlace&) = delete;
  TaskPlace& operator=(const TaskPlace&) = delete;

  const std::string& path() const { return path_; }
  // Why a long path's folder could not be entered; empty when it was.
  const std::string& failure() const { return failure_; }

 private:
  std::string failure_;
  std::string path_;
  std::filesystem::path saved_;
  bool moved_ = false;
};

void keepAnswerBytes(void* context, const char* bytes, std::size_t size) {
  AnswerCopy& copy = *static_cast<AnswerCopy*>(context);
  if (size == 0) {
    copy.ended = true;
    return;
  }
  const std::size_t room = answerCopyLimit - copy.bytes.size();
  if (size > room) copy.cut = true;
  copy.bytes.append(bytes, size < room ? size : room);
}

CheckerRun runHostedChecker(const HostedChecker& checker, const std::string& taskPath,
                            const checkrt::HostedInput& input) {
  // Static storage, which the system maps page by page as it is first
  // written: a report touches one page. A megabyte filled at every start took
  // 256 page faults and doubled the time of a check.
  static char output[outputLimit];
  // The answer is opened once the run has moved to a long task path's
  // folder: a relative answer path must still name the file it named here.
  checkrt::HostedInput answerInput = input;
  std::string answerPath;
  if (input.path != nullptr && input.path[0] != '/') {
    std::error_code error;
    answerPath = std::filesystem::absolute(input.path, error).string();
    if (!error) answerInput.path = answerPath.c_str();
  }
  const TaskPlace task(taskPath);
  if (!task.failure().empty()) {
    CheckerRun run;
    run.failure = task.failure();
    return run;
  }
  std::string name = checker.name;
  std::string taskArgument = task.path();
  char emptyPath[] = "";
  char* argv[] = {name.data(), taskArgument.data(), emptyPath, nullptr};
  checkrt::HostedOutput captured{output, sizeof output};
  const checkrt::HostedRun hosted =
      checkrt::runHosted(checker.mainRoutine, 3, argv, answerInput, captured);

  CheckerRun run;
  if (hosted.inputStatus != 0) {
    run.failure = "the answer file " + std::string(input.path) + " cannot be opened";
    run.answerStatus = hosted.inputStatus;
    return run;
  }
  run.exitCode = hosted.exitCode;
  run.code = hosted.exitCode & 0xFF;
  run.output.assign(output, captured.size);
  if (captured.cut) {
    run.failure = "the checker wrote more than " + std::to_string(outputLimit) + " bytes";
  }
  return run;
}

}  // namespace

CheckerRun runChecker(const HostedChecker& checker, const std::string& taskPath,
                      const AnswerSource& answer, AnswerCopy* copy) {
  checkrt::HostedInput input;
  if (!answer.path.empty()) input.path = answer.path.c_str();
  if (copy != nullptr) {
    input.onRead = keepAnswerBytes;
    input.context = copy;
  }
  return runHostedChecker(checker, taskPath, input);
}

CheckerRun runCheckerOnAnswer(const HostedChecker& checker, const std::string& taskPath,
                              std::string_view answer, AnswerCopy* copy) {
  checkrt::HostedInput input;
  input.bytes = answer.empty() ? "" : answer.data();
  input.size = answer.size();
  if (copy != nullptr) {
    input.onRead = keepAnswerBytes;
    input.context = copy;
  }
  return runHostedChecker(checker, taskPath, input);
}

}  // namespace adapter
