// The sale of a consignment article at the till: the price question and its minimum, the record
// marked sold under its lock, the item line, the lines that take the depositor's amount out of
// the VAT base, and the refusals.
#include <gtest/gtest.h>

#include <deque>

#include "common/articles/depocc.h"
#include "tests/sale_entry/fixture.h"
#include "till/sales_companions/vente_depot.h"

namespace {

struct Depose {
  std::string reference;
  std::string designation;
  double prix_vente = 0;
  double prix_achat = 0;
  float part = 0;
  std::string famille = "B";
  std::string date_vente{};
};

class VenteDepot : public VenteTest {
 protected:
  // Answers typed at the price question, in order ("" leaves it blank); notices get Enter.
  std::deque<std::string> prix_tapes;
  std::function<void()> avant_reponse;  // runs as the price question is answered

  void SetUp() override {
    VenteTest::SetUp();
    vente::relais().valide_vente_depot = vente_depot::valide_vente_depot;
    g.tab_taux_tva.fill(0);
    g.tab_taux_tva[1] = 20;  // family B; T (index 19) at 0
    ASSERT_TRUE(depocc::ouvre_depot_vente());
    enr_article_depot tete;
    ASSERT_TRUE(tete.write(depocc::fichier_depot_vente(), 1));
    reponse = [this](ui::Driver& d) {
      if (!d.visible("Text2")) {
        d.key(ui::vbKeyReturn);
        return;
      }
      ASSERT_FALSE(prix_tapes.empty()) << "question de trop : " << g.msg_texte;
      if (avant_reponse) avant_reponse();
      d.control("Text2").set_text(prix_tapes.front());
      prix_tapes.pop_front();
      d.click("bt_prog", 6);
    };
  }
  void TearDown() override {
    depocc::fichier_depot_vente().close();
    VenteTest::TearDown();
  }

  // Consignment article k after the others, indexed by its code as kind 2.
  int32_t depose(const Depose& d) {
    recfile::File& f = depocc::fichier_depot_vente();
    enr_article_depot tete = enr_article_depot::read(f, 1);
    const int32_t k = ++tete.nb_fiches;
    enr_article_depot a;
    a.reference = d.reference;
    a.designation = d.designation;
    a.prix_vente = d.prix_vente;
    a.prix_achat = d.prix_achat;
    a.part_deposant = d.part;
    a.code_famille = d.famille;
    a.date_vente = d.date_vente;
    EXPECT_TRUE(a.write(f, k + 1));
    EXPECT_TRUE(tete.write(f, 1));
    indexe(d.reference, k, X_CAIS_22::type_article_depot);
    return k;
  }
  std::vector<std::string> textes_messages() const {
    std::vector<std::string> t;
    for (const auto& m : messages) t.push_back(m.texte);
    return t;
  }
};

const std::string kQuestion =
    "Confirmez le prix de vente pour l'article en dépot\r\nVase bleu\r\nau prix demandé de 40.00 €\r\n"
    ", attention, vous ne pourrez plus modifier ce prix ensuite ?|";
const std::string kNoImp = std::string(10, ' ') + "     -NOIMP-";

TEST_F(VenteDepot, SoldBelowItsPriceWithTheDepositorsAmountOutOfTheVatBase) {
  m_switchi::ecrit_switch(77, 1);
  const int32_t k = depose({"8850000000421", "Vase bleu", 40, 25});
  prix_tapes = {"30"};
  scanne("8850000000421");

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, kQuestion + "40.00");
  const std::string article = txt::pad_right("Vase bleu", 20) + "+   30.00 B" + std::string(10, ' ') + "#&" +
                              txt::pad_right("8850000000421", 15) + ":Vase bleu|   #(10.00X";
  const std::vector<std::string> attendu = {
      txt::pad_right(article, 100),
      "Partie Exonérée TVA -   25.00 B" + kNoImp,
      "Montant sans TVA    +   25.00 T" + kNoImp,
      "(Montant:     40.00 €)" + std::string(30, ' ') + "{NO}",
      "(Remise :     25.00 %)" + std::string(30, ' ') + "{NO}",
      "(Soit   :    -10.00 €)" + std::string(30, ' ') + "{NO}",
  };
  EXPECT_EQ(lignes(), attendu);
  EXPECT_DOUBLE_EQ(g.total_remises, 10);
  EXPECT_DOUBLE_EQ(g.total_ticket, 30);
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 0);
  // 30.00 at 20 % less 25.00 moved to the rate of family T: 5.00 taxed, 25.00 not.
  ASSERT_EQ(g.nb_taux_presents, 2);
  EXPECT_DOUBLE_EQ(g.taux_presents[1], 20);
  EXPECT_NEAR(g.cumul_tva_base[1], 4.17, 1e-9);
  EXPECT_NEAR(g.cumul_tva_taxe[1], 0.83, 1e-9);
  EXPECT_DOUBLE_EQ(g.taux_presents[2], 0);
  EXPECT_NEAR(g.cumul_tva_base[2], 25, 1e-9);

  const enr_article_depot a = depocc::lit_article_depot(k);
  EXPECT_DOUBLE_EQ(a.prix_vente, 30);
  EXPECT_DOUBLE_EQ(a.prix_achat, 25);
  EXPECT_EQ(a.date_vente, "05-03-2024");
}

