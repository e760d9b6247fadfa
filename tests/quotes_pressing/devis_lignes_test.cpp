// The quote editor's line entry (articles, composed articles and notes, free text, address
// paste, the rows they go to) and its A4 print read back from a recording printer, with the
// shop-wide labels of the free zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/documents/entete_document.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/reponses_message.h"
#include "tests/support/tempdir.h"
#include "till/quotes_pressing/devis01.h"
#include "till/quotes_pressing/devis_lignes.h"
#include "till/quotes_pressing/devismod.h"

namespace {

using Kind = print::Drawn::Kind;
using lignes_devis::Ligne;

// Each kept text is compared whole with what the screen shows, so accents and punctuation count.
constexpr const char* kFactureLignes = "Ce document a été facturé, vous ne pouvez plus le modifier !";
// Shown when an addition does not fit in the 200 rows. The refusal is all or nothing: no row of
// the addition is kept.
constexpr const char* kCompletLignes = "Le devis est limité à 200 lignes : ces lignes n'y tiennent pas, rien n'a été ajouté !";
// A marker queued in saisies among the ordinary answers: the entry box that draws it is answered
// as cancelled instead of receiving the text.
constexpr const char* kAnnuleLignes = "#ANNULE#";

// ---- Rules on plain values

TEST(LignesDevisRegles, FreeTextLinesAndTheirWrap) {
  // Chosen for its cuts. "chene" ends at character 48, so the first cut falls on the blank after
  // it. In the second line "seuil" ends at 41 and "aluminium" would end at 51, one past the limit
  // of 50.
  const std::string phrase =
      "Fourniture et pose d'une porte d'entree en chene massif avec serrure trois points et seuil aluminium compris";
  // No blank to cut on, so the 120 characters are cut hard at 50, 50 and 20.
  const std::string sans_blanc(120, 'x');
  struct Cas {
    std::string texte;
    std::vector<std::string> lignes;
  };
  // In the second case the blank before the line break survives, since trimming works on the ends
  // of the whole text and that end is the break. In the last case the limit counts characters: é
  // and 48 e make 49, so the blank is the 50th and the cut uses it, where a count of UTF-8 bytes
  // would put it 51st and cut before it.
  const std::vector<Cas> cas = {
      {"Pose comprise", {"Pose comprise"}},
      {"  Pose comprise \r\n", {"Pose comprise ", ""}},  // blanks only are trimmed
      {phrase,
       {"Fourniture et pose d'une porte d'entree en chene", "massif avec serrure trois points et seuil",
        "aluminium compris"}},
      {sans_blanc, {std::string(50, 'x'), std::string(50, 'x'), std::string(20, 'x')}},
      {"Premier\r\n\r\nSecond", {"Premier", "", "Second"}},
      {std::string(50, 'y') + " fin", {std::string(50, 'y'), " fin"}},  // no blank up to the 50th
      {"é" + std::string(48, 'e') + " à", {"é" + std::string(48, 'e'), "à"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(lignes_devis::texte_libre(c.texte), c.lignes);
  }
  std::string long_texte;
  // 2100 lines against a limit of 2000. The numbering starts at 0, so the last line kept is L1999
  // and the extra hundred are dropped.
  for (int i = 0; i < 2100; ++i) long_texte += "L" + std::to_string(i) + "\r\n";
  const auto lignes = lignes_devis::texte_libre(long_texte);
  ASSERT_EQ(lignes.size(), 2000u);
  EXPECT_EQ(lignes.back(), "L1999");
}

// A piece counts only once a line break closes it, either \r\n or \n, so text after the last break
// is dropped: "Dupont" alone gives nothing. An empty line is a piece of its own, and four pieces
// are the maximum, hence no "E" in the last case.
TEST(LignesDevisRegles, AddressPiecesEndWithALineBreak) {
  struct Cas {
    std::string texte;
    std::vector<std::string> morceaux;
  };
  const std::vector<Cas> cas = {
      {"Dupont\r\n12 rue des Lilas\r\n", {"Dupont", "12 rue des Lilas"}},
      {"Dupont", {}},
      {"", {}},
      {"Dupont\n12 rue des Lilas\n75001 Paris", {"Dupont", "12 rue des Lilas"}},
      {"A\r\nB\r\n\r\nD\r\nE\r\n", {"A", "B", "", "D"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(lignes_devis::morceaux_adresse(c.texte), c.morceaux);
  }
}

// Covers lignes_devis::place, which puts additions at the first row whose label is empty and
// reports false, leaving the rows untouched, when a label would be pushed off the end. The vectors
// count from 0, so row 200 of the quote is index 199.
TEST(LignesDevisRegles, AdditionsInsertBeforeLabelsAndNeverPassRow200) {
  // Cell order in a Ligne: reference, label, quantity, unit price, total, VAT family.
  const auto ligne = [](const std::string& libelle) { return Ligne{"R", libelle, "1.00", "1.00", "1.00", "B"}; };
  // With libelle_seul set, only cell 1 of the target row is written, which the checks on cell 0
  // below rely on.
  const auto texte = [](const std::string& l) {
    lignes_devis::Ajout a;
    a.cellules[1] = l;
    a.libelle_seul = true;
    return a;
  };
  const auto libelles = [](const std::vector<Ligne>& v, int n) {
    std::vector<std::string> s;
    for (int i = 0; i < n; ++i) s.push_back(v[i][1]);
    return s;
  };
  // A label blanked in the middle: the addition starts there and pushes the priced lines down.
  std::vector<Ligne> v(200);
  v[0] = ligne("Un");
  v[1] = {"R2", "", "2.00", "3.00", "6.00", "B"};
  v[2] = ligne("Trois");
  // "a" takes index 1 because its label is empty. Index 2 holds "Trois", so a row is inserted
  // there for "b" and "Trois" moves to index 3.
  ASSERT_TRUE(lignes_devis::place(v, {texte("a"), texte("b")}));
  EXPECT_EQ(libelles(v, 5), (std::vector<std::string>{"Un", "a", "b", "Trois", ""}));
  EXPECT_EQ(v[1][0], "R2");  // a text line leaves the row's other cells as they are
  EXPECT_EQ(v[2][0], "");    // an inserted row is empty

  // Full quote, or an addition that would push a label past row 200: nothing changes.
  std::vector<Ligne> plein(200, ligne("L"));
  EXPECT_FALSE(lignes_devis::place(plein, {texte("x")}));
  std::vector<Ligne> presque(200, ligne("L"));
  // Index 199 keeps its label, and that decides the outcome: "x" fills index 100, but "y" needs an
  // insertion at 101, which would push the last label out. The gap at 198 does not absorb the
  // shift.
  presque[198] = Ligne{};
  presque[100] = Ligne{};
  // A full copy, so the comparison after the refusal also catches a row moved or half filled
  // before the lack of room was noticed.
  const std::vector<Ligne> avant = presque;
  EXPECT_FALSE(lignes_devis::place(presque, {texte("x"), texte("y")}));
  EXPECT_EQ(presque, avant);
  EXPECT_TRUE(lignes_devis::place(presque, {texte("x")}));
  EXPECT_EQ(presque[100][1], "x");
  // The last row free: one line fits, two do not.
  std::vector<Ligne> fin(200, ligne("L"));
  // The reference "n" shows that a row is free as soon as its label is empty, whatever its other
  // cells hold.
  fin[199] = Ligne{"n", "", "", "", "", ""};
  std::vector<Ligne> fin2 = fin;
  EXPECT_FALSE(lignes_devis::place(fin2, {texte("x"), texte("y")}));
  EXPECT_TRUE(lignes_devis::place(fin, {texte("x")}));
  EXPECT_EQ(fin[199][1], "x");
}

// ---- The editor

class LignesDevis : public ::testing::Test {
 protected:
  // Both folders are members, so they outlive TearDown, which closes the files opened in them.
  testsupport::TempDir donnees;
  testsupport::TempDir programme;
  ui::HeadlessScope host;
  // Texts of the message boxes, questions and entry boxes in the order shown. They add up over a
  // whole test, so a test that checks several cases clears the list between them.
  std::vector<std::string> messages;
  std::deque<std::string> saisies;  // answers of the entry boxes; kAnnuleLignes cancels
  // Answer given to yes/no questions: the A4 print goes ahead with 6 and draws nothing with 4.
  int reponse_question = 6;
  // Usually built with choix(). An empty or blank value stands for leaving the picker without an
  // article.
  std::string choix_picker;  // what the article picker answers
  // The fixed clock. The month key "0324" in editeur() and the printed "05-03-2024" depend on it,
  // so change them together.
  dates::DateTime maintenant{{2024, 3, 5}, 10, 15, 0};

  void SetUp() override {
    // The globals are shared by the whole program, so each test starts from default values and not
    // from what the previous one left.
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.format_montant = "0.00";
    g.format_prix_unitaire = "0.00";
    g.tab_taux_tva[0] = 5.5;  // family A
    g.tab_taux_tva[1] = 20;   // family B
    g.ticket_vide = -1;
    g.imprimante_redir_2 = -1;
    g.devise_libelle = "EUR";
    dates::set_clock([this] { return maintenant; });
    // The folders are set in g before this point because the files are opened after it. Closing
    // first drops parameters that an earlier test may have left open.
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    // The name the print shows after "Code : 03 : " once the third entry of Combo1 is picked.
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(212, "Julie"));
    // The document's name, from which the printed title "Devis N° : 1" is made.
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(devismod::p_nom_document, "Devis"));
    // Tests change saisies and reponse_question after SetUp and expect the next box to follow, so
    // the helper works on the fixture's own members and not on values taken here.
    testsupport::repond_messages_et_saisies(*host, messages, saisies, kAnnuleLignes, reponse_question);
    // Replaces the article picker by a stub that hands its answer back through g.texte_travail,
    // the way the editor reads it.
    CAISSE::enregistre_ecran("lit_art", [this] { g.texte_travail = choix_picker; });
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    ASSERT_TRUE(bbignote::ouvre_notes_articles());
    ASSERT_TRUE(bbignote::ouvre_compositions());
  }
  void TearDown() override {
    // A test that stops early can leave the form loaded. It is unloaded before the files it works
    // on are closed.
    if (ui::the<devis01>().loaded()) ui::the<devis01>().unload();
    devismod::fichier_devis().close();
    devismod::fichier_devis_courant().close();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
    CAIS_INI::ferme_parametres();
    // This stub and the clock below both capture the fixture, so they must be removed before it is
    // destroyed, or a later test would call into a dead object.
    CAISSE::enregistre_ecran("lit_art", nullptr);
    dates::set_clock(nullptr);
  }

  // Shows the editor on quote 1 of March 2024; `fait` runs on the loaded screen.
  void editeur(const std::function<void(devis01&)>& fait) {
    // The editor takes the quote to show from these two globals, so they are set before the form
    // is shown.
    g.mois_devis = "0324";
    g.numero_devis = 1;
    // Registered before show_modal(), which does not return until the form is closed: the test's
    // steps run from inside that call.
    host->respond("devis01", [&](ui::Driver&) {
      devis01& f = ui::the<devis01>();
      fait(f);
      // `fait` may have closed the form itself. Otherwise unloading it here is what lets
      // show_modal() return.
      if (f.loaded()) f.unload();
    });
    ui::the<devis01>().show_modal();
  }
  // Grid row r counts from 1, unlike the vectors given to lignes_devis::place.
  static Ligne rangee(const devis01& f, int r) {
    Ligne l;
    for (int c = 0; c < 6; ++c) l[c] = f.g1.text_matrix(r, c);
    return l;
  }
  // An article of the file; its number.
  static int32_t article(const std::string& reference, const std::string& nom, double prix, const std::string& famille,
                         int32_t note = 0, int32_t composition = 0, const std::string& complement = "") {
    // The article is created from its reference alone, then the lambda fills in the record. The
    // number returned is what choix() expects.
    const int32_t n = GES_ART::cree_article(reference);
    EXPECT_GT(n, 0);
    EXPECT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& e) {
      a.designation = nom;
      a.prix_vente = prix;
      a.code_famille = famille;
      a.no_memo_notes = note;
      a.no_composition = composition;
      if (!complement.empty()) e.zone_complement = complement;
    }));
    return n;
  }
  // Memo m is stored in record m + 1, so note 3 of an article is read from record 4. Compositions
  // and customers are shifted by one in the same way.
  static void note(int32_t m, const std::string& texte) {
    enr_memo_long memo;
    memo.texte = texte;
    ASSERT_TRUE(memo.write(bbignote::fichier_notes_articles(), m + 1L));
  }
  // Layout of a picker's answer: 80 characters of text, blank here, then ":" and the record
  // number.
  static std::string choix(int32_t n) { return std::string(80, ' ') + ":" + std::to_string(n); }
  // One component takes 40 characters: reference 15, price 10, quantity 8, then 7 blanks. A
  // composition is these blocks end to end, so a wrong width would shift every component after it.
  static std::string composant(const std::string& reference, const std::string& prix, const std::string& quantite) {
    return txt::pad_right(reference, 15) + txt::pad_right(prix, 10) + txt::pad_right(quantite, 8) + std::string(7, ' ');
  }
};

