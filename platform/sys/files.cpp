/*
 * Wraps the system's path and folder calls and hands failures back in the result: an errno inside
 * FileInfo, false, or "." for an unreadable current folder.
 */
#include "platform/sys/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <fcntl.h>

namespace sys {

FileInfo file_info(const std::string& path) {
  FileInfo info;
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) {
    info.error = errno;
    return info;
  }
  info.exists = true;
  info.folder = S_ISDIR(st.st_mode);
  info.size = static_cast<uint64_t>(st.st_size);
  const time_t t = st.st_mtim.tv_sec;
  localtime_r(&t, &info.modified);
  return info;
}

bool set_modified(const std::string& path, const std::tm& local) {
  std::tm copy = local;
  // -1 lets mktime work out daylight saving for that date; a stale flag could shift the time by an
  // hour. The copy is there because mktime rewrites its argument.
  copy.tm_isdst = -1;
  const time_t t = std::mktime(&copy);
  if (t == static_cast<time_t>(-1)) return false;
  // The access time is set to the same moment as the modification time.
  const struct timespec times[2] = {{t, 0}, {t, 0}};
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

bool list_folder(const std::string& folder, std::vector<FolderEntry>& out) {
  out.clear();
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return false;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st{};
    // Looked up relative to the open folder, so no path has to be joined. An entry whose look-up
    // fails is still listed, as a non-folder.
    const bool folder_entry = ::fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    out.push_back({name, folder_entry});
  }
  ::closedir(d);
  std::sort(out.begin(), out.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return true;
}

std::string current_folder() {
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf)) return ".";
  return buf;
}

}  // namespace sys
