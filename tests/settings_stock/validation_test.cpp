// The validation of an inventory into the article cards: the counted quantity and date, the
// stock recalculation from the inventory day on (switch 164), the declinations (created at the
// head of their card's chain, summed into their card), both options, and no change at all
// without the double confirmation or without the backup.
#include <filesystem>

#include "common/base/dates.h"
#include "common/base/money.h"
#include "common/maintenance/reparations_expert.h"
#include "common/stores/m_switchi.h"
#include "common/maintenance/Module5.h"
#include "tests/settings_stock/fixture.h"

namespace {

class Validation : public Inventaire {
 protected:
  void TearDown() override {
    Module5::demarreur() = nullptr;
    Inventaire::TearDown();
  }
  // Shows the validation frame, sets the options, validates.
  void valide(bool option0 = false, bool option1 = false) {
    ouvre([&](form19& f, ui::Driver& d) {
      d.click("bt_prog", 4);
      EXPECT_TRUE(f.Frame1.visible());
      if (option0) d.click("oui", 0);
      if (option1) d.click("oui", 1);
      d.click("bt_prog", 9);
    });
  }
  std::string brut(int32_t n) { return gesart::fichier_articles().read(n + 1); }
  enr_mouvement_stock variante(long k) {
    return enr_mouvement_stock::decode(CAISSE::fichier_multistock().read(k + 1));
  }
};

// A count is of the shelf as it stands when it is entered: the card ends at the count, and keeps
// as its inventory quantity the count less what moved from the inventory day on, so that a later
// recount gives the count back; its entries and exits are recomputed (switch 164).
TEST_F(Validation, TheCardEndsAtTheCountAndItsDateThenItsEntriesAndExitsAreRecomputed) {
  struct Cas {
    int switch164;
    float entrees;
  };
  for (const Cas c : {Cas{0, 5}, Cas{1, 12}}) {
    SCOPED_TRACE(c.switch164);
    std::filesystem::remove_all(donnees.path());
    std::filesystem::create_directories(donnees.path());
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    m_switchi::ecrit_switch(164, c.switch164);
    messages.clear();
    questions.clear();
    const int32_t n = carte("3256", "Yaourt nature", "A", 30, 0.5, 1.2);
    inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.8)});
    mouvement("14-05-2020", "3256", 7);
    mouvement("15-05-2020", "3256", 5);
    vente("16-05-2020", "3256", 1);
    valide();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Voulez-vous valider les zones inventaires des fiches articles avec les données du tableau\r\n"
                            "à la date d'inventaire du : 15-05-2020 ?");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Mise-à-jour terminée !");
    EXPECT_FALSE(ui::the<form19>().loaded());
    const std::string a = brut(n);
    EXPECT_EQ(recfile::get_f32(a, 71), 12);
    EXPECT_EQ(recfile::get_f32(a, 75), c.entrees);
    EXPECT_EQ(recfile::get_f32(a, 79), 1);
    EXPECT_EQ(a.substr(83, 10), "15-05-2020");
    EXPECT_EQ(a.substr(93, 10), "16-05-2020");
    EXPECT_EQ(a.substr(113, 9), "8.00     ");  // 12 less 5 in and 1 out from the 15th on
    EXPECT_EQ(a.substr(122, 10), "15-05-2020");
    // Option 1 off: the purchase price stays.
    EXPECT_EQ(recfile::get_f64(a, 55), 0.5);
    // The inventory records its validation day under "Validé le"; nothing was printed.
    ASSERT_TRUE(quarn100::fichier_inventaire().open(donnees.file("w_150520.wiv"), 256));
    const std::string sommaire = lit_ligne(0).zone_infos;
    EXPECT_EQ(lit_sous_champ(sommaire, sommaire_inventaire::valide_le), "05-03-2024");
    EXPECT_EQ(txt::trim(lit_sous_champ(sommaire, sommaire_inventaire::imprime_le)), "");
  }
}