TEST_F(LignesDevis, AnArticleGivesItsLineThenItsNoteLines) {
  // 90 characters without a blank, which the editor cuts every 40: two full lines and one of 10.
  // The three letters show where each cut falls.
  note(3, std::string(40, 'a') + std::string(40, 'b') + std::string(10, 'c'));
  struct Cas {
    std::string reference;
    int32_t note;
    std::vector<std::string> notes;
  };
  const std::vector<Cas> cas = {
      {"VIS12", 0, {}},
      {"VIS13", 3, {std::string(40, 'a'), std::string(40, 'b'), std::string(10, 'c')}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reference);
    choix_picker = choix(article(c.reference, "Vis inox", 12.5, "A ", c.note));
    editeur([&](devis01& f) {
      f.bt_prog[6].user_click();
      // Reference and label arrive padded to 15 and 40 characters, and the family keeps its
      // trailing blank, so the cells are compared untrimmed.
      EXPECT_EQ(rangee(f, 1), (Ligne{txt::pad_right(c.reference, 15), txt::pad_right("Vis inox", 40), "1.00", "12.50",
                                     "12.50", "A "}));
      for (size_t i = 0; i < c.notes.size(); ++i)
        EXPECT_EQ(rangee(f, static_cast<int>(i) + 2), (Ligne{"", c.notes[i], "", "", "", ""})) << i;
      EXPECT_TRUE(txt::trim(f.g1.text_matrix(static_cast<int>(c.notes.size()) + 2, 1)).empty());
      // Note rows carry no amount, so the total is the article's price alone. The caption ends
      // with a blank.
      EXPECT_EQ(f.Label13.caption(), "12.50 ");
    });
  }
}

