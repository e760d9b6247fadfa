// Dry-cleaning follow-up: the item texts read back and their leaving marks, the scanned slip
// codes, the month-by-month searches, selection and removal on the screen, and the collection
// handed to the sales screen, marked returned once its ticket is validated.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "platform/ui/pointers.h"
#include "tests/support/numeros_coupure.h"
#include "tests/support/reponses_message.h"
#include "tests/support/tempdir.h"
#include "till/held_tickets/depot_pressing.h"
#include "till/held_tickets/secoupure.h"
#include "till/quotes_pressing/pressing.h"
#include "till/quotes_pressing/pressing_suivi.h"
#include "till/ticket/courant.h"

namespace {

constexpr const char* kAnnulePressing = "#ANNULE#";
// The label fills 20 characters, then come the sign, the price and the family letter. After them
// stand the reference (#R), the instructions (#W) up to the bar, and the item number (#Y), which
// the grid shows as "12".
const std::string kChemise = "Chemise             +    4.50 C  #RCHEM01         #W amidon|  #Y12|";
const std::string kPantalon = "Pantalon            +    0.00 C  #RPANT01         |  #Y13|";
const std::string kVeste = "Veste               +   12.50 C  #RVEST01         |  #Y14|";

// Fixture for the follow-up screen and the deposit files behind it. A test records deposits with
// depose(), works on the screen inside ecran(), then reads the records back with article(), so it
// checks both what is shown and what is written. The clock follows `maintenant`, which decides the
// month file a deposit goes to and the month a search starts from.
class SuiviPressing : public ::testing::Test {
 protected:
  testsupport::TempDir donnees, programme;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<std::string> saisies;  // answers of the entry boxes; kAnnulePressing cancels
  int reponse = 6;                  // confirmations: 6 yes, 4 no
  dates::DateTime maintenant{{2026, 12, 15}, 10, 0, 0};

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.format_montant = "0.00";
    g.tab_taux_tva[2] = 20;  // family C
    g.utilisateur_fichier = 3;
    // The clock reads `maintenant` at each call, so a test moves time by assigning to it. It
    // captures the fixture, so TearDown has to remove it.
    dates::set_clock([this] { return maintenant; });
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    // With 41 stored here, the collection test below gets ticket number 00042.
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(9, "41"));
    // Tests change `saisies` and `reponse` while a screen is open, and the next box must answer
    // with the new value.
    testsupport::repond_messages_et_saisies(*host, messages, saisies, kAnnulePressing, reponse);
  }
  void TearDown() override {
    // A screen left open by a test that stopped early is closed here, before the files and the
    // clock it may use are taken away.
    if (ui::the<pressing>().loaded()) ui::the<pressing>().unload();
    GES_CLI::fichier_clients().close();
    CAIS_INI::ferme_parametres();
    ui::set_screen_pointer(ui::vbDefault);
    dates::set_clock(nullptr);
  }

  // A deposit recorded on `quand` under slip `compteur` of that month.
  void depose(dates::Date quand, long compteur, const std::vector<std::string>& lignes,
              const std::string& nom = "Dupont", const std::string& telephone = "0612345678") {
    // The deposit takes its date from the clock, so time moves to 9:30 on that day while the
    // record is written and then comes back.
    const dates::DateTime avant = maintenant;
    maintenant = {quand, 9, 30, 0};
    // The month comes first, then the slip counter: slip 7 of October 2026 is "26107".
    const std::string numero = pressing_suivi::periode(quand.year, quand.month) + std::to_string(compteur);
    std::vector<enr_journal_ventes_ext> articles;
    for (const std::string& l : lignes) articles.push_back(depot_pressing::article_depot(l, numero, 0, nom, telephone));
    ASSERT_TRUE(depot_pressing::enregistre(numero, articles));
    maintenant = avant;
  }
  enr_journal_ventes_ext article(const std::string& periode, long k) const {
    // Item k is record k + 1 of its month file, so item 1 is the second record. The file is opened
    // afresh at each call and shows what has really been written. In `drapeau` a space means still
    // in deposit, "F" returned and "A" removed.
    recfile::File f(donnees.file("prss" + periode + ".wdo"), enr_journal_ventes_ext::size);
    return enr_journal_ventes_ext::read(f, k + 1);
  }
  bool existe(const std::string& periode) const {
    return std::filesystem::exists(donnees.file("prss" + periode + ".wdo"));
  }
  // Shows the screen; `fait` runs on it once loaded, and the screen is closed after unless `fait`
  // closed it.
  void ecran(const std::function<void(pressing&)>& fait) {
    // The answer must be registered before show_modal(), which returns only once the screen is
    // closed.
    host->respond("pressing", [&](ui::Driver&) {
      pressing& p = ui::the<pressing>();
      fait(p);
      if (p.loaded()) p.unload();
    });
    ui::the<pressing>().show_modal();
  }
  static std::vector<std::string> colonne(const pressing& p, int c) {
    std::vector<std::string> v;
    // Row 0 holds the headings, so items start at row 1.
    for (int r = 1; r <= p.lignes(); ++r) v.push_back(p.g1.text_matrix(r, c));
    return v;
  }
  // The recall list the sales screen draws in its hidden list.
  static std::vector<std::string> liste_caisse() { return ticket::courant().rappel(); }
};

