// The depositors' accounts `depocli`: which items each filter lists and in which order, what the
// grid shows, the ticks and totals, the creation of an item, the payout of the ticked rows (marks,
// journal lines, account credit) and what the slip and the labels print.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/articles/format_etiquettes.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "tests/article_tools/depot_fixture.h"
#include "tests/support/postes.h"
#include "till/quotes_pressing/depocli.h"
#include "till/quotes_pressing/depocli_fiches.h"

namespace {

namespace df = depocli_fiches;

// These two codes are indexed as customers 1 and 2 in SetUp; the payout tests rely on kDupont
// being customer 1.
const std::string kDupont = "C0042";
const std::string kMartin = "C0077";

// One item as a test describes it. The tests fill it by position, so changing the order of the
// fields would silently change their data. Dates are written dd-mm-yyyy, and an empty `vendu` or
// `paye` means not sold or not paid out.
struct Depot {
  long compteur;
  std::string designation;
  std::string deposant;
  std::string depose = "01-01-2024";
  std::string vendu = "";
  std::string paye = "";
  std::string echeance = "01-06-2024";
  double achat = 0, vente = 0;
  // Number of the slip that paid the item, 0 while there is none; ajoute() stores it in the
  // record's `nb_fiches`.
  int32_t bordereau = 0;
};

class Depocli : public DepotTest {
 protected:
  // The shared instance of the screen, not one per test, which is why TearDown unloads it.
  depocli& ecran = ui::the<depocli>();
  std::vector<std::string> cartes;  // the items whose card was opened, by quick code
  // Plays the payout dialog: it reads the request in the globals and leaves its reply in
  // `g.texte_travail`. A test may replace it at any time, since the registered screen calls
  // whatever the member holds at that moment.
  std::function<void()> chremb = [] { g.texte_travail = "#AUT#"; };

  void SetUp() override {
    DepotTest::SetUp();
    client_indexe(1, kDupont, "Dupont", "75001 Paris");
    client_indexe(2, kMartin, "Martin", "69000 Lyon");
    // Takes the place of the item card: instead of opening, it notes the quick code of the item
    // that `g.rang_depot` points to.
    CAISSE::enregistre_ecran("fidepot", [this] {
      cartes.push_back(depocc::code_rapide(depocc::lit_article_depot(g.rang_depot).reference));
    });
    CAISSE::enregistre_ecran("chremb", [this] { chremb(); });
  }
  // The screen and the journal are let go before the base fixture takes down what they work on.
  void TearDown() override {
    ecran.unload();
    CAISSE::fichier_journal().close();
    DepotTest::TearDown();
  }

