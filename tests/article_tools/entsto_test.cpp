// The goods receipt screen: the article found and shown, the receipt booked into the article,
// the movements journal and the detail's stock, the questions and refusals before it, the sale
// price buttons and a journal that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/datafiles/CAISSE_stock.h"
#include "common/session/CAISSE_session.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_tools/entsto.h"
#include "till/article_tools/multiss.h"

namespace {

// Each test starts with article CHEM01 (sale price 24, stock 5, purchase price 8, entries 7)
// already saved and the receipt screen open. Assertions then compare three places with each other:
// the zones on the screen, the article's record and the 64-byte lines of the journal.
class Entsto : public VenteTest {
 protected:
  entsto& e = ui::the<entsto>();
  // Article number, counted from 0 in the file's terms: its record is chemise + 1, which is why
  // that sum recurs in the raw reads.
  int chemise = 0;

  void SetUp() override {
    VenteTest::SetUp();
    // Two different numbers, so that exchanging them in a journal line would show. The user number
    // 3 is expected back at offset 52.
    g.num_poste = 2;
    g.utilisateur_courant = 3;
    chemise = ajoute({.reference = "CHEM01", .designation = "Chemise lin", .prix = 24, .stock = 5});
    enr_article a = fiche(chemise);
    a.prix_achat = 8;
    // A non-zero starting total shows that a receipt adds to the entries and does not replace
    // them: 7 + 12 gives 19 in the first test.
    a.cumul_entrees = 7;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), chemise + 1));
    // The journal is closed before the screen opens, so no handle left from earlier work is used
    // for this test's receipts.
    CAISSE::ferme_receptions();
    e.show();
  }
  void TearDown() override {
    // The Escape test has already closed the screen by itself, hence the check before unloading.
    if (e.loaded()) e.unload();
    // Removes the handler that the detail test registers. Where none was registered this changes
    // nothing.
    CAISSE::enregistre_ecran("multiss", nullptr);
    CAISSE::ferme_receptions();
    CAISSE::ferme_multistock();
    VenteTest::TearDown();
  }
  // Reads the record from the file again at each call, so assertions see what was saved and not a
  // copy the screen holds.
  enr_article fiche(int n) { return enr_article::read(gesart::fichier_articles(), n + 1); }
  void cherche(const std::string& ref) {
    e.Text1[entsto::reference].set_text(ref);
    e.recherche_fiche();
  }
  std::string zone(entsto::Zone z) { return e.Text1[z].text(); }
  std::string journal() { return donnees.path() + CAISSE::nom_receptions; }
  // Opens the journal through a handle of its own, so a line is found here once it has reached the
  // file. Record 1 is the header with the line count at offset 48; the first receipt is therefore
  // record 2.
  std::string enregistrement(long n) {
    recfile::File f(journal(), 64);
    return f.read(n);
  }
  // Hands over the messages and empties the list, so each call returns just those shown since the
  // previous one.
  std::vector<std::string> textes() {
    std::vector<std::string> t;
    for (const Message& x : messages) t.push_back(x.texte);
    messages.clear();
    return t;
  }
};

