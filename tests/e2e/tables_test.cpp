// Restaurant tables through the real till program: a ticket opened on a table of the plan and
// paid, then a new ticket and the tables command. The new ticket is held under a name, not parked
// on the table of the paid one, and another table's held ticket is left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "tests/e2e/dossier_vente.h"
#include "till/restaurant/plan_mod.h"

namespace {

using namespace e2e;  // the sale tests' folder, program runs and file helpers

class Tables : public VenteComplete {
 protected:
  // The room plan with tables 5 and 6.
  void ecrit_plan() {
    g.chemin_donnees = donnees;
    ASSERT_TRUE(plan_mod::ouvre_plan_salle());
    recfile::File& f = plan_mod::fichier_plan_salle();
    enr_plan_table tete = enr_plan_table::read(f, 1);
    tete.couleur_texte = 2;
    ASSERT_TRUE(tete.write(f, 1));
    int k = 0;
    for (const char* libelle : {"5", "6"}) {
      enr_plan_table t;
      t.libelle = libelle;
      t.gauche = 300 + 1500 * k;
      t.haut = 500;
      t.largeur = t.hauteur = 1142;
      t.taille_police = 18;
      t.police = "arial";
      ASSERT_TRUE(t.write(f, ++k + 1));
    }
    f.close();
  }
  std::string contenu() const {
    std::string t;
    for (const auto& e : fs::directory_iterator(donnees)) t += e.path().filename().string() + " ";
    return t;
  }
  std::vector<std::string> attentes() const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(donnees)) {
      const std::string nom = e.path().filename().string();
      if (txt::ucase(txt::right(nom, 4)) == ".WTA") v.push_back(nom);
    }
    return v;
  }
};

TEST_F(Tables, ANewTicketAfterAPaidTableTicketIsNotParkedOnThatTable) {
  // No receipt, no drawer, no change window.
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}}));
  ASSERT_NO_FATAL_FAILURE(ecrit_plan());
  // Table 5 holds a ticket of another post.
  const std::string table_5 = cp1252::encode("#numti:05-01-2025 - N° : 00077\r\n#total:3.00\r\n#mmres:#N0052 \r\n"
                                             "#okpli:Ok pour les lignes\r\nEAU\r\n");
  write_all(donnees + "W_AT_005.xxx", table_5);

  const std::string touches = base.file("touches.txt");
  write_all(touches,
            // Table 6 opened on the plan for 1 cover, a baguette sold on it and paid in cash.
            "fenetre plant clic g1\nfenetre plant clic nmpp 2\nclic bt_prog 7\n"
            "texte " + std::string(code_barre) + "\ntouche Enter\ntouche F3\n"
            // A new ticket, then the tables command; the plan left by "Fin".
            "texte " + std::string(code_barre) + "\ntouche Enter\nfenetre plant clic bt_prog 0\nclic bt_prog 7\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);

  recfile::File journal(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
  EXPECT_EQ(recfile::get_i32(journal.read(1), 118), 2) << read_all(erreurs);
  EXPECT_FALSE(fs::exists(donnees + "W_AT_006.xxx")) << contenu();
  EXPECT_EQ(read_all(donnees + "W_AT_005.xxx"), table_5);
  const std::vector<std::string> tenus = attentes();
  ASSERT_EQ(tenus.size(), 1u) << contenu() << read_all(erreurs);
  EXPECT_NE(read_all(donnees + tenus[0]).find("BAGUETTE"), std::string::npos);
}

}  // namespace
