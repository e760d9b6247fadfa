// The till's wiring hands the shared units the till's own: the graphic ticket of the text
// documents goes to the till's graphic printing, the cheque printer follows a cheque ticket. A
// program of its own, as the wiring changes hooks every other start-up test relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/barret.h"
#include "common/peripherals/demande_cheque.h"
#include "common/peripherals/tm6000.h"
#include "common/session/CAISSE_session.h"
#include "common/setup/traducc.h"
#include "common/startup/demarrage.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "common/stores/reparation.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/graphic_printing/ticketgraf.h"
#include "till/payment/multi_regl.h"
#include "till/payment/reglement.h"
#include "till/sales_screen/formcais1.h"
#include "till/startup/branchements.h"
#include "till/toolbox/form2.h"
#include "till/toolbox/menu_outils.h"

namespace {

// The till's wiring over a program folder and a data folder of the test's own.
void branche_sur(const testsupport::TempDir& prog, const testsupport::TempDir& data) {
  g = Globals{};
  g.chemin_programme = prog.path();
  g.chemin_donnees = data.path();
  demarrage::branche_services();
}

TEST(Branchements, TheGraphicTicketsGoToTheTillsGraphicPrinting) {
  demarrage::branche_services();
  auto* const cible = GES_FACT::ticket_graphique().target<void (*)()>();
  ASSERT_NE(cible, nullptr);
  EXPECT_EQ(*cible, &ticketgraf::imprime_ticket_graphique);
  auto* const echange = GES_FACT::ticket_echange_graphique().target<void (*)()>();
  ASSERT_NE(echange, nullptr);
  EXPECT_EQ(*echange, &ticketgraf::imprime_ticket_echange);
}

TEST(Branchements, TheChequeHookOpensTheChequePrinterWithTheAmount) {
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;
  branche_sur(prog, data);
  std::string montant;
  host->respond("tm6000", [&](ui::Driver& d) {
    montant = d.text("Text1");
    d.click("bt_prog", 0);
  });
  g.montant_travail = 42.5;
  reglement::suites().tm6000();
  EXPECT_EQ(montant, "42.50");
}

// The customer picker answers the quick keys, the direct search and the payment window, which
// opens it as a customer screen of its own and takes no answer for a cancelled one.
TEST(Branchements, TheCustomerPickerServesItsThreeCallers) {
  testsupport::TempDir donnees;
  ui::HeadlessScope host;
  g.chemin_donnees = donnees.path();
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  demarrage::branche_services();

  g.choix_client_caisse = -1;
  g.texte_travail = "#ACCRITCLI";
  host->respond("lit_cli", [](ui::Driver& d) {
    EXPECT_EQ(g.choix_client_caisse, 0);
    EXPECT_EQ(d.caption("zlis", 1), "Clients Divers ");  // name, blank, town
    d.key(ui::vbKeyEscape);
  });
  EXPECT_EQ(multi_regl::lit_cli(), "");
  host->respond("lit_cli", [](ui::Driver& d) { d.dbl_click("zlis", 1); });
  EXPECT_EQ(txt::mid(multi_regl::lit_cli(), 81), ":1");

  host->respond("lit_cli", [](ui::Driver& d) { d.click("bt_prog", 1); }, 2);
  formcais1::voisins().lit_cli();
  CAISSE::montre_ecran_enregistre("lit_cli");
  EXPECT_EQ(host->pending_responders("lit_cli"), 0);
}

// The peripherals set-up help is shown by name (first run, tools menu), and its cheque
// companion starts through the validation's own start.
TEST(Branchements, TheSetUpHelpIsShownByNameAndStartsTheChequeCompanionAsTheValidation) {
  demarrage::branche_services();
  EXPECT_TRUE(CAISSE::ecran_enregistre("aide_inst"));
  auto ancien = reglement::suites().lance_cheque;
  std::string lance;
  reglement::suites().lance_cheque = [&](const std::string& chemin) {
    lance = chemin;
    return true;
  };
  EXPECT_TRUE(demande_cheque::lanceur()("/prog/qzicheque"));
  reglement::suites().lance_cheque = ancien;
  EXPECT_EQ(lance, "/prog/qzicheque");
}

// The till monitor opens from the sales screen and the tools menu; the sales by category is
// asked of the settings program, and a failed start is told.
TEST(Branchements, TheMonitorTheFloatCountAndTheSalesByCategory) {
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;
  g = Globals{};
  g.chemin_programme = prog.path();
  g.chemin_donnees = data.path();
  g.format_montant = "0.00";
  demarrage::branche_services();
  host->respond("monica2", [](ui::Driver& d) { d.click("bt_prog", 0); }, 2);
  formcais1::voisins().monica2();
  CAISSE::montre_ecran_enregistre("monica2");
  EXPECT_EQ(host->pending_responders("monica2"), 0);
  host->respond("calcfondcais", [](ui::Driver& d) { d.click("bt_prog", 0); });
  CAISSE::montre_ecran_enregistre("calcfondcais");
  EXPECT_EQ(host->pending_responders("calcfondcais"), 0);

  std::vector<std::string> menu;
  for (const CAISSE::EntreeMenu& e : CAISSE::ecrans_du_menu())
    if (e.nom == "monica2" || e.nom == "calcfondcais" || e.nom == "form49") menu.push_back(e.libelle);
  EXPECT_EQ(menu, (std::vector<std::string>{"Moniteur de caisse Détaillé", "Calcul du fond de caisse",
                                            "Etat des ventes par Catégories"}));

  const std::string bin = sys::bin_folder();
  sys::set_bin_folder(prog.path());  // no settings program there
  std::string message;
  host->respond("form97", [&](ui::Driver& d) {
    message = g.msg_texte;
    d.key(ui::vbKeyReturn);
  });
  CAISSE::montre_ecran_enregistre("form49");
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "4927");
  EXPECT_EQ(message.rfind("Impossible de lancer le programme de paramétrage", 0), 0u) << message;
  // The tools menu's "Parametrage Assisté" asks for nothing: the settings program shows its hub.
  message.clear();
  host->respond("form97", [&](ui::Driver& d) {
    message = g.msg_texte;
    d.key(ui::vbKeyReturn);
  });
  CAISSE::montre_ecran_enregistre("quarn1");
  sys::set_bin_folder(bin);
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "0");
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:JETON")).size(), 32u);
  EXPECT_EQ(message.rfind("Impossible de lancer le programme de paramétrage", 0), 0u) << message;
  // The tools menu's sounds entry asks the settings program for its request 5925.
  bool sons = false;
  for (const CAISSE::EntreeMenu& e : CAISSE::ecrans_du_menu())
    sons = sons || (e.nom == "quarnon" && e.libelle == "Gestion des sons" && e.groupe == CAISSE::GroupeMenu::configuration);
  EXPECT_TRUE(sons);
  host->respond("form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  sys::set_bin_folder(prog.path());
  CAISSE::montre_ecran_enregistre("quarnon");
  sys::set_bin_folder(bin);
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "5925");
}

