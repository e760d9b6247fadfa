// The sales screen's fixture, with the screens of other subsystems answered by name and the
// rights of the current user set from a list.
#pragma once

#include <map>

#include "common/base/text.h"
#include "tests/sales_screen/fixture.h"

class Actions : public EcranVente {
 protected:
  // Screens shown by name, in order, each with what g.texte_travail held when it opened.
  std::vector<std::string> ecrans;
  // What each named screen answers in g.texte_travail (none: unchanged).
  std::map<std::string, std::string> reponses;

  void SetUp() override {
    EcranVente::SetUp();
    for (const char* nom : {"chmodar", "mouvstk", "entsto", "lit_art", "lit_cli", "multuuu", "rapatt", "rapattnn",
                            "sorticais", "Form11", "ch_arti", "recaconrecap", "locationn", "recacon", "menu_aidd"})
      CAISSE::enregistre_ecran(nom, [this, n = std::string(nom)] {
        ecrans.push_back(n + ":" + g.texte_travail);
        if (auto it = reponses.find(n); it != reponses.end()) g.texte_travail = it->second;
      });
    ouvre(false);
    appels.clear();
  }

  void TearDown() override {
    formcais1::voisins_actions() = {};
    EcranVente::TearDown();
  }

  // Rights 1 to 60: "1" for each right listed.
  static void droits(std::initializer_list<int> liste) {
    g.droits_utilisateur = std::string(60, '0');
    for (int n : liste) g.droits_utilisateur[n - 1] = '1';
  }
};
