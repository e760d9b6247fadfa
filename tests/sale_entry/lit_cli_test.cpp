// The customer picker: its lists and their order, the letter filter, the touch list and its
// pages, the criteria search through every field and the personal zones, the category lists of
// the quick keys, the creation through the customer card, and the answers it gives.
#include <deque>

#include "common/customers/Module6.h"
#include "common/datafiles/GES_CLI.h"
#include "fixture.h"
#include "till/sale_entry/lit_cli.h"

namespace {

// The parts of a customer card that these tests vary. The rows in SetUp fill it by position, so a
// new field belongs after the existing ones or every row shifts.
struct Fiche {
  std::string nom, ville, adresse{}, telephone{}, categorie{}, notes{};
  int32_t lien = 0;  // personal zones: record lien + 1 of "W_FADMIN.WDO"
};

// Runs the picker modally on the small customer file written by SetUp. The request goes in through
// g.texte_travail and the answer comes back in the same global, which ouvre() copies to resultat
// before another opening overwrites it.
class LitCli : public VenteTest {
 protected:
  lit_cli& p = ui::the<lit_cli>();
  std::string resultat;

  void SetUp() override {
    // The base SetUp must run first: it points the data folder at this test's own directory, where
    // the customer file is then opened. The two address files are closed so that none stays open
    // from an earlier test.
    VenteTest::SetUp();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    Module6::ferme_fiches_adresse();
    Module6::ferme_zones_adresse();
    // The order matters, since the position gives the customer number quoted in the answers:
    // Durand is 1, martin 3, Bernard 5, Aubert 6. The "(NUL)" name and the blank name are there to
    // be left out of the ordinary list, and the categories differ in case on purpose.
    const Fiche fiches[] = {
        {"Durand", "75001 PARIS", "1 rue Haute", "0102030405"},
        {"(NUL)Dupuis", "13000 MARSEILLE"},
        {"martin", "69000 LYON", "", "", "PROFESSIONNEL"},
        {"", "33000 BORDEAUX", "", "", "", "vient le mardi"},
        {"Bernard", "59000 DUNKERQUE", "", "", "particulier", "", 1},
        {"Aubert", "44000 NANTES", "", "", "Professionnel"},
    };
    int32_t n = 0;
    for (const Fiche& f : fiches) ecrit(++n, f);
    g.choix_client_caisse = 0;
    g.mode_commande = 0;
  }

  void ecrit(int32_t n, const Fiche& f) {
    client(n, txt::zeros(n, 4), f.nom);
    // client() has already written the code, the name and the count in record 1. Reading the
    // record back before filling the other fields keeps them.
    recfile::File& fichier = GES_CLI::fichier_clients();
    enr_fiche e = enr_fiche::read(fichier, n + 1);
    e.adresse_1 = f.adresse;
    e.adresse_3 = f.ville;
    e.telephone = f.telephone;
    e.categorie = f.categorie;
    e.bloc_notes = f.notes;
    e.rang_zones_perso = f.lien;
    ASSERT_TRUE(e.write(fichier, n + 1));
  }

