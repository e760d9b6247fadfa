/*
 * Charges internal payment cards once the split-payment window has closed. The card uses arrive as
 * one text of entries ended by "|", which premiere and suite let a caller take one at a time from
 * the front. A use is charged by debite, which lowers the stored balance under the file's lock;
 * the Debit it returns feeds ecrit_mouvement, so the movement carries the code and holder read at
 * that moment. The global g.bon is overwritten on the way.
 */
#include "till/payment/paiement_carte.h"

#include <cstdio>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/boncadomod.h"
#include "till/payment/multi_regl.h"
#include "till/sale_entry/vente.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace paiement_carte {

void montre_multi_regl() { ui::the<multi_regl>().show_modal(); }

void apres_multi_regl() {
  ecran_vente::fait(ecran_vente::ecran().passe_devant);
  g.demande_ticket_resto.clear();
  if (!txt::trim(g.ligne_trop_percu).empty()) vente::ajoute_ligne_ticket_1_2(g.ligne_trop_percu);
  if (!txt::trim(g.cartes_paiement_utilisees).empty())
    ecran_vente::fait(ecran_vente::ecran().valide_paiement_par_carte);
}

// Example: "#CAR#1234567890123#M#12.50#N#7|" gives the 13-character code, 12.5 and 7. A tag found
// nowhere in the list leaves its field empty or 0.
Utilisation premiere(std::string_view liste) {
  Utilisation u;
  if (const int p = txt::instr(liste, "#CAR#"); p > 0) u.code = txt::mid(liste, p + 5, 13);
  if (const int p = txt::instr(liste, "#M#"); p > 0) u.montant = txt::val(txt::mid(liste, p + 3));
  if (const int p = txt::instr(liste, "#N#"); p > 0) u.index = static_cast<int32_t>(txt::val(txt::mid(liste, p + 3)));
  return u;
}

std::string suite(std::string_view liste) {
  const int p = txt::instr(liste, "|");
  return p > 0 ? txt::mid(liste, p + 1) : "";
}

Debit debite(int32_t index, double a_payer) {
  Debit d;
  if (!boncadomod::ouvre_bons_cadeaux()) {
    d.erreur = "Le fichier des cartes ne peut pas être ouvert : " + boncadomod::fichier_bons().error();
    return d;
  }
  recfile::File& f = boncadomod::fichier_bons();
  const recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    d.erreur = "Le fichier des cartes est occupé par un autre poste, la carte n'a pas pu être débitée !";
    return d;
  }
  // Record 1 holds the number of cards, so card 1 is record 2 and the last card is record `nombre`
  // + 1.
  const int32_t nombre = enr_bon::read(f, 1).nb_fiches;
  if (index < 1 || index > nombre) {
    d.erreur = "La carte n° " + std::to_string(index) + " n'existe pas dans le fichier des cartes !";
    return d;
  }
  g.bon = enr_bon::read(f, index + 1);
  d.solde_avant = g.bon.solde;
  d.code = g.bon.code;
  d.client = g.bon.numero_client;
  // Rounding to the decimals of the amount format keeps binary residues out of the stored balance.
  g.bon.solde = money::round(g.bon.solde - a_payer, CAISSE::decimales_format(g.format_montant));
  g.bon.nb_utilisations = static_cast<int16_t>(g.bon.nb_utilisations + 1);
  if (!g.bon.write(f, index + 1) || !f.flush()) {
    d.erreur = "La carte n'a pas pu être débitée : " + f.error();
    return d;
  }
  d.ok = true;
  return d;
}

bool ecrit_mouvement(const Debit& carte, double a_payer, std::string_view ticket, std::string& erreur,
                     std::string_view nature) {
  // The sign turns here: a payment of 12.50 is recorded as a movement of -12.50.
  return avoir_mod::ajoute_mouvement(avoir_mod::mouvement_carte(carte.code, nature, -a_payer, carte.client, ticket),
                                     erreur);
}

}  // namespace paiement_carte
