// The A4 list engine read back from what it drew: the column band and frame, the page header,
// cells, page breaks, and the continuation pages of documents with their own first header.
#include <cmath>

#include "common/base/globals.h"
#include "common/documents/IMP_LIST.h"
#include "page_fixture.h"

namespace {

using Kind = print::Drawn::Kind;

// The engine takes its input from globals and leaves its results there, so each test sets them,
// calls IMP_LIST, then reads both the globals and the recorded drawing. Unless a test changes
// them, the values of SetUp hold: three columns, rows of 150, and a page bottom at 9000.
class ListeA4 : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // Set after the base SetUp, which installs its own clock; the other way round the edition date
    // would be the January one.
    dates::set_clock([] { return dates::DateTime{{2025, 3, 3}, 14, 5, 0}; });
    g.colonnes_impression[0] = "1    ";
    // A column entry is its left edge on five characters, five more for the width, which the
    // engine fills in, then the title from character 11. The entry after the last column only
    // gives the right edge, so three columns need four entries.
    g.colonnes_impression[1] = "00100     Référence";
    g.colonnes_impression[2] = "02200     Désignation";
    g.colonnes_impression[3] = "14000     Montant";
    g.colonnes_impression[4] = "15300     fin ligne";
    g.imp_nb_colonnes = 3;
    g.imp_y_entete_colonnes = 950;
    g.imp_y_bas_page = 9000;
    g.imp_hauteur_ligne = 150;
    g.titre_etat = "Liste";
    g.imp_num_page = 1;
  }
  // Both numbers are needed: a list's page break stays in its document, whereas a continuation
  // starts a new document whose pages count from 1 again.
  static std::vector<print::Drawn> sur_page(Kind k, int document, int page) {
    std::vector<print::Drawn> out;
    for (const auto& d : traces(k))
      if (d.document == document && d.page == page) out.push_back(d);
    return out;
  }
  static bool a_texte(const std::vector<print::Drawn>& t, const std::string& s) {
    for (const auto& d : t)
      if (d.text == s) return true;
    return false;
  }
  static void cellule(int colonne, int alignement, const std::string& texte) {
    g.imp_colonne = colonne;
    g.imp_alignement = alignement;
    g.texte_travail = texte;
    // An index outside 0 to 30 reads slot 0 to stay within the table, while the column number
    // itself goes unchanged to the engine, which must cope with it.
    g.imp_largeur_colonne = g.tab_imp_valeurs[size_t(colonne >= 0 && colonne <= 30 ? colonne : 0)];
    IMP_LIST::imprime_cellule();
  }
};

TEST_F(ListeA4, ColumnBandFrameAndTotalsBoxes) {
  IMP_LIST::imprime_entetes_colonnes();
  EXPECT_EQ(g.colonnes_impression[0], "1");
  const std::string largeurs[] = {" 2100", "11800", " 1300"};
  const std::string titres[] = {"Référence", "Désignation", "Montant"};
  const double bords[] = {100, 2200, 14000, 15300};
  for (int i = 1; i <= 3; ++i) {
    // Widths are written back right-aligned on five characters: 2200 - 100 gives " 2100".
    EXPECT_EQ(txt::mid(g.colonnes_impression[i], 6, 5), largeurs[i - 1]);
    EXPECT_EQ(txt::mid(g.colonnes_impression[i], 11), titres[i - 1]);
    EXPECT_EQ(g.tab_imp_valeurs[i], bords[i] - bords[i - 1]);
    EXPECT_EQ(g.imp_x_colonnes[i], bords[i - 1]);
  }
  EXPECT_EQ(g.imp_x_colonnes[4], 15300);
  // Rows start 450 below the top of the column band, here at 1400.
  EXPECT_EQ(g.imp_y_ligne, 950 + 450);

  print::Printer& p = print::current();
  EXPECT_EQ(p.font_name(), "Arial");
  EXPECT_EQ(p.font_size(), 8);
  const auto t = textes();
  ASSERT_EQ(t.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t[i].text, titres[i]);
    // Titles are centred, with the half margin truncated to a whole number.
    EXPECT_DOUBLE_EQ(t[i].x1, bords[i] + std::trunc((bords[i + 1] - bords[i] - p.text_width(titres[i])) / 2));
    EXPECT_DOUBLE_EQ(t[i].y1, 970);
  }
  struct B {
    double x1, y1, x2, y2;
  };
  // The frame, the 350-high band, then four totals boxes that share their top at 9000 and each
  // reach 250 lower than the last, which draws four stacked rows.
  const std::vector<B> attendues = {{100, 950, 15300, 9000}, {100, 950, 15300, 1300},  {10, 9000, 15300, 9250},
                                    {10, 9000, 15300, 9500}, {10, 9000, 15300, 9750}, {10, 9000, 15300, 10000}};
  const auto b = boites();
  ASSERT_EQ(b.size(), attendues.size());
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ((std::vector<double>{b[i].x1, b[i].y1, b[i].x2, b[i].y2}),
              (std::vector<double>{attendues[i].x1, attendues[i].y1, attendues[i].x2, attendues[i].y2}));
    EXPECT_FALSE(b[i].filled);
  }
  // Rules stand on the inner edges only, as the frame already draws the outer two.
  const auto l = lignes();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ((std::vector<double>{l[0].x1, l[0].y1, l[0].x2, l[0].y2}), (std::vector<double>{2200, 950, 2200, 9000}));
  EXPECT_EQ(l[1].x1, 14000);

  efface_traces();
  // Without the totals just the frame and the band remain, and a font size given by the caller
  // replaces the default 8.
  g.imp_sans_totaux = -1;
  g.imp_taille_police = 11;
  IMP_LIST::imprime_entetes_colonnes();
  EXPECT_EQ(boites().size(), 2u);
  EXPECT_EQ(textes().front().size, 11);
}

