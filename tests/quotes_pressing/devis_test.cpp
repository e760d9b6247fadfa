// Quotes: the month files and their numbering (also from two posts at once), the editor's save,
// totals, cell entries, line deletion and invoiced lock, the hand-over of a quote to the sales
// screen with its stock moves, and the list by month with its copy.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/documents/GES_FACT.h"
#include "common/integrity/Modclclry.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "platform/ui/pointers.h"
#include "tests/support/numeros_coupure.h"
#include "tests/support/postes.h"
#include "tests/support/reponses_message.h"
#include "tests/support/tempdir.h"
#include "till/customer_tools/cclifa.h"
#include "till/held_tickets/secoupure.h"
#include "till/quotes_pressing/devis01.h"
#include "till/quotes_pressing/devis_transfert.h"
#include "till/quotes_pressing/devismenu.h"
#include "till/quotes_pressing/devismod.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

// The whole text is compared, so any change of wording in the editor shows up as a failed
// comparison.
constexpr const char* kFacture = "Ce document a été facturé, vous ne pouvez plus le modifier !";
// Not an empty string, because in the cell-entry cases an empty entry means that no box is
// expected at all.
constexpr const char* kAnnule = "#ANNULE#";

// One grid row as texts, in the order of columns 0 to 5. Texts rather than numbers let a test
// check the decimals shown: "24.700" and "24.70" differ.
struct LigneGrille {
  std::string reference, libelle, quantite, prix, total, famille;
};

// Each test gets new folders, new globals and its own clock. Inside the tests the bare name Devis
// means this fixture, which is why the quote structure is written devismod::Devis.
class Devis : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  testsupport::TempDir programme;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<std::string> saisies;  // answers of the entry boxes, in order; kAnnule cancels
  int reponse_question = 6;         // 6 "Oui", 4 "Non"
  bool confirme = true;             // the double confirmation's answer
  // The clock set in SetUp reads this member at each call, so a test changes the current date by
  // assigning to it, even between two screens.
  dates::DateTime maintenant{{2024, 3, 5}, 10, 15, 0};

  // The globals are reset first, then the paths are set, then the parameters are opened. A new
  // global needed by a test must be assigned after the reset, or it is wiped.
  void SetUp() override {
    branche_ecran_vente();
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.format_montant = "0.00";
    // The index is the family letter's rank: A is 0, B is 1, C is 2. Rate 0 is not assigned here,
    // and the hand-over test sees family A at 00.00.
    g.tab_taux_tva[1] = 20;   // family B
    g.tab_taux_tva[2] = 5.5;  // family C
    g.ticket_vide = -1;
    g.date_du_jour_2 = "05-03-2024";
    dates::set_clock([this] { return maintenant; });
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(212, "Julie"));
    // With 41 stored here, the next document number given is 42, the ticket number that the
    // hand-over tests expect.
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(9, "41"));
    // The queues are used after this call: a test fills saisies just before it opens a screen and
    // reads messages once the screen is closed.
    testsupport::repond_messages_et_saisies(*host, messages, saisies, kAnnule, reponse_question);
    // The count of -1 keeps this answer in place for repeated calls; the other responders of these
    // tests are registered anew for each showing unless they also pass -1.
    host->respond("doubleoui", [this](ui::Driver& d) {
      // The dialog gives its answer through g.msg_texte, so the text is set before the form
      // unloads and control returns to the caller. An empty text is a refusal.
      g.msg_texte = confirme ? "OUI" : "";
      d.form().unload();
    }, -1);
  }
  // Runs before the fixture's members are destroyed, so the data files are closed while their
  // temporary folders still exist. The editor is unloaded first in case a failed test left it
  // open.
  void TearDown() override {
    if (ui::the<devis01>().loaded()) ui::the<devis01>().unload();
    devismod::fichier_devis().close();
    devismod::fichier_devis_courant().close();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    GES_CLI::fichier_clients().close();
    CAIS_INI::ferme_parametres();
    // The screens registered by tests are lambdas, one of which holds a reference to a local
    // counter; it must not stay registered after its test.
    CAISSE::enregistre_ecran("lit_cli", nullptr);
    ui::set_screen_pointer(ui::vbDefault);
    // The clock lambda holds this fixture's address and would dangle in the next test.
    dates::set_clock(nullptr);
  }

  // The month is written as month then year on two digits each: "0324" is March 2024.
  std::string chemin(const std::string& mois) const { return donnees.file(devismod::nom_fichier_devis(mois)); }
  // Reads the month file through its own handle, so it sees what was written and not what a screen
  // holds. Freed entries are returned too.
  std::vector<enr_devis> entrees(const std::string& mois) const {
    recfile::File f(chemin(mois), 256);
    std::vector<enr_devis> v;
    const long n = devismod::nombre_entrees(f);
    // Record 1 is the file's head with the number of entries, hence the shift by one: entry 1 is
    // record 2, entry 3 is record 4.
    for (long k = 1; k <= n; ++k) v.push_back(enr_devis::read(f, k + 1));
    return v;
  }
  // Gives the file's layout as one letter per entry, in file order and with all quotes mixed:
  // "EFL" is a header, a footer and one line. X marks a freed entry.
  std::string genres(const std::string& mois) const {
    std::string s;
    for (const enr_devis& e : entrees(mois)) s += e.type_enr;
    return s;
  }

  // Shows the editor on quote `numero` of `mois`; `fait` runs on the loaded screen, which is
  // then closed without a save unless `fait` closed it.
  void editeur(const std::string& mois, int32_t numero, const std::function<void(devis01&)>& fait) {
    // The editor takes its quote from these two globals, so they are set before it is shown. They
    // keep their values afterwards.
    g.mois_devis = mois;
    g.numero_devis = numero;
    // Capturing by reference is enough here: show_modal runs the responder and returns only once
    // the screen is closed, while `fait` is still alive.
    host->respond("devis01", [&](ui::Driver&) {
      devis01& f = ui::the<devis01>();
      fait(f);
      if (f.loaded()) f.unload();
    });
    ui::the<devis01>().show_modal();
  }
  // Sets the cells directly, without the entry boxes and without any total. A test that needs the
  // totals calls calcul_ttc afterwards.
  static void pose(devis01& f, int r, const LigneGrille& l) {
    const std::string cellules[] = {l.reference, l.libelle, l.quantite, l.prix, l.total, l.famille};
    for (int c = 0; c < 6; ++c) f.g1.set_text_matrix(r, c, cellules[c]);
  }
  // double_clic_grille takes no position: it works on the grid's current cell, so row and column
  // are set first.
  static void double_clic(devis01& f, int r, int c) {
    f.g1.set_row(r);
    f.g1.set_col(c);
    f.double_clic_grille();
  }
  // A quote written straight into the month file: its header, footer and `lignes` labels.
  static void ecrit(const std::string& mois, int32_t numero, const std::string& date, double total,
                    double ticket, const std::vector<std::string>& lignes) {
    // The month stays selected in g.mois_devis after the call. The assertions below leave only
    // this helper, so the calling test goes on even when the write fails.
    g.mois_devis = mois;
    ASSERT_TRUE(devismod::ouvre_fichier_devis());
    std::vector<devismod::Remplit> r = {
        [&](enr_devis& e) {
          e.type_enr = "E";
          e.reference = date;
          e.montant = total;
        },
        [&](enr_devis& e) {
          e.type_enr = "F";
          e.texte = "Client " + std::to_string(numero);
          // The footer's amount is not money but the ticket number: 0 for a quote not yet
          // invoiced, 42 for one that became ticket 42 and is locked.
          e.montant = ticket;
        }};
    for (const std::string& l : lignes)
      r.push_back([l](enr_devis& e) {
        e.type_enr = "L";
        e.texte = l;
        e.montant = 1;
        e.quantite = 1;
        e.code = "B";
      });
    // The fillers run inside this call, one per entry and in this order: header, footer, then the
    // lines.
    ASSERT_TRUE(devismod::reecrit_devis(devismod::fichier_devis(), numero, r));
  }
  // Counterpart of `editeur` for the list: `fait` runs on the loaded list, which is then closed
  // unless it closed itself.
  void liste(const std::function<void(devismenu&)>& fait) {
    host->respond("devismenu", [&](ui::Driver&) {
      devismenu& m = ui::the<devismenu>();
      fait(m);
      if (m.loaded()) m.ferme_liste();
    });
    ui::the<devismenu>().show_modal();
  }
};

