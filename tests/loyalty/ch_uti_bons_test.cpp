// The multi-use card screen: one use confirmed as a use line, leaving, the history of the card,
// and the reset of an exhausted card from its kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/peripherals/icc.h"
#include "tests/loyalty/cartes_fixture.h"
#include "till/loyalty/ch_uti_bons.h"

namespace {

// Plays scripted actions on the multi-use card screen and checks what it leaves in the globals
// `g`, the cards file and the movements file. The fixture puts one card both in `g.bon` and in the
// file; `montre` passes the request in `g.texte_travail`, runs the actions while the modal screen
// is up, and the answer returns in that same string. An empty request lets a use be recorded,
// while "#VISUBB" shows the history and offers the reset. A code is 13 digits and two blanks,
// which a reset turns into "--" on the old movements.
const std::string kCodeChUti = "9900300000012  ";

class CarteAbonnement : public CartesTest {
 protected:
  ch_uti_bons& f = ui::the<ch_uti_bons>();
  // Taken after the action and before "Fin", so it tells whether the action itself closed the
  // screen.
  bool reste_ouvert = false;

  void SetUp() override {
    CartesTest::SetUp();
    today(2026, 12, 16);
    g.bon = nouvelle_carte(kCodeChUti, "", 0, 0);
    g.bon.utilisations_restantes = 4;
    g.num_bon = 1;
    ecrit_carte(1, g.bon);
    g.rang_client_ticket = 0;
  }
  // Shows the screen with the request `demande`; `action` runs on it, then "Fin" answered yes
  // closes it when it is still open.
  void montre(const std::string& demande, const std::function<void(ui::Driver&)>& action) {
    // The responder must be registered before `show_modal`, which returns only once the screen is
    // closed; this is why the lambda can capture `action` by reference.
    host->respond("ch_uti_bons", [&](ui::Driver& d) {
      action(d);
      reste_ouvert = f.loaded();
      if (reste_ouvert) {
        // Leaving with uses left asks for a confirmation, and "" accepts it; at 0 uses there is no
        // question, so no answer is queued.
        if (g.bon.utilisations_restantes != 0) repond({""});
        d.click("bt_prog", 1);
      }
    });
    g.texte_travail = demande;
    f.show_modal();
  }
  static enr_type_bon type_abonnement(double valeur) {
    enr_type_bon t;
    t.reference = "99003";
    t.valeur = valeur;
    t.utilisations_max = 10;
    t.jours_validite = 30;
    // Index 99 is position 100 counted from 1; the reset test finds this '1' and
    // `compte_client_requis` side by side as "11" in the card.
    t.zone_type = std::string(101, ' ');
    t.zone_type[99] = '1';
    t.compte_client_requis = 1;
    return t;
  }
};

TEST_F(CarteAbonnement, AConfirmedUseIsRecordedAndAnswered) {
  // The labels run in the opposite order to the buttons: button 3 and label 1 answer "OK:N",
  // button 4 and label 0 answer "OK:I".
  struct Cas {
    const char* controle;
    int index;
    std::string reponse;
  } cas[] = {{"bt_prog", 3, "OK:N"}, {"bt_prog", 4, "OK:I"}, {"Label3", 1, "OK:N"}, {"Label3", 0, "OK:I"}};
  g.rang_client_ticket = 5;
  long k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.controle + std::to_string(c.index));
    montre("", [&](ui::Driver& d) { d.click(c.controle, c.index); });
    EXPECT_FALSE(reste_ouvert);
    EXPECT_EQ(g.texte_travail, c.reponse);
    const std::vector<enr_mouvement_stock> m = avoir_mod::lit_mouvements();
    // The file is kept between passes, so each use must add exactly one line: 1, 2, 3, then 4.
    ASSERT_EQ(m.size(), static_cast<size_t>(++k));
    EXPECT_EQ(m.back().reference_article, kCodeChUti);
    EXPECT_EQ(m.back().emplacement, "0100  ");
    EXPECT_DOUBLE_EQ(m.back().prix_mouvement, 0);
    EXPECT_EQ(m.back().poste_ou_suivant, 5);
    EXPECT_EQ(m.back().motif, "          ");
  }
  EXPECT_FLOAT_EQ(lit_carte(1).utilisations_restantes, 4);  // the caller counts the use down
}

