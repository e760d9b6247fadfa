// The correction screen on the headless host: the hand-over in `icc.List1`, edits through the
// message box, and what "Valider", "Annuler" and a deletion leave in the hand-over.
#include "till/held_tickets/editick.h"

#include <gtest/gtest.h>

#include <deque>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "tests/payment/lignes.h"

namespace {

std::string ligne_editick(const std::string& libelle, const std::string& montant, char famille, const std::string& jetons) {
  return txt::pad_right(libelle, 20) + montant + " " + std::string(1, famille) + std::string(10, ' ') + jetons;
}

class EcranCorrection : public ::testing::Test {
 protected:
  lignes::Dossier d{{{2026, 12, 15}, 10, 0, 0}};
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<std::string> saisies;  // answers typed in the input boxes, in turn
  int reponse = 6;

  void SetUp() override {
    host->respond("form97", [this](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      if (g.msg_reponse == 4) {
        m.click("bt_prog", reponse == 6 ? 6 : 4);
      } else if (!saisies.empty()) {  // an input box
        m.type(saisies.front()).click("bt_prog", 6);
        saisies.pop_front();
      } else {
        m.key(ui::vbKeyReturn);
      }
    }, -1);
    g.format_montant = "0.00";
    g.tab_taux_tva.fill(0);
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 20;
    g.tab_taux_tva[2] = 5.5;
    ui::ListBox& l = ressources().List1;
    l.clear();
    for (const std::string& t : remise_initiale()) l.add_item(t);
  }

  static std::vector<std::string> remise_initiale() {
    return {"#numti:Ticket en cours - N° : 00042", "#carte:000000", "#utili:000003", "#total:28.55",
            "#rectv:     20.00     15.00      3.00", "#okpli:Ok pour les lignes",
            ligne_editick("Pizza", "+   12.00", 'A', "#Q1"), ligne_editick("Salade", "+    6.00", 'B', "#Q1"),
            ligne_editick("Livre", "+   10.55", 'C', ""), ligne_editick("Bon", "+   20.00", 'A', "#R99000001")};
  }
  static std::vector<std::string> remise() {
    std::vector<std::string> v;
    for (int i = 0; i < ressources().List1.list_count(); ++i) v.push_back(ressources().List1.list(i));
    return v;
  }
  // Opens the screen, runs `actions` on it, then presses button `fin`.
  void corrige(const std::function<void(ui::Driver&)>& actions, int fin) {
    g.texte_travail.clear();
    host->respond("editick", [&](ui::Driver& m) {
      actions(m);
      m.click("bt_prog", fin);
    });
    ui::the<editick>().show_modal();
  }
  // The power-cut journal of a ticket 00042 in progress as the sales screen wrote it, with an
  // entry of ticket 00041 between its lines; the hand-over carries the ticket's own caption.
  static void journal_initial() {
    ui::ListBox& l = ressources().List1;
    l.remove_item(0);
    l.add_item("#numti:15-12-2026 - N° : 00042", 0);
    secoupure::ajoute_ligne_coupure("00042", "E", "15-12-2026 - N° : 00042: #U:03 #P:00 #R:");
    const std::vector<std::string> v = remise_initiale();
    for (size_t i = 6; i < v.size(); ++i) {
      secoupure::ajoute_ligne_coupure("00042", "L", v[i]);
      if (i == 7) secoupure::ajoute_ligne_coupure("00041", "L", "autre ticket");
    }
  }
  // Each entry of the journal as ticket, kind, status and trimmed text.
  static std::vector<std::string> entrees_journal() {
    std::vector<std::string> s;
    recfile::File& j = secoupure::ouvre_journal_coupure();
    for (long r = 2; r <= secoupure::nombre_entrees(j) + 1; ++r) {
      const enr_coupure e = enr_coupure::read(j, r);
      s.push_back(e.ticket + e.type + e.etat + txt::rtrim(e.texte));
    }
    secoupure::ferme_journal_coupure();
    return s;
  }
};

TEST_F(EcranCorrection, ValiderReecritMontantEtRecapitulatif) {
  saisies = {"8"};
  corrige([](ui::Driver& m) { m.click_cell("g1", 1, 1); }, 1);
  EXPECT_EQ(g.texte_travail, "OK");
  const std::vector<std::string> v = remise();
  ASSERT_EQ(v.size(), 11u);
  EXPECT_EQ(v[0], "#rectv:     20.00     28.34      5.66");  // 8.00, 6.00 and the voucher's 20.00
  EXPECT_EQ(v[1], "#rectv:     05.50     10.00      0.55");
  EXPECT_EQ(v[2], "#numti:Ticket en cours - N° : 00042");
  EXPECT_EQ(v[5], "#total:44.55");
  EXPECT_EQ(txt::mid(v[7], 21, 9), "+    8.00");
}

TEST_F(EcranCorrection, ValiderRemplaceLesLignesDuJournalDeCoupure) {
  g.suspend_coupure = 0;
  journal_initial();
  const std::vector<std::string> avant = entrees_journal();
  ASSERT_EQ(avant.size(), 6u);
  saisies = {"8"};
  corrige([](ui::Driver& m) { m.click_cell("g1", 1, 1); }, 1);
  ASSERT_EQ(g.texte_travail, "OK");

  const std::vector<std::string> v = entrees_journal();
  const std::vector<std::string> initiale = remise_initiale();
  const std::vector<std::string> lignes(initiale.begin() + 6, initiale.end());
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[0], avant[0]);  // the header keeps its ticket and status
  for (size_t r : {1u, 2u, 4u, 5u}) EXPECT_EQ(v[r], "-----LV" + txt::rtrim(lignes[r < 3 ? r - 1 : r - 2])) << r;
  EXPECT_EQ(v[3], "00041L autre ticket");
  // The corrected lines follow, as the hand-over gives them back.
  const std::vector<std::string> rendue = remise();
  const auto okpli = std::find(rendue.begin(), rendue.end(), "#okpli:Ok pour les lignes");
  ASSERT_EQ(rendue.end() - okpli, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v[6 + i], "00042L " + txt::rtrim(okpli[1 + i])) << i;
  EXPECT_EQ(txt::mid(v[6], 28, 9), "+    8.00");
  // A ticket cut short now comes back corrected, counted once.
  const std::vector<std::string> recupere = coupure::ticket_recupere("00042");
  EXPECT_NE(std::find(recupere.begin(), recupere.end(), "#total:44.55"), recupere.end());
  EXPECT_EQ(std::count_if(recupere.begin(), recupere.end(),
                          [](const std::string& l) { return txt::starts_with(l, "Pizza"); }), 1);
}

