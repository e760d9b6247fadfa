// The option pages: descriptors read into pictures and written back by the end button, switches
// kept as read unless clicked, the pages' own fields, a parameter file that refuses writes, and
// the pages reached from the hub and from the till's request.
#include <filesystem>

#include "platform/ui/entry.h"
#include "settings/options/enr_descripteur_option.h"
#include "settings/options/ica.h"
#include "settings/options/page_options.h"
#include "settings/options/quarn3.h"
#include "settings/options/quarn4.h"
#include "settings/options/quarn7.h"
#include "tests/settings/fixture.h"
#include "tests/settings_options/pages_essai.h"
#include "tests/support/blancs.h"
#include "tests/support/images.h"

namespace {

namespace fs = std::filesystem;

using testsupport::blancs;
std::string param(int n) { return CAIS_INI::lit_parametre(n); }

using pages_essai::montre;

// A page of two options whose descriptors each case sets.
std::array<OptionPage, 2> options_essai = {{{1, "", false, 2340, "Option un"}, {2, "", false, 3030, "Option deux"}}};
const DescriptionPage description_essai = {"Essai", "Essai", "kq_img_011.gif", {"Image1", 1, ui::Kind::image, 390, 330, 1515, 1635},
                                           2340, 570, {"Arial", 8.25}, options_essai};

class page_essai : public page_options {
 public:
  page_essai() : page_options("page_essai", description_essai) {
    static const std::vector<ui::ControlDef> t = table(description_essai, {});
    pose(t);
  }
};

class PagesOptions : public Quarnet {
 protected:
  // The test page is no window of the program: the door, tested apart, lets it by.
  void SetUp() override {
    Quarnet::SetUp();
    ui::set_entry_check(nullptr);
  }
  void TearDown() override {
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<page_essai>()), static_cast<ui::Form*>(&ui::the<quarn3>()),
                        static_cast<ui::Form*>(&ui::the<quarn4>()), static_cast<ui::Form*>(&ui::the<quarn7>())})
      if (f->loaded()) f->unload();
    Quarnet::TearDown();
  }
  // The test page opened on these descriptors.
  page_essai& essai(const char* d1, const char* d2 = "") {
    options_essai[0].descripteur = d1;
    options_essai[1].descripteur = d2;
    page_essai& p = ui::the<page_essai>();
    if (p.loaded()) p.unload();
    p.load_form();
    return p;
  }
  template <class P>
  P& ouvre() {
    return pages_essai::ouvre<P>();
  }
};

TEST_F(PagesOptions, FieldsAreShownAndAnUntouchedSaveWritesThemInTheirDescriptorsForm) {
  struct Cas {
    const char* descripteur;
    std::string enregistrement;  // as on disk when the page opens
    const char* image;           // what picture 1 shows
    char chiffre;                // column 20 of the descriptor
    std::string ecrit;           // the field once saved ("" : the record is not written)
  };
  const Cas cas[] = {
      {"F20:+:01:02:92", "", "Non", '0', "0 "},
      {"F20:+:01:02:92", "5 ", "Oui", '5', "1 "},
      {"F20:-:01:02:39", "-1", "Oui", '1', "-1"},
      {"F20:+:01:02:92", "-1", "Oui", '1', "1 "},
      {"F20I-:01:02:688", "0 ", "Oui", '1', "0 "},
      {"F20I-:01:02:688", "", "Oui", '1', "0 "},
      {"F20I-:01:02:688", "-1", "Non", '0', "-1"},
      {"F20:+:01:01:2016", "1", "Oui", '1', "1"},
      {"F20:+:01:01:2016", "0", "Non", '0', "0"},
      {"F20:+:01:02:92", ".5", "Non", '0', "0 "},  // a half rounds to the even neighbour
      {"XYZ:+:01:02:92", "5 ", "", ' ', ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.descripteur) + " sur « " + c.enregistrement + " »");
    const int n = enr_descripteur_option::depuis(c.descripteur).numero();
    CAIS_INI::ecrit_parametre(n, c.enregistrement + "     suite");
    page_essai& p = essai(c.descripteur);
    EXPECT_EQ(montre(p, 1), c.image);
    ASSERT_EQ(g.rg_descripteurs[1].size(), 30u);  // padded from its short literal
    EXPECT_EQ(g.rg_descripteurs[1][19], c.chiffre);
    // Another post changes the rest of the record meanwhile: the save keeps what is there then.
    const std::string au_moment = txt::left(param(n), 2) + "--autre poste--   ";
    CAIS_INI::ecrit_parametre(n, au_moment);
    ui::Driver(p).click("bt_fin");
    EXPECT_FALSE(p.loaded());
    const std::string attendu = c.ecrit.empty() ? au_moment : c.ecrit + txt::mid(au_moment, txt::len(c.ecrit) + 1);
    EXPECT_EQ(param(n), txt::pad_right(attendu, 20));
  }
}