  // Builds the record from the plain description and returns what depose() gives. Items are
  // numbered in the order they are added, whatever their `compteur`: in the payout tests XDP11 is
  // item 1.
  int32_t ajoute(const Depot& d) {
    enr_article_depot a;
    a.reference = depocc::code_depot(d.compteur);
    a.designation = d.designation;
    a.date_depot = d.depose;
    a.date_vente = d.vendu;
    a.prix_achat = d.achat;
    a.prix_vente = d.vente;
    a.nb_fiches = d.bordereau;
    a.code_famille = "A";
    // Fixed columns: due date in characters 1 to 10, depositor in 11 to 25, payment date in 26 to
    // 35. The padding keeps an unpaid item's date as ten blanks instead of shortening the text.
    a.zone_texte = d.echeance + txt::pad_right(d.deposant, 15) + txt::pad_right(d.paye, 10);
    return depose(a);
  }
  // Items of both depositors in several states (today is 05-03-2024), and a deleted one.
  void jeu() {
    // Added out of order (3, 1, 2, 5), so a list sorted by reference cannot come from the file
    // order by chance. In turn: on deposit, sold but unpaid, paid out, and past its due date.
    ajoute({3, "Vase", kDupont, "05-03-2024", "", "", "01-06-2024", 10, 30});
    ajoute({1, "Lampe", kDupont, "02-01-2024", "02-03-2024", "", "10-03-2024", 15.5, 40});  // due from today
    ajoute({2, "Chaise", kDupont, "01-02-2024", "03-03-2024", "04-03-2024", "11-03-2024", 20, 50, 101500});
    ajoute({5, "Buffet", kMartin, "15-12-2023", "", "", "01-02-2024", 100, 300});
    depose([] {
      enr_article_depot a;
      a.reference = "(NUL)";
      a.designation = "(NUL)";
      a.date_depot = "05-03-2024";
      return a;
    }());
  }
  // Opens the screen for `code` and runs `actions` on it before closing it.
  void ouvre(const std::string& code, const std::function<void(depocli&)>& actions) {
    // An empty code opens the screen on all depositors; otherwise the code is padded to the 15
    // characters it takes in the item records.
    g.code_deposant = code.empty() ? "" : txt::pad_right(code, 15);
    // Capturing by reference is sound here because the responder runs inside show_modal(), before
    // ouvre() returns. Unloading the form ends the modal loop.
    host->respond("depocli", [&](ui::Driver& d) {
      actions(ecran);
      d.form().unload();
    });
    ecran.show_modal();
  }
  // Quick codes of the listed items in grid order. Items start at row 1, and the loop stops at the
  // listed count because the grid has further rows without items.
  std::vector<std::string> references(depocli& e) const {
    std::vector<std::string> r;
    for (int i = 1; i <= e.lignes_listees(); ++i) r.push_back(depocc::code_rapide(e.g1.text_matrix(i, 0)));
    return r;
  }
  std::vector<std::string> ligne(depocli& e, int r) const {
    std::vector<std::string> l;
    for (int c = 0; c <= 8; ++c) l.push_back(e.g1.text_matrix(r, c));
    return l;
  }
  // A missing picture and an empty one both mean that the row is not ticked.
  static bool coche_visible(depocli& e, int r) {
    const pic::Picture* p = e.g1.cell_picture(r, depocli::colonne_sel);
    return p != nullptr && !p->empty();
  }
  // Joins the totals row into one text, as in "Cumuls : 2 articles|30.00|80.00": the count, the
  // purchase total, then the sale total.
  std::string totaux(depocli& e) const {
    return e.g2.text_matrix(0, 1) + e.g2.text_matrix(0, 2) + "|" + e.g2.text_matrix(0, 3) + "|" + e.g2.text_matrix(0, 6);
  }
};

// ---- Lists ----------------------------------------------------------------------------------

TEST_F(Depocli, FirstOpeningOfAPostListsNothingAndKeepsEachFilterChosen) {
  jeu();
  ouvre(kDupont, [&](depocli& e) {
    // Opening the screen on a new post already writes filter 0, "Pas de sélection", to record 250.
    EXPECT_EQ(CAISSE::lit_parametre_local(250), txt::pad_right("#I#0", 20));
    EXPECT_EQ(e.Combo1.text(), "Pas de sélection");
    EXPECT_EQ(e.lignes_listees(), 0);
    EXPECT_EQ(txt::trim(e.g1.text_matrix(1, 0)), "");
    EXPECT_EQ(totaux(e), "Cumuls : 0 articles|0.00|0.00");
    EXPECT_EQ(e.caption(), "Articles de : Dupont");
    // The depositor column shrinks to 15 when the screen is opened for one depositor and takes
    // 2500 when it lists them all.
    EXPECT_EQ(e.g1.col_width(2), 15);
    e.Combo1.set_list_index(4);
    EXPECT_EQ(CAISSE::lit_parametre_local(250), txt::pad_right("#I#4", 20));
  });
  // The second opening picks up filter 4 from record 250 although it is for all depositors: the
  // filter belongs to the post and not to the customer.
  ouvre("", [&](depocli& e) {
    EXPECT_EQ(e.Combo1.text(), "Les articles vendus non payés");
    EXPECT_EQ(references(e), (std::vector<std::string>{"XDP1"}));
    EXPECT_EQ(e.caption(), "Articles en dépôt");
    EXPECT_EQ(e.g1.col_width(2), 2500);
  });
}

TEST_F(Depocli, FiltersAndSortsChooseTheItems) {
  jeu();
  struct Cas {
    std::string deposant;
    int filtre, tri;
    std::vector<std::string> liste;
  };
  // Sort 0 goes by reference and sort 1 by name: Buffet, Chaise, Lampe, Vase. Sorts 2 and 3 expect
  // the sequence that both the deposit dates and the due dates give when compared as dates; as
  // dd-mm-yyyy text, "01-06-2024" would come before "10-03-2024". For filter 6, XDP1 is due on
  // 10-03, exactly five days after today, while XDP2 is due one day later and already paid.
  const Cas cas[] = {
      {kDupont, 1, 0, {"XDP1", "XDP2", "XDP3"}},
      {"", 1, 0, {"XDP1", "XDP2", "XDP3", "XDP5"}},
      {"", 2, 0, {"XDP3"}},
      {"", 3, 0, {"XDP3", "XDP5"}},
      {"", 4, 0, {"XDP1"}},
      {"", 5, 0, {"XDP2"}},
      {"", 6, 0, {"XDP1", "XDP5"}},  // due 5 days before the due date, and after it
      {"", 1, 1, {"XDP5", "XDP2", "XDP1", "XDP3"}},
      {"", 1, 2, {"XDP5", "XDP1", "XDP2", "XDP3"}},
      {"", 1, 3, {"XDP5", "XDP1", "XDP2", "XDP3"}},
      {kMartin, 5, 0, {}},
  };
  for (const Cas& c : cas) {
    ouvre(c.deposant, [&](depocli& e) {
      e.Combo2.set_list_index(c.tri);
      e.Combo1.set_list_index(c.filtre);
      EXPECT_EQ(references(e), c.liste) << c.deposant << " " << c.filtre << " " << c.tri;
    });
  }
}

TEST_F(Depocli, RowsShowTheStateDepositorAndDueDate) {
  jeu();
  // No customer carries this code, so the row must show "Client inconnu" and still be listed and
  // totalled.
  ajoute({6, "Miroir", "C9999", "01-03-2024", "", "", "20-06-2024", 5, 12});
  CAISSE::ecrit_parametre_local(250, "#I#1");
  ouvre("", [&](depocli& e) {
    // The fifth and sixth columns go together: the sale date for a sold item, the payment date
    // once it is paid, and the deposit date with no wording while it is unsold.
    const std::map<std::string, std::vector<std::string>> attendu = {
        {"XDP1", {depocc::code_depot(1), "Lampe", "Dupont", "15.50", "Vendu le ", "02-03-2024", "40.00", "10-03-2024", "0.00"}},
        {"XDP2", {depocc::code_depot(2), "Chaise", "Dupont", "20.00", "Payé le", "04-03-2024", "50.00", "11-03-2024", "0.00"}},
        {"XDP6", {depocc::code_depot(6), "Miroir", "Client inconnu", "5.00", "", "01-03-2024", "12.00", "20-06-2024", "0.00"}},
    };
    for (int r = 1; r <= e.lignes_listees(); ++r) {
      const std::string rapide = depocc::code_rapide(e.g1.text_matrix(r, 0));
      if (attendu.count(rapide)) {
        EXPECT_EQ(ligne(e, r), attendu.at(rapide)) << rapide;
      }
      // The due date turns pink from five days ahead: XDP1 is right on the limit and XDP5 is past
      // it. XDP2, paid and due in six days, stays white.
      const bool echu = rapide == "XDP1" || rapide == "XDP5";
      EXPECT_EQ(e.g1.cell_back_colour(r, 7), echu ? ui::rgb(255, 192, 192) : ui::rgb(255, 255, 255)) << rapide;
      if (rapide == "XDP2" || rapide == "XDP1") {
        EXPECT_EQ(e.g1.cell_fore_colour(r, 4), rapide == "XDP2" ? ui::rgb(0, 192, 0) : ui::rgb(255, 0, 0));
      }
      EXPECT_TRUE(coche_visible(e, r));
    }
    // Purchases: 15.50 + 20 + 10 + 100 + 5 = 150.50. Sales: 40 + 50 + 30 + 300 + 12 = 432. The
    // deleted item is not counted.
    EXPECT_EQ(totaux(e), "Cumuls : 5 articles|150.50|432.00");
  });
}

TEST_F(Depocli, TicksToggleAndTotalAndADoubleClickOpensTheCard) {
  jeu();
  CAISSE::ecrit_parametre_local(250, "#I#1");
  ouvre(kDupont, [&](depocli& e) {
    // Rows start out ticked, so the first click unticks XDP1 and takes its 15.50 and 40.00 off the
    // totals of 45.50 and 120.00.
    e.g1.click_cell(1, depocli::colonne_sel);
    EXPECT_EQ(e.g1.text_matrix(1, depocli::colonne_marque), "");
    EXPECT_FALSE(coche_visible(e, 1));
    EXPECT_EQ(totaux(e), "Cumuls : 2 articles|30.00|80.00");
    e.g1.click_cell(1, 3);  // another column: no toggle
    e.g1.click_cell(10, depocli::colonne_sel);  // a row without item
    EXPECT_EQ(totaux(e), "Cumuls : 2 articles|30.00|80.00");
    // Button 3 clears all the ticks and button 4 sets them again.
    e.bt_prog[3].on_click();
    EXPECT_EQ(totaux(e), "Cumuls : 0 articles|0.00|0.00");
    e.bt_prog[4].on_click();
    EXPECT_EQ(totaux(e), "Cumuls : 3 articles|45.50|120.00");

    // Row 2 is unticked first so that the last total can show that the list was read again after
    // the card: its tick is back.
    e.g1.click_cell(2, depocli::colonne_sel);
    // Neither the tick column nor a row without an item opens a card.
    e.double_clique_cellule(2, depocli::colonne_sel);
    e.double_clique_cellule(10, 1);
    EXPECT_TRUE(cartes.empty());
    e.double_clique_cellule(2, 1);
    EXPECT_EQ(cartes, std::vector<std::string>{"XDP2"});
    EXPECT_EQ(references(e), (std::vector<std::string>{"XDP1", "XDP2", "XDP3"}));
    EXPECT_EQ(totaux(e), "Cumuls : 3 articles|45.50|120.00");  // every row selected again
  });
}

TEST_F(Depocli, AListPast5000LinesIsCutWithAWarning) {
  recfile::File& f = depocc::fichier_depot_vente();
  enr_article_depot a;
  a.designation = "Lot";
  a.zone_texte = txt::pad_right("01-06-2024" + txt::pad_right(kDupont, 15), 101);
  // Record 1 is the file's header, so item k is written at record k + 1. The items go straight to
  // the file without passing through ajoute().
  for (int32_t k = 1; k <= 5002; ++k) {
    a.reference = depocc::code_depot(k);
    ASSERT_TRUE(a.write(f, k + 1));
  }
  enr_article_depot tete;
  // The header holds the number of items, here 5002.
  tete.nb_fiches = 5002;
  ASSERT_TRUE(tete.write(f, 1));
  CAISSE::ecrit_parametre_local(250, "#I#1");
  // The list stops one row past the limit, at 5001 of the 5002 items, and the warning is given
  // once.
  ouvre(kDupont, [&](depocli& e) { EXPECT_EQ(e.lignes_listees(), 5001); });
  EXPECT_EQ(textes_messages(), std::vector<std::string>{"Vous avez plus de 5000 fiches à afficher, liste trop "
                                                        "importante, veuillez affincer votre sélection !"});
}

// ---- Creation -------------------------------------------------------------------------------

TEST_F(Depocli, CreatingAnItemForTheCardsDepositor) {
  jeu();
  // The last counter used: the new item takes 42.
  CAIS_INI::ecrit_parametre(2015, "41");
  m_switchi::ecrit_switch(67, 1);
  // The header's item count before creation, deleted item included; the new item's number is one
  // more.
  const int32_t avant = enr_article_depot::read(depocc::fichier_depot_vente(), 1).nb_fiches;
  ouvre(kDupont, [&](depocli& e) {
    EXPECT_EQ(e.jours_echeance(), 120);
    e.bt_prog[6].on_click();
  });
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2015)), "42");
  EXPECT_EQ(CAIS_INI::lit_parametre(2018), txt::pad_right("#D#120", 20));
  const int32_t n = avant + 1;
  EXPECT_EQ(enr_article_depot::read(depocc::fichier_depot_vente(), 1).nb_fiches, n);
  const enr_article_depot a = depocc::lit_article_depot(n);
  // Counter 42 gives 885000000042 plus an EAN-13 check digit: 8 + 3×8 + 5 + 4 + 3×2 = 47, and 3
  // more reach 50. Two blanks pad the reference to 15.
  EXPECT_EQ(txt::pad_right(a.reference, 15), "8850000000423  ");
  // 120 days from 05-03-2024: 26 to the end of March, 30 in April, 31 in May, 30 in June, and 3 in
  // July.
  EXPECT_EQ(txt::left(a.zone_texte, 25), "03-07-2024" + txt::pad_right(kDupont, 15));
  // From character 26 on lies the payment date, which must be blank in a new item.
  EXPECT_EQ(txt::trim(txt::mid(a.zone_texte, 26)), "");
  EXPECT_EQ(txt::trim(a.designation), "");
  EXPECT_EQ(txt::trim(a.code_famille), "A");
  EXPECT_EQ(a.famille_exoneree, 19);
  EXPECT_EQ(a.achat_exonere, 1);
  EXPECT_EQ(a.date_depot, "05-03-2024");
  EXPECT_EQ(txt::trim(a.date_vente), "");
  EXPECT_EQ(cartes, std::vector<std::string>{"XDP42"});
  recfile::File& index = X_CAIS_22::fichier_index();
  std::vector<std::string> entrees;
  // Record 1 is passed over as the header. The new key must occur exactly once, point to item n
  // and have type 2; a second entry would make the vector differ.
  for (long r = 2; r <= index.count(); ++r) {
    const enr_index_cle e = enr_index_cle::read(index, r);
    if (txt::starts_with(e.cle, "A885")) entrees.push_back(txt::trim(e.cle) + ":" + std::to_string(e.numero) + ":" +
                                                           std::to_string(e.type));
  }
  EXPECT_EQ(entrees, std::vector<std::string>{"A8850000000423:" + std::to_string(n) + ":2"});
}

