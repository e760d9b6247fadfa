// The customer, keys and keyboard, invoice, X and Z report and user option pages: what each
// shows of the stores, what its end button writes back, its own lists, texts and icons, and the
// hub's tiles that reach them.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "common/documents/facture_page.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "platform/ui/pointers.h"
#include "settings/options/quarn2.h"
#include "settings/options/quarn21.h"
#include "settings/options/quarn41.h"
#include "settings/options/quarn48.h"
#include "settings/options/quarn5.h"
#include "common/customers/Module6.h"
#include "common/stores/m_switchi.h"
#include "tests/settings/fixture.h"
#include "tests/settings_options/pages_essai.h"
#include "tests/support/images.h"

namespace {

namespace fs = std::filesystem;

std::string vide(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string lu(int n) { return CAIS_INI::lit_parametre(n); }
std::string sur_20(const std::string& s) { return txt::pad_right(s, 20); }


// A picture of one colour saved as a program-folder icon file.
pic::Picture icone_essai(const std::string& chemin, int n) {
  pic::Picture p(16, 16, pic::rgb(10 * n, 200 - 10 * n, 77));
  p.save_png(chemin);
  return p;
}

class PagesReglages : public Quarnet {
 protected:
  void TearDown() override {
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<quarn2>()), static_cast<ui::Form*>(&ui::the<quarn5>()),
                        static_cast<ui::Form*>(&ui::the<quarn41>()), static_cast<ui::Form*>(&ui::the<quarn48>()),
                        static_cast<ui::Form*>(&ui::the<quarn21>())})
      if (f->loaded()) f->unload();
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
    ui::set_screen_pointer(ui::vbDefault);
    Quarnet::TearDown();
  }
  template <class P>
  P& ouvre() {
    return pages_essai::ouvre<P>();
  }
  template <class P>
  void fin(P& p) {
    ui::Driver(p).click("bt_fin");
    EXPECT_FALSE(p.loaded());
  }
};

TEST_F(PagesReglages, CustomerPageKeepsTheBirthdayDaysInSwitch31AndWritesAllItsOptions) {
  struct Cas {
    int avant;
    int choix;  // the entry picked, -1 none
    const char* montre;
    int apres;
  };
  const Cas cas[] = {
      {3, -1, "3", 3}, {3, 0, "3", 0}, {0, 7, "0", 7},
      {9, -1, "", 9},  // no entry: the switch stays as it is
      {-1, -1, "", -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.avant) + " puis " + std::to_string(c.choix));
    m_switchi::ecrit_switch(31, c.avant);
    quarn2& p = ouvre<quarn2>();
    EXPECT_EQ(p.Combo1.list_count(), 8);
    EXPECT_EQ(p.Combo1.style(), 2);
    EXPECT_EQ(p.Combo1.text(), c.montre);
    if (c.choix >= 0) p.Combo1.pick(c.choix);
    fin(p);
    EXPECT_EQ(m_switchi::lit_switch(31), c.apres);
  }

  // An untouched save: every field in its form, both fields of record 89, switches as read.
  CAIS_INI::ecrit_parametre(34, "5 ");
  CAIS_INI::ecrit_parametre(1010, "");
  CAIS_INI::ecrit_parametre(2021, "-1");
  CAIS_INI::ecrit_parametre(89, "1  7 reste");
  m_switchi::ecrit_switch(193, 1);
  m_switchi::ecrit_switch(210, 4);
  quarn2& p = ouvre<quarn2>();
  EXPECT_EQ(g.rg_nb_descripteurs, 18);
  EXPECT_EQ(pages_essai::montre(p, 3), "Oui");
  fin(p);
  EXPECT_EQ(lu(34), sur_20("1 "));
  EXPECT_EQ(lu(1010), sur_20("0 "));
  EXPECT_EQ(lu(2021), sur_20("1 "));
  EXPECT_EQ(lu(89), sur_20("1  1 reste"));
  EXPECT_EQ(m_switchi::lit_switch(193), 1);
  EXPECT_EQ(m_switchi::lit_switch(210), 4);
  EXPECT_EQ(m_switchi::lit_switch(31), -1);
}

