#include "platform/sys/sys.h"

#include <dirent.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/picture/picture.h"
#include "platform/sys/modes_prives.h"

namespace sys {

namespace {

std::atomic<pid_t> pid_connu{0};
void oublie_pid() { pid_connu.store(0, std::memory_order_relaxed); }

}  // namespace

int process_id() {
  pid_t p = pid_connu.load(std::memory_order_relaxed);
  if (p != 0) return p;
  // Told before the first id is kept, so that every fork() after it clears the child's copy.
  static std::once_flag enregistre;
  std::call_once(enregistre, [] { ::pthread_atfork(nullptr, nullptr, oublie_pid); });
  p = ::getpid();
  pid_connu.store(p, std::memory_order_relaxed);
  return p;
}

namespace {

std::string g_bin_folder;
std::string g_browser;
std::string g_error;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool is_executable_file(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The file of `folder` whose name matches `name` without regard to case ("" when none).
std::string find_in_folder(const std::string& folder, const std::string& name) {
  std::string exact = folder + "/" + name;
  if (is_executable_file(exact)) return exact;
  // A name copied from a Windows post may differ in case from the file.
  std::string wanted = lower(name);
  if (auto* dir = opendir(folder.c_str())) {
    std::string found;
    while (auto* e = readdir(dir)) {
      if (lower(e->d_name) == wanted) {
        found = folder + "/" + e->d_name;
        break;
      }
    }
    closedir(dir);
    if (!found.empty() && is_executable_file(found)) return found;
  }
  return "";
}

// The path of a program of the PATH ("" when absent).
std::string find_on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find(':', start);
    if (end == std::string::npos) end = rest.size();
    std::string dir = rest.substr(start, end - start);
    if (dir.empty()) dir = ".";
    if (is_executable_file(dir + "/" + name)) return dir + "/" + name;
    start = end + 1;
  }
  return "";
}

// Starts `path` with `args` in `folder` as a grandchild adopted by init, so that nobody has to
// wait for it and no zombie is left. Returns its process id, or -1 with g_error set.
int spawn_detached(const std::string& path, const std::vector<std::string>& args, const std::string& folder,
                   const std::vector<std::string>& environment = {}) {
  std::vector<std::string> strings;
  strings.push_back(path);
  strings.insert(strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  // Ours, but for the names `environment` sets, then those: made before the fork.
  std::vector<std::string> variables;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view v(*e);
    const bool remplacee = std::any_of(environment.begin(), environment.end(), [&](const std::string& n) {
      const size_t egal = n.find('=');
      return egal != std::string::npos && v.substr(0, egal + 1) == std::string_view(n).substr(0, egal + 1);
    });
    if (!remplacee) variables.emplace_back(v);
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  const char* dir = folder.empty() ? nullptr : folder.c_str();

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    g_error = "Impossible de démarrer « " + path + " » : " + error_text(errno) + ".";
    return -1;
  }
  // Only async-signal-safe calls between fork and exec: the program may hold other threads.
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    g_error = "Impossible de démarrer « " + path + " » : " + error_text(errno) + ".";
    return -1;
  }
  if (child == 0) {
    close(fds[0]);
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      int err = 0;
      if (dir && chdir(dir) != 0) {
        err = errno;
      } else {
        execve(argv[0], argv.data(), envp.data());
        err = errno;
      }
      const int report[2] = {-1, err};
      (void)!write(fds[1], report, sizeof report);
      _exit(127);
    }
    const int report[2] = {static_cast<int>(grandchild), grandchild < 0 ? errno : 0};
    (void)!write(fds[1], report, sizeof report);
    _exit(0);
  }
  close(fds[1]);
  int first[2] = {-1, EIO}, second[2] = {0, 0};
  ssize_t n = read(fds[0], first, sizeof first);
  // A second report comes only when the program itself failed to start.
  ssize_t m = n == sizeof first && first[0] > 0 ? read(fds[0], second, sizeof second) : 0;
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  if (n != sizeof first || first[0] <= 0) err = first[1] ? first[1] : EIO;
  else if (m == sizeof second) err = second[1] ? second[1] : EIO;
  if (err) {
    g_error = "Impossible de démarrer « " + path + " »";
    if (dir && err == ENOENT && access(dir, F_OK) != 0)
      g_error += " dans le dossier « " + folder + " » (dossier absent).";
    else
      g_error += std::string(" : ") + error_text(err) + ".";
    return -1;
  }
  return first[0];
}