// Two posts creating items at once: every counter is taken once, every item and key entry kept.
TEST_F(Depocli, TwoPostsCreatingItemsTogetherLoseNothing) {
  CAIS_INI::ecrit_parametre(2015, "0");
  // The files are closed first so that the two posts do not start on ones this test still holds
  // open.
  CAIS_INI::ferme_parametres();
  depocc::fichier_depot_vente().close();
  X_CAIS_22::ferme_index();
  testsupport::en_parallele(2, [](int poste) {
    std::string erreur;
    int resultat = 0;
    // Each post creates 40 items and stops at the first failure, a return value below 1. Together
    // they must bring both the item count and the counter to 80.
    for (int k = 0; k < 40 && resultat == 0; ++k)
      if (df::cree_article(poste == 0 ? kDupont : kMartin, 30, erreur) < 1) resultat = 1;
    depocc::fichier_depot_vente().close();
    CAIS_INI::ferme_parametres();
    X_CAIS_22::ferme_index();
    return resultat;
  });
  ASSERT_TRUE(depocc::ouvre_depot_vente());
  EXPECT_EQ(enr_article_depot::read(depocc::fichier_depot_vente(), 1).nb_fiches, 80);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2015)), "80");
  // Sets drop duplicates, so 80 distinct references prove that no counter was given twice, and 80
  // distinct keys that no index entry was overwritten.
  std::set<std::string> codes, cles;
  for (int32_t k = 1; k <= 80; ++k) codes.insert(depocc::lit_article_depot(k).reference);
  EXPECT_EQ(codes.size(), 80u);
  recfile::File& index = X_CAIS_22::fichier_index();
  for (long r = 2; r <= index.count(); ++r) {
    const enr_index_cle e = enr_index_cle::read(index, r);
    if (txt::starts_with(e.cle, "A885")) cles.insert(txt::trim(e.cle) + ":" + std::to_string(e.numero));
  }
  EXPECT_EQ(cles.size(), 80u);
}