TEST_F(LignesDevis, AComposedArticleAddsItsComponentsAtTheCompositionsPrices) {
  // The components cost 9 in the article file but other amounts in the composition, so a line at
  // 9.00 would show that the wrong price was used.
  article("VIS", "Vis", 9, "B");
  article("COLLE", "Colle", 9, "B");
  article("NOTICE", "Notice", 9, "B");
  enr_memo_long c;
  // Five blocks give three lines. DISPARU is not in the article file and the fourth block has no
  // reference, so both are skipped without a message, while NOTICE is kept although its price is
  // 0.
  c.texte = composant("VIS", "4.00", "2") + composant("DISPARU", "1.00", "1") + composant("COLLE", "3.50", "1") +
            composant("", "9", "9") + composant("NOTICE", "0", "1");
  ASSERT_TRUE(bbignote::ecrit_composition(8, c));
  // The article points to composition 7, stored in record 8. Its own price of 99 must not appear:
  // the KIT line is at 0.00 and the components carry the amounts.
  choix_picker = choix(article("KIT", "Kit de pose", 99, "XX", 0, 7));
  editeur([&](devis01& f) {
    // A row already in use, which the picked lines must follow and not overwrite. Its 10.00 counts
    // in the total: 10.00 + 8.00 + 3.50 + 0.00 = 21.50.
    f.g1.set_text_matrix(1, 1, "Deja la");
    f.g1.set_text_matrix(1, 4, "10.00");
    f.g1.set_text_matrix(1, 5, "B");
    f.calcul_ttc();
    f.bt_prog[6].user_click();
    struct Attendu {
      std::string reference, quantite, prix, total;
    };
    const std::vector<Attendu> attendus = {
        {"KIT", "1.00", "0.00", "0.00"}, {"VIS", "2.00", "4.00", "8.00"},
        {"COLLE", "1.00", "3.50", "3.50"}, {"NOTICE", "1.00", "0.00", "0.00"}};
    for (size_t i = 0; i < attendus.size(); ++i) {
      const Ligne l = rangee(f, static_cast<int>(i) + 2);
      EXPECT_EQ(txt::trim(l[0]), attendus[i].reference);
      EXPECT_EQ(l[2], attendus[i].quantite);
      EXPECT_EQ(l[3], attendus[i].prix);
      EXPECT_EQ(l[4], attendus[i].total);
    }
    EXPECT_TRUE(txt::trim(f.g1.text_matrix(6, 1)).empty());
    EXPECT_EQ(f.Label13.caption(), "21.50 ");
  });
  EXPECT_TRUE(messages.empty());
}