TEST_F(VenteDepot, ProposedPriceFollowsTheTicketDiscount) {
  depose({"8850000000421", "Vase bleu", 40, 25});
  g.coef_remise = 0.9;
  prix_tapes = {""};
  scanne("8850000000421");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, kQuestion + "36.00");
}

TEST_F(VenteDepot, RefusalsAndABlankAnswerWriteNothing) {
  struct Cas {
    std::string nom;
    Depose article;
    int16_t mode_commande;
    std::deque<std::string> tapes;
    std::vector<std::string> messages;  // after the questions, which are shown as "?"
  };
  const Cas cas[] = {
      {"sous le minimum puis vide", {"8850000000421", "Vase bleu", 40, 25}, 0, {"20", ""},
       {"?", "Vous ne pouvez pas vendre cet article moins de 25.00 !", "?"}},
      {"pas un prix", {"8850000000421", "Vase bleu", 40, 25}, 0, {"trente", ""}, {"?", "Prix incorrect !", "?"}},
      {"deja vendu", {"8850000000421", "Vase bleu", 40, 25, 0, "B", "01-03-2024"}, 0, {},
       {"Cet article a déja été vendu !"}},
      {"commande", {"8850000000421", "Vase bleu", 40, 25}, -1, {},
       {"Les articles en dépot ne peuvent pas etre réservés !"}},
  };
  for (const Cas& c : cas) {
    SetUp();
    messages.clear();
    const int32_t k = depose(c.article);
    g.mode_commande = c.mode_commande;
    prix_tapes = c.tapes;
    g.rang_depot = k;
    vente_depot::valide_vente_depot();
    std::vector<std::string> vus;
    for (const auto& m : messages) vus.push_back(txt::starts_with(m.texte, "Confirmez") ? "?" : m.texte);
    EXPECT_EQ(vus, c.messages) << c.nom;
    EXPECT_TRUE(lignes().empty()) << c.nom;
    EXPECT_DOUBLE_EQ(g.total_ticket, 0) << c.nom;
    const enr_article_depot a = depocc::lit_article_depot(k);
    EXPECT_DOUBLE_EQ(a.prix_vente, 40) << c.nom;
    EXPECT_EQ(txt::trim(a.date_vente), txt::trim(c.article.date_vente)) << c.nom;
    TearDown();
  }
}

// Another post sells the article while the cashier confirms its price: the record re-read
// under the lock refuses the second sale.
TEST_F(VenteDepot, SoldMeanwhileOnAnotherPostIsRefused) {
  const int32_t k = depose({"8850000000421", "Vase bleu", 40, 25});
  prix_tapes = {"35"};
  avant_reponse = [k] {
    recfile::File autre;
    ASSERT_TRUE(autre.open(fichier_donnees(depocc::nom_depot_vente), enr_article_depot::size));
    enr_article_depot a = enr_article_depot::read(autre, k + 1);
    a.prix_vente = 38;
    a.date_vente = "05-03-2024";
    ASSERT_TRUE(a.write(autre, k + 1));
  };
  scanne("8850000000421");
  EXPECT_EQ(textes_messages().back(), "Cet article a déja été vendu !");
  EXPECT_TRUE(lignes().empty());
  EXPECT_DOUBLE_EQ(g.total_ticket, 0);
  EXPECT_DOUBLE_EQ(depocc::lit_article_depot(k).prix_vente, 38);
}

TEST_F(VenteDepot, ShareSetsTheDepositorsAmountAndOtherFamiliesLeaveTheTaxes) {
  // Sale price 0, 60 % to the depositor: no reduction, 9.00 kept out of the VAT base.
  const int32_t k = depose({"8850000000438", "Lampe", 0, 0, 60});
  prix_tapes = {"15"};
  scanne("8850000000438");
  std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(txt::left(l[0], 31), txt::pad_right("Lampe", 20) + "+   15.00 B");
  EXPECT_EQ(txt::instr(l[0], "#("), 0);
  EXPECT_EQ(l[1], "Partie Exonérée TVA -    9.00 B" + kNoImp);
  EXPECT_EQ(l[2], "Montant sans TVA    +    9.00 T" + kNoImp);
  EXPECT_DOUBLE_EQ(g.total_remises, 0);
  EXPECT_DOUBLE_EQ(depocc::lit_article_depot(k).prix_achat, 9);
  EXPECT_DOUBLE_EQ(depocc::lit_article_depot(k).prix_vente, 15);

  // A family outside A to T: an empty label, the lines written, the tax totals untouched.
  SetUp();
  depose({"8850000000445", "Chaise", 50, 20, 0, "Z"});
  prix_tapes = {"50"};
  scanne("8850000000445");
  l = lignes();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(txt::left(l[0], 31), std::string(20, ' ') + "+   50.00 Z");
  EXPECT_EQ(l[1], "Partie Exonérée TVA -   20.00 Z" + kNoImp);
  EXPECT_EQ(g.nb_taux_presents, 0);
  EXPECT_DOUBLE_EQ(g.total_ticket, 50);
}

TEST_F(VenteDepot, ReferenceOfAnItemForTheArticleList) {
  depose({"8850000000421", "Vase bleu", 40, 25});
  const int32_t k = depose({"8850000000438", "Lampe", 10, 0});
  EXPECT_EQ(depocc::reference_depot(k), "8850000000438  ");
  EXPECT_EQ(depocc::reference_depot(k + 1), "");
  EXPECT_EQ(depocc::reference_depot(0), "");
}

}  // namespace
