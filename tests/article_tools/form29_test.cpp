// The article list screen: its modes, rows and totals, its selection commands, cell editing and
// the bulk price change, driven through the headless host.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/bbignote.h"
#include "common/dialogs/doubleoui.h"
#include "common/peripherals/icc.h"
#include "tests/article_tools/echange_fixture.h"
#include "tests/support/tempdir.h"
#include "till/article_tools/form29.h"

namespace {

// Drives the list as a modal screen: a test passes its actions to ouvre, which runs them while the
// list is open. Answers to message boxes and choosers have to be queued before the click that
// needs them.
class GrilleForm29 : public EchangeTest {
 protected:
  std::vector<std::string> choix;  // chooser answers, in order, for "ficateg" and "crirap"
  void SetUp() override {
    EchangeTest::SetUp();
    // No edition is chosen in advance, so a test that needs given columns sets them itself.
    g.nb_colonnes = 0;
    // These globals hold the list's filters, which survive closing it; a filter left by one test
    // would hide articles in the next.
    g.colonnes_impression.fill("");
    for (const char* nom : {"ficateg", "crirap"})
      CAISSE::enregistre_ecran(nom, [this, nom] {
        // The request is noted before the next line overwrites the same global with the answer.
        montres.push_back(std::string(nom) + "|" + g.texte_travail + "|" + std::to_string(g.mode_appel));
        // An empty queue gives an empty answer, which the list takes as a cancelled choice.
        g.texte_travail = choix.empty() ? "" : choix.front();
        if (!choix.empty()) choix.erase(choix.begin());
      });
  }
  void TearDown() override {
    for (const char* nom : {"ficateg", "crirap"}) CAISSE::enregistre_ecran(nom, nullptr);
    bbignote::ferme_fichiers();
    bbignote::ferme_editions();
    EchangeTest::TearDown();
  }
  // Opens the list, lets `act` work on it, closes it with "Fin" when it is still open.
  void ouvre(const std::function<void(form29&, ui::Driver&)>& act, const std::string& demande = "") {
    // The request reaches the list through this global, so it has to be set before the form opens.
    g.texte_travail = demande;
    host->respond("form29", [act](ui::Driver& d) {
      act(static_cast<form29&>(d.form()), d);
      // A test may have closed the list itself, as the Escape test does, and there is then no
      // button left to click.
      if (d.form().loaded()) d.click("bt_prog", 1);
    });
    ui::the<form29>().show_modal();
  }
  // The message box's next answer: `texte` typed then Enter, or Escape for nullopt.
  void repond(std::optional<std::string> texte) {
    // The text is captured by value because the box opens after this call has returned.
    reponses.push_back([texte](ui::Driver& d) {
      if (!texte) {
        d.key(ui::vbKeyEscape);
        return;
      }
      d.control("Text2").set_text(*texte);
      d.key(ui::vbKeyReturn);
    });
  }
  // Finds a column by its heading in row 0, so a test does not depend on the order of the columns;
  // -1 when the heading is absent.
  static int colonne(form29& f, const std::string& titre) {
    for (int j = 0; j < f.g1.cols(); ++j)
      if (f.g1.text_matrix(0, j) == titre) return j;
    return -1;
  }
  static std::vector<std::string> premiere_colonne(form29& f) {
    std::vector<std::string> v;
    // The column after the last visible one holds the article number. It is empty on filler,
    // separator and total rows, so the walk stops at the end of the articles.
    for (int r = 1; r < f.g1.rows() && !f.g1.text_matrix(r, f.nb_colonnes() + 1).empty(); ++r)
      v.push_back(f.g1.text_matrix(r, 0));
    return v;
  }
};

TEST_F(GrilleForm29, RowsTotalsAndLastSelection) {
  for (int i = 0; i < 46; ++i) article("R" + txt::zeros(i, 2), "Article " + txt::zeros(i, 2), 2, 1);
  g.nom_edition = "Stock";
  g.nb_colonnes = 3;
  // The codes are stored from index 1 while grid columns start at 0, so the code at index j + 1 is
  // shown in column j: code 15 at index 2 is the stock in column 1.
  g.colonnes_edition[1] = 1;
  g.colonnes_edition[2] = 15;
  g.colonnes_edition[3] = 2;
  ouvre([](form29& f, ui::Driver&) {
    // The heading, 46 articles, the separator and the total make 49 rows; the other two are blank.
    // One more article gives 50 rows, not 52, as checked at the end, so the count does not simply
    // grow with the articles.
    EXPECT_EQ(f.g1.rows(), 51) << "46 articles";
    const int total = f.g1.rows() - 1;
    EXPECT_EQ(f.g1.cell_back_colour(total, 1), 0x0080FFFF);
    EXPECT_EQ(f.g1.text_matrix(total, 0), "Cumul :");
    // 46 articles with 1 in stock add up to 46.00.
    EXPECT_EQ(f.g1.text_matrix(total, 1), "46.00 ");
    EXPECT_EQ(f.g1.text_matrix(total - 1, 2), std::string(100, '-'));
    EXPECT_EQ(f.g1.text_matrix(1, 4), "1") << "the last column holds the article number";
  });
  const std::string derniere = testsupport::read_all(prog.file("derlisart.wdo"));
  // One line per article listed: the reference on 15 characters, then carriage return and line
  // feed, 17 bytes in all.
  EXPECT_EQ(derniere.size(), 46u * 17);
  EXPECT_EQ(derniere.substr(0, 17), "R00            \r\n");

  article("R46", "Article 46", 2);
  ouvre([](form29& f, ui::Driver&) { EXPECT_EQ(f.g1.rows(), 50) << "47 articles"; });
}

TEST_F(GrilleForm29, ModesOfOpening) {
  article("EAU", "Eau", 1.5);
  ouvre([](form29& f, ui::Driver& d) {
    // The request alone sets the title, the seven columns and the options; the test prepared none
    // of them.
    EXPECT_EQ(f.caption(), "Alerte de Stock");
    EXPECT_EQ(f.nb_colonnes(), 7);
    EXPECT_EQ(f.g1.text_matrix(0, 2), "Nb Mini");
    EXPECT_EQ(f.Check7.value(), 1);
    EXPECT_TRUE(d.visible("bt_prog", 2));
  }, "#ALERTART#");
  // The edition's name stays in the globals after the list is closed.
  EXPECT_EQ(g.nom_edition, "Alerte de Stock");

  ouvre([](form29& f, ui::Driver& d) {
    EXPECT_EQ(f.caption(), "Modification de tarifs");
    EXPECT_EQ(f.Combo3.text(), "12");
    EXPECT_EQ(f.g1.row_height(0), 360);
    EXPECT_EQ(f.g1.row_height(1), 420);
    EXPECT_FALSE(d.visible("bt_prog", 2));
    EXPECT_FALSE(d.visible("Text1"));
    // A reload keeps the price-change mode.
    d.click("bt_prog", 10).click("bt_prog", 11);
    EXPECT_EQ(f.mode_preset(), "TAR");
  }, "#TABTAR#");

  // Exchange mode is asked for by the call mode and not by the request text.
  g.mode_appel = form29::mode_echange;
  ouvre([](form29& f, ui::Driver& d) {
    EXPECT_TRUE(d.visible("Frame2"));
    for (int b : {2, 3, 4, 5}) EXPECT_FALSE(d.visible("bt_prog", b)) << b;
    EXPECT_TRUE(d.visible("bt_prog", 15));
    // The mode is put back to 0 once read, so the next opening is an ordinary one.
    EXPECT_EQ(g.mode_appel, 0);
    // Clicks on the grid change nothing in exchange mode.
    f.g1.set_row(1);
    f.g1.set_col(1);
    d.key(ui::vbKeyReturn);
  });
  // A click on the reference column would otherwise have brought a message; none means no editing
  // was attempted.
  EXPECT_TRUE(messages.empty());
}

TEST_F(GrilleForm29, FontSizeParameterAndEditionStore) {
  // A value without the "#I#" mark is not taken as a list position: it is replaced by position 2,
  // which shows 9 points.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1956, "5"));
  ouvre([](form29& f, ui::Driver&) {
    EXPECT_EQ(CAIS_INI::lit_parametre(1956).substr(0, 4), "#I#2");
    EXPECT_EQ(f.Combo3.text(), "9");
    f.Combo3.set_list_index(4);
  });
  // The position picked in the list is saved on closing, with its mark.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1956)), "#I#4");
  // After one opening, the store also holds the two standard editions, at 10 and 11.
  EXPECT_EQ(txt::left(bbignote::lit_edition(10).texte, 19), "#I#Edition standard");
  EXPECT_EQ(txt::left(bbignote::lit_edition(11).texte, 19), "#I#Edition de stock");
}

TEST_F(GrilleForm29, EscapeLeavesAsFinDoesWhateverHasTheFocus) {
  // The grid and a text zone are both tried, since either could have taken the key for itself.
  for (const char* focus : {"g1", "Text2"}) {
    SCOPED_TRACE(focus);
    // Set again on each pass, so the second cannot succeed on the value saved by the first.
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(1956, "5"));
    ouvre([focus](form29& f, ui::Driver& d) {
      f.Combo3.set_list_index(3);
      d.control(focus).set_focus();
      d.key(ui::vbKeyEscape);
      EXPECT_FALSE(f.loaded());
    });
    // The size chosen before Escape was saved, just as "Fin" would have done.
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1956)), "#I#3");
  }
}