TEST_F(ListeA4, FiftyLinesToAPageThenHeadersAgain) {
  IMP_LIST::imprime_entetes_colonnes();
  // An empty subtitle is replaced by the edition date and time, and the result stays in the
  // global. That is why page 2 repeats 14:05 after the clock has moved on.
  g.sous_titre_etat = "";
  IMP_LIST::imprime_entete_page();
  EXPECT_EQ(g.sous_titre_etat, "Edition du 03/03/2025 à 14:05");
  // Later pages keep the edition time of the first.
  dates::set_clock([] { return dates::DateTime{{2025, 3, 3}, 15, 30, 0}; });
  // From 1400 to 9000 there is room for 50 whole rows of 150: L50 is drawn at 8750, and the
  // advance after it, from 8900, would pass the bottom. The break therefore comes before L51,
  // which opens page 2 at 1400.
  for (int k = 1; k <= 51; ++k) {
    cellule(1, 0, "L" + std::to_string(k));
    IMP_LIST::saut_ligne_page();
  }
  const auto p1 = sur_page(Kind::text, 1, 1), p2 = sur_page(Kind::text, 1, 2);
  EXPECT_TRUE(a_texte(p1, "L50"));
  EXPECT_FALSE(a_texte(p1, "L51"));
  EXPECT_TRUE(a_texte(p2, "L51"));
  EXPECT_EQ(texte("L51").y1, 1400);
  EXPECT_EQ(texte("L50").y1, 1400 + 49 * 150);
  for (const auto& page : {p1, p2}) {
    EXPECT_TRUE(a_texte(page, "Liste"));
    EXPECT_TRUE(a_texte(page, "Désignation"));
    EXPECT_TRUE(a_texte(page, "Edition du 03/03/2025 à 14:05"));
  }
  EXPECT_TRUE(a_texte(p1, "Page N° 001"));
  EXPECT_TRUE(a_texte(p2, "Page N° 002"));
  EXPECT_EQ(sur_page(Kind::box, 1, 2).size(), 9u);  // frame, band, totals, header box and shadow
  EXPECT_EQ(g.imp_num_page, 2);

  // A line height of 0 advances 250.
  g.imp_hauteur_ligne = 0;
  const double y = g.imp_y_ligne;
  IMP_LIST::saut_ligne_page();
  EXPECT_EQ(g.imp_y_ligne, y + 250);
}

