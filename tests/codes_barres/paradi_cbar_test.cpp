// The barcode settings screen: each tab's values read, checked and written at "Fin", the root
// written at once, the request's tab, and the special barcode table edited from the grid and the
// list, erased, and written to its file entries first, then the count.
#include <filesystem>

#include "common/stores/m_switchi.h"
#include "common/articles/Cb_speciaux.h"
#include "tests/codes_barres/fixture.h"

namespace {

using CodesBarresEcran = CodesBarres;

// The screen's grid text of row r, column c.
std::string cellule(paradi_cbar& p, int r, int c) { return p.g1.text_matrix(r, c); }

TEST_F(CodesBarresEcran, LengthKeepsOrStoresAndTheDefaultsAreWrittenAtLoad) {
  // Without their tags, 74 and 59 take their defaults as soon as the screen has loaded.
  ouvre_cbar();
  // Stored parameters are 20 characters wide: a tag, the value, then blanks.
  EXPECT_EQ(param(74), "#C#1" + blancs(16));
  EXPECT_EQ(param(59), "#L#10" + blancs(15));
  struct Cas {
    const char* tape;
    const char* stocke;
  };
  // An accepted length is stored with two digits, so 8 becomes "#L#08". The first three entries
  // leave the stored text as it was, not even rewritten as "#L#03".
  for (const Cas& c : {Cas{"15", "#L#3"}, Cas{"3", "#L#3"}, Cas{"abc", "#L#3"}, Cas{"8", "#L#08"}, Cas{"14", "#L#14"}}) {
    SCOPED_TRACE(c.tape);
    // Stored again for each case, since the case before may have changed it.
    CAIS_INI::ecrit_parametre(59, "#L#3");
    paradi_cbar& p = ouvre_cbar();
    EXPECT_EQ(p.Text1.text(), "03");
    p.Text1.set_text(c.tape);
    p.bt_prog_Click(0);
    // The screen closes even when the typed length was not taken.
    EXPECT_FALSE(p.loaded());
    EXPECT_EQ(txt::trim(param(59)), c.stocke);
  }
}

TEST_F(CodesBarresEcran, TheRootIsCheckedAndWrittenAtOnce) {
  CAIS_INI::ecrit_parametre(1985, "#I#2050");
  paradi_cbar& p = ouvre_cbar();
  EXPECT_EQ(p.Label12.caption(), "2050");
  struct Cas {
    const char* reponse;
    const char* montre;
    bool refuse;
  };
  // The cases run on one open screen and build on each other: "12" is filled to "0012", and the
  // refused or abandoned answers after it must leave that value. "-12" and "1.5" fit in four
  // characters but are not all digits.
  for (const Cas& c : {Cas{"12", "0012", false}, Cas{"", "0012", false}, Cas{"\x1b", "0012", false},
                       Cas{"12345", "0012", true}, Cas{"-12", "0012", true}, Cas{"1.5", "0012", true},
                       Cas{" 0345 ", "0345", false}}) {
    SCOPED_TRACE(c.reponse);
    messages.clear();
    reponses = {c.reponse};
    p.Label12_Click();
    EXPECT_EQ(p.Label12.caption(), c.montre);
    EXPECT_EQ(txt::trim(param(1985)), std::string("#I#") + c.montre);
    // The prompt itself is the first message; a refusal adds a second.
    ASSERT_EQ(messages.size(), c.refuse ? 2u : 1u);
    if (c.refuse) {
      EXPECT_EQ(messages[1], regles_codes_barres::message_racine_substitution);
    }
  }
  // These are the messages of the last case, " 0345 ". The value offered after the bar is still
  // "0012", because the prompt was shown before the new root was stored.
  EXPECT_TRUE(messages[0].starts_with("Entrez la racine des codes barres générés (4 caracteres)"));
  EXPECT_TRUE(messages[0].ends_with("?|0012"));
}

TEST_F(CodesBarresEcran, ACoefficientThatIsNotANumberAboveZeroIsRefusedOnItsTab) {
  for (const char* faux : {"0", "abc", "-2", ""}) {
    SCOPED_TRACE(faux);
    CAIS_INI::ecrit_parametre(59, "#L#10");
    paradi_cbar& p = ouvre_cbar();
    // Starting from tab 0 makes the jump to the coefficient's tab 1 visible.
    p.select_onglet(0);
    // A good length waits to be saved beside the bad coefficient. It must not reach the store
    // alone, so the coefficient has to be checked before anything is written.
    p.Text1.set_text("8");
    p.Text2.set_text(faux);
    messages.clear();
    p.bt_prog_Click(0);
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(p.onglet_choisi(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], regles_codes_barres::message_coefficient);
    EXPECT_EQ(txt::trim(param(59)), "#L#10") << "nothing is saved";
    EXPECT_EQ(txt::trim(param(74)), "#C#1");
  }
  paradi_cbar& p = ouvre_cbar();
  EXPECT_EQ(p.Text2.text(), "1.00000");
  // The comma is taken as the decimal point and stored as a point: "6,55957" becomes "#C#6.55957".
  p.Text2.set_text("6,55957");
  p.bt_prog_Click(1);
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(txt::trim(param(74)), "#C#6.55957");
  ouvre_cbar();
  EXPECT_EQ(ui::the<paradi_cbar>().Text2.text(), "6.55957");
}

TEST_F(CodesBarresEcran, ListsAndSwitchesHoldTheChosenPositionsOnDisk) {
  CAIS_INI::ecrit_parametre(100, "Fruits");
  // Both stored choices are out of range, 25 for twenty families and 7 for the second list, so
  // each list falls back to its first row.
  CAIS_INI::ecrit_parametre(75, "25");
  m_switchi::ecrit_switch(11, 7);
  paradi_cbar& p = ouvre_cbar();
  ASSERT_EQ(p.Combo1.list_count(), 20);
  EXPECT_EQ(p.Combo1.list(0), "A : Fruits");
  EXPECT_EQ(p.Combo1.list(19), "T : ");
  EXPECT_EQ(p.Combo1.list_index(), 0) << "a family outside 0 to 19 shows the first";
  EXPECT_EQ(p.Combo2.list_index(), 0);
  EXPECT_EQ(p.Combo2.list(4), "7/8 ème caractères");
  p.Combo1.set_list_index(3);
  p.Combo2.set_list_index(2);
  // The first switch is clicked once and ends on; the second is clicked twice and ends where it
  // began.
  p.oui.on_click(0);
  p.oui.on_click(1);
  p.oui.on_click(1);
  p.bt_prog_Click(2);
  EXPECT_EQ(txt::trim(param(75)), "3");
  // The values in memory are cleared before loading, so what is read next can come from the disk
  // alone.
  for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(11), 2);
  EXPECT_EQ(m_switchi::lit_switch(4), 1);
  EXPECT_EQ(m_switchi::lit_switch(179), 0) << "clicked twice, back to its first state";

