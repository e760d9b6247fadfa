/*
 * Runs a private cupsd for tests, inside a temporary folder. The constructor checks the needed
 * programs, writes the settings, starts the service through launch(), then points CUPS_SERVER and
 * the CUPS library at its socket. Queue methods run the CUPS command-line tools through run(),
 * which pairs start() with finished_ok(). Each queue prints into out/<name>.ps, the file pdf()
 * later waits for and converts. A non-empty why_not_ means the environment was left untouched, and
 * the destructor relies on that.
 */
#include "tests/support/cups_server.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kLpadmin = "/usr/sbin/lpadmin";
const char* const kCupsreject = "/usr/sbin/cupsreject";
const char* const kCupsdisable = "/usr/sbin/cupsdisable";
const char* const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

bool exists(const char* path) { return ::access(path, F_OK) == 0; }

// Starts a program with its argument list (no shell), its output into the log file.
int start(const std::vector<std::string>& args, const std::string& log) {
  const pid_t pid = ::fork();
  // The parent leaves here; everything below runs in the child, which must end in execv() or in
  // _exit(127), a status that finished_ok() reports as a failure.
  if (pid != 0) return pid;
  // Appending lets successive commands share one log. If it cannot be opened, the child keeps the
  // parent's outputs.
  const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd >= 0) {
    ::dup2(fd, 1);
    ::dup2(fd, 2);
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Waits for the program up to the time given; a program still running then is killed.
bool finished_ok(int pid, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    // The kill is followed by a blocking waitpid(), so no zombie stays behind.
    if (Clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Only a normal exit with status 0 counts; death by a signal is a failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Tells whether a process is listening: a socket file left by a stopped service exists but refuses
// the connection, so testing for the file would not do.
bool answers(const std::string& socket_path) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // One byte is held back so that the zero from a{} still ends the path.
  socket_path.copy(a.sun_path, sizeof a.sun_path - 1);
  const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return ok;
}

}  // namespace

CupsServer::CupsServer() {
  // Checked before anything is written or started; the first absent path becomes the reason.
  for (const char* p : {kCupsd, kLpadmin, kCupsreject, kCupsdisable, kPpd, "/usr/bin/gs"})
    if (!exists(p)) {
      why_not_ = std::string(p) + " absent (tools/setup installe cups, cups-bsd et cups-pdf)";
      return;
    }
  // Names are appended without a separator, so the folder's path has to end with a slash.
  const std::string d = dir_.path();
  socket_ = d + "cups.sock";
  ::chmod(d.c_str(), 0755);
  // The modes are set by chmod() because the umask trims those given at creation. A cupsd started
  // as root runs its filters as an unprivileged user, who must reach and write these folders.
  for (const char* sub : {"root", "root/ppd", "spool", "tmp", "cache", "state", "log", "out"}) {
    std::filesystem::create_directories(d + sub);
    ::chmod((d + sub).c_str(), 0777);
  }
  write_all(d + "root/cups-files.conf",
            "ServerRoot " + d + "root\nRequestRoot " + d + "spool\nTempDir " + d + "tmp\nCacheDir " + d +
                "cache\nStateDir " + d + "state\nAccessLog " + d + "log/access_log\nErrorLog " + d +
                "log/error_log\nPageLog " + d + "log/page_log\nPrintcap " + d +
                "state/printcap\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSystemGroup root\n");
  // Listens on the private socket alone, and asks for no password, so lpadmin and the other tools
  // run unattended.
  write_all(d + "root/cupsd.conf",
            "Listen " + socket_ +
                "\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
  // cupsd refuses file: devices without this setting, and both kinds of queue print to one.
  write_all(d + "root/cups-files.conf", read_all(d + "root/cups-files.conf") + "FileDevice Yes\n");

  why_not_ = launch();
  if (!why_not_.empty()) return;
  // Copied before setenv() below, which may invalidate the pointer. The flag tells a variable that
  // was unset from one that was empty.
  if (const char* old = std::getenv("CUPS_SERVER")) {
    had_server_ = true;
    old_server_ = old;
  }
  ::setenv("CUPS_SERVER", socket_.c_str(), 1);
  // The variable serves child processes; this call changes the server already held by the library
  // for the current thread.
  cupsSetServer(socket_.c_str());
}

std::string CupsServer::launch() {
  const std::string d = dir_.path();
  // -f keeps cupsd in the foreground, so pid_ is the service itself and can be signalled and
  // waited for.
  pid_ = start({kCupsd, "-f", "-c", d + "root/cupsd.conf", "-s", d + "root/cups-files.conf"},
               d + "log/cupsd.log");
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (!answers(socket_)) {
    // A non-zero answer means the child is already reaped. Clearing pid_ then makes stop() do
    // nothing, instead of signalling a number the system may have given to another process; on a
    // timeout stop() still has a process to end.
    const bool exited = ::waitpid(pid_, nullptr, WNOHANG) != 0;
    if (exited) pid_ = -1;
    if (exited || Clock::now() > end) {
      stop();
      return "cupsd n'a pas démarré : " + read_all(d + "log/cupsd.log") + read_all(d + "log/error_log");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return "";
}

bool CupsServer::restart() {
  // Refused while the service runs, or when it never came up. A failed relaunch is not stored in
  // why_not_, so the destructor still restores the environment.
  if (pid_ > 0 || !why_not_.empty()) return false;
  return launch().empty();
}

void CupsServer::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  finished_ok(pid_, std::chrono::seconds(5));  // killed outright past the time
  pid_ = -1;
}

CupsServer::~CupsServer() {
  stop();
  if (!why_not_.empty()) return;  // the environment was never changed
  if (had_server_) ::setenv("CUPS_SERVER", old_server_.c_str(), 1);
  else ::unsetenv("CUPS_SERVER");
  // Null drops the explicit server, so the library looks it up afresh; the variable is therefore
  // restored first.
  cupsSetServer(nullptr);
}

bool CupsServer::run(const std::vector<std::string>& args) const {
  return finished_ok(start(args, dir_.path() + "log/commands.log"), std::chrono::seconds(20));
}

bool CupsServer::add_pdf_queue(const std::string& name, const std::string& page_size) {
  const std::string device = "file://" + dir_.path() + "out/" + name + ".ps";
  // -E enables the queue and accepts jobs only when it follows -p; placed before, it asks for
  // encryption. The paper size is set by a second command, once the queue has its PPD.
  return run({kLpadmin, "-h", socket_, "-p", name, "-E", "-v", device, "-P", kPpd}) &&
         run({kLpadmin, "-h", socket_, "-p", name, "-o", "PageSize=" + page_size});
}

bool CupsServer::add_raw_queue(const std::string& name, const std::string& media) {
  const std::string device = "file://" + dir_.path() + "out/" + name + ".ps";
  return run({kLpadmin, "-h", socket_, "-p", name, "-E", "-v", device, "-o", "media-default=" + media});
}

bool CupsServer::set_default(const std::string& name) { return run({kLpadmin, "-h", socket_, "-d", name}); }

std::vector<std::string> CupsServer::job_files() const {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir_.path() + "spool")) {
    const std::string f = e.path().filename().string();
    // The spool also holds control files, whose names begin with c; documents begin with d.
    if (f.size() > 1 && f[0] == 'd') out.push_back(e.path().string());
  }
  std::sort(out.begin(), out.end());  // d00001-001, d00002-001...: in the order taken
  return out;
}

bool CupsServer::reject(const std::string& name) { return run({kCupsreject, "-h", socket_, name}); }
bool CupsServer::disable(const std::string& name) { return run({kCupsdisable, "-h", socket_, name}); }

std::string CupsServer::pdf(const std::string& queue, int seconds) const {
  const std::string job = dir_.path() + "out/" + queue + ".ps";
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  // The PostScript end marker shows that the job has been written out. The limit covers this wait
  // only: the conversion may add up to the 20 seconds of run(). With 0 seconds the file is still
  // read at least once.
  while (read_all(job).rfind("%%EOF") == std::string::npos) {
    if (Clock::now() > end) return "";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::string pdf = dir_.path() + "out/" + queue + ".pdf";
  if (!run({"/usr/bin/gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
            "-sOutputFile=" + pdf, job}))
    return "";
  return pdf;
}

std::string CupsServer::log() const { return read_all(dir_.path() + "log/page_log"); }

}  // namespace testsupport