// ---- Month files and numbering

TEST_F(Devis, FinWritesTheHeaderFooterAndLinesAtTheirPlaces) {
  // The number is left in g.numero_devis. No last number is stored in a new folder, so counting
  // starts at 1.
  ASSERT_TRUE(devismod::numero_devis_suivant());
  ASSERT_EQ(g.numero_devis, 1);
  editeur("0324", 1, [&](devis01& f) {
    EXPECT_EQ(f.Text1.text(), "05-03-2024");
    EXPECT_EQ(f.Label13.caption(), "0.00 ");
    // The list counts from 0, so index 2 is user 3, found below in the header as "03 ".
    f.Combo1.pick(2);
    pose(f, 1, {"A1", "Vis", "2.00", "6.00", "12.00", "B"});
    pose(f, 2, {"A2", "", "1.00", "3.00", "3.00", "B"});  // no label: totalled, never written
    f.calcul_ttc();
    f.bt_prog[0].user_click();
  });
  recfile::File f(chemin("0324"), 256);
  // Three entries: header, footer and the one line with a label. The second line is missing from
  // the count although its 3.00 is in the total of 15.00.
  EXPECT_EQ(recfile::get_i32(f.read(1), 139), 3);
  const std::string e = f.read(2);
  // These offsets pin the record layout on disk, counted from 0: date on 15 characters, total as
  // an 8-byte number at 127, user at 135, type at 138, quote number at 139, line end at 237.
  // Moving a field would make existing month files unreadable.
  EXPECT_EQ(e.substr(0, 15), "05-03-2024     ");
  EXPECT_DOUBLE_EQ(recfile::get_f64(e, 127), 15.0);
  EXPECT_EQ(e.substr(135, 3), "03 ");
  EXPECT_EQ(e.substr(138, 1), "E");
  EXPECT_EQ(recfile::get_i32(e, 139), 1);
  EXPECT_EQ(e.substr(237, 2), "\r\n");
  EXPECT_EQ(genres("0324"), "EFL");
  // Entry 1 is the footer. With no customer name entered, the quote is named after the date and
  // time of the clock.
  EXPECT_EQ(txt::trim(txt::left(entrees("0324")[1].texte, 40)), "Devis du 05-03-2024 à 10:15");
  EXPECT_EQ(txt::trim(entrees("0324")[2].texte), "Vis");
}