TEST_F(Depocli, CreationAndDueDaysRefusalsAndSettings) {
  // Opened without a depositor, the screen has nobody to give the item to: it explains this and
  // the item count stays at 0.
  ouvre("", [&](depocli& e) { e.cree_fiche_depot(); });
  EXPECT_EQ(textes_messages(), std::vector<std::string>{"Vous devez passer par la fiche client pour créer des depôts !"});
  EXPECT_EQ(enr_article_depot::read(depocc::fichier_depot_vente(), 1).nb_fiches, 0);

  struct Cas {
    std::string saisie;
    bool valide;
    std::string parametre;
  };
  // The cases follow on from each other: "trente" is not a number and stores 0, then Escape must
  // leave that 0 in place.
  for (const Cas& c : {Cas{"30", true, "#D#30"}, Cas{"trente", true, "#D#0"}, Cas{"45", false, "#D#0"}}) {
    reponse = [&](ui::Driver& d) {
      if (c.valide) {
        ui::the<form97>().Text2.set_text(c.saisie);
        d.key(ui::vbKeyReturn);
      } else {
        d.key(ui::vbKeyEscape);
      }
    };
    ouvre(kDupont, [&](depocli& e) { e.bt_prog[2].on_click(); });
    EXPECT_EQ(CAIS_INI::lit_parametre(2018), txt::pad_right(c.parametre, 20)) << c.saisie;
  }
}

