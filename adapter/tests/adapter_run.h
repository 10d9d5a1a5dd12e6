#pragma once
// Runs a built adapter as a grading system does and keeps what the system sees.

#include <string>
#include <vector>

#include "run_program.h"
#include "test_files.h"

struct AdapterRun {
  std::string out;  // standard output
  std::string err;  // standard error
  int exitCode = -1;
  int signal = 0;
};

// The adapters under test are those of this build, or, where these are set,
// CHECKERS_ADAPTER_DIR's (with CHECKERS_ADAPTER_SUFFIX after their names),
// started through CHECKERS_ADAPTER_LAUNCHER (words separated by blanks): the
// adapters built from their one-file form, for another processor or system.
// Standard input is the file stdinPath ("" for /dev/null); the adapter runs
// in workingFolder ("" for this process's).
AdapterRun runAdapter(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& stdinPath = "", const std::string& workingFolder = "");

// Runs a launched adapter's command (the launcher's words, the adapter, its
// arguments) as runAdapter does. A start that wine lost before the program
// ran is made once more, with a note on standard error; no other failure is.
AdapterRun runLaunched(const std::vector<std::string>& command, const std::string& stdinPath,
                       const std::string& workingFolder = "");

bool fileExists(const std::string& path);

// Whether the text is valid UTF-8 and no character of it is one CMS rejects
// in a message line (LF separates the lines).
bool cmsAcceptsLines(const std::string& text);
bool validUtf8(const std::string& text);
