// File services of the post that archive and copy tools ask for: what a path is (size, folder,
// local modification time), the entries of a folder and the current folder.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace sys {

struct FileInfo {
  bool exists = false;
  bool folder = false;
  uint64_t size = 0;
  std::tm modified{};  // local time, as the file system reports it
  int error = 0;       // errno of a failed look-up (ENOENT when absent)
};
// Follows links: a link to a file is that file.
FileInfo file_info(const std::string& path);

// Sets the modification time of `path` (local calendar time); false when refused.
bool set_modified(const std::string& path, const std::tm& local);

struct FolderEntry {
  std::string name;
  bool folder = false;  // a real folder, not a link to one
};
// The entries of `folder` other than "." and "..", sorted by name. False when it cannot be read.
bool list_folder(const std::string& folder, std::vector<FolderEntry>& out);

// The current folder, without a final "/" (except the root).
std::string current_folder();

}  // namespace sys