// ---- Payout ---------------------------------------------------------------------------------

class ReglementDepocli : public Depocli {
 protected:
  std::vector<std::string> vus;  // what the payout dialog received
  // The item numbers used below follow the order of these calls: 1 to 3 belong to kDupont and 4 to
  // kMartin. The first three cost 10 + 15.50 + 0 = 25.50, the amount in the question.
  void SetUp() override {
    Depocli::SetUp();
    // 10:15:00 gives the slip number 101500, and with the date in front of it the reference
    // 240305101500.
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 10, 15, 0}; });
    ajoute({11, "Table", kDupont, "01-02-2024", "", "", "01-06-2024", 10, 30});
    ajoute({12, "Commode", kDupont, "01-02-2024", "02-03-2024", "", "01-06-2024", 15.5, 60});
    ajoute({13, "Tapis", kDupont, "01-02-2024", "", "", "01-06-2024", 0, 20});
    ajoute({14, "Bahut", kMartin, "01-02-2024", "", "", "01-06-2024", 7, 20});
    CAISSE::ecrit_parametre_local(250, "#I#1");
    // The payout lends this global to the dialog, which sees 1, the number kDupont is indexed
    // under; it must be back at 2 afterwards.
    g.nb_clients = 2;
  }
  void paie(const std::string& code, const std::string& reponse_dialogue) {
    chremb = [this, reponse_dialogue] {
      // Notes the request before the next line overwrites `g.texte_travail` with the reply.
      vus.push_back(std::to_string(g.nb_clients) + "|" + g.texte_travail + "|" + txt::str(g.montant_travail));
      g.texte_travail = reponse_dialogue;
    };
    ouvre(code, [&](depocli& e) { e.bt_prog[1].on_click(); });
  }
  // Reads the whole journal; line n is at record n + 1, after the header.
  std::vector<enr_journal_ventes> journal() const {
    std::vector<enr_journal_ventes> l;
    CAISSE::ouvre_journal();
    for (long n = 1; n <= CAISSE::nombre_lignes_journal(); ++n)
      l.push_back(enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1));
    return l;
  }
  // Account balance of customer 1, kDupont: the first ten characters of the account zone.
  std::string solde() const { return txt::left(GES_CLI::lit_fiche_client(1).zone_compte, 10); }
};

const std::string kQuestion =
    "ON|La référence du bordereau sera 240305101500, Confirmez le règlement des lignes sélectionnées pour un "
    "montant de 25.50 € , les lignes seront notées 'payées' ?";

