// Customers and user badges at the till: the steps of the code analysis that attach a customer
// by its card or code, and change the current user by a badge.
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/stores/m_switchi.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/codes.h"
#include "till/customer_file/ccli.h"
#include "till/customer_tools/verifoto.h"
#include "till/sale_entry/vente.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace vente {

namespace {

// A customer code that matches no customer ends the analysis without a word.
bool attache_client_de_code(double numero) {
  g.saisie.clear();
  if (const int32_t n = GES_CLI::client_de_numero(numero); n > 0) attache_client(n);
  return true;
}

void badge_invalide() { boite_message::message("Badge invalide !"); }

void rend_utilisateur_courant(int u) {
  g.utilisateur_courant = u;
  CAISSE::change_utilisateur();
  ecran_vente::fait(ecran_vente::ecran().affiche_nom_utilisateur);
}

// With switch 65 the holder of a card is checked on the photo first.
void carte_client_indexee(int32_t n) {
  if (m_switchi::lit_switch(65) != 1) {
    attache_client(n);
    return;
  }
  g.mode_appel = m_switchi::lit_switch(192) == 1 ? verifoto::plein_ecran : 0;
  g.article_trouve = n;
  g.texte_travail.clear();
  ui::the<verifoto>().show_modal();
  if (g.texte_travail == "APPFFFIC") {
    g.nb_clients = n;
    ui::the<ccli>().show_modal();
  } else if (g.texte_travail == "PHOK") {
    attache_client(n);
  } else {
    ticket::courant().attache_client(0);
    ecran_vente::fait(ecran_vente::ecran().annule_le_client);
  }
}

}  // namespace

void attache_client(int32_t n) {
  if (n < 1 || n > GES_CLI::nombre_clients()) return;
  g.fiche_client = GES_CLI::lit_fiche_client(n);
  g.remise_client = txt::val(g.fiche_client.remise);
  ticket::courant().attache_client(n, txt::trim(g.fiche_client.nom));
  if (relais().valide_le_client) relais().valide_le_client();
}

bool carte_ou_badge(int32_t type) {
  if (type == X_CAIS_22::type_carte_retiree) {
    badge_invalide();
  } else if (type == X_CAIS_22::type_carte_client) {
    carte_client_indexee(g.fiche_index.numero);
  } else if (type == X_CAIS_22::type_badge_utilisateur) {
    // The entry names a user; only the badge recorded for that user now opens the till to them,
    // so a replaced badge stops working.
    const int n = g.fiche_index.numero;
    const int u = CAISSE::lit_badge([n] { return codes::badge_enregistre(n, g.saisie) ? n : 0; });
    if (u != 0)
      rend_utilisateur_courant(u);
    else badge_invalide();
  } else {
    return false;
  }
  return true;
}

bool code_client() { return attache_client_de_code(txt::val(txt::mid(g.saisie, 2))); }

// The card code is "887000", the customer number on six digits, the check digit.
bool carte_client() { return attache_client_de_code(txt::val(txt::mid(g.saisie, 7, 6))); }

// A badge opens the till only to the user it was made or recorded for.
bool badge_utilisateur() {
  const int u = CAISSE::lit_badge([] { return codes::utilisateur_du_badge(g.saisie); });
  if (u == 0) badge_invalide();
  else rend_utilisateur_courant(u);
  return true;
}

}  // namespace vente