TEST_F(SuiviPressing, ItemTextsReadBackAndLongInstructionsLeaveRoomForTheLeavingDate) {
  // 400 characters of instructions are more than an item text can hold once the leaving date is
  // added, which forces the cut.
  const std::string longue = "Chemise             +    4.50 C  #RCHEM01         #W" + std::string(400, 'x') + "|  #Y12|";
  struct Cas {
    std::string ligne, libelle, consignes, reference;
    double prix;
  };
  const Cas cas[] = {
      {kChemise, "Chemise             ", " amidon", "CHEM01", 4.5},
      {kPantalon, "Pantalon            ", "", "PANT01", 0},
      {"Remise              -    2.00 A  #RREM", "Remise              ", "", "REM", -2},
      {longue, "Chemise             ", "", "CHEM01", 4.5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    const enr_journal_ventes_ext e = depot_pressing::article_depot(c.ligne, "261241", 0, "Dupont", "0612345678");
    // The minus sign of the third case must come back as a price of -2, and its text has neither
    // instructions nor item number.
    const depot_pressing::ArticleDepot a = depot_pressing::lit_article(e.texte);
    EXPECT_EQ(a.date, "15/12/2026");
    EXPECT_EQ(a.utilisateur, "03");
    EXPECT_EQ(a.libelle, c.libelle);
    EXPECT_DOUBLE_EQ(a.prix, c.prix);
    EXPECT_EQ(a.nom, "DUPONT");
    EXPECT_EQ(a.telephone, "0612345678");
    EXPECT_EQ(a.reference, c.reference);
    // The long instructions come back cut, so the empty value listed for the fourth case is not
    // compared.
    if (&c != &cas[3]) {
      EXPECT_EQ(a.consignes, c.consignes);
    }
    // Whatever the instructions, the leaving date is kept whole and the reference after them.
    const std::string sortie = depot_pressing::texte_sortie(e.texte, true);
    // The leaving mark is 13 characters long: a space, "#D" and a ten-character date. The whole
    // text must stay within 332.
    EXPECT_TRUE(txt::len(sortie) <= 332 && txt::right(sortie, 13) == " #D15-12-2026") << sortie;
    EXPECT_EQ(depot_pressing::lit_article(sortie).reference, c.reference);
    EXPECT_EQ(depot_pressing::lit_article(sortie).date_sortie, "15-12-2026");
    // "#T" takes 2 characters and the label 20, so the nine-character price starts 22 after the
    // mark. Passing true to texte_sortie sets it to zero.
    EXPECT_EQ(txt::mid(sortie, txt::instr(sortie, "#T") + 22, 9), "+    0.00");
  }
}

TEST_F(SuiviPressing, ScannedSlipCodesAreReadWithOrWithoutTheirLeadingZeroAndCheckDigit) {
  struct Cas {
    std::string code;
    long bordereau;
  };
  // After the prefix "203" come eight digits of slip number and perhaps a check digit: 203
  // 00000123 1 gives 123. The ten-digit code is too short to have a check digit, so its last digit
  // counts and the result is 12. Another prefix gives -1.
  const Cas cas[] = {{"0203000001231", 123}, {"203000001231", 123}, {"20300000123", 123},
                     {"2030000012", 12},     {"0204000001231", -1}, {"123456789", -1}};
  for (const Cas& c : cas) EXPECT_EQ(pressing_suivi::bordereau_scanne(c.code, "203"), c.bordereau) << c.code;
}

TEST_F(SuiviPressing, SearchesWalkBackMonthByMonthAndStopAtTheFirstThatShows) {
  depose({2026, 10, 3}, 7, {kChemise, kPantalon});
  depose({2026, 10, 3}, 8, {kVeste});
  ecran([&](pressing& p) {
    p.rech_borderau(7);
    // The search starts in December, the month of the clock, and goes back to October, where slip
    // 7 is. The files of the empty months it crossed exist afterwards, while September was not
    // reached.
    EXPECT_TRUE(existe("2612") && existe("2611") && existe("2610"));
    EXPECT_FALSE(existe("2609"));
    EXPECT_EQ(colonne(p, 1), (std::vector<std::string>{"2610-7", "2610-7"}));
    EXPECT_EQ(colonne(p, 2), (std::vector<std::string>{"12", "13"}));
    EXPECT_EQ(colonne(p, 4), (std::vector<std::string>{" amidon", ""}));
    EXPECT_EQ(colonne(p, 5), (std::vector<std::string>{"4.50", "0.00"}));
    // The key is the month, "C" and the item's rank in the month file, not in the slip: the jacket
    // of slip 8 would be 2610C3.
    EXPECT_EQ(colonne(p, pressing::col_cle), (std::vector<std::string>{"2610C1", "2610C2"}));
    EXPECT_EQ(p.Text1.text(), "DUPONT");
    EXPECT_EQ(p.Text2.text(), "0612345678");
    EXPECT_EQ(g.lignes_pressing_vues, "2610C1|2610C2|");
    EXPECT_TRUE(messages.empty());
    // Both keys are already in lignes_pressing_vues, so the same search adds nothing, says so and
    // leaves the two lines in place.
    p.rech_borderau(7);
    EXPECT_EQ(messages, std::vector<std::string>{"Référence non trouvée ou déja affichée !"});
    EXPECT_EQ(p.lignes(), 2);
  });

  // In January the walk goes on with December of the year before.
  maintenant = {{2027, 1, 10}, 9, 0, 0};
  depose({2026, 12, 1}, 9, {kVeste});
  ecran([&](pressing& p) {
    p.rech_borderau(9);
    EXPECT_EQ(colonne(p, 1), std::vector<std::string>{"2612-9"});
  });
}

TEST_F(SuiviPressing, ReturnedItemsShowTheirDateAndNameSearchesFindNamesAndTelephones) {
  depose({2026, 12, 2}, 1, {kChemise, kVeste});
  depose({2026, 12, 3}, 2, {kPantalon}, "Durand", "0499887766");
  depose({2026, 12, 4}, 3, {kVeste}, "Martin", "0611111111");
  // Marks the jacket of slip 1 returned directly in the file, before any screen is open.
  ASSERT_TRUE(depot_pressing::marque_sortie("2612", 2, "F", false));
  ecran([&](pressing& p) {
    p.rech_borderau(1);
    ASSERT_EQ(p.lignes(), 2);
    EXPECT_EQ(p.g1.text_matrix(2, 6), "Retourné le :\n15-12-2026");
    EXPECT_EQ(p.g1.cell_back_colour(2, 6), 8421631);
    // A returned line cannot be selected, by a click or by selecting all. It keeps its "R", and
    // the total is 4.50 for the shirt instead of 17.00.
    p.clic_cellule(2, 6);
    p.selectionne_tous();
    EXPECT_EQ(colonne(p, pressing::col_selection), (std::vector<std::string>{"A", "R"}));
    EXPECT_EQ(p.g1.cell_back_colour(1, 6), 12648384);
    EXPECT_EQ(p.Label5.caption(), "4.50");

    // Names and telephones beginning with the answer, any case; returned items left out.
    saisies = {"du"};
    p.lance_recherche_nom();
    EXPECT_EQ(p.g1.text_matrix(0, 4), "Nom");
    EXPECT_EQ(colonne(p, 4).back(), "DURAND");
    EXPECT_EQ(p.lignes(), 3);
    saisies = {"0611"};
    p.lance_recherche_nom();
    EXPECT_EQ(colonne(p, 4).back(), "MARTIN");
    // Back to a slip: instructions again.
    p.rech_borderau(2);
    EXPECT_EQ(p.g1.text_matrix(0, 4), "Consignes");
  });
}

TEST_F(SuiviPressing, ARemovedLineLeavesTheDepositAndTheTotalAndNeverShowsAgain) {
  depose({2026, 12, 2}, 1, {kChemise, kVeste});
  ecran([&](pressing& p) {
    p.rech_borderau(1);
    p.selectionne_tous();
    // 4.50 for the shirt and 12.50 for the jacket.
    EXPECT_EQ(p.Label5.caption(), "17.00");
    // Not confirmed: nothing.
    reponse = 4;
    p.arme_sortie_ligne();
    p.double_clic(2);
    EXPECT_EQ(article("2612", 2).drapeau, " ");
    reponse = 6;
    p.arme_sortie_ligne();
    p.clic_cellule(1, 6);  // clicks do nothing while armed
    p.double_clic(2);
    EXPECT_FALSE(p.sortie_armee());
    EXPECT_EQ(messages.back(), "Confirmez l'effacement de cette ligne (perte ou non facturation) ?");
    EXPECT_EQ(p.g1.rows(), 1001);
    EXPECT_EQ(p.g1.text_matrix(2, pressing::col_cle), "");
    // Only the jacket's 12.50 has gone from 17.00. The shirt is still counted, so the click on its
    // line while removal was armed changed nothing.
    EXPECT_EQ(p.Label5.caption(), "4.50");
  });
  const enr_journal_ventes_ext e = article("2612", 2);
  // Removal keeps the record in the month file. It gets the flag "A" and a leaving date, and the
  // search of the next screen passes over it.
  EXPECT_EQ(e.drapeau, "A");
  EXPECT_EQ(txt::right(txt::rtrim(e.texte), 13), " #D15-12-2026");
  ecran([&](pressing& p) {
    p.rech_borderau(1);
    EXPECT_EQ(colonne(p, 2), std::vector<std::string>{"12"});
  });
}

TEST_F(SuiviPressing, ACollectionGoesToTheTillAndItsItemsLeaveWithTheValidatedTicket) {
  depose({2026, 12, 2}, 1, {kVeste, kPantalon, kChemise});
  ecran([&](pressing& p) {
    p.rech_borderau(1);
    // Column 6 selects a line, while column 5 asks for a new price.
    p.clic_cellule(1, 6);
    p.clic_cellule(2, 6);
    p.clic_cellule(3, 6);
    // A cancelled price keeps the cell; 8 replaces 4.50.
    saisies = {kAnnulePressing, "8"};
    p.clic_cellule(3, 5);
    EXPECT_EQ(p.g1.text_matrix(3, 5), "4.50");
    p.clic_cellule(3, 5);
    EXPECT_EQ(p.g1.text_matrix(3, 5), "8.00");
    p.bt_prog[2].user_click();
    EXPECT_FALSE(p.loaded());
  });
  EXPECT_EQ(g.texte_travail, "OK-TRANS");
  const std::vector<std::string> l = liste_caisse();
  // Seven heading lines and one line for each of the three items. Fatal on a mismatch, because the
  // lines are then read by index.
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0], "#numti:15-12-2026 - N° : 00042");
  EXPECT_EQ(l[1], "#carte:0");
  EXPECT_EQ(l[2], "#utili:03");
  // 12.50 + 0.00 + 8.00, with the price typed on the screen and not the 4.50 of the deposit.
  EXPECT_EQ(l[3], "#total:20.50");
  EXPECT_EQ(l[4], "#noten:");
  EXPECT_TRUE(txt::starts_with(l[5], "#rectv:     20.00"));
  EXPECT_EQ(l[6], "#okpli:Ok pour les lignes");
  EXPECT_EQ(l[7], "Veste               +   12.50 C        #U12.50 #Q1 #RVEST01");
  // The free item travels as a line as well, since only a line on the cashed ticket makes its item
  // leave.
  EXPECT_EQ(l[8], "Pantalon            +    0.00 C        #U0.00 #Q1 #RPANT01");
  EXPECT_EQ(l[9], "Chemise             +    8.00 C        #U8.00 #Q1 #RCHEM01");
  // Nothing leaves the deposit before the ticket is cashed.
  EXPECT_EQ(article("2612", 1).drapeau, " ");

  // The ticket validated without the trousers: they stay in deposit.
  depot_pressing::encaisse(42, {l[7], l[9]});
  for (long k : {1L, 3L}) {
    const enr_journal_ventes_ext e = article("2612", k);
    EXPECT_EQ(e.drapeau, "F") << k;
    EXPECT_EQ(txt::right(txt::rtrim(e.texte), 13), " #D15-12-2026");
    // The deposit price is set to zero once the item is returned, even for the shirt cashed at
    // 8.00.
    EXPECT_EQ(txt::mid(e.texte, txt::instr(e.texte, "#T") + 22, 9), "+    0.00");
  }
  EXPECT_EQ(article("2612", 2).drapeau, " ");
  EXPECT_EQ(depot_pressing::encaissements_en_attente(), 0u);
}