TEST_F(ReglementDepocli, PayingTheTickedLinesMarksThemAndMovesTheMoney) {
  struct Cas {
    std::string reponse;
    std::vector<std::string> journal;  // reference|text|amount|kind|type|customer|details
    std::string solde;
  };
  // "#PES#" writes one negative line, as cash leaves the till, and does not touch the account.
  // "#CPT#" writes two lines and brings the balance to -25.50. "#BON#" and "#AUT#" write no
  // journal line, yet the items are marked paid in all four cases.
  const Cas cas[] = {
      {"#PES#", {" -CAISSE-|Bordereau d'achat :240305101500|-25.5|SCA|T|0|++"}, ""},
      {"#CPT#",
       {"|(Regl:CREDIT:25.50)|25.5||L|0|0000:000001",
        "|Total à règler      +   25.50 ACH|25.5|ACH|T|1|0000:000001 #=Bordereau d'achat :240305101500"},
       "-25.50"},
      {"#BON#", {}, ""},
      {"#AUT#", {}, ""},
  };
  bool premier = true;
  for (const Cas& c : cas) {
    if (!premier) {
      // Starts again with unpaid items, because those of the previous case are now marked and
      // could not be paid a second time.
      TearDown();
      SetUp();
    }
    premier = false;
    messages.clear();
    vus.clear();
    // Only the lines added after this point are compared with the expected ones.
    const size_t avant = journal().size();
    paie(kDupont, c.reponse);
    EXPECT_EQ(textes_messages(), (std::vector<std::string>{kQuestion, "Transaction enregistrée !"})) << c.reponse;
    EXPECT_EQ(vus, std::vector<std::string>{"1|25.50|25.5"}) << c.reponse;
    EXPECT_EQ(g.nb_clients, 2);
    // Item 3 costs nothing and is marked like the others, with the payment date, the slip number
    // and the amount paid over, equal to its purchase price.
    for (int32_t k = 1; k <= 3; ++k) {
      const enr_article_depot a = depocc::lit_article_depot(k);
      EXPECT_EQ(df::date_paiement(a), "05-03-2024") << c.reponse << k;
      EXPECT_EQ(a.nb_fiches, 101500) << c.reponse << k;
      EXPECT_DOUBLE_EQ(a.montant_reverse, a.prix_achat) << c.reponse << k;
    }
    // Item 4 belongs to the other depositor, so its payment date must still be ten blanks.
    EXPECT_EQ(df::date_paiement(depocc::lit_article_depot(4)), "          ");
    std::vector<std::string> lignes;
    const std::vector<enr_journal_ventes> nouvelles = journal();
    for (size_t i = avant; i < nouvelles.size(); ++i) {
      const enr_journal_ventes& l = nouvelles[i];
      EXPECT_EQ(l.date, "05-03-2024");
      EXPECT_EQ(l.heure, "10:15");
      // The line ending is stored as line feed, then carriage return.
      EXPECT_EQ(l.fin_ligne, "\n\r");
      lignes.push_back(txt::rtrim(l.reference) + "|" + txt::trim(l.libelle) + "|" + txt::str(l.montant) + "|" +
                       txt::trim(l.code) + "|" + l.type + "|" + std::to_string(l.lien) + "|" + txt::trim(l.marques));
    }
    EXPECT_EQ(lignes, c.journal) << c.reponse;
    EXPECT_EQ(txt::trim(solde()), c.solde) << c.reponse;
  }
}

TEST_F(ReglementDepocli, RefusedAndCancelledPayoutsMarkNothing) {
  struct Cas {
    std::string nom;
    std::function<void()> avant;
    std::string code, reponse;
    std::vector<std::string> messages;
  };
  // The first case confirms the question but gets an empty reply from the dialog; the second says
  // no to the question itself. The third ticks rows of both depositors and is refused before any
  // question is asked.
  const Cas cas[] = {
      {"annulé", [] {}, kDupont, "", {kQuestion}},
      {"non", [this] { reponse = [](ui::Driver& d) { d.key(ui::vbKeyEscape); }; }, kDupont, "#PES#", {kQuestion}},
      {"deux déposants", [] {}, "", "#PES#",
       {"Les lignes cochées appartiennent à plusieurs déposants : réglez les articles d'un seul déposant à la fois !"}},
  };
  for (const Cas& c : cas) {
    messages.clear();
    c.avant();
    paie(c.code, c.reponse);
    EXPECT_EQ(textes_messages(), c.messages) << c.nom;
    for (int32_t k = 1; k <= 4; ++k) EXPECT_FALSE(df::paye(depocc::lit_article_depot(k))) << c.nom << k;
    EXPECT_TRUE(journal().empty()) << c.nom;
    // Back to confirming with Enter, so the Escape of the "non" case does not carry over to the
    // next one.
    reponse = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  }
}

TEST_F(ReglementDepocli, PaidLinesAreNeverPaidAgain) {
  paie(kDupont, "#PES#");
  messages.clear();
  // The paid items are still listed and ticked under filter 1. The second payout drops them, finds
  // nothing left to pay and adds no journal line.
  paie(kDupont, "#PES#");
  EXPECT_EQ(textes_messages(), (std::vector<std::string>{
                                   "Des lignes cochées ont déja été réglées et retirées de votre sélection !",
                                   "Pas d'articles à payer !"}));
  EXPECT_EQ(journal().size(), 1u);

  // A line paid on another post while the dialog was open stays out of this payout.
  TearDown();
  SetUp();
  const size_t avant = journal().size();
  chremb = [] {
    // Runs while the dialog is open: item 2 gets the slip number of another payout after the
    // amount has been worked out.
    depocc::modifie_article_depot(2, [](enr_article_depot& a) { a.nb_fiches = 90000; });
    g.texte_travail = "#PES#";
  };
  ouvre(kDupont, [&](depocli& e) { e.regle_deposant(); });
  const std::vector<enr_journal_ventes> l = journal();
  ASSERT_EQ(l.size(), avant + 1);
  // 25.50 less the 15.50 of item 2 leaves 10, negative because it is paid out.
  EXPECT_DOUBLE_EQ(l.back().montant, -10);
  // The other payout's number must survive, while item 1 gets this payout's own.
  EXPECT_EQ(depocc::lit_article_depot(2).nb_fiches, 90000);
  EXPECT_EQ(depocc::lit_article_depot(1).nb_fiches, 101500);
}