TEST_F(Entsto, ReceiptRaisesTheArticleAndWritesTheJournalLine) {
  // The reference is typed in small letters on purpose: the search has to find CHEM01 whatever the
  // case.
  cherche("chem01");
  EXPECT_EQ(zone(entsto::designation), "Chemise lin");
  EXPECT_EQ(zone(entsto::stock), "5.00");
  EXPECT_EQ(zone(entsto::prix_achat), "8.00");
  EXPECT_EQ(zone(entsto::coefficient), "1.000");
  // The price before tax is worked out from 24 with tax at 20 %: 24 / 1.2 = 20.
  EXPECT_EQ(zone(entsto::prix_ht), "20.00");
  EXPECT_EQ(e.Combo1.list_index(), 0);
  EXPECT_EQ(e.Label3.caption(), "CHEM01");
  e.Text1[entsto::quantite].set_text("12");
  e.Text1[entsto::prix_achat].set_text("8.5");
  e.Text1[entsto::ref_livraison].set_text("  BL-2024-000123 ");
  e.Text1[entsto::conditionnement].set_text(" Carton ");
  e.valide_entree();
  EXPECT_TRUE(textes().empty());

  // Two records of 64 bytes: the header and the one line just booked.
  EXPECT_EQ(std::filesystem::file_size(journal()), 128u);
  EXPECT_EQ(recfile::get_i32(enregistrement(1), 48), 1);
  const std::string r = enregistrement(2);
  // Date and time are compared with fixed text, which needs the fixture's clock to stand still.
  EXPECT_EQ(r.substr(0, 10), "05-03-2024");
  EXPECT_EQ(r.substr(10, 5), "10:20");
  // The reference is padded with blanks to its full 15 characters, so the next zone starts at
  // offset 30.
  EXPECT_EQ(r.substr(15, 15), "CHEM01         ");
  EXPECT_EQ(r.substr(30, 6), "      ");
  EXPECT_FLOAT_EQ(recfile::get_f32(r, 36), 12);
  EXPECT_DOUBLE_EQ(recfile::get_f64(r, 40), 8.5);
  EXPECT_EQ(recfile::get_i32(r, 48), 2);
  EXPECT_EQ(recfile::get_i16(r, 52), 3);
  // The delivery reference loses its outer blanks first and is then cut to 10 characters. Cutting
  // first would have kept the two leading blanks and lost two digits.
  EXPECT_EQ(r.substr(54, 10), "BL-2024-00");

  // The article is read as raw bytes here, so a shifted field in the record layout fails the test
  // even if reading and writing agree with each other.
  const std::string art = gesart::fichier_articles().read(chemise + 1);
  // Stock 5 + 12 = 17, and on the next line entries 7 + 12 = 19.
  EXPECT_FLOAT_EQ(recfile::get_f32(art, 71), 17);
  EXPECT_FLOAT_EQ(recfile::get_f32(art, 75), 19);
  EXPECT_EQ(art.substr(83, 10), "05-03-2024");
  EXPECT_DOUBLE_EQ(recfile::get_f64(art, 240), 1.0);
  // The purchase price typed with the receipt replaces the 8 on the article.
  EXPECT_DOUBLE_EQ(recfile::get_f64(art, 55), 8.5);
  EXPECT_EQ(lit_sous_champ(enr_article_ext::read(gesart::fichier_articles_ext(), chemise + 1).zone_complement,
                           complement_article::colisage),
            "Carton    ");

  // The date and the delivery reference stay; the article zones are cleared.
  EXPECT_EQ(zone(entsto::date), "05-03-2024");
  EXPECT_EQ(zone(entsto::ref_livraison), "  BL-2024-000123 ");
  EXPECT_EQ(zone(entsto::reference), "");
  ASSERT_EQ(e.List1.list_count(), 1);
  // The name takes 40 characters and the quantity is right-aligned on 6, so the list lines up
  // without columns.
  EXPECT_EQ(e.List1.list(0), txt::pad_right("Chemise lin", 40) + "Nb :    12");

  // A negative quantity lowers stock and entries and is negative in its line.
  cherche("CHEM01");
  e.Text1[entsto::quantite].set_text("-2");
  e.valide_entree();
  // 17 - 2 = 15 for the stock and 19 - 2 = 17 for the entries: a return is taken off both totals.
  EXPECT_FLOAT_EQ(fiche(chemise).stock, 15);
  EXPECT_FLOAT_EQ(fiche(chemise).cumul_entrees, 17);
  EXPECT_FLOAT_EQ(recfile::get_f32(enregistrement(3), 36), -2);
  EXPECT_EQ(recfile::get_i32(enregistrement(1), 48), 2);
}

TEST_F(Entsto, QuestionsAndRefusalsBeforeAnythingIsWritten) {
  const struct {
    std::string reference;
    std::string quantite;
    bool non;                 // "Non" to the confirmation
    std::string message;      // "" when none
    float stock;              // afterwards
  } cas[] = {
      {"CHEM01", "1000", false, "", 1005},
      {"CHEM01", "-1000", false, "", 5},
      {"CHEM01", "1000.5", true,
       "ON|Attention vous avez entré une quantité importante (1000.5), confirmez cette quantité ?", 5},
      {"CHEM01", "0", false, "Quantité nulle !", 5},
      {"INCONNU", "3", false, "Article non valide !", 5},
  };
  // This message comes from the search, before validation adds its own, so an unknown reference
  // yields two messages in that order.
  const auto inconnu = [](const std::string& code) {
    return "Aucun article n'a la référence « " + code + " » : la réception attend le code d'un article.";
  };
  for (const auto& c : cas) {
    // Button 4 answers "Non"; Return accepts or dismisses the box. The handler of the last case
    // stays in place after the loop and dismisses the later messages too.
    reponse = [&](ui::Driver& d) {
      if (c.non) d.click("bt_prog", 4);
      else d.key(ui::vbKeyReturn);
    };
    cherche(c.reference);
    e.Text1[entsto::quantite].set_text(c.quantite);
    e.valide_entree();
    const std::vector<std::string> t = textes();
    std::vector<std::string> attendus;
    if (c.reference == "INCONNU") attendus.push_back(inconnu(c.reference));
    if (!c.message.empty()) attendus.push_back(c.message);
    EXPECT_EQ(t, attendus) << c.quantite;
    EXPECT_FLOAT_EQ(fiche(chemise).stock, c.stock) << c.quantite;
    // Refusing the quantity empties the zones, so the receipt has to be entered afresh.
    if (c.non) {
      EXPECT_EQ(zone(entsto::reference), "");
      EXPECT_EQ(zone(entsto::quantite), "");
    }
  }
  // Two of the five cases were booked, and the header counts just those.
  EXPECT_EQ(recfile::get_i32(enregistrement(1), 48), 2);

  // A reference not found after a found one leaves no article in force.
  cherche("CHEM01");
  cherche("CHEM99");
  EXPECT_EQ(zone(entsto::designation), "");
  // Zero stands for no article in this shared global. If the failed search left CHEM01's number
  // there, the 4 typed next would be booked on CHEM01.
  EXPECT_EQ(g.no_article, 0);
  e.Text1[entsto::quantite].set_text("4");
  e.valide_entree();
  EXPECT_EQ(textes(), (std::vector<std::string>{inconnu("CHEM99"), "Article non valide !"}));
  EXPECT_FLOAT_EQ(fiche(chemise).stock, 5);
}

