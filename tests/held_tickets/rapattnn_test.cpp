// The held-ticket list with search: the criterion (typed or handed over by a scanned slip), the
// tiles' pages, the slip settings, the recall from a tile, and the hold slip it prints.
#include "till/sales_companions/rapattnn.h"

#include <filesystem>

#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "fixture.h"
#include "platform/print/printer.h"
#include "till/held_tickets/attente.h"

namespace {

using testsupport::write_all;

class ListeRecherche : public EcranCaisse {
 protected:
  rapattnn& r = ui::the<rapattnn>();
  testsupport::TempDir pdf;

  void SetUp() override {
    print::ensure_application();  // the tiles measure their texts
    EcranCaisse::SetUp();
    f.libattend.set_caption("");
    g.nom_attente_rappele.clear();
    // Ticket 123 of user 5, ticket 7 of user 2, one without a number.
    tient("A_00261215193000.wta", "Dupont", "00123", "05", 3);
    tient("A_00261215194500.wta", "Martin", "00007", "02", 1);
    tient("A_00261215200000.wta", "Table", "", "01", 12);
  }
  void TearDown() override {
    r.unload();
    print::current().set_recording(false);
    print::set_pdf_folder("");
    EcranCaisse::TearDown();
  }
  void tient(const std::string& nom, const std::string& nom_ticket, const std::string& numero,
             const std::string& utilisateur, int lignes) {
    std::vector<std::string> v = {"#numti:15-12-2026 - N° : " + numero, "#total:12.00", "#utili:0000" + utilisateur,
                                  "#okpli:Ok pour les lignes"};
    for (int i = 0; i < lignes; ++i) v.push_back(txt::pad_right("Article " + std::to_string(i), 20) + "+    1.00 A");
    write_all(d.fichier(nom), attente::image_fichier_attente(v, txt::pad_right(nom_ticket, 50)));
  }
  void ouvre(const std::function<void(ui::Driver&)>& actions) {
    host->respond("rapattnn", [&](ui::Driver& m) {
      actions(m);
      if (r.loaded()) m.click("bt_prog", 0);
    });
    r.show_modal();
  }
  // The names of the grid's ticket rows, in order.
  std::vector<std::string> noms() const {
    std::vector<std::string> v;
    for (int i = 1; i < r.g1.rows() && !r.g1.text_matrix(i, 0).empty(); ++i) v.push_back(r.g1.text_matrix(i, 1));
    return v;
  }
};

// A scanned slip hands "#TW#" + number over; any criterion finds by name, number (with or
// without its zeros) or user; the search box's "Annuler" shows every ticket again.
TEST_F(ListeRecherche, TheCriterionFindsByNameNumberOrUser) {
  struct Cas {
    std::string critere;
    std::vector<std::string> trouves;
  };
  const Cas cas[] = {{"0000123", {"Dupont"}}, {"123", {"Dupont"}}, {"0123", {"Dupont"}}, {"00000123", {"Dupont"}},
                     {"uti:05", {"Dupont"}}, {"MAR", {"Martin"}}, {"zzz", {}}};
  for (const Cas& c : cas) {
    g.texte_travail = "#TW#" + c.critere;
    ouvre([&](ui::Driver&) {
      EXPECT_EQ(noms(), c.trouves) << c.critere;
      EXPECT_EQ(r.g1.text_matrix(1, 0).empty(), c.trouves.empty()) << c.critere;
    });
    EXPECT_EQ(g.texte_travail, "NO");
  }
  g.texte_travail = "#TW#123";
  ouvre([&](ui::Driver& m) {
    m.click("bt_prog", 1);  // the search box left empty: every ticket
    EXPECT_EQ(noms(), (std::vector<std::string>{"Dupont", "Martin", "Table"}));
    EXPECT_EQ(r.critere(), "");
  });
}

TEST_F(ListeRecherche, TilesPagesAndSettings) {
  std::vector<std::string> douze;
  for (int i = 0; i < 12; ++i) douze.push_back("L" + std::to_string(i));
  std::string detail;
  for (const std::string& l : douze) detail += (detail.empty() ? "" : "|") + l;
  std::vector<std::string> attendu(douze.begin(), douze.begin() + 10);
  attendu.push_back(".............");
  EXPECT_EQ(rapattnn::lignes_tuile(detail), attendu);
  EXPECT_EQ(rapattnn::lignes_tuile("A|B").size(), 2u);

  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1997, "vieux"));
  ouvre([&](ui::Driver& m) {
    EXPECT_EQ(r.g1.text_matrix(3, 11), "");  // the ticket without a number
    EXPECT_EQ(r.g1.text_matrix(1, 12), "05");
    EXPECT_EQ(r.g1.text_matrix(3, 2).size(), 12 * 20 + 11u);
    for (int k = 0; k < 20; ++k) m.click("fll", 0);
    EXPECT_EQ(r.decalage(), 120);  // the last page starts at row 121
    for (int k = 0; k < 20; ++k) m.click("fll", 1);
    EXPECT_EQ(r.decalage(), 0);
    m.click("pa", 5);  // an empty tile
  });
  ouvre([&](ui::Driver&) { EXPECT_EQ(r.Combo1.list_index(), 0); });  // its blank 20th character: one slip
  EXPECT_EQ(messages, std::vector<std::string>{"Pas de ticket !"});
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(1997)), "#I#1111111100000000");


  // The settings page: option 2 off, two slips.
  ouvre([&](ui::Driver& m) {
    m.click("bt_prog", 3);
    EXPECT_TRUE(r.Frame1.visible());
    m.click("oui", 2);
    r.Combo1.set_list_index(1);
    m.click("bt_prog", 4);
    EXPECT_FALSE(r.Frame1.visible());
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(1997), "#I#110111          1");
}