TEST_F(EcranCorrection, ValiderSansEcritureQuandLeJournalEstSuspendu) {
  g.suspend_coupure = 0;
  journal_initial();
  const std::string avant = testsupport::read_all(secoupure::chemin_journal());
  g.suspend_coupure = 1;
  saisies = {"8"};
  corrige([](ui::Driver& m) { m.click_cell("g1", 1, 1); }, 1);
  g.suspend_coupure = 0;
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(txt::mid(remise()[7], 21, 9), "+    8.00");
  EXPECT_EQ(testsupport::read_all(secoupure::chemin_journal()), avant);
}

TEST_F(EcranCorrection, AnnulerLaisseLaRemiseIntacte) {
  saisies = {"8"};
  corrige([](ui::Driver& m) {
    m.click_cell("g1", 1, 1);
    m.click_cell("g1", 2, 4);
  }, 2);
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(remise(), remise_initiale());
}

TEST_F(EcranCorrection, SuppressionEtBonCadeau) {
  corrige([](ui::Driver& m) {
    m.click_cell("g1", 4, 0);  // the voucher line: refused
    m.click_cell("g1", 2, 4);  // "Salade"
  }, 1);
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "Vous ne pouvez pas intervenir sur une vente concernant un bon cadeau ou une carte de paiement, "
                      "vous devez faire un avoir sur cette ligne !"),
            messages.end());
  const std::vector<std::string> v = remise();
  for (const std::string& l : v) EXPECT_EQ(l.find("Salade"), std::string::npos) << l;
  EXPECT_NE(std::find(v.begin(), v.end(), "#total:42.55"), v.end());
}

TEST_F(EcranCorrection, RemiseUneFoisParOuverture) {
  saisies = {"10%"};
  corrige([](ui::Driver& m) {
    m.click("bt_prog", 4);
    m.click("bt_prog", 4);  // second press
  }, 1);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "Remise deja effectuée !"), 1);
  const std::vector<std::string> v = remise();
  EXPECT_EQ(txt::mid(v[7], 21, 9), "+   10.80");
  EXPECT_EQ(txt::right(v[7], 7), "#(1.20X");

  // A ticket arriving with a line discount refuses the global one.
  messages.clear();
  corrige([](ui::Driver& m) { m.click("bt_prog", 4); }, 2);
  EXPECT_EQ(messages, std::vector<std::string>{"Remise deja effectuée !"});
}

TEST_F(EcranCorrection, ExonerationVersLaFamilleDuParametre) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1947, "#I#3"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(143, "5.5"));
  corrige([](ui::Driver& m) { m.click("bt_prog", 0); }, 1);
  EXPECT_EQ(messages.back(), "Le taux de " + g.libelle_taxe +
                                 " de cette famille est différent de 0, elle ne peut être éxonérée !");
  EXPECT_EQ(txt::mid(remise()[7], 21, 11), "+   12.00 A");

  ASSERT_TRUE(CAIS_INI::ecrit_parametre(143, "0"));
  corrige([](ui::Driver& m) { m.click("bt_prog", 0); }, 1);
  const std::vector<std::string> v = remise();
  EXPECT_EQ(v[0], "#rectv:     00.00     41.67      0.00");  // every taxed line now in family "D"
  const auto ligne = [&v](const std::string& libelle) {
    for (const std::string& l : v)
      if (txt::starts_with(l, libelle)) return txt::mid(l, 21, 11);
    return std::string();
  };
  EXPECT_EQ(ligne("Pizza"), "+   10.00 D");
  EXPECT_EQ(ligne("Livre"), "+   10.00 D");
}

}  // namespace
