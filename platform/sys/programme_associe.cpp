// The desktop's default program for a file's type, through xdg-mime and the desktop entries of
// the XDG data folders.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sys/sys.h"

namespace sys {

namespace {

// Applies to each program run; default_program_for makes two, so it can take about twice this.
constexpr int kDelaiProgrammeAssocieMs = 5000;

// Folders usually pass X_OK too, hence the regular file test.
bool executable_associe(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string trim_associe(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// The first line a program writes on its standard output, "" when it fails, writes nothing or
// runs past the time limit (it is then stopped).
std::string premiere_ligne_de(const std::vector<std::string>& args) {
  // execvp wants writable char pointers, so the arguments are copied. The array is built before
  // fork() to keep memory allocation out of the child.
  std::vector<std::string> strings = args;
  std::vector<char*> argv;
  for (auto& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  int fds[2];
  // Close-on-exec keeps both pipe ends out of any program started meanwhile; the copy dup2 makes
  // on standard output loses the flag and so survives execvp.
  if (pipe2(fds, O_CLOEXEC) != 0) return "";
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return "";
  }
  if (child == 0) {
    dup2(fds[1], STDOUT_FILENO);
    const int nul = open("/dev/null", O_WRONLY);
    if (nul >= 0) dup2(nul, STDERR_FILENO);
    // A signal mask is inherited through exec, so signals blocked by the calling thread would stay
    // blocked in the program.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execvp(argv[0], argv.data());
    // _exit skips the parent's exit handlers and buffered output, which the child holds copies of.
    // The nonzero status makes the parent return "".
    _exit(127);
  }
  // While the parent held this end open, its read would never see the end of the output.
  close(fds[1]);
  std::string out;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDelaiProgrammeAssocieMs);
  bool hors_delai = false;
  for (;;) {
    // Recomputed at each turn from a fixed deadline, so a program writing slowly cannot extend the
    // limit.
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    if (reste.count() <= 0) {
      hors_delai = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    const int r = poll(&p, 1, static_cast<int>(reste.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      hors_delai = r == 0;
      break;
    }
    char buf[512];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  // Killing comes before waitpid, which would otherwise last as long as the late program. The wait
  // is still needed to leave no zombie.
  if (hors_delai) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (hors_delai || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
  return trim_associe(out.substr(0, out.find('\n')));
}

std::vector<std::string> dossiers_applications() {
  std::vector<std::string> r;
  // The user's own folder goes first because default_program_for stops at the first match, letting
  // a personal entry override a system one.
  const char* home = std::getenv("XDG_DATA_HOME");
  const char* user = std::getenv("HOME");
  if (home && *home) r.push_back(std::string(home) + "/applications");
  else if (user && *user) r.push_back(std::string(user) + "/.local/share/applications");
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::stringstream liste(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
  for (std::string d; std::getline(liste, d, ':');)
    if (!d.empty()) r.push_back(d + "/applications");
  return r;
}

// The program of a desktop entry's Exec line: its first word, quotes removed.
std::string programme_de_l_entree(const std::string& chemin) {
  std::ifstream in(chemin);
  bool entree = false;
  for (std::string ligne; std::getline(in, ligne);) {
    ligne = trim_associe(ligne);
    if (!ligne.empty() && ligne[0] == '[') {
      // Other groups, such as desktop actions, can have their own Exec lines, which must not be
      // taken.
      entree = ligne == "[Desktop Entry]";
      continue;
    }
    if (!entree || ligne.rfind("Exec=", 0) != 0) continue;
    const std::string exec = trim_associe(ligne.substr(5));
    if (exec.empty()) return "";
    // `"/opt/my app/run" %f` gives /opt/my app/run, and `viewer %U` gives viewer. A missing
    // closing quote gives "".
    if (exec[0] == '"') {
      const size_t q = exec.find('"', 1);
      return q == std::string::npos ? "" : exec.substr(1, q - 1);
    }
    return exec.substr(0, exec.find_first_of(" \t"));
  }
  return "";
}

// The full path of a program named alone, from PATH.
std::string chemin_du_programme(const std::string& nom) {
  if (nom.empty()) return "";
  // A relative path containing "/" is refused, since it would depend on the current folder.
  if (nom.find('/') != std::string::npos) return nom[0] == '/' && executable_associe(nom) ? nom : "";
  const char* path = std::getenv("PATH");
  std::stringstream liste(path ? path : "/usr/bin:/bin");
  for (std::string d; std::getline(liste, d, ':');) {
    if (d.empty()) continue;
    const std::string c = d + "/" + nom;
    if (executable_associe(c)) return c;
  }
  return "";
}

}  // namespace

// Asks xdg-mime for the file's type, then for the desktop entry tied to that type, and resolves
// its command to a full path. A failure at any step gives "".
std::string default_program_for(const std::string& file) {
  const std::string type = premiere_ligne_de({"xdg-mime", "query", "filetype", file});
  if (type.empty()) return "";
  const std::string entree = premiere_ligne_de({"xdg-mime", "query", "default", type});
  // The entry must be a bare file name, as it is appended to each applications folder.
  if (entree.empty() || entree.find('/') != std::string::npos) return "";
  for (const std::string& d : dossiers_applications()) {
    const std::string chemin = d + "/" + entree;
    if (access(chemin.c_str(), R_OK) != 0) continue;
    // The first readable entry decides: if its program is absent the answer is "", and later
    // folders are not tried.
    return chemin_du_programme(programme_de_l_entree(chemin));
  }
  return "";
}

}  // namespace sys