// The bin folder's program for a name of the suite, or the program a path names.
std::string resolve_program(const std::string& name) {
  if (name.find('/') != std::string::npos) {
    if (!is_executable_file(name)) return "";
    if (name[0] == '/') return name;
    char cwd[4096];  // the program starts in another folder: keep the path to it valid there
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + name : "";
  }
  std::string base = name;
  if (base.size() > 4 && lower(base.substr(base.size() - 4)) == ".exe")
    base.resize(base.size() - 4);
  return find_in_folder(bin_folder(), base);
}

struct MemoryClipboard {
  std::string text;
  pic::Picture picture;
  bool has_picture = false;
};
MemoryClipboard& memory_clipboard() {
  static MemoryClipboard c;
  return c;
}
ClipboardHooks g_hooks;

}  // namespace

std::string bin_folder() {
  if (!g_bin_folder.empty()) return g_bin_folder;
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string exe(buf, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  return slash == 0 ? "/" : exe.substr(0, slash);
}

void set_bin_folder(const std::string& folder) {
  g_bin_folder = folder;
  while (g_bin_folder.size() > 1 && g_bin_folder.back() == '/') g_bin_folder.pop_back();
}

bool program_installed(const std::string& name) { return !resolve_program(name).empty(); }

int start_program(const std::string& name, const std::vector<std::string>& args, const std::string& folder,
                  const std::vector<std::string>& environment) {
  const std::string path = resolve_program(name);
  if (path.empty()) {
    g_error = "Le programme « " + name + " » est introuvable dans « " + bin_folder() + " ».";
    return -1;
  }
  return spawn_detached(path, args, folder, environment);
}

int start_command(const std::string& command_line, const std::string& folder) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : command_line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  if (words.empty()) {
    g_error = "Aucun programme à démarrer.";
    return -1;
  }
  const std::string name = words.front();
  words.erase(words.begin());
  return start_program(name, words, folder);
}

bool single_instance(const std::string& program_folder, const std::string& program_name) {
  static std::map<std::string, int> held;  // the locks live as long as the process
  std::string folder = program_folder.empty() ? "." : program_folder;
  if (folder.back() != '/') folder += '/';
  const std::string path = folder + lower(program_name) + ".lock";
  if (held.count(path)) return true;
  // Close-on-exec: a program we start must not keep our lock after we end.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode_fichier);
  if (fd < 0) {
    g_error = "Impossible de créer le verrou « " + path + " » : " + error_text(errno) + ".";
    return true;  // an unwritable folder must not stop the program; nothing else is running
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    g_error = "Le programme « " + program_name + " » fonctionne déjà dans ce dossier.";
    return false;
  }
  held[path] = fd;
  return true;
}

bool instance_running(const std::string& program_folder, const std::string& program_name) {
  std::string folder = program_folder.empty() ? "." : program_folder;
  if (folder.back() != '/') folder += '/';
  const int fd = open((folder + lower(program_name) + ".lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;  // never started here
  const bool tenu = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return tenu;
}

namespace {
std::string folder_mark(const std::string& folder, const std::string& program_name) {
  std::string f = folder.empty() ? "." : folder;
  if (f.back() != '/') f += '/';
  return f + "." + lower(program_name) + ".occupe";
}

// A mark is held as the record files are locked: a lock of the open file description on one byte
// far past any data, which NFS 4 and SMB 3 carry to the server (a flock asked for exclusively on a
// handle opened for reading is refused there). Holders share it (F_RDLCK); a probe asks whether an
// exclusive one would be granted.
constexpr off_t mark_byte = off_t{1} << 40;
struct flock mark_span(short type) {
  struct flock l {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = mark_byte;
  l.l_len = 1;
  return l;
}
}  // namespace

bool hold_folder(const std::string& folder, const std::string& program_name) {
  static std::map<std::string, int> held;  // the marks live as long as the process
  const std::string path = folder_mark(folder, program_name);
  if (held.count(path)) return true;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode_fichier);
  struct flock l = mark_span(F_RDLCK);
  if (fd < 0 || fcntl(fd, F_OFD_SETLK, &l) != 0) {
    g_error = "Impossible de marquer le dossier « " + folder + " » : " + error_text(errno) + ".";
    if (fd >= 0) close(fd);
    return false;
  }
  held[path] = fd;
  return true;
}

namespace {
std::string lock_text(int fd) {
  std::string text;
  char buffer[512];
  const ssize_t n = pread(fd, buffer, sizeof buffer, 0);
  if (n > 0) text.assign(buffer, static_cast<size_t>(n));
  return text;
}
}  // namespace

bool hold_lock_file(const std::string& path, const std::string& text, std::string& holder) {
  static std::map<std::string, int> held;  // the locks live as long as the process
  g_error.clear();
  holder.clear();
  if (held.count(path)) return true;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode_fichier);
  if (fd < 0) {
    g_error = "Impossible de créer le verrou « " + path + " » : " + error_text(errno) + ".";
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    holder = lock_text(fd);
    close(fd);
    return false;
  }
  if (ftruncate(fd, 0) != 0 || pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
    g_error = "Impossible d'écrire le verrou « " + path + " » : " + error_text(errno) + ".";
    close(fd);
    return false;
  }
  held[path] = fd;
  return true;
}

bool lock_file_held(const std::string& path, std::string* holder) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool tenu = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (tenu && holder) *holder = lock_text(fd);
  close(fd);
  return tenu;
}

