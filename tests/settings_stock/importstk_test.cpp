// The count import over the inventory screen's grid: the previews and marks, the replacement of
// every matching row with its report, and the files and choices refused with nothing changed.
#include <string>
#include <vector>

#include "settings/stock/importstk.h"
#include "tests/settings_stock/fixture.h"

namespace {

class ImportComptes : public Inventaire {
 protected:
  void SetUp() override {
    Inventaire::SetUp();
    inventaire({ligne("A1", "Yaourt", "A", 1, 2), ligne("B7", "Tee - Rouge", "A", 1, 3, 0, "010203"),
                ligne("B7", "Tee - Bleu", "A", 1, 3, 0, "010204"), ligne("C3", "Confiture", "A", 9, 1)});
    host->respond("selfict", [this](ui::Driver& d) {
      g.texte_travail = chemin;
      d.form().unload();
    }, -1);
  }
  // The inventory screen's "Import" with `texte` as the count file; `pilote` acts on the import
  // screen, which is closed afterwards when still open.
  void importe(const std::string& texte, const std::function<void(importstk&, ui::Driver&)>& pilote,
               const std::function<void(form19&)>& apres) {
    chemin = sorties.file("comptes.txt");
    testsupport::write_all(chemin, texte);
    ouvre([&](form19& f, ui::Driver& d) {
      host->respond("importstk", [&](ui::Driver& di) {
        pilote(ui::the<importstk>(), di);
        if (ui::the<importstk>().loaded()) di.click("bt_prog", 0);
      });
      d.click("bt_prog", 5);
      apres(f);
    });
  }
  static void marque(ui::Driver& d, int r, int c) {
    d.click_cell("g2", r, c);
    d.dbl_click("g2");
  }
  std::string chemin;
};

const std::string kBlancs13(13, ' ');

TEST_F(ImportComptes, EveryMatchingRowTakesTheCountedQuantity) {
  std::vector<std::string> rapport;
  importe("A1;5\r\nB7;12,5\r\n\r\nZZ;3\r\n", [&](importstk& s, ui::Driver& d) {
    EXPECT_EQ(s.Label2.caption(), "Séparateur : Ascii (9)");
    EXPECT_EQ(cellule(s.g2, 2, 1), "A1;5");
    // Each item names the separator it selects.
    ASSERT_EQ(s.Combo1.list(1), "Virgule");
    s.Combo1.set_list_index(1);
    EXPECT_EQ(s.Label2.caption(), "Séparateur : ,");
    ASSERT_EQ(s.Combo1.list(2), "Point virgule");
    s.Combo1.set_list_index(2);
    EXPECT_EQ(s.Label2.caption(), "Séparateur : ;");
    EXPECT_EQ(cellule(s.g2, 0, 0), "Ref article");
    EXPECT_EQ(cellule(s.g2, 3, 0), "Ligne 2");
    EXPECT_EQ(cellule(s.g2, 2, 1), "A1");
    EXPECT_EQ(cellule(s.g2, 3, 2), "12,5");
    marque(d, 0, 1);
    marque(d, 1, 2);
    EXPECT_EQ(s.colonne_reference(), 1);
    EXPECT_EQ(s.colonne_quantite(), 2);
    EXPECT_NE(s.g2.cell_picture(0, 1), nullptr);
    EXPECT_EQ(cellule(s.g1, 1, 0), " A1");
    EXPECT_EQ(cellule(s.g1, 1, 1), "5 ");
    // Marking row 0 again moves its mark.
    marque(d, 0, 3);
    EXPECT_EQ(s.colonne_reference(), 3);
    marque(d, 0, 1);
    d.click("bt_prog", 2);
    EXPECT_FALSE(s.loaded());
    for (int i = 0; i < s.List1.list_count(); ++i) rapport.push_back(s.List1.list(i));
  }, [&](form19& f) {
    EXPECT_EQ(cellule(f.g1, 1, 3), "5.00");
    EXPECT_EQ(cellule(f.g1, 1, 5), "10.00");  // its value follows
    EXPECT_EQ(cellule(f.g1, 2, 3), "12.50");
    EXPECT_EQ(cellule(f.g1, 3, 3), "12.50");
    EXPECT_EQ(cellule(f.g1, 4, 3), "9.00");
  });
  EXPECT_EQ(questions.back(), "Confirmez l'importation des données dans le tableau d'inventaire ?");
  EXPECT_EQ(messages.back(), "3 Importations.");
  EXPECT_EQ(rapport, (std::vector<std::string>{"ref : ZZ" + kBlancs13 + " - Non trouvé",
                                               "ref : B7" + kBlancs13 + " - OK", "ref : A1" + kBlancs13 + " - OK"}));
  // Written back by "Fin", with the recap of the imported counts for the list of inventories:
  // 5 x 2 + 12.5 x 3 + 12.5 x 3 + 9 x 1.
  EXPECT_EQ(lit_ligne(1).stock, 5);
  EXPECT_FLOAT_EQ(lit_ligne(2).stock, 12.5f);
  EXPECT_FLOAT_EQ(lit_ligne(0).stock, 39);
  EXPECT_DOUBLE_EQ(lit_ligne(0).prix_achat, 94);
}

TEST_F(ImportComptes, ARefusedImportChangesNoCellAndKeepsTheScreen) {
  struct Cas {
    std::string texte;
    int ref, qte;
    bool oui;
    std::string message;
  };
  const Cas cas[] = {
      {std::string("A1;5\r\nB7;\0;2\r\n", 14), 1, 2, true, "Ligne 2 du fichier : elle contient un caractère nul"},
      {"A1;5\r\nB7\r\n", 1, 2, true, "Ligne 2 du fichier : elle n'a pas de colonne 2."},
      {"A1;5\r\nB7;douze\r\n", 1, 2, true, "Ligne 2 du fichier : la quantité « douze » n'est pas un nombre."},
      {"A1;5\r\nC3;;\r\n", 1, 2, true, "Ligne 2 du fichier : la quantité est vide."},
      {"A1;5\r\n", 1, 11, true, "Ligne 1 du fichier : elle n'a pas de colonne 11."},
      {"A1;5\r\n", 1, 0, true, "Choisissez d'abord la colonne de la référence"},
      {"A1;5\r\n", 1, 2, false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.message);
    messages.clear();
    confirme = c.oui;
    importe(c.texte, [&](importstk& s, ui::Driver& d) {
      s.Combo1.set_list_index(2);
      marque(d, 0, c.ref);
      if (c.qte > 0) marque(d, 1, c.qte);
      d.click("bt_prog", 2);
      EXPECT_TRUE(s.loaded());
      EXPECT_EQ(s.List1.list_count(), 0);
    }, [&](form19& f) {
      EXPECT_EQ(cellule(f.g1, 1, 3), "1.00");
      EXPECT_EQ(cellule(f.g1, 2, 3), "1.00");
    });
    const std::string dernier = messages.empty() ? "" : messages.back();
    if (c.message.empty()) EXPECT_TRUE(messages.empty());
    else EXPECT_TRUE(txt::starts_with(dernier, c.message)) << dernier;
  }
}

}  // namespace
