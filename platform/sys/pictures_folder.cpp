/*
 * Finds the user's folders from user-dirs.dirs, checks them on disk and falls back on the home
 * folder. Nothing is kept between calls, so a change to the file or the environment shows at the
 * next one.
 */
#include "platform/sys/pictures_folder.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/sys/files.h"

namespace sys {

namespace {

std::string home() {
  const char* h = std::getenv("HOME");
  std::string out = h && *h ? h : "/";
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// The folder of `name` in user-dirs.dirs (XDG_PICTURES_DIR="$HOME/Images" or an absolute path);
// "" when absent or in another form.
std::string xdg_dir(const std::string& name) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::ifstream in((config && *config ? std::string(config) : home() + "/.config") + "/user-dirs.dirs");
  const std::string key = name + "=";
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // With a home of /home/u, "$HOME/Images" becomes /home/u/Images.
    if (v.rfind("$HOME", 0) == 0) v = home() + v.substr(5);
    else if (v.empty() || v[0] != '/') continue;
    while (v.size() > 1 && v.back() == '/') v.pop_back();
    return v;
  }
  return "";
}

bool is_folder(const std::string& dir) {
  // stat follows links, so a link to a folder is accepted here.
  struct stat st;
  return !dir.empty() && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string pictures_folder() {
  const std::string dir = xdg_dir("XDG_PICTURES_DIR");
  return is_folder(dir) ? dir : home();
}

std::string profile_folder() { return home(); }

std::string downloads_folder() {
  const std::string xdg = xdg_dir("XDG_DOWNLOAD_DIR");
  if (is_folder(xdg)) return xdg;
  const std::string h = home();
  std::vector<FolderEntry> entries;
  if (!list_folder(h, entries)) return "";
  // Links do not count as folders in this list. Entries are sorted by byte value, so "Downloads"
  // wins over "downloads"; the test on "/" avoids a double slash.
  for (const FolderEntry& e : entries)
    if (e.folder && strcasecmp(e.name.c_str(), "downloads") == 0) return (h == "/" ? "" : h) + "/" + e.name;
  return "";
}

}  // namespace sys
