// The movement recap of an article: receipts, exits and sales in date order in three views, the
// rows shown and where the grid opens, and the correction of a movement with its event.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/integrity/Modclclry.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_tools/detamouv.h"

namespace {

// Drives the movement recap screen against stock-movement and sales-journal files written in the
// data folder. A test fills those files with mouvement() and ventes(), calls d.show(), then reads
// the grid g1; for a correction it sets a row and fires on_dbl_click(). The dialogs take their
// answers from confirmations and saisie, which must be set beforehand, and their questions are
// kept in doubles and messages. quantite() then reads the record on disk, so that the stored value
// is checked as well as the grid.
class Detamouv : public VenteTest {
 protected:
  detamouv& d = ui::the<detamouv>();
  std::deque<bool> confirmations;  // answers of the double confirmation
  std::vector<std::string> doubles;
  std::string saisie;              // typed into the number box, "" for Escape

  void SetUp() override {
    VenteTest::SetUp();
    CAISSE::ferme_receptions();
    g.fiche_article.reference = "REF";
    g.fiche_article.designation = "Article suivi";
    // Blanked before the next line: this assignment replaces the whole zone and would wipe the
    // alpha code if it came after.
    g.fiche_article.zone_infos = std::string(101, ' ');
    ecrit_sous_champ(g.fiche_article.zone_infos, infos_article::code_alpha, "ALPHA1");
    // The answer goes back through g.msg_texte, which also carries the question, so the question
    // is copied first. An empty queue counts as a refusal.
    host->respond("doubleoui", [this](ui::Driver& x) {
      doubles.push_back(g.msg_texte);
      const bool oui = !confirmations.empty() && confirmations.front();
      if (!confirmations.empty()) confirmations.pop_front();
      g.msg_texte = oui ? "OUI" : "";
      x.form().unload();
    }, -1);
    // A visible Text2 tells a box that asks for a value from a plain message, which is closed with
    // Enter.
    reponse = [this](ui::Driver& x) {
      if (!x.visible("Text2")) {
        x.key(ui::vbKeyReturn);
      } else if (saisie.empty()) {
        x.key(ui::vbKeyEscape);
      } else {
        x.control("Text2").set_text(saisie);
        x.click("bt_prog", 6);
      }
    };
  }
  void TearDown() override {
    if (d.loaded()) d.unload();
    CAISSE::ferme_receptions();
    VenteTest::TearDown();
  }
  // The movement is built for the till with a price of 3, then given the test's own date before it
  // is appended.
  void mouvement(const std::string& jour, const std::string& ref, double q, const std::string& motif) {
    enr_mouvement_stock m = CAISSE::mouvement_du_poste(ref, q, 3, {}, motif);
    m.date_mouvement = jour;
    ASSERT_GE(CAISSE::ajoute_mouvement_stock(m), 1);
  }
  // Record 1 is the header and holds the number of lines; line i goes to record i + 2, so three
  // sales fill records 2 to 4.
  void ventes(const std::vector<enr_journal_ventes>& lignes) {
    recfile::File j(donnees.path() + CAISSE::nom_journal, enr_journal_ventes::size);
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(lignes.size());
    ASSERT_TRUE(tete.write(j, 1));
    for (size_t i = 0; i < lignes.size(); ++i) ASSERT_TRUE(lignes[i].write(j, static_cast<long>(i) + 2));
  }
  static enr_journal_ventes vente(const std::string& jour, const std::string& heure, const std::string& ref, float q) {
    enr_journal_ventes l;
    l.date = jour;
    l.heure = heure;
    l.reference = ref;
    l.quantite = q;
    l.type = "L";
    return l;
  }
  // The six cells of a row: date, type, entries, exits, reason or time of sale, and movement
  // number, which is empty for a sale.
  std::vector<std::string> ligne(int r) {
    std::vector<std::string> t;
    for (int c = 0; c < 6; ++c) t.push_back(d.g1.text_matrix(r, c));
    return t;
  }
  // Movement k is record k + 1, since the first record is not a movement. A separate handle reads
  // the file, not the screen's own data.
  float quantite(long k) {
    recfile::File f(donnees.path() + CAISSE::nom_receptions, 64);
    return enr_mouvement_stock::read(f, k + 1).quantite_mouvement;
  }
};

TEST_F(Detamouv, MovementsAndSalesInDateOrderInEachView) {
  mouvement("02-03-2026", "REF", 5, "BL1");
  mouvement("01-03-2026", "REF", -2, "Casse");
  mouvement("01-03-2026", "REF", 0, "Rien");     // a movement of 0 is never listed
  mouvement("01-03-2026", "AUTRE", 9, "");
  // The oldest sale is written last, and "28-02" sorts after "02-03" as text, so the expected
  // order needs a comparison of real dates. The sale of "ref" in lower case appears in no view.
  ventes({vente("02-03-2026", "10:15", "REF", 1), vente("02-03-2026", "11:00", "ref", 4),
          vente("28-02-2026", "09:05", "REF", -1)});
  d.show();
  EXPECT_EQ(d.Label2[0].caption(), "REF");
  EXPECT_EQ(d.Label2[2].caption(), "ALPHA1");
  EXPECT_EQ(d.Combo1.text(), "Entrées et Sorties");
  EXPECT_EQ(d.g1.rows(), 502);
  EXPECT_EQ(d.g1.top_row(), 1);
  // A negative sale stays in the exits as -1.00, while a movement of -2 becomes an exit of 2.00.
  // The fifth cell is the reason padded to 10 characters, or 10 blanks and the time.
  const std::vector<std::string> retour = {"28-02-2026", "Vente", "", "-1.00", "          09:05", ""};
  const std::vector<std::string> sortie = {"01-03-2026", "Sortie", "", "2.00", "Casse     ", "2"};
  const std::vector<std::string> recep = {"02-03-2026", "Récep.", "5.00", "", "BL1       ", "1"};
  const std::vector<std::string> vendu = {"02-03-2026", "Vente", "", "1.00", "          10:15", ""};
  const struct {
    int vue;
    std::vector<std::vector<std::string>> lignes;
  } cas[] = {
      {0, {retour, sortie, recep, vendu}},
      {1, {sortie, recep}},
      {2, {retour, vendu}},
  };
  for (const auto& c : cas) {
    d.Combo1.set_list_index(c.vue);
    for (size_t i = 0; i < c.lignes.size(); ++i) EXPECT_EQ(ligne(static_cast<int>(i) + 1), c.lignes[i]) << c.vue;
    // The row after the last one must be empty: going from four lines to two would otherwise leave
    // rows of the previous view.
    EXPECT_EQ(ligne(static_cast<int>(c.lignes.size()) + 1)[0], "") << c.vue;
  }
}

TEST_F(Detamouv, ManyRowsOpenOnTheLatest) {
  // 1 + i % 28 keeps the day between 01 and 28, and quantities start at 1, so all 60 movements are
  // listed.
  for (int i = 1; i <= 60; ++i) mouvement(txt::zeros(1 + i % 28, 2) + "-01-2026", "REF", i, "");
  d.show();
  EXPECT_EQ(d.g1.rows(), 62);
  EXPECT_EQ(d.g1.top_row(), 40);
}

TEST_F(Detamouv, CorrectionOfAMovement) {
  mouvement("02-03-2026", "REF", 5, "BL1");
  ventes({vente("02-03-2026", "10:15", "REF", 1)});
  d.show();
  ASSERT_EQ(d.g1.text_matrix(2, detamouv::col_type), "Vente");
  d.g1.set_row(2);
  d.g1.on_dbl_click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Vous ne pouvez pas modifier une vente passée dans la caisse !");

  // A refusal or an empty answer writes nothing.
  const struct {
    // The three ways out: the first question refused, Escape in the number box, and the second
    // question refused after 4 was typed.
    std::deque<bool> confirmations;
    std::string saisie;
  } refus[] = {{{false}, "4"}, {{true}, ""}, {{true, false}, "4"}};
  Modclclry::ouvre_journal_evenements();
  const long evenements = Modclclry::nombre_entrees_journal();
  for (const auto& r : refus) {
    confirmations = r.confirmations;
    saisie = r.saisie;
    d.g1.set_row(1);
    d.g1.on_dbl_click();
    EXPECT_FLOAT_EQ(quantite(1), 5);
  }
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(Modclclry::nombre_entrees_journal(), evenements);

  // Drops the messages of the earlier attempts, so that indexes 0 and 1 below belong to the
  // accepted correction.
  messages.clear();
  doubles.clear();
  confirmations = {true, true};
  saisie = "4";
  d.g1.set_row(1);
  d.g1.on_dbl_click();
  EXPECT_EQ(doubles, (std::vector<std::string>{
                         "Voulez vous modifier le mouvement de stock de 5.00 à la date du 02-03-2026, une écriture "
                         "sera faite dans le livre des procedures ?",
                         "Confirmez le remplacement de la valeur 5.00 par la valeur 4.00 à la date du 02-03-2026 ?"}));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].texte, "Entrez la valeur corrigée (positive pour une entrée et négative pour une sortie)?|5.00");
  EXPECT_EQ(messages[1].texte,
            "Modification effectuée, vous devrez allez dans le menu expert pour recalculer les stocks articles et "
            "ajuster les mouvements !");
  EXPECT_FLOAT_EQ(quantite(1), 4);
  recfile::File f(donnees.path() + CAISSE::nom_receptions, 64);
  // Movement 1 is record 2; reason, date and price must come through the rewrite unchanged.
  const enr_mouvement_stock m = enr_mouvement_stock::read(f, 2);
  EXPECT_EQ(m.motif, "BL1       ");
  EXPECT_EQ(m.date_mouvement, "02-03-2026");
  EXPECT_DOUBLE_EQ(m.prix_mouvement, 3);
  Modclclry::ouvre_journal_evenements();
  ASSERT_EQ(Modclclry::nombre_entrees_journal(), evenements + 1);
  const std::string e = Modclclry::lit_entree_journal("0");
  EXPECT_EQ(txt::left(e, 2), "I2");
  EXPECT_NE(e.find("Modif Stock-REF (5.00 en 4.00) le 02-03-2026"), std::string::npos) << e;
  // The grid shows the new value without another show().
  EXPECT_EQ(d.g1.text_matrix(1, detamouv::col_entrees), "4.00");
}

