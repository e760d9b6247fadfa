// The inventory screen: its loading in both modes, the entry by the grid and by the barcode
// reader (a card added from the article file), the write-back on "Fin" and on the close box, a
// write that fails, "RAZ", "Effacer", the family recap and the stock at a date.
#include <filesystem>

#include "common/base/dates.h"
#include "common/base/money.h"
#include "tests/settings_stock/fixture.h"

namespace {

// The tests put an inventory file in the data folder, act on the screen that shows it, then read
// the file back to see what was kept. Record 1 of that file is the header with the line count and
// totals, and line k is record k + 1, so lit_ligne(0) is the header. Grid rows are sorted, so a
// row number and a line number can differ. Unless the steps have closed the screen, ouvre ends
// with a click on "Fin", which writes the grid back; checks on the file therefore mostly come
// after it. Prompts take their answers from reponses, while the double confirmation follows
// confirme.
TEST_F(Inventaire, CountingModeLoadsItsLinesOrderedWithTheirCards) {
  carte("3256", "Yaourt nature", "A", 9, 0.5, 1.2, "ALPHA3256");
  carte("1000", "Tee", "B", 4, 3, 10);
  inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.5), ligne("9999", "Inconnu", "A", 1, 2),
              ligne("1000", "Tee - Rouge", "B", 2, 3, 10, "010203")});
  ouvre([&](form19& f, ui::Driver&) {
    EXPECT_EQ(f.caption(), "Inventaire du 15-05-2020");
    EXPECT_EQ(f.Label6.caption(), "15-05-2020");
    EXPECT_EQ(f.li_prog[0].caption(), "Aide");
    EXPECT_TRUE(f.Text1.visible());
    EXPECT_TRUE(f.bt_prog[7].visible());
    // Three lines still give 40 rows, the least the grid shows here; the rest stay blank.
    EXPECT_EQ(f.g1.rows(), 40);
    EXPECT_EQ(cellule(f.g1, 0, 3), "Quantité");
    EXPECT_EQ(cellule(f.g1, 0, 6), "(Stock)");
    // By reference: 1000, 3256, 9999.
    EXPECT_EQ(cellule(f.g1, 1, 8), "00003:1:010203");
    // The stock column shows a dash for a line that carries a variant, the card's own stock for a
    // plain line, and "(N.T.)" for a reference with no card.
    EXPECT_EQ(cellule(f.g1, 1, 6), "-");
    EXPECT_EQ(cellule(f.g1, 2, 0), "3256" + std::string(11, ' '));
    // This hidden key ties the row to its place in the file: line number on five digits, variant
    // flag, then the variant on six characters. Sorting moves the rows, so the row number could
    // not serve for this.
    EXPECT_EQ(cellule(f.g1, 2, 8), "00001:0:      ");
    // The value is the counted quantity at the purchase price, 12 x 0.50, not the card's stock of
    // 9.
    EXPECT_EQ(cellule(f.g1, 2, 5), "6.00");
    EXPECT_EQ(cellule(f.g1, 2, 6), "9.00");
    EXPECT_EQ(txt::trim(cellule(f.g1, 2, 11)), "ALPHA3256");
    EXPECT_EQ(cellule(f.g1, 3, 6), "(N.T.)");
    EXPECT_EQ(cellule(f.g1, 3, 10), "0");
    EXPECT_EQ(f.g1.cell_back_colour(39, 3), 12640511);
  });
  // 55 lines give 56 rows; display order 1 sorts by designation.
  std::vector<enr_article> lignes;
  // References rise from R100 to R154 while names fall from Z154 to Z100, so the two sort orders
  // are exact opposites and row 1 tells which one was applied.
  for (int i = 0; i < 55; ++i) lignes.push_back(ligne("R" + std::to_string(100 + i), "Z" + std::to_string(154 - i), "A", 1, 1));
  inventaire(lignes);
  g.compteur_travail = 1;
  ouvre([&](form19& f, ui::Driver&) {
    EXPECT_EQ(f.g1.rows(), 56);
    EXPECT_EQ(txt::trim(cellule(f.g1, 1, 0)), "R154");
  });
  // A damaged header counting more lines than the file holds: told, the lines there shown,
  // and the write-back does not grow the file.
  inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.5)}, "w_160520.wiv");
  // The header is read, changed and rewritten whole, so its other fields stay as inventaire wrote
  // them.
  enr_article tete = lit_ligne(0);
  tete.nb_fiches = 1000000;
  ASSERT_TRUE(tete.write(quarn100::fichier_inventaire(), 1));
  messages.clear();
  ouvre([&](form19& f, ui::Driver&) {
    EXPECT_EQ(f.g1.rows(), 40);
    EXPECT_EQ(txt::trim(cellule(f.g1, 1, 0)), "3256");
    EXPECT_EQ(txt::trim(cellule(f.g1, 2, 0)), "");
  });
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "L'inventaire w_160520.wiv est endommagé : son en-tête annonce 1000000 lignes, le fichier en "
                         "contient 1. Seules ces lignes sont affichées.");
  // Header and one line: two records, even after "Fin" has written the grid back.
  EXPECT_EQ(quarn100::fichier_inventaire().count(), 2);
}