TEST_F(CarteAbonnement, AUseThatCannotBeWrittenIsNotAnswered) {
  // A directory under the movements file's name makes the write fail, whatever rights the tests
  // run with.
  std::filesystem::create_directory(fichier_donnees(avoir_mod::nom_cartes_paiement));
  host->respond("form97", [this](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    d.key(ui::vbKeyReturn);
  });
  montre("", [](ui::Driver& d) { d.click("bt_prog", 3); });
  EXPECT_TRUE(reste_ouvert);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages[0].starts_with("L'utilisation de cette carte n'a pas pu être enregistrée")) << messages[0];
  EXPECT_EQ(g.texte_travail, "");
}

TEST_F(CarteAbonnement, LastUseWarningAndLeaving) {
  const std::string alerte =
      "Attention : Dernière utilisation de cette carte, si c'est une carte réutilisable vous devez la récupérer";
  // With 1 use left the warning shows and "NON" keeps the screen open; with 2, "" accepts and
  // closes; with 0 no question is asked.
  struct Cas {
    float utilisations;
    bool alerte;
    std::vector<std::string> reponses;  // to the question of "Fin"
    bool ferme;
  } cas[] = {{1, true, {"NON"}, false}, {2, false, {""}, true}, {0, false, {}, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.utilisations);
    g.bon.utilisations_restantes = c.utilisations;
    messages.clear();
    repond(c.reponses);
    bool visible = false, ferme = false;
    montre("", [&](ui::Driver& d) {
      visible = d.visible("Label9");
      // The caption is the same in all three cases; only the visibility follows the count.
      EXPECT_EQ(d.caption("Label9"), alerte);
      d.click("Label3", 3);
      ferme = !f.loaded();
    });
    EXPECT_EQ(visible, c.alerte);
    EXPECT_EQ(ferme, c.ferme);
    if (!c.reponses.empty()) {
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages[0], "ON|Attention, vous sortez sans valider le décompte confirmez ?");
    }
    EXPECT_EQ(g.texte_travail, "");
  }
  EXPECT_TRUE(avoir_mod::lit_mouvements().empty());
}

TEST_F(CarteAbonnement, HistoryOfTheCardStriped) {
  ecrit_client(5, " LEROY Marc ");
  g.rang_client_ticket = 5;
  mouvement(kCodeChUti, "  ", 0, 5, "");
  mouvement("9900300000029  ", "  ", 0, 5, "");  // another card
  mouvement("9900300000012--", "  ", 0, 5, "");  // before a reset
  // `mouvement` writes the current user, so the second use is expected as "02" in column 2.
  g.utilisateur_courant = 2;
  mouvement(kCodeChUti, "  ", 0, 0, "");
  montre("", [this](ui::Driver& d) {
    EXPECT_FALSE(d.visible("Frame1"));
    d.click("Label3", 2);
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_EQ(f.g1.text_matrix(1, 2), "01");
    EXPECT_EQ(f.g1.text_matrix(1, 3), "LEROY Marc");
    EXPECT_EQ(f.g1.text_matrix(2, 2), "02");
    EXPECT_EQ(f.g1.text_matrix(2, 3), "(Non identifié)");
    EXPECT_EQ(f.g1.text_matrix(3, 0), "");
    // The stripes cover 25 rows although only two hold a use: odd rows take picture 1, even rows
    // picture 0, and row 26 has none.
    for (int r = 1; r <= 25; ++r) {
      SCOPED_TRACE(r);
      ASSERT_NE(f.g1.cell_picture(r, 3), nullptr);
      EXPECT_TRUE(testsupport::meme_image(*f.g1.cell_picture(r, 3), ressources().lisbar[r % 2].picture()));
    }
    EXPECT_EQ(f.g1.cell_picture(26, 0), nullptr);
    d.click_cell("g1", 1, 1);  // a click hides the history
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_TRUE(f.loaded());
  });
}

TEST_F(CarteAbonnement, HistoryGrowsPastItsLaidOutRows) {
  // One use per row from row 1 puts the 104th in row 104, which exists only if the table grew.
  for (int k = 0; k < 104; ++k) mouvement(kCodeChUti, "  ", 0, 0, "");
  montre("", [this](ui::Driver& d) {
    d.click("bt_prog", 2);
    EXPECT_EQ(f.g1.text_matrix(104, 2), "01");
  });
}

