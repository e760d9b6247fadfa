#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/serial/serial.h"
#include "platform/sys/sys.h"
#include "tests/support/tempdir.h"

using testsupport::TempDir;

namespace {

// A pseudo-terminal stands for the printer: what the till writes on "COM9" is read on the
// master side.
class PrinterLine {
 public:
  PrinterLine() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    grantpt(master_);
    unlockpt(master_);
    serial::set_device("COM9", ptsname(master_));
  }
  ~PrinterLine() {
    serial::set_device("COM9", "");
    ::close(master_);
  }
  std::string read_available(int quiet_ms = 200) {
    std::string out;
    char buf[256];
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, quiet_ms) <= 0) break;
      ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, size_t(n));
    }
    return out;
  }

 private:
  int master_ = -1;
};

class SerialWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    g.chemin_donnees = dir.path();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    g.ticket_mode_accents = 0;
    g.ticket_table_accents.clear();
    g.ticket_delai = 0;
    CAISSE::regle_affiche_bulle([this](const std::string& t, const std::string& k) { bulles.push_back(k + "|" + t); });
    ASSERT_TRUE(port.open("COM9"));
  }
  void TearDown() override {
    port.close();
    CAISSE::regle_affiche_bulle(nullptr);
    CAIS_INI::ferme_parametres();
  }
  std::string send(std::string text) {
    EXPECT_TRUE(CAISSE::envoie_imprimante_serie(text, port));
    return line.read_available();
  }
  TempDir dir;
  PrinterLine line;
  serial::Port port;
  std::vector<std::string> bulles;
};

TEST_F(SerialWriter, AccentTypesReachThePrinterAsBytes) {
  // The post's own settings, as the peripherals loaded them, win over the shared parameters.
  CAIS_INI::ecrit_parametre(84, "1");
  m_switchi::ecrit_switch(126, 50);
  EXPECT_EQ(send("Crème"), "Cr\xE8me");
  m_switchi::ecrit_switch(126, 0);

  g.ticket_mode_accents = 1;
  std::string text = "Crème brûlée";
  ASSERT_TRUE(CAISSE::envoie_imprimante_serie(text, port));
  EXPECT_EQ(text, "Creme brulee");  // changed in place for the caller
  EXPECT_EQ(line.read_available(), "Creme brulee");
  EXPECT_EQ(send("Noël"), "No\xEBl");

  g.ticket_mode_accents = 2;
  EXPECT_EQ(send("é"), "\x82");

  g.ticket_mode_accents = 3;
  g.ticket_table_accents = "ABCDEFGHIJKLMN";
  EXPECT_EQ(send("é ë"), "A N");
  EXPECT_TRUE(bulles.empty());
}

TEST_F(SerialWriter, WaitOfThePostFollowsEachSend) {
  g.ticket_delai = 30;
  auto start = std::chrono::steady_clock::now();
  std::string text = "x";
  ASSERT_TRUE(CAISSE::envoie_imprimante_serie(text, port));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  EXPECT_EQ(line.read_available(), "x");
}

TEST_F(SerialWriter, ClosedPortShowsTheSerialPrinterBalloon) {
  port.close();
  std::string text = "x";
  EXPECT_FALSE(CAISSE::envoie_imprimante_serie(text, port));
  ASSERT_EQ(bulles.size(), 1u);
  EXPECT_EQ(bulles[0], "3|");
}

TEST_F(SerialWriter, OneArgumentFormWritesOnTheReceiptPrinterPort) {
  port.close();
  ControleSerie& c = ressources().MSComm1;
  ASSERT_TRUE(c.set_port_open(false) && c.set_comm_port(9));
  g.ticket_mode_accents = 1;
  std::string text = "Thé";
  EXPECT_FALSE(CAISSE::envoie_imprimante_serie(text));  // not opened by the output layer
  EXPECT_EQ(bulles, std::vector<std::string>{"3|"});

  ASSERT_TRUE(c.set_port_open(true)) << c.erreur();
  text = "Thé";
  EXPECT_TRUE(CAISSE::envoie_imprimante_serie(text));
  c.set_port_open(false);
  EXPECT_EQ(line.read_available(), "The");
}

