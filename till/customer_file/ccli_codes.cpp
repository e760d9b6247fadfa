// The customer card's codes: a new customer with its proposed or pre-printed card, the change of
// the card's code and the badge given back.
#include "till/customer_file/ccli.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/setup/traducc.h"
#include "till/customer_file/codes_carte.h"
#include "till/loyalty/avoir_mod_avoirs.h"

namespace {

constexpr int longueur_code_codes = 15;

// The message box in input mode with `question`, `defaut` proposed; "" when cancelled.
std::string demande_code_codes(const std::string& question, const std::string& defaut) {
  g.msg_reponse = 10129;
  g.msg_texte = question + "|" + defaut;
  ui::the<form97>().show_modal();
  if (g.msg_reponse == 2) return "";
  return txt::left(txt::trim(g.msg_texte), longueur_code_codes);
}

void code_article_codes() {
  boite_message::message(traducc::traduit(49, "Ce code est déja attribué à une fiche article !"));
}

}  // namespace

void ccli::cree_fiche() {
  if (!enregistre_fiche()) return;
  std::string carte;
  if (g.mode_commande != -1) {
    const std::string propose = codes_carte::code_propose();
    g.champ_recherche = traducc::traduit(
        53, "Si vous recherchez les fiches client seulement par leur nom, laissez la référence proposée.");
    carte = demande_code_codes(
        traducc::traduit(54, "Confirmez la création d'une nouvelle fiche client, avec la référence code barre proposée "
                             "ou enregistrez la carte client fidélité pré-imprimée") + " ?",
        propose);
    g.champ_recherche.clear();
    if (carte.empty()) return;
    // A code already held by a live card or an article is never given twice: a scan would reach
    // either one.
    const codes_carte::Occupant o = codes_carte::occupant(carte);
    if (o.usage == codes_carte::Usage::autre) {
      code_article_codes();
      return;
    }
    if (o.usage == codes_carte::Usage::carte) {
      g.nb_clients = o.client;
      affiche_fiche();
      return;
    }
  }
  g.champ_recherche = carte;
  if (!avoir_mod::cree_code_carte_client()) {
    g.champ_recherche.clear();
    return;
  }
  affiche_fiche();
  if (visible()) Text1.set_focus();
}

void ccli::change_code() {
  const std::string actuel = txt::trim(Label30.caption());
  const std::string code =
      demande_code_codes(traducc::traduit(47, "Entrez le code barre à attribuer à cette fiche client") + "?", actuel);
  if (code.empty() || code == actuel) return;
  const codes_carte::Occupant o = codes_carte::occupant(code);
  switch (o.usage) {
    case codes_carte::Usage::libre:
    case codes_carte::Usage::retiree:
      Label30.set_caption(code);  // written and indexed by the next save
      break;
    case codes_carte::Usage::carte:
      if (o.client == g.nb_clients) {
        boite_message::message(traducc::traduit(48, "Ce code est déja attribué à cette fiche !"));
        break;
      }
      if (!enregistre_fiche()) break;
      g.nb_clients = o.client;
      affiche_fiche();
      break;
    case codes_carte::Usage::autre: code_article_codes(); break;
  }
}

void ccli::dissocie_badge() {
  boite_message::message(traducc::traduit(50, "Voulez vous dissocier le badge de cette fiche client, il ne pourra plus "
                                              "utiliser le bagde pour payer et vous pourrez attribuer ce badge à un "
                                              "nouveau client ?"),
                         4);
  if (g.msg_reponse != 6) return;
  const std::string code = txt::trim(txt::mid(g.fiche_client.zone_longue, 76, longueur_code_codes));
  const codes_carte::Occupant o = codes_carte::occupant(code);
  if (o.usage != codes_carte::Usage::carte || o.client != g.nb_clients) return;  // not this card's: nothing to give back
  std::string erreur;
  if (!codes_carte::retire_carte(o.position, code, g.nb_clients, erreur)) {
    boite_message::message(erreur);
    return;
  }
  Label30.set_caption(" ");
  annule_selection();
}