TEST_F(PagesReglages, KeysPageShowsItsListsAndWritesTheirSwitchesUnlessNoEntryMatches) {
  struct Cas {
    std::map<int, int> avant;
    const char* liste;
    const char* montre;
    std::map<int, int> apres;
  };
  const Cas cas[] = {
      {{{10, 2}}, "Combo2", "Clavier style téléphone, 123 en haut", {{10, 0}}},
      {{{10, 1}}, "Combo2", "Clavier style calculatrice, 123 en bas", {{10, 1}}},
      {{{13, 1}, {16, 1}}, "Combo1", "Impression du dernier Ticket / Facture", {{13, 0}, {16, 1}}},
      {{{13, 5}, {16, 0}}, "Combo1", "Bouton remise", {{13, 1}, {16, 0}}},
      {{{13, 0}, {16, 0}}, "Combo1", "Standard (si commandes activées)", {{13, 0}, {16, 0}}},
      {{{42, 3}}, "Combo0", "Impression du ticket en cours", {{42, 1}}},
      {{{42, -1}}, "Combo0", "", {{42, -1}}},
      {{{18, 3}}, "Combo4", "", {{18, 3}}},
      {{{18, 1}}, "Combo4", "Saisie d'un avoir client (Ticket trop payé)", {{18, 1}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.liste) + " " + c.montre);
    for (auto [n, v] : c.avant) m_switchi::ecrit_switch(n, v);
    quarn5& p = ouvre<quarn5>();
    EXPECT_EQ(p.control(c.liste).text(), c.montre);
    EXPECT_EQ(g.rg_nb_descripteurs, 0);
    fin(p);
    for (auto [n, v] : c.apres) EXPECT_EQ(m_switchi::lit_switch(n), v) << n;
  }

  // The three pictures mirror their boxes; the end button saves the store to disk itself.
  m_switchi::ecrit_switch(208, 1);
  quarn5& p = ouvre<quarn5>();
  const ui::ControlArray<ui::Image>& oui = ressources().oui;
  EXPECT_TRUE(testsupport::meme_image(p.ouijj.picture(), oui[1].picture()));
  ui::Driver(p).click("ouii").click("ouii2").click("ouijj");
  EXPECT_EQ(p.Check1.value(), 1);
  EXPECT_TRUE(testsupport::meme_image(p.ouii.picture(), oui[1].picture()));
  EXPECT_TRUE(testsupport::meme_image(p.ouijj.picture(), oui[0].picture()));
  fin(p);
  for (int n : {91, 3, 208, 10}) m_switchi::ecrit_switch(n, 9);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(91), 1);
  EXPECT_EQ(m_switchi::lit_switch(3), 1);
  EXPECT_EQ(m_switchi::lit_switch(208), 0);
  EXPECT_EQ(m_switchi::lit_switch(10), 1);

  // A switch store that refuses the write is told; the page still closes.
  const std::string store = donnees.file("switch63.wdo");
  quarn5& q = ouvre<quarn5>();
  fs::rename(store, store + ".bak");
  fs::create_symlink("/dev/full", store);
  messages.clear();
  fin(q);
  fs::remove(store);
  fs::rename(store + ".bak", store);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Le fichier des options « switch63.wdo » refuse l'écriture : les réglages des touches et du "
                         "clavier n'ont pas pu être enregistrés sur le disque.");
}