// An inventory created on a trading day shows each card's stock as it stands; validated, the
// cards equal the counts (a line left as created changes nothing), and the summary the list of
// inventories shows (quantities, purchase and sale values) equals the cards, from the creation on.
TEST_F(Validation, AnInventoryCountedAfterSalesOfItsDayLeavesTheCardsAtTheCounts) {
  struct Cas {
    const char* jour;    // of the inventory
    const char* compte;  // typed for 3256, "" to leave the line as created
    float stock;         // its card once validated
  };
  const Cas cas[] = {
      {"05-03-2024", "", 40},  // today, after a receipt of 30 and a sale of 2
      {"05-03-2024", "10", 10},
      {"04-03-2024", "", 40},  // the day before, with its own receipt of 5
      {"04-03-2024", "10", 10},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.jour) + " / " + c.compte);
    std::filesystem::remove_all(donnees.path());
    std::filesystem::create_directories(donnees.path());
    CAISSE::ferme_receptions();
    quarn100::fichier_inventaire().close();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    mouvement("03-03-2024", "3256", 8);  // before either inventory day
    mouvement("04-03-2024", "3256", 5);
    mouvement("05-03-2024", "3256", 30);
    vente("05-03-2024", "3256", 2);
    const int32_t yaourt = carte("3256", "Yaourt nature", "A", 40, 0.5, 1.2);
    const int32_t lait = carte("7777", "Lait", "A", 24, 0.5, 1.2);

    remplace("ch_date", [&] { g.texte_travail = c.jour; });
    reponses = {""};  // the current stock is imported
    ASSERT_TRUE(quarn100::ouvre_inventaire());
    EXPECT_EQ(lit_ligne(1).stock, 40);
    EXPECT_EQ(lit_ligne(2).stock, 24);
    EXPECT_EQ(lit_ligne(0).stock, 64);
    EXPECT_DOUBLE_EQ(lit_ligne(0).prix_achat, 32);
    EXPECT_DOUBLE_EQ(lit_ligne(0).prix_vente, 76.8);

    messages.clear();
    ouvre([&](form19& f, ui::Driver& d) {
      if (*c.compte) {
        for (int r = 1; r < f.g1.rows(); ++r)
          if (txt::trim(f.g1.text_matrix(r, 0)) == "3256") f.g1.set_text_matrix(r, 3, c.compte);
      }
      d.click("bt_prog", 4);
      // The validation panel opens centred over the grid, above the bar.
      EXPECT_EQ(f.Frame1.left(), (f.width() - f.Frame1.width()) / 2);
      EXPECT_EQ(f.Frame1.top(), (f.Label8.top() - f.Frame1.height()) / 2);
      // Its members go with it: each stands inside the panel.
      for (ui::Control* m : f.controls()) {
        if (m->holder() != &f.Frame1) continue;
        EXPECT_GE(m->left(), f.Frame1.left()) << m->full_name();
        EXPECT_GE(m->top(), f.Frame1.top()) << m->full_name();
        EXPECT_LE(m->left() + m->width(), f.Frame1.left() + f.Frame1.width()) << m->full_name();
        EXPECT_LE(m->top() + m->height(), f.Frame1.top() + f.Frame1.height()) << m->full_name();
      }
      d.click("bt_prog", 9);
    });
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Mise-à-jour terminée !");
    const enr_article y = lit_carte(yaourt), l = lit_carte(lait);
    EXPECT_EQ(y.stock, c.stock);
    EXPECT_EQ(l.stock, 24);
    ASSERT_TRUE(quarn100::fichier_inventaire().open(donnees.file(g.rg_fichier_inventaire), 256));
    const enr_article sommaire = lit_ligne(0);
    EXPECT_EQ(sommaire.stock, y.stock + l.stock);
    EXPECT_DOUBLE_EQ(sommaire.prix_achat, money::round(y.stock * y.prix_achat + l.stock * l.prix_achat, 2));
    EXPECT_DOUBLE_EQ(sommaire.prix_vente, money::round(y.stock * y.prix_vente + l.stock * l.prix_vente, 2));
    // A recount afterwards finds the counts again.
    std::string erreur;
    ASSERT_GT(reparations_expert::recalcule_stocks(false, {}, erreur), 0) << erreur;
    EXPECT_EQ(lit_carte(yaourt).stock, c.stock);
    EXPECT_EQ(lit_carte(lait).stock, 24);
  }
}

// While a post has a ticket open, the validation writes nothing and says why.
TEST_F(Validation, NothingIsWrittenWhileATicketIsOpen) {
  const int32_t n = carte("3256", "Yaourt nature", "A", 30, 0.5, 1.2);
  inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.8)});
  const std::string avant = brut(n);
  testsupport::write_all(donnees.file("W_TKO03.wdo"), "00012|03\r\n");
  valide();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(),
            "Recalcul des stocks impossible : un ticket est en cours sur poste 03 (ticket 00012). "
            "Terminez-le ou mettez-le en attente, puis recommencez.");
  EXPECT_EQ(brut(n), avant);
}

TEST_F(Validation, NothingChangesWithoutTheConfirmationOrWithoutTheBackup) {
  const int32_t n = carte("3256", "Yaourt nature", "A", 30, 0.5, 1.2);
  inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.8)});
  const std::string avant = brut(n);
  confirme = false;
  ouvre([&](form19& f, ui::Driver& d) {
    d.click("bt_prog", 4);
    d.click("bt_prog", 9);
    EXPECT_TRUE(f.loaded());
    d.click("bt_prog", 10);
    EXPECT_FALSE(f.Frame1.visible());
  });
  EXPECT_EQ(brut(n), avant);

  // The backup tool cannot start: told, and the cards stay as they were.
  confirme = true;
  m_switchi::ecrit_switch(72, 0);
  Module5::demarreur() = [](const std::string&) { return false; };
  messages.clear();
  ouvre([&](form19& f, ui::Driver& d) {
    d.click("bt_prog", 4);
    d.click("bt_prog", 9);
    EXPECT_TRUE(f.loaded());
  });
  EXPECT_EQ(brut(n), avant);
  ASSERT_FALSE(messages.empty());
  for (const std::string& m : messages) EXPECT_EQ(m.find("Mise-à-jour"), std::string::npos);
}

