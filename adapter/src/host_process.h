#pragma once
// What the adapter's process takes from its host before it judges, and every
// write it makes: the standard descriptors, the signals and the limits it was
// started with. The one file of the adapter that knows the operating system.

#include <optional>
#include <string>
#include <string_view>

namespace adapter {

struct HostFaults {
  std::string standardInput;  // why the team output cannot be read from it; empty: it can
};

// Closed standard descriptors are opened on the null device, so that no file
// the adapter opens takes their place, and writes to them still fail; a
// closed pipe or a write beyond the file-size limit is a failed write, not a
// signal; a fault of the adapter's own (its stack overflowing) ends it with
// `judgeErrorCode` and a message, not by a signal. Says what was found.
HostFaults prepareProcess(int judgeErrorCode);

// Writes every byte to standard output (1) or standard error (2); false when
// a write fails or the descriptor was closed at the start.
bool writeStandard(int fd, std::string_view bytes);

// Writes the bytes into a new file at the path; with no bytes, writes none.
// An old file there is removed, never emptied in place: the system would
// write its blocks out on close and the check wait for it. False on failure.
bool writeWholeFile(const std::string& path, std::string_view bytes);

// Why the file cannot be opened for reading, in words; none when it can. A
// folder is no file, though some systems open one.
std::optional<std::string> unreadableFile(const std::string& path);

// Whether the path names standard input (/dev/stdin, /proc/self/fd/0, ...)
// where the host closed it: the null device in its place would read as an
// empty answer, which is no contestant's.
bool namesClosedStandardInput(const std::string& path);

// The last failed write's reason in words, with the file-size limit when it
// was that.
std::string writeFailureReason();

}  // namespace adapter