TEST_F(GrilleForm29, SearchFiltersAndOrders) {
  article("EAU", "Eau plate", 1.5);
  const int32_t jus = article("JUS", "jus d'orange", 2);
  // Family A and the category go to JUS alone, so the order and the filter below each give a list
  // that cannot arise by chance.
  ASSERT_TRUE(GES_ART::enregistre_article(jus, [](enr_article& a, enr_article_ext&) {
    a.code_famille = "A ";
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, "FRUITS");
  }));
  article("AIL", "Ail", 1);
  ouvre([&](form29& f, ui::Driver& d) {
    EXPECT_EQ(premiere_colonne(f), (std::vector<std::string>{"AIL", "EAU", "JUS"}));
    // "Code famille + Désignation": family A first.
    d.click("bt_prog", 10);
    f.combo1.set_list_index(3);
    EXPECT_EQ(premiere_colonne(f), (std::vector<std::string>{"JUS", "AIL", "EAU"}));
    EXPECT_FALSE(d.visible("Frame3"));
    // A search ignores the filters and rewrites the last selection.
    repond("ORANGE");
    d.click("bt_prog", 6);
    // "ORANGE" finds "jus d'orange": the search looks inside the designation and ignores case.
    EXPECT_EQ(premiere_colonne(f), (std::vector<std::string>{"JUS"}));
    // A category chosen, then a cancelled chooser: the filter stays.
    choix = {"FRUITS"};
    d.click("bt_prog", 8);
    EXPECT_EQ(premiere_colonne(f), (std::vector<std::string>{"JUS"}));
    // The queue is empty by now, so this chooser is cancelled, and the category chosen before it
    // must stay in force.
    d.click("bt_prog", 8);
    EXPECT_EQ(premiere_colonne(f), (std::vector<std::string>{"JUS"}));
  });
  // The chooser's name, the request text, empty here, and the call mode it was opened with.
  EXPECT_EQ(montres[0], "ficateg||5552");
  EXPECT_EQ(testsupport::read_all(prog.file("derlisart.wdo")), "JUS            \r\n");
  // The filter survives reopening; "Liste" clears it, not the options.
  ouvre([&](form29& f, ui::Driver& d) {
    EXPECT_EQ(premiere_colonne(f), (std::vector<std::string>{"JUS"}));
    // Unticked before "Liste" so that the empty list below shows two things at once: the option
    // was kept and the selection was made again.
    f.Check1.set_value(0);
    d.click("bt_prog", 9);
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_EQ(premiere_colonne(f).size(), 0u) << "every card here is an article";
  });
  EXPECT_EQ(g.colonnes_impression[grille_articles::filtre_categorie], "");
}