TEST_F(Inventaire, TheStockOfTheDayShowsValuesWithoutCountingAndItsFileGoesAtTheEnd) {
  carte("3256", "Yaourt nature", "A", 9, 0.5, 1.2);
  bool vu = false;
  // The screen is opened by lance and not by ouvre, so the steps are registered by hand; vu proves
  // that they ran, since otherwise none of these checks would be made.
  host->respond("form19", [&](ui::Driver& d) {
    form19& f = ui::the<form19>();
    vu = true;
    EXPECT_EQ(f.caption(), "Valorisation du stock le 05/03/2024");
    const std::vector<std::string> titres = {"Prix achat", "Val Achat", "Px Vente", "Val Vente"};
    for (int c = 4; c <= 7; ++c) EXPECT_EQ(cellule(f.g1, 0, c), titres[c - 4]);
    for (int i : {4, 5, 6, 7}) EXPECT_FALSE(f.bt_prog[i].visible()) << i;
    EXPECT_FALSE(f.bt_prog[0].visible());
    EXPECT_FALSE(f.Text1.visible());
    EXPECT_EQ(cellule(f.g1, 1, 3), "9.00");
    EXPECT_EQ(cellule(f.g1, 1, 6), "1.20");
    // No inventory was written beforehand: the figures come from the card, 9 x 1.20 = 10.80.
    EXPECT_EQ(cellule(f.g1, 1, 7), "10.80");
    d.click("bt_prog", 1);
  });
  lance("8112");
  EXPECT_TRUE(vu);
  EXPECT_FALSE(std::filesystem::exists(donnees.file("w__prov_.wiv")));
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(Inventaire, GridEntryTakesTypedQuantitiesAndPricesWithTheirChecks) {
  carte("3256", "Yaourt nature", "A", 9, 0.5, 1.2);
  struct Cas {
    const char* nom;
    int colonne;
    std::vector<std::string> reponses;
    std::string quantite, prix, valeur;
    size_t messages;
  };
  // The figures are those expected after the entry, and the last number counts the messages shown,
  // the prompt included. Cancelled, empty, negative or non-numeric input leaves the 12.00. The
  // limit of 10000 is itself accepted without a question; only a figure above it asks. A price is
  // rounded before it is multiplied: 1.2345 becomes 1.23 and 12 x 1.23 = 14.76, where the
  // unrounded price would give 14.81.
  const Cas cas[] = {
      {"cancelled", 3, {"\x1b"}, "12.00", "0.50", "6.00", 1},
      {"empty", 3, {""}, "12.00", "0.50", "6.00", 1},
      {"negative", 3, {"-2"}, "12.00", "0.50", "6.00", 1},
      {"not a number", 3, {"DOUZE"}, "12.00", "0.50", "6.00", 2},
      {"comma", 3, {"12,5"}, "12.50", "0.50", "6.25", 1},
      {"10000 taken", 3, {"10000"}, "10000.00", "0.50", "5000.00", 1},
      {"above, confirmed", 3, {"10000.01", ""}, "10000.01", "0.50", "5000.01", 2},
      {"above, refused", 3, {"10000.01", "#NON#"}, "12.00", "0.50", "6.00", 2},
      {"price", 4, {"1.2345"}, "12.00", "1.23", "14.76", 1},
      {"other column", 1, {}, "12.00", "0.50", "6.00", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // "Fin" writes each case's result into the file, so it is rebuilt before the next one.
    inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.5)});
    messages.clear();
    // The answers are replaced and not added to, so one left unused cannot serve the next case.
    reponses.assign(c.reponses.begin(), c.reponses.end());
    ouvre([&](form19& f, ui::Driver&) {
      f.g1.click_cell(1, c.colonne);
      EXPECT_EQ(cellule(f.g1, 1, 3), c.quantite);
      EXPECT_EQ(cellule(f.g1, 1, 4), c.prix);
      EXPECT_EQ(cellule(f.g1, 1, 5), c.valeur);
      ASSERT_EQ(messages.size(), c.messages);
      if (c.colonne == 3 && !messages.empty()) {
        EXPECT_EQ(messages[0], "Entrez la quantité pour l'article \r\nYaourt nature ?|12.00");
      }
      // The message count is tested first: the last case has no answers, and its reponses[0] must
      // not be read.
      if (c.messages == 2 && c.reponses[0] == "10000.01") {
        EXPECT_EQ(messages[1], "Saisie important, confirmez la quantité de 10000.01 ?");
      }
      // An empty row is left alone.
      messages.clear();
      f.g1.click_cell(5, 3);
      EXPECT_TRUE(messages.empty());
    });
    // The screen is closed by now, so this reads the quantity that "Fin" stored.
    EXPECT_EQ(money::text(lit_ligne(1).stock, 2), c.quantite);
  }
}

