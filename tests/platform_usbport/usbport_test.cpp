/*
 * Exercises a ticket printer port through an ordinary file in a temporary folder standing in for
 * the device. The path given to set_device is used by both sets of open, write and close calls,
 * and a write counts only between an open and its close.
 */
#include <gtest/gtest.h>

#include "platform/usbport/usbport.h"
#include "tests/support/tempdir.h"

TEST(UsbPort, BothVariantsWriteTheBytesToThePostsDevice) {
  testsupport::TempDir dir;
  const std::string device = dir.file("lp0");
  testsupport::write_all(device, "");
  usbport::set_device(device);
  // The length is given because the text holds a zero byte: built from the bare literal, the
  // string would stop after 8 of its 11 bytes.
  const std::string line("\x1b@Ticket\0\xe9\n", 11);

  ASSERT_EQ(usbport::open_usb_port(), 1) << usbport::error();
  EXPECT_EQ(usbport::write_usb(line.data(), static_cast<int>(line.size())), 11);
  EXPECT_EQ(usbport::close_usb_port(), 1);
  ASSERT_EQ(usbport::open_usb_por3(2), 1);
  EXPECT_EQ(usbport::write_us3("fin", 3), 3);
  usbport::close_usb_por3();
  EXPECT_EQ(testsupport::read_all(device), line + "fin");
  EXPECT_EQ(usbport::write_usb("x", 1), 0);  // closed
}

TEST(UsbPort, AbsentPrinterDoesNotOpenAndIsNotCreated) {
  testsupport::TempDir dir;
  usbport::set_device(dir.file("lp9"));
  EXPECT_EQ(usbport::open_usb_port(), 0);
  EXPECT_NE(usbport::error().find("Impossible d'ouvrir l'imprimante ticket USB"), std::string::npos);
  EXPECT_EQ(usbport::write_usb("x", 1), 0);
  EXPECT_EQ(usbport::open_usb_por3(2), 0);
  EXPECT_EQ(testsupport::read_all(dir.file("lp9")), "");
  EXPECT_EQ(usbport::close_usb_port(), 0);
  usbport::set_device("");
  EXPECT_EQ(usbport::device(), "/dev/usb/lp0");
}