TEST_F(ListeA4, PageHeader) {
  struct Cas {
    int page;
    // The page number is padded to at least three digits, and a longer one such as 1234 is kept
    // whole.
    std::string sous_titre, numero;
  } cas[] = {{7, "Période du 01/03/2025 au 31/03/2025", "Page N° 007"}, {1234, "", "Page N° 1234"}};
  for (const auto& c : cas) {
    efface_traces();
    g.imp_num_page = c.page;
    g.sous_titre_etat = c.sous_titre;
    IMP_LIST::imprime_entete_page();
    const auto t = textes();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "Liste");
    EXPECT_TRUE(t[0].bold && t[0].italic);
    EXPECT_EQ(t[0].size, 16);
    EXPECT_EQ((std::pair{t[0].x1, t[0].y1}), (std::pair{300.0, 30.0}));
    EXPECT_EQ(t[1].text, c.sous_titre.empty() ? "Edition du 03/03/2025 à 14:05" : c.sous_titre);
    EXPECT_EQ((std::pair{t[1].x1, t[1].y1}), (std::pair{300.0, 500.0}));
    EXPECT_EQ(t[2].text, c.numero);
    EXPECT_EQ((std::pair{t[2].x1, t[2].y1}), (std::pair{9900.0, 500.0}));
    EXPECT_TRUE(t[2].italic && !t[2].bold);
    EXPECT_EQ(t[2].size, 8);
  }
  // The traces were cleared at the start of each case, so these three boxes belong to the last
  // header alone.
  const auto b = boites();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].draw_width, 5);
  EXPECT_EQ((std::vector<double>{b[1].x1, b[1].y1, b[1].x2, b[1].y2}), (std::vector<double>{200, 700, 11000, 800}));
  EXPECT_TRUE(b[1].filled && b[2].filled);
  print::Printer& p = print::current();
  // The header must give back the plain style and thin pen, or the cells printed next would
  // inherit its bold, italic and width of 5.
  EXPECT_FALSE(p.font_italic() || p.font_bold());
  EXPECT_EQ(p.draw_width(), 1);
  // The header leaves its own width of 9500 in the global, so a caller must set the column width
  // again before printing a cell, as `cellule` does.
  EXPECT_EQ(g.imp_largeur_colonne, 9500);

  // A title wider than the box is cut from the right.
  efface_traces();
  g.titre_etat = std::string(200, 'W');
  IMP_LIST::imprime_entete_page();
  EXPECT_LT(txt::len(g.texte_travail), 200);
  EXPECT_LE(textes()[0].x2 - textes()[0].x1, 9500 - 22);
}

TEST_F(ListeA4, CellsShortenAlignAndIgnoreUnknownColumns) {
  IMP_LIST::imprime_entetes_colonnes();
  print::Printer& p = print::current();
  p.set_font_size(8);
  efface_traces();
  g.imp_y_ligne = 2000;

  // The text is trimmed, in the global as well, and starts 50 inside the column: 100 + 50 = 150.
  cellule(1, 0, "  Pain  ");
  EXPECT_EQ(g.texte_travail, "Pain");
  EXPECT_EQ((std::pair{textes()[0].x1, textes()[0].y1}), (std::pair{150.0, 2000.0}));
  cellule(3, 1, "12,50");
  EXPECT_DOUBLE_EQ(textes()[1].x2, 15300 - 35);
  // Any alignment other than 0 (left) or 1 (right) is expected to centre; 7 stands for an unknown
  // value.
  for (int a : {2, 7}) {
    cellule(2, a, "Milieu");
    EXPECT_DOUBLE_EQ(textes().back().x1, 2200 + std::trunc((11800 - p.text_width("Milieu")) / 2)) << a;
  }

  // One character stays whole however narrow the column; a longer text loses characters until
  // it fits the width less 22.
  efface_traces();
  // The globals are set by hand from here because `cellule` would overwrite the width with the one
  // in the table.
  g.imp_colonne = 1;
  g.imp_alignement = 0;
  g.texte_travail = "W";
  g.imp_largeur_colonne = 10;
  IMP_LIST::imprime_cellule();
  EXPECT_EQ(g.texte_travail, "W");
  g.texte_travail = "Désignation très longue";
  g.imp_largeur_colonne = p.text_width("Désig") + 22;
  IMP_LIST::imprime_cellule();
  EXPECT_EQ(g.texte_travail, "Désig");
  g.texte_travail = "Désignation très longue";
  // A tenth less than the exact fit costs one more character, which pins the limit at the width
  // less 22, equality included.
  g.imp_largeur_colonne = p.text_width("Désig") + 21.9;
  IMP_LIST::imprime_cellule();
  EXPECT_EQ(g.texte_travail, "Dési");

  efface_traces();
  // Column 4 holds only the right edge here, and 31 lies past the largest column; like 0 and -1
  // they draw nothing and leave the text as it was.
  for (int c : {0, -1, 4, 31}) {
    g.texte_travail = "hors";
    cellule(c, 0, "hors");
    EXPECT_EQ(g.texte_travail, "hors");
  }
  EXPECT_TRUE(textes().empty());
}

