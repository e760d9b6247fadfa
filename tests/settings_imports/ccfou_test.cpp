// The supplier file: the first card, creation, saving of the doubled zones, deletion, the
// picker and the grid of the supplier's articles against their minimum stock.

#include <filesystem>

#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "settings/imports/CCFOU.h"
#include "tests/settings_imports/import_fixture.h"

namespace {

// Works on the supplier file through the screen and checks its 1024-byte records directly.
class CcfouTest : public ImportFixture {
 protected:
  void TearDown() override {
    CCFOU& f = ui::the<CCFOU>();
    if (f.loaded()) f.unload();
    ImportFixture::TearDown();
  }
  // Keeps a screen that is already loaded, with its current card; it loads again only after a save
  // or a deletion has closed it.
  CCFOU& ecran() {
    CCFOU& f = ui::the<CCFOU>();
    if (!f.loaded()) f.load_form();
    return f;
  }
  std::string enregistrement(int n) const {
    // Record 1 is the header and card k is in record k + 1, so the second card is record 3,
    // starting at byte 2048.
    return testsupport::read_all(donnees.file("W_CAI041.WDO")).substr(static_cast<size_t>(n - 1) * 1024, 1024);
  }
  // Creates the article first, then fills it in the callback, where the supplier and the minimum
  // stock go into parts of one text zone. The price is 4.5 for each.
  static void article(const std::string& ref, const std::string& nom, const std::string& fournisseur, float stock,
                      const std::string& mini) {
    const int32_t n = GES_ART::cree_article(ref);
    ASSERT_GT(n, 0);
    ASSERT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) {
      a.designation = nom;
      a.stock = stock;
      a.prix_achat = 4.5;
      ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, fournisseur);
      ecrit_sous_champ(a.zone_infos, infos_article::stock_mini, mini);
    }));
  }
};

TEST_F(CcfouTest, AnEmptyFileOpensOnItsFirstSupplierAndCreationAppendsACard) {
  CCFOU& f = ecran();
  EXPECT_EQ(f.courant(), 1);
  EXPECT_EQ(f.Text1[0].text(), "Fournisseur");
  EXPECT_EQ(enregistrement(2).substr(0, 4), "0001");
  // The header holds the number of cards at offset 254.
  EXPECT_EQ(recfile::get_i32(enregistrement(1), 254), 1);

  // An empty or cancelled name creates no card, so the count stays at 1.
  for (const char* r : {"", "\x1b"}) {
    reponses = {r};
    f.demande_creation();
    EXPECT_EQ(recfile::get_i32(enregistrement(1), 254), 1) << r;
  }
  reponses = {"Durand"};
  f.demande_creation();
  EXPECT_EQ(f.courant(), 2);
  const std::string c = enregistrement(3);
  // The new card carries its record number, 3, although it is the second card.
  EXPECT_EQ(c.substr(0, 4), "0003");
  EXPECT_EQ(txt::trim(c.substr(15, 40)), "Durand");
  EXPECT_EQ(recfile::get_i16(c, 258), 9);
  EXPECT_EQ(recfile::get_i32(enregistrement(1), 254), 2);
  EXPECT_EQ(f.List1.list_count(), 2);
}