  // Without a choice a list keeps its value.
  paradi_cbar& q = ouvre_cbar();
  EXPECT_EQ(q.Combo1.list_index(), 3);
  // An index of -1 means no row is chosen. Saving then must leave 3 and 2 in place rather than
  // store -1.
  q.Combo1.set_list_index(-1);
  q.Combo2.set_list_index(-1);
  q.bt_prog_Click(5);
  EXPECT_EQ(txt::trim(param(75)), "3");
  EXPECT_EQ(m_switchi::lit_switch(11), 2);
}

TEST_F(CodesBarresEcran, TheRequestOpensOnItsTabAndTheNextOpeningOnTheFirst) {
  // A starting value that stands for no tab shows whether the handler ran at all.
  int onglet = -2;
  host->respond("paradi_cbar", [&](ui::Driver& d) {
    // The tab is read before the click, since that click closes the screen.
    onglet = ui::the<paradi_cbar>().onglet_choisi();
    d.click("bt_prog", 3);
  });
  lance("4914|CLIS2000=3");
  EXPECT_EQ(onglet, 3);
  EXPECT_TRUE(fin_programme::demande());
  // The requested tab goes back to 0 once used, otherwise the next opening would land on tab 3
  // again.
  EXPECT_EQ(g.rg_onglet, 0);
  EXPECT_EQ(ouvre_cbar().onglet_choisi(), 0);
}

