// The selection in the address file: its criteria, the list it keeps and writes, "Tous",
// "Effacer", "E-Mails", and the condition dialog of its rows.
#include "common/customers/edicli2.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/edicli3.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/selection_clients.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

namespace sa = selection_adresses;

// One customer of the fixture; `zones` become his values record when not empty.
struct Client {
  int32_t n;
  std::string nom = {}, ville = {}, telephone = "0145000000", categorie = {}, visite = {}, naissance = {};
  std::map<int, std::string> zones = {};
};

enr_fiche fiche_de(const Client& c) {
  enr_fiche f;
  f.code = txt::zeros(c.n, 4);
  f.nom = c.nom;
  f.adresse_3 = c.ville;
  f.telephone = c.telephone;
  f.categorie = c.categorie;
  // The field is filled with spaces first, because the visit date is then written at its own place
  // inside it; the birth date below works the same way.
  f.zone_compte = std::string(126, ' ');
  ecrit_sous_champ(f.zone_compte, compte_fiche::derniere_visite, c.visite);
  f.zone_identite = std::string(62, ' ');
  ecrit_sous_champ(f.zone_identite, identite_fiche::date_naissance, c.naissance);
  return f;
}

// Drives the selection screen on real files in temporary folders. List2 keeps the selected
// customer numbers, List1 shows names and towns, and "Fin" writes the selection to disk; the tests
// compare these three.
class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Globals{};
    g.chemin_programme = programme.path();
    g.chemin_donnees = donnees.path();
    // Module6 may still hold files opened by an earlier test. Closing them makes the next opening
    // use the folders just set in `g`.
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // With no answer queued a message is accepted; queued answers are used up in order. The -1
      // keeps this one handler in place for repeated messages.
      const bool oui = reponses.empty() || reponses.front();
      if (!reponses.empty()) reponses.pop_front();
      d.key(oui ? ui::vbKeyReturn : ui::vbKeyEscape);
    }, -1);
  }
  void TearDown() override {
    // The screen is a shared object, so one left loaded would carry its lists into the next test.
    // It is unloaded before the files are closed, and the temporary folders, being members, go
    // after that.
    if (f.loaded()) f.unload();
    GES_CLI::fichier_clients().close();
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
  }

  // The customer file holding exactly these customers; zones 1 "E-Mail" (type E) and 2 "Ville"
  // (type T) when `zone_mail`, else the file's own first zone only.
  void clients(const std::vector<Client>& liste, bool zone_mail = true) {
    GES_CLI::fichier_clients().close();
    ASSERT_TRUE(Module6::ouvre_zones_adresse());
    ASSERT_TRUE(Module6::ouvre_fiches_adresse());
    if (zone_mail) {
      // Record 2 holds zone 1, whose text is replaced as a whole. The zone added next must come
      // back as number 2, because the customers' values and the grid row used below rely on it.
      enr_liste_parametres e = Module6::lit_zone(2);
      e.texte = "  0022403384E044010                      E-Mail";
      ASSERT_TRUE(Module6::ecrit_zone(2, e));
      ASSERT_EQ(Module6::ajoute_zone([](long) { return "020010003160T020010                     Ville"; }, 99), 2);
    }
    recfile::File fichier(donnees.file(GES_CLI::nom_clients), 1024);
    int32_t dernier = 0;
    for (const Client& c : liste) {
      enr_fiche fiche = fiche_de(c);
      if (!c.zones.empty()) {
        // The values are stored in record `lien` + 1, while the customer's card keeps `lien`
        // itself. Mixing the two would attach the wrong record.
        const long lien = Module6::ajoute_fiche_adresse(c.n);
        ASSERT_GT(lien, 0);
        enr_adresse a = Module6::lit_fiche_adresse(lien + 1);
        a.texte = Module6::texte_valeurs(c.zones);
        ASSERT_TRUE(Module6::ecrit_fiche_adresse(lien + 1, a));
        fiche.rang_zones_perso = static_cast<int32_t>(lien);
      }
      // Record 1 is the header, so customer 7 goes to record 8.
      ASSERT_TRUE(fiche.write(fichier, c.n + 1));
      dernier = std::max(dernier, c.n);
    }
    enr_fiche tete;
    // The header takes the highest customer number, not how many there are: 7, 9 and 42 give 42.
    // It is written last, once that number is known.
    tete.nb_fiches = dernier;
    ASSERT_TRUE(tete.write(fichier, 1));
  }

  // Shows the screen; `actions` drive it; it is closed by "Fin" unless `actions` left it.
  void ouvre(const std::function<void(edicli2&, ui::Driver&)>& actions, bool fin = true) {
    host->respond("edicli2", [&](ui::Driver& d) {
      actions(f, d);
      if (fin && f.loaded()) d.click("bt_prog", 0);
      // "Fin" leaves the screen open when the list cannot be written, so it is then unloaded
      // directly.
      if (f.loaded()) f.unload();
    });
    f.show_modal();
  }
  std::vector<int32_t> liste2() const {
    std::vector<int32_t> v;
    for (int i = 0; i < f.List2.list_count(); ++i) v.push_back(static_cast<int32_t>(txt::val(f.List2.list(i))));
    return v;
  }
  std::vector<std::string> affichees() const {
    std::vector<std::string> v;
    for (int i = 0; i < f.List1.list_count(); ++i) v.push_back(f.List1.list(i));
    return v;
  }
  std::string fichier_selection() {
    // Binary mode keeps the "\r\n" line ends visible. A missing file also reads as empty here, so
    // a test that cares must check separately that it exists.
    std::ifstream in(programme.file(selection_clients::nom_fichier), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testsupport::TempDir programme, donnees;
  ui::HeadlessScope host;
  edicli2& f = ui::the<edicli2>();
  std::vector<std::string> messages;
  std::deque<bool> reponses;  // true: "Valider", false: cancelled
};

// verif_valeur compares as numbers and verif_donnee as texts, and one condition can split them:
// "ABC" differs from "ABD" as text, but both read 0 as numbers, so the numeric check finds no
// difference.
TEST(ConditionsSelection, NumbersAndTexts) {
  struct Cas {
    const char* valeur;
    sa::Condition c;
    bool nombre, texte;
  } cas[] = {
      {"7", {">", "10", "5"}, false, false},     // between 10 and 5: nobody
      {"", {"=", "0", ""}, true, false},         // an empty value reads 0
      {"12,50", {"=", "12", ""}, true, false},   // stored with a comma: read up to it
      {"B", {">", "A", "C"}, true, true},        // bounds included; as numbers all read 0
      {"C", {">", "A", "C"}, true, true},
      {"ABC", {"#", "ABD", ""}, false, true},
      {"5", {"", "5", ""}, false, false},        // no condition code: never met
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(sa::verif_valeur(c.valeur, c.c), c.nombre) << c.valeur << c.c.code << c.c.v1;
    EXPECT_EQ(sa::verif_donnee(c.valeur, c.c), c.texte) << c.valeur << c.c.code << c.c.v1;
  }
}

// Period bounds are included: a visit on 31-03-2024 counts for March, one on 01-04-2024 does not.
// A customer with no visit date passes "non venus". Birthdays ignore the year, so 20-12-1980 falls
// within December 2024. The category is looked for anywhere in the field, hence "BA" for "A".
TEST(ConditionsSelection, CustomerCriteria) {
  const Client abel{1, "Abel", "75012 Paris", "0612345678", "AB", "31-03-2024", "20-12-1980"};
  const Client zoe{2, "Zoé", "69000 Lyon", "0478000000", "BA", "01-04-2024", "10-01-1990"};
  const Client carl{3, "Carl", "75001 Paris", "0712345678", "C", "", ""};
  const enr_fiche clients[] = {fiche_de(abel), fiche_de(zoe), fiche_de(carl)};
  struct Cas {
    const char* nom;
    std::function<void(sa::Criteres&)> regle;
    std::array<bool, 3> retenus;
  } cas[] = {
      {"aucun", [](sa::Criteres&) {}, {true, true, true}},
      {"portable", [](sa::Criteres& c) { c.portable = true; }, {true, false, true}},
      {"categorie A", [](sa::Criteres& c) { c.categorie = "A"; }, {true, true, false}},
      {"departement 75", [](sa::Criteres& c) { c.departement = "75"; }, {true, false, true}},
      {"venus en mars", [](sa::Criteres& c) { c.periodes[0] = {"20240301", "20240331"}; }, {true, false, false}},
      {"non venus en mars", [](sa::Criteres& c) { c.periodes[1] = {"20240301", "20240331"}; }, {false, true, true}},
      {"anniversaire 15-12 au 15-01", [](sa::Criteres& c) { c.periodes[2] = {"20231215", "20240115"}; },
       {false, false, false}},
      {"anniversaire decembre", [](sa::Criteres& c) { c.periodes[2] = {"20241201", "20241231"}; },
       {true, false, false}},
      {"zone sans type", [](sa::Criteres& c) { c.zones[7] = {"", {"=", "", ""}}; }, {false, false, false}},
  };
  for (const Cas& c : cas) {
    // Fresh criteria for each case, so that one rule is tested at a time. The customers are given
    // no zone values, yet a zone condition without a type still rejects them.
    sa::Criteres k;
    c.regle(k);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sa::retenu(clients[i], {}, k), c.retenus[i]) << c.nom << " " << i;
  }
}