TEST_F(LignesDevis, RefusedPicksAddNothing) {
  // The marker sits after 219 characters of the article's complement, and the blanks put it at
  // that position.
  const std::string menu = std::string(219, ' ') + "#MENU#";
  const int32_t bon = article("9900000000127", "Bon cadeau", 20, "A ");
  const int32_t forfait = article("MENU1", "Menu", 15, "XX", 0, 1, menu);
  const int32_t autre = article("MENU2", "Pas un menu", 15, "B ", 0, 0, menu);
  struct Cas {
    std::string choix;
    std::string ticket;  // the quote's ticket number (invoiced when set)
    std::vector<std::string> messages;
    bool ajoute;
  };
  // The first number belongs to no article created here and is refused all the same. The two blank
  // answers add nothing and show no message. In the last case the article is acceptable, but the
  // quote has a ticket number.
  const std::vector<Cas> cas = {
      {choix(1000000), "", {"Articles en depot non gérés dans ce module !"}, false},
      {choix(bon), "", {"Les bons cadeaux sont interdits dans les devis !"}, false},
      {choix(forfait), "", {"Articles menus libres non gérés dans ce module !"}, false},
      {choix(autre), "", {}, true},  // the extension counts for composed articles only
      {"", "", {}, false},
      {std::string(85, ' '), "", {}, false},
      {choix(autre), "42", {kFactureLignes}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.choix + "|" + c.ticket);
    messages.clear();
    choix_picker = c.choix;
    // Each case reopens the same quote. Cases after the accepted one still expect row 1 empty, so
    // a line that was added but not saved must not survive the closing of the form.
    editeur([&](devis01& f) {
      f.Text10.set_text(c.ticket);
      f.bt_prog[6].user_click();
      EXPECT_EQ(!txt::trim(f.g1.text_matrix(1, 1)).empty(), c.ajoute);
    });
    EXPECT_EQ(messages, c.messages);
  }
}

TEST_F(LignesDevis, FreeTextFillsRowsFromTheFirstEmptyOne) {
  const std::string phrase =
      "Fourniture et pose d'une porte d'entree en chene massif avec serrure trois points et seuil aluminium compris";
  editeur([&](devis01& f) {
    EXPECT_FALSE(f.Frame1.visible());
    // In this screen button 3 opens the free text panel, 8 adds its text and 9 closes it without
    // adding.
    f.bt_prog[3].user_click();
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_EQ(f.Frame1.left(), 3510);
    EXPECT_EQ(f.Frame1.top(), 1440);
    EXPECT_TRUE(f.Text8.has_focus());
    // The blank line in the middle takes a row of its own, which leaves row 2 with an empty label
    // for the next addition to use.
    f.Text8.set_text("Pose comprise\r\n\r\n" + phrase);
    f.bt_prog[8].user_click();
    EXPECT_FALSE(f.Frame1.visible());
    const std::vector<std::string> attendus = {"Pose comprise", "", "Fourniture et pose d'une porte d'entree en chene",
                                               "massif avec serrure trois points et seuil", "aluminium compris"};
    for (size_t i = 0; i < attendus.size(); ++i) EXPECT_EQ(f.g1.text_matrix(static_cast<int>(i) + 1, 1), attendus[i]);
    // The text stays in the box; the next addition starts in the empty row.
    f.bt_prog[3].user_click();
    EXPECT_EQ(f.Text8.text(), "Pose comprise\r\n\r\n" + phrase);
    f.Text8.set_text("Livraison");
    f.bt_prog[8].user_click();
    // One line fits in the empty row 2, so nothing is inserted and the rows below stay where they
    // were.
    EXPECT_EQ(f.g1.text_matrix(2, 1), "Livraison");
    EXPECT_EQ(f.g1.text_matrix(3, 1), attendus[2]);
    EXPECT_EQ(f.g1.text_matrix(6, 1), "");
    // "Annuler" closes the panel and adds nothing.
    f.bt_prog[3].user_click();
    f.bt_prog[9].user_click();
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_EQ(f.g1.text_matrix(6, 1), "");
    // Past row 200: refused with a message, nothing added, the panel left open.
    for (int r = 1; r <= 199; ++r) f.g1.set_text_matrix(r, 1, "L");
    f.bt_prog[3].user_click();
    f.Text8.set_text("a\r\nb");
    // Only row 200 is free and two lines are asked for, so not even the first one is written.
    f.bt_prog[8].user_click();
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_EQ(f.g1.text_matrix(200, 1), "");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), kCompletLignes);
    // An invoiced quote does not open the panel.
    f.bt_prog[9].user_click();
    // A ticket number in Text10 marks the quote as invoiced, which blocks additions to its rows.
    f.Text10.set_text("00042");
    f.bt_prog[3].user_click();
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_EQ(messages.back(), kFactureLignes);
  });
}

