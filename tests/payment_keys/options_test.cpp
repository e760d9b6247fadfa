// The options and layout applied at loading.
#include <filesystem>
#include <map>
#include <utility>

#include "common/session/CAISSE_session.h"
#include "tests/payment_keys/fixture.h"

namespace {

using Options = Touches;

// Only parameter 1984 is written by the test: its "2030" is cut to "203", while the other prefixes
// keep four characters without having been set here. The loyalty rules come out padded to 20.
TEST_F(Options, BarcodePrefixesKeepFourCharactersExceptTheDryCleaningOne) {
  CAIS_INI::ecrit_parametre(1984, "#I#2030");
  f.applique_options();
  EXPECT_EQ(g.prefixe_cb_pressing, "203");
  EXPECT_EQ(g.prefixe_cb_commande, "2020");
  EXPECT_EQ(g.prefixe_cb_2040, "2040");
  EXPECT_EQ(g.prefixe_cb_2050, "2050");
  EXPECT_EQ(g.prefixe_cb_2060, "2060");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1982)), "#I#2020");
  EXPECT_EQ(g.regles_fidelite, txt::pad_right("4:010:0:5", 20));
}

TEST_F(Options, TheLastBusinessModeAppliedGivesTheFirstBarButtons) {
  struct Cas {
    int location, pressing, attente, sans_resto, planning;
    std::string bouton_1, bouton_2, bouton_7;
  };
  // The rows give the priority between modes: switch 201 wins over rentals and dry-cleaning, and
  // rentals win over dry-cleaning. Button 7 stays blank while switch 131 is on; when it is off,
  // switch 73 chooses "Planning" over "Sur place".
  const Cas cas[] = {
      {1, 0, 0, 1, 0, "Carnet", "Réserver", ""},
      // Rentals and dry-cleaning: the keys run the rental actions and say so.
      {1, 1, 0, 1, 0, "Carnet", "Réserver", ""},
      {0, 1, 0, 1, 0, "Dépôt", "Retour", ""},
      {1, 1, 1, 1, 0, "Attente", "Récup", ""},
      {0, 0, 0, 0, 0, "", "", "Sur place"},
      {0, 0, 0, 0, 1, "", "", "Planning"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.bouton_1 + c.bouton_7);
    // Cleared so that a caption left by the row before cannot pass for one set by this row.
    for (int i = 0; i <= 8; ++i) f.li_prog[i].set_caption("");
    m_switchi::ecrit_switch(159, c.location);
    m_switchi::ecrit_switch(98, c.pressing);
    m_switchi::ecrit_switch(201, c.attente);
    m_switchi::ecrit_switch(131, c.sans_resto);
    m_switchi::ecrit_switch(73, c.planning);
    g.mode_location = 0;
    f.applique_options();
    EXPECT_EQ(f.li_prog[1].caption(), c.bouton_1);
    EXPECT_EQ(f.li_prog[2].caption(), c.bouton_2);
    EXPECT_EQ(f.li_prog[7].caption(), c.bouton_7);
  }
}

// Each caption of the first bar's keys 0 to 2 names what a click on the key opens, whatever mix
// of rentals and dry-cleaning is on: the captions come from the options, the actions from the
// click; the table below ties each caption to what it must open.
TEST_F(Options, EachFirstBarKeyOpensWhatItsCaptionSays) {
  // Expected action for each caption, kept apart from the screen's code so that a caption and its
  // click cannot be wrong together unnoticed.
  const std::map<std::string, std::string> ouvre = {
      {"Planning", "planning des réservations"},
      {"Carnet", "carnet des locations"},
      {"Réserver", "réservation d'un article"},
      {"Devis", "devis"},
      {"Dépôt", "dépôt pressing"},
      {"Retour", "suivi des dépôts"},
  };
  // Written by the recorders below, which hold it by reference; it names the last thing opened.
  std::string ouvert;
  const std::pair<const char*, const char*> ecrans[] = {{"recaconrecap", "planning des réservations"},
                                                        {"locationn", "carnet des locations"},
                                                        {"lit_art", "réservation d'un article"}};
  // These three open through the screen registry, the other three through the neighbours. Each
  // recorder keeps its own copy of the action's name.
  for (const auto& [nom, action] : ecrans)
    CAISSE::enregistre_ecran(nom, [&ouvert, action = std::string(action)] { ouvert = action; });
  formcais1::Voisins& v = formcais1::voisins();
  v.appel_menu_devis = [&] { ouvert = "devis"; };
  v.ouvre_tic_pressing = [&] { ouvert = "dépôt pressing"; };
  v.pressing = [&] { ouvert = "suivi des dépôts"; };
  for (const auto& [location, pressing] : {std::pair{1, 1}, {1, 0}, {0, 1}}) {
    SCOPED_TRACE("location " + std::to_string(location) + ", pressing " + std::to_string(pressing));
    for (int i = 0; i <= 8; ++i) f.li_prog[i].set_caption("");
    m_switchi::ecrit_switch(159, location);
    m_switchi::ecrit_switch(98, pressing);
    m_switchi::ecrit_switch(129, 1);  // the quote key on the bar
    g.mode_location = 0;
    g.bouton_devis_barre = 1;
    f.applique_options();
    int montrees = 0;
    for (int i = 0; i <= 2; ++i) {
      const std::string legende = f.li_prog[i].caption();
      // A blank key is skipped here, and the count of three after the loop is what makes it fail;
      // without that count a bar with no captions would pass.
      if (legende.empty()) continue;
      ++montrees;
      SCOPED_TRACE("touche " + std::to_string(i) + " \"" + legende + "\"");
      // Checked first, so an unknown caption fails with its trace instead of throwing from `at`.
      ASSERT_EQ(ouvre.count(legende), 1u);
      ouvert.clear();
      // Set again before each click, as the click before may have changed the ticket's state.
      g.ticket_vide = -1;
      g.total_ticket = 0;
      f.bt_prog_Click(i);
      EXPECT_EQ(ouvert, ouvre.at(legende));
    }
    EXPECT_EQ(montrees, 3);
  }
  // The registry is not restored by TearDown, and its recorders refer to the local `ouvert`, so
  // they are removed before it goes.
  for (const auto& [nom, action] : ecrans) CAISSE::enregistre_ecran(nom, nullptr);
}

TEST_F(Options, AnArchiveFolderTurnsTheScreenRed) {
  f.applique_options();
  // Checked before the change of folder, so that the red seen afterwards comes from the archive.
  EXPECT_NE(f.back_colour(), ui::rgb(255, 0, 0));
  const std::string archive = donnees.path() + "ZArch_2024/";
  std::filesystem::create_directories(archive);
  g.chemin_donnees = archive;
  f.applique_options();
  EXPECT_EQ(f.back_colour(), ui::rgb(255, 0, 0));
}

TEST_F(Options, SwitchSeventeenGivesTheSellersOfThePanel) {
  // The switch is not taken as it stands: 9 gives 6 places. The 0 row comes last, when the panel
  // is already showing, so it also proves that the panel gets hidden again.
  for (const auto& [valeur, places] : std::vector<std::pair<int, int>>{{4, 4}, {9, 6}, {0, 0}}) {
    m_switchi::ecrit_switch(17, valeur);
    f.applique_options();
    EXPECT_EQ(g.nb_multi_utilisateurs, places) << valeur;
    EXPECT_EQ(f.multiccca.visible(), places != 0) << valeur;
  }
}

}  // namespace
