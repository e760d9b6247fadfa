/*
 * Runs the serial port against a pseudo-terminal, with the test holding the master end and playing
 * the device. serial::set_device ties a COM name to a path, Port::open takes that name with its
 * line settings, and the bytes that cross are compared at the far end. The ties are made by a free
 * function and not by a port, so each test ends by setting its names back to an empty path.
 */
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/serial/serial.h"
#include "tests/support/tempdir.h"

namespace {

// A pseudo-terminal pair: the port opens the device end, the test plays the device.
struct Pty {
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    // A failed step leaves device empty, which a test can assert on before it opens the port.
    if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) device = ptsname(master);
  }
  ~Pty() {
    if (master >= 0) close(master);
  }
  std::string read_for(size_t count) {
    std::string out;
    while (out.size() < count) {
      pollfd p{master, POLLIN, 0};
      // The 2 s limit applies to each wait, so a silent port gives a short string instead of a
      // hang.
      if (poll(&p, 1, 2000) <= 0) break;
      char buf[256];
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
  int master = -1;
  std::string device;
};

// The literal is split because a hex escape takes in every hex digit after it, and "a" is one. The
// explicit length carries the string past its zero byte. CR, LF, 0x11 and 0x13 (XON and XOFF) are
// bytes that a terminal outside raw mode may translate or swallow.
const std::string kBytes("\x1b@\x1b" "a\x01\0total\r\n\x03\x11\x13\xff\x7f", 17);

}  // namespace

TEST(Serial, BytesArriveUnchangedBothWays) {
  Pty pty;
  ASSERT_FALSE(pty.device.empty());
  serial::set_device("COM3", pty.device);
  serial::Port port;
  ASSERT_TRUE(port.open("com3", "9600,n,8,1")) << port.error();
  EXPECT_TRUE(port.is_open());
  ASSERT_TRUE(port.write(kBytes));
  EXPECT_EQ(pty.read_for(kBytes.size()), kBytes);

  ASSERT_EQ(::write(pty.master, kBytes.data(), kBytes.size()), static_cast<ssize_t>(kBytes.size()));
  EXPECT_EQ(port.read(100, 2000), kBytes);
  EXPECT_EQ(port.read(100, 50), "");
  port.close();
  EXPECT_FALSE(port.is_open());
  serial::set_device("COM3", "");
}

TEST(Serial, PortsAndSettingsThatCannotOpenAreReported) {
  testsupport::TempDir dir;
  testsupport::write_all(dir.file("plain"), "x");
  Pty pty;
  serial::set_device("COM9", dir.file("absent"));
  serial::set_device("COM10", dir.file("plain"));
  serial::set_device("COM11", pty.device);
  struct Case {
    std::string port, settings, message;
  } cases[] = {
      {"COM9", "9600,n,8,1", "Impossible d'ouvrir le port COM9"},
      {"COM10", "9600,n,8,1", "n'est pas un port série"},
      {"LPT1", "9600,n,8,1", "inconnu"},
      {"COM11", "9601,n,8,1", "invalides"},
      {"COM11", "9600,x,8,1", "invalides"},
      {"COM11", "9600,n,9,1", "invalides"},
      {"COM11", "9600,n,8", "invalides"},
  };
  for (const auto& c : cases) {
    serial::Port port;
    EXPECT_FALSE(port.open(c.port, c.settings)) << c.port << " " << c.settings;
    EXPECT_FALSE(port.is_open());
    EXPECT_NE(port.error().find(c.message), std::string::npos) << port.error();
    EXPECT_FALSE(port.write("x"));
  }
  serial::Port port;
  // The port can also be given by number, and the settings accept spaces and capitals.
  EXPECT_TRUE(port.open(11, "19200, E, 7, 2")) << port.error();
  // Every speed the set-up lists offer opens, the two fastest ones included.
  for (const char* speed : {"110", "300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200",
                            "230400", "460800"})
    EXPECT_TRUE(port.open(11, std::string(speed) + ",n,8,1")) << speed << " " << port.error();
  for (const char* p : {"COM9", "COM10", "COM11"}) serial::set_device(p, "");
  // Names with no tie fall back to ttyS, numbered one lower: COM1 is ttyS0.
  EXPECT_EQ(serial::device("COM1"), "/dev/ttyS0");
  EXPECT_EQ(serial::device("com16"), "/dev/ttyS15");
}

// A port given a character device that is no terminal, as a USB printer /dev/usb/lp0 is (here
// /dev/null): it opens without line settings and takes the bytes.
TEST(Serial, APortGivenAUsbPrinterDeviceTakesTheBytesAsTheyAre) {
  serial::set_device("COM12", "/dev/null");
  serial::Port port;
  ASSERT_TRUE(port.open("COM12", "9600,n,8,1")) << port.error();
  EXPECT_TRUE(port.write("\x1b@Ticket\n")) << port.error();
  port.close();
  EXPECT_FALSE(port.is_open());
  serial::set_device("COM12", "");
}