// The collection stopped at each of its writes: a ticket number the store gave is in the power-cut
// journal already, so that the next start offers the ticket back or voids the number.
TEST_F(SuiviPressing, ACollectionStoppedAnywhereLeavesNoNumberWithoutItsPowerCutEntry) {
  const auto prepare = [&] {
    depose({2026, 12, 2}, 1, {kVeste, kChemise});
    // The journal is removed so that an entry from an earlier run cannot pass for the one this run
    // must write.
    std::filesystem::remove(secoupure::chemin_journal());
  };
  const auto travail = [&] {
    ecran([&](pressing& p) {
      p.rech_borderau(1);
      p.clic_cellule(1, 6);
      p.clic_cellule(2, 6);
      p.bt_prog[2].user_click();
    });
  };
  // Both steps are handed over as functions because the collection has to be repeated from a fresh
  // deposit for each point at which it is stopped.
  testsupport::chaque_numero_a_son_entree(prepare, travail);
  EXPECT_EQ(g.texte_travail, "OK-TRANS");
}

// Each collected item leaves with a line of its own on the cashed ticket: an item recorded without
// a reference too, and of two shirts of one article only one when the other's line was taken off.
TEST_F(SuiviPressing, EachCollectedItemLeavesWithItsOwnLineOnTheCashedTicket) {
  // The first item has no "#R" part, and the two shirts are the same text, so a reference alone
  // cannot tell which item a line stands for.
  depose({2026, 12, 2}, 1, {"Retouche            +    6.00 C  |  #Y15|", kChemise, kChemise});
  ecran([&](pressing& p) {
    p.rech_borderau(1);
    p.selectionne_tous();
    p.valide_retours();
  });
  const std::vector<std::string> l = liste_caisse();
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[7], "Retouche            +    6.00 C        #U6.00 #Q1 #R");
  EXPECT_EQ(l[8], l[9]);
  // One shirt line is cashed for two shirts in deposit. It accounts for item 2, and item 3 stays
  // with a space as its flag.
  depot_pressing::encaisse(42, {l[7], l[8]});
  const std::vector<std::string> etats = {article("2612", 1).drapeau, article("2612", 2).drapeau,
                                          article("2612", 3).drapeau};
  EXPECT_EQ(etats, (std::vector<std::string>{"F", "F", " "}));
  // The same payment taken up again after a power cut: a shirt returned already keeps its line,
  // and the other stays in deposit.
  for (long k : {1L, 2L, 3L}) ASSERT_TRUE(depot_pressing::note_retour(42, "2612", k));
  ASSERT_TRUE(depot_pressing::encaisse(42, {l[7], l[8]}));
  // Item 2 already has its "F" and still uses up the single shirt line. Were returned items
  // skipped, that line would be free for item 3, which would leave without being paid for.
  EXPECT_EQ(article("2612", 3).drapeau, " ");
  const enr_journal_ventes_ext e = article("2612", 1);
  EXPECT_EQ(txt::right(txt::rtrim(e.texte), 13), " #D15-12-2026");
  EXPECT_EQ(txt::mid(e.texte, txt::instr(e.texte, "#T") + 22, 9), "+    0.00");
}

