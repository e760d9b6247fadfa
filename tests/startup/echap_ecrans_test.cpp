// Escape on every screen the till's registry knows, on a new data folder: the screen closes by
// its own way out (the rule the start-up installs), or it is named here with what it does.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/base/globals.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/headless.h"
#include "tests/startup/parcours_ecrans.h"

namespace {

TEST(EchapEcrans, EscapeClosesEveryRegisteredScreen) {
  testsupport::ParcoursEcrans parcours;
  ui::Headless& host = *parcours.host;
  // A message is acknowledged by its default button, a question without one by Escape.
  std::string messages;
  host.respond(
      "form97",
      [&messages](ui::Driver& d) {
        messages += " « " + g.msg_texte + " »";
        d.key(ui::vbKeyReturn);
        if (d.form().loaded()) d.key(ui::vbKeyEscape);
      },
      0);

  std::map<std::string, std::string> restes;
  for (const std::string& nom : CAISSE::ecrans_enregistres()) {
    bool vu = false;
    messages.clear();
    const size_t avant = host.modal_log().size();
    host.respond(nom, [&vu](ui::Driver& d) {
      vu = true;
      d.key(ui::vbKeyEscape);
    });
    fin_programme::reinitialise();
    try {
      CAISSE::montre_ecran_enregistre(nom);
    } catch (const std::exception& e) {
      restes[nom] = e.what();
    }
    // Escape leaves a screen, never the program (nor starts it again).
    if (fin_programme::demande()) restes[nom] = "Echap termine le programme";
    if (!vu && !restes.count(nom)) {
      std::string montres;
      for (size_t i = avant; i < host.modal_log().size(); ++i) montres += " " + host.modal_log()[i];
      restes[nom] = "pas montré sous ce nom (montré :" + montres + ")" + messages;
    }
  }
  fin_programme::reinitialise();

  // What is not walked here, by name: the screens of the settings program asked by request (its
  // walk is its own), the message box itself, screens that first ask something of their own
  // (a period, a printer, a double confirmation, a question) or need a state a new folder has not.
  const std::map<std::string, const char*> nommes = {
      {"contoool", "demande d'abord une période (ch_perio)"},
      {"contoool_jour", "demande d'abord le jour (message)"},
      {"fidepot", "demande d'abord une double confirmation (doubleoui)"},
      {"form49", "demandé au programme de paramétrage"},
      {"form95g", "montre d'abord le paramétrage de l'imprimante ticket (Form12)"},
      {"form97", "la boîte de message elle-même"},
      {"init_00", "sans paramétrages de base (stylepar.txt) sur un dossier neuf"},
      {"lisfac14_recherche", "rien à montrer sur un dossier neuf"},
      {"multipas", "refusé sans code de carte"},
      {"quarn1", "demandé au programme de paramétrage"},
      {"quarnon", "demandé au programme de paramétrage"},
  };
  std::string imprevus;
  for (const auto& [nom, pourquoi] : restes)
    if (!nommes.count(nom)) imprevus += nom + " : " + pourquoi + "\n";
  EXPECT_EQ(imprevus, "") << "écrans qu'Echap ne ferme pas";
  for (const auto& [nom, pourquoi] : nommes) {
    EXPECT_TRUE(CAISSE::ecran_enregistre(nom)) << nom << " n'est plus enregistré : retirez-le de la liste";
    EXPECT_TRUE(restes.count(nom)) << nom << " se ferme maintenant par Echap : retirez-le de la liste";
  }
  EXPECT_GT(CAISSE::ecrans_enregistres().size(), 100u);
}

}  // namespace
