// The article card fixture with the message box answered from a list, and the screens the card
// shows by name recorded (with the title handed over) and answered by the test.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/framework/form97.h"
#include "tests/article_file/fixture.h"
#include "till/rentals/locamodu.h"

class CommandesFiche : public FicheArticle {
 protected:
  // The answers, in order: a text typed into the box, "#NON#" for No or Cancel, "#BOUTON#k" for
  // the k-th button of a custom list. With no answer left, Enter takes the default.
  std::deque<std::string> reponses;
  // Screen name + ":" + g.titre_dialogue, for each screen shown by name.
  std::vector<std::string> ecrans;
  // What a screen shown by name does before closing.
  std::map<std::string, std::function<void()>> actions;
  std::vector<std::string> imprimes;
  Form5::ImpressionBillet impression_avant = Form5::impression_billet();

  static constexpr const char* kEcransCommandes[] = {"gesplaq", "etiqrapid", "styyl", "lit_art", "exptcc",
                                                     "raprap",  "paradi",    "ins_logo", "detamouv"};

  void SetUp() override {
    FicheArticle::SetUp();
    pendant_message = [this] {
      if (reponses.empty()) return;
      const std::string r = reponses.front();
      reponses.pop_front();
      form97& b = ui::the<form97>();
      if (r == "#NON#") b.bt_prog[g.msg_reponse == 4 ? 4 : 5].user_click();
      else if (txt::starts_with(r, "#BOUTON#")) b.bt_prog[7 + static_cast<int>(txt::val(txt::mid(r, 9)))].user_click();
      else b.Text2.set_text(r);
    };
    for (const char* nom : kEcransCommandes) {
      const std::string n = nom;
      CAISSE::enregistre_ecran(n, [this, n] {
        ecrans.push_back(n + ":" + g.titre_dialogue);
        if (actions.count(n)) actions[n]();
      });
    }
    Form5::impression_billet().recu = [this] { imprimes.push_back("recu:" + g.texte_travail); };
    Form5::impression_billet().page = [this] { imprimes.push_back("page:" + g.texte_travail); };
  }

  void TearDown() override {
    for (const char* nom : kEcransCommandes) CAISSE::enregistre_ecran(nom, nullptr);
    Form5::impression_billet() = impression_avant;
    locamodu::fichier_location().close();
    FicheArticle::TearDown();
  }

  // The card loaded on article n.
  void carte(int n) {
    ouvre();
    montre(n);
    messages.clear();
  }
};