TEST_F(SuiviPressing, NothingToPayMarksReturnedAtOnceAndNothingSelectedWritesNothing) {
  depose({2026, 12, 2}, 1, {kPantalon, kVeste});
  const enr_journal_ventes_ext avant = article("2612", 2);
  const std::string pantalon = txt::rtrim(article("2612", 1).texte);
  ecran([&](pressing& p) {
    p.rech_borderau(1);
    p.clic_cellule(1, 6);
    // Only the trousers at 0.00 are selected, so there is nothing to hand to the till:
    // texte_travail stays empty and the item is marked returned here, without waiting for a
    // ticket.
    p.valide_retours();
  });
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(article("2612", 1).drapeau, "F");
  EXPECT_EQ(txt::rtrim(article("2612", 1).texte), pantalon + " #D15-12-2026");
  ecran([&](pressing& p) {
    p.rech_borderau(1);
    // Nothing is selected this time, so the jacket's record must keep its text and flag as they
    // were.
    p.valide_retours();
  });
  EXPECT_EQ(article("2612", 2).texte, avant.texte);
  EXPECT_EQ(article("2612", 2).drapeau, " ");

  // Leaving with lines shown asks first.
  ecran([&](pressing& p) {
    p.rech_borderau(1);
    reponse = 4;
    // Lines are on the grid, so leaving asks first. A refusal keeps the screen loaded, and the
    // second call with yes closes it.
    p.quitte_sans_valider();
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(messages.back(), "ON|Confirmez la sortie sans validation ?");
    reponse = 6;
    p.quitte_sans_valider();
    EXPECT_FALSE(p.loaded());
  });
}


TEST_F(SuiviPressing, AMonthOfMoreLinesThanTheGridStopsTheSearchWhenItIsFull) {
  // 1005 items are more than the grid holds: it has 1001 rows with the heading. The search fills
  // the rows, stops with a message and does not enlarge the grid.
  depose({2026, 12, 2}, 5, std::vector<std::string>(1005, kVeste));
  ecran([&](pressing& p) {
    p.rech_borderau(5);
    EXPECT_EQ(p.lignes(), pressing::nombre_lignes);
    EXPECT_EQ(messages, std::vector<std::string>{"Trop de lignes, fractionnez votre recherche !"});
    EXPECT_EQ(p.g1.rows(), 1001);
  });
}

}  // namespace
