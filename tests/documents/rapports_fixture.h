// The documents' fixture with what the till reports need: family names and rates, a payment-mode
// table whose first mode is cash, a desktop folder of the test's own, and helpers to run the day
// report, the recap and the free-items report and read what reached the USB printer.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/documents/gratuits.h"
#include "common/documents/rapport_jour.h"
#include "common/documents/recap_periode.h"
#include "common/peripherals/ges_usb.h"
#include "common/tillservices/CAISSE_services.h"
#include "fixture.h"

class RapportsTest : public DocumentsTest {
 protected:
  testsupport::TempDir bureau;
  std::string ancien_home, ancien_xdg;

  void SetUp() override {
    DocumentsTest::SetUp();
    ancien_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ancien_xdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    setenv("HOME", bureau.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", bureau.file("config").c_str(), 1);

    CAIS_INI::ecrit_parametre(100, "Boissons");
    CAIS_INI::ecrit_parametre(101, "Epicerie");
    CAIS_INI::ecrit_parametre(140, "20");
    CAIS_INI::ecrit_parametre(141, "5.5");
    CAIS_INI::charge_familles();

    // Modes 1 to 3: cash, cheque, card; the rest keep their defaults.
    ASSERT_TRUE(CAISSE::ouvre_modes_reglement().ok);
    ecrit_mode(1, "ESP:Espèces");
    ecrit_mode(2, "CHQ:Chèque");
    ecrit_mode(3, "CB :Carte Bleue");
    ASSERT_TRUE(CAISSE::charge_codes_reglement().ok);
    ASSERT_TRUE(CAISSE::ouvre_journal());
    // The protected store exists before the first sale, as on a till in use.
    ASSERT_TRUE(Modclclry::ouvre_magasin_cache());
    g.ticket_sauts_avant_coupe = 0;
  }
  void TearDown() override {
    ges_usb::copie_rapport().close();
    gesart::ferme_fichier_articles();
    setenv("HOME", ancien_home.c_str(), 1);
    if (ancien_xdg.empty()) unsetenv("XDG_CONFIG_HOME");
    else setenv("XDG_CONFIG_HOME", ancien_xdg.c_str(), 1);
    DocumentsTest::TearDown();
  }

  static void ecrit_mode(int m, const std::string& texte) {
    std::string r;
    recfile::put_text(r, 0, 80, texte);
    CAISSE::fichier_modes_reglement().write(m + 1, r);
  }

  // The X or the Z of `jour`, as the till reports screen asks for it.
  std::vector<std::string> rapport(char lettre, const std::string& jour = "05-01-2025") {
    g.date_etat = jour;
    g.ligne_titre_etat = std::string("!  '") + lettre + "' à 14:32 le " + jour + "  !";
    g.lettres_familles = "ABCDEFGHIJKLMNOPQRST";
    if (lettre == 'Z') g.lettres_familles += " \"";
    IMP_LIST::edite_rapport_jour();
    return lignes_recues();
  }
  std::vector<std::string> recap(const std::string& debut, const std::string& fin) {
    g.date_debut_etat = debut;
    g.date_fin_etat = fin;
    g.ligne_titre_etat = "* du " + debut + " au " + fin + " *";
    g.lettres_familles = "ABCDEFGHIJKLMNOPQRST";
    IMP_LIST::edite_recap_periode();
    return lignes_recues();
  }

  // An article of the key index with its sale price; its number.
  static int32_t article(const std::string& reference, double prix) {
    const int32_t n = GES_ART::cree_article(reference);
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.prix_vente = prix;
    a.write(gesart::fichier_articles(), n + 1);
    return n;
  }

  // The lines from the first equal to `debut` up to the first equal to `fin` (both included).
  static std::vector<std::string> entre(const std::vector<std::string>& lignes, const std::string& debut,
                                        const std::string& fin) {
    std::vector<std::string> out;
    bool dedans = false;
    for (const auto& l : lignes) {
      if (l == debut) dedans = true;
      if (dedans) out.push_back(l);
      if (dedans && l == fin) break;
    }
    return out;
  }
  static bool contient(const std::vector<std::string>& lignes, const std::string& l) {
    for (const auto& x : lignes)
      if (x == l) return true;
    return false;
  }
  static bool mentionne(const std::vector<std::string>& lignes, const std::string& mot) {
    for (const auto& x : lignes)
      if (txt::instr(x, mot) > 0) return true;
    return false;
  }
};

// A ticket line dated `jour` (the fixture's lines are of 05-01-2025).
inline LigneJournal le(LigneJournal j, const std::string& jour) {
  j.l.date = jour;
  return j;
}