std::string host_name() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

bool folder_held(const std::string& folder, const std::string& program_name) {
  const int fd = open(folder_mark(folder, program_name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock l = mark_span(F_WRLCK);
  const bool held = fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
  close(fd);
  return held;
}

void set_browser(const std::string& program) { g_browser = program; }

bool open_address(const std::string& address) {
  if (address.empty() || address[0] == '-') {
    g_error = "Adresse invalide : « " + address + " ».";
    return false;
  }
  std::string program = g_browser;
  if (program.empty()) {
    program = find_on_path("xdg-open");
    if (program.empty()) {
      g_error = "Aucun navigateur n'est disponible (xdg-open absent).";
      return false;
    }
  } else if (program.find('/') == std::string::npos) {
    std::string found = find_on_path(program);
    if (found.empty()) {
      g_error = "Le navigateur « " + program + " » est introuvable.";
      return false;
    }
    program = found;
  }
  return spawn_detached(program, {address}, "") > 0;
}

void play_sound(const std::string& path) {
  if (path.empty() || access(path.c_str(), R_OK) != 0) return;
  for (const char* player : {"paplay", "aplay"}) {
    const std::string p = find_on_path(player);
    if (p.empty()) continue;
    // aplay prints its progress: keep it quiet.
    std::vector<std::string> args;
    if (std::string(player) == "aplay") args.push_back("-q");
    args.push_back(path);
    spawn_detached(p, args, "");
    return;
  }
}

bool write_file_synced(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode_fichier);
  if (fd < 0) {
    g_error = "Impossible de créer « " + path + " » : " + error_text(errno) + ".";
    return false;
  }
  size_t done = 0;
  errno = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const int err = done < bytes.size() ? (errno != 0 ? errno : ENOSPC) : (fsync(fd) != 0 ? errno : 0);
  if (close(fd) != 0 && err == 0) {
    g_error = "Impossible d'écrire « " + path + " » : " + error_text(errno) + ".";
    return false;
  }
  if (err != 0) {
    g_error = "Impossible d'écrire « " + path + " » : " + error_text(err) + ".";
    return false;
  }
  return true;
}

namespace {

// Forces the folder's entry of a renamed or linked file to disk (a cut keeps the new name).
void sync_folder_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool replace_file_synced(const std::string& path, std::string_view bytes) {
  const std::string temp = path + "." + std::to_string(getpid()) + ".part";
  if (write_file_synced(temp, bytes) && publish_file(temp, path, true) == Publish::done) return true;
  unlink(temp.c_str());
  return false;
}

Publish publish_file(const std::string& temp, const std::string& target, bool replace) {
  if (replace) {
    // A naming stopped between its link and its unlink left two names of one file, which a
    // rename leaves as they are: the temporary name goes.
    struct stat a {
    }, b{};
    if (stat(temp.c_str(), &a) == 0 && stat(target.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
      if (unlink(temp.c_str()) != 0) {
        g_error = "Impossible d'effacer « " + temp + " » : " + error_text(errno) + ".";
        return Publish::failed;
      }
      sync_folder_of(target);
      return Publish::done;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
      g_error = "Impossible de nommer « " + target + " » : " + error_text(errno) + ".";
      return Publish::failed;
    }
    sync_folder_of(target);
    return Publish::done;
  }
  // A hard link never replaces: of two posts naming a file at once, one gets the name.
  if (link(temp.c_str(), target.c_str()) == 0) {
    unlink(temp.c_str());
    sync_folder_of(target);
    return Publish::done;
  }
  const int err = errno;
  if (err == EEXIST) return Publish::exists;
  if (err != EPERM && err != ENOTSUP && err != EOPNOTSUPP && err != ENOSYS) {
    g_error = "Impossible de nommer « " + target + " » : " + error_text(err) + ".";
    return Publish::failed;
  }
  // A folder without hard links: the name is reserved by an exclusive creation, then replaced.
  const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_fichier);
  if (fd < 0) {
    if (errno == EEXIST) return Publish::exists;
    g_error = "Impossible de nommer « " + target + " » : " + error_text(errno) + ".";
    return Publish::failed;
  }
  close(fd);
  if (rename(temp.c_str(), target.c_str()) != 0) {
    g_error = "Impossible de nommer « " + target + " » : " + error_text(errno) + ".";
    unlink(target.c_str());
    return Publish::failed;
  }
  sync_folder_of(target);
  return Publish::done;
}

bool claim_file(const std::string& path, const std::string& claimed) {
  if (rename(path.c_str(), claimed.c_str()) == 0) {
    sync_folder_of(claimed);
    return true;
  }
  g_error = errno == ENOENT ? std::string() : "Impossible de prendre « " + path + " » : " + error_text(errno) + ".";
  return false;
}

const std::string& error() { return g_error; }

std::string error_text(int errnum) {
  switch (errnum) {
    case ENOENT: return "fichier ou dossier absent";
    case EACCES:
    case EPERM: return "accès refusé";
    case EBUSY: return "déjà utilisé";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case ENOEXEC: return "ce n'est pas un programme";
    case ENXIO:
    case ENODEV: return "appareil absent";
    case EIO: return "erreur d'entrée-sortie";
    case ENOSPC: return "disque plein";
    case EROFS: return "disque en lecture seule";
    default: return "erreur système " + std::to_string(errnum);
  }
}

void set_clipboard_hooks(ClipboardHooks hooks) { g_hooks = std::move(hooks); }

std::string clipboard_text() {
  return g_hooks.get_text ? g_hooks.get_text() : memory_clipboard().text;
}

void set_clipboard_text(const std::string& utf8) {
  if (g_hooks.set_text) {
    g_hooks.set_text(utf8);
    return;
  }
  memory_clipboard().text = utf8;
  memory_clipboard().has_picture = false;
}

bool clipboard_picture(pic::Picture& out) {
  if (g_hooks.get_picture) return g_hooks.get_picture(out);
  if (!memory_clipboard().has_picture) return false;
  out = memory_clipboard().picture;
  return true;
}

void set_clipboard_picture(const pic::Picture& p) {
  if (g_hooks.set_picture) {
    g_hooks.set_picture(p);
    return;
  }
  memory_clipboard().picture = p;
  memory_clipboard().has_picture = true;
  memory_clipboard().text.clear();
}

std::string decimal_separator() {
  // A locale object of our own: the program's global locale stays "C" for its number texts.
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (!loc) return ".";
  std::string sep = nl_langinfo_l(RADIXCHAR, loc);
  freelocale(loc);
  return sep.empty() ? "." : sep;
}

namespace {

std::string home_folder() {
  const char* h = std::getenv("HOME");
  std::string home = h && *h ? h : "/";
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

// The value of `key` in user-dirs.dirs ("" when absent): XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string user_dir(const std::string& key) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string file =
      (config && *config ? std::string(config) : home_folder() + "/.config") + "/user-dirs.dirs";
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + "=", 0) != 0) continue;
    std::string v = line.substr(key.size() + 1);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = home_folder() + v.substr(5);
    else if (v.empty() || v[0] != '/') continue;  // the format allows only these two forms
    while (v.size() > 1 && v.back() == '/') v.pop_back();
    return v;
  }
  return "";
}

}  // namespace