TEST_F(Devis, ARewriteFreesItsEntriesAndReusesThemBeforeAppending) {
  const auto sauve = [&](int lignes, int32_t numero = 7) {
    std::vector<std::string> l;
    for (int i = 1; i <= lignes; ++i) l.push_back("Ligne " + std::to_string(i));
    ecrit("0324", numero, "05-03-2024", 10, 0, l);
  };
  // Five lines take 7 entries with the header and footer. The rewrite with two lines fills the
  // first 4 and turns the other 3 into X.
  sauve(5);
  sauve(2);
  EXPECT_EQ(genres("0324"), "EFLLXXX");
  sauve(1, 8);  // another quote's entries come after
  // Quote 7 now needs 8 entries: it takes back its 7 places and adds the eighth at the end, after
  // the 3 of quote 8. Quote 8 did not take the freed entries, which still carry number 7.
  sauve(6);
  EXPECT_EQ(genres("0324"), "EFLLLLLEFLL");
  const std::vector<enr_devis> v = entrees("0324");
  EXPECT_EQ(v.back().numero, 7);
  EXPECT_EQ(v[7].numero, 8);
  // The sixth line lies beyond another quote's entries; reading back must still find it and keep
  // the line order.
  const devismod::Devis d = devismod::lit_devis(devismod::fichier_devis(), 7);
  ASSERT_EQ(d.lignes.size(), 6u);
  EXPECT_EQ(txt::trim(d.lignes[5].texte), "Ligne 6");
}

// Two posts taking numbers and rewriting their quotes in one month file at once: no number is
// given twice and no entry of one post is written over by the other.
TEST_F(Devis, TwoPostsNumberAndRewriteWithoutLosingAnything) {
  const int tours = 12;
  g.mois_devis = "0324";
  testsupport::en_parallele(2, [&](int p) {
    // Each post closes and reopens the parameters and opens the month file itself, so that both
    // work on their own opened files.
    CAIS_INI::ferme_parametres();
    if (!CAIS_INI::ouvre_parametres() || !devismod::ouvre_fichier_devis()) return 1;
    int erreurs = 0;
    for (int i = 0; i < tours; ++i) {
      if (!devismod::numero_devis_suivant()) ++erreurs;
      std::vector<devismod::Remplit> r = {[](enr_devis& e) { e.type_enr = "E"; }, [](enr_devis& e) { e.type_enr = "F"; }};
      // The number of lines runs 1, 2, 3, 4 and starts again, so the rewrites both free entries
      // and take them back while the other post appends.
      for (int k = 0; k <= i % 4; ++k)
        r.push_back([p, i, k](enr_devis& e) {
          // p, i and k are copied into the filler because it runs later, in reecrit_devis, when
          // the loop's k no longer exists.
          e.type_enr = "L";
          e.texte = std::to_string(p) + "-" + std::to_string(i) + "-" + std::to_string(k);
        });
      // The quote number is fixed for each post, 100 or 101, and does not depend on the number
      // just taken: numbering and rewriting are checked separately.
      if (!devismod::reecrit_devis(devismod::fichier_devis(), 100 + p, r)) ++erreurs;
    }
    devismod::fichier_devis().close();
    CAIS_INI::ferme_parametres();
    return erreurs;
  });
  // Two posts of 12 turns must leave 24. Had both received the same number once, the counter would
  // stop lower.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(devismod::p_dernier_devis)), std::to_string(2 * tours));
  ASSERT_TRUE(devismod::ouvre_fichier_devis());
  for (int p = 0; p < 2; ++p) {
    const devismod::Devis d = devismod::lit_devis(devismod::fichier_devis(), 100 + p);
    EXPECT_TRUE(d.a_entete && d.a_pied);
    // The last turn is i = 11, and 11 % 4 + 1 gives 4 lines, the longest form. All of them must
    // come from that turn.
    ASSERT_EQ(d.lignes.size(), static_cast<size_t>((tours - 1) % 4 + 1));
    for (size_t k = 0; k < d.lignes.size(); ++k)
      EXPECT_EQ(txt::trim(d.lignes[k].texte), std::to_string(p) + "-" + std::to_string(tours - 1) + "-" + std::to_string(k));
  }
  // An entry overwritten by a mixed-up write could carry another number or none.
  for (const enr_devis& e : entrees("0324")) EXPECT_TRUE(e.numero == 100 || e.numero == 101);
}

// ---- Editor

