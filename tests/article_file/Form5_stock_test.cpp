// The card's stock entries and exits: the article's counters and dates, the line appended to the
// movements journal, and the location's quantity of a multi-stock article.
#include <cstring>

#include "tests/article_file/stock_fixture.h"

namespace {

using Stock = FicheStock;

// Both files keep their number of lines in record 1 and the lines themselves from record 2, so
// line k is in record k + 1.
constexpr const char* kJournal = "W_CAIREC.WDO";
constexpr const char* kDetails = "W_MULTS7.WDO";

TEST_F(Stock, PlainEntryAsksTheQuantityAndConfirmsOnlyAbove1000) {
  struct Cas {
    std::vector<std::string> reponses;
    bool ecrit;
    float quantite;
    bool confirmation;
  };
  // The limit is on the size whatever the sign, and 1000 itself passes without a question. An
  // empty answer to the confirmation accepts, "<non>" refuses at either question. Text that is no
  // number counts as 0, and an entry of 0 is still written. A decimal comma is accepted.
  const Cas cas[] = {
      {{"1000"}, true, 1000, false},
      {{"-1000"}, true, -1000, false},
      {{"1000.01", ""}, true, 1000.01f, true},
      {{"-1500", "<non>"}, false, 0, true},
      {{"<non>"}, false, 0, false},
      {{"0"}, true, 0, false},
      {{"abc"}, true, 0, false},
      {{"2,5"}, true, 2.5f, false},
  };
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponses[0]);
    // Each case gets its own article, so the stock starts from 5 again while the journal goes on
    // growing.
    const int n = ajoute({.reference = "ENT" + std::to_string(++i), .stock = 5});
    ouvre();
    montre(n);
    messages.clear();
    // The answers are used in order: the quantity first, then the confirmation when it is asked.
    reponses.assign(c.reponses.begin(), c.reponses.end());
    const long avant = rangs_fichier(kJournal);
    f.recoit_stock();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Entrez la quantité à mouvementer ?");
    if (c.confirmation) {
      ASSERT_GE(messages.size(), 2u);
      const std::string q = c.reponses[0] == "1000.01" ? "1000.01" : "-1500.00";
      EXPECT_EQ(messages[1], "ON|Vous avec entré une quantité importante,\r\n" + q + "\r\nconfirmez le mouvement ?");
    } else {
      EXPECT_EQ(messages.size(), 1u);
    }
    const enr_article a = article(n);
    // A refusal must leave the journal, the stock and the entry date alike untouched.
    if (!c.ecrit) {
      EXPECT_EQ(rangs_fichier(kJournal), avant);
      EXPECT_EQ(a.stock, 5);
      EXPECT_EQ(txt::trim(a.date_entree), "");
      continue;
    }
    // With no journal yet, the first line goes to record 2 because record 1 takes the count;
    // afterwards the new line is simply the next record.
    const std::string ligne = octets_fichier(kJournal, avant == 0 ? 2 : avant + 1);
    EXPECT_EQ(recfile::get_f32(ligne, 36), c.quantite);
    EXPECT_EQ(ligne.substr(15, 15), txt::pad_right("ENT" + std::to_string(i), 15));
    EXPECT_EQ(ligne.substr(30, 6), "      ");
    EXPECT_EQ(ligne.substr(54, 10), std::string(10, ' '));
    EXPECT_FLOAT_EQ(a.stock, 5 + c.quantite);
    // The entries total takes the signed quantity: an entry of -1000 lowers it and does not count
    // as an exit.
    EXPECT_EQ(a.cumul_entrees, c.quantite);
    EXPECT_EQ(a.date_entree, "05-03-2024");
  }
  // The first line went to record 2, the count in record 1 counting every line.
  EXPECT_EQ(compte(octets_fichier(kJournal, 1)), 6);
  // Two of the eight cases are refused, which leaves six lines, plus the count record.
  EXPECT_EQ(rangs_fichier(kJournal), 7);
}

