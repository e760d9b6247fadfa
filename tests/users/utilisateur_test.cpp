// The current user and its rights: making a user current, the confirmation at each preparation
// of the till (through the session preparation itself), the check of one right.
#include "common/session/CAISSE_session.h"
#include "common/users/ch_utils.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"
#include "fixture.h"

namespace {

class Utilisateur : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    auto& s = CAISSE::services_session();
    s = {};
    utilisateurs::raccorde_session();
    s.journalise_evenement = [](const std::string&) {};
    set(1, "#INIT#");
    set(2000, "#INIT#01-01-2024");
    for (int u = 1; u <= 20; ++u) set(209 + u, "NOM" + std::to_string(u));
    set(250, "1");
    set(901, "0");
    set(941, "00000000000000000001");  // right 60 of user 1
    set(254, std::string(20, '1'));    // user 5: rights 1 to 20
  }
  void TearDown() override {
    CAISSE::services_session() = {};
    UsersTest::TearDown();
  }
  void prepare() {
    g.preparation_faite = 0;
    CAISSE::prepare_session();
  }
  // The current user's record of this post.
  std::string enregistrement_courant() {
    return g.num_poste != 0 ? CAISSE::lit_parametre_local(9) : param(206);
  }
};

TEST_F(Utilisateur, RightsOfTheCurrentUser) {
  g.droits_utilisateur = "1" + std::string(59, ' ');
  struct Cas {
    int n, droit;
  } cas[] = {{1, 1}, {2, 0}, {60, 0}, {61, 0}, {0, 0}, {-3, 0}};
  for (auto& c : cas) EXPECT_EQ(CAISSE::droit_utilisateur(c.n), c.droit) << c.n;
  g.droits_utilisateur = "0X7";
  EXPECT_EQ(CAISSE::droit_utilisateur(2), 0);  // a non-digit refuses
  EXPECT_EQ(CAISSE::droit_utilisateur(3), 7);
  EXPECT_TRUE(notices.empty());

  // Developer mode grants what is refused, with one notice a call, and nothing for a grant.
  g.mode_programmeur = -1;
  EXPECT_EQ(CAISSE::droit_utilisateur(3), 7);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(CAISSE::droit_utilisateur(2), 1);
  EXPECT_EQ(CAISSE::droit_utilisateur(61), 1);
  EXPECT_EQ(notices, (std::vector<std::string>{"Deblocage Mode_prog", "Deblocage Mode_prog"}));
}

TEST_F(Utilisateur, DeveloperModeOnlyFromItsSealedSetting) {
  // Off by default: a refused right stays refused, silently.
  g.mode_programmeur = codes::mode_programmeur_enregistre() ? -1 : 0;
  g.droits_utilisateur = std::string(60, '0');
  EXPECT_EQ(CAISSE::droit_utilisateur(6), 0);
  EXPECT_TRUE(notices.empty());

  codes::installe_mots_passe_defaut("31415926");
  codes::charge_mots_passe_techniques();
  ASSERT_TRUE(codes::active_mode_programmeur("31415926"));
  g.mode_programmeur = codes::mode_programmeur_enregistre() ? -1 : 0;
  EXPECT_EQ(CAISSE::droit_utilisateur(6), 1);
  EXPECT_EQ(notices, std::vector<std::string>{"Deblocage Mode_prog"});
}

TEST_F(Utilisateur, ChangeOfUserRecordsItForThisPost) {
  g.utilisateur_courant = 5;
  CAISSE::change_utilisateur();
  EXPECT_EQ(param(206), p20("05"));
  EXPECT_EQ(g.utilisateur_fichier, 5);
  EXPECT_EQ(g.nom_utilisateur, "NOM5");
  EXPECT_EQ(g.droits_utilisateur, std::string(20, '1') + std::string(40, ' '));

  g.num_poste = 3;
  g.utilisateur_courant = 25;
  CAISSE::change_utilisateur();
  EXPECT_EQ(g.utilisateur_courant, 1);
  EXPECT_EQ(CAISSE::lit_parametre_local(9), p20("01"));
  EXPECT_EQ(param(206), p20("05"));  // the server's record is not this post's
  EXPECT_EQ(g.droits_utilisateur.size(), 60u);
  EXPECT_EQ(g.droits_utilisateur, p20("1") + p20("0") + "00000000000000000001");
}