TEST_F(Devis, TotalsSplitByRateOnTheQuotesOwnSlots) {
  struct Cas {
    std::vector<std::pair<std::string, std::string>> lignes;  // total, family
    std::string ht, tva, ttc;
  };
  // Totals include tax, which is taken out rate by rate. Third case: 10.00 at 20 % is 8.33 + 1.67,
  // 10.55 at 5.5 % is 10.00 + 0.55, together 18.33 + 2.22 = 20.55. The line with an empty total
  // adds nothing.
  const std::vector<Cas> cas = {
      {{{"12.00", "B"}, {"10.00", "B"}}, "18.33 ", "3.67 ", "22.00 "},
      {{{"10.00", ""}}, "10.00 ", "0.00 ", "10.00 "},  // a blank family is taxed at 0 %
      {{{"10.00", "B"}, {"10.55", "C"}, {"", "B"}}, "18.33 ", "2.22 ", "20.55 "},
  };
  // Values that no quote here could produce are put in the shared tax globals. They must come out
  // unchanged, since a quote's totals may not disturb those of a ticket.
  g.nb_taux_presents = 1;
  g.taux_presents[1] = 10;
  g.cumul_tva_base[1] = 99;
  for (const Cas& c : cas) {
    editeur("0324", 1, [&](devis01& f) {
      int r = 0;
      for (const auto& [total, famille] : c.lignes) pose(f, ++r, {"", "L", "", "", total, famille});
      f.calcul_ttc();
      EXPECT_EQ(f.Label9.caption(), c.ht);
      EXPECT_EQ(f.Label11.caption(), c.tva);
      EXPECT_EQ(f.Label13.caption(), c.ttc);
    });
  }
  EXPECT_EQ(g.nb_taux_presents, 1);
  EXPECT_EQ(g.cumul_tva_base[1], 99);
}

TEST_F(Devis, CellEntriesByColumn) {
  struct Cas {
    std::string format;
    int colonne;
    std::string saisie;  // kAnnule cancels; "" asks nothing
    LigneGrille attendue;
  };
  const LigneGrille depart{"A1", "Vis", "2.00", "12.35", "24.70", "B"};
  // In the first case the entered 12.346 is rounded to 12.35 before it is multiplied: 2 x 12.35 =
  // 24.700, where the unrounded price would give 24.692. The price keeps two decimals while the
  // total follows format_montant. A family is trimmed and put in capitals.
  const std::vector<Cas> cas = {
      {"0.000", 3, "12.346", {"A1", "Vis", "2.00", "12.35", "24.700", "B"}},
      {"0.000", 2, "3", {"A1", "Vis", "3.00", "12.35", "37.050", "B"}},
      {"0.00", 1, "Vis inox", {"A1", "Vis inox", "2.00", "12.35", "24.70", "B"}},
      {"0.00", 5, " c ", {"A1", "Vis", "2.00", "12.35", "24.70", "C"}},
      {"0.00", 1, kAnnule, depart},
      {"0.00", 2, kAnnule, depart},
      {"0.00", 4, "", depart},
      {"0.00", 0, "", depart},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.colonne) + " " + c.saisie);
    g.format_montant = c.format;
    messages.clear();
    if (!c.saisie.empty()) saisies = {c.saisie};
    editeur("0324", 1, [&](devis01& f) {
      pose(f, 1, depart);
      double_clic(f, 1, c.colonne);
      const std::string cellules[] = {c.attendue.reference, c.attendue.libelle, c.attendue.quantite,
                                      c.attendue.prix,      c.attendue.total,   c.attendue.famille};
      for (int k = 0; k < 6; ++k) EXPECT_EQ(f.g1.text_matrix(1, k), cellules[k]) << k;
      // `pose` computes no total and calcul_ttc is not called here, so the double click itself
      // refreshes the total, even when the entry is cancelled or none is asked.
      EXPECT_EQ(f.Label13.caption(), c.attendue.total + " ");
    });
    // A cancelled entry still counts as one box shown. Columns 0 and 4, reference and total, show
    // none.
    EXPECT_EQ(messages.size(), c.saisie.empty() ? 0u : 1u);
  }
  // A text line (no reference) edits its label from any column.
  saisies = {"Livraison"};
  editeur("0324", 1, [&](devis01& f) {
    pose(f, 1, {"", "Note", "", "", "", ""});
    double_clic(f, 1, 4);
    EXPECT_EQ(f.g1.text_matrix(1, 1), "Livraison");
  });
  // An entry box is recorded as its prompt, a bar, then the value it proposes, here the old label.
  EXPECT_EQ(messages.back(), "Entrez le libellé ?|Note");
}

TEST_F(Devis, DeletingARowMovesTheNextOnesUpAndLeavesAnNRow) {
  editeur("0324", 1, [&](devis01& f) {
    for (int r = 1; r <= 5; ++r) pose(f, r, {"", "L" + std::to_string(r), "", "", "1.00", "B"});
    // The button only arms the deletion, shown by the question pointer. The next double click then
    // deletes its row instead of editing the cell.
    f.bt_prog[5].user_click();
    EXPECT_EQ(ui::screen_pointer(), ui::vbArrowQuestion);
    double_clic(f, 3, 1);
    EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);
    // Rows 1 and 2 keep their labels; from row 3 on, row r shows the former r + 1, so row 3 holds
    // L4 and row 4 holds L5.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(f.g1.text_matrix(r, 1), "L" + std::to_string(r < 3 ? r : r + 1));
    EXPECT_EQ(f.g1.text_matrix(5, 1), "");
    // The row that comes in at the bottom of the grid carries "n" in its reference column. It has
    // no label, so the save below writes four lines only.
    EXPECT_EQ(f.g1.text_matrix(200, 0), "n");
    EXPECT_EQ(f.Label13.caption(), "4.00 ");
    f.bt_prog[0].user_click();
  });
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'effacement de la ligne L3 ?"});
  EXPECT_EQ(genres("0324"), "EFLLLL");
}

