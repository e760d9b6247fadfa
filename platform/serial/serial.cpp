/*
 * Turns a Windows port name and a settings text into an open, raw Linux descriptor, then moves
 * bytes over it under time limits. The path comes from a process-wide table, then from the
 * installed look-up function, then from the ttyS numbering; it is resolved when a port opens, so a
 * later remapping leaves an open port alone. The descriptor stays non-blocking, which is why
 * writing and reading both pair their system call with poll. Failures of open and write leave a
 * French text in error_, while read just returns what it has.
 */
#include "platform/serial/serial.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/sys/sys.h"

namespace serial {

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Keys are upper-cased names, so every access must go through upper() for the match to ignore
// case.
std::map<std::string, std::string>& devices() {
  static std::map<std::string, std::string> table;
  return table;
}

std::function<std::string(int)>& lookup_of_post() {
  static std::function<std::string(int)> f;
  return f;
}

// The entries of `folder` whose name starts with `prefix`, sorted (a number part by its value).
std::vector<std::string> entries(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> out;
  std::error_code ec;
  // With an error code given, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0) out.push_back(e.path().string());
  }
  // Shorter paths come first, so ttyS2 precedes ttyS10, which plain text order would reverse.
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return out;
}

// The port number of "COMn" (0 when the name is not of that form).
int com_number(const std::string& port) {
  const std::string p = upper(port);
  // One to three digits are allowed, so n stays at 999 or less: "com12" gives 12, while "COM1234"
  // gives 0.
  if (p.size() < 4 || p.size() > 6 || p.compare(0, 3, "COM") != 0) return 0;
  int n = 0;
  for (size_t i = 3; i < p.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(p[i]))) return 0;
    n = n * 10 + (p[i] - '0');
  }
  return n;
}

struct Settings {
  speed_t speed;
  tcflag_t cflag;  // parity, data bits and stop bits
};

std::vector<std::string> split_commas(const std::string& s) {
  // Starts with one empty field, so empty text still gives one. "9600, n,8,1" gives four fields
  // because spaces are dropped.
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == ',') out.emplace_back();
    else if (c != ' ') out.back() += c;
  }
  return out;
}

// On false, `out` may already hold the speed without the flags, so it is usable only after true.
bool parse_settings(const std::string& text, Settings& out) {
  // The Bxxx constants are codes, not portable numbers, so the speed is matched as text and an
  // unlisted one is refused.
  static const std::map<std::string, speed_t> kSpeeds = {
      {"110", B110},     {"300", B300},     {"600", B600},       {"1200", B1200},
      {"2400", B2400},   {"4800", B4800},   {"9600", B9600},     {"19200", B19200},
      {"38400", B38400}, {"57600", B57600}, {"115200", B115200}, {"230400", B230400},
      {"460800", B460800},
  };
  const auto f = split_commas(text);
  if (f.size() != 4) return false;
  const auto speed = kSpeeds.find(f[0]);
  if (speed == kSpeeds.end()) return false;
  out.speed = speed->second;
  tcflag_t c = 0;
  // CMSPAR makes the parity bit constant: 1 with PARODD (mark), 0 without it (space).
  const std::string parity = upper(f[1]);
  if (parity == "N") c |= 0;
  else if (parity == "E") c |= PARENB;
  else if (parity == "O") c |= PARENB | PARODD;
  else if (parity == "M") c |= PARENB | PARODD | CMSPAR;
  else if (parity == "S") c |= PARENB | CMSPAR;
  else return false;
  if (f[2] == "5") c |= CS5;
  else if (f[2] == "6") c |= CS6;
  else if (f[2] == "7") c |= CS7;
  else if (f[2] == "8") c |= CS8;
  else return false;
  if (f[3] == "1") c |= 0;
  else if (f[3] == "1.5" || f[3] == "2") c |= CSTOPB;  // no 1.5 on Linux: 2 is the safe side
  else return false;
  out.cflag = c;
  return true;
}

// The steady clock keeps time limits right when the wall clock is changed.
long long ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               t)
      .count();
}

}  // namespace

std::string device(const std::string& port) {
  // An explicit mapping wins and need not have the COMn form. An unmapped name of another form
  // skips the look-up and gives "", which open() reports as unknown.
  const auto it = devices().find(upper(port));
  if (it != devices().end()) return it->second;
  const int n = com_number(port);
  if (n > 0 && lookup_of_post())
    if (std::string chosen = lookup_of_post()(n); !chosen.empty()) return chosen;
  return n > 0 ? "/dev/ttyS" + std::to_string(n - 1) : "";
}

void set_device(const std::string& port, const std::string& path) {
  if (path.empty()) devices().erase(upper(port));
  else devices()[upper(port)] = path;
}

void set_lookup(std::function<std::string(int number)> lookup) { lookup_of_post() = std::move(lookup); }

std::vector<std::string> devices_present() {
  std::vector<std::string> out = entries("/dev/serial/by-id", "");
  for (const char* prefix : {"ttyUSB", "ttyACM", "ttyS"})
    for (std::string& d : entries("/dev", prefix)) out.push_back(std::move(d));
  for (std::string& d : entries("/dev/usb", "lp")) out.push_back(std::move(d));
  return out;
}

// Destruction drains like close(), so it can block while queued output is still moving.
Port::~Port() { close(); }

// Zero or a negative number has no default device ("COM-1" is not a COMn name), so it opens only
// if that name was mapped.
bool Port::open(int number, const std::string& settings) {
  return open("COM" + std::to_string(number), settings);
}

