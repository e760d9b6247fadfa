// The losses analysis: the exits chosen (period bounds, exact reason, order within a day), their
// values and totals, the receipt left for the waiting prints, the export, the period kept in
// parameter 40 and a period of more exits than the grid's first rows.
#include <filesystem>

#include "common/stores/CAIS_INI.h"
#include "settings/stock/form149.h"
#include "settings/stock/pertes.h"
#include "common/maintenance/W_PARADI.h"
#include "tests/settings_stock/fixture.h"

namespace {

// These tests write stock movements and article cards, run the losses analysis over them and
// compare its grid, its ticket, its export and the period it stores. The fixture builds on the
// inventory one: sortie appends one movement record, ecran shows the screen modally while the
// test's steps act on it, and rang flattens a grid row for comparison. The first test calls
// pertes::sorties directly on records in memory, without the screen. Answers to the prompts are
// queued in reponses before the click that needs them, and the texts shown are read back from
// messages.
class Pertes : public Inventaire {
 protected:
  void SetUp() override {
    Inventaire::SetUp();
    // The period is two ten-character dates joined without a separator, start first; the screen
    // splits them into Text1 and Text2.
    CAIS_INI::ecrit_parametre(40, "01-01-202431-01-2024");
    // This name is expected in the grid for the exits below, which sortie writes for user 2.
    CAIS_INI::ecrit_parametre(211, "Marie");
  }
  void TearDown() override {
    // A test that stops early can leave the screen loaded, so it is unloaded before the base
    // tear-down closes the files.
    if (ui::the<form149>().loaded()) ui::the<form149>().unload();
    Inventaire::TearDown();
  }
  // A negative quantity is an exit, a positive one an entry. A failed ASSERT here ends only this
  // helper, and the calling test goes on.
  void sortie(const std::string& date, const std::string& ref, float quantite, const std::string& raison = "Casse") {
    ASSERT_TRUE(CAISSE::ouvre_receptions());
    enr_mouvement_stock m;
    m.date_mouvement = date;
    m.reference_article = ref;
    m.quantite_mouvement = quantite;
    m.motif = raison;
    m.utilisateur_mouvement = 2;
    ASSERT_GT(CAISSE::fichier_receptions().append_counted(CAISSE::offset_nb_mouvements, m.encode()), 0);
  }
  // Button 0 is clicked only if the steps left the screen open; without it the modal call would
  // have nothing to end it.
  void ecran(const std::function<void(form149&, ui::Driver&)>& pilote) {
    host->respond("form149", [&](ui::Driver& d) {
      pilote(ui::the<form149>(), d);
      if (ui::the<form149>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<form149>().show_modal();
  }
  // Each of the eight cells is trimmed and followed by a bar, so an empty row reads as eight bars.
  static std::string rang(const form149& f, int r) {
    std::string s;
    for (int c = 0; c < 8; ++c) s += txt::trim(f.g1.text_matrix(r, c)) + "|";
    return s;
  }
};

TEST_F(Pertes, ExitsAreChosenByPeriodAndExactReasonInDateOrder) {
  // The expected numbers are record numbers counted from 1, hence the i - 1 in met. Records 6, 7,
  // 8 and 10 stay blank and must not be chosen.
  std::vector<enr_mouvement_stock> m(12);
  auto met = [&](int i, const char* date, float q, const char* raison) {
    m[i - 1].date_mouvement = date;
    m[i - 1].quantite_mouvement = q;
    m[i - 1].motif = raison;
  };
  // Records 1 and 11 fall one day outside the period, 2 and 3 lie on its bounds and are kept.
  // Records 4 and 5, with a zero and a positive quantity, are not exits.
  met(1, "31-12-2023", -1, "Casse");
  met(2, "01-01-2024", -1, "Casse");
  met(3, "31-01-2024", -1, "casse");
  met(4, "15-01-2024", 0, "Casse");
  met(5, "15-01-2024", 3, "Casse");
  met(9, "20-01-2024", -1, "Vol");
  met(12, "20-01-2024", -1, "Casse");
  met(11, "01-02-2024", -1, "Casse");
  struct Cas {
    const char* raison;
    std::vector<long> attendu;
  };
  // The general label and an empty reason both take all exits of the period. A named reason is
  // matched with its case: "Casse" leaves out record 3, and "casse" finds only that one.
  for (const Cas& c : {Cas{"Toutes Sorties", {2, 12, 9, 3}}, Cas{"", {2, 12, 9, 3}}, Cas{"Casse", {2, 12}},
                       Cas{"casse", {3}}}) {
    SCOPED_TRACE(c.raison);
    // The bounds are given year first while the records hold day first: compared as plain text,
    // 31-12-2023 would come after 01-01-2024.
    EXPECT_EQ(pertes::sorties(m, "20240101", "20240131", c.raison), c.attendu);
  }
}

TEST_F(Pertes, TheAnalysisValuesEachExitAndTheTicketIsLeftForTheWaitingPrints) {
  carte("3256", "Yaourt nature", "A", 9, 0.5, 1.2);
  carte("AB1", "Lait", "A", 9, 1, 2);
  sortie("15-01-2024", "3256", -2, "Casse");
  sortie("16-01-2024", "3256", 4, "Casse");   // an entry: never listed
  sortie("16-01-2024", "INCONNU", -1, "Casse");  // no card: an empty row, in no total
  std::string ticket;
  ecran([&](form149& f, ui::Driver& d) {
    EXPECT_EQ(f.Text1.text(), "01-01-2024");
    EXPECT_EQ(f.Text2.text(), "31-01-2024");
    EXPECT_EQ(f.Combo1.text(), "Toutes Sorties");
    EXPECT_EQ(f.g1.rows(), 1001);
    d.click("bt_prog", 4);
    // The value is the quantity at the purchase price: -2 x 0.50 = -1.00, not the sale price of
    // 1.20.
    EXPECT_EQ(rang(f, 1), "3256|Yaourt nature|A|Casse|Marie|-2.00|-1.00|15-01-2024|");
    EXPECT_EQ(rang(f, 2), "||||||||");
    EXPECT_EQ(txt::left(f.g1.text_matrix(3, 0), 3), "___");
    EXPECT_EQ(rang(f, 4), "Totaux|||||-2.00|-1.00||");
    EXPECT_EQ(f.Label4.caption(), "-2.00");
    EXPECT_EQ(f.Label3.caption(), "-1.00");
    reponses = {"", ""};
    // Printing closes the screen itself, so ecran does not click button 0 afterwards.
    d.click("bt_prog", 2);
    EXPECT_FALSE(f.loaded());
  });
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "ON|Confirmez l'impression du tableau ?");
  EXPECT_EQ(messages.back(),
            "L'impression du ticket est disponible dans le menu 'Imprimante ticket ' et 'impressions en attente.'");
  const std::string t32(32, '-');
  // The file is named after the last day of the period. Neither the entry nor the exit without a
  // card has a line in it, and the totals agree with the grid.
  EXPECT_EQ(testsupport::read_all(prog.file("Rebus-31-01-2024.wtt")),
            t32 + "\r\nToutes Sorties Sortis de stocks \r\n du 01-01-2024 au 31-01-2024\r\n" + t32 +
                "\r\n-- Le : 15-01-2024 --\r\nYaourt nature        :     -2.00\r\n" + std::string(20, '-') +
                "   ---------\r\nNb d'articles        :     -2.00\r\nValeur H.T.          :     -1.00\r\n");
  EXPECT_TRUE(fin_programme::demande());
  // The ticket's path leaves the period as it was.
  EXPECT_EQ(CAIS_INI::lit_parametre(40).substr(0, 20), "01-01-202431-01-2024");
}

TEST_F(Pertes, EveryExitIsOnTheTicketAndThePeriodIsKeptAtTheEnd) {
  carte("AB1", "Lait", "A", 9, 1, 2);
  for (int i = 0; i < 3; ++i) sortie("20-01-2024", "AB1", -2, "Vol");
  ecran([&](form149& f, ui::Driver& d) {
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Label4.caption(), "-6.00");
    reponses = {"", ""};
    d.click("bt_prog", 2);
  });
  const std::string t = testsupport::read_all(prog.file("Rebus-31-01-2024.wtt"));
  // Two identical lines in a row show that exits of the same article and day are not merged; the
  // total is 3 x -2 = -6.00.
  EXPECT_NE(t.find("-- Le : 20-01-2024 --\r\nLait                 :     -2.00\r\nLait"), std::string::npos) << t;
  EXPECT_NE(t.find("Nb d'articles        :     -6.00\r\n"), std::string::npos);

  // The export: its key and name, the movement rows, the underscore row and the totals.
  std::string cle, nom;
  // The answers must be in place before the screen opens; cle and nom are filled by reference when
  // the chooser appears.
  exporte(cle, nom);
  // The ticket path has left an end request behind; it is cleared so that the next screen starts
  // without one.
  fin_programme::reinitialise();
  ecran([&](form149&, ui::Driver& d) {
    d.click("bt_prog", 4);
    d.click("bt_prog", 3);
  });
  EXPECT_EQ(cle, "REF_SOR_REBUS");
  EXPECT_EQ(nom, "Liste_rebus.txt");
  const std::string e = testsupport::read_all(sorties.file("liste_rebus.txt"));
  EXPECT_NE(e.find("AB1\tLait\tA\tVol\tMarie\t-2.00\t-2.00\t20-01-2024\t"), std::string::npos) << e;
  EXPECT_NE(e.find(std::string(100, '_')), std::string::npos);
  EXPECT_NE(e.find("Totaux\t\t\t\t\t-6.00\t-6.00\t\t"), std::string::npos) << e;

  // Escape closes as "Fin" does, keeping the period in parameter 40.
  fin_programme::reinitialise();
  ecran([&](form149& f, ui::Driver& d) {
    f.Text1.set_text("02-01-2024");
    d.key(ui::vbKeyEscape);
    EXPECT_FALSE(f.loaded());
  });
  // Only the first 20 characters are compared, which are the two dates: the changed start and the
  // untouched end.
  EXPECT_EQ(CAIS_INI::lit_parametre(40).substr(0, 20), "02-01-202431-01-2024");
  EXPECT_FALSE(fin_programme::demande());
}

TEST_F(Pertes, ReasonsComeFromTheirListAndALongPeriodIsListedWhole) {
  ASSERT_TRUE(W_PARADI::ouvre_listes_parametres());
  ASSERT_GT(W_PARADI::ajoute_entree(50144, "Casse"), 0);
  ASSERT_GT(W_PARADI::ajoute_entree(50144, "Périmé"), 0);
  carte("AB1", "Lait", "A", 9, 1, 2);
  // Even indexes give "Périmé" and odd ones "Casse", 600 of each, and 1200 exits exceed the 1001
  // rows the grid opens with.
  for (int i = 0; i < 1200; ++i) sortie("20-01-2024", "AB1", -1, i % 2 ? "Casse" : "Périmé");
  ecran([&](form149& f, ui::Driver& d) {
    ASSERT_EQ(f.Combo1.list_count(), 3);
    // List entries keep their padding to ten characters, yet choosing one must still match the
    // unpadded reason in the records, as the -600.00 below shows.
    EXPECT_EQ(f.Combo1.list(2), "Périmé    ");
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Label4.caption(), "-1200.00");
    EXPECT_EQ(txt::trim(f.g1.text_matrix(1200, 0)), "AB1");
    // The last exit is in row 1200, the underscores in 1201 and the totals in 1202.
    EXPECT_EQ(f.g1.text_matrix(1202, 0), "Totaux");
    f.Combo1.pick(2);
    // A second analysis replaces the first: a total carried over would give -1800.00 instead of
    // -600.00.
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Label4.caption(), "-600.00");
    EXPECT_EQ(txt::trim(f.g1.text_matrix(1, 3)), "Périmé");
  });
}

}  // namespace