// Fake programs record their arguments, so the tests see what was started and how.
class Launches : public ::testing::Test {
 protected:
  void SetUp() override {
    g.chemin_donnees = data.path();
    g.chemin_programme = prog.path();
    sys::set_bin_folder(bin.path());
    sys::set_browser(fake("navigateur_defaut"));
  }
  void TearDown() override {
    sys::set_browser("");
    Module1::ouvre_reglages();
  }
  // A program that writes its command line, then the token its environment carries, if any.
  std::string fake(const std::string& name) {
    std::string path = bin.file(name);
    const std::string sortie = out.file(name + ".args");
    // Written whole then named: a reader never sees half of it.
    testsupport::write_all(path,
                           "#!/bin/sh\n{ printf '%s\\n' \"$0\" \"$@\"; [ -z \"$CAISSE_JETON_PARAMETRAGE\" ] || "
                           "printf 'jeton %s\\n' \"$CAISSE_JETON_PARAMETRAGE\"; } > \"" +
                               sortie + ".tmp\" && mv \"" + sortie + ".tmp\" \"" + sortie + "\"\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }
  // The argument lines a fake program wrote, waiting for it for at most 5 seconds.
  std::string args_of(const std::string& name) {
    for (int i = 0; i < 100; ++i) {
      std::string s = testsupport::read_all(out.file(name + ".args"));
      if (!s.empty() && s.back() == '\n') return s;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
  }
  TempDir data, prog, bin, out;
};

TEST_F(Launches, SettingsRequestGoesThroughTheMailboxThenStartsQuarnet) {
  fake("Quarnet");
  CAISSE::Lancement r = CAISSE::lance_parametrage(1012);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "1012");
  // The request's token, the one that stands beside it in the mailbox, is in its environment and
  // not on its command line (which any process of the machine reads).
  const std::string jeton = txt::trim(inter_logg::lit_message("GRAPH:JETON"));
  EXPECT_EQ(jeton.size(), 32u);
  EXPECT_EQ(args_of("Quarnet"), bin.file("Quarnet") + "\n" + "jeton " + jeton + "\n");
}

TEST_F(Launches, MissingSettingsProgramIsToldInFrench) {
  CAISSE::Lancement r = CAISSE::lance_parametrage("2001");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("Impossible de lancer le programme de paramétrage"), std::string::npos);
}

TEST_F(Launches, HelpOpensInTheBrowserOfTheSettingOrTheDefaultOne) {
  Module1::ecrit_reglage(CAISSE::cle_adresse_aide, "https://aide.example.org/Caisse");
  CAISSE::Lancement r = CAISSE::ouvre_aide_en_ligne("transit");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(args_of("navigateur_defaut"),
            bin.file("navigateur_defaut") + "\nhttps://aide.example.org/Caisse/aide_cai_transit.htm\n");

  Module1::ecrit_reglage_local(CAISSE::cle_navigateur, fake("mon navigateur"));
  r = CAISSE::ouvre_aide_pdf("transit; rm -rf x");
  EXPECT_TRUE(r.ok) << r.message;
  // The code stays one argument: no shell reads it.
  EXPECT_EQ(args_of("mon navigateur"),
            bin.file("mon navigateur") + "\nhttps://aide.example.org/Caisse/aide_cai_transit; rm -rf x.pdf\n");
}

TEST_F(Launches, BlankAddressStartsNoBrowser) {
  // An edition without an update page gives a blank address.
  CAISSE::Lancement r = CAISSE::ouvre_navigateur(" ");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("le navigateur n'a pas été ouvert"), std::string::npos);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(testsupport::read_all(out.file("navigateur_defaut.args")), "");
}

TEST_F(Launches, HelpWithoutBaseAddressOrBrowserIsToldInFrench) {
  CAISSE::Lancement r = CAISSE::ouvre_aide_en_ligne("transit");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find(CAISSE::cle_adresse_aide), std::string::npos);

  Module1::ecrit_reglage(CAISSE::cle_adresse_aide, "https://aide.example.org/Caisse/");
  Module1::ecrit_reglage_local(CAISSE::cle_navigateur, "c:\\Program Files\\absent.exe");
  r = CAISSE::ouvre_aide_en_ligne("transit");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("Impossible d'ouvrir le navigateur"), std::string::npos);
}

}  // namespace