// A journal that cannot take the payout's lines (its count passes its lines): the lines stay
// marked paid, the failure is told and nothing is reported done; the account keeps its balance.
TEST_F(ReglementDepocli, AJournalThatCannotBeWrittenIsToldAndNotReportedDone) {
  CAISSE::fichier_journal().close();
  {
    // The header announces 3 lines and none follows it. The braces end the life of `j` before the
    // payout opens the journal itself.
    recfile::File j(fichier_donnees(CAISSE::nom_journal), enr_journal_ventes::size);
    enr_journal_ventes tete;
    tete.num_ticket = 3;
    ASSERT_TRUE(tete.write(j, 1));
  }
  bool premier = true;
  for (const std::string reponse_dialogue : {"#PES#", "#CPT#"}) {
    if (!premier) {
      TearDown();
      SetUp();
    }
    premier = false;
    messages.clear();
    paie(kDupont, reponse_dialogue);
    const std::vector<std::string> t = textes_messages();
    EXPECT_EQ(std::count(t.begin(), t.end(), "Transaction enregistrée !"), 0) << reponse_dialogue;
    ASSERT_FALSE(t.empty());
    // Only the start of the message is compared; the cause of the failure comes after it.
    EXPECT_TRUE(txt::starts_with(t.back(), "Les lignes sont notées payées mais le règlement de 25.50 € n'a pas pu "
                                           "être enregistré : "))
        << t.back();
    // This matters for "#CPT#", where a balance moved without its journal lines would leave the
    // two in disagreement.
    EXPECT_EQ(txt::trim(solde()), "") << reponse_dialogue;
  }
}

// ---- Printing -------------------------------------------------------------------------------

