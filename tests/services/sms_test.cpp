// The outside sender's queue as the till writes it, byte for byte, and the birthday messages of
// the day.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/services/Module11.h"
#include "till/services/smsmod002.h"

namespace {

namespace fs = std::filesystem;

std::string lit_tout(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Sms : public ::testing::Test {
 protected:
  testsupport::TempDir programme, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::string dossier;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = programme.path();
    g.chemin_donnees = donnees.path();
    dates::set_clock([] { return dates::DateTime{{2026, 3, 15}, 9, 5, 59}; });
    dossier = programme.path() + "/Smarvo";
    fs::create_directories(dossier);
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override { dates::set_clock(nullptr); }

  std::string file() const { return lit_tout(dossier + "/wmesanev.wdo"); }
  std::string message(int k) const { return file().substr(512 * k, 512); }
  std::string colonnes(int k, int debut, int fin) const { return message(k).substr(debut - 1, fin - debut + 1); }

  void client(int k, const std::string& nom, const std::string& naissance, const std::string& telephone) {
    enr_fiche f;
    f.code = txt::zeros(k, 4);
    f.nom = nom;
    f.telephone = telephone;
    f.zone_identite = naissance;
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), k + 1));
  }
};

TEST_F(Sms, TheQueueAndItsSettingsAreWrittenByteForByte) {
  const std::string corps = smsmod002::corps_sms(smsmod002::sms_immediat("06.11 22-33 44", "Bonjour"));
  ASSERT_TRUE(smsmod002::ajoute_sms(corps));
  const std::string q = file();
  ASSERT_EQ(q.size(), 1024u);
  EXPECT_EQ(recfile::get_i32(q, 502), 1);
  const std::string m = message(1);
  EXPECT_EQ(m.substr(0, 502), corps + "  ");
  EXPECT_EQ(m.substr(502, 8), std::string(8, '\0'));
  EXPECT_EQ(m.substr(510), "\r\n");
  // The layout reads back the body and writes the same bytes.
  const enr_message_sms lu = enr_message_sms::decode(m);
  EXPECT_EQ(lu.texte, corps + "  ");
  EXPECT_EQ(lu.encode(), m);
  const std::string r = lit_tout(dossier + "/winit20v.wdo");
  ASSERT_EQ(r.size(), 40020u);
  EXPECT_EQ(r.substr(0, 20), "#INIT#03-15-2026    ");
  EXPECT_EQ(r.substr(80, 20), "60" + std::string(18, ' '));
  EXPECT_EQ(r.substr(20, 20), std::string(20, ' '));

  // The body of a message sent at once.
  EXPECT_EQ(colonnes(1, 1, 12), "189912300000");
  EXPECT_EQ(colonnes(1, 13, 19), std::string(7, ' '));
  EXPECT_EQ(colonnes(1, 20, 34), "0611223344     ");
  EXPECT_EQ(colonnes(1, 50, 69), std::string(20, ' '));
  EXPECT_EQ(colonnes(1, 70, 74), "545  ");
  EXPECT_EQ(colonnes(1, 80, 97), "15/03/2026   09:05");
  EXPECT_EQ(colonnes(1, 100, 249), txt::pad_right("Bonjour", 150));
  EXPECT_EQ(colonnes(1, 250, 502), std::string(253, ' '));

  // A third message; the settings file, started, is never written again.
  {
    recfile::File s(dossier + "/winit20v.wdo", 20);
    s.write(2, "reglage du poste");
  }
  ASSERT_TRUE(smsmod002::ajoute_sms(smsmod002::corps_sms(smsmod002::sms_immediat("0600000002", "Deux"))));
  ASSERT_TRUE(smsmod002::ajoute_sms(smsmod002::corps_sms(smsmod002::sms_immediat("0600000003", std::string(151, 'x')))));
  EXPECT_EQ(recfile::get_i32(file(), 502), 3);
  EXPECT_EQ(colonnes(3, 20, 29), "0600000003");
  EXPECT_EQ(colonnes(3, 100, 249), std::string(150, 'x'));
  EXPECT_EQ(colonnes(3, 250, 250), " ");
  EXPECT_EQ(message(1), m);
  EXPECT_EQ(lit_tout(dossier + "/winit20v.wdo").substr(20, 20), txt::pad_right("reglage du poste", 20));
}

TEST_F(Sms, AMissingSenderFolderQueuesNothingAndCreatesNothing) {
  fs::remove_all(dossier);
  EXPECT_FALSE(smsmod002::ajoute_sms(std::string(500, ' ')));
  EXPECT_FALSE(fs::exists(dossier));
}

TEST_F(Sms, TheDaysBirthdaysAreQueuedForTenOClockWithTheShopsText) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  client(1, "Martin", "15/03/1980", "06 11 22 33 44");
  client(2, "Durand", "15-03-1975", "0611223355");
  client(3, "Petit", "16/03/1990", "0611223366");        // tomorrow
  client(4, "Leroy", "15/03/1985", "+33 6 11 22 33 44");  // 11 digits
  client(5, "(NUL) Morel", "15/03/1985", "0611223377");   // deleted
  client(6, "Roux", "15/03/1985", "061122337");           // 9 digits
  {
    std::string entete = GES_CLI::fichier_clients().read(1);
    recfile::put_i32(entete, CAISSE::offset_nb_fiches, 6);
    GES_CLI::fichier_clients().write(1, entete);
  }
  ASSERT_TRUE(bbignote::ouvre_editions());
  enr_memo_long memo;
  memo.texte = "#INIT#    Joyeux anniversaire de la part de la boutique !";
  ASSERT_TRUE(bbignote::ecrit_edition(100, memo));

  EXPECT_TRUE(Module11::envoie_sms_anniversaires());
  EXPECT_EQ(messages, std::vector<std::string>{"2 sms envoyés pour les anniversaires !"});
  EXPECT_EQ(recfile::get_i32(file(), 502), 2);
  EXPECT_EQ(colonnes(1, 1, 12), "202603151000");
  EXPECT_EQ(colonnes(1, 20, 34), "0611223344     ");
  EXPECT_EQ(colonnes(1, 50, 69), std::string(10, ' ') + "9912300905");
  EXPECT_EQ(colonnes(1, 70, 74), "545  ");
  EXPECT_EQ(colonnes(1, 80, 97), "15/03/2026   10:00");
  EXPECT_EQ(txt::trim(colonnes(1, 100, 249)), "Joyeux anniversaire de la part de la boutique !");
  EXPECT_EQ(colonnes(2, 20, 29), "0611223355");

  // The sender's folder gone: none queued, told, and the day is not done.
  fs::remove_all(dossier);
  messages.clear();
  EXPECT_FALSE(Module11::envoie_sms_anniversaires());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'ont pas pu être mis dans la file d'envoi"), std::string::npos);
}

}  // namespace