// The article menu's choices "6" and "7" name the stock movement sheet: its real window, in the
// direction the menu hands it; the picker of its import and of its suppliers are there too.
TEST(Branchements, TheStockSheetsAndTheirChoosers) {
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;
  branche_sur(prog, data);
  // The sheets ask the stock right at their door.
  g.droits_utilisateur = std::string(60, '1');
  for (const auto& [mode, titre] : {std::pair{"S", "Sortie de stocks en liste"}, std::pair{"E", "Entrée en stocks en liste"}}) {
    std::string vu;
    host->respond("mouvstk", [&vu](ui::Driver& d) {
      vu = d.form().caption();
      d.form().unload();
    });
    g.titre_dialogue = mode;
    CAISSE::montre_ecran_enregistre("mouvstk");
    EXPECT_EQ(vu, titre);
  }
  for (const char* nom : {"selfict", "lit_fou"}) {
    host->respond(nom, [](ui::Driver& d) { d.form().unload(); });
    CAISSE::montre_ecran_enregistre(nom);
    EXPECT_EQ(host->pending_responders(nom), 0) << nom;
  }
}

// The tools menu's header set-up opens the receipt printer's set-up, where the receipt's header
// and footer lines are typed, and the graphic ticket's lines once the graphic ticket is on.
TEST(Branchements, TheHeaderSetUpOpensTheReceiptPrinterSetUpOrTheGraphicTicketsLines) {
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;
  branche_sur(prog, data);
  g.droits_utilisateur = std::string(60, '1');
  const std::vector<menu_outils::Entree> entrees = menu_outils::entrees(0, "COMMERCE");
  const auto entete = std::find_if(entrees.begin(), entrees.end(),
                                   [](const menu_outils::Entree& e) { return e.libelle == "Parametrage Entête"; });
  ASSERT_NE(entete, entrees.end());
  for (const auto& [graphique, ecran] : {std::pair{0, "Form12"}, std::pair{1, "form95g"}}) {
    m_switchi::ecrit_switch(160, graphique);
    for (const char* nom : {"Form12", "form95g", "redirimp"})
      host->respond(nom, [](ui::Driver& d) { d.form().unload(); });
    const size_t avant = host->modal_log().size();
    ui::the<form2>().lance(*entete);
    ASSERT_GT(host->modal_log().size(), avant) << ecran;
    EXPECT_EQ(host->modal_log()[avant], ecran);
  }
  m_switchi::ecrit_switch(160, 0);
}

// The notices of the shared units (a damaged store file, a repair) reach the cashier in the
// message box.
// The start-up's progress window waits at width 0; its language hooks reach traducc.
TEST(Branchements, TheStartUpShowsTheProgressWindowAtWidthZeroAndOpensTheLanguageTable) {
  testsupport::TempDir prog;
  ui::HeadlessScope host;
  g = Globals{};
  g.chemin_programme = prog.path();
  demarrage::branche_services();
  demarrage::services().prepare_barre_progression();
  EXPECT_TRUE(ui::the<barret>().visible());
  EXPECT_EQ(ui::the<barret>().width(), 0);

  g.numero_langue = 1;
  demarrage::services().ouvre_table_langue(g.numero_langue);
  demarrage::services().charge_mots_usuels();
  EXPECT_EQ(traducc::mot_non(), "NON");
  EXPECT_TRUE(std::filesystem::exists(prog.file("w_llg01T.wdo")));
  traducc::ferme_table_langue();
  g.numero_langue = 0;
  traducc::charge_mots_usuels();
}

TEST(Branchements, RepairNoticesGoToTheMessageBox) {
  ui::HeadlessScope host;
  demarrage::branche_services();
  std::string message;
  host->respond("form97", [&](ui::Driver& d) {
    message = g.msg_texte;
    d.key(ui::vbKeyReturn);
  });
  signale_reparation("Le fichier switch63.wdo est endommagé.");
  EXPECT_EQ(message, "Le fichier switch63.wdo est endommagé.");
  regle_signale_reparation(nullptr);
}

}  // namespace