// The focus is put in a text zone first, to show that the zone does not keep the key for itself.
// The article looked up stays unchanged.
TEST_F(Entsto, EscapeClosesTheScreenAsFinDoes) {
  cherche("chem01");
  ui::Driver(e).focus("Text1", entsto::quantite).key(ui::vbKeyEscape);
  EXPECT_FALSE(e.loaded());
  EXPECT_FLOAT_EQ(fiche(chemise).stock, 5);
}

// Both buttons start from 10 x 2 = 20. Button 0 takes it as the price before tax, 20 x 1.2 =
// 24.00; button 1 takes it as the price with tax, 20 / 1.2 = 16.67 before tax.
TEST_F(Entsto, SalePriceButtons) {
  cherche("CHEM01");
  e.Text1[entsto::prix_achat].set_text("10");
  e.Text1[entsto::coefficient].set_text("2");
  const struct {
    int bouton;
    std::string ttc, ht;
  } cas[] = {{0, "24.00", "20.00"}, {1, "20.00", "16.67"}};
  for (const auto& c : cas) {
    e.Command1[c.bouton].user_click();
    EXPECT_EQ(zone(entsto::prix_ttc), c.ttc);
    EXPECT_EQ(zone(entsto::prix_ht), c.ht);
  }
}

TEST_F(Entsto, DetailManagedArticleBooksItsDetail) {
  e.rappelle_dernier_article();  // nothing looked up yet: nothing happens
  EXPECT_EQ(zone(entsto::reference), "");
  // Parameters 1601 and 1602 name the two criteria. The values pair a two-digit code with a name,
  // "03:M" and "02:Bleu", and it is the codes that end up in the stock detail.
  for (const auto& [n, t] : std::vector<std::pair<int, std::string>>{
           {1601, "Taille"}, {1602, "Couleur"}, {1613, "03:M"}, {1712, "02:Bleu"}})
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(n, t));
  enr_article a = fiche(chemise);
  // This character of the article's information zone is what makes the screen treat the article as
  // managed by detail.
  a.zone_infos[99] = '2';
  ASSERT_TRUE(a.write(gesart::fichier_articles(), chemise + 1));
  CAISSE::enregistre_ecran("multiss", [] { ui::the<multiss>().show_modal(); });
  std::vector<std::string> demandes;
  bool annule = false;
  // One handler answers both openings of the grid; the flag annule, read at the time of the call,
  // decides whether it validates or cancels.
  host->respond("multiss", [&](ui::Driver& d) {
    demandes.push_back(ui::the<multiss>().Frame1.caption());
    if (annule) {
      d.click("Command1", 1);
      return;
    }
    // Row 3 of the first criterion and row 2 of the second give code 03 followed by 02, stored as
    // "0302" plus two blanks.
    d.click_cell("g1", 3, 0, 0).click_cell("g1", 2, 0, 1);
    d.control("Text1").set_text("12");
    d.click("Command1", 0);
  }, -1);

  cherche("CHEM01");
  // The quantity typed in the grid comes back into the receipt before validation, since the search
  // itself opened the grid.
  EXPECT_EQ(zone(entsto::quantite), "12.00");
  EXPECT_EQ(e.Label2.caption(), "Taille:M Couleur:Bleu ");
  e.valide_entree();
  ASSERT_TRUE(CAISSE::ouvre_multistock());
  recfile::File& multi = CAISSE::fichier_multistock();
  // The article holds the number of the first detail in its chain. As with articles, number n is
  // record n + 1.
  const int32_t tete = fiche(chemise).premier_multistock;
  ASSERT_EQ(tete, 1);
  const enr_mouvement_stock d = enr_mouvement_stock::read(multi, tete + 1);
  EXPECT_EQ(d.emplacement, "0302  ");
  EXPECT_FLOAT_EQ(d.quantite_mouvement, 12);
  EXPECT_EQ(e.List1.list(0), txt::pad_right("Chemise lin (M Bleu )", 40) + "Nb :    12");
  EXPECT_FLOAT_EQ(fiche(chemise).stock, 17);

  // "Multi.S" opens the grid again for the same article; cancelled, the receipt books on the
  // blank-code detail.
  annule = true;
  e.bouton(2);
  EXPECT_EQ(demandes, (std::vector<std::string>{"Entrée multi-Stocks", "Entrée multi-Stocks"}));
  e.Text1[entsto::quantite].set_text("3");
  e.valide_entree();
  ASSERT_TRUE(CAISSE::ouvre_multistock());
  const int32_t blanc = fiche(chemise).premier_multistock;
  // The new detail goes to the head of the chain and links to the former head, so the order is now
  // 2 then 1.
  EXPECT_EQ(blanc, 2);
  const enr_mouvement_stock b = enr_mouvement_stock::read(CAISSE::fichier_multistock(), blanc + 1);
  EXPECT_EQ(b.emplacement, "      ");
  EXPECT_FLOAT_EQ(b.quantite_mouvement, 3);
  EXPECT_EQ(b.poste_ou_suivant, 1);
  EXPECT_EQ(e.List1.list(1), txt::pad_right("Chemise lin", 40) + "Nb :     3");
}