TEST_F(Stock, PlainExitWritesTheWholeLineAndTheCountersInBothPlainModes) {
  for (char mode : {'0', '1'}) {
    SCOPED_TRACE(mode);
    const int n = ajoute({.reference = std::string("SOR") + mode, .mode_stock = mode, .stock = 10, .sorties = 1});
    change_article(n, [](enr_article& a) { a.prix_achat = 4.25; });
    ouvre();
    montre(n);
    reponse_sortis = reponse_sortie("Casse", "3");
    const long avant = rangs_fichier(kJournal);
    f.sorti_stock();
    // The line is fixed: date at 0, time at 10, reference at 15, location at 30, quantity at 36,
    // purchase price at 40, and the reason at 54 on ten characters.
    const std::string l = octets_fichier(kJournal, avant == 0 ? 2 : avant + 1);
    EXPECT_EQ(l.substr(0, 30), "05-03-202410:20" + txt::pad_right(std::string("SOR") + mode, 15));
    EXPECT_EQ(l.substr(30, 6), "      ");
    // An exit is negative in the journal but adds to the article's exits total: the stock goes
    // from 10 to 7 and the total from 1 to 4.
    EXPECT_EQ(recfile::get_f32(l, 36), -3.0f);
    EXPECT_EQ(recfile::get_f64(l, 40), 4.25);
    EXPECT_EQ(recfile::get_i32(l, 48), 2);
    EXPECT_EQ(recfile::get_i16(l, 52), 3);
    EXPECT_EQ(l.substr(54, 10), "Casse     ");
    const enr_article a = article(n);
    EXPECT_EQ(a.stock, 7);
    EXPECT_EQ(a.cumul_sorties, 4);
    EXPECT_EQ(a.date_sortie, "05-03-2024");
    EXPECT_EQ(txt::trim(a.date_entree), "");
  }
}

TEST_F(Stock, CancelledOrZeroExitWritesNothing) {
  const int n = ajoute({.reference = "RIEN", .stock = 10});
  const int m = ajoute({.reference = "RIENM", .mode_stock = '2', .stock = 10});
  ouvre();
  struct Cas {
    int article;
    std::string multiss;
    std::string sortis;
  };
  // A blank answer cancels, and a quantity of 0 writes nothing, unlike an entry of 0. For a
  // multi-stock article, leaving the location chooser stops everything although an exit of 3 was
  // ready, and a cancelled exit must not leave behind the detail of the chosen location.
  const Cas cas[] = {
      {n, "", std::string(20, ' ')},
      {n, "", reponse_sortie("Casse", "0")},
      {m, "", reponse_sortie("Casse", "3")},
      {m, reponse_detail("01    ", "", "", ""), std::string(20, ' ')},
  };
  for (const Cas& c : cas) {
    montre(c.article);
    reponse_multiss = c.multiss;
    reponse_sortis = c.sortis;
    f.sorti_stock();
    // Zero records means that not even the count record was created.
    EXPECT_EQ(rangs_fichier(kJournal), 0);
    EXPECT_EQ(rangs_fichier(kDetails), 0);
    EXPECT_EQ(article(c.article).stock, 10);
  }
}

// Five details in the file, the article's chain 3 -> 1; another article holds 2, 4 and 5.
class StockMulti : public FicheStock {
 protected:
  int n = 0, autre = 0;
  void SetUp() override {
    FicheStock::SetUp();
    n = ajoute({.reference = "MULTI", .prix = 12, .mode_stock = '2', .stock = 20});
    autre = ajoute({.reference = "AUTRE", .mode_stock = '2'});
    change_article(n, [](enr_article& a) {
      a.premier_multistock = 3;
      a.prix_achat = 6;
    });
    change_article(autre, [](enr_article& a) { a.premier_multistock = 5; });
    ecrit_compte(kDetails, 5);
    // The last column links each detail to the next one of the same article, 0 ending the chain:
    // MULTI goes 3, 1 and AUTRE 5, 4, 2. "0203" and "0303" belong to AUTRE alone, so a search
    // through the file instead of the chain would pick the wrong article's detail.
    const struct {
      const char* ref;
      const char* code;
      int32_t suivant;
    } details[] = {{"MULTI", "0101  ", 0}, {"AUTRE", "0202  ", 0}, {"MULTI", "0102  ", 1},
                   {"AUTRE", "0303  ", 2}, {"AUTRE", "0203  ", 4}};
    for (int k = 0; k < 5; ++k) {
      enr_mouvement_stock d;
      d.heure_mouvement = "2";
      d.reference_article = details[k].ref;
      d.emplacement = details[k].code;
      d.quantite_mouvement = 1;
      d.poste_ou_suivant = details[k].suivant;
      // k starts at 0 and record 1 holds the count, so detail k + 1 goes to record k + 2.
      ecrit_rang(kDetails, k + 2, d.encode());
    }
    ouvre();
    montre(n);
  }
  enr_mouvement_stock detail(long k) const { return enr_mouvement_stock::decode(octets_fichier(kDetails, k + 1)); }
};