// The event comes first: when the event journal cannot take it, the movement stays as it was.
TEST_F(Detamouv, ACorrectionThatCannotBeTracedIsNotMade) {
  mouvement("02-03-2026", "REF", 5, "BL1");
  d.show();
  Modclclry::ouvre_journal_evenements();
  const long evenements = Modclclry::nombre_entrees_journal();
  const std::string journal = recfile::resolve(donnees.path() + Modclclry::nom_journal_evenements);
  // A folder under the journal's name makes opening it for writing fail whatever the user's
  // rights, which a read-only file would not do for root.
  std::filesystem::rename(journal, journal + ".bak");
  ASSERT_TRUE(std::filesystem::create_directory(journal));
  messages.clear();
  confirmations = {true, true};
  saisie = "4";
  d.g1.set_row(1);
  d.g1.on_dbl_click();
  // The folder goes first, as a file cannot be renamed over it; the journal must be back before
  // its entries are counted.
  std::filesystem::remove(journal);
  std::filesystem::rename(journal + ".bak", journal);
  EXPECT_FLOAT_EQ(quantite(1), 5);
  // The first message is the number box, so the failure is reported after the value was typed.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].texte, "La modification n'est pas faite : elle n'a pas pu être notée dans le journal des "
                               "événements (fichier occupé ou protégé).");
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(Modclclry::nombre_entrees_journal(), evenements);
}

}  // namespace
