#pragma once
// Files for the tests: fixtures read and written as bytes, and fresh folders.

#include <string>

// Reads a whole file as bytes; a file that cannot be read fails the test with its path.
std::string readFileBytes(const std::string& path);
// Writes bytes to a file, replacing it.
void writeFileBytes(const std::string& path, const std::string& bytes);

// A fresh folder under the system's temporary folder (TMPDIR is honoured),
// removed with all it holds when the fixture ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of a file in the folder.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};