TEST_F(Validation, DeclinationsAreWrittenAndSummedIntoTheirCard) {
  ASSERT_TRUE(CAISSE::ouvre_multistock());
  // Card "T1" with one declination "0100" (movement 1), its purchase price text "2.00".
  enr_mouvement_stock tete;
  tete.poste_ou_suivant = 1;
  ASSERT_TRUE(tete.write(CAISSE::fichier_multistock(), 1));
  enr_mouvement_stock v;
  v.reference_article = "T1";
  v.emplacement = "0100";
  v.quantite_mouvement = 9;
  v.motif = "2.00";
  ASSERT_TRUE(v.write(CAISSE::fichier_multistock(), 2));
  struct Cas {
    bool option1;
    double achat;
    std::string motif;
  };
  for (const Cas& c : {Cas{false, 1.5, "2.00"}, Cas{true, 3.25, "3.25"}}) {
    SCOPED_TRACE(c.option1);
    const int32_t n = carte(c.option1 ? "T2" : "T1", "Tee", "B", 1, 1.5, 10, "", 1);
    inventaire({ligne(c.option1 ? "T2" : "T1", "Tee - Bleu", "B", 3, 3.25, 10, "0100"),
                ligne(c.option1 ? "T2" : "T1", "Tee - Vert", "B", 4, 3.25, 10, "0200")});
    valide(false, c.option1);
    ASSERT_TRUE(CAISSE::ouvre_multistock());
    const enr_article a = lit_carte(n);
    // The new declination heads the chain and leads to the former one.
    const long premiere = a.premier_multistock;
    ASSERT_GT(premiere, 1);
    EXPECT_EQ(txt::trim(variante(premiere).emplacement), "0200");
    EXPECT_EQ(variante(premiere).quantite_mouvement, 4);
    EXPECT_EQ(variante(premiere).poste_ou_suivant, 1);
    EXPECT_EQ(variante(1).quantite_mouvement, 3);
    EXPECT_EQ(txt::trim(variante(1).motif), c.motif);
    EXPECT_EQ(txt::trim(variante(premiere).motif), c.option1 ? "3.25" : "");
    // The card: the sum of its rows, as stock and as counted quantity, then recomputed from it.
    EXPECT_EQ(a.stock, 7);
    EXPECT_EQ(a.zone_infos.substr(0, 9), "7.00     ");
    EXPECT_EQ(a.prix_achat, c.achat);
    // Put back for the next case.
    variante(1).write(CAISSE::fichier_multistock(), 2);
    v.write(CAISSE::fichier_multistock(), 2);
  }
}

TEST_F(Validation, OptionZeroClearsEveryCardAndItsDeclinationsFirst) {
  ASSERT_TRUE(CAISSE::ouvre_multistock());
  enr_mouvement_stock tete;
  tete.poste_ou_suivant = 1;
  ASSERT_TRUE(tete.write(CAISSE::fichier_multistock(), 1));
  enr_mouvement_stock v;
  v.reference_article = "T1";
  v.emplacement = "0100";
  v.quantite_mouvement = 9;
  ASSERT_TRUE(v.write(CAISSE::fichier_multistock(), 2));
  const int32_t compte = carte("3256", "Yaourt nature", "A", 30, 0.5, 1.2);
  const int32_t absent = carte("T1", "Tee", "B", 9, 1.5, 10, "", 1);
  EXPECT_TRUE(GES_ART::enregistre_article(absent, [](enr_article& a, enr_article_ext&) {
    ecrit_sous_champ(a.zone_infos, infos_article::inv_quantite, "123456789");
  }));
  inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.8)});
  mouvement("20-05-2020", "T1", 2);
  valide(true);
  ASSERT_TRUE(CAISSE::ouvre_multistock());
  const enr_article a = lit_carte(absent);
  // At 0 now, so its inventory quantity is 0 less the 2 received from the inventory day on.
  EXPECT_EQ(a.zone_infos.substr(0, 19), "-2.00    15-05-2020");
  EXPECT_EQ(a.stock, 0);
  EXPECT_EQ(variante(1).quantite_mouvement, 0);
  EXPECT_EQ(lit_carte(compte).stock, 12);
}

}  // namespace
