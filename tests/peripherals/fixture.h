// A program folder and a data folder of their own, the headless host, a pseudo-terminal that
// plays the serial printer on "COM3", a file that plays the USB printer, and the balloon and
// resource windows put back between tests.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/infoobulle.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "platform/serial/serial.h"
#include "platform/ui/headless.h"
#include "platform/usbport/usbport.h"
#include "tests/support/tempdir.h"

// The printer end of a serial line: what the till writes on the port is read here. The test
// holds the line's device end open too, so that bytes survive the till closing its port.
class LigneSerie {
 public:
  explicit LigneSerie(const std::string& port) : port_(port) {
    maitre_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(maitre_);
    unlockpt(maitre_);
    esclave_ = ::open(ptsname(maitre_), O_RDWR | O_NOCTTY);
    serial::set_device(port_, ptsname(maitre_));
  }
  ~LigneSerie() {
    serial::set_device(port_, "");
    coupe();
  }
  // The printer's end goes away (its cable pulled): every later write on the line fails.
  void coupe() {
    if (esclave_ >= 0) ::close(esclave_);
    if (maitre_ >= 0) ::close(maitre_);
    esclave_ = maitre_ = -1;
  }
  std::string lit(int calme_ms = 150) {
    std::string out;
    char buf[512];
    for (;;) {
      pollfd p{maitre_, POLLIN, 0};
      if (::poll(&p, 1, calme_ms) <= 0) break;
      ssize_t n = ::read(maitre_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, size_t(n));
    }
    return out;
  }

 private:
  std::string port_;
  int maitre_ = -1, esclave_ = -1;
};

class PeripheriquesTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    testsupport::write_all(usb(), "");
    usbport::set_device(usb());
    remet_bulle();
  }
  void TearDown() override {
    ressources().MSComm1.set_port_open(false);
    remet_bulle();
    usbport::set_device("");
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
  }
  // Documents go to the PDF printer, into that folder: no serial nor USB receipt printer.
  static void imprimante_page(const std::string& dossier) {
    print::ensure_application();
    print::set_pdf_folder(dossier);
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    CAIS_INI::ecrit_parametre(70, "");
    CAIS_INI::ecrit_parametre(81, "0");
    TIROIR::charge_parametres_peripheriques();
  }
  // The receipt printer on the serial port "COM3" (initialised with ESC @), loaded.
  static void imprimante_serie_com3() {
    for (auto& [n, v] : {std::pair{27, "027:064:   :   :   :"}, std::pair{70, "01 03"}, std::pair{99, "9600,n,8,1"}})
      CAIS_INI::ecrit_parametre(n, v);
    TIROIR::charge_parametres_peripheriques();
  }
  static void remet_bulle() {
    infoobulle& b = ui::the<infoobulle>();
    if (b.loaded()) b.unload();
    g.bulle_compte = 0;
  }
  std::string usb() const { return prog.file("usb_lp0"); }
  // What the USB printer received since the last call.
  std::string recu_usb() {
    std::string s = testsupport::read_all(usb());
    testsupport::write_all(usb(), "");
    return s;
  }
  // The balloon of a document that the PDF printer wrote, naming its file.
  static std::string bulle_fichier_pdf() {
    return "Le document est enregistré dans le fichier « " + print::current().output_file() + " ».";
  }
  static std::string bulle() {
    infoobulle& b = ui::the<infoobulle>();
    return b.loaded() && b.visible() ? b.Label1.caption() : "";
  }
};