TEST_F(CarteAbonnement, ViewModeShowsTheHistoryAndRecordsNothing) {
  g.bon.utilisations_restantes = 0;
  mouvement(kCodeChUti, "  ", 0, 0, "");
  montre("#VISUBB", [this](ui::Driver& d) {
    EXPECT_EQ(g.texte_travail, "");
    EXPECT_TRUE(f.mode_vue());
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_EQ(f.g1.text_matrix(1, 2), "01");
    EXPECT_EQ(d.caption("li_prog", 0), "Raz");
    for (const auto& [nom, index] : {std::pair{"bt_prog", 3}, {"bt_prog", 4}, {"Label3", 0}, {"Label3", 1}})
      EXPECT_FALSE(d.visible(nom, index)) << nom << index;
    d.click_cell("g1", 1, 1);
  });
  EXPECT_FALSE(reste_ouvert);  // the click on the history leaves
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(avoir_mod::lit_mouvements().size(), 1u);
}

TEST_F(CarteAbonnement, ResetRefillsTheCardFromItsKind) {
  // A kind worth 25 sets the balance to 25; a kind worth 0 leaves the card's own 7.5.
  struct Cas {
    double valeur;
    double solde;
  } cas[] = {{25, 25}, {0, 7.5}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    // Without this the second pass would still find the first pass's lines, and the count of 3
    // would fail.
    std::remove(recfile::resolve(fichier_donnees(avoir_mod::nom_cartes_paiement)).c_str());
    g.bon = nouvelle_carte(kCodeChUti, "", 0, 7.5);
    g.bon.utilisations_restantes = 0;
    g.bon.etat = -99;
    ecrit_carte(1, g.bon);
    // A blank first kind makes the search go on to record 2.
    ecrit_type(1, enr_type_bon{});
    ecrit_type(2, type_abonnement(c.valeur));
    mouvement(kCodeChUti, "  ", 0, 0, "");
    mouvement("9900300000029  ", "  ", 0, 0, "");
    mouvement(kCodeChUti, "  ", 0, 0, "");
    messages.clear();
    repond({"", ""});
    montre("#VISUBB", [](ui::Driver& d) { d.click("bt_prog", 0); });
    EXPECT_FALSE(reste_ouvert);
    EXPECT_EQ(messages, (std::vector<std::string>{"ON|Confirmez la réinitialisation de cette carte ?",
                                                  "Carte réinitialisée !"}));
    EXPECT_EQ(g.texte_travail, "");
    const std::vector<enr_mouvement_stock> m = avoir_mod::lit_mouvements();
    // The card's own lines are renamed, not deleted, so they leave its history while the count
    // stays 3.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].reference_article, "9900300000012--");
    EXPECT_EQ(m[1].reference_article, "9900300000029  ");
    EXPECT_EQ(m[2].reference_article, "9900300000012--");
    const enr_bon b = lit_carte(1);
    EXPECT_DOUBLE_EQ(b.solde, c.solde);
    EXPECT_FLOAT_EQ(b.utilisations_restantes, 10);
    EXPECT_EQ(b.etat, 0);
    EXPECT_EQ(b.date_emission, "16-12-2026");
    // 30 days from 16 December: 15 reach the 31st, 15 more give 15 January.
    EXPECT_EQ(b.date_echeance, "15-01-2027");
    EXPECT_EQ(txt::mid(b.zone_bon, 100, 2), "11");
    EXPECT_EQ(b.code, kCodeChUti);
  }
}

TEST_F(CarteAbonnement, ResetWithoutAKindChangesNothing) {
  g.bon.utilisations_restantes = 0;
  g.bon.etat = -99;
  ecrit_carte(1, g.bon);
  enr_type_bon autre = type_abonnement(25);
  // The card's code starts with 99003, so this kind does not match it.
  autre.reference = "99004";
  ecrit_type(1, autre);
  mouvement(kCodeChUti, "  ", 0, 0, "");
  const std::string carte_avant = boncadomod::fichier_bons().read(2);
  const std::string mouvements_avant = fichier_mouvements();
  // Accepts the confirmation; the responder after it closes the refusal. "Fin" asks nothing at 0
  // uses, hence exactly two messages.
  repond({""});
  host->respond("form97", [this](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    d.key(ui::vbKeyReturn);
  });
  montre("#VISUBB", [](ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_TRUE(reste_ouvert);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Aucun type de carte ne correspond à cette carte : elle n'est pas réinitialisée.");
  EXPECT_EQ(boncadomod::fichier_bons().read(2), carte_avant);
  EXPECT_EQ(fichier_mouvements(), mouvements_avant);
}

}  // namespace