bool Port::open(const std::string& port, const std::string& settings) {
  // The previous device is released first, even when the new opening then fails.
  close();
  error_.clear();
  name_ = upper(port);
  Settings s;
  if (!parse_settings(settings, s)) {
    error_ = "Paramètres du port " + name_ + " invalides : « " + settings + " ».";
    return false;
  }
  const std::string path = device(port);
  if (path.empty()) {
    error_ = "Port série inconnu : « " + port + " ».";
    return false;
  }
  // Non-blocking: opening must not hang on a modem line, and writes wait with a time limit.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error_ = "Impossible d'ouvrir le port " + name_ + " (" + path + ") : " +
             sys::error_text(errno) + ".";
    return false;
  }
  termios t{};
  if (tcgetattr(fd, &t) != 0) {
    // A USB printer (/dev/usb/lp*) given to the port takes the bytes as they are: no line to set.
    struct stat st {};
    // errno must be tested before fstat, which may overwrite it. A regular file also gives ENOTTY,
    // but S_ISCHR turns it away.
    if (errno == ENOTTY && fstat(fd, &st) == 0 && S_ISCHR(st.st_mode)) {
      fd_ = fd;
      return true;
    }
    ::close(fd);
    error_ = "« " + path + " » n'est pas un port série (" + name_ + ").";
    return false;
  }
  // cfmakeraw stops echo, line editing and newline translation, but also forces 8 bits without
  // parity, so the requested format has to be applied after it.
  cfmakeraw(&t);
  // The old bits are cleared before the new ones are added: CS7 merged into a remaining CS8 would
  // still mean 8 bits.
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  // CLOCAL ignores the modem control lines and CREAD turns the receiver on.
  t.c_cflag |= s.cflag | CLOCAL | CREAD;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // With both at zero a read returns at once with what has arrived; the waiting is left to poll in
  // read().
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, s.speed);
  cfsetospeed(&t, s.speed);
  if (tcsetattr(fd, TCSANOW, &t) != 0) {
    // The text is built before the descriptor is closed, since closing could change errno.
    error_ = "Impossible de régler le port " + name_ + " : " + sys::error_text(errno) + ".";
    ::close(fd);
    return false;
  }
  ioctl(fd, TIOCEXCL);  // one user at a time, as the port is on Windows
  // Set only once everything has succeeded, so a failed open() leaves the port closed.
  fd_ = fd;
  return true;
}

// The limit covers the whole call, not each chunk. On false, some of the bytes may already have
// gone out, so sending everything again can repeat them.
bool Port::write(std::string_view bytes, int timeout_ms) {
  if (fd_ < 0) {
    error_ = "Le port " + name_ + " n'est pas ouvert.";
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      error_ = "Erreur d'écriture sur le port " + name_ + " : " + sys::error_text(errno) + ".";
      return false;
    }
    // Reached when the device takes nothing for now. With a limit of 5000 and 4200 ms gone, poll
    // waits 800 ms at most.
    const long long left = timeout_ms - ms_since(start);
    pollfd p{fd_, POLLOUT, 0};
    // A negative timeout would make poll wait forever, hence the test on `left` first. An
    // interrupted poll returns -1 and simply leads to another write attempt.
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) == 0) {
      error_ = "Délai dépassé en écrivant sur le port " + name_ +
               " : vérifiez que l'appareil est branché et allumé.";
      return false;
    }
  }
  return true;
}

// A closed port, silence and a device error can all give "", and error_ is not updated here.
std::string Port::read(size_t max, int timeout_ms) {
  std::string out;
  if (fd_ < 0) return out;
  constexpr int kQuietMs = 50;
  const auto start = std::chrono::steady_clock::now();
  while (out.size() < max) {
    const long long left = timeout_ms - ms_since(start);
    if (left <= 0) break;
    pollfd p{fd_, POLLIN, 0};
    // The first byte may take all the time left; after that, 50 ms of silence ends the reading, or
    // less when the limit is nearer.
    const int wait = out.empty() ? static_cast<int>(left) : std::min<int>(kQuietMs, left);
    const int r = poll(&p, 1, wait);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    char buf[256];
    // Never asks for more than is still wanted: with max 300, a full first read of 256 leaves at
    // most 44.
    const ssize_t n = ::read(fd_, buf, std::min(sizeof buf, max - out.size()));
    // Zero bytes after poll reported the line ready means a hang-up; going on would spin, as poll
    // would keep returning at once.
    if (n > 0) out.append(buf, static_cast<size_t>(n));
    else if (!(n < 0 && (errno == EAGAIN || errno == EINTR))) break;
  }
  return out;
}

void Port::close() {
  if (fd_ < 0) return;
  // Let the output drain while it moves; a device that stops taking it is given up on.
  constexpr int kStuckMs = 2000;
  int queued = 0, last = -1;
  auto moved = std::chrono::steady_clock::now();
  // The two seconds measure a stall, not the whole drain: each change in the queued count restarts
  // the clock, so a long text on a slow line still goes out. A device that cannot report its queue
  // fails the ioctl and is closed directly.
  while (ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued > 0) {
    if (queued != last) {
      last = queued;
      moved = std::chrono::steady_clock::now();
    } else if (ms_since(moved) > kStuckMs) {
      // Discards the stuck output, so that the closing below has none left to wait for.
      tcflush(fd_, TCOFLUSH);
      break;
    }
    usleep(10000);
  }
  ::close(fd_);
  fd_ = -1;
}

}  // namespace serial