TEST_F(PagesOptions, AClickTurnsAFieldOverAndTwoFieldsOfOneRecordBothLand) {
  CAIS_INI::ecrit_parametre(89, "1");
  page_essai& p = essai("F20:+:01:02:89", "F20:+:04:02:89");
  EXPECT_EQ(montre(p, 1), "Oui");
  EXPECT_EQ(montre(p, 2), "Non");
  ui::Driver(p).click("sww", 2);
  EXPECT_EQ(montre(p, 2), "Oui");
  EXPECT_EQ(g.rg_descripteurs[2][19], '1');
  EXPECT_EQ(param(89), "1" + blancs(19));  // nothing written before the end button
  ui::Driver(p).click("bt_fin");
  EXPECT_EQ(param(89), "1  1" + blancs(16));
}

TEST_F(PagesOptions, SwitchesComeBackAsReadUnlessClicked) {
  struct Cas {
    int valeur;
    int clics;
    const char* image;  // after the clicks
    int ecrit;
  };
  const Cas cas[] = {
      {0, 0, "Non", 0}, {1, 0, "Oui", 1}, {2, 0, "Oui", 2}, {9, 0, "Oui", 9},    {-1, 0, "Oui", -1},
      {12, 0, "Oui", 12}, {5, 1, "Non", 0}, {5, 2, "Oui", 1}, {-1, 1, "Non", 0}, {0, 1, "Oui", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.valeur) + ", " + std::to_string(c.clics) + " clic(s)");
    m_switchi::ecrit_switch(24, c.valeur);
    page_essai& p = essai("SWW:x:xx:xx:24", "SWW:+:xx:xx:133");
    for (int k = 0; k < c.clics; ++k) ui::Driver(p).click("sww", 1);
    EXPECT_EQ(montre(p, 1), c.image);
    // The picture without an option does nothing.
    const auto avant = g.rg_descripteurs;
    ui::Driver(p).click("sww", 0);
    EXPECT_EQ(g.rg_descripteurs, avant);
    EXPECT_TRUE(montre(p, 0).empty());
    ui::Driver(p).click("bt_fin");
    EXPECT_EQ(m_switchi::lit_switch(24), c.ecrit);
  }
}

TEST_F(PagesOptions, DisplayPageWritesItsFieldsInTheirFormsAndLeavesSwitchesInMemory) {
  const int champs_moins[] = {39, 32};
  const int champs_plus[] = {92, 79, 690, 61, 23};
  quarn3& p = ouvre<quarn3>();
  EXPECT_EQ(g.rg_nb_descripteurs, 23);
  EXPECT_EQ(montre(p, 4), "Non");
  ui::Driver(p).click("sww", 4);
  ui::Driver(p).click("bt_fin");
  EXPECT_EQ(param(39), "-1" + blancs(18));
  for (int n : champs_plus) EXPECT_EQ(param(n), "0 " + blancs(18)) << n;
  EXPECT_EQ(param(32), "0 " + blancs(18));
  EXPECT_EQ(montre(ouvre<quarn3>(), 4), "Oui");

  // Every picture on: the fields, and the switches in memory only.
  const std::string sur_disque = testsupport::read_all(donnees.file("switch63.wdo"));
  for (int i = 1; i <= 23; ++i)
    if (p.etat(i) == 0) ui::Driver(p).click("sww", i);
  ui::Driver(p).click("bt_fin");
  for (int n : champs_moins) EXPECT_EQ(param(n), "-1" + blancs(18)) << n;
  for (int n : champs_plus) EXPECT_EQ(param(n), "1 " + blancs(18)) << n;
  for (int s : {24, 1, 5, 29, 34, 40, 85, 79, 23, 92, 139, 162, 167, 194, 201, 202}) EXPECT_EQ(m_switchi::lit_switch(s), 1) << s;
  EXPECT_EQ(testsupport::read_all(donnees.file("switch63.wdo")), sur_disque);
}

TEST_F(PagesOptions, EveryOptionOfTheDisplayPageStandsInsideThePage) {
  quarn3& p = ouvre<quarn3>();
  for (int i = 1; i <= 23; ++i) {
    SCOPED_TRACE(i);
    for (const ui::Control* c : {static_cast<const ui::Control*>(&p.sww[i]), static_cast<const ui::Control*>(&p.libelle[i])}) {
      EXPECT_TRUE(c->visible());
      EXPECT_LE(c->left() + c->width(), p.width());
      EXPECT_LE(c->top() + c->height(), p.bt_fin.top() + p.bt_fin.height());
    }
  }
}

