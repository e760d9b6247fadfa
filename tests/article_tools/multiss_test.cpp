// The detail chooser of multi-stock articles: the code and the hand-over a pick makes, the
// detail's own prices, the arrangement of each request, and the sale that books the detail.
#include <gtest/gtest.h>

#include <functional>

#include "common/datafiles/CAISSE_stock.h"
#include "common/stores/CAIS_INI.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_tools/multiss.h"
#include "till/sale_entry/suite_vente.h"

namespace {

// Runs the multiss chooser over an article with two chained stock details and checks what comes
// back through g. SetUp writes the column parameters, the detail chain and the article card before
// a test opens the form, and ouvre then plays one showing: request in, scripted clicks, answer
// out. Most tests click cells of the three g1 grids, one grid per column, while the sale test
// reaches the same form by scanning the article. The settings test replays the form with its own
// message box answers.
class Multiss : public VenteTest {
 protected:
  int article = 0;

  void SetUp() override {
    VenteTest::SetUp();
    // Column titles and values; slots whose row number is 00 or letters are left out.
    const std::pair<int, std::string> parametres[] = {
        {1601, "Taille"},           {1602, "Couleur"},          {1603, "Rayon"},
        {1613, "03:M"},             {1614, "00:Oublie"},        {1615, "ab:Oublie"},
        {1712, "02:Rouge"},         {1811, "12:Bleu marine"},
    };
    // The row comes from the digits in the text, not from the slot: 1811 is the first slot of the
    // third column, yet "12:Bleu marine" is listed on row 12.
    for (const auto& [n, texte] : parametres) ASSERT_TRUE(CAIS_INI::ecrit_parametre(n, texte));
    article = ajoute({.reference = "VESTE", .designation = "Veste", .prix = 40, .stock = 10, .mode_stock = "2"});
    // Two details chained from the article: "03  12" with its own prices, "  02  " with none.
    ASSERT_TRUE(CAISSE::ouvre_multistock());
    recfile::File& multi = CAISSE::fichier_multistock();
    enr_mouvement_stock tete;
    tete.poste_ou_suivant = 2;
    // Links hold a detail's number, which is one less than its record: premier_multistock 1 leads
    // to record 2, and the link 2 found there leads to record 3.
    ASSERT_TRUE(tete.write(multi, 1));
    enr_mouvement_stock d1;
    d1.emplacement = "03  12";
    d1.prix_mouvement = 45.5;
    d1.motif = "21.30";
    d1.poste_ou_suivant = 2;
    ASSERT_TRUE(d1.write(multi, 2));
    enr_mouvement_stock d2;
    d2.emplacement = "  02  ";
    d2.quantite_mouvement = 3;
    ASSERT_TRUE(d2.write(multi, 3));
    CAISSE::ferme_multistock();
    // Article n is stored in record n + 1, so the card is read and written back at article + 1.
    enr_article a = enr_article::read(gesart::fichier_articles(), article + 1);
    a.premier_multistock = 1;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), article + 1));
    // ouvre passes no article to the form, so the card held in g must carry the same chain start
    // as the one just written.
    g.fiche_article = a;
  }
  void TearDown() override {
    // The sale test installs a hook that captures one of its local variables by reference; the
    // defaults go back before another test can call it.
    vente::dialogues_vente() = vente::dialogues_vente_par_defaut();
    CAISSE::ferme_multistock();
    VenteTest::TearDown();
  }

  // Shows the chooser with `demande`, runs `actions` in it; returns the answer.
  std::string ouvre(const std::string& demande, const std::function<void(multiss&, ui::Driver&)>& actions) {
    // The same global carries the request in and the answer out; it comes back empty when the
    // chooser is cancelled.
    g.choix_stock = demande;
    // The script has to be registered before show_modal, which returns only once the form is
    // closed.
    host->respond("multiss", [&](ui::Driver& d) { actions(ui::the<multiss>(), d); });
    ui::the<multiss>().show_modal();
    return g.choix_stock;
  }
  // One zone of the answer: the value, a bar, then blanks up to 10 characters, so "45.50" gives
  // "45.50|" and four blanks.
  static std::string zone(const std::string& texte) { return txt::pad_right(texte + "|", 10); }
};

