// Test fixtures: a fresh temporary folder removed at the end of the test.
#pragma once

#include <string>

namespace testsupport {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // Ends in "/".
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// Whole content of a file ("" when absent) and writing one.
std::string read_all(const std::string& path);
void write_all(const std::string& path, const std::string& bytes);

}  // namespace testsupport
