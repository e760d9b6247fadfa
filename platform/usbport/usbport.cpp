/*
 * Sends bytes to the printer's device file through two independent descriptors, one for each
 * variant. Both go through the same open, write and close routines, and they share the device path
 * and the last error text. A variant has to be opened before it is written to, and closing one
 * leaves the other open.
 */
#include "platform/usbport/usbport.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/sys/sys.h"

namespace usbport {

namespace {

constexpr const char* kDefaultDevice = "/dev/usb/lp0";
constexpr int kWriteLimitMs = 5000;

std::string g_device;
std::string g_error;
int g_fd_t1 = -1;
int g_fd_t3 = -1;

int open_port(int& fd) {
  // An open descriptor is kept, so a path given to set_device in the meantime counts after a close
  // and a new open.
  if (fd >= 0) return 1;
  const std::string path = device();
  // No O_CREAT: a printer that is not there must not become a plain file.
  fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    g_error = "Impossible d'ouvrir l'imprimante ticket USB (" + path + ") : " +
              sys::error_text(errno) + ".";
    return 0;
  }
  g_error.clear();
  return 1;
}

// The answer can fall short of `length`: if 60 of 100 bytes go out and the printer then takes
// nothing more, 60 comes back once the time limit is reached.
int write_port(int fd, const char* bytes, int length) {
  if (fd < 0) {
    g_error = "Le port USB de l'imprimante ticket n'est pas ouvert.";
    return 0;
  }
  if (!bytes || length <= 0) return 0;
  const auto start = std::chrono::steady_clock::now();
  int done = 0;
  while (done < length) {
    const ssize_t n = ::write(fd, bytes + done, static_cast<size_t>(length - done));
    if (n > 0) {
      done += static_cast<int>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      g_error = std::string("Erreur d'écriture sur l'imprimante ticket USB : ") +
                sys::error_text(errno) + ".";
      break;
    }
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
    // The limit covers the whole call, not each wait: with 1200 ms already spent, poll gets 3800
    // ms at most.
    pollfd p{fd, POLLOUT, 0};
    if (spent >= kWriteLimitMs || poll(&p, 1, static_cast<int>(kWriteLimitMs - spent)) == 0) {
      g_error = "Délai dépassé en écrivant sur l'imprimante ticket USB.";
      break;
    }
  }
  return done;
}

int close_port(int& fd) {
  if (fd < 0) return 0;
  ::close(fd);
  // Without the -1, a second close could hit a descriptor number since given to something else.
  fd = -1;
  return 1;
}

}  // namespace

std::string device() { return g_device.empty() ? kDefaultDevice : g_device; }
void set_device(const std::string& path) { g_device = path; }

int open_usb_port() { return open_port(g_fd_t1); }
int write_usb(const char* bytes, int length) { return write_port(g_fd_t1, bytes, length); }
int close_usb_port() { return close_port(g_fd_t1); }

int open_usb_por3(int /*mode*/) { return open_port(g_fd_t3); }
int write_us3(const char* bytes, int length) { return write_port(g_fd_t3, bytes, length); }
int close_usb_por3() { return close_port(g_fd_t3); }

const std::string& error() { return g_error; }

}  // namespace usbport