TEST_F(Inventaire, AScannedCodeIsFoundInTheGridOrAddedFromTheArticleFile) {
  carte("3256", "Yaourt nature", "A", 9, 0.5, 1.2, "ALPHA");
  carte("77", "Confiture", "C", 3, 2, 4);
  // The card's reference has 16 characters and the inventory line holds the first 15, so a scan of
  // the full code has to be cut before it can match.
  carte("1234567890123456", "Long", "A", 1, 1, 1);
  inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.5), ligne("123456789012345", "Long", "A", 1, 1)});
  ouvre([&](form19& f, ui::Driver& d) {
    // By its second code: the quantity prompt, the grid entry's rules (rows by reference: the
    // long code first).
    reponses = {"4"};
    f.Text1.set_text("ALPHA");
    f.Text1.set_focus();
    d.key(ui::vbKeyReturn);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Entrez la quantité en stock pour l'article Yaourt nature ?|12.00");
    EXPECT_EQ(cellule(f.g1, 2, 3), "4.00");
    EXPECT_EQ(cellule(f.g1, 2, 5), "2.00");
    EXPECT_EQ(f.Text1.text(), "");
    // A negative count is refused as in the grid, and the 4.00 entered just before stays.
    reponses = {"-3"};
    f.Text1.set_text("3256");
    d.key(ui::vbKeyReturn);
    EXPECT_EQ(cellule(f.g1, 2, 3), "4.00");
    // 16 characters are cut to 15.
    reponses = {"8"};
    f.Text1.set_text("1234567890123456");
    d.key(ui::vbKeyReturn);
    EXPECT_EQ(cellule(f.g1, 1, 3), "8.00");
    // Not in the inventory: refused, the box keeps its text; accepted, the card is added.
    messages.clear();
    // One refusal ends the search after a single message. The second try needs two answers, one
    // for looking in the article file and one for adding the card, which makes three messages in
    // all.
    reponses = {"#NON#"};
    f.Text1.set_text("77");
    d.key(ui::vbKeyReturn);
    EXPECT_EQ(f.Text1.text(), "77");
    reponses = {"", ""};
    d.key(ui::vbKeyReturn);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1], "Cet article n'a pas été trouvé dans l'inventaire, voulez vous rechercher dans le fichier article ?");
    EXPECT_EQ(messages[2], "Confirmez l'ajout de la fiche Confiture dans l'inventaire, il sera ajouté à la fin du tableau ?");
    EXPECT_EQ(txt::trim(cellule(f.g1, 3, 0)), "77");
    // The new line takes number 3, after the two in the file, and has no variant.
    EXPECT_EQ(cellule(f.g1, 3, 8), "00003:0:      ");
    // No quantity is asked on adding: the line starts with the card's stock of 3.
    EXPECT_EQ(cellule(f.g1, 3, 3), "3.00");
  });
  // Reopened, the line is there.
  EXPECT_EQ(lit_ligne(0).nb_fiches, 3);
  EXPECT_EQ(txt::trim(lit_ligne(3).reference), "77");
  EXPECT_EQ(lit_ligne(3).stock, 3);
  EXPECT_EQ(lit_ligne(1).stock, 4);
  EXPECT_EQ(lit_ligne(2).stock, 8);
  ouvre([&](form19& f, ui::Driver&) { EXPECT_EQ(txt::trim(cellule(f.g1, 3, 1)), "Confiture"); });
}