TEST_F(Devis, AnInvoicedQuoteRefusesItsChangesButFinSavesIt) {
  ecrit("0324", 4, "01-03-2024", 1, 42, {"Vis"});
  editeur("0324", 4, [&](devis01& f) {
    EXPECT_EQ(f.Text10.text(), "00042");
    f.bt_prog[5].user_click();
    // The refused button must not have armed the deletion: this double click asks for an edit and
    // is refused in its turn. With the buttons for customer and hand-over, that makes the four
    // messages.
    double_clic(f, 1, 1);
    f.bt_prog[7].user_click();
    f.bt_prog[2].user_click();
    EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);
    EXPECT_EQ(f.g1.text_matrix(1, 1), "Vis");
    f.bt_prog[0].user_click();
  });
  EXPECT_EQ(messages, std::vector<std::string>(4, kFacture));
  const devismod::Devis d = devismod::lit_devis(devismod::fichier_devis(), 4);
  // The save keeps the ticket number in the footer; losing it would unlock the quote.
  EXPECT_EQ(d.pied.montant, 42);
  EXPECT_EQ(genres("0324"), "EFL");
}

TEST_F(Devis, TheChosenCustomerFillsTheAddress) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche c;
  c.nom = "DUPONT";
  c.adresse_1 = "3 rue des Lilas";
  c.adresse_3 = "75011 Paris";
  // The title sits at offset 70 of this zone and is put before the name: "M. DUPONT". The other
  // customer test leaves the zone alone and gets the bare name.
  c.zone_compte = std::string(70, ' ') + "M.";
  // Customer 7 is record 8, since record 1 is the file's head.
  ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 8));
  // Stands in for the customer search, which answers through g.texte_travail: the name padded to
  // 80 characters, a colon, then the customer number.
  CAISSE::enregistre_ecran("lit_cli", [] { g.texte_travail = txt::pad_right("DUPONT", 80) + ":" + "7"; });
  editeur("0324", 1, [&](devis01& f) {
    f.bt_prog[7].user_click();
    EXPECT_EQ(f.Text7[0].text(), "M. DUPONT");
    EXPECT_EQ(f.Text7[1].text(), "3 rue des Lilas");
    EXPECT_EQ(f.Text7[3].text(), "75011 Paris");
    EXPECT_EQ(f.Label14.caption(), "7");
  });
  EXPECT_EQ(g.nb_clients, 7);
}

// ---- Hand-over to the sales screen

TEST_F(Devis, ValiderHandsTheQuoteToTheSalesScreen) {
  // The quote exists beforehand without lines or ticket number, so the hand-over has a footer in
  // which to mark it invoiced.
  ecrit("0324", 12, "05-03-2024", 0, 0, {});
  editeur("0324", 12, [&](devis01& f) {
    f.Combo1.pick(2);
    pose(f, 1, {"A1", "Vis", "2.00", "6.00", "12.00", "B"});
    pose(f, 2, {"", "Pose comprise", "", "", "", ""});
    pose(f, 3, {"A2", "Ecrou", "1.00", "10.00", "10.00", "B"});
    pose(f, 4, {"A3", "Remise fidélité", "1.00", "-5.00", "-5.00", "A"});
    pose(f, 5, {"A4", "Rondelle", "1.00", "10.55", "10.55", "C"});
    f.calcul_ttc();
    f.bt_prog[2].user_click();
    EXPECT_FALSE(f.loaded());
  });
  // The editor's signal to its caller that a ticket was handed over; the list relies on it to
  // close.
  EXPECT_EQ(g.texte_travail, "OK-TRANS");
  EXPECT_EQ(g.numero_ticket, 42);
  const formcais1& s = ui::the<formcais1>();
  EXPECT_TRUE(s.sig_attente.visible());
  std::vector<std::string> liste;
  for (int i = 0; i < s.List1.list_count(); ++i) liste.push_back(s.List1.list(i));
  // The total is 12.00 + 10.00 - 5.00 + 10.55 = 27.55. The rates come in the order the lines bring
  // them in: B, A, C. "Pose comprise" has no reference and is not handed over. A negative price
  // shows its sign before the amount and keeps it after #U.
  const std::vector<std::string> attendu = {
      "#numti:05-03-2024 - N° : 00042",
      "#carte:0",
      "#utili:000003",
      "#total:27.55",
      "#mmres:",
      "#noten:",
      "#gabon:",
      "#rectv:     20.00     18.33      3.67",
      "#rectv:     00.00     -5.00      0.00",
      "#rectv:     05.50     10.00      0.55",
      "#okpli:Ok pour les lignes",
      "Devis",
      "N°12/03-2024",
      "Vis                 +   12.00 B        #U6.00#Q2.00 #RA1",
      "Ecrou               +   10.00 B        #U10.00#Q1.00 #RA2",
      "Remise fidélité     -    5.00 A        #U-5.00#Q1.00 #RA3",
      "Rondelle            +   10.55 C        #U10.55#Q1.00 #RA4",
  };
  EXPECT_EQ(liste, attendu);
  const devismod::Devis d = devismod::lit_devis(devismod::fichier_devis(), 12);
  EXPECT_EQ(d.pied.montant, 42);
  // `mid` counts from 1: the ticket's date starts at character 81 of the footer's second text.
  EXPECT_EQ(txt::mid(d.pied.texte_suite, 81, 10), "05-03-2024");
}

