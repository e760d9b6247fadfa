// The SMS screen: the birthday windows, the post's selection, the twenty texts, the test and bulk
// sends into the sender's queue, and the settings kept by "Fin".
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/selection_clients.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/services/smsann.h"

namespace {

namespace fs = std::filesystem;

std::string lit_fichier_sms(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ClientSms {
  int32_t numero;
  std::string nom, naissance, telephone;
};

class EcranSms : public ::testing::Test {
 protected:
  testsupport::TempDir programme, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<std::string> saisies;  // typed into the message box's entry
  std::string dossier;
  dates::DateTime maintenant{{2026, 3, 15}, 9, 5, 0};

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = programme.path();
    g.chemin_donnees = donnees.path();
    dates::set_clock([this] { return maintenant; });
    CAIS_INI::ferme_parametres();
    bbignote::ferme_fichiers();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    dossier = programme.path() + "/Smarvo";
    fs::create_directories(dossier);
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (d.visible("Text2") && !saisies.empty()) {
        d.control("Text2").set_text(saisies.front());
        saisies.pop_front();
      }
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    bbignote::ferme_fichiers();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

  void clients(const std::vector<ClientSms>& liste) {
    int32_t dernier = 0;
    for (const ClientSms& c : liste) {
      enr_fiche f;
      f.code = txt::zeros(c.numero, 4);
      f.nom = c.nom;
      f.telephone = c.telephone;
      f.zone_identite = c.naissance;
      ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), c.numero + 1));
      dernier = std::max(dernier, c.numero);
    }
    enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    tete.nb_fiches = dernier;
    ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
  }

  // Opens the screen, lets `agit` work on it, then closes it (without "Fin" unless it clicks it).
  void ouvre(const std::function<void(smsann&, ui::Driver&)>& agit) {
    host->respond("smsann", [&](ui::Driver& d) {
      agit(ui::the<smsann>(), d);
      if (ui::the<smsann>().visible()) d.form().unload();
    });
    ui::the<smsann>().show_modal();
  }

  std::vector<std::string> noms(const smsann& f) const {
    std::vector<std::string> n;
    for (int i = 0; i < f.List1.list_count(); ++i) {
      EXPECT_EQ(f.g1.text_matrix(i + 1, 0), f.List1.list(i)) << "la grille et la liste divergent";
      n.push_back(f.List1.list(i));
    }
    EXPECT_EQ(f.g1.text_matrix(f.List1.list_count() + 1, 0), "");
    return n;
  }

  std::string file() const { return lit_fichier_sms(dossier + "/wmesanev.wdo"); }
  int32_t nombre_sms() const {
    const std::string q = file();
    return q.size() < 512 ? 0 : recfile::get_i32(q, 502);
  }
  std::string message(int k, int debut, int fin) const { return file().substr(512 * k + debut - 1, fin - debut + 1); }
};

TEST_F(EcranSms, TheFirstOpeningStartsTheTextsAndTheHourAndListsTheDayBeforesBirthdays) {
  ASSERT_TRUE(bbignote::ouvre_editions());
  enr_memo_long m;
  m.texte = "#INIT#    Promo de printemps";
  ASSERT_TRUE(bbignote::ecrit_edition(105, m));
  clients({{1, "DEMAIN", "16/03/1980", "0611223344"},
           {2, "AUJOURDHUI", "15-03-1990", "0611223345"},
           {3, "SANS TEL", "16/03/1970", ""},
           {4, "(NUL) PARTI", "16/03/1970", "0611223346"}});
  ouvre([&](smsann& f, ui::Driver&) {
    EXPECT_EQ(f.Combo1.text(), "La veille");
    EXPECT_EQ(f.Label2.caption(), "1");
    EXPECT_EQ(f.Combo2.text(), "12H00");
    EXPECT_EQ(f.Label1.caption(), "1");
    EXPECT_EQ(f.Text1.text(), "Entrez ici votre message d'anniversaire ou publicitaire...");
    EXPECT_EQ(f.g2.text_matrix(6, 0), "Promo de printemps");
    EXPECT_EQ(noms(f), (std::vector<std::string>{"DEMAIN", "AUJOURDHUI"}));
    EXPECT_EQ(f.g1.rows(), 51);
  });
  for (int r = 100; r < 120; ++r) {
    const std::string t = bbignote::lit_edition(r).texte;
    EXPECT_EQ(txt::rtrim(t), r == 105 ? "#INIT#    Promo de printemps"
                                      : "#INIT#    Entrez ici votre message d'anniversaire ou publicitaire...")
        << r;
  }
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1972)), "#I#4");
}

