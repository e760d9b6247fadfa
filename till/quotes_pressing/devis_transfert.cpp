/*
 * Turns a ticket's header values and ready-made lines into tagged texts and hands them to the
 * current ticket as a recall list. The header texts come first, then a marker, then the lines, so
 * the order in which textes appends them is part of the format.
 */
#include "till/quotes_pressing/devis_transfert.h"

#include <cmath>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "till/held_tickets/attente.h"
#include "till/ticket/courant.h"

namespace transfert_ticket {

std::vector<std::string> textes(const EnTete& entete, const std::vector<std::string>& lignes) {
  std::vector<std::string> v = {
      "#numti:" + entete.date + " - N° : " + txt::zeros(entete.numero_document, 5),
      "#carte:" + entete.carte,
      "#utili:" + entete.utilisateur,
      "#total:" + entete.total,
  };
  v.insert(v.end(), entete.notes.begin(), entete.notes.end());
  // Slots count from 1, so the last usable index is the array size less one, whatever nb says.
  const int nb = std::min(entete.taux.nb, static_cast<int>(entete.taux.taux.size()) - 1);
  for (int k = 1; k <= nb; ++k)
    v.push_back(attente::ligne_taux(entete.taux.taux[k], entete.taux.base[k], entete.taux.taxe[k], false));
  v.push_back(attente::marqueur_lignes);
  v.insert(v.end(), lignes.begin(), lignes.end());
  return v;
}

std::string ligne_ticket(const std::string& libelle, double montant, const std::string& famille,
                         const std::string& apres_u) {
  // The sign has its own column, hence the absolute value after it: an amount formatted "12.50"
  // comes out as "+", three blanks, "12.50".
  return txt::pad_right(txt::left(libelle, 20), 20) + (montant >= 0 ? "+" : "-") +
         txt::right(std::string(8, ' ') + formate_montant(std::fabs(montant), g.format_montant), 8) + " " + famille +
         "        #U" + apres_u;
}

CAISSE::CumulTva slots_vente() {
  CAISSE::CumulTva s;
  s.taux = g.taux_presents;
  s.base = g.cumul_tva_base;
  s.taxe = g.cumul_tva_taxe;
  s.nb = g.nb_taux_presents;
  return s;
}

void remet_au_ticket(const std::vector<std::string>& textes) {
  std::vector<std::string> rappel;
  for (const std::string& t : textes) rappel.push_back(txt::trim(t));
  ticket::courant().remplace_rappel(std::move(rappel));
  // The mark goes up last, once the list it announces is in place.
  ticket::courant().signale_attente(true);
}

}  // namespace transfert_ticket
