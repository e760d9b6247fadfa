// The receipt printer's USB port library, both variants: open, write the bytes once, close.
// The port is the post's printer device (the Linux USB printer device unless set).
#pragma once

#include <string>

namespace usbport {

std::string device();
void set_device(const std::string& path);  // "" goes back to /dev/usb/lp0

// First variant. Open answers 1 on success; write answers the count of bytes written.
int open_usb_port();
int write_usb(const char* bytes, int length);
int close_usb_port();

// Second variant; the mode that callers pass is accepted and has no effect here.
int open_usb_por3(int mode);
int write_us3(const char* bytes, int length);
int close_usb_por3();

// French text of the last failure ("" when none).
const std::string& error();

}  // namespace usbport