// Another program saves a switch while an option page is open: the page's "Fin" writes the
// options the user changed on it and leaves the others as the store holds them.
TEST_F(PagesReglages, AnOptionLeftAsReadKeepsTheSwitchAnotherProgramSaved) {
  m_switchi::ecrit_switch(33, 0);
  m_switchi::ecrit_switch(182, 0);
  ASSERT_TRUE(m_switchi::sauve_switchs());
  quarn41& p = ouvre<quarn41>();
  const pid_t autre = fork();
  if (autre == 0) {
    bool ok = m_switchi::charge_switchs();
    m_switchi::ecrit_switch(182, 1);
    ok = m_switchi::sauve_switchs() && ok;
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(autre, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(m_switchi::lit_switch(182), 1);  // read at use
  ui::Driver(p).click("sww", 2);             // switch 33 turned on here
  fin(p);
  ASSERT_TRUE(m_switchi::sauve_switchs());  // as the hub does when the page closes
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(182), 1) << "the page wrote back the option it showed at opening";
  EXPECT_EQ(m_switchi::lit_switch(33), 1);
}

TEST_F(PagesReglages, KeysPageOffersTheNumberedIconsAndWritesTheChosenPairIntoRecord67) {
  // Our own pictures 00, 01 and 12 to 21, articles and services in pairs, with the folder's files
  // named by number: 00 to 99 only.
  EXPECT_EQ(quarn5::icones_offerts({"ac_img_000.gif", "AC_IMG_005.GIF", "ac_img_150.gif", "ac_img_7.gif", "ac.gif"}),
            (std::vector<int>{0, 1, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));

  std::map<int, pic::Picture> icones;
  for (int n = 0; n <= 4; ++n) icones[n] = icone_essai(prog.file(quarn5::nom_icone(n)), n);
  icone_essai(prog.file("ac_img_150.gif"), 15);
  CAIS_INI::ecrit_parametre(67, "00:01");
  quarn5& p = ouvre<quarn5>();
  EXPECT_EQ(lu(67), sur_20("#I#00:01"));  // written as soon as the page opens
  int remplies = 0;
  for (int r = 0; r < p.g1.rows(); ++r)
    for (int col = 0; col < p.g1.cols(); ++col)
      if (!txt::trim(p.g1.text_matrix(r, col)).empty()) ++remplies;
  EXPECT_EQ(remplies, 15);
  for (int k = 0; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.g1.text_matrix(k / 2, k % 2), vide(100) + txt::zeros(k, 2));
    ASSERT_NE(p.g1.cell_picture(k / 2, k % 2), nullptr);
    EXPECT_TRUE(testsupport::meme_image(*p.g1.cell_picture(k / 2, k % 2), icones[k]));
  }
  EXPECT_TRUE(testsupport::meme_image(p.Image1[1].picture(), icones[0]));
  EXPECT_TRUE(testsupport::meme_image(p.Image1[0].picture(), icones[1]));

  // A slot before any cell, a cell without an icon, a cell without a slot: nothing changes.
  ui::Driver(p).click("Image1", 0);
  p.g1.click_cell(7, 1);
  EXPECT_FALSE(p.choisi());
  ui::Driver(p).click("Image1", 0);
  p.g1.click_cell(1, 1);
  EXPECT_EQ(p.choisi(), 3);
  EXPECT_EQ(ui::screen_pointer(), ui::vbUpArrow);
  fin(p);
  EXPECT_EQ(lu(67), sur_20("#I#00:01"));
  EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);

  // Icon 12 for services, the articles icon at 0.
  icones[12] = icone_essai(prog.file(quarn5::nom_icone(12)), 12);
  quarn5& q = ouvre<quarn5>();
  q.g1.click_cell(2, 1);
  ui::Driver(q).click("Image1", 0);
  EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);
  EXPECT_TRUE(testsupport::meme_image(q.Image1[0].picture(), icones[12]));
  ui::Driver(q).click("Image1", 3);  // the heading picture takes no icon
  fin(q);
  EXPECT_EQ(lu(67), sur_20("#I#00:12"));
}

