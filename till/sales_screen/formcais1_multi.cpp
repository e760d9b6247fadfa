// Several tickets on one till: the quick multi-user panel and the pass cards. Each seller or
// card has at most one parked ticket, in a held-ticket file of a fixed name; a switch parks the
// open ticket of the one leaving and brings back the parked ticket of the one arriving.
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"
#include "till/held_tickets/attente.h"
#include "till/sales_screen/multiccc.h"
#include "till/sale_entry/saipas.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

using etapes::etape;

constexpr const char* kRefusCodeMulti =
    "Vous ne pouvez pas sélectionner un utilisateur avec un mot de passe sur le multi-utilisateur rapide !";

bool ticket_ouvert_multi() { return g.total_ticket != 0 || g.ticket_vide != -1; }

// The count of record 1 of the held-ticket file `nom`; 0 for a missing or empty file.
long compte_attente_multi(const std::string& nom) { return attente::lit_resume(nom).compte; }

// The open ticket parked by the hold of the current seller or card; false (the ticket still on
// screen, the hold having said why) when it could not be.
bool gare_ticket_multi(formcais1& f) {
  if (!ticket_ouvert_multi()) return true;
  f.ajoute_liste_attente();
  return !ticket_ouvert_multi();
}

// The parked ticket of `nom` back on the screen; nothing when the file holds no line. The screen
// must be empty: the file is only taken when its lines have somewhere to go.
bool rappelle_multi(formcais1& f, const std::string& nom) {
  if (compte_attente_multi(nom) < 1) return false;
  if (f.affiche_ticket_en_cours() != 0) return false;
  if (attente::rappelle_fichier(nom).etat != attente::Rappel::restaure) return false;
  f.recupere_ticket_attente();
  return true;
}

}  // namespace

void formcais1::transfert_multi_utilisateur() {
  const int n = multiccc::nombre_places();
  for (int i = 1; i <= n; ++i) etape([&] { Shape1[i].set_fill_style(ui::vbDiagonalCross); });
  const int u = g.multi_utilisateur_choisi;
  if (codes::utilisateur_a_un_code(u)) {
    boite_message::message(kRefusCodeMulti);
    return;
  }

  const int avant = g.utilisateur_fichier;
  if (!gare_ticket_multi(*this)) {
    // The ticket stays with its seller.
    if (avant >= 1 && avant <= n) etape([&] { Shape1[avant].set_fill_style(ui::vbFSSolid); });
    return;
  }
  if (avant >= 1 && avant <= n && compte_attente_multi(attente::nom_fichier_vendeur(avant)) > 0)
    etape([&] { Image24[avant].set_visible(true); });

  g.utilisateur_courant = u;
  CAISSE::change_utilisateur();
  affiche_nom_utilisateur();
  const int actuel = g.utilisateur_fichier;
  if (actuel >= 1 && actuel <= n) etape([&] { Shape1[actuel].set_fill_style(ui::vbFSSolid); });

  ticket::courant().vide_rappel();
  if (rappelle_multi(*this, attente::nom_fichier_vendeur(actuel)) && actuel >= 1 && actuel <= n)
    etape([&] { Image24[actuel].set_visible(false); });
}

void formcais1::transfert_multi_passe() {
  const std::string lue = g.carte_passe_courante;
  // The code names a file: anything but letters and digits is refused before anything is done.
  if (!attente::code_carte_valide(lue)) {
    boite_message::message("Le code de carte « " + lue +
                           " » n'est pas valable : lettres et chiffres seulement. Le ticket reste à l'écran.");
    return;
  }
  if (!g.carte_passe_ticket.empty() && !gare_ticket_multi(*this)) return;
  ticket::courant().vide_rappel();

  // Card number "000": no card, the till leaves the card's ticket.
  if (txt::mid(lue, 10, 3) == "000") {
    g.carte_passe_ticket.clear();
    g.carte_passe_courante.clear();
    return;
  }

  g.carte_passe_ticket = lue;
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("multipas");
  const std::string titulaire = txt::trim(g.texte_travail);
  if (titulaire.empty()) return;
  Label18.set_caption(titulaire);
  afff_nom.set_visible(true);

  rappelle_multi(*this, "A_Mtp-" + lue + ".wta");
}

// The user button of the function bar: its caption ("05 Nom") in g.texte_travail. A user with a
// code is made current only after that code, or a technical password (journalled), is typed; so is
// a stronger user without one once the shop uses codes (CAISSE::choix_demande_code), after the
// technical password; the ticket on screen is not touched.
void formcais1::change_util_rapide() {
  const std::string bouton = g.texte_travail;
  // The user asked for the code is the one made current: both come from the same number.
  const int u = utilisateurs::numero_utilisateur(bouton);
  if (u == 0) {
    boite_message::message("Ce bouton ne désigne aucun utilisateur de 01 à 20 : « " + txt::trim(bouton) + " » !");
    return;
  }
  if (CAISSE::choix_demande_code(u) && !CAISSE::accepte_code(*this, u, saipas::demande_code())) return;
  g.utilisateur_courant = u;
  CAISSE::change_utilisateur();
  affiche_nom_utilisateur();
}