class ImpressionDepocli : public ReglementDepocli {
 protected:
  void SetUp() override {
    ReglementDepocli::SetUp();
    print::ensure_application();
    print::set_pdf_folder(prog.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    // Recording keeps each drawn text with its position, so the tests can check the layout without
    // reading the PDF.
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    ReglementDepocli::TearDown();
  }
  // Texts drawn, "text@x,y" (whole twips) with their page.
  std::vector<print::Drawn> textes() const {
    std::vector<print::Drawn> t;
    for (const auto& x : print::current().recorded())
      if (x.kind == print::Drawn::Kind::text) t.push_back(x);
    return t;
  }
  // Finds the first text drawn that equals `s` as a whole, or nothing; part of a longer text does
  // not match.
  std::optional<print::Drawn> texte(const std::string& s) const {
    for (const print::Drawn& x : textes())
      if (x.text == s) return x;
    return std::nullopt;
  }
};

TEST_F(ImpressionDepocli, TheSlipPrintsTheTickedRowsForTheDepositorToSign) {
  struct Cas {
    int document;
    bool sans_prix;
    std::string titre;
  };
  for (const Cas& c : {Cas{0, false, "Articles déposés"}, Cas{2, true, "Artticles payés"}}) {
    // Recording is restarted to drop the previous slip, whose "P.Vente" would otherwise be found
    // in the case that expects none.
    print::current().set_recording(false);
    print::current().set_recording(true);
    ouvre(kDupont, [&](depocli& e) {
      e.Combo3.set_list_index(c.document);
      e.Check1.set_value(c.sans_prix ? ui::vbChecked : ui::vbUnchecked);
      // Rows are in reference order, so row 3 is XDP13.
      e.g1.click_cell(3, depocli::colonne_sel);  // "Tapis" stays off the slip
      e.bt_prog[5].on_click();
    });
    const auto titre = texte(c.titre + " le : 05-03-2024");
    ASSERT_TRUE(titre) << c.titre;
    EXPECT_DOUBLE_EQ(titre->x1, 100);
    EXPECT_DOUBLE_EQ(titre->y1, 4000);
    EXPECT_TRUE(titre->bold && titre->underline);
    const auto numero = texte("N° : 240305101500");
    ASSERT_TRUE(numero);
    EXPECT_NEAR(numero->x2, 11000, 1);
    const auto nom = texte("Dupont");
    ASSERT_TRUE(nom);
    EXPECT_DOUBLE_EQ(nom->x1, 5500);
    EXPECT_DOUBLE_EQ(nom->y1, 2450);
    EXPECT_TRUE(texte("Table"));
    EXPECT_TRUE(texte("Commode"));
    EXPECT_FALSE(texte("Tapis"));
    EXPECT_EQ(texte("P.Vente").has_value(), !c.sans_prix) << c.titre;
    EXPECT_EQ(texte("60.00").has_value(), !c.sans_prix) << c.titre;
    // 30 + 60 = 90; with "Tapis" it would be 110. The purchase total of 25.50 is printed in both
    // cases, even when the sale prices are left out.
    EXPECT_EQ(texte("90.00").has_value(), !c.sans_prix) << c.titre;  // the sale prices' total
    const auto cumul = texte("25.50");
    ASSERT_TRUE(cumul);
    EXPECT_DOUBLE_EQ(cumul->y1, 13550);
    EXPECT_TRUE(texte("Limite"));
    const auto date = texte("Date :   __ / __ / ____");
    ASSERT_TRUE(date);
    EXPECT_DOUBLE_EQ(date->x1, 100);
    EXPECT_DOUBLE_EQ(date->y1, 14500);
    const auto signature = texte("Signature :");
    ASSERT_TRUE(signature);
    EXPECT_DOUBLE_EQ(signature->x1, 7000);
    EXPECT_EQ(messages.back().texte, "Confirmez l'impression du borderau pour les articles sélectionnés ?");
  }
  // Rows of two depositors: no address.
  print::current().set_recording(false);
  print::current().set_recording(true);
  // Opened for all depositors with all rows ticked, so "Bahut" joins the slip and no single name
  // can head it.
  ouvre("", [&](depocli& e) { e.imprime_bordereau(); });
  EXPECT_FALSE(texte("Dupont"));
  EXPECT_TRUE(texte("Bahut"));
}

TEST_F(ImpressionDepocli, LabelsFillTheSheetAfterTheUsedPlaces) {
  // A sheet of 13 rows of 5 labels of 40 x 20 mm, 10 mm from the top and 5 from the left.
  ASSERT_TRUE(format_etiquettes::ecrit(0, {"Arial", "8", "10", "0", "20", "0", "40", "5", "13", "5"}, false));
  // 63 items here, the one below and the three from SetUp make the 67 labels expected for kDupont.
  for (long n = 100; n < 100 + 63; ++n) ajoute({n, "Lot", kDupont, "01-02-2024", "", "", "01-06-2024", 1, 2});
  ajoute({42, "Une désignation bien trop longue pour tenir", kDupont, "01-02-2024", "", "", "01-06-2024", 1, 12.5});
  reponse = [](ui::Driver& d) {
    // The number is typed only into the box that asks about used places; the other boxes are
    // simply confirmed.
    if (g.msg_texte.find("déja utilisées") != std::string::npos) ui::the<form97>().Text2.set_text("3");
    d.key(ui::vbKeyReturn);
  };
  ouvre(kDupont, [&](depocli& e) {
    e.Combo3.set_list_index(3);
    e.bt_prog[5].on_click();
  });
  // Twips per millimetre: 1440 to the inch, divided by 25.4.
  const double mm = 56.7;
  std::vector<print::Drawn> rapides;
  for (const print::Drawn& t : textes())
    if (txt::starts_with(t.text, "XDP")) rapides.push_back(t);
  ASSERT_EQ(rapides.size(), 67u);
  // Sorted by reference: XDP11 first, at row 1, column 4.
  EXPECT_EQ(rapides[0].text, "XDP11");
  // Three places are used, so the first label goes in the fourth column: 5 mm of margin plus 3 ×
  // 40 mm, then 20 twips inside the label.
  EXPECT_NEAR(rapides[0].x1, 5 * mm + 3 * 40 * mm + 20, 1);
  EXPECT_NEAR(rapides[0].y1, 10 * mm + 20, 1);
  EXPECT_EQ(rapides[0].page, 1);
  EXPECT_EQ(rapides[61].page, 1);  // 62 labels after 3 used places fill the first sheet
  // The sheet has 13 × 5 = 65 places, 62 of them free, so the 63rd label opens page 2 at the first
  // column.
  EXPECT_EQ(rapides[62].page, 2);
  EXPECT_NEAR(rapides[62].x1, 5 * mm + 20, 1);
  // XDP42 comes after XDP11, XDP12 and XDP13. Its price is set against the right edge, 100 twips
  // inside the label.
  const auto prix = texte("12.50 €");
  ASSERT_TRUE(prix);
  EXPECT_NEAR(prix->x2, 5 * mm + 2 * 40 * mm - 100, 1);  // 4th label after 3 used places: row 2, column 2
  EXPECT_NEAR(prix->y1, 10 * mm + 20 * mm + 20, 1);
  for (const print::Drawn& t : textes()) {
    if (txt::starts_with(t.text, "Une ")) {
      // The long name must be cut to the label's width less 100 twips, or it would run into the
      // next label.
      EXPECT_LE(t.x2 - t.x1, 40 * mm - 100);
    }
  }
  EXPECT_EQ(txt::trim(Module1::lit_reglage("EDITCBFOR")), "103");
}

}  // namespace