TEST_F(PagesReglages, InvoicePageStoresItsTitleAndCustomerLinesAsTheA4InvoicePrintsThem) {
  // Twelve zones in the address file, the first the default "E-Mail".
  ASSERT_TRUE(Module6::ouvre_zones_adresse());
  for (int n = 2; n <= 12; ++n) {
    enr_liste_parametres e;
    e.texte = vide(40) + "Zone perso " + std::to_string(n);
    ASSERT_TRUE(Module6::ecrit_zone(n + 1, e));
  }
  enr_liste_parametres entete = Module6::lit_zone(1);
  entete.numero_liste = 12;
  ASSERT_TRUE(Module6::ecrit_zone(1, entete));
  Module6::ferme_zones_adresse();

  CAIS_INI::ecrit_parametre(83, "  Reçu");
  CAIS_INI::ecrit_parametre(453, "   Portable");
  CAIS_INI::ecrit_parametre(463, "Z02:Zone perso 2");
  CAIS_INI::ecrit_parametre(66, "5 ");
  quarn41& p = ouvre<quarn41>();
  EXPECT_EQ(g.rg_nb_descripteurs, 5);
  EXPECT_EQ(p.Text1.text(), "Reçu");
  EXPECT_EQ(p.Text2[3].text(), "Portable");
  EXPECT_EQ(p.Combo1[3].text(), sur_20("Z02:Zone perso 2"));
  for (int i = 0; i < quarn41::lignes; ++i) {
    ASSERT_EQ(p.Combo1[i].list_count(), 14);
    EXPECT_EQ(p.Combo1[i].list(0), " ");
    EXPECT_EQ(p.Combo1[i].list(1), "T01:N° Tva du client");
    EXPECT_EQ(p.Combo1[i].list(2), "Z01:E-Mail");
    EXPECT_EQ(p.Combo1[i].list(13), "Z12:Zone perso 12");
  }
  // An untouched save rewrites the eleven records trimmed, and the options in their forms.
  fin(p);
  EXPECT_EQ(lu(83), sur_20("Reçu"));
  EXPECT_EQ(lu(453), sur_20("Portable"));
  EXPECT_EQ(lu(463), sur_20("Z02:Zone perso 2"));
  EXPECT_EQ(lu(450), vide(20));
  EXPECT_EQ(lu(66), sur_20("1 "));
  EXPECT_EQ(lu(1904), sur_20("0 "));

  // A title past 7 characters is saved cut, and the page says so.
  struct Cas {
    std::string saisi;
    std::string titre;
    bool dit = false;
  };
  for (const Cas& c : {Cas{"Facture A4 client", "Facture", true}, Cas{"", ""}, Cas{" Note ", "Note"}, Cas{"Reçu", "Reçu"}}) {
    SCOPED_TRACE(c.saisi);
    quarn41& q = ouvre<quarn41>();
    q.Text1.set_text(c.saisi);
    messages.clear();
    fin(q);
    EXPECT_EQ(lu(83), sur_20(c.titre));
    const bool dit = std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
      return m.find("limité à 7 caractères : « Facture A4 client » est enregistré « Facture »") != std::string::npos;
    });
    EXPECT_EQ(dit, c.dit);
  }

  quarn41& q = ouvre<quarn41>();
  q.Text2[0].set_text(" TVA ");
  q.Combo1[0].pick(1);
  q.Text2[1].set_text("Courriel du client principal");
  q.Combo1[1].set_text("Z01:Adresse de livraison");
  q.Combo1[2].set_text("  Remarque");
  fin(q);
  EXPECT_EQ(lu(460), "T01:N° Tva du client");
  EXPECT_EQ(lu(451), "Courriel du client p");
  EXPECT_EQ(lu(461), "Z01:Adresse de livra");
  EXPECT_EQ(lu(462), sur_20("Remarque"));
  // The A4 invoice's line 1 for a customer with a VAT number.
  g.fiche_client = enr_fiche{};
  g.fiche_client.zone_identite = vide(35) + "FR40123456789" + vide(14);
  EXPECT_EQ(X_CAIS_22::compose_zone_client(sur_20(lu(450)) + sur_20(lu(460))), "TVA FR40123456789");
}

// The invoice page's picture stands apart from its title and its rectangle.
TEST_F(PagesReglages, InvoicePagePictureLeavesItsTitleClear) {
  quarn41& p = ouvre<quarn41>();
  const auto separes = [](const ui::Control& a, const ui::Control& b) {
    return a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() || a.top() + a.height() <= b.top() ||
           b.top() + b.height() <= a.top();
  };
  EXPECT_TRUE(separes(p.control("Image2"), p.control("Label1")));
  EXPECT_TRUE(separes(p.control("Image2"), p.control("Shape1")));
}

TEST_F(PagesReglages, InvoiceZoneListsKeepTheirTwoEntriesWhenTheZoneFilesCannotBeRead) {
  fs::create_directory(donnees.file(Module6::nom_zones_adresse));
  quarn41& p = ouvre<quarn41>();
  for (int i = 0; i < quarn41::lignes; ++i) {
    ASSERT_EQ(p.Combo1[i].list_count(), 2);
    EXPECT_EQ(p.Combo1[i].list(1), "T01:N° Tva du client");
  }
  fin(p);
}