// The settings program reads the current user of its post, as the till recorded it: so its
// refusals name that user.
TEST_F(Utilisateur, TheCurrentUserOfThePostIsReadWhereTheTillRecordsIt) {
  set(206, "04");
  EXPECT_EQ(utilisateurs::utilisateur_du_poste(), 4);
  g.num_poste = 2;
  CAISSE::ecrit_parametre_local(9, "02");
  EXPECT_EQ(utilisateurs::utilisateur_du_poste(), 2);
  CAISSE::ecrit_parametre_local(9, "");
  EXPECT_EQ(utilisateurs::utilisateur_du_poste(), 0);
}

TEST_F(Utilisateur, RememberedUserAtEachPreparation) {
  g.num_poste = 2;
  set(206, "04");
  CAISSE::ecrit_parametre_local(9, "07");
  prepare();
  EXPECT_EQ(g.utilisateur_courant, 7);
  EXPECT_EQ(g.nom_utilisateur, "NOM7");
  EXPECT_EQ(g.droits_utilisateur.size(), 60u);

  for (const char* enregistre : {"00", "21", ""}) {
    CAISSE::ecrit_parametre_local(9, enregistre);
    prepare();
    EXPECT_EQ(g.utilisateur_courant, 1) << enregistre;
    EXPECT_EQ(CAISSE::lit_parametre_local(9), p20("01")) << enregistre;
    EXPECT_EQ(g.droits_utilisateur, p20("1") + p20("0") + "00000000000000000001");
  }
  EXPECT_EQ(param(206), p20("04"));

  g.num_poste = 0;
  prepare();
  EXPECT_EQ(g.utilisateur_courant, 4);
}

TEST_F(Utilisateur, UserWithACodeIsAskedForOncePerRun) {
  codes::ecrit_code_utilisateur(3, "4321");
  set(206, "03");
  int vu = 0;
  host->respond("ch_utils", [&](ui::Driver& d) {
    ++vu;
    EXPECT_EQ(g.mode_choix_operateur, 742);
    auto& f = static_cast<ch_utils&>(d.form());
    EXPECT_NE(f.g1.cell_picture(2, 0), nullptr);
    f.g1.click_cell(4, 0);  // user 5, no code
  });
  prepare();
  EXPECT_EQ(vu, 1);
  EXPECT_EQ(g.utilisateur_courant, 5);
  EXPECT_EQ(param(206), p20("05"));
  EXPECT_EQ(g.droits_utilisateur, std::string(20, '1') + std::string(40, ' '));
  EXPECT_EQ(g.choix_operateur_fait, -1);

  // A re-preparation of the same run asks no more, even back on the user with a code.
  set(206, "03");
  prepare();
  EXPECT_EQ(vu, 1);
  EXPECT_EQ(g.utilisateur_courant, 3);
  EXPECT_EQ(g.nom_utilisateur, "NOM3");

  // A user without a code is not asked for.
  g.choix_operateur_fait = 0;
  set(206, "04");
  prepare();
  EXPECT_EQ(vu, 1);
  EXPECT_EQ(g.utilisateur_courant, 4);
}

// The chooser closed without an answer: user 1 becomes current with its rights, never the
// remembered user whose code was not given.
TEST_F(Utilisateur, AnEmptyChooserAnswerMakesUser1Current) {
  codes::ecrit_code_utilisateur(5, "4321");
  set(206, "05");
  host->respond("ch_utils", [](ui::Driver& d) {
    g.texte_travail.clear();
    d.form().unload();
  });
  prepare();
  EXPECT_EQ(g.utilisateur_courant, 1);
  EXPECT_EQ(param(206), p20("01"));
  EXPECT_EQ(g.nom_utilisateur, "NOM1");
  EXPECT_EQ(g.droits_utilisateur, p20("1") + p20("0") + "00000000000000000001");
  EXPECT_EQ(CAISSE::droit_utilisateur(20), 0);
}

}  // namespace
