/*
 * Reads and writes files as untranslated bytes and ties a temporary folder to the lifetime of an
 * object.
 */
#include "test_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

std::string readFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the fixture " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  // A failed open is caught here as well, since writing to an unopened stream leaves it failed.
  if (!file) throw std::runtime_error("cannot write " + path);
}

// A name nobody else holds: create_directory fails on an existing folder.
TemporaryFolder::TemporaryFolder() {
  // Shared by all folders of the process, so each draws a new number; the random seed makes
  // processes running side by side unlikely to collide.
  static std::mt19937_64 names{std::random_device{}()};
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int tries = 0; tries < 100; ++tries) {
    const std::filesystem::path folder =
        base / ("checkers-test-" + std::to_string(names() % 1000000000));
    std::error_code failed;
    if (std::filesystem::create_directory(folder, failed)) {
      path_ = folder.string();
      return;
    }
  }
  throw std::runtime_error("cannot make a folder in " + base.string());
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal is ignored.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