// The special barcode table.

class TableSpeciale : public CodesBarres {
 protected:
  // A double click on cell (r, c) of the grid.
  void double_clic(paradi_cbar& p, int r, int c) {
    // The double click takes no cell of its own: it acts on the current one, so the cell has to be
    // clicked first.
    p.g1.click_cell(r, c);
    p.g1_DblClick();
  }
  // Adds an entry by a double click on the first free row. The answers are queued beforehand
  // because the prompts open during that click: the root, the family from the chooser, then the
  // label.
  void ajoute(paradi_cbar& p, const char* racine, const char* famille, const char* libelle) {
    reponses = {racine, libelle};
    familles = {famille};
    double_clic(p, g.nb_codes_speciaux + 1, 0);
  }
  // Entry k sits in record k + 1, since record 1 holds the count. An entry fills the first 40
  // characters of its record.
  std::string entree(long k) { return txt::left(enregistrement(Cb_speciaux::nom_fichier, 128, k + 1), 40); }
};

TEST_F(TableSpeciale, EntriesAreSortedDescendingAndWrittenEntriesFirstThenTheCount) {
  paradi_cbar& p = ouvre_cbar();
  // One heading row and 500 rows for entries.
  ASSERT_EQ(p.g1.rows(), 501);
  // A record past the count keeps its bytes.
  {
    recfile::File f(recfile::resolve(donnees.file(Cb_speciaux::nom_fichier)), 128);
    enr_liste_parametres ancien;
    ancien.texte = "999          A Ancien";
    ASSERT_TRUE(ancien.write(f, 6));
  }
  // Three entries will fill records 2 to 4, so record 6 lies past the end of the table and must
  // come through the save unchanged.
  const std::string avant = enregistrement(Cb_speciaux::nom_fichier, 128, 6);
  ajoute(p, "200", "0", "Fruits");
  ajoute(p, "2001", "1", "Jambon #75");
  ajoute(p, "21", "19", "Pain");
  ASSERT_EQ(g.nb_codes_speciaux, 3);
  // Roots compare as text, not as numbers: "21" comes before "2001" because 1 is greater than 0 at
  // the second character, and "2001" before "200" because a digit is greater than a blank.
  EXPECT_EQ(cellule(p, 1, 0), "21" + blancs(11));
  EXPECT_EQ(cellule(p, 2, 0), "2001" + blancs(9));
  EXPECT_EQ(cellule(p, 3, 0), "200" + blancs(10));
  EXPECT_EQ(cellule(p, 1, 1), "T");
  // The "#75" in the label supplies the two digits shown in columns 3 and 4; the label "Fruits"
  // has none and its row shows 94.
  EXPECT_EQ(cellule(p, 2, 3) + cellule(p, 2, 4), "75");
  EXPECT_EQ(cellule(p, 3, 3) + cellule(p, 3, 4), "94");
  EXPECT_NE(p.g1.cell_picture(3, 5), nullptr);
  EXPECT_EQ(p.g1.cell_picture(4, 5), nullptr);
  ASSERT_EQ(p.List1.list_count(), 3);
  EXPECT_EQ(p.List1.list(2), "200" + blancs(10) + " : Fam (A) - Fruits" + blancs(14));

  p.bt_prog_Click(3);
  const std::string tete = enregistrement(Cb_speciaux::nom_fichier, 128, 1);
  // The count is a 32-bit integer at byte 72 of record 1.
  EXPECT_EQ(recfile::get_i32(tete, 72), 3);
  EXPECT_EQ(entree(1).substr(0, 13), "21" + blancs(11));
  EXPECT_EQ(entree(2).substr(0, 13), "2001" + blancs(9));
  // An entry is the root on 19 characters, the family letter, then the label on 20.
  EXPECT_EQ(entree(3), "200" + blancs(16) + "AFruits" + blancs(14));
  EXPECT_EQ(enregistrement(Cb_speciaux::nom_fichier, 128, 6), avant);
  // Read back, as the till does.
  EXPECT_EQ(g.nb_codes_speciaux, 3);
  // The code starts with both "200" and "2001". The descending order puts the longer root first,
  // so the more exact entry 2 is found.
  EXPECT_EQ(Cb_speciaux::cherche_code_special("2001234567890"), 2);
}