// The second date case tells the comparisons apart: as text, "05-03-2024" lies between
// "01-04-2024" and "30-04-2024"; as a date it comes before both. "12,50" passes the range 12 to 13
// because it reads as 12.
TEST(ConditionsSelection, ZonesOfEveryType) {
  const enr_fiche fiche = fiche_de({1, "Abel", "75012 Paris"});
  const std::map<int, std::string> valeurs = {{1, "ABEL@X.FR"}, {2, "05-03-2024"}, {3, "12,50"}, {4, "PARIS"}};
  struct Cas {
    sa::ConditionZone z;
    int zone;
    bool retenu;
  } cas[] = {
      {{"E", {"=", "ABEL@X.FR", ""}}, 1, true},
      {{"M", {"=", "PARIS", ""}}, 4, true},
      {{"I", {"#", "PARIS", ""}}, 4, false},
      {{"T", {">", "A", "Q"}}, 4, true},
      {{"N", {">", "12", "13"}}, 3, true},
      // Dates compare as dates, not as their "dd-mm-yyyy" texts.
      {{"D", {">", "01-02-2024", "31-03-2024"}}, 2, true},
      {{"D", {">", "01-04-2024", "30-04-2024"}}, 2, false},
      {{"T", {"=", "", ""}}, 9, true},  // no value: the empty text
  };
  for (const Cas& c : cas) {
    sa::Criteres k;
    k.zones[c.zone] = c.z;
    EXPECT_EQ(sa::retenu(fiche, valeurs, k), c.retenu) << c.z.type << c.z.condition.code << c.z.condition.v1;
  }
}