std::string special_folder(SpecialFolder which) {
  std::string dir =
      user_dir(which == SpecialFolder::documents ? "XDG_DOCUMENTS_DIR" : "XDG_DESKTOP_DIR");
  struct stat st;
  if (!dir.empty() && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return dir;
  return home_folder();
}

std::string suite_documents_folder() {
  std::string dir = user_dir("XDG_DOCUMENTS_DIR");
  if (dir.empty() || dir == home_folder()) dir = home_folder() + "/Documents";
  return dir + "/Caisse";
}

bool create_folders(const std::string& path, unsigned mode) {
  g_error.clear();
  std::string niveau;
  size_t debut = 0;
  while (debut <= path.size()) {
    size_t fin = path.find('/', debut);
    if (fin == std::string::npos) fin = path.size();
    niveau = path.substr(0, fin);
    debut = fin + 1;
    if (niveau.empty()) continue;  // the root
    struct stat st;
    if (stat(niveau.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      g_error = "« " + niveau + " » existe et n'est pas un dossier.";
      return false;
    }
    // The mode is set after the creation: the process mask would take rights away.
    if (mkdir(niveau.c_str(), static_cast<mode_t>(mode)) != 0 || chmod(niveau.c_str(), static_cast<mode_t>(mode)) != 0) {
      g_error = "Impossible de créer le dossier « " + niveau + " » : " + error_text(errno) + ".";
      return false;
    }
  }
  return true;
}

}  // namespace sys
