// Press items, and the item line shared with the other codes that carry their price.
#include <cmath>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/sale_entry/codes_caisse.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/sale_entry/vente_interne.h"
#include "till/ticket/ecran_vente.h"

namespace vente {

namespace interne {

// Puts one item line with its own price on the ticket. The amount is checked before the totals,
// the VAT and the ticket are touched, so a refused line returns false with g.total_ticket and
// g.total_remises as they were.
bool ligne_prix_code(const std::string& designation, double prix_unitaire, const std::string& lettre,
                     const std::string& reference, bool detail, const std::string& suffixe) {
  const int decimales = CAISSE::decimales_format(g.format_montant);
  const double quantite = g.quantite_saisie == 0 ? 1 : g.quantite_saisie;
  double prix = prix_unitaire, remise = 0;
  if (g.remise_client != 0) {
    // The net unit price goes through the amount format and back, so that the discount is the
    // difference between two prices as printed. With two decimals, 2.50 at coefficient 0.9 gives
    // 2.25, and a quantity of 3 gives a discount of 0.75.
    const double net = txt::val(formate_montant(prix * g.coef_remise, g.format_montant));
    remise = (prix - net) * quantite;
    prix = net;
  }
  const ligne_ticket::Montant m = ligne_ticket::colonne_montant(prix * quantite);
  if (const std::string refus = ligne_ticket::refus_montant(txt::val(m.texte)); !refus.empty()) {
    if (relais().bip) relais().bip();
    boite_message::message(refus);
    return false;
  }

  g.marque_remise_ligne.clear();
  if (g.remise_client != 0) {
    g.total_remises = money::round(g.total_remises + remise, decimales);
    g.marque_remise_ligne = "#(" + formate_montant(remise, g.format_montant) + "X";
  }
  // This needs the quantity as typed: the next step replaces a 0 by 1, and an item sold without a
  // quantity would then get a "(2.50 x 1)" line too.
  if (detail && g.quantite_saisie != 0)
    ajoute_ligne_ticket_1_2(txt::pad_right(
        "(" + formate_montant(prix, g.format_montant) + " x " + txt::str(g.quantite_saisie) + ")",
        ligne_ticket::largeur_ligne_article));
  g.quantite_saisie = quantite;
  g.montant_affiche = m.texte;

  // Letters A to T are the VAT families 0 to 19, so "C" sets index 2. With another letter the line
  // is still sold, but its label stays blank and nothing is added to the VAT.
  const bool famille = lettre.size() == 1 && lettre[0] >= 'A' && lettre[0] <= 'T';
  if (famille) {
    g.indice_taux_ligne = lettre[0] - 'A';
    g.montant_ttc_ligne = txt::val(m.texte);
    CAISSE::cumule_tva();
  }
  const std::string libelle = txt::pad_right(famille ? designation : "", 20);
  std::string ligne = libelle + m.signe + m.colonne + " " + txt::pad_right(lettre, 1) + std::string(10, ' ') +
                      ligne_ticket::zone_detail(formate_montant(prix, g.format_montant),
                                                formate_montant(quantite, "0.00"), reference, "  ",
                                                g.marque_remise_ligne) +
                      suffixe;
  // The mark is already copied into the line; left in place, it would still be there for whatever
  // reads it next.
  g.marque_remise_ligne.clear();
  ajoute_ligne_ticket_1_2(txt::left(txt::pad_right(ligne, ligne_ticket::largeur_ligne_article),
                                    ligne_ticket::largeur_ligne_article));

  g.quantite_saisie = 0;
  g.code_famille_ligne.clear();
  g.total_ticket = money::round(g.total_ticket + txt::val(m.texte), decimales);
  g.montant_affiche = txt::trim(m.colonne);
  ecran_vente::fait(ecran_vente::ecran().affiche_afficheur);
  g.saisie.clear();
  g.libelle_ligne = libelle;
  return true;
}

}  // namespace interne

// Characters 9 to 12 of the code are the price in hundredths: 3781234502505 holds 0250, sold at
// 2.50. The whole code goes on the line as its reference.
void ajoute_presse() {
  const std::string code = g.saisie;
  const double prix = txt::val(txt::mid(code, 9, 4)) / 100;
  // The parameter holds the family as a number counted from 0: "03" gives the letter D. Above 19
  // the letter falls outside A to T, and the line goes out without label or VAT.
  const int indice = static_cast<int>(txt::val(txt::left(CAIS_INI::lit_parametre(75), 2)));
  const std::string lettre(1, static_cast<char>('A' + indice));
  interne::ligne_prix_code("Presse", prix, lettre, code, m_switchi::lit_switch(68) == 0);
}

// False leaves g.saisie untouched. True says that the code was taken as a press item, even when
// its amount was refused, since the result of the line is not passed on.
bool presse() {
  if (m_switchi::lit_switch(4) != 0) return false;
  if (!txt::starts_with(g.saisie, "378") && !txt::starts_with(g.saisie, "379")) return false;
  interne::pas("1051", ajoute_presse);
  if (m_switchi::lit_switch(202) != 0 && relais().annul_remise_auto) relais().annul_remise_auto();
  return true;
}

}  // namespace vente
