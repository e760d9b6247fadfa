// Serial ports by their Windows names ("COM1".."COM16"), each mapped to a device path by the
// post's setting (the defaults are /dev/ttyS0..; USB adapters are /dev/ttyUSB..). No
// handshaking; bytes go out and come in unchanged.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace serial {

// The device of a port name, matched case-insensitively ("COM3" -> "/dev/ttyS2" by default).
std::string device(const std::string& port);
// Maps a port name to a device path; an empty path goes back to the default.
void set_device(const std::string& port, const std::string& path);
// Where a port that set_device did not map is looked up before the default: the post's own
// choice by port number ("" for none). nullptr: the default alone.
void set_lookup(std::function<std::string(int number)> lookup);
// The devices a port can be given on this machine: the stable /dev/serial/by-id names first,
// then ttyUSB, ttyACM and ttyS devices, then the USB printers /dev/usb/lp*, each group in name
// order. A port given a device that is no terminal (a USB printer) opens without line settings.
std::vector<std::string> devices_present();

class Port {
 public:
  Port() = default;
  ~Port();
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  // Opens "COM3" (or port number 3) with a settings text "baud,parity,data bits,stop bits"
  // such as "9600,n,8,1". False with error() when the text is wrong or the device will not open.
  bool open(const std::string& port, const std::string& settings = "9600,n,8,1");
  bool open(int number, const std::string& settings = "9600,n,8,1");
  bool is_open() const { return fd_ >= 0; }
  const std::string& name() const { return name_; }

  // Writes every byte within the time limit; false with error() otherwise.
  bool write(std::string_view bytes, int timeout_ms = 5000);
  // The bytes that arrive within the time limit, at most `max`; returns as soon as some came
  // and the line stays quiet for a moment.
  std::string read(size_t max, int timeout_ms);
  // Lets what was written go out (while the device keeps taking it), then closes.
  void close();

  // French text of the last failure ("" when none).
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string name_;
  std::string error_;
};

}  // namespace serial