TEST_F(LignesDevis, PastedAddressFillsTheBoxesWithoutSaving) {
  struct Cas {
    std::string presse_papiers;
    std::string ticket;
    std::vector<std::string> boites;
  };
  // Only the boxes that receive a piece change: two pieces leave the last two boxes as they were.
  // The third case shows that, unlike the rows, the address can still be pasted on an invoiced
  // quote.
  const std::vector<Cas> cas = {
      {"Dupont\r\n12 rue des Lilas\r\n", "", {"Dupont", "12 rue des Lilas", "Bat B", "75001 Paris"}},
      {"Dupont", "", {"Nom", "Rue", "Bat B", "75001 Paris"}},
      {"Dupont\r\n", "00042", {"Dupont", "Rue", "Bat B", "75001 Paris"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.presse_papiers);
    sys::set_clipboard_text(c.presse_papiers);
    editeur([&](devis01& f) {
      const char* avant[] = {"Nom", "Rue", "Bat B", "75001 Paris"};
      for (int i = 0; i < 4; ++i) f.Text7[i].set_text(avant[i]);
      f.Text10.set_text(c.ticket);
      f.Imagecp.user_click();
      for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Text7[i].text(), c.boites[static_cast<size_t>(i)]);
    });
    // Read back from the quotes file after the form has closed: pasting alone must not have
    // written record 1.
    EXPECT_FALSE(devismod::lit_devis(devismod::fichier_devis(), 1).a_pied);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(LignesDevis, FreeZoneLabelsAreSharedByEveryQuote) {
  // The first answer is 26 characters long and is cut to 20, which gives "Garantie de vingt-ci".
  // The second cancels the next entry box.
  saisies = {"Garantie de vingt-cinq ans", kAnnuleLignes};
  editeur([&](devis01& f) {
    f.Label4.on_dbl_click();
    EXPECT_EQ(f.Label4.caption(), " Garantie de vingt-ci");
    f.Label4.on_dbl_click();  // "Annuler" keeps the label
    EXPECT_EQ(f.Label4.caption(), " Garantie de vingt-ci");
  });
  // Both entry boxes were shown. The part after "|" is the text proposed: empty at first, then the
  // label as cut.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "Entrez le libellé de cette zone libre (max 20 caractères) ce libellé sera identique pour tous les "
            "documents ?|");
  EXPECT_EQ(messages[1],
            "Entrez le libellé de cette zone libre (max 20 caractères) ce libellé sera identique pour tous les "
            "documents ?|Garantie de vingt-ci");
  // The label is stored in the shop's parameters and not in the quote, which is why the editor
  // opened again below shows it. Label4 goes to 2051 and Label7 to 2053.
  EXPECT_EQ(CAIS_INI::lit_parametre(2051), "Garantie de vingt-ci");
  saisies = {"Couleur"};
  editeur([&](devis01& f) {
    EXPECT_EQ(f.Label4.caption(), " Garantie de vingt-ci");
    f.Label7.on_dbl_click();
    EXPECT_EQ(f.Label7.caption(), " Couleur");
  });
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2053)), "Couleur");
}

// ---- The A4 print