TEST_F(EcranSms, TheBirthdayWindowsCountTodayAndRollIntoNextYear) {
  struct Cas {
    dates::Date jour;
    int choix;
    std::vector<std::string> attendus;
  } cas[] = {
      {{2026, 3, 10}, 4, {"DIX", "SEIZE"}},  // seven days, today included
      {{2026, 3, 10}, 0, {"DIX"}},
      {{2026, 3, 15}, 1, {"SEIZE"}},
      {{2026, 12, 31}, 1, {"NOUVEL AN"}},  // 1 January of next year
  };
  clients({{1, "NEUF", "09/03/1980", "0600000001"},
           {2, "DIX", "10-03-1981", "0600000002"},
           {3, "SEIZE", "16/03/1982", "0600000003"},
           {4, "DIX-SEPT", "17/03/1983", "0600000004"},
           {5, "NOUVEL AN", "01/01/1984", "0600000005"}});
  for (const Cas& c : cas) {
    maintenant.date = c.jour;
    ouvre([&](smsann& f, ui::Driver&) {
      f.Combo1.set_list_index(c.choix);
      EXPECT_EQ(noms(f), c.attendus) << dates::format(c.jour) << " " << f.Combo1.text();
    });
  }
}

TEST_F(EcranSms, TheSelectionKeepsLiveMobilesAndTheBulkSendQueuesOnlyOnYes) {
  clients({{1, "FIXE", "", "0145454545"}, {2, "(NUL) PARTI", "", "0712345678"}, {3, "MOBILE", "", "06 12 34 56 78"}});
  ASSERT_TRUE(selection_clients::ecrit_numeros({1, 2, 3, 99}));
  std::string reponse;
  host->respond("doubleoui", [&](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    g.msg_texte = reponse;
    d.form().unload();
  }, -1);
  ouvre([&](smsann& f, ui::Driver& d) {
    EXPECT_EQ(noms(f), std::vector<std::string>{"MOBILE"});
    EXPECT_EQ(f.Label10.caption(), "1");
    f.Text1.set_text("Soldes !");
    reponse = "";
    d.click("bt_prog", 1);
    EXPECT_EQ(nombre_sms(), 0);
    reponse = "OUI";
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(nombre_sms(), 1);
  EXPECT_EQ(message(1, 20, 34), "0612345678     ");
  EXPECT_EQ(txt::rtrim(message(1, 100, 249)), "Soldes !");
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "Confirmez l'envoi de 1 SMS ?, Attention une fois la procédure lancée vous ne pourrez plus "
                      "arrêter cet envoi ?"),
            messages.end());
  EXPECT_EQ(messages.back(), "1 Messages envoyé !");
}