TEST_F(Selection, FinWritesTheDisplayedListInOrder) {
  clients({{7, "Abel", "Paris"}, {9, "(NUL) Ancien", "Nice"}, {42, "Zoé", "Lyon"}});
  ouvre([&](edicli2& e, ui::Driver&) {
    // Added out of order, with 42 twice and the "(NUL)" card 9. The display drops the repeat and
    // card 9, and the file then holds the numbers in the order shown.
    for (int32_t n : {42, 9, 7, 42}) e.ajoute_numero(n);
    e.affiche_selection();
    EXPECT_EQ(affichees(), (std::vector<std::string>{"Abel Paris", "Zoé Lyon"}));
    EXPECT_EQ(e.Label1.caption(), "2 adresses sélectionnées");
  });
  EXPECT_EQ(fichier_selection(), "7\r\n42\r\n");

  // Opened again: the list comes back; "Effacer" then "Fin" leaves an existing, empty file.
  ouvre([&](edicli2&, ui::Driver& d) {
    EXPECT_EQ(affichees(), (std::vector<std::string>{"Abel Paris", "Zoé Lyon"}));
    d.click("bt_prog", 2);
  });
  EXPECT_TRUE(std::filesystem::exists(programme.file(selection_clients::nom_fichier)));
  EXPECT_EQ(fichier_selection(), "");
}

TEST_F(Selection, AMissingListLeavesTheSelectionAndAnUnwritableOneIsTold) {
  clients({{7, "Abel", "Paris"}});
  ouvre([&](edicli2& e, ui::Driver& d) {
    EXPECT_EQ(e.List2.list_count(), 0);
    EXPECT_TRUE(messages.empty());
    e.ajoute_numero(7);
    e.affiche_selection();
    // A folder in the list's place: the file cannot be written, whoever runs the test.
    std::filesystem::create_directory(programme.file(selection_clients::nom_fichier));
    // The write fails, so the screen must stay loaded with its list intact. `fin` is false for
    // this run, otherwise ouvre would click "Fin" again and bring up a second message.
    d.click("bt_prog", 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("n'a pas pu être enregistrée"), std::string::npos);
    EXPECT_TRUE(e.loaded());
    EXPECT_EQ(affichees(), std::vector<std::string>{"Abel Paris"});
  }, false);
}

