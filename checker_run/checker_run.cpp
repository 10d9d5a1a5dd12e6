/*
 * Turns two CheckFiles into hosted inputs, runs the checker's main routine on them in this process
 * and gathers the results into a CheckerRun. During the run each piece of output goes through keep
 * into a KeptOutput, which makeRoom moves to larger heap blocks as needed. Afterwards the kept
 * bytes are copied into the result and any heap block is freed. The first block is one static
 * buffer that every call starts with, so two runs must not overlap.
 */
#include "checker_run.h"

#include <cstdlib>
#include <cstring>

#include "checkrt/hosted_run.h"

namespace checker_run {

namespace {

// The output a run keeps: a report fits the first block, which lives in
// static storage; more is held on the heap, up to outputLimit. Filled from
// inside the run, where nothing may throw.
struct KeptOutput {
  static constexpr std::size_t firstBlock = 4 * 1024;
  char* bytes = nullptr;
  std::size_t capacity = 0;
  std::size_t size = 0;
  bool cut = false;     // beyond outputLimit
  bool noRoom = false;  // the heap refused more
};

char firstBlock[KeptOutput::firstBlock];

bool makeRoom(KeptOutput& kept, std::size_t needed) {
  // Doubling needs a non-zero start, which runChecker provides: from 4096, a need of 10000 gives
  // 16384.
  std::size_t capacity = kept.capacity;
  while (capacity < needed) capacity *= 2;
  if (capacity > outputLimit) capacity = outputLimit;
  char* const grown = static_cast<char*>(std::malloc(capacity));
  // The old block is still in place here, so a refusal loses nothing already kept.
  if (grown == nullptr) return false;
  std::memcpy(grown, kept.bytes, kept.size);
  if (kept.bytes != firstBlock) std::free(kept.bytes);
  kept.bytes = grown;
  kept.capacity = capacity;
  return true;
}

void keep(void* context, const char* bytes, std::size_t size) {
  KeptOutput& kept = *static_cast<KeptOutput*>(context);
  // Compared by subtraction, which cannot wrap because kept.size never exceeds outputLimit.
  if (size > outputLimit - kept.size) {
    size = outputLimit - kept.size;
    kept.cut = true;
  }
  if (kept.size + size > kept.capacity && !makeRoom(kept, kept.size + size)) {
    // Without more room, the part that still fits is kept.
    size = kept.capacity - kept.size;
    kept.noRoom = true;
  }
  std::memcpy(kept.bytes + kept.size, bytes, size);
  kept.size += size;
}

checkrt::HostedInput hostedInput(const char* name, const CheckFile& file, std::string& path) {
  checkrt::HostedInput input;
  input.name = name;
  switch (file.kind) {
    case CheckFile::Kind::path:
      // The caller owns path because input.path points into it and must stay valid through the
      // run.
      path.assign(file.text);  // ended by a zero, as the platform opens it
      input.path = path.c_str();
      break;
    case CheckFile::Kind::bytes:
      // An empty view may hold a null pointer; "" keeps bytes non-null for an empty file.
      input.bytes = file.text.empty() ? "" : file.text.data();
      input.size = file.text.size();
      break;
    case CheckFile::Kind::standardInput:
      break;
  }
  return input;
}

std::string outputFailure(const KeptOutput& kept) {
  if (kept.cut) return "the checker wrote more than " + std::to_string(outputLimit) + " bytes";
  if (kept.noRoom) {
    return "the checker wrote more than the " + std::to_string(kept.capacity) +
           " bytes the memory left to this program holds";
  }
  return {};
}

}  // namespace

CheckerRun runChecker(const Checker& checker, const CheckFile& task, const CheckFile& answer) {
  std::string taskPath;
  std::string answerPath;
  const checkrt::HostedInput files[] = {hostedInput("task", task, taskPath),
                                        hostedInput("answer", answer, answerPath)};
  char taskName[] = "task";
  char answerName[] = "answer";
  std::string name = checker.name;
  char* argv[] = {name.data(), taskName, answerName, nullptr};
  KeptOutput kept{firstBlock, sizeof firstBlock};
  const checkrt::HostedRun hosted = checkrt::runHosted(checker.mainRoutine, 3, argv, files, 2,
                                                       checkrt::HostedOutput{keep, &kept});

  CheckerRun run;
  if (!hosted.ran) {
    run.failure =
        "the run-time library cannot install its trap handler here (the system refuses "
        "rt_sigaction or rt_sigprocmask), and a fault would end the check unreported";
  } else {
    run.failure = outputFailure(kept);
  }
  run.exitCode = hosted.exitCode;
  run.errorNumber = hosted.errorNumber;
  run.lastNumber = hosted.lastNumber;
  run.readFailure = hosted.readFailure;
  run.output.assign(kept.bytes, kept.size);
  // When output was dropped, the report may start beyond the kept bytes; the bound keeps
  // reportStart within output.
  run.reportStart = hosted.reportStart < kept.size ? hosted.reportStart : kept.size;
  if (hosted.ran && checker.takeRecord != nullptr) checker.takeRecord(run.record);
  if (kept.bytes != firstBlock) std::free(kept.bytes);
  return run;
}

}  // namespace checker_run