TEST_F(GrilleForm29, CellEditing) {
  const int32_t n = article("EAU", "Eau", 1.5);
  g.nom_edition = "Essai";
  const std::vector<int> codes = {1, 7, 14, 9, 39, 32, 4};
  g.nb_colonnes = static_cast<int>(codes.size());
  // Index i + 1 here becomes grid column i, so clicking column 1 edits code 7, the sale price, and
  // column 6 edits code 4, the family.
  for (size_t i = 0; i < codes.size(); ++i) g.colonnes_edition[i + 1] = codes[i];
  ASSERT_TRUE(GES_ART::enregistre_article(n, [](enr_article&, enr_article_ext& e) {
    // This mark makes the article a ticket, whose zones the list refuses to edit.
    e.zone_complement.replace(120, 8, "#BILLET#");
  }));
  const auto clique = [](form29& f, int col) {
    f.g1.click_cell(1, col);
  };
  ouvre([&](form29& f, ui::Driver&) {
    clique(f, 0);
    clique(f, 2);
    clique(f, 3);
    // One refusal for each of the three clicks, in order, and no entry box opened in between.
    EXPECT_EQ(messages, (std::vector<std::string>{"Vous ne pouvez pas modifier la colonne de référence !",
                                                  "Cette zone n'est pas modifiable manuellement",
                                                  "Vous n'etes pas autorisé à modifier les zones de billets !"}));
    messages.clear();
    repond("12.346");
    clique(f, 1);
    // The value typed is rounded to two decimals, 12.346 to 12.35, and both the cell and the
    // record receive the rounded one.
    EXPECT_EQ(f.g1.text_matrix(1, 1), "12.35");
    EXPECT_DOUBLE_EQ(lit_article(n).prix_vente, 12.35);
    // A comma is accepted as the decimal sign, as well as a point.
    repond("12,5");
    clique(f, 1);
    EXPECT_DOUBLE_EQ(lit_article(n).prix_vente, 12.5);
    repond(std::nullopt);
    clique(f, 1);
    EXPECT_DOUBLE_EQ(lit_article(n).prix_vente, 12.5) << "Escape writes nothing";
    // The cell shows the saved price again and not a half-finished entry.
    EXPECT_EQ(f.g1.text_matrix(1, 1), "12.50");
    reponses.push_back([](ui::Driver& d) { d.key(ui::vbKeyReturn); });  // "Oui"
    clique(f, 4);
    EXPECT_EQ(f.g1.text_matrix(1, 4), "Oui");
    const size_t avant = messages.size();
    clique(f, 5);
    EXPECT_EQ(messages.size(), avant) << "no notes link: nothing asked";
    choix = {"C"};
    clique(f, 6);
    // The family code is padded to its two characters, in the cell as in the record.
    EXPECT_EQ(f.g1.text_matrix(1, 6), "C ");
    EXPECT_EQ(f.g1.cell_back_colour(1, 0), ressources().lisbar[5].picture().point(0, 0)) << "the clicked row is marked";
  });
  const enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
  // Where the "Oui" of column 4 is stored: one character of the article's complement.
  EXPECT_EQ(e.zone_complement[199], '1');
  EXPECT_EQ(lit_article(n).code_famille, "C ");
  EXPECT_EQ(montres.back(), "crirap|1:B|0");
}