// A quote for a customer turned into a ticket and invoiced (F10): the ticket carries the quote's
// customer, and the invoice's customer dialog comes up with that customer's name and address,
// locked, without asking for a customer again, even where the shop starts the dialog with a
// customer search (parameter 26).
TEST_F(Devis, TheQuotesCustomerReachesTheInvoiceOfItsTicket) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche c;
  c.code = "0007";
  c.nom = "Durand Sophie";
  c.adresse_1 = "3 rue des Lilas";
  c.adresse_3 = "75011 Paris";
  ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 8));
  // The head record holds the number of customers; it is raised to 7 to match the record written
  // directly above, which did not update it.
  enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
  tete.nb_fiches = 7;
  ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
  int recherches = 0;
  CAISSE::enregistre_ecran("lit_cli", [&] {
    ++recherches;
    g.texte_travail = txt::pad_right("Durand Sophie", 80) + ":7";
  });
  ecrit("0324", 12, "05-03-2024", 0, 0, {});
  editeur("0324", 12, [&](devis01& f) {
    f.bt_prog[7].user_click();
    EXPECT_EQ(f.Text7[0].text(), "Durand Sophie");
    pose(f, 1, {"A1", "Brushing", "1.00", "25.00", "25.00", "B"});
    f.calcul_ttc();
    f.bt_prog[2].user_click();
  });
  ASSERT_EQ(g.texte_travail, "OK-TRANS");
  formcais1& s = ui::the<formcais1>();
  // Takes the handed-over list into the current ticket, as for a held ticket. The customer's
  // number and name reach the globals here, and the invoice reads them later.
  s.recupere_ticket_attente();
  EXPECT_EQ(g.rang_client_ticket, 7);
  EXPECT_EQ(g.nom_client_ticket, "Durand Sophie");
  s.bascule_mode_facture();
  ASSERT_TRUE(ticket::courant().facture());

  // The invoice of ticket 42, as its validation prints it.
  recherches = 0;
  g.option_commande_auto = 1;
  g.date_document = "05-03-2024";
  g.num_ticket_document = 42;
  // The invoice code opens its dialog through this replaceable function. It is connected to the
  // real form here and set back to doing nothing after the printing.
  GES_FACT::dialogue_client_facture() = [] { ui::the<cclifa>().show_modal(); };
  std::string nom, adresse;
  bool verrouille = false;
  host->respond("cclifa", [&](ui::Driver& d) {
    nom = d.text("Text1");
    adresse = d.text("Text2");
    verrouille = !d.control("Text1").enabled();
    d.click("bt_prog", 0);
  });
  GES_FACT::imprime_facture();
  GES_FACT::dialogue_client_facture() = [] {};
  CAISSE::ferme_factures_periode();
  // Zero means the responder was used, so the dialog did open.
  EXPECT_EQ(host->pending_responders("cclifa"), 0);
  EXPECT_EQ(nom, "Durand Sophie");
  EXPECT_EQ(adresse, "3 rue des Lilas");
  EXPECT_TRUE(verrouille);
  EXPECT_EQ(recherches, 0);
  EXPECT_EQ(txt::trim(g.fiche_facture.nom), "Durand Sophie");
  EXPECT_EQ(txt::trim(g.fiche_facture.code), "0007");
}

// The quote turned into a ticket, stopped at each of its writes: a ticket number the store gave is
// in the power-cut journal already, so that the next start offers the ticket back or voids it.
TEST_F(Devis, ATransformationStoppedAnywhereLeavesNoNumberWithoutItsPowerCutEntry) {
  // Runs before a new attempt. Rewriting the quote with ticket 0 removes the invoiced lock of an
  // earlier attempt, and deleting the journal keeps an old entry from passing for the new one.
  const auto prepare = [&] {
    ecrit("0324", 12, "05-03-2024", 0, 0, {});
    std::filesystem::remove(secoupure::chemin_journal());
  };
  const auto travail = [&] {
    editeur("0324", 12, [&](devis01& f) {
      pose(f, 1, {"A1", "Vis", "2.00", "6.00", "12.00", "B"});
      f.calcul_ttc();
      f.bt_prog[2].user_click();
    });
  };
  testsupport::chaque_numero_a_son_entree(prepare, travail);
  EXPECT_EQ(g.texte_travail, "OK-TRANS");
}

TEST_F(Devis, HandedOverTextsOfUsersAndLines) {
  editeur("0324", 3, [&](devis01& f) {
    const std::vector<std::string> t = f.textes_transfert(7);
    // With no user picked, the user text carries zeros instead of being left out, so the texts
    // after it keep their positions.
    EXPECT_EQ(t[2], "#utili:000000");
  });
  struct Cas {
    std::string libelle;
    double montant;
    std::string apres_u, attendu;
  };
  // The label takes exactly 20 characters, an accented letter counting as one: "Remise fidélité"
  // gets 5 blanks, the long label is cut after "plus". The amount follows the sign, right-aligned
  // on 8 characters.
  const std::vector<Cas> cas = {
      {"Remise fidélité", -5, "-5.00#Q1.00 #RR1", "Remise fidélité     -    5.00 A        #U-5.00#Q1.00 #RR1"},
      {"Un libellé bien plus long que vingt", 1234.5, "1234.50#Q1.00 #RX",
       "Un libellé bien plus+ 1234.50 A        #U1234.50#Q1.00 #RX"},
  };
  for (const Cas& c : cas) EXPECT_EQ(transfert_ticket::ligne_ticket(c.libelle, c.montant, "A", c.apres_u), c.attendu);
}