TEST_F(ListeA4, ThirtyColumns) {
  // Thirty columns need 31 edges, 500 apart: the last is 100 + 500 × 30 = 15100, leaving 29 inner
  // rules.
  for (int i = 1; i <= 31; ++i) g.colonnes_impression[size_t(i)] = txt::zeros(100 + 500 * (i - 1), 5) + "     C" + std::to_string(i);
  g.imp_nb_colonnes = 30;
  IMP_LIST::imprime_entetes_colonnes();
  EXPECT_EQ(g.imp_x_colonnes[31], 15100);
  EXPECT_EQ(g.tab_imp_valeurs[30], 500);
  EXPECT_EQ(txt::mid(g.colonnes_impression[30], 6, 5), "  500");
  EXPECT_EQ(lignes().size(), 29u);
  efface_traces();
  cellule(30, 1, "x");
  EXPECT_DOUBLE_EQ(textes().at(0).x2, 15100 - 35);
}

TEST_F(ListeA4, ContinuationPages) {
  g.fiche_fournisseur.nom = txt::pad_right("Moulins Réunis", 40);
  IMP_LIST::imprime_entetes_colonnes();
  g.imp_num_page = 7;
  g.imp_y_ligne = 8500;
  IMP_LIST::imprime_entete_suite();
  // Between lines: a light grey rule across the page.
  auto l = lignes().back();
  EXPECT_EQ((std::vector<double>{l.x1, l.y1, l.x2, l.y2}), (std::vector<double>{100, 8650, 11000, 8650}));
  EXPECT_EQ(l.colour, 14737632);

  print::current().set_orientation(print::Orientation::landscape);
  // The limit is 9000 - 200 = 8800 and must be exceeded: a row landing exactly on it stays on the
  // page.
  ASSERT_TRUE(IMP_LIST::imprime_entete_suite());  // 8800: still on the page
  ASSERT_TRUE(IMP_LIST::imprime_entete_suite());  // 8950: past 9000 less 200
  const auto suite = texte("Suite page N° 8");
  EXPECT_EQ(suite.document, 1);
  EXPECT_DOUBLE_EQ(suite.x2, 11000);
  EXPECT_DOUBLE_EQ(suite.y1, 9100);

  // The break ends the document and opens another, so the new sheet is page 1 of document 2
  // although it is numbered 8. It must also keep the landscape orientation set above.
  const auto p2 = sur_page(Kind::text, 2, 1);
  ASSERT_GE(p2.size(), 2u);
  EXPECT_EQ(txt::rtrim(p2[0].text), "Moulins Réunis");
  EXPECT_EQ((std::tuple{p2[0].x1, p2[0].y1, p2[0].font, p2[0].size}), (std::tuple{100.0, 0.0, std::string("Arial"), 11.0}));
  EXPECT_EQ(p2[1].text, "Page N° 8");
  EXPECT_DOUBLE_EQ(p2[1].x2, 11000);
  EXPECT_DOUBLE_EQ(p2[1].y1, 0);
  EXPECT_EQ(p2[0].orientation, print::Orientation::landscape);
  EXPECT_TRUE(a_texte(p2, "Montant"));
  // With the supplier's name and page number on top, the column band moves up from 950 to 300 and
  // rows restart at 300 + 450 = 750.
  EXPECT_EQ(g.imp_y_entete_colonnes, 300);
  EXPECT_EQ(g.imp_y_ligne, 750);
  EXPECT_EQ(g.imp_num_page, 8);

  // Without a line height the lines do not advance.
  g.imp_hauteur_ligne = 0;
  // Unlike saut_ligne_page, which falls back to 250, this call takes a zero height as it is.
  IMP_LIST::imprime_entete_suite();
  EXPECT_EQ(g.imp_y_ligne, 750);
}

}  // namespace