TEST_F(PagesReglages, ReportPageStoresTheDesktopZipNameInTheMailboxAsSoonAsItIsEntered) {
  quarn48& p = ouvre<quarn48>();
  EXPECT_EQ(p.Label5.caption(), "qzichier");
  EXPECT_EQ(inter_logg::lit_message("NOMFICATO"), "");
  struct Cas {
    std::vector<std::string> reponses;  // the name typed, then the date question
    std::string stocke;
    std::string montre;
  };
  const Cas cas[] = {
      {{"Caisse 1.zip", ""}, "Caisse_1_zip{D}", "Caisse_1_zip"},
      {{"été", "#NON#"}, "_t_", "_t_"},
      {{"\x1b"}, "_t_", "_t_"},  // no name: nothing changes, no date question
      {{std::string(45, 'x'), ""}, std::string(37, 'x') + "{D}", std::string(37, 'x')},
      {{"Sauvegarde-Z", "#NON#"}, "Sauvegarde-Z", "Sauvegarde-Z"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponses[0]);
    const std::string avant = p.Label5.caption();
    messages.clear();
    reponses.assign(c.reponses.begin(), c.reponses.end());
    ui::Driver(p).click("Label5");
    ASSERT_EQ(messages.size(), c.reponses.size());
    EXPECT_EQ(messages[0], "Entrez le nom de fichier zip à générer sur le bureau ?|" + avant);
    if (messages.size() > 1) {
      EXPECT_EQ(messages[1], "ON|Voulez vous indiquez la date a la fin du nom à chaque export ?");
    }
    EXPECT_EQ(txt::trim(inter_logg::lit_message("NOMFICATO")), c.stocke);
    EXPECT_EQ(p.Label5.caption(), c.montre);
  }

  // A mailbox that refuses the write is told, and the name shown stays the stored one.
  const std::string boite = prog.file("W_intlog.wdo");
  fs::rename(boite, boite + ".bak");
  fs::create_symlink("/dev/full", boite);
  messages.clear();
  reponses.assign({"Autre", "#NON#"});
  ui::Driver(p).click("Label5");
  fs::remove(boite);
  fs::rename(boite + ".bak", boite);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2], "Le nom du fichier zip n'a pas pu être enregistré : la boîte aux lettres « W_intlog.wdo » "
                         "refuse l'écriture. Le nom précédent est gardé.");
  EXPECT_EQ(txt::trim(inter_logg::lit_message("NOMFICATO")), "Sauvegarde-Z");
  EXPECT_EQ(p.Label5.caption(), "Sauvegarde-Z");

  // An untouched save: parameter 77 in its form, the ten switches as read, the hidden 78 too.
  CAIS_INI::ecrit_parametre(77, "5 ");
  m_switchi::ecrit_switch(78, 1);
  m_switchi::ecrit_switch(193, 7);
  quarn48& q = ouvre<quarn48>();
  EXPECT_EQ(g.rg_nb_descripteurs, 11);
  EXPECT_FALSE(q.sww[2].visible());
  EXPECT_FALSE(q.libelle[2].visible());
  fin(q);
  EXPECT_EQ(lu(77), sur_20("1 "));
  EXPECT_EQ(m_switchi::lit_switch(78), 1);
  EXPECT_EQ(m_switchi::lit_switch(193), 7);
  EXPECT_EQ(m_switchi::lit_switch(200), 0);
}

TEST_F(PagesReglages, UserPageWritesItsTwoFieldsAndItsSwitchesShowOnAPageOpenedLater) {
  struct Cas {
    std::vector<int> clics;
    std::string p7, p73;
  };
  const Cas cas[] = {
      {{2}, "0 ", "-1"},
      {{2}, "0 ", "0 "},
      {{1}, "1 ", "0 "},
  };
  for (const Cas& c : cas) {
    quarn21& p = ouvre<quarn21>();
    for (int i : c.clics) ui::Driver(p).click("sww", i);
    fin(p);
    EXPECT_EQ(lu(7), sur_20(c.p7));
    EXPECT_EQ(lu(73), sur_20(c.p73));
  }
  quarn21& p = ouvre<quarn21>();
  EXPECT_EQ(pages_essai::montre(p, 4), "Non");
  ui::Driver(p).click("sww", 4);
  fin(p);
  EXPECT_EQ(m_switchi::lit_switch(62), 1);
  EXPECT_EQ(pages_essai::montre(ouvre<quarn21>(), 4), "Oui");
}

TEST_F(PagesReglages, TheHubsTilesReachThePages) {
  lance("0");  // the hub handed over by the till
  ASSERT_TRUE(hub());
  quarn1& q = ui::the<quarn1>();
  struct Cas {
    int tuile;
    const char* ecran;
  };
  for (const Cas& c : {Cas{0, "quarn2"}, Cas{2, "quarn41"}, Cas{3, "quarn5"}, Cas{6, "quarn21"}, Cas{8, "quarn48"}}) {
    SCOPED_TRACE(c.ecran);
    host->respond(c.ecran, [](ui::Driver& d) { d.click("bt_fin"); });
    q.tuile(c.tuile);
    EXPECT_EQ(host->pending_responders(c.ecran), 0);
    EXPECT_TRUE(hub());
  }
}

}  // namespace