TEST_F(Devis, StockLeavesOnlyTheArticlesThatKeepIt) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  struct Cas {
    std::string reference;
    char marque;
    float stock, sorties;
    std::string derniere_vente;
  };
  // Selling 3 of a stock of 10 leaves 7. Only the mark '1' keeps the article out: its stock,
  // issues and last sale date do not move. A blank mark counts as keeping stock.
  const std::vector<Cas> cas = {
      {"M2", '2', 7, 3, "05-03-2024"},
      {"M0", '0', 7, 3, "05-03-2024"},
      {"MB", ' ', 7, 3, "05-03-2024"},
      {"M1", '1', 10, 0, ""},
  };
  std::vector<int32_t> numeros;
  for (const Cas& c : cas) {
    const int32_t n = GES_ART::cree_article(c.reference);
    ASSERT_GT(n, 0);
    numeros.push_back(n);
    ASSERT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) {
      a.stock = 10;
      // The mark is the character at offset 99 of the zone, hence the 99 blanks before it.
      a.zone_infos = std::string(99, ' ') + c.marque + "1";
    }));
  }
  // Remembers whether this file was there before the hand-over, which must neither create nor
  // remove it.
  const long mouvements = std::filesystem::exists(donnees.file("W_MULTS7.WDO"));
  editeur("0324", 2, [&](devis01& f) {
    int r = 0;
    for (const Cas& c : cas) pose(f, ++r, {c.reference, "Article " + c.reference, "3.00", "1.00", "3.00", "B"});
    pose(f, ++r, {"INCONNU", "Inconnu", "1.00", "1.00", "1.00", "B"});
    f.calcul_ttc();
    f.bt_prog[2].user_click();
  });
  for (size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(cas[i].reference);
    const enr_article a = enr_article::read(gesart::fichier_articles(), numeros[i] + 1);
    EXPECT_EQ(a.stock, cas[i].stock);
    EXPECT_EQ(a.cumul_sorties, cas[i].sorties);
    EXPECT_EQ(txt::trim(a.date_sortie), cas[i].derniere_vente);
  }
  const formcais1& s = ui::the<formcais1>();
  // A reference missing from the article file moves no stock, but its line is still handed over.
  EXPECT_TRUE(txt::starts_with(s.List1.list(s.List1.list_count() - 1), "Inconnu"));
  EXPECT_EQ(std::filesystem::exists(donnees.file("W_MULTS7.WDO")), mouvements != 0);
}

TEST_F(Devis, ValiderStopsBeforeTheNumber) {
  struct Cas {
    double ticket_en_cours;
    bool confirme;
    std::vector<std::string> messages;
  };
  // The first case is stopped by the ticket in progress, with a message; the second by the refused
  // confirmation, with none.
  const std::vector<Cas> cas = {
      {5, true, {"Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !"}},
      {0, false, {}},
  };
  for (const Cas& c : cas) {
    g.total_ticket = c.ticket_en_cours;
    confirme = c.confirme;
    messages.clear();
    editeur("0324", 9, [&](devis01& f) {
      pose(f, 1, {"A1", "Vis", "1.00", "1.00", "1.00", "B"});
      f.bt_prog[2].user_click();
      EXPECT_TRUE(f.loaded());
      EXPECT_EQ(f.Text10.text(), "");
    });
    EXPECT_EQ(messages, c.messages);
    // Nothing was saved on the way: quote 9 has no entry in the month file.
    EXPECT_EQ(genres("0324"), "");
  }
  // Asking for the number uses it up, so this is checked once, after both cases. 42 shows that
  // neither attempt took one.
  EXPECT_EQ(Modclclry::numero_document_suivant(), 42);
}

// ---- List by month

TEST_F(Devis, ANewMonthListsFiftyEmptyRowsAndGetsItsFile) {
  liste([&](devismenu& m) {
    // The heading row and fifty empty rows.
    EXPECT_EQ(m.g1.rows(), 51);
    EXPECT_EQ(m.g1.text_matrix(1, 1), "");
    EXPECT_EQ(m.List1.list_count(), 12);
    EXPECT_EQ(m.List1.list(m.List1.list_index()), "Mars");
    EXPECT_EQ(m.List2.list(0), "2013");
    EXPECT_EQ(m.List2.list(m.List2.list_index()), "2024");
    EXPECT_EQ(m.caption(), "Gestion des Devis");
  });
  EXPECT_TRUE(std::filesystem::exists(chemin("0324")));
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(devismod::p_nom_bouton)), "Devis");
}

