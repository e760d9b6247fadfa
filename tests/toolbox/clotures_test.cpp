// Month and year closing from the toolbox: the period after the last closed one, every day of it
// closed by a Z, the typed "OUI", then the closure.
#include <filesystem>

#include "common/closures/CAISSE_clotures.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/stores/inter_logg.h"
#include "fixture.h"

namespace {

using CAISSE::GroupeMenu;
using menu_outils::EtatZ;

TEST(PeriodeACloturer, MonthAndYearAfterTheLastClosedOrFromTheFirstDays) {
  EXPECT_EQ(menu_outils::mois_a_cloturer("#V#11-2026", ""), "12-2026");
  EXPECT_EQ(menu_outils::mois_a_cloturer("#V#12-2026", ""), "01-2027");
  EXPECT_EQ(menu_outils::mois_a_cloturer("", "#V#V10.2|15-03-2024"), "03-2024");
  EXPECT_EQ(menu_outils::mois_a_cloturer("#V#13-2026", ""), "");
  EXPECT_EQ(menu_outils::annee_a_cloturer("#V#2025", "02-01-2020"), "2026");
  EXPECT_EQ(menu_outils::annee_a_cloturer("", "02-01-2020"), "2020");
  EXPECT_EQ(menu_outils::annee_a_cloturer("", ""), "");
  EXPECT_EQ(menu_outils::fin_du_mois("02-2024"), "29-02-2024");
  EXPECT_EQ(menu_outils::fin_du_mois("11-2026"), "30-11-2026");
  EXPECT_EQ(menu_outils::fin_du_mois("12-2026"), "31-12-2026");
  struct Cas {
    const char* z;
    const char* fin;
    EtatZ attendu;
  };
  for (const Cas& c : {Cas{"", "30-11-2026", EtatZ::aucun_z}, Cas{"29-11-2026", "30-11-2026", EtatZ::jours_ouverts},
                       Cas{"30-11-2026", "30-11-2026", EtatZ::pret}, Cas{"28-02-2025", "28-02-2025", EtatZ::pret},
                       Cas{"05-01-2027", "31-12-2026", EtatZ::pret}})
    EXPECT_EQ(menu_outils::etat_z(c.z, c.fin), c.attendu) << c.z << " " << c.fin;
}

class Clotures : public Outils {
 protected:
  std::string tape = "OUI";

  void SetUp() override {
    Outils::SetUp();
    reponse = [this](ui::Driver& d) {
      if (d.visible("Text2")) d.control("Text2").set_text(tape);
      d.key(ui::vbKeyReturn);
    };
    // The protected store first, then one sale in the journal, on the first day of 2026.
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, ""));
    recfile::File j(recfile::resolve(fichier_donnees(CAISSE::nom_journal)), enr_journal_ventes::size);
    enr_journal_ventes entete, ligne;
    entete.num_ticket = 1;
    ASSERT_TRUE(entete.write(j, 1));
    ligne.date = "02-01-2026";
    ligne.type = "T";
    ligne.code = "ESP";
    ligne.montant = 10;
    ligne.num_ticket = 1;
    ASSERT_TRUE(ligne.write(j, 2));
    // The settings program that shows the closure history after a closing.
    const std::string quarnet = sys::bin_folder() + "/Quarnet";
    testsupport::write_all(quarnet, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(quarnet, std::filesystem::perms::owner_all);
    ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", ""));
    ouvre_outils();
    outils.montre_groupe(rang_groupe(GroupeMenu::clotures));
    messages.clear();
  }
  static std::string requete() { return txt::trim(inter_logg::lit_message("GRAPH:BOUT")); }
  void clique(const char* libelle) {
    const int k = bouton_entree(libelle);
    ASSERT_GE(k, 0);
    outils.entree[k].user_click();
  }
  void dernier_z(const std::string& date) {
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, date.empty() ? "" : "---" + date));
  }
};

TEST_F(Clotures, AMonthClosesOnceItsLastDayHasItsZ) {
  CAIS_INI::ecrit_parametre(2373, "#V#11-2026");
  dernier_z("31-12-2026");
  clique("Clôturer un mois");
  // The fixture's sale carries no seal: the closure's check of every line names it.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2].texte, "Contrôle des sceaux du journal des ventes : sceaux invalides, 1 ligne(s) : 1.");
  EXPECT_EQ(messages[0].texte, "Vous allez clôturer le mois 12-2026" + g.crlf + "Confirmez cette clôture ?");
  EXPECT_EQ(messages[1].texte, "La clôture a été effectuée !");
  EXPECT_EQ(param(2373), p20("#V#12-2026"));
  EXPECT_EQ(requete(), "5444");

  // A 30-day month closes with a Z on its 30th.
  messages.clear();
  CAIS_INI::ecrit_parametre(2373, "#V#10-2026");
  dernier_z("30-11-2026");
  clique("Clôturer un mois");
  EXPECT_EQ(param(2373), p20("#V#11-2026"));
}

TEST_F(Clotures, NothingClosesWithDaysLeftOpenWithoutAZOrWithoutTheTypedYes) {
  struct Cas {
    const char* z;
    const char* tape;
    std::string message;
  };
  const Cas cas[] = {
      {"29-11-2026", "OUI", "Il reste des journées non clôturées par un 'Z' antérieures à la demande de clôture !"},
      {"", "OUI", "Vous devez d'abord clôturer vos journées par un 'Z' avant de clôturer le mois !"},
      {"30-11-2026", "NON", "Vous allez clôturer le mois 11-2026" + g.crlf + "Confirmez cette clôture ?"},
  };
  for (const Cas& c : cas) {
    messages.clear();
    CAIS_INI::ecrit_parametre(2373, "#V#10-2026");
    dernier_z(c.z);
    tape = c.tape;
    clique("Clôturer un mois");
    ASSERT_EQ(messages.size(), 1u) << c.z << messages.front().texte;
    EXPECT_EQ(messages[0].texte, c.message);
    EXPECT_EQ(param(2373), p20("#V#10-2026"));
    EXPECT_EQ(requete(), "");
  }
  Modclclry::ouvre_journal_mensuel();
  EXPECT_EQ(Modclclry::nombre_entrees_journal(), 0);
}

TEST_F(Clotures, AYearClosesOnceItsThirtyFirstOfDecemberHasItsZ) {
  CAIS_INI::ecrit_parametre(3017, "#V#2025");
  for (const auto& [z, message] :
       {std::pair{"", "Vous devez d'abord clôturer vos journées par un 'Z' avant de clôturer l'année !"},
        {"30-12-2026", "Il reste des journées non clôturées par un 'Z' antérieures à la demande de clôture !"}}) {
    messages.clear();
    dernier_z(z);
    clique("Clôturer une année");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, message);
    EXPECT_EQ(param(3017), p20("#V#2025"));
  }
  messages.clear();
  dernier_z("31-12-2026");
  clique("Clôturer une année");
  EXPECT_EQ(param(3017), p20("#V#2026"));
  EXPECT_EQ(requete(), "5445");
  // Without a closed year, the year of the journal's first line.
  messages.clear();
  CAIS_INI::ecrit_parametre(3017, "");
  clique("Clôturer une année");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].texte, "Vous allez clôturer l'année 2026" + g.crlf + "Confirmez cette clôture ?");
  EXPECT_EQ(param(3017), p20("#V#2026"));
}

}  // namespace