TEST_F(Selection, SearchTousAndRemoval) {
  clients({{1, "Abel", "75012 Paris", "0612345678"},
           {2, "(NUL) Ancien", "75000 Paris", "0600000000"},
           {3, "", "75001 Paris", "0700000000"},
           {4, "Zoé", "69000 Lyon", "0478000000"}});
  ouvre([&](edicli2& e, ui::Driver& d) {
    // Restricts the search to mobile numbers: the 06 and 07 ones pass, Zoé's 04 does not. Customer
    // 2 has a mobile number too, but a "(NUL)" card is left out.
    e.Check1[0].set_value(ui::vbChecked);
    d.click("bt_prog", 4);
    // The blank-name customer is selected but neither shown nor counted.
    EXPECT_EQ(liste2(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(e.Label1.caption(), "1 adresses sélectionnées");
    e.Check1[0].set_value(ui::vbUnchecked);
    d.click("bt_prog", 4);
    EXPECT_EQ(liste2(), (std::vector<int32_t>{1, 3, 4}));

    e.List2.clear();
    // One refusal is queued, so the first click on "Tous" changes nothing; the second finds the
    // queue empty and is accepted.
    reponses = {false};
    d.click("bt_prog", 3);
    EXPECT_EQ(messages.back(), "Confirmez l'ajout de tous les clients du fichier à la liste sélectionnée ?");
    EXPECT_EQ(e.List2.list_count(), 0);
    d.click("bt_prog", 3);
    // "Tous" leaves out the blank-name customer 3, which the search had kept.
    EXPECT_EQ(liste2(), (std::vector<int32_t>{1, 4}));

    e.List1.set_list_index(1);  // "Zoé Lyon"
    // Removing the row shown in List1 must also take number 4 out of List2, and so out of the file
    // that "Fin" writes.
    d.dbl_click("List1");
    EXPECT_EQ(liste2(), std::vector<int32_t>{1});
  });
  EXPECT_EQ(fichier_selection(), "1\r\n");
}

TEST_F(Selection, EmailsReplaceTheSelection) {
  clients({{1, "Abel", "Paris", "", "", "", "", {{1, "A@X.fr"}, {2, "Paris"}}},
           {2, "Bea", "Lyon", "", "", "", "", {{2, "Lyon"}}},
           {3, "(NUL) Ancien", "Nice", "", "", "", "", {{1, "old@z.fr"}}},
           {4, "Carl", "Caen", "", "", "", "", {{1, "b@Y.FR"}}}});
  ouvre([&](edicli2& e, ui::Driver& d) {
    // Customer 2 has no e-mail; its absence afterwards shows that the button replaces the
    // selection instead of adding to it.
    e.ajoute_numero(2);
    d.click("bt_prog", 1);
    EXPECT_EQ(messages.back(), "Confirmez la sélection des clients qui ont un e-mail ?");
    EXPECT_EQ(liste2(), (std::vector<int32_t>{1, 4}));
    // The addresses are put in lower case, each followed by a comma, the last one included.
    // Customer 3 has an address but is a "(NUL)" card, so it is missing here.
    EXPECT_EQ(sys::clipboard_text(), "a@x.fr,b@y.fr,");
  });
}

TEST_F(Selection, EmailsWithoutAMailZone) {
  // Abel's zone 1 does hold an address, but what counts is a zone of type E. Without one the
  // button stops at this message, asks for no confirmation and leaves the selection as it was.
  clients({{1, "Abel", "Paris", "", "", "", "", {{1, "a@x.fr"}}}}, false);
  ouvre([&](edicli2& e, ui::Driver& d) {
    e.ajoute_numero(1);
    d.click("bt_prog", 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Vous n'avez pas spécifié de zone Mail dans vos zones clients !"});
    EXPECT_EQ(liste2(), std::vector<int32_t>{1});
  });
}

TEST_F(Selection, ConditionOfARowFromTheDialog) {
  clients({{1, "Abel", "Paris", "", "", "", "", {{2, "PARIS"}}}, {2, "Bea", "Lyon", "", "", "", "", {{2, "Lyon"}}}});
  struct Cas {
    const char* egal;
    const char* different;
    const char* bas;
    const char* haut;
    const char* code;
    const char* v1;
    const char* v2;
  } cas[] = {{"Paris", "", "", "", "=", "Paris", ""},
             {"", "X", "", "", "#", "X", ""},
             {"", "", "1", "9", ">", "1", "9"},
             {"", "", "", "", "", "", ""}};
  ouvre([&](edicli2& e, ui::Driver& d) {
    EXPECT_EQ(e.g1.text_matrix(2, 0), " Ville");
    // Column 6 carries the zone's type and its number, here type T and zone 2.
    EXPECT_EQ(e.g1.text_matrix(2, 6), "T:002  ");
    // The cases share one grid row, so the last one, with four blank fields, must wipe the range
    // left by the case before it.
    for (const Cas& c : cas) {
      host->respond("edicli3", [&](ui::Driver& q) {
        q.control("Text1").set_text(c.egal);
        q.control("Text4").set_text(c.different);
        q.control("Text2").set_text(c.bas);
        q.control("Text3").set_text(c.haut);
        q.click("bt_prog", 0);
      });
      d.click_cell("g1", 2, 0);
      EXPECT_EQ(e.g1.text_matrix(2, 4), c.code) << c.code;
      EXPECT_EQ(e.g1.text_matrix(2, 2), c.v1) << c.code;
      EXPECT_EQ(e.g1.text_matrix(2, 3), c.v2) << c.code;
    }
    // Equal to "paris" on the town zone: the search compares in upper case.
    host->respond("edicli3", [](ui::Driver& q) {
      q.control("Text1").set_text("paris");
      q.click("bt_prog", 0);
    });
    d.click_cell("g1", 2, 0);
    d.click("bt_prog", 4);
    EXPECT_EQ(liste2(), std::vector<int32_t>{1});
  });
}

// Equality wins over difference, and difference over the bounds: with the four fields filled, " 5
// " gives "5". A difference is marked by "§" and bounds are joined by "|", which stays when the
// upper one is missing, as in "1|". Values are trimmed.
TEST(DialogueCondition, Answers) {
  struct Cas {
    const char *egal, *different, *bas, *haut, *reponse;
  } cas[] = {{"5", "", "", "", "5"},       {"", "X", "", "", "§X"},       {"", "", "1", "9", "1|9"},
             {"", "", " 1 ", "", "1|"},    {"", "", "", "", ""},           {" 5 ", "X", "1", "9", "5"},
             {"", "X", "1", "9", "§X"}};
  for (const Cas& c : cas) EXPECT_EQ(edicli3::reponse(c.egal, c.different, c.bas, c.haut), c.reponse) << c.reponse;
}

TEST(DialogueCondition, FilledFromTheRowAndClosedWithoutAButton) {
  ui::HeadlessScope host;
  struct Cas {
    const char* titre;
    const char *text1, *text2, *text3;
  } cas[] = {{" Ville||Paris||=|", "Paris", "", ""}, {" Nb de tickets||1|9|", "", "1", "9"}};
  for (const Cas& c : cas) {
    // The title carries the row's cells joined by "|": name, an empty cell, first value, second
    // value, code. With "=" the first value goes to Text1; with no code, as in the second case,
    // the two values fill the bounds.
    g.titre_dialogue = c.titre;
    // An old answer is planted to show that leaving by Escape clears it instead of handing it back
    // to the caller.
    g.texte_travail = "ancienne réponse";
    host->respond("edicli3", [&](ui::Driver& d) {
      EXPECT_EQ(d.text("Text1"), c.text1);
      EXPECT_EQ(d.text("Text2"), c.text2);
      EXPECT_EQ(d.text("Text3"), c.text3);
      EXPECT_EQ(d.text("Text4"), "");
      EXPECT_EQ(d.caption("Label4"), txt::left(c.titre, static_cast<int>(std::string(c.titre).find('|'))));
      d.key(ui::vbKeyEscape);
      if (d.form().loaded()) d.form().unload();
    });
    ui::the<edicli3>().show_modal();
    EXPECT_EQ(g.texte_travail, "");
    EXPECT_EQ(g.titre_dialogue, "");
  }
}

}  // namespace