class ImpressionDevis : public LignesDevis {
 protected:
  // The base SetUp runs first because the folders and globals it sets are needed here. The PDF
  // printer is selected before recording starts, since print::current() is the printer in use.
  void SetUp() override {
    LignesDevis::SetUp();
    print::ensure_application();
    print::set_pdf_folder(donnees.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
    ASSERT_TRUE(GESENTE::ouvre_entete_document());
  }
  void TearDown() override {
    print::current().set_recording(false);
    // The background picture and the printer platform are shared by the whole program, so what one
    // test sets is put back here. The base TearDown comes last.
    ressources().fondfact.clear_picture();
    choix_printer::plateforme_reelle();
    LignesDevis::TearDown();
  }
  // Prints the quote holding `lignes` (reference, label, quantity, unit, total, family) after
  // `prepare`; what the print drew.
  std::vector<print::Drawn> imprime(const std::vector<Ligne>& lignes,
                                    const std::function<void(devis01&)>& prepare = {}) {
    // Switching the recording off and on again starts an empty one, so a test that prints several
    // times finds only its latest print.
    print::current().set_recording(false);
    print::current().set_recording(true);
    editeur([&](devis01& f) {
      for (size_t i = 0; i < lignes.size(); ++i)
        for (int c = 0; c < 6; ++c) f.g1.set_text_matrix(static_cast<int>(i) + 1, c, lignes[i][c]);
      // The cells are written directly, so the totals are worked out before `prepare` and the
      // print.
      f.calcul_ttc();
      if (prepare) prepare(f);
      f.bt_prog[4].user_click();
    });
    // Returned by value: pointers found in one result stay valid when the test prints again.
    return print::current().recorded();
  }
  // Rows with a label alone, so that the layout tests have no amounts or VAT lines in the way.
  static std::vector<Ligne> texte_seul(int n) {
    std::vector<Ligne> v;
    for (int i = 1; i <= n; ++i) v.push_back({"", "Ligne " + std::to_string(i), "", "", "", ""});
    return v;
  }
  // First text equal to `texte`, blanks included, with page 0 meaning any page. The pointer leads
  // into `t`, so `t` must outlive it; nullptr when nothing matches.
  static const print::Drawn* trouve(const std::vector<print::Drawn>& t, const std::string& texte, int page = 0) {
    for (const auto& d : t)
      if (d.kind == Kind::text && d.text == texte && (page == 0 || d.page == page)) return &d;
    return nullptr;
  }
  static int combien(const std::vector<print::Drawn>& t, Kind k, int page) {
    return static_cast<int>(std::count_if(t.begin(), t.end(), [&](const print::Drawn& d) { return d.kind == k && d.page == page; }));
  }
};

// Answering no leaves the recording empty, the question being the only message. Invoiced quotes
// are refused for changes but not for printing.
TEST_F(ImpressionDevis, AskedFirstThenNothingOnNo) {
  reponse_question = 4;
  EXPECT_TRUE(imprime(texte_seul(2)).empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "ON|Confirmez l'impression du devis au format A4 ?");
  // An invoiced quote prints too.
  reponse_question = 6;
  const auto t = imprime(texte_seul(2), [](devis01& f) { f.Text10.set_text("00042"); });
  EXPECT_NE(trouve(t, "Ligne 2"), nullptr);
}

TEST_F(ImpressionDevis, LinesRunOverPagesWithTheTotalsOnTheLast) {
  struct Cas {
    int lignes;
    std::vector<int> boites;  // per page
    std::string derniere;     // the last line, printed on the last page but one when the totals go alone
    int page_derniere;
    int page_totaux;
  };
  // A page holds 26 rows: 30 lines go 26 and 4. Exactly 26 lines fill page 1, so the totals move
  // alone to page 2, which then has no boxes and no date heading.
  const std::vector<Cas> cas = {
      {30, {12, 12}, "Ligne 30", 2, 2},
      {26, {12, 0}, "Ligne 26", 1, 2},
      {3, {12}, "Ligne 3", 1, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    const auto t = imprime(texte_seul(c.lignes));
    for (size_t p = 0; p < c.boites.size(); ++p) EXPECT_EQ(combien(t, Kind::box, static_cast<int>(p) + 1), c.boites[p]) << p;
    EXPECT_EQ(combien(t, Kind::box, static_cast<int>(c.boites.size()) + 1), 0);
    const print::Drawn* premiere = trouve(t, "Ligne 1");
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(premiere->y1, 5200);
    // Text is looked up over all pages, so the page number of the drawing found is what shows
    // where the line went.
    EXPECT_EQ(trouve(t, c.derniere)->page, c.page_derniere);
    ASSERT_NE(trouve(t, "Total H.T.:"), nullptr);
    EXPECT_EQ(trouve(t, "Total H.T.:")->page, c.page_totaux);
    const print::Drawn* suite = trouve(t, "Page suivante...");
    if (c.page_totaux == 1) {
      EXPECT_EQ(suite, nullptr);
      continue;
    }
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite->page, 1);
    EXPECT_EQ(suite->x2, 10200);
    EXPECT_EQ(suite->y1, 13500);
    // The heading is repeated only on a page that has the frame, so a page of totals alone has no
    // date.
    EXPECT_EQ(trouve(t, "Date : 05-03-2024", 2) != nullptr, c.boites[1] != 0);
  }
  const auto t = imprime(texte_seul(30));
  EXPECT_EQ(trouve(t, "Ligne 26")->page, 1);
  // Rows are 270 apart: the 26th is at 5200 + 25 × 270 = 11950, and the 27th starts again at 5200
  // on the next page.
  EXPECT_EQ(trouve(t, "Ligne 26")->y1, 5200 + 25 * 270);
  EXPECT_EQ(trouve(t, "Ligne 27")->page, 2);
  EXPECT_EQ(trouve(t, "Ligne 27")->y1, 5200);
}

TEST_F(ImpressionDevis, TheAddressBlockAndTitlesAtTheirPlacesWithTheMargin) {
  for (int marge : {0, 150}) {
    SCOPED_TRACE(marge);
    // The margin moves everything to the right and nothing down: the checks below add it to x1 and
    // leave y1 alone.
    g.valeur_param_87 = marge;
    for (bool utilisateur : {true, false}) {
      const auto t = imprime(texte_seul(1), [&](devis01& f) {
        const char* adresse[] = {"M. Dupont", "12 rue des Lilas", "Bat B", "75001 Paris"};
        for (int i = 0; i < 4; ++i) f.Text7[i].set_text(adresse[i]);
        f.Text3.set_text("15 jours");
        // pick(2) takes the third entry, since the list counts from 0. When no user is picked, the
        // "Code" line is not printed at all.
        if (utilisateur) f.Combo1.pick(2);
      });
      struct Place {
        std::string texte;
        double x, y, taille;
      };
      const std::vector<Place> places = {
          {"M. Dupont", 6200, 2750, 12}, {"12 rue des Lilas", 6200, 3000, 12}, {"Bat B", 6200, 3250, 12},
          {"75001 Paris", 6200, 3500, 12}, {"Date : 05-03-2024", 500, 2950, 12}, {"Devis N° : 1", 500, 3450, 12},
          {"Délai : 15 jours", 500, 3950, 12}, {"Ref", 700, 4830, 12}, {"Libellé", 2500, 4830, 12},
          {"Qté", 7050, 4830, 12}, {"Unit", 8200, 4830, 12}, {"Total", 9500, 4830, 12}, {"Tva", 10500, 4830, 12},
          {"Ligne 1", 2000, 5200, 10}};
      for (const Place& p : places) {
        const print::Drawn* d = trouve(t, p.texte);
        ASSERT_NE(d, nullptr) << p.texte;
        EXPECT_EQ(d->x1, p.x + marge) << p.texte;
        EXPECT_EQ(d->y1, p.y) << p.texte;
        EXPECT_EQ(d->size, p.taille) << p.texte;
      }
      // The name is printed with its padding, so the trailing blanks belong to the text searched
      // for.
      const print::Drawn* code = trouve(t, "Code : 03 : Julie               ");
      EXPECT_EQ(code != nullptr, utilisateur);
      if (code) {
        EXPECT_EQ(code->y1, 4420);
      }
    }
  }
}

// The customer chosen with "Clients" fills the name line, which the A4 print puts at the top of
// the address box, above the customer's address; the free zones do not carry it.
TEST_F(ImpressionDevis, TheChosenCustomersNameHeadsTheAddressBox) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche c;
  c.nom = "Durand Sophie";
  c.adresse_1 = "8 rue Haute";
  c.adresse_3 = "69001 Lyon";
  // Customer 3 is stored in record 4, which matches the ":3" answered by the picker stub below.
  ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 4));
  CAISSE::enregistre_ecran("lit_cli", [] { g.texte_travail = txt::pad_right("Durand Sophie", 80) + ":3"; });
  const auto t = imprime(texte_seul(1), [](devis01& f) {
    f.bt_prog[7].user_click();
    EXPECT_EQ(f.Text7[0].text(), "Durand Sophie");
  });
  // The base TearDown removes the article picker only, so this stub and the customer file are
  // released by the test itself.
  CAISSE::enregistre_ecran("lit_cli", nullptr);
  GES_CLI::fichier_clients().close();
  const print::Drawn* nom = trouve(t, "Durand Sophie");
  ASSERT_NE(nom, nullptr);
  EXPECT_EQ(nom->x1, 6200);
  EXPECT_EQ(nom->y1, 2750);
  ASSERT_NE(trouve(t, "8 rue Haute"), nullptr);
  EXPECT_EQ(trouve(t, "8 rue Haute")->y1, 3000);
  // A free zone prints its text after " : ", so this string would appear if the name had also been
  // placed in one of them.
  EXPECT_EQ(trouve(t, " : Durand Sophie"), nullptr);
}