TEST_F(Devis, TheListShowsOneRowPerQuote) {
  // Quote 2 gets a large amount with three decimals to check that the list shows two, 1234567.89,
  // even when format_montant is "0.000".
  for (int n = 1; n <= 60; ++n) ecrit("0324", n, "02-03-2024", n == 2 ? 1234567.891 : n, 0, {});
  for (const char* format : {"0.00", "0.000"}) {
    g.format_montant = format;
    liste([&](devismenu& m) {
      // With more than fifty quotes the grid grows: heading, 60 quotes and one empty row at the
      // end, row 61.
      EXPECT_EQ(m.g1.rows(), 62);
      EXPECT_EQ(m.g1.text_matrix(2, 0), "02-03-2024");
      EXPECT_EQ(m.g1.text_matrix(2, 1), "2              ");
      EXPECT_EQ(m.g1.text_matrix(2, 2), "Client 2");
      EXPECT_EQ(m.g1.text_matrix(2, 3), "1234567.89");
      EXPECT_EQ(m.g1.text_matrix(60, 3), "60.00");
      EXPECT_EQ(m.g1.text_matrix(2, 4), "");
      EXPECT_EQ(m.g1.text_matrix(61, 1), "");
    });
  }
}

TEST_F(Devis, ACopyOfAnInvoicedQuoteIsANewQuoteOfTheCurrentMonth) {
  ecrit("0224", 5, "10-02-2024", 30, 42, {"Vis", "Ecrou"});
  // The quote was written directly, without taking a number, so the counter is set by hand; the
  // copy then gets 6.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(devismod::p_dernier_devis, "5"));
  liste([&](devismenu& m) {
    // Index 1 is February. Moving the selection does not load the month by itself, so lit_devis
    // follows.
    m.List1.set_list_index(1);
    m.lit_devis();
    ASSERT_EQ(m.g1.text_matrix(1, 2), "Client 5");
    // Arms the copy, shown by the pointer; the next double click copies the quote instead of
    // opening it, and the list moves to the current month.
    m.bascule_copie();
    EXPECT_EQ(ui::screen_pointer(), ui::vbUpArrow);
    m.double_clic_grille(1);
    EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);
    EXPECT_EQ(m.List1.list(m.List1.list_index()), "Mars");
    EXPECT_EQ(m.g1.text_matrix(1, 0), "05-03-2024");
    EXPECT_EQ(txt::trim(m.g1.text_matrix(1, 1)), "6");
    EXPECT_EQ(m.g1.text_matrix(1, 2), "");
  });
  // Header and lines are copied but not the footer, which holds the customer and the ticket
  // number. The copy is therefore nameless and not invoiced, while the total of 30 stays in its
  // header.
  EXPECT_EQ(genres("0324"), "ELL");
  EXPECT_EQ(genres("0224"), "EFLL");
  g.mois_devis = "0324";
  ASSERT_TRUE(devismod::ouvre_fichier_devis());
  const devismod::Devis d = devismod::lit_devis(devismod::fichier_devis(), 6);
  EXPECT_EQ(txt::trim(d.entete.reference), "05-03-2024");
  EXPECT_EQ(d.entete.montant, 30);
  EXPECT_FALSE(d.a_pied);
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez la copie de ce devis ?"});
}

TEST_F(Devis, AQuoteStaysInTheMonthItWasCreatedIn) {
  maintenant = {{2024, 3, 31}, 9, 0, 0};
  // Each editor opened in this test is saved at once with the first button; -1 because two quotes
  // are created.
  host->respond("devis01", [](ui::Driver& d) { d.click("bt_prog", 0); }, -1);
  liste([&](devismenu& m) { m.cree_devis(); });
  maintenant = {{2024, 4, 1}, 9, 0, 0};
  liste([&](devismenu& m) {
    EXPECT_EQ(m.g1.text_matrix(1, 1), "");
    m.cree_devis();
    EXPECT_EQ(m.List1.list(m.List1.list_index()), "Avril");
    EXPECT_EQ(m.List2.list_count(), 12);
    // Numbers go on from one month to the next: the first quote of April is 2, not 1.
    EXPECT_EQ(txt::trim(m.g1.text_matrix(1, 1)), "2");
    m.List1.set_list_index(2);
    m.lit_devis();
    EXPECT_EQ(txt::trim(m.g1.text_matrix(1, 1)), "1");
    EXPECT_EQ(m.g1.text_matrix(1, 2), "Devis du 31-03-2024 à 09:00");
  });
  EXPECT_EQ(genres("0324"), "EF");
  EXPECT_EQ(genres("0424"), "EF");
}

TEST_F(Devis, TheListClosesWhenTheEditorHandedATicketOver) {
  ecrit("0324", 3, "05-03-2024", 0, 0, {});
  host->respond("devis01", [](ui::Driver& d) { d.click("bt_prog", 2); });
  // Starts as true, so the test also fails if the list's responder never runs.
  bool encore_ouverte = true;
  host->respond("devismenu", [&](ui::Driver&) {
    devismenu& m = ui::the<devismenu>();
    m.double_clic_grille(1);
    encore_ouverte = m.loaded();
    if (m.loaded()) m.ferme_liste();
  });
  // Cleared so that the signal checked at the end can only come from this hand-over.
  g.texte_travail.clear();
  ui::the<devismenu>().show_modal();
  EXPECT_FALSE(encore_ouverte);
  EXPECT_EQ(g.texte_travail, "OK-TRANS");
}

}  // namespace
