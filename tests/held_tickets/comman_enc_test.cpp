// The list of every open order line: its rows across posts, what is left out, and the export.
#include <array>
#include <string>
#include <vector>

#include "common/orders/comma_nouv.h"
#include "common/orders/comman_enc.h"
#include "tests/held_tickets/fixture.h"
#include "tests/support/tempdir.h"

namespace {

// The screen is one shared object, so each test unloads it at the end and the next showing fills
// the grid again.
class ListeLignesCommandes : public EcranCaisse {
 protected:
  testsupport::TempDir sortie;
  comman_enc& l = ui::the<comman_enc>();

  void TearDown() override {
    l.unload();
    EcranCaisse::TearDown();
  }
  // Post `poste`'s order file: its header and the records (key, kind, text) given.
  static void fichier(int poste, const std::vector<std::array<std::string, 3>>& enrs) {
    std::string corps;
    for (const auto& [cle, type, texte] : enrs) corps += comma_nouv::enregistrement_commande(cle, texte, "", 0, 1, type);
    // The count in the header is that of the records given, the orders of one post being passed as
    // a single list.
    testsupport::write_all(recfile::join(g.chemin_donnees, comma_nouv::nom_fichier_commandes(poste)),
                           comma_nouv::entete_commandes(static_cast<int32_t>(enrs.size())) + corps);
  }
  static std::vector<std::array<std::string, 3>> commande(const std::string& cle, const std::string& nom,
                                                         const std::string& livraison,
                                                         const std::vector<std::string>& lignes,
                                                         const std::string& type = "") {
    std::vector<std::array<std::string, 3>> r{{cle, "E", nom},
                                              {cle, "D", "#refco:000123 du 15/12/2026"},
                                              {cle, "3", "#livra:" + livraison}};
    for (const std::string& x : lignes) r.push_back({cle, "L", x});
    r.push_back({cle, "F", "#okfin:Fin de ticket"});
    // A given type replaces the kind of each record, which is how an order taken back is written.
    if (!type.empty())
      for (auto& e : r) e[1] = type;
    return r;
  }
  // The eight columns of a row, from the reference to the delivery, to be compared in one go.
  std::vector<std::string> rangee(int r) const {
    std::vector<std::string> out;
    for (int c = 0; c < 8; ++c) out.push_back(l.g1.text_matrix(r, c));
    return out;
  }
};

TEST_F(ListeLignesCommandes, OneRowPerLineOrdersApartPostsInFileOrder) {
  l.show();
  // Without any order file the grid still has its heading and a page of empty rows.
  EXPECT_EQ(l.g1.rows(), 32);
  EXPECT_EQ(rangee(0), (std::vector<std::string>{"Référence", "Nom", "Qui", "Nb", "Ref", "Libellé", "Montant", "Délai"}));
  l.unload();

  // The reference after "#R" has 18 characters on purpose: the grid shows the first 15,
  // "PIZ0123456789AB".
  const std::string pizza = txt::pad_right("Pizza reine", 20) + "+   24.00 A  #U12.00 #Q2.00 #RPIZ0123456789ABXYZ";
  const std::string sans_q = txt::pad_right("Coca", 20) + "+    2.50 B  #RCOCA";
  // Post 3 is written first, yet its rows are expected last: the list follows the number of the
  // post, not the age of the files.
  fichier(3, commande("03261215100000", "Martin", "", {sans_q}));
  // The order taken back opens the file of post 0, so if it were not left out it would occupy row
  // 1.
  auto zero = commande("00261215090000", "Repris", "12:00", {pizza}, "-");
  for (const auto& e : commande("00261215100000", "Dupont", "24/12/2026",
                                {pizza, formcais1::formno("Sans oignons"), sans_q}))
    zero.push_back(e);
  fichier(0, zero);

  l.show();
  // Only the first row of an order carries its reference, name and delivery. The delivery has a
  // space in front, which remains alone when there is none, as for Martin.
  EXPECT_EQ(rangee(1), (std::vector<std::string>{"000123 du 15/12/2026", "Dupont", "", "2.00", "PIZ0123456789AB",
                                                 "Pizza reine         ", "24.00", " 24/12/2026"}));
  EXPECT_DOUBLE_EQ(l.g1.cell_font(1, 4).value_or(ui::Font{}).size, 10);
  // This line has no "#Q", so its quantity stays blank and is not shown as 1. The note between the
  // two articles has given no row.
  EXPECT_EQ(rangee(2), (std::vector<std::string>{"", "", "", "", "COCA", "Coca                ", "2.50", ""}));
  // An empty row separates two orders.
  EXPECT_EQ(rangee(3), std::vector<std::string>(8, ""));
  EXPECT_EQ(rangee(4), (std::vector<std::string>{"000123 du 15/12/2026", "Martin", "", "", "COCA", "Coca                ",
                                                 "2.50", " "}));
  EXPECT_EQ(l.g1.rows(), 32);

  // Export: the rows with a quantity only, the proposed name and key.
  host->respond("Form7", [&](ui::Driver& d) {
    EXPECT_EQ(g.format_export_ref, "REF_ANN_COM");
    EXPECT_EQ(d.text("Text2"), "Commandes_en_cours.txt");
    static_cast<ui::TextBox&>(d.control("Text1")).set_text(sortie.path());
    static_cast<ui::ComboBox&>(d.control("Combo1")).pick(2);
    d.click("bt_prog", 1);
  });
  // The editor that opens on the exported file is closed at once, otherwise the export would not
  // return.
  host->respond("editxt", [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  l.exporte_liste();
  // Of the three article rows only the pizza has a quantity. The texts lose the spaces that pad
  // them in the grid, every field ends with a semicolon, and the file is found under its name in
  // small letters.
  EXPECT_EQ(testsupport::read_all(sortie.file("commandes_en_cours.txt")),
            "000123 du 15/12/2026;Dupont;;2.00;PIZ0123456789AB;Pizza reine;24.00;24/12/2026;\r\n");
  EXPECT_EQ(messages.back(), "1 lignes exportées !");
}

TEST_F(ListeLignesCommandes, ManyLinesGrowTheGrid) {
  std::vector<std::string> lignes;
  // Rows 1 to 39: the counter ends at 40.
  for (int i = 0; i < 39; ++i) lignes.push_back(txt::pad_right("L" + std::to_string(i), 20) + "+    1.00 A  #Q1");
  fichier(0, commande("00261215100000", "Dupont", "", lignes));
  l.show();
  // The 39 lines need more than the 32 rows of an ordinary grid: with the counter at 40 it is
  // brought to 42.
  EXPECT_EQ(l.g1.rows(), 42);
  // Row 0 is the heading, so the line numbered 38 is in row 39.
  EXPECT_EQ(l.g1.text_matrix(39, 5), txt::pad_right("L38", 20));
}

}  // namespace