TEST_F(ImpressionDevis, LinesExcludingVatAndTheirRate) {
  g.tab_taux_tva[2] = 0;  // family C
  struct Cas {
    Ligne ligne;
    std::vector<std::pair<std::string, double>> montants;  // text, right end
    std::string taux;                                      // "" when none printed
  };
  // The grid holds prices with VAT and the print takes it off. At 20 %, 12.00 / 1.2 = 10.00 and
  // 24.00 gives 20.00. Family Z is none of those set up here and is printed at the first rate:
  // 10.55 / 1.055 = 10.00. With no family or a rate of 0, amounts stay as they are and no rate is
  // shown. A line without amounts shows no rate even in family B.
  const std::vector<Cas> cas = {
      {{"R1", "Vis", "2.00", "12.00", "24.00", "B"}, {{"2.00", 7700}, {"10.00", 9000}, {"20.00", 10400}}, "20.00 %"},
      {{"R2", "Zinc", "1.00", "10.55", "10.55", "Z"}, {{"1.00", 7700}, {"10.00", 9000}}, "5.50 %"},
      {{"R3", "Libre", "1.00", "10.00", "10.00", ""}, {{"1.00", 7700}, {"10.00", 9000}, {"10.00", 10400}}, ""},
      {{"R4", "Exo", "1.00", "8.00", "8.00", "C"}, {{"8.00", 9000}, {"8.00", 10400}}, ""},
      {{"R5", "Texte", "", "", "", "B"}, {}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne[1]);
    const auto t = imprime({c.ligne});
    const print::Drawn* ref = trouve(t, c.ligne[0]);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->x1, 500);
    EXPECT_EQ(ref->size, 9);
    // Amounts are aligned on their right end, so x2 is compared. The same text can stand in two
    // columns, as 10.00 does for R3, so every drawing is searched instead of the first match.
    for (const auto& [texte, droite] : c.montants) {
      bool vu = false;
      for (const auto& d : t)
        if (d.kind == Kind::text && d.text == texte && d.y1 == 5200 && d.x2 == droite && d.size == 10) vu = true;
      EXPECT_TRUE(vu) << texte << " " << droite;
    }
    const print::Drawn* taux = nullptr;
    // The rate is the only text expected in size 5, which finds it without knowing its wording.
    for (const auto& d : t)
      if (d.kind == Kind::text && d.size == 5) taux = &d;
    if (c.taux.empty()) {
      EXPECT_EQ(taux, nullptr);
    } else {
      ASSERT_NE(taux, nullptr);
      EXPECT_EQ(taux->text, c.taux);
      EXPECT_EQ(taux->x2, 10920);
      EXPECT_EQ(taux->y1, 5250);
    }
  }
}