TEST_F(ListeRecherche, ATileRecallsItsTicket) {
  ouvre([&](ui::Driver& m) { m.click("pa", 2); });
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(f.libattend.caption(), "Martin");
  EXPECT_EQ(g.nom_attente_rappele, "Martin");
  EXPECT_FALSE(std::filesystem::exists(d.fichier("A_00261215194500.wta")));
  EXPECT_TRUE(f.sig_attente.visible());
  EXPECT_EQ(f.List1.list(0), "#numti:15-12-2026 - N° : 00007");
}

// The slip of ticket 123: its barcode 2060 00000123 and its check digit at x 630, 200 twips under
// the last rule, 1000 high and 2500 wide; one print job a copy; one click prints and ends the mode.
TEST_F(ListeRecherche, TheHoldSlip) {
  EXPECT_EQ(rapattnn::contenu_code_billet("2060", "123"), "206000000123");
  print::set_pdf_folder(pdf.path());
  g.liste_imprimantes.assign(2, "");
  g.liste_imprimantes[1] = print::kPdfPrinter;
  g.imprimante_redir_1 = 1;
  g.prefixe_cb_2060 = "2060";
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  print::current().set_recording(true);
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1997, "#I#000010          1"));  // the barcode alone, two slips
  ouvre([&](ui::Driver& m) {
    m.click("bt_prog", 2);
    EXPECT_TRUE(r.mode_billet());
    EXPECT_TRUE(r.Label2.visible());
    m.click("pa", 1);
    EXPECT_FALSE(r.mode_billet());
    EXPECT_FALSE(r.Label2.visible());
    EXPECT_TRUE(r.loaded());
  });
  EXPECT_TRUE(std::filesystem::exists(d.fichier("A_00261215193000.wta")));
  EXPECT_EQ(print::current().device_name(), print::kPdfPrinter);
  const std::vector<print::Drawn>& traces = print::current().recorded();
  ASSERT_FALSE(traces.empty());
  EXPECT_EQ(traces.back().document, 2);
  double gauche = 1e9, droite = 0, haut = 1e9, bas = 0;
  int regles = 0;
  for (const print::Drawn& t : traces) {
    EXPECT_NE(t.kind, print::Drawn::Kind::text);  // no digits under the bars
    if (t.document != 1) continue;
    if (t.kind == print::Drawn::Kind::line && t.x1 == 0 && t.x2 == 4000) {
      ++regles;
      continue;
    }
    gauche = std::min(gauche, t.x1);
    droite = std::max(droite, t.x2);
    haut = std::min(haut, t.y1);
    bas = std::max(bas, t.y2);
  }
  EXPECT_EQ(regles, 1);
  // The symbol's 95 modules after its 7-module margin, the module 2500 / 99 twips.
  const double module = 2500.0 / 99;
  EXPECT_NEAR(gauche, 630 + 7 * module, 1);
  EXPECT_NEAR(droite, 630 + 102 * module, 1);
  EXPECT_NEAR(haut, 200, 1);
  EXPECT_NEAR(bas - haut, 1000, 1);
}

}  // namespace