TEST_F(TableSpeciale, FamiliesFromTheChooserAndTyped) {
  paradi_cbar& p = ouvre_cbar();
  struct CasChoix {
    const char* reponse;
    char lettre;
  };
  for (const CasChoix& c : {CasChoix{"0", 'A'}, CasChoix{"7", 'H'}, CasChoix{"19", 'T'}, CasChoix{"*", 'A'}, CasChoix{"", 'A'}}) {
    SCOPED_TRACE(c.reponse);
    // The table is emptied and redrawn for each case, so the new entry goes to row 1 again.
    g.nb_codes_speciaux = 0;
    p.tri_decodd();
    ajoute(p, "300", c.reponse, "Essai");
    ASSERT_EQ(g.nb_codes_speciaux, 1);
    // Index 19 is the family letter, 0 to 19 giving A to T. "Tous" and "Annuler" both end as A.
    EXPECT_EQ(g.codes_speciaux[1][19], c.lettre);
  }
  struct CasTape {
    const char* tape;
    char lettre;
  };
  for (const CasTape& c : {CasTape{"b", 'B'}, CasTape{"T", 'T'}, CasTape{"U", 'A'}, CasTape{"Z", 'A'}, CasTape{"", 'A'}}) {
    SCOPED_TRACE(c.tape);
    // The list counts from 0 and the table from 1, so row 0 is codes_speciaux[1]. Its prompts ask
    // for the family as a typed letter, between the root and the label, instead of opening the
    // chooser.
    p.List1.set_list_index(0);
    reponses = {"300", c.tape, "Essai"};
    p.List1_DblClick();
    EXPECT_EQ(g.codes_speciaux[1][19], c.lettre);
  }
}

TEST_F(TableSpeciale, AnAbandonedPromptChangesNothingAndABlankRootOpensFromTheListOnly) {
  // An entry converted with a blank root, as the file holds it.
  g.nb_codes_speciaux = 1;
  // Nineteen blanks where the root would be, family B, and a label filled to 20 characters.
  g.codes_speciaux[1] = blancs(19) + "BVrac" + blancs(16);
  // Written to the file before the screen opens, because opening it loads the table from there.
  ASSERT_TRUE(Cb_speciaux::ecrit_codes_speciaux());
  paradi_cbar& p = ouvre_cbar();
  ASSERT_EQ(g.nb_codes_speciaux, 1);
  EXPECT_EQ(cellule(p, 1, 1), "") << "only the row bars";
  EXPECT_NE(p.g1.cell_picture(1, 1), nullptr);
  // From the grid its row starts a new entry: abandoned at the root, then at the label.
  for (const auto& r : {std::deque<std::string>{""}, std::deque<std::string>{"\x1b"}, std::deque<std::string>{"400", ""}}) {
    reponses = r;
    familles = {"2"};
    double_clic(p, 1, 0);
    EXPECT_EQ(g.nb_codes_speciaux, 1);
    EXPECT_EQ(g.codes_speciaux[1], blancs(19) + "BVrac" + blancs(16));
  }
  EXPECT_TRUE(messages.back().starts_with("Entrez le libellé des articles (Max 20 caractères) ?|"));
  // From the list it is that entry; an abandoned label leaves it too.
  p.List1.set_list_index(0);
  // The root and family are answered and the label is not: the entry changes after the last prompt
  // or not at all.
  reponses = {"400", "c", ""};
  p.List1_DblClick();
  EXPECT_EQ(g.codes_speciaux[1], blancs(19) + "BVrac" + blancs(16));
  reponses = {"400", "c", "Vrac du jour"};
  p.List1_DblClick();
  EXPECT_EQ(g.codes_speciaux[1], "400" + blancs(16) + "CVrac du jour" + blancs(8));
  // Editing from the list offers the present label after the bar, and its wording differs from the
  // prompt for a new entry.
  EXPECT_EQ(messages.back(), "Entrez le libellé des articles ?|Vrac" + blancs(16));
}

