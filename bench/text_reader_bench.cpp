// Reads a file of integers through a TextReader and prints the time per
// number; bench/run prints it beside the process timings.

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"

namespace {

double seconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main() {
  // One million numbers of mixed widths and line ends, as the task files hold them.
  constexpr int numbers = 1000000;
  char path[] = "/tmp/text_reader_bench_XXXXXX";
  const int file = mkstemp(path);
  if (file < 0) return 1;
  std::string text;
  std::int64_t expectedSum = 0;
  for (int i = 0; i < numbers; ++i) {
    const std::int64_t value = static_cast<std::int64_t>(i) * 7919 % 2000003 - 1000000;
    expectedSum += value;
    text += std::to_string(value);
    text += i % 2 == 0 ? " " : "\r\n";
  }
  if (write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return 1;
  close(file);

  checkrt::TextReader reader;
  const double start = seconds();
  checkrt::open(reader, checkrt::makeShortText(path));
  std::int64_t sum = 0;
  for (int i = 0; i < numbers; ++i) {
    sum += checkrt::readInteger(reader);
    if (i % 2 == 1) checkrt::skipLine(reader);
  }
  const bool ended = checkrt::atFileEnd(reader);
  checkrt::close(reader);
  const double elapsed = seconds() - start;
  unlink(path);
  if (checkrt::takeIoStatus() != 0 || sum != expectedSum || !ended) return 1;
  std::printf("text reader: %.1f ns per number, %.0f MB/s\n", elapsed / numbers * 1e9,
              static_cast<double>(text.size()) / elapsed / 1e6);
  return 0;
}
