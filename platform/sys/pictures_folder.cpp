#include "platform/sys/pictures_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace sys {

namespace {

std::string home() {
  const char* h = std::getenv("HOME");
  std::string out = h && *h ? h : "/";
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// XDG_PICTURES_DIR="$HOME/Images" or an absolute path; "" when absent or in another form.
std::string xdg_pictures() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::ifstream in((config && *config ? std::string(config) : home() + "/.config") + "/user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=";
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = home() + v.substr(5);
    else if (v.empty() || v[0] != '/') continue;
    while (v.size() > 1 && v.back() == '/') v.pop_back();
    return v;
  }
  return "";
}

}  // namespace

std::string pictures_folder() {
  const std::string dir = xdg_pictures();
  struct stat st;
  if (!dir.empty() && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return dir;
  return home();
}

}  // namespace sys