TEST_F(TableSpeciale, OneEraseClosesTheGapAndEraseAllWritesACountOfZero) {
  paradi_cbar& p = ouvre_cbar();
  ajoute(p, "21", "0", "Un");
  ajoute(p, "22", "0", "Deux");
  ajoute(p, "23", "0", "Trois");
  reponses = {"#NON#"};
  // The rows stand as 23, 22, 21, so row 2 is the root 22; a double click in column 5 asks to
  // erase it.
  double_clic(p, 2, 5);
  EXPECT_EQ(messages.back(), "ON|Confirmez l'effacement de la racine 22 ?");
  EXPECT_EQ(g.nb_codes_speciaux, 3);
  reponses = {""};
  double_clic(p, 2, 5);
  ASSERT_EQ(g.nb_codes_speciaux, 2);
  EXPECT_EQ(cellule(p, 1, 0).substr(0, 2), "23");
  // The entry below moves up a row, and the row it leaves is cleared in the grid.
  EXPECT_EQ(cellule(p, 2, 0).substr(0, 2), "21");
  EXPECT_EQ(cellule(p, 3, 0), "");
  EXPECT_EQ(p.List1.list_count(), 2);

  // With the double confirmation refused, the button that erases the whole table must change
  // nothing.
  confirme_tout = false;
  p.bt_prog_Click(6);
  EXPECT_EQ(g.nb_codes_speciaux, 2);
  confirme_tout = true;
  p.bt_prog_Click(6);
  EXPECT_EQ(g.nb_codes_speciaux, 0);
  EXPECT_EQ(p.List1.list_count(), 0);
  EXPECT_EQ(cellule(p, 1, 0), "");
  p.bt_prog_Click(3);
  EXPECT_EQ(recfile::get_i32(enregistrement(Cb_speciaux::nom_fichier, 128, 1), 72), 0);
  EXPECT_EQ(g.nb_codes_speciaux, 0);
}

TEST_F(TableSpeciale, ATableThatCannotBeWrittenIsToldNotSaved) {
  paradi_cbar& p = ouvre_cbar();
  ajoute(p, "21", "0", "Un");
  p.bt_prog_Click(3);
  // A first save that works proves the file was writable, so the failure below comes from the
  // folder put in its place.
  ASSERT_EQ(recfile::get_i32(enregistrement(Cb_speciaux::nom_fichier, 128, 1), 72), 1);
  paradi_cbar& q = ouvre_cbar();
  ajoute(q, "22", "0", "Deux");
  // The file gone and a folder in its place: it cannot be opened.
  Cb_speciaux::ferme_codes_speciaux();
  const std::string chemin = recfile::resolve(donnees.file(Cb_speciaux::nom_fichier));
  std::filesystem::remove(chemin);
  std::filesystem::create_directory(chemin);
  messages.clear();
  q.bt_prog_Click(3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("Les codes barres spéciaux n'ont pas pu être enregistrés")) << messages[0];
  // The screen closes after the failed save too; the message is the sign that the table was not
  // stored.
  EXPECT_FALSE(q.loaded());
}

}  // namespace