TEST_F(Multiss, PicksMakeTheCodeAndTheAnswer) {
  const std::string demande = "VEN:     40.00" + std::string(40, ' ');
  const std::string reponse = ouvre(demande, [](multiss& f, ui::Driver& d) {
    EXPECT_EQ(f.g1[0].text_matrix(0, 0), "Taille");
    // Parameter 1613 holds "03:M", so the label stands on row 3 and the second cell of that row
    // gives the number without its leading zero.
    EXPECT_EQ(f.g1[0].text_matrix(3, 0), "M");
    EXPECT_EQ(f.g1[0].text_matrix(3, 1), "3");
    EXPECT_EQ(f.g1[0].text_matrix(4, 0), "");
    EXPECT_EQ(f.Text2.text(), "40.00");
    d.click_cell("g1", 3, 0, 0);
    // The last argument is the grid's index: this is row 12 of the third grid, and the second grid
    // stays without a pick.
    d.click_cell("g1", 12, 0, 2);
    EXPECT_EQ(f.Label1[2].caption(), "Bleu marine");
    EXPECT_EQ(f.g1[0].cell_back_colour(3, 0), 65535);
    // The detail "03  12" has its own prices.
    EXPECT_EQ(f.Text2.text(), "45.50");
    EXPECT_EQ(f.Text3.text(), "21.30");
    d.click_cell("g1", 7, 0, 1);  // a blank cell changes nothing
    d.click("Command1", 0);
  });
  // Each grid gives two characters of the code, blank when nothing is picked: "03", "  ", "12".
  // Three more blanks bring it to 9 characters, then come sale price, quantity and purchase price
  // at 10 each and 17 blanks: 9 + 30 + 17 = 56.
  EXPECT_EQ(reponse, "03  12   " + zone("45.50") + zone("1") + zone("21.30") + std::string(17, ' '));
  EXPECT_EQ(txt::len(reponse), 56);
  // Every column keeps its 17 characters even without a pick, so the third label starts at
  // character 35.
  EXPECT_EQ(g.libelle_detail, txt::pad_right("M", 17) + std::string(17, ' ') + txt::pad_right("Bleu marine", 17));
  // The three print columns drop the unpicked column altogether, title included, where the code
  // and the label leave blanks for it.
  EXPECT_EQ(g.colonnes_impression[497], "Taille:M|Rayon:Bleu marine|");
  EXPECT_EQ(g.colonnes_impression[498], "Taille:M Rayon:Bleu marine ");
  EXPECT_EQ(g.colonnes_impression[499], "M Bleu marine ");
}

TEST_F(Multiss, TitleTakesThePickBackAndCancelAnswersNothing) {
  struct Cas {
    const char* nom;
    std::function<void(ui::Driver&)> actions;
    std::string code;  // "" for no answer
  } cas[] = {
      {"titre", [](ui::Driver& d) { d.click_cell("g1", 3, 0, 0).click_cell("g1", 0, 0, 0).click("Command1", 0); },
       "      "},
      {"grille 2 seule", [](ui::Driver& d) { d.click_cell("g1", 2, 0, 1).click("Command1", 0); }, "  02  "},
      {"annuler", [](ui::Driver& d) { d.click_cell("g1", 3, 0, 0).click("Command1", 1); }, ""},
      {"fermee", [](ui::Driver& d) { d.click_cell("g1", 3, 0, 0).form().unload(); }, ""},
  };
  for (const Cas& c : cas) {
    const std::string reponse = ouvre("SAS", [&](multiss&, ui::Driver& d) { c.actions(d); });
    EXPECT_EQ(txt::left(reponse, 6), c.code) << c.nom;
    // A validated chooser without a pick answers six blanks, which is not the same as the empty
    // answer of a cancel or a closed window.
    EXPECT_EQ(reponse.empty(), c.code.empty()) << c.nom;
  }
  // A price handed in with nothing of its own: the detail "  02  " keeps the caller's prices.
  const std::string reponse = ouvre("ENT:     40.00|              12.00|", [](multiss& f, ui::Driver& d) {
    d.click_cell("g1", 2, 0, 1);
    EXPECT_EQ(f.Text2.text(), "40.00");
    EXPECT_EQ(f.Text3.text(), "12.00");
    f.Text1.set_text("6");
    d.click("Command1", 0);
  });
  // Characters 10 to 39 are the three zones; the typed 6 is returned, not the 3 the detail has in
  // stock.
  EXPECT_EQ(txt::mid(reponse, 10, 30), zone("40.00") + zone("6") + zone("12.00"));
}