TEST_F(PagesOptions, TicketPageKeepsItsReceiptCountAndItsHiddenOption) {
  struct Cas {
    std::string enregistrement_18;
    const char* liste;    // what Combo1 shows
    std::string ecrit_18; // after the end button
  };
  const Cas cas[] = {
      {"", "1", "#T#1"},
      {"2", "1", "#T#1"},
      {"#T#3", "3", "#T#3"},
      {"#T# 0 ", "0", "#T#0"},
      {"#T#12", "", "#T#"},  // not an entry of the list: no count is kept, as the till then prints one
  };
  m_switchi::ecrit_switch(25, 7);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.enregistrement_18);
    CAIS_INI::ecrit_parametre(18, c.enregistrement_18);
    quarn4& p = ouvre<quarn4>();
    EXPECT_EQ(p.Combo1.text(), c.liste);
    EXPECT_FALSE(p.sww[5].visible());
    ui::Driver(p).click("bt_fin");
    EXPECT_EQ(param(18), txt::pad_right(c.ecrit_18, 20));
    EXPECT_EQ(m_switchi::lit_switch(25), 7);
  }

  // Option 2 is inverted: blank shows on and writes "0 "; option 1 writes "-1" or "0 ".
  CAIS_INI::ecrit_parametre(688, "");
  CAIS_INI::ecrit_parametre(20, "1 ");
  quarn4& p = ouvre<quarn4>();
  EXPECT_EQ(montre(p, 2), "Oui");
  EXPECT_EQ(montre(p, 1), "Oui");
  ui::Driver(p).click("bt_fin");
  EXPECT_EQ(param(688), "0 " + blancs(18));
  EXPECT_EQ(param(20), "-1" + blancs(18));
  quarn4& q = ouvre<quarn4>();
  ui::Driver(q).click("sww", 1).click("sww", 2);
  q.Combo1.pick(4);
  ui::Driver(q).click("bt_fin");
  EXPECT_EQ(param(20), "0 " + blancs(18));
  EXPECT_EQ(param(688), "-1" + blancs(18));
  EXPECT_EQ(param(18), "#T#4" + blancs(16));
}

TEST_F(PagesOptions, DepositPageStoresItsLabelsTrimmedOnTwentyCharacters) {
  CAIS_INI::ecrit_parametre(2036, "   Dépôt vente");
  CAIS_INI::ecrit_parametre(2037, "Fournisseur   ");
  quarn7& p = ouvre<quarn7>();
  EXPECT_EQ(p.Text1[1].text(), "Dépôt vente");
  EXPECT_EQ(p.Text1[2].text(), "Fournisseur");
  struct Cas {
    std::string saisi;
    std::string stocke;
  };
  const Cas cas[] = {
      {"  Vente dépôt  ", "Vente dépôt" + blancs(9)},
      {"Libellé de vingt-cinq car", "Libellé de vingt-cin"},
      {"", blancs(20)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisi);
    quarn7& q = ouvre<quarn7>();
    q.Text1[0].set_text(c.saisi);
    ui::Driver(q).click("bt_fin");
    EXPECT_EQ(param(2035), c.stocke);
    EXPECT_EQ(param(2036), "Dépôt vente" + blancs(9));
    EXPECT_EQ(param(2037), "Fournisseur" + blancs(9));
  }
}

TEST_F(PagesOptions, AParameterFileThatRefusesWritesIsToldWithTheRecordsNotWritten) {
  CAIS_INI::ecrit_parametre(39, "-1");
  const std::string fichier = donnees.file("w_cai020.wdo");
  const std::string avant = testsupport::read_all(fichier);
  quarn3& p = ouvre<quarn3>();
  ui::Driver(p).click("sww", 3);
  parametres_pleins([&p] { ui::Driver(p).click("bt_fin"); });
  EXPECT_FALSE(p.loaded());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Les paramètres n° 92, 39, 79, 690, 61, 32, 23 n'ont pas pu être enregistrés : le fichier "
                         "des paramètres « w_cai020.wdo » refuse l'écriture. Ces réglages gardent leur valeur précédente.");
  EXPECT_EQ(p.non_ecrits().size(), 7u);
  EXPECT_EQ(testsupport::read_all(fichier), avant);
}

TEST_F(PagesOptions, PagesAreReachedFromTheHubAndTheDepositPageFromTheTillsRequest) {
  // 1013: the page's switch reaches the store; the till's wait ends.
  inter_logg::ecrit_message("ATTIN44", "AUTO");
  host->respond("quarn7", [](ui::Driver& d) { d.click("sww", 3).click("bt_fin"); });
  lance("1013|05");
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_EQ(boite("ATTIN44"), "");
  m_switchi::ecrit_switch(48, 0);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(48), 1);

  // The hub's tiles "Affichage et fonctionnement de la caisse" and "Tickets".
  ui::the<quarn1>().unload();
  fin_programme::reinitialise();
  lance("0");  // the hub handed over by the till
  ASSERT_TRUE(hub());
  quarn1& q = ui::the<quarn1>();
  struct Cas {
    int tuile;
    const char* ecran;
    int switch_clique;
  };
  for (const Cas& c : {Cas{5, "quarn3", 24}, Cas{1, "quarn4", 7}}) {
    SCOPED_TRACE(c.ecran);
    EXPECT_EQ(q.texte_tuile[c.tuile].caption(), c.tuile == 5 ? "Affichage et fonctionnement de la caisse" : "Tickets");
    host->respond(c.ecran, [](ui::Driver& d) { d.click("sww", 1).click("bt_fin"); });
    q.tuile(c.tuile);
    EXPECT_EQ(host->pending_responders(c.ecran), 0);
    EXPECT_TRUE(hub());
  }
  // quarn3's option 1 is switch 24; quarn4's is parameter 20, written at once.
  m_switchi::ecrit_switch(24, 0);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(24), 1);
  EXPECT_EQ(param(20), "-1" + blancs(18));
}

}  // namespace