TEST_F(ImpressionDevis, TotalsVatFooterAndFreeZones) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2051, "Garantie"));
  // Records 10 to 13 hold the footer lines. 11 has another police and 12 holds only blanks, so 10
  // and 13 are the ones looked for.
  for (int n = 10; n <= 13; ++n) {
    enr_entete_document e = enr_entete_document::read(GESENTE::fichier_entete_document(), n);
    e.texte = n == 12 ? "  " : "Pied " + std::to_string(n);
    e.police = n == 11 ? "Arial" : "#FINL#";
    ASSERT_TRUE(e.write(GESENTE::fichier_entete_document(), n));
  }
  g.tab_taux_tva[2] = 0;  // family C
  // With VAT: 24.00 + 10.55 + 5.00 = 39.55. Without: 20.00 + 10.00 + 5.00 = 35.00. The VAT is
  // therefore 4.00 at 20 % and 0.55 at 5.5 %, and the line at rate 0 counts in the totals without
  // a VAT line of its own.
  const auto t = imprime({{"R1", "Vis", "2.00", "12.00", "24.00", "B"},
                          {"R2", "Pain", "1.00", "10.55", "10.55", "A"},
                          {"R3", "Exo", "1.00", "5.00", "5.00", "C"}},
                         [](devis01& f) { f.Text4.set_text("2 ans"); });
  const print::Drawn* total = trouve(t, "Total T.T.C...     39.55  EUR");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->x2, 10700);
  EXPECT_EQ(total->y1, 13400);
  EXPECT_EQ(total->size, 14);
  EXPECT_TRUE(total->bold);
  struct Place {
    std::string texte;
    double x, y;
    bool a_droite;
  };
  // a_droite tells which end x refers to: the right one for aligned amounts, the left one
  // otherwise. Pied 13 is 810 below Pied 10, three rows of 270, so records that are not printed
  // still keep their place.
  const std::vector<Place> places = {
      {"Total H.T.:", 5000, 12500, false},
      {"35.00", 10400, 12500, true},  // 20.00 + 10.00 + 5.00
      {"20.00     Taux:", 7000, 12750, true},
      {"20.00%     Montant :", 9200, 12750, true},
      {"4.00", 10400, 12750, true},
      {"10.00     Taux:", 7000, 12970, true},
      {"05.50%     Montant :", 9200, 12970, true},
      {"0.55", 10400, 12970, true},
      {"Pied 10", 500, 13930, false},
      {"Pied 13", 500, 14740, false},
      {" Garantie", 500, 12500, false},
      {" : 2 ans", 1700, 12500, false},
  };
  for (const Place& p : places) {
    const print::Drawn* d = trouve(t, p.texte);
    ASSERT_NE(d, nullptr) << p.texte;
    EXPECT_EQ(p.a_droite ? d->x2 : d->x1, p.x) << p.texte;
    EXPECT_EQ(d->y1, p.y) << p.texte;
    EXPECT_EQ(d->size, 10) << p.texte;
    EXPECT_FALSE(d->bold) << p.texte;
  }
  EXPECT_EQ(trouve(t, "Pied 11"), nullptr);
  EXPECT_EQ(trouve(t, "00.00%     Montant :"), nullptr);  // the rate without VAT
  // The zones with neither label nor text print nothing.
  for (const print::Drawn& d : t) EXPECT_FALSE(d.y1 > 12500 && d.y1 <= 13100 && d.x1 == 1700) << d.text;
}

TEST_F(ImpressionDevis, MoreThanThreeVatLinesGetAPageOfTheirOwn) {
  // Five different rates, 5 to 9, for families A to E, so that each of the five lines below needs
  // its own VAT line.
  for (int s = 0; s < 5; ++s) g.tab_taux_tva[static_cast<size_t>(s)] = 5 + s;
  std::vector<Ligne> lignes;
  for (int s = 0; s < 5; ++s)
    lignes.push_back({"R", "L" + std::to_string(s), "1.00", "10.00", "10.00", std::string(1, static_cast<char>('A' + s))});
  const auto t = imprime(lignes);
  EXPECT_EQ(trouve(t, "Page suivante...")->page, 1);
  EXPECT_EQ(combien(t, Kind::box, 2), 0);
  EXPECT_EQ(trouve(t, "Total H.T.:")->page, 2);
  // The block grows upwards: two VAT lines more than three, at 220 each, raise its top by 440.
  EXPECT_EQ(trouve(t, "Total H.T.:")->y1, 12500 - 440);
  std::vector<double> y;
  for (const auto& d : t)
    if (d.kind == Kind::text && d.text == "H.T.:") y.push_back(d.y1);
  // Steps of 220 ending at 13190, the same last position as with three lines, which leaves the
  // grand total at 13400.
  EXPECT_EQ(y, (std::vector<double>{12310, 12530, 12750, 12970, 13190}));
  EXPECT_EQ(trouve(t, "Total T.T.C...     50.00  EUR")->y1, 13400);
  // Three lines stay in the box, on the page of the lines.
  lignes.resize(3);
  const auto u = imprime(lignes);
  EXPECT_EQ(trouve(u, "Page suivante..."), nullptr);
  EXPECT_EQ(trouve(u, "Total H.T.:")->y1, 12500);
}

TEST_F(ImpressionDevis, LayoutThreeAndThePrinterRoles) {
  std::vector<std::string> choisies;
  // Notes each printer asked for but really selects only the PDF one. "Factures" does not exist
  // here, so the stub just reports success and the recording goes on.
  choix_printer::plateforme().rend_courante = [&](const std::string& nom) {
    choisies.push_back(nom);
    return nom == print::kPdfPrinter ? print::select(nom) : true;
  };
  // The two roles below are positions in this list: 0 is "Factures" and 1 the PDF printer. The
  // print must select 1 first and then go back to 0, which gives the order checked in choisies.
  g.liste_imprimantes = {"Factures", print::kPdfPrinter};
  g.imprimante_redir_1 = 0;
  g.imprimante_redir_2 = 1;
  g.format_facture = 3;
  // Layout 3 prints this picture in place of the boxes. It is only 40 by 60, and the check below
  // expects it stretched over the whole page.
  ressources().fondfact.set_picture(pic::Picture(40, 60, pic::rgb(200, 200, 255)));
  const auto t = imprime(texte_seul(1));
  EXPECT_EQ(choisies, (std::vector<std::string>{print::kPdfPrinter, "Factures"}));
  EXPECT_EQ(combien(t, Kind::box, 1), 0);
  ASSERT_EQ(combien(t, Kind::picture, 1), 1);
  for (const auto& d : t) {
    if (d.kind == Kind::picture) {
      EXPECT_EQ(std::vector<double>({d.x1, d.y1, d.x2, d.y2}), (std::vector<double>{0, 0, 12000, 17000}));
    }
  }
  // A framed page: the twelve boxes, the rule above the total among them.
  g.format_facture = 2;
  const auto u = imprime(texte_seul(1));
  bool regle = false;
  // The rule is recorded as a box without height, y1 equal to y2, so it is one of the twelve
  // counted on a framed page.
  for (const auto& d : u)
    if (d.kind == Kind::box && d.x1 == 4650 && d.y1 == 13320 && d.x2 == 10950 && d.y2 == 13320) regle = true;
  EXPECT_TRUE(regle);
}

}  // namespace