TEST_F(Multiss, EachRequestArrangesTheEntryZone) {
  // One row per request. The prefix decides the title and which entry fields show; "AUTRE" matches
  // none of the other rows and gets the general title with every field.
  struct Cas {
    std::string demande;
    std::string titre;
    bool zone, quantite, vente, achat, consignes;
    std::string prix_apres_choix;  // the sale price zone once "03  12" is picked
  } cas[] = {
      {"VEN:     40.00", "Vente multi-Stocks", true, false, true, false, false, "45.50"},
      {"SAS", "Création d'un nouveau détail", false, false, false, false, true, "45.50"},
      {"SAIS     40.00", "Création d'un nouveau détail", true, true, true, true, true, "40.00"},
      {"ENT:     40.00", "Entrée multi-Stocks", true, true, true, true, false, "45.50"},
      {"SOR:     40.00", "Sortie multi-Stocks", true, false, false, false, false, "45.50"},
      {"AUTRE    40.00", "Gestion des Stocks Multiples", true, true, true, true, false, "45.50"},
  };
  for (const Cas& c : cas) {
    ouvre(c.demande, [&](multiss& f, ui::Driver& d) {
      EXPECT_EQ(f.Frame1.caption(), c.titre) << c.demande;
      EXPECT_EQ(d.visible("Frame1"), c.zone) << c.demande;
      EXPECT_EQ(d.visible("Text1"), c.quantite) << c.demande;
      EXPECT_EQ(d.visible("Text2"), c.vente) << c.demande;
      EXPECT_EQ(d.visible("Text3"), c.achat) << c.demande;
      EXPECT_EQ(d.visible("Label9"), c.consignes) << c.demande;
      // Label9 and Label10 stand in for each other: exactly one of them shows, whatever the
      // request.
      EXPECT_EQ(d.visible("Label10"), !c.consignes) << c.demande;
      d.click_cell("g1", 3, 0, 0).click_cell("g1", 12, 0, 2);
      // The price is filled in even where its field is hidden, as for SAS and SOR. Only SAIS keeps
      // the 40.00 of the request against the detail's own 45.50.
      EXPECT_EQ(f.Text2.text(), c.prix_apres_choix) << c.demande;
      d.click("Command1", 1);
    });
  }
}

// The sale of a detail-managed article through the chooser: the detail's price on the line, its
// parts after it, the detail's stock lowered.
TEST_F(Multiss, TheSaleBooksTheDetailPicked) {
  std::string demande;
  // Stands in for the sale's location dialog: it keeps a copy of the request the sale prepared,
  // then shows the real chooser, whose answer the sale reads from g.
  vente::dialogues_vente().emplacements = [&] {
    demande = g.choix_stock;
    ui::the<multiss>().show_modal();
  };
  host->respond("multiss", [](ui::Driver& d) { d.click_cell("g1", 2, 0, 1).click("Command1", 0); });
  m_switchi::ecrit_switch(124, 1);
  scanne("XVESTE", 2);
  EXPECT_EQ(demande, "VEN:     40.00" + std::string(40, ' '));
  const std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NE(l[0].find("  #_  02  "), std::string::npos) << l[0];
  EXPECT_EQ(l[1], " - Couleur:Rouge" + std::string(50, ' ') + "{NO}");
  ASSERT_TRUE(CAISSE::ouvre_multistock());
  // Record 3 is the detail "  02  ": it held 3 and 2 were sold. The article's total falls by the
  // same 2, from 10 to 8.
  EXPECT_FLOAT_EQ(enr_mouvement_stock::read(CAISSE::fichier_multistock(), 3).quantite_mouvement, 1);
  EXPECT_FLOAT_EQ(enr_article::read(gesart::fichier_articles(), article + 1).stock, 8);

  // The detail's own price becomes the line's price; the article keeps its own.
  host->respond("multiss", [](ui::Driver& d) { d.click_cell("g1", 3, 0, 0).click_cell("g1", 12, 0, 2).click("Command1", 0); });
  scanne("XVESTE");
  EXPECT_NE(lignes()[2].find("#U45.50"), std::string::npos) << lignes()[2];
  EXPECT_DOUBLE_EQ(enr_article::read(gesart::fichier_articles(), article + 1).prix_vente, 40);
}