// Without decimals in the amount format the line still holds the quantity the stock got.
TEST_F(Entsto, TheLineHoldsTheQuantityTheStockGot) {
  // With this format 2.5 would be shown without its decimal. A line built from the displayed text
  // would then disagree with the stock, 5 + 2.5 = 7.5.
  g.format_montant = "0";
  cherche("CHEM01");
  e.Text1[entsto::quantite].set_text("2.5");
  e.valide_entree();
  EXPECT_FLOAT_EQ(fiche(chemise).stock, 7.5);
  EXPECT_FLOAT_EQ(recfile::get_f32(enregistrement(2), 36), 2.5);
}

TEST_F(Entsto, JournalThatCannotBeOpenedStopsTheReceiptWithItsZonesKept) {
  // A directory under the journal's name makes opening the file fail, whatever rights the test
  // runs with.
  std::filesystem::create_directory(journal());
  cherche("CHEM01");
  e.Text1[entsto::quantite].set_text("6");
  e.valide_entree();
  const std::vector<std::string> t = textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].rfind("La réception n'a pas pu être enregistrée : ", 0), 0u) << t[0];
  EXPECT_FLOAT_EQ(fiche(chemise).stock, 5);
  // Still "6" as typed and not reformatted: the entry stays ready for another try.
  EXPECT_EQ(zone(entsto::quantite), "6");
  EXPECT_EQ(zone(entsto::designation), "Chemise lin");
  EXPECT_EQ(e.List1.list_count(), 0);
}

// The article cannot be written: nothing is booked and the movements file is closed again.
TEST_F(Entsto, AnArticleThatCannotBeWrittenLeavesTheMovementsFileClosed) {
  cherche("CHEM01");
  e.Text1[entsto::quantite].set_text("6");
  // Keeps the records up to number chemise and drops the article's own, chemise + 1. It has to
  // come after the search, which needs the record.
  ASSERT_TRUE(gesart::fichier_articles().truncate(chemise));  // its record gone meanwhile
  e.valide_entree();
  const std::vector<std::string> t = textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], "La réception n'a pas pu être enregistrée : la fiche article est occupée ou ne peut pas être écrite.");
  // No descriptor of this process is left on the movements file.
  const std::filesystem::path mouvements = std::filesystem::canonical(recfile::resolve(journal()));
  // On Linux this folder holds one link per open descriptor, which shows a handle left open by
  // whatever code opened it.
  for (const auto& d : std::filesystem::directory_iterator("/proc/self/fd")) {
    // With an error code, a descriptor that has gone since the listing gives an empty path, which
    // differs from the journal, and no exception.
    std::error_code ec;
    EXPECT_NE(std::filesystem::read_symlink(d.path(), ec), mouvements) << d.path();
  }
  // The journal exists with its header, yet its count is still zero: the refused article left no
  // line behind.
  EXPECT_EQ(recfile::get_i32(enregistrement(1), 48), 0);
}

}  // namespace