TEST_F(Inventaire, TheGridIsWrittenBackByFinAndByTheCloseBoxAndAFailedWriteKeepsTheScreen) {
  g.tab_taux_tva[0] = 20;
  carte("3256", "Yaourt nature", "A", 9, 0.5, 1.2);
  inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.5), ligne("9", "Sucre", "A", 1, 2)});
  ouvre([&](form19& f, ui::Driver&) {
    // The cells are set directly, without the entry prompts, so only the write-back can carry them
    // to the file and into the header totals.
    f.g1.set_text_matrix(1, 3, "3.00");
    f.g1.set_text_matrix(2, 4, "1.50");
  });
  EXPECT_EQ(lit_ligne(1).stock, 3);
  EXPECT_EQ(lit_ligne(2).prix_achat, 1.5);
  // The header holds the figures written: 3 x 0.50 + 1 x 1.50, the sale value 3 x 1.20.
  EXPECT_EQ(lit_ligne(0).prix_achat, 3);
  EXPECT_EQ(lit_ligne(0).stock, 4);
  EXPECT_EQ(lit_ligne(0).nb_fiches, 2);

  // A write-back left half-way: "Fin" asks; without "OUI" the screen stays, with it the grid is written.
  ouvre([&](form19& f, ui::Driver& d) {
    f.g1.set_text_matrix(1, 3, "4.00");
    // The flag stands for a write-back still running; the screen's closing button must then ask
    // before it gives up.
    f.action_en_cours = true;
    confirme = false;
    d.click("bt_prog", 1);
    EXPECT_TRUE(f.loaded());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Attention, une action est en cours vous devez patienter, voulez vous interrompre l'action en "
                            "cours, des données pourraient etre perdues ?");
    // The flag is still set, so the "Fin" that ouvre clicks next asks again and this time gets
    // "OUI".
    confirme = true;
  });
  EXPECT_EQ(lit_ligne(1).stock, 4);

  // The close box writes back too.
  ouvre([&](form19& f, ui::Driver&) {
    f.g1.set_text_matrix(1, 3, "5.00");
    // The close box has to unload the screen by itself; ouvre then skips its click, so the 5 read
    // below was not written by "Fin".
    f.user_close();
    EXPECT_FALSE(f.loaded());
  });
  EXPECT_EQ(lit_ligne(1).stock, 5);

  // A file that takes no write: told, the screen stays open with its counts unless the person
  // chooses to close without saving.
  const std::string plein = donnees.file("w_plein.wiv");
  // On Linux, /dev/full refuses writes with a disk-full error, which makes the write-back fail
  // without filling a disk.
  std::filesystem::create_symlink("/dev/full", plein);
  ouvre([&](form19& f, ui::Driver& d) {
    // The file is swapped only once the screen has loaded its lines, so the loading works and just
    // the write-back meets the failure.
    quarn100::fichier_inventaire().close();
    ASSERT_TRUE(quarn100::fichier_inventaire().open(plein, 256));
    messages.clear();
    // This refuses to close without saving, so the screen must stay.
    reponses = {"#NON#"};
    d.click("bt_prog", 1);
    EXPECT_TRUE(f.loaded());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("n'a pas pu être enregistré"), std::string::npos);
    EXPECT_EQ(cellule(f.g1, 1, 3), "5.00");
    // Back on its own file, the next "Fin" writes it.
    quarn100::fichier_inventaire().close();
    ASSERT_TRUE(quarn100::fichier_inventaire().open(donnees.file("w_150520.wiv"), 256));
    // The count is changed again so that the file can tell this write-back from the earlier one
    // that stored 5.
    f.g1.set_text_matrix(1, 3, "6.00");
  });
  EXPECT_FALSE(ui::the<form19>().loaded());
  EXPECT_EQ(lit_ligne(1).stock, 6);
  ouvre([&](form19& f, ui::Driver& d) {
    quarn100::fichier_inventaire().close();
    ASSERT_TRUE(quarn100::fichier_inventaire().open(plein, 256));
    // An empty answer accepts closing without saving: the screen goes although nothing could be
    // written.
    reponses = {""};
    d.click("bt_prog", 1);
    EXPECT_FALSE(f.loaded());
  });
}