TEST_F(GrilleForm29, BulkPriceChange) {
  const int32_t a = article("EAU", "Eau", 12.85);
  const int32_t b = article("JUS", "Jus", 12);
  // A special price of 20 and, below, a detail price of 10 are the two dependent prices that must
  // follow the change.
  ASSERT_GT(prix_special(a, "NUIT", 20), 0);
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(207, "1"));
  g.emplacement_stock = "CAVE";
  ASSERT_TRUE(GES_ART::ajoute_stock_multi(1, a, [](enr_mouvement_stock& m, bool, const enr_article&) {
    m.prix_mouvement = 10;
    return true;
  }));
  // Stands in for the user's confirmation: the word has to be in place before the form closes,
  // because the list reads it afterwards.
  host->respond("doubleoui", [](ui::Driver& d) { g.msg_texte = "OUI"; d.form().unload(); }, -1);
  ouvre([&](form29& f, ui::Driver& d) {
    const int prix = colonne(f, "Px Vente TTC");
    d.click("bt_prog", 4);
    f.Text2.set_text("0");
    // With a change of 0 % the rounding alone acts, taking 12.85 to 12.90.
    f.Combo2.set_list_index(2);
    d.click("bt_prog", 13);
    EXPECT_EQ(f.g1.text_matrix(1, prix), "12.90");
    EXPECT_EQ(f.g1.cell_back_colour(1, prix), ui::rgb(0xFF, 0xC0, 0x80));
    EXPECT_DOUBLE_EQ(lit_article(a).prix_vente, 12.85) << "a preview writes nothing";
    EXPECT_FALSE(d.visible("Frame1"));

    d.click("bt_prog", 4);
    f.Text2.set_text("10");
    f.Combo2.set_list_index(0);
    // With both boxes ticked the change also reaches the special prices and the detail prices.
    f.Check5.set_value(1);
    f.Check6.set_value(1);
    d.click("bt_prog", 14);
    EXPECT_EQ(f.g1.cell_back_colour(1, prix), ui::rgb(0xC0, 0xFF, 0xC0));
    // 12.85 x 1.1 = 14.135, rounded to 14.14. Starting from the previewed 12.90 would have given
    // 14.19, so the saved price is the base.
    EXPECT_DOUBLE_EQ(lit_article(a).prix_vente, 14.14);
    EXPECT_DOUBLE_EQ(lit_article(b).prix_vente, 13.2);
    // The settings remain from the first time, and the base is now 13.20: 13.20 x 1.1 = 14.52.
    d.click("bt_prog", 4).click("bt_prog", 14);
    EXPECT_DOUBLE_EQ(lit_article(b).prix_vente, 14.52) << "a second validation applies again";

    // Below -100 % nothing is written.
    d.click("bt_prog", 4);
    f.Text2.set_text("-150");
    d.click("bt_prog", 14);
    // At -150 % the price would have become 14.52 x -0.5 = -7.26.
    EXPECT_DOUBLE_EQ(lit_article(b).prix_vente, 14.52);
  });
  ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
  // Two validations of 10 %: 20 x 1.1 x 1.1 = 24.2. The refused change left the special price
  // alone too, as it did the detail price, 10 x 1.21 = 12.1.
  EXPECT_EQ(prix_de(a), (std::vector<std::string>{"NUIT=24.2"}));
  ASSERT_TRUE(CAISSE::ouvre_multistock());
  EXPECT_DOUBLE_EQ(enr_mouvement_stock::read(CAISSE::fichier_multistock(), 2).prix_mouvement, 12.1);
  CAISSE::ferme_multistock();

  // Without the sale price column the change is refused.
  g.nom_edition = "Sans prix";
  g.nb_colonnes = 2;
  g.colonnes_edition[1] = 1;
  // Codes 1 and 2 are the reference and the designation, so the table has no price column to work
  // on.
  g.colonnes_edition[2] = 2;
  messages.clear();
  ouvre([](form29&, ui::Driver& d) { d.click("bt_prog", 4).click("bt_prog", 13); });
  EXPECT_EQ(messages, (std::vector<std::string>{"Pas de zone prix de vente trouvée dans le tableau, changez de tableau !"}));
}