  // Shows the picker on `demande`; `agit` acts on it, then its answer is kept.
  void ouvre(const std::string& demande, std::function<void(ui::Driver&)> agit) {
    // The actions are registered before show_modal(), because they run while the picker is open
    // and the call returns only once it has closed.
    host->respond("lit_cli", std::move(agit));
    g.texte_travail = demande;
    p.show_modal();
    resultat = g.texte_travail;
  }
  std::vector<std::string> lignes_montrees() const {
    std::vector<std::string> l;
    // Reads the picker's whole list rather than the zlis rows, so the result does not depend on
    // the page shown.
    for (const auto& x : p.liste()) l.push_back(x.texte);
    return l;
  }
};

// An answer is the line padded to 80 columns, then ":" and the customer number. Some ways of
// choosing also put a flag in column 79, which is index 78 in the replace() calls below.
std::string sur_80(const std::string& s) { return txt::pad_right(s, 80); }

TEST_F(LitCli, TheListsInOrderAndTheLetterFilter) {
  std::vector<std::string> toutes, du, apres_27;
  ouvre("#ACCRITCLI", [&](ui::Driver& d) {
    toutes = lignes_montrees();
    EXPECT_EQ(d.caption("zlis", 1), "Aubert 44000 NANTES");
    EXPECT_EQ(d.control("touche", 5).left(), 12900);
    EXPECT_EQ(d.control("touche", 5).top(), 1630);
    EXPECT_FALSE(d.visible("bt_prog", 2));  // Créer: only for the till or an order
    EXPECT_FALSE(d.visible("Label2"));
    d.click("touche", 4);  // "D": one letter shows every line
    EXPECT_EQ(lignes_montrees(), toutes);
    // "DU" is looked for anywhere in the line: it keeps Durand by name and Bernard by DUNKERQUE.
    d.click("toucc", 21);  // "U"
    du = lignes_montrees();
    // Key 27 removes the last letter. "DU" becomes "D", and a single letter does not filter, so
    // the full list is back.
    d.click("touche", 27);
    apres_27 = lignes_montrees();
    d.click("touche", 27);
    d.click("touche", 27);  // nothing left to remove
    EXPECT_EQ(d.text("Text1"), "");
    d.key(ui::vbKeyEscape);
  });
  EXPECT_EQ(toutes, (std::vector<std::string>{"Aubert 44000 NANTES", "Bernard 59000 DUNKERQUE", "Durand 75001 PARIS",
                                              "martin 69000 LYON"}));
  EXPECT_EQ(du, (std::vector<std::string>{"Bernard 59000 DUNKERQUE", "Durand 75001 PARIS"}));
  EXPECT_EQ(apres_27, toutes);
  // Escape answers 85 blanks, while button 1 below answers an empty string; callers can tell the
  // two apart.
  EXPECT_EQ(resultat, std::string(85, ' '));

  CAIS_INI::ecrit_parametre(34, "1");  // long lines
  ouvre("", [&](ui::Driver& d) {
    EXPECT_EQ(d.caption("zlis", 3), "Durand 1 rue Haute 75001 PARIS (0102030405)");
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(resultat, "");
}

TEST_F(LitCli, TheAnswersOfEachWayOfChoosing) {
  struct Cas {
    const char* nom;
    std::function<void(ui::Driver&)> agit;
    std::string attendu;
  } cas[] = {
      {"Valider", [](ui::Driver& d) { d.type("ma").click("bt_prog", 0); }, sur_80("martin 69000 LYON") + ":3"},
      {"Enter", [](ui::Driver& d) { d.type("DU").key(ui::vbKeyDown).key(ui::vbKeyReturn); },
       sur_80("Durand 75001 PARIS") + ":1"},
      {"Valider without a line", [](ui::Driver& d) { d.click("bt_prog", 0); }, ""},
      {"touch", [](ui::Driver& d) { d.dbl_click("zlis", 2); },
       sur_80("Bernard 59000 DUNKERQUE").replace(78, 1, "0") + ":5"},
      // A single click only makes the row current: the picker stays for "Valider".
      {"click then Valider", [](ui::Driver& d) {
         d.click("zlis", 2);
         EXPECT_TRUE(ui::the<lit_cli>().loaded());
         EXPECT_EQ(ui::the<lit_cli>().zlis[2].fore_colour(), liste_tactile::couleur_courante);
         d.click("bt_prog", 0);
       }, sur_80("Bernard 59000 DUNKERQUE") + ":5"},
      {"past the end", [](ui::Driver& d) { d.click("bt_prog", 5).dbl_click("lisbar", 1); }, ""},
      {"back to the first page", [](ui::Driver& d) { d.click("bt_prog", 5).click("bt_prog", 6).dbl_click("zlis", 1); },
       sur_80("Aubert 44000 NANTES").replace(78, 1, "0") + ":6"},
  };
  for (const Cas& c : cas) {
    ouvre("", c.agit);
    EXPECT_EQ(resultat, c.attendu) << c.nom;
  }

  // From the sales screen's pick: the return flag of switch 32, turned by button 3.
  g.choix_client_caisse = -1;
  // With switch 32 at 1 the picker starts on "Caisse" and flags the answer "1"; button 3 turns it
  // to "Client" and "0".
  m_switchi::ecrit_switch(32, 1);
  std::string bouton_3;
  ouvre("", [&](ui::Driver& d) {
    EXPECT_TRUE(d.visible("Label2"));
    EXPECT_TRUE(d.visible("bt_prog", 2));
    EXPECT_EQ(d.caption("li_prog", 3), "Caisse");
    d.dbl_click("zlis", 4);
  });
  EXPECT_EQ(resultat, sur_80("martin 69000 LYON").replace(78, 1, "1") + ":3");
  ouvre("", [&](ui::Driver& d) {
    d.click("li_prog", 3);
    bouton_3 = d.caption("li_prog", 3);
    d.dbl_click("zlis", 4);
  });
  EXPECT_EQ(bouton_3, "Client");
  EXPECT_EQ(resultat, sur_80("martin 69000 LYON").replace(78, 1, "0") + ":3");
}

TEST_F(LitCli, TheCriteriaSearchLooksIntoEveryFieldAndThePersonalZones) {
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  enr_adresse zones;
  // Written as record 2 because Bernard's link is 1 and the record is link + 1. Only this text
  // holds "cheval", so finding Bernard proves the link was followed.
  zones.texte = "{01}cheval blanc{{";
  zones.nombre_1 = 5;
  ASSERT_TRUE(Module6::ecrit_fiche_adresse(2, zones));
  // One reply is used up per search, in order: three in the first opening, then "mar" for the
  // second. Another search needs another reply here.
  std::deque<std::string> reponses = {"MARDI", "Cheval", "", "mar"};
  reponse = [&](ui::Driver& d) {
    d.control("Text2").set_text(reponses.front());
    reponses.pop_front();
    d.click("bt_prog", 6);
  };
  std::vector<std::string> mardi, cheval, annule, filtre;
  bool cache = false;
  ouvre("#ACC#DIR#145#", [&](ui::Driver& d) {
    mardi = lignes_montrees();
    cache = !d.visible("Text1") && !d.visible("Label1");
    d.click("bt_prog", 4);
    cheval = lignes_montrees();
    d.click("bt_prog", 4);  // cancelled: the lists stay
    annule = lignes_montrees();
    d.key(ui::vbKeyEscape);
  });
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].texte,
            "Entrez un critère de recherche divers (Nom, Adresse, N° téléphone, zone personnelle,..) et cliquez sur "
            "(OK) ou appuyez sur (Entrée) ?");
  EXPECT_EQ(mardi, std::vector<std::string>{"  33000 BORDEAUX ()"});  // found in the notepad, blank name
  EXPECT_TRUE(cache);
  EXPECT_EQ(cheval, std::vector<std::string>{"Bernard  59000 DUNKERQUE ()"});
  EXPECT_EQ(annule, cheval);
  EXPECT_EQ(resultat, std::string(85, ' '));

  // The letter keys still filter what the search found.
  ouvre("#ACC#DIR#145#", [&](ui::Driver& d) {
    // "mar" finds more than martin, for instance the card whose notes hold "mardi"; "ON" then
    // keeps martin alone through LYON.
    d.click("touche", 15).click("touche", 14);  // "ON"
    filtre = lignes_montrees();
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(filtre, std::vector<std::string>{"martin  69000 LYON ()"});

  // Switch 56 opens on the search; cancelled, the picker is empty.
  m_switchi::ecrit_switch(56, 1);
  reponses = {""};
  ouvre("", [&](ui::Driver& d) {
    filtre = lignes_montrees();
    d.click("bt_prog", 1);
  });
  EXPECT_TRUE(filtre.empty());
}

TEST_F(LitCli, ACategoryOfOneCustomerIsChosenAlone) {
  int vus = 0;
  ouvre("#CICC#particulier    ", [&](ui::Driver& d) {
    ++vus;
    EXPECT_EQ(lignes_montrees(), std::vector<std::string>{"Bernard 59000 DUNKERQUE"});
    // The lone customer is chosen when the wait reaches 50, not before: at 49 the picker is still
    // open, and one more closes it. The answer then has 80 blanks instead of the line.
    d.wait(49);
    EXPECT_TRUE(d.form().loaded());
    d.wait(1);
  });
  EXPECT_EQ(vus, 1);
  EXPECT_EQ(resultat, std::string(80, ' ') + ":5");

  // Both spellings of the category match, so case is ignored. With two customers, or none below,
  // waiting chooses nothing and the picker stays open.
  ouvre("#CICC#PROFESSIONNEL  ", [&](ui::Driver& d) {
    EXPECT_EQ(lignes_montrees(), (std::vector<std::string>{"Aubert 44000 NANTES", "martin 69000 LYON"}));
    d.wait(100);
    EXPECT_TRUE(d.form().loaded());
    d.click("bt_prog", 1);
  });
  ouvre("#CICC#GROSSISTE", [&](ui::Driver& d) {
    EXPECT_TRUE(lignes_montrees().empty());
    d.wait(100);
    EXPECT_TRUE(d.form().loaded());
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(resultat, "");
}

TEST_F(LitCli, CreerOpensTheCustomerCardAndAnswersItsCustomer) {
  // The card opens on a creation: "#C#" (no "Message" button then), or the order's request.
  std::string demande;
  host->respond("ccli", [&](ui::Driver& d) {
    demande = d.visible("bt_prog", 1) ? "fiche" : "creation";
    // Stands for a card that has just created customer 7: the picker takes the number of its
    // answer from g.nb_clients once the card has closed.
    g.nb_clients = 7;
    d.form().unload();
  }, -1);
  g.choix_client_caisse = -1;
  g.champ_recherche = "reste";
  ouvre("", [](ui::Driver& d) { d.type("DU").click("bt_prog", 2); });
  EXPECT_EQ(demande, "creation");
  EXPECT_EQ(g.champ_recherche, "");
  EXPECT_EQ(resultat, std::string(80, ' ') + ":7");

  // From an order: the line selected at that moment.
  g.choix_client_caisse = 0;
  g.mode_commande = -1;
  g.champ_recherche = "reste";
  ouvre("", [](ui::Driver& d) { d.type("DU").click("li_prog", 2); });
  EXPECT_EQ(demande, "fiche");
  EXPECT_EQ(g.champ_recherche, "");
  // The text is the line that was current, Bernard being first under "DU", but the number is that
  // of the new customer.
  EXPECT_EQ(resultat, sur_80("Bernard 59000 DUNKERQUE") + ":7");
}

}  // namespace