TEST_F(Inventaire, RazAndEffacerAskTheDoubleConfirmation) {
  inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.5)});
  ouvre([&](form19& f, ui::Driver& d) {
    confirme = false;
    d.click("bt_prog", 7);
    EXPECT_EQ(cellule(f.g1, 1, 3), "12.00");
    confirme = true;
    d.click("bt_prog", 7);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1], "Confirmez la remise à zéro de toutes les zones 'quantité' de l'inventaire ?");
    EXPECT_EQ(cellule(f.g1, 1, 3), "0.00");
    // The reset runs down to the last row of the grid, including rows that hold no line.
    EXPECT_EQ(cellule(f.g1, 39, 3), "0.00");
    // The value column keeps its figure until the row is entered again.
    EXPECT_EQ(cellule(f.g1, 1, 5), "6.00");
  });
  // The zeros reach the file through the closing "Fin".
  EXPECT_EQ(lit_ligne(1).stock, 0);

  questions.clear();
  ouvre([&](form19& f, ui::Driver& d) {
    confirme = false;
    d.click("bt_prog", 6);
    EXPECT_TRUE(f.loaded());
    confirme = true;
    d.click("bt_prog", 6);
    // Erasing closes the screen itself, so no "Fin" follows that could write the grid back.
    EXPECT_FALSE(f.loaded());
  });
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1], "Confirmez l'effacement de l'inventaire du 15-05-2020, une écriture sera faite dans le livre des "
                          "procédures ?");
  EXPECT_FALSE(std::filesystem::exists(donnees.file("w_150520.wiv")));
  // The erasure must leave a trace in the procedures file, as the question announced.
  EXPECT_NE(testsupport::read_all(donnees.file("w_proc88.txt")).find("Effacement de l'inventaire du 15-05-2020"),
            std::string::npos);
}

TEST_F(Inventaire, TheRecapSumsFamiliesUnderTheirRates) {
  // Families A to D get 20, 5.5, 5.5 and 0, the others 20. Three distinct rates make three
  // columns, in rising order with the exempt one last.
  const double taux[] = {20, 5.5, 5.5, 0};
  for (int f = 0; f < 20; ++f) {
    g.tab_taux_tva[f] = f < 4 ? taux[f] : 20;
    g.tab_noms_taux[f] = std::string(1, static_cast<char>('A' + f)) + " Famille " + std::to_string(f);
  }
  // The line without a family, 5 x 5 = 25, enters no total: quantities give 2 + 1 + 4 = 7 and
  // values 2.47 + 3.00 + 4.00 = 9.47.
  inventaire({ligne("1", "Un", "A", 2, 1.2345), ligne("2", "Deux", "B", 1, 3), ligne("3", "Trois", "D", 4, 1),
              ligne("4", "Quatre", "", 5, 5)});
  ouvre([&](form19& f, ui::Driver& d) {
    d.click("bt_prog", 11);
    EXPECT_TRUE(f.Frame2.visible());
    const ui::Grid& r = f.g2;
    EXPECT_EQ(cellule(r, 0, 5), "5.50 %");
    EXPECT_EQ(cellule(r, 0, 6), "20.00 %");
    EXPECT_EQ(cellule(r, 0, 7), "(Exonéré)");
    // 2 x 1.2345 = 2.469 is shown as 2.47, once as the family's value and once under its 20 %
    // rate.
    EXPECT_EQ(cellule(r, 1, 4), "2.47 ");
    EXPECT_EQ(cellule(r, 1, 6), "2.47 ");
    EXPECT_EQ(cellule(r, 2, 5), "3.00 ");
    EXPECT_EQ(cellule(r, 4, 2), "(Exonéré)");
    EXPECT_EQ(cellule(r, 4, 7), "4.00 ");
    // A family without lines: its letter, name and rate, blank figures.
    EXPECT_EQ(cellule(r, 3, 0), "C");
    EXPECT_EQ(cellule(r, 3, 1), " Famille 2");
    EXPECT_EQ(cellule(r, 3, 2), "5.50 %");
    EXPECT_EQ(cellule(r, 3, 3), "");
    EXPECT_EQ(cellule(r, 3, 4), "");
    EXPECT_EQ(cellule(r, 22, 1), " Totalisation");
    EXPECT_EQ(cellule(r, 22, 3), "7.00 ");
    EXPECT_EQ(cellule(r, 22, 4), "9.47 ");
    EXPECT_TRUE(r.cell_font(22, 4) && r.cell_font(22, 4)->bold);
    for (int c = 0; c <= 10; ++c) EXPECT_EQ(r.cell_back_colour(22, c), 8438015) << c;
    d.click("bt_prog", 13);
    EXPECT_FALSE(f.Frame2.visible());
  });
  // The header stored at closing agrees with the recap, so the line without a family is left out
  // there too.
  EXPECT_EQ(lit_ligne(0).prix_achat, 9.47);
  EXPECT_EQ(lit_ligne(0).stock, 7);
}