TEST_F(CcfouTest, SavingWritesTheDoubledZonesAndDeletingKeepsTheRecord) {
  CCFOU& f = ecran();
  reponses = {"Durand"};
  f.demande_creation();
  // Exactly 20 and 40 characters, the full width of the long zones, so that the cut in the short
  // ones shows.
  const std::string compte = "ABCDEFGHIJ0123456789";
  const std::string contact(40, 'c');
  f.Text1[6].set_text(compte);
  f.Text1[7].set_text(contact);
  f.Text1[8].set_text("achats@durand.fr");
  f.Text1[9].set_text("durand.fr");
  f.ferme_fiche();
  std::string c = enregistrement(3);
  EXPECT_EQ(c.substr(744, 20), compte);
  // The short zones keep the start only: 15 of the 20 characters of the account, 18 of the 40 of
  // the contact.
  EXPECT_EQ(c.substr(235, 15), compte.substr(0, 15));
  EXPECT_EQ(c.substr(304, 40), contact);
  EXPECT_EQ(c.substr(286, 18), contact.substr(0, 18));
  EXPECT_EQ(txt::trim(c.substr(344, 40)), "achats@durand.fr");
  EXPECT_EQ(txt::trim(c.substr(384, 40)), "durand.fr");
  // Reloaded at its full 20 characters, so the screen reads the long zone and not the 15-character
  // one.
  EXPECT_EQ(ecran().Text1[6].text(), compte);

  CCFOU& d = ecran();
  reponses = {"#NON#"};
  d.efface_fiche();
  EXPECT_TRUE(d.loaded());
  reponses = {""};
  d.efface_fiche();
  EXPECT_EQ(messages.back(), "ON|Confirmez l'effacement de la fiche Durand, attention cet effacement est définitif ?");
  EXPECT_FALSE(d.loaded());
  // Deleting only puts "(NUL)" before the name. The record and the count of 2 stay, so the other
  // cards keep their numbers, and the list leaves the card out.
  EXPECT_EQ(txt::trim(enregistrement(3).substr(15, 40)), "(NUL)Durand");
  EXPECT_EQ(recfile::get_i32(enregistrement(1), 254), 2);
  CCFOU& e = ecran();
  EXPECT_EQ(e.List1.list_count(), 1);

  // The hidden list's double click.
  e.List1.set_list_index(0);
  e.List1.on_dbl_click();
  EXPECT_EQ(e.courant(), 1);
  // The answer would accept a confirmation, yet the first card is refused.
  reponses = {""};
  e.efface_fiche();
  EXPECT_EQ(messages.back(), "Vous ne pouvez pas effacer la première fiche !");
  EXPECT_TRUE(e.loaded());
}

TEST_F(CcfouTest, TheGridListsTheSuppliersLiveArticlesAgainstTheirMinimum) {
  // The supplier's name is matched without regard to case or outer blanks. A3 belongs to another
  // supplier and A4 is marked deleted, so two rows are expected.
  article("A1", "Vis", " fournisseur ", 3, "5");
  article("A2", "Ecrou", "FOURNISSEUR", 8, "2");
  article("A3", "Clou", "Autre", 1, "1");
  article("A4", "(NUL)Boulon", "Fournisseur", 1, "1");
  CCFOU& f = ecran();
  EXPECT_EQ(f.g1.rows(), 16);
  EXPECT_EQ(f.g1.text_matrix(0, 7), "Manque");
  // Rows are sorted by name: "Ecrou" comes before "Vis", which was created first.
  EXPECT_EQ(f.g1.text_matrix(1, 0), "Ecrou");
  EXPECT_EQ(f.g1.text_matrix(2, 0), "Vis");
  EXPECT_EQ(f.g1.text_matrix(2, 1), "A1");
  EXPECT_EQ(f.g1.text_matrix(2, 3), "4.50");
  EXPECT_EQ(f.g1.text_matrix(2, 5), "5.00");
  EXPECT_EQ(f.g1.text_matrix(2, 6), "3.00");
  // Stock less minimum: 3 - 5 = -2, negative when articles are lacking.
  EXPECT_EQ(f.g1.text_matrix(2, 7), "-2.00");
  EXPECT_EQ(f.g1.text_matrix(3, 0), "");

  // The picker's answer makes its supplier current; a blank one keeps it.
  reponses = {"Oliva"};
  f.demande_creation();
  ASSERT_EQ(f.courant(), 2);
  // The picker answers with 80 characters of name, a colon and the card number.
  remplace("lit_fou", [] { g.texte_travail = txt::pad_right("Fournisseur", 80) + ":1"; });
  f.cherche_fiche();
  EXPECT_EQ(f.courant(), 1);
  // Blanks hold no number, so the current card stays.
  remplace("lit_fou", [] { g.texte_travail = std::string(85, ' '); });
  f.cherche_fiche();
  EXPECT_EQ(f.courant(), 1);
}

}  // namespace