TEST_F(EcranSms, SixtySelectedCustomersAreAllShownAndSent) {
  std::vector<ClientSms> liste;
  std::vector<int32_t> numeros;
  for (int32_t k = 1; k <= 60; ++k) {
    liste.push_back({k, "CLIENT " + std::to_string(k), "", "06000000" + txt::zeros(k, 2)});
    numeros.push_back(k);
  }
  clients(liste);
  ASSERT_TRUE(selection_clients::ecrit_numeros(numeros));
  host->respond("doubleoui", [](ui::Driver& d) { g.msg_texte = "OUI"; d.form().unload(); }, -1);
  ouvre([&](smsann& f, ui::Driver& d) {
    EXPECT_EQ(f.g1.rows(), 62);
    EXPECT_EQ(noms(f).size(), 60u);
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(nombre_sms(), 60);
  EXPECT_EQ(message(60, 20, 29), "0600000060");
}

TEST_F(EcranSms, TheTestMessageGoesToTheTypedNumberAndAnEmptyAnswerSendsNothing) {
  ouvre([&](smsann& f, ui::Driver& d) {
    f.Text1.set_text("Bonjour");
    saisies = {""};
    d.click("bt_prog", 5);
    EXPECT_EQ(nombre_sms(), 0);
    saisies = {"06.11 22-33 44"};
    d.click("bt_prog", 5);
    EXPECT_EQ(f.Text2.text(), "06.11 22-33 44");
  });
  ASSERT_EQ(nombre_sms(), 1);
  EXPECT_EQ(message(1, 1, 12), "189912300000");
  EXPECT_EQ(message(1, 20, 34), "0611223344     ");
  EXPECT_EQ(message(1, 70, 74), "545  ");
  EXPECT_EQ(message(1, 80, 97), "15/03/2026   09:05");
  EXPECT_EQ(txt::rtrim(message(1, 100, 249)), "Bonjour");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1971)), "06.11 22-33 44");
  EXPECT_EQ(messages.back(),
            "Message Envoyé, attention un délai de 3-4 minutes peut être observé avant la réception du message  !");
}

TEST_F(EcranSms, AQueueThatCannotBeWrittenIsToldNotReportedAsSent) {
  fs::remove_all(dossier);
  clients({{1, "MOBILE", "", "0612345678"}});
  ASSERT_TRUE(selection_clients::ecrit_numeros({1}));
  host->respond("doubleoui", [](ui::Driver& d) { g.msg_texte = "OUI"; d.form().unload(); }, -1);
  ouvre([&](smsann& f, ui::Driver& d) {
    f.Text2.set_text("0611223344");
    d.click("Label11");
    EXPECT_NE(messages.back().find("n'a pas pu être mis dans la file d'envoi"), std::string::npos) << messages.back();
    d.click("bt_prog", 1);
    EXPECT_TRUE(txt::starts_with(messages.back(), "0 Messages envoyé !")) << messages.back();
    EXPECT_NE(messages.back().find("1 n'ont pas pu être mis dans la file d'envoi"), std::string::npos);
  });
  EXPECT_FALSE(fs::exists(dossier));
}

TEST_F(EcranSms, ValiderStoresTheRowsTextAndFinKeepsTheSwitchBesideTheRunDate) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1970, "0        20260314"));
  ouvre([&](smsann& f, ui::Driver& d) {
    EXPECT_EQ(f.Check1[0].value(), ui::vbUnchecked);
    f.g2.set_row(3);
    d.dbl_click("g2");
    EXPECT_EQ(f.Label1.caption(), "3");
    f.Text1.set_text("  Offre du mois  ");
    d.click("bt_prog", 4);
    EXPECT_EQ(f.g2.text_matrix(3, 0), "Offre du mois");
    d.click("oui", 0);
    EXPECT_EQ(f.Check1[0].value(), ui::vbChecked);
    f.Combo2.set_list_index(2);
    f.Text2.set_text(" 0699887766 ");
    d.click("bt_prog", 2);
    EXPECT_FALSE(f.visible());
  });
  EXPECT_EQ(txt::rtrim(bbignote::lit_edition(102).texte), "#INIT#    Offre du mois");
  EXPECT_EQ(CAIS_INI::lit_parametre(1970), "1        20260314   ");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1972)), "#I#2");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1969)), "0699887766");
}

}  // namespace