TEST_F(StockMulti, EntryOfANewCodeMakesTheDetailAtTheHeadAndTheNextEntryFindsIt) {
  // The answer gives the location, the selling price, the quantity and the purchase price, in that
  // order.
  reponse_multiss = reponse_detail("0203  ", "12.5", "4", "6.2");
  f.recoit_stock();
  ASSERT_EQ(demandes_multiss.size(), 1u);
  EXPECT_EQ(demandes_multiss[0], "ENT:     12.00|    " + std::string(10, ' ') + "6.00|     " + std::string(15, ' '));
  EXPECT_EQ(compte(octets_fichier(kDetails, 1)), 6);
  enr_mouvement_stock d = detail(6);
  EXPECT_EQ(d.heure_mouvement, "0    ");
  EXPECT_EQ(d.reference_article, txt::pad_right("MULTI", 15));
  EXPECT_EQ(d.emplacement, "0203  ");
  EXPECT_EQ(d.quantite_mouvement, 4);
  EXPECT_EQ(d.prix_mouvement, 12.5);
  // The new detail points to the old head, 3, and the article then points to 6, making the chain
  // 6, 3, 1. Without this link the earlier details would be lost to the article.
  EXPECT_EQ(d.poste_ou_suivant, 3);
  EXPECT_EQ(d.utilisateur_mouvement, 0);
  // In a detail the reason field holds the purchase price as text with two decimals.
  EXPECT_EQ(d.motif, "6.20      ");
  EXPECT_EQ(article(n).premier_multistock, 6);
  EXPECT_EQ(article(n).stock, 24);
  EXPECT_EQ(octets_fichier(kJournal, 2).substr(30, 6), "0203  ");

  // The same code again: found, no new detail; the other article's "0203" stays its own.
  reponse_multiss = reponse_detail("0203  ", "13", "1", "7");
  f.recoit_stock();
  EXPECT_EQ(compte(octets_fichier(kDetails, 1)), 6);
  // The second entry adds its quantity, 4 + 1 = 5, but replaces the price.
  EXPECT_EQ(detail(6).quantite_mouvement, 5);
  EXPECT_EQ(detail(6).prix_mouvement, 13);
  EXPECT_EQ(detail(5).quantite_mouvement, 1);
  EXPECT_EQ(compte(octets_fichier(kJournal, 1)), 2);
}

TEST_F(StockMulti, ExitTakesOnlyTheDetailFromTheChooserAndANewDetailTheArticlePrices) {
  // An existing detail of the chain: its quantity goes down, its prices stay.
  reponse_multiss = reponse_detail("0101  ", "99", "50", "88");
  reponse_sortis = reponse_sortie("Vol", "3");
  f.sorti_stock();
  ASSERT_EQ(demandes_multiss.size(), 1u);
  EXPECT_EQ(txt::left(demandes_multiss[0], 4), "SOR:");
  // The quantity comes from the exit screen, 3, and not from the 50 of the chooser: 1 - 3 = -2. A
  // location may go below zero.
  EXPECT_EQ(detail(1).quantite_mouvement, -2);
  EXPECT_EQ(detail(1).prix_mouvement, 0);
  EXPECT_EQ(article(n).stock, 17);
  const std::string l = octets_fichier(kJournal, 2);
  EXPECT_EQ(recfile::get_f32(l, 36), -3.0f);
  EXPECT_EQ(l.substr(30, 6), "0101  ");
  EXPECT_EQ(l.substr(54, 10), "Vol       ");

  // A code the article has not used yet: made with the article's prices.
  reponse_multiss = reponse_detail("0303  ", "99", "50", "88");
  reponse_sortis = reponse_sortie("Casse", "2");
  f.sorti_stock();
  EXPECT_EQ(compte(octets_fichier(kDetails, 1)), 6);
  const enr_mouvement_stock d = detail(6);
  EXPECT_EQ(d.quantite_mouvement, -2);
  // The chooser's 99 and 88 are ignored here as well: the new detail takes the article's selling
  // price, 12, and its purchase price, 6.
  EXPECT_EQ(d.prix_mouvement, 12);
  EXPECT_EQ(d.motif, "6.00      ");
  EXPECT_EQ(d.poste_ou_suivant, 3);
  EXPECT_EQ(detail(4).quantite_mouvement, 1);  // the other article's "0303"
}

}  // namespace