// Settings: each answered cell is saved at once in its parameter; nothing to pick or cancel.
TEST_F(Multiss, SettingsSaveEachAnsweredCell) {
  // The cases run in order on the same parameters. The title change to "Coloris" must stay after
  // the case whose question still quotes "Couleur".
  const struct {
    int colonne, ligne;
    std::string saisie;  // "" answers with Escape
    // Values are saved at 1610, 1710 or 1810 plus the row, so row 5 of the second grid goes to
    // 1715; row 0 is the title and goes to 1601 plus the column.
    int parametre;
    std::string ecrit;   // the parameter afterwards, trimmed
    std::string question;
  } cas[] = {
      {0, 3, "Rouge", 1613, "03:Rouge", "Entrez un libellé pour la colonne Taille ?|M"},
      {1, 5, "ABCDEFGHIJKLMNOPQRST", 1715, "05:ABCDEFGHIJKLMNOPQ", "Entrez un libellé pour la colonne Couleur ?|"},
      {2, 12, "   ", 1822, "12:", "Entrez un libellé pour la colonne Rayon ?|Bleu marine"},
      {1, 0, " Coloris ", 1602, "Coloris", "Entrez le libellé de la colonne (Taille, Couleurs,..) ?|Couleur"},
      {0, 9, "", 1619, "", "Entrez un libellé pour la colonne Taille ?|"},
  };
  for (const auto& c : cas) {
    messages.clear();
    reponse = [&](ui::Driver& d) {
      if (c.saisie.empty()) {
        d.key(ui::vbKeyEscape);
        return;
      }
      d.control("Text2").set_text(c.saisie);
      d.click("bt_prog", 6);
    };
    ouvre("PARA", [&](multiss& f, ui::Driver& d) {
      EXPECT_FALSE(d.visible("Frame1"));
      EXPECT_FALSE(d.visible("Command1", 1));
      EXPECT_TRUE(d.visible("Label9"));
      EXPECT_FALSE(d.visible("Label10"));
      d.click_cell("g1", c.ligne, 0, c.colonne);
      // The cell shows the whole trimmed entry, all 20 letters of the long one, although the
      // parameter keeps only 17 after "05:". The shortened label appears at the next opening.
      EXPECT_EQ(f.g1[c.colonne].text_matrix(c.ligne, 0), txt::trim(c.saisie.empty() ? "" : c.saisie)) << c.ecrit;
      d.click("Command1", 0);
    });
    ASSERT_EQ(messages.size(), 1u) << c.ecrit;
    // The part after the bar is the cell's present text, empty for a free cell.
    EXPECT_EQ(messages[0].texte, c.question);
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(c.parametre)), c.ecrit);
  }
  // What was saved is what the choosers list next time.
  ouvre("SAS", [](multiss& f, ui::Driver& d) {
    EXPECT_EQ(f.g1[0].text_matrix(3, 0), "Rouge");
    EXPECT_EQ(f.g1[1].text_matrix(5, 0), "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(f.g1[1].text_matrix(0, 0), "Coloris");
    EXPECT_TRUE(d.visible("Command1", 1));
    d.click("Command1", 1);
  });
}

}  // namespace
