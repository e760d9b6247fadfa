// Shortcuts of the function bars to the quotes, events, subscriptions and the information of
// the day; the cancel of the ticket's discount; the one-shot timer of the customer frame and
// the test display of the tablet orders.
#include <filesystem>
#include <fstream>
#include <string>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

constexpr const char* kCommandeTablette = "Test_cde.txt";
constexpr int kDernierServeurTablette = 20;

}  // namespace

void formcais1::appel_menu_devis() {
  // The answer slot is emptied first: an answer left by another screen restores nothing.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("devismenu");
  if (g.texte_travail != "OK-TRANS") return;
  voisins().recupere_ticket_attente();
  ticket::courant().signale_attente(false);
}

void formcais1::appel_evenement() {
  if (affiche_ticket_en_cours() == -1) return;
  CAISSE::montre_ecran_enregistre("evenemm");
}

void formcais1::appel_abon() {
  if (affiche_ticket_en_cours() == -1) return;
  CAISSE::montre_ecran_enregistre("etabon");
}

void formcais1::appel_ephemeride() { CAISSE::montre_ecran_enregistre("fichinfo"); }

void formcais1::annul_remise_auto() {
  if (g.remise_client == 0) return;
  g.remise_client = 0;
  voisins().affiche_remise();
}

void formcais1::Timer5_Timer() {
  Timer5.set_interval(0);
  Image2.set_picture(ressources().vide.picture());
  for (ui::Control* c : {static_cast<ui::Control*>(&Frame1), static_cast<ui::Control*>(&Image2),
                         static_cast<ui::Control*>(&Label20)})
    c->set_visible(false);
  ui::do_events();
}

// The order file is only read: it stays in the data folder and shows again at every tick.
void formcais1::Timer2_Timer() {
  if (g.total_ticket != 0 || g.ticket_vide != -1) return;
  const std::string chemin = recfile::resolve(fichier_donnees(kCommandeTablette));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) return;
  recfile::note_lecture(chemin);
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) return;

  List2.move(Label1fond.left(), Label1fond.top());
  List2.set_height(4860);
  command1.set_visible(false);
  List2.set_visible(true);
  List2.clear();
  const dates::DateTime maintenant = dates::now();
  for (const std::string& t : {std::string("***  Commmandes Tablettes   ***"), std::string("**  En mode analyse / Tests  **"),
                               std::string(11, ' ') + dates::stamp_time(maintenant), std::string(" ")})
    List2.add_item(t);
  List2.zorder(0);

  double total = 0;
  bool lignes = false;
  std::string brute;
  while (std::getline(fichier, brute)) {
    if (!brute.empty() && brute.back() == '\r') brute.pop_back();
    const std::string ligne = cp1252::utf8_or_decode(brute) + std::string(40, ' ');
    const std::string marque = txt::left(ligne, 7);
    if (marque == "#total:") {
      total = txt::val(txt::mid(ligne, 8));
    } else if (marque == "#okpli:") {
      lignes = true;
      List2.add_item(std::string(35, '-'));
    } else if (marque == "#mmres:") {
      List2.add_item("Table N°    : " + txt::mid(ligne, 10, 3));
      List2.add_item("Nb Couverts : " + txt::mid(ligne, 13, 3));
    } else if (marque == "#utili:") {
      const double serveur = txt::val(txt::mid(ligne, 8));
      // A waiter outside the users ends the tick here; what was shown stays.
      if (serveur < 0 || serveur > kDernierServeurTablette) return;
      const int u = static_cast<int>(serveur);
      List2.add_item("Serveur  " + txt::zeros(u, 2) + " : " + g.noms_utilisateurs[static_cast<size_t>(u)]);
    } else if (lignes) {
      List2.add_item(txt::left(ligne, 31));
    }
  }
  List2.add_item("                 ------------");
  List2.add_item("Montant Total...    " + txt::right(std::string(9, ' ') + formate_montant(total, g.format_montant), 9));
}