TEST_F(Inventaire, TheStockAtADateCountsMovementsAndSalesUpToThatDay) {
  g.rg_mode_inventaire = "#STTK#";
  g.rg_compteur_import = 999;
  carte("3256", "Yaourt", "A", 9, 0.5, 1.2);
  carte("77", "Confiture", "A", 9, 2, 4);
  // Two variants share one reference, and all the quantities start at 0, so what appears later
  // comes from the recalculation.
  inventaire({ligne("3256", "Yaourt - Bleu", "A", 0, 0.5, 1.2, "0100"), ligne("3256", "Yaourt - Vert", "A", 0, 0.5, 1.2, "0200"),
              ligne("77", "Confiture", "A", 0, 2, 4)},
             "w__recalcul_.wiv");
  // The movement of the 15th itself counts. Those of the 16th and 17th must not, and their large
  // quantities would show at once if they did.
  mouvement("10-05-2020", "3256", 7);
  mouvement("15-05-2020", "3256", 5);
  mouvement("16-05-2020", "3256", 100);
  mouvement("14-05-2020", "77", 2);
  vente("12-05-2020", "3256", 2);
  // A sale with a negative quantity puts stock back, and the zero one after it changes nothing.
  vente("13-05-2020", "3256", -1);
  vente("13-05-2020", "3256", 0);
  vente("17-05-2020", "3256", 50);
  std::string titre;
  // The date chooser is replaced by a function that notes the title it was given and returns the
  // day in texte_travail.
  remplace("ch_date", [&] {
    titre = g.titre_dialogue;
    g.texte_travail = "15-05-2020";
  });
  ouvre([&](form19& f, ui::Driver& d) {
    EXPECT_EQ(f.li_prog[0].caption(), "Simul");
    d.click("bt_prog", 0);
    EXPECT_EQ(titre, "Simulation du stock à une date, y compris les mouvements de la journée");
    EXPECT_EQ(f.caption(), "Valorisation au 15-05-2020");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Recalcul terminé !");
    // 7 + 5 - 2 + 1 for the card, on its first declination row only.
    EXPECT_EQ(cellule(f.g1, 1, 3), "11.00");
    EXPECT_EQ(cellule(f.g1, 1, 5), "5.50");
    // The row with the card's stock shows no sale value here, although the line has a sale price;
    // the article without variants below gets 2 x 4 = 8.00.
    EXPECT_EQ(cellule(f.g1, 1, 7), "0.00");
    EXPECT_EQ(cellule(f.g1, 2, 3), "0.00");
    EXPECT_EQ(cellule(f.g1, 3, 3), "2.00");
    EXPECT_EQ(cellule(f.g1, 3, 5), "4.00");
    EXPECT_EQ(cellule(f.g1, 3, 7), "8.00");
    EXPECT_EQ(cellule(f.g1, 4, 3), "0.00");
    // The recap is filled by the recalculation itself, without its button: 11 + 2 = 13.
    EXPECT_EQ(cellule(f.g2, 22, 3), "13.00 ");
    // The screen is still open, so the recalculated quantities reach the file before any "Fin".
    EXPECT_EQ(lit_ligne(1).stock, 11);
    EXPECT_EQ(lit_ligne(3).stock, 2);
  });
  // Only the provisional file of the stock of the day goes at the end.
  EXPECT_TRUE(std::filesystem::exists(donnees.file("w__recalcul_.wiv")));
}

}  // namespace