TEST_F(GrilleForm29, ALoopingChainIsToldAndTheWalkEnds) {
  const int32_t a = article("EAU", "Eau", 10);
  ASSERT_GT(prix_special(a, "NUIT", 20), 0);
  const int32_t tete = lit_article(a).premier_tarif;
  // The one line of the chain is made its own successor, so a walk that waits for the end would go
  // on for ever.
  ASSERT_TRUE(modiutarffi::change_ligne(tete, [&](enr_tarif_article& t) { t.suivant = tete; }));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(207, "1"));
  host->respond("doubleoui", [](ui::Driver& d) { g.msg_texte = "OUI"; d.form().unload(); }, -1);
  ouvre([&](form29& f, ui::Driver& d) {
    d.click("bt_prog", 4);
    f.Text2.set_text("10");
    f.Check6.set_value(1);
    d.click("bt_prog", 14);
  });
  ASSERT_FALSE(messages.empty());
  // The message has to name the article, so the user knows which chain to look at; the text around
  // this part is left open.
  EXPECT_NE(messages.back().find("EAU : la chaîne des tarifs spéciaux est endommagée"), std::string::npos) << messages.back();
  ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
  // 20 x 1.1 = 22: the line was changed once before the loop was noticed. A second passage would
  // have given 24.2.
  EXPECT_DOUBLE_EQ(modiutarffi::chaine(tete).front().prix, 22);
}

}  // namespace
