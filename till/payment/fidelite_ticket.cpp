/*
 * Turns a ticket's loyalty figures into vouchers, coupons and kitty credit. fidelite_client
 * records the card's use with the figures left in sommes(), then applies the voucher rule and the
 * offers, and reloads g.fiche_client because both can change the card in the file. bon_fidelite
 * lowers the loyalty total before issuing and gives it back on failure, while offres_fidelite
 * repeats until no offer is reached or a step fails. The purchase voucher depends on
 * g.total_ticket alone, and the use slip on g.bon.
 */
#include "till/payment/fidelite_ticket.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/boncadomod.h"
#include "till/loyalty/Module7.h"
#include "till/loyalty/Module9.h"
#include "till/vouchers/boncadoimp.h"

namespace fidelite_ticket {

namespace {

// Covers both bars and the 8 characters between them, so a credit rewrites the bars as well.
constexpr sous_champ kCagnotteBornesFidelite{20, 10};

double nombre_fiche(const std::string& zone, sous_champ c) { return txt::val(lit_sous_champ(zone, c)); }

bool exclu_fidelite(const enr_fiche& fiche) { return txt::starts_with(fiche.exclusion_fidelite, "#E#"); }

// Issues and prints one voucher of `type` worth `montant`; false (told) when it could not be issued.
bool emet_bon_fidelite(int32_t type, double montant, const std::string& quoi) {
  std::string demande;
  std::string erreur;
  // Opening, preparing and creating run in that order, and the first to fail leaves its reason in
  // erreur for the single message below. Printing waits for a voucher that exists.
  if (!boncadomod::ouvre_bons_cadeaux()) erreur = "le fichier des bons ne peut pas être ouvert";
  else if (!boncadomod::demande_bon(type, montant, demande))
    erreur = "son montant " + formate_montant(montant, g.format_montant) + " dépasse 8 caractères";
  else if (boncadomod::cree_bon_cadeau(demande, erreur)) {
    boncadoimp::imprime_bon_cadeau();
    return true;
  }
  boite_message::message("Le " + quoi + " n'a pas pu être créé : " + erreur + ".");
  return false;
}

// The loyalty voucher of the customer's loyalty total (parameters 1948, 1949, 1950). The total
// is lowered under the card's lock before the voucher is issued, so that two posts never issue
// a voucher for the same total; it is put back when the voucher cannot be issued.
void bon_fidelite(int32_t client) {
  // Character 1 turns the rule on, character 3 selects the calculation, character 5 says what
  // remains of the total, and characters 10 to 19 hold the threshold.
  const std::string regle = CAIS_INI::lit_parametre(1948);
  if (txt::val(txt::left(regle, 1)) == 0) return;
  const int sorte = static_cast<int>(txt::val(txt::mid(regle, 3, 1)));
  const int remise_a_zero = static_cast<int>(txt::val(txt::mid(regle, 5, 1)));
  const double seuil = txt::val(txt::mid(regle, 10, 10));
  // A threshold of 0 (or less) would divide by zero: the rule is off.
  if (seuil <= 0 || (sorte != 0 && sorte != 1)) return;
  double valeur = txt::val(txt::left(CAIS_INI::lit_parametre(1949), 10));
  // A blank or zero value counts as 1.
  if (valeur == 0) valeur = 1;
  const auto type = static_cast<int32_t>(txt::val(txt::mid(CAIS_INI::lit_parametre(1950), 16, 5)));

  // These three carry the decision out of the locked update: whether the threshold was met, what
  // the voucher is worth and what was taken off the card.
  bool atteint = false;
  double montant = 0;
  double retire = 0;
  const auto fait = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
    // The total is read from the locked card, not from an earlier copy, as another post may have
    // used it up since. When the callback gives up here, atteint stays false and no voucher
    // follows.
    const double total = nombre_fiche(f.zone_compte, compte_fiche::cumul_fidelite);
    if (exclu_fidelite(f) || seuil > total) return false;
    atteint = true;
    double reste = total;
    // Kind 0 pays per full threshold: a total of 250, a threshold of 100 and a value of 5 give n =
    // 2 and a voucher of 10. Setting 0 then empties the total, 1 keeps the remaining 50, and other
    // settings leave 250. Kind 1 pays a percentage, here 12.5, and empties the total.
    if (sorte == 0) {
      const double n = std::floor(total / seuil);
      montant = n * valeur;
      if (remise_a_zero == 0) reste = 0;
      else if (remise_a_zero == 1) reste = total - seuil * n;
    } else {
      montant = total * valeur / 100;
      reste = 0;
    }
    retire = total - reste;
    ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite, formate_montant(reste, g.format_montant));
    return true;
  });
  // No voucher is issued unless the lowered total reached the card.
  if (!atteint || fait == GES_CLI::Modification::echec || fait == GES_CLI::Modification::absente) return;
  if (emet_bon_fidelite(type, montant, "bon de fidélité") || retire == 0) return;
  // Adds back the amount taken instead of restoring the old total, which keeps what another post
  // added meanwhile: 50 left, 30 added and 200 returned make 280.
  GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
    ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite,
                     formate_montant(nombre_fiche(f.zone_compte, compte_fiche::cumul_fidelite) + retire, g.format_montant));
    return true;
  });
}

// The offer of g.offres_auto with the lowest number whose cost the points reach; 0 when none.
int32_t offre_atteinte(double points) {
  int32_t offre = 0;
  // Each entry takes 16 characters: the cost in the first 9, the offer number in characters 11 to
  // 15. The last entry within reach wins without comparing numbers, so the list must run from the
  // highest number to the lowest. An incomplete entry at the end is ignored.
  for (size_t p = 0; p + 16 <= g.offres_auto.size(); p += 16) {
    const std::string entree = g.offres_auto.substr(p, 16);
    if (txt::val(txt::left(entree, 9)) <= points) offre = static_cast<int32_t>(txt::val(txt::mid(entree, 11, 5)));
  }
  return offre;
}

// The automatic offers the customer's points reach, lowest offer number first, each a coupon
// printed and its points taken off the card (as it stands in the file) before the next look.
void offres_fidelite(int32_t client) {
  if (g.offres_auto.empty()) return;
  double points = nombre_fiche(GES_CLI::lit_fiche_client(client).zone_compte, compte_fiche::points_client);
  for (;;) {
    const int32_t k = offre_atteinte(points);
    if (k == 0 || !Module7::ouvre_offres_fidelite()) return;
    // Offer k is held in record k + 1.
    g.fiche_offre = enr_article::read(Module7::fichier_offres(), k + 1);
    const enr_article& offre = g.fiche_offre;
    const std::string code = txt::left(txt::pad_right(offre.reference, 15), 15);
    const bool gratuit = code == Module7::code_article_gratuit;
    // An offer of another kind ends the loop rather than being skipped, because the same points
    // would select it again.
    if (!gratuit && code != Module7::code_bon_achat) return;
    // An offer costing nothing would be granted for ever: it never qualifies.
    if (offre.stock <= 0) return;
    double reste = 0;
    std::string erreur;
    // The record's stock field serves as the offer's cost in points. The balance returned in reste
    // feeds the next round, and any result other than cree stops the loop.
    const auto fait = Module7::bon_contre_points(client, offre, offre.stock, 0, erreur, reste);
    if (fait == Module7::CadeauPoints::bon_non_cree)
      boite_message::message("Le bon de l'offre de fidélité n'a pas pu être créé : " + erreur + ".");
    if (fait != Module7::CadeauPoints::cree) return;
    Module9::imprime_cadeau_fidelite();
    points = reste;
  }
}

}  // namespace

Sommes& sommes() {
  static Sommes s;
  return s;
}

bool credite_cagnotte(int32_t client, double gagnee) {
  const auto fait = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
    const double cagnotte = nombre_fiche(f.zone_longue, longue_fiche::cagnotte) + gagnee;
    // Exactly 8 characters, whatever the amount's length, so that the closing bar falls on
    // character 29.
    const std::string texte = txt::left(txt::pad_right(formate_montant(cagnotte, g.format_montant), 8), 8);
    ecrit_sous_champ(f.zone_longue, kCagnotteBornesFidelite, "|" + texte + "|");
    return true;
  });
  // Only echec counts as a failure; a card reported absente still gives true.
  return fait != GES_CLI::Modification::echec;
}

void points_client() {
  if (g.rang_client_ticket == 0) {
    g.nouveau_total_points.clear();
    return;
  }
  g.fiche_client = GES_CLI::lit_fiche_client(g.rang_client_ticket);
  // Nothing is written to the card. The sum is right only while the card does not yet include
  // g.points_ticket.
  g.nouveau_total_points =
      formate_montant(nombre_fiche(g.fiche_client.zone_compte, compte_fiche::points_client) + g.points_ticket, "0");
}

void fidelite_client() {
  const int32_t client = g.rang_client_ticket;
  if (client == 0) return;
  const Sommes s = sommes();
  boncadoimp::enregistre_utilisation_carte(std::to_string(client), formate_montant(s.montant, g.format_montant),
                                           std::to_string(s.points), formate_montant(s.montant_fidelite, g.format_montant));
  g.credit_fidelite_utilise = 0;
  // Read after the use is recorded. The exclusion is tested here for both rules below, and
  // bon_fidelite tests it again under the lock.
  g.fiche_client = GES_CLI::lit_fiche_client(client);
  if (exclu_fidelite(g.fiche_client)) return;
  bon_fidelite(client);
  offres_fidelite(client);
  g.fiche_client = GES_CLI::lit_fiche_client(client);
}

void cre_bon_achat_auto() {
  const double seuil = txt::val(txt::left(CAIS_INI::lit_parametre(2027), 10));
  const std::string code = txt::left(txt::pad_right(CAIS_INI::lit_parametre(2026), 15), 15);
  // A blank code turns the rule off; a total equal to the threshold qualifies.
  if (txt::trim(code).empty() || g.total_ticket < seuil) return;
  if (!boncadomod::ouvre_bons_cadeaux()) return;
  recfile::File& types = boncadomod::fichier_types_bons();
  // Record 1 carries the number of kinds, and kind k is in record k + 1.
  const int32_t nombre = enr_type_bon::read(types, 1).nb_fiches;
  for (int32_t k = 1; k <= nombre; ++k) {
    const enr_type_bon type = enr_type_bon::read(types, k + 1);
    // Both codes are padded to 15 characters, so trailing blanks do not prevent a match.
    if (txt::left(txt::pad_right(type.reference, 15), 15) != code || txt::starts_with(type.nom, "(NUL)") || type.actif == 0)
      continue;
    // The kind's value is a percentage: 5 on a total of 80 gives a voucher of 4. The search stops
    // at this kind even if issuing fails.
    emet_bon_fidelite(k, type.valeur * g.total_ticket / 100, "bon d'achat automatique");
    break;
  }
  boncadomod::fichier_types_bons().close();
}

void imprime_utilisation_bcdo() {
  // A negative margin is raised to 0, since converting it to size_t would ask for an enormous
  // string.
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  const std::string separateur = marge + std::string(32, '-');
  // Taken once, so the printed date and time belong to the same instant.
  const dates::DateTime maintenant = dates::now();
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();
  ges_usb::imprime_ligne(separateur);
  ges_usb::imprime_ligne(marge + "Date : " + txt::replace(dates::format(maintenant.date), "-", "/") + "  Heure : " +
                         dates::hour_minute(maintenant));
  ges_usb::imprime_ligne(separateur);
  ges_usb::imprime_ligne(marge + "N° Bon  : " + txt::left(txt::pad_right(g.bon.code, 15), 15));
  ges_usb::imprime_ligne(marge + txt::left(g.bon.nom, 30));
  ges_usb::imprime_ligne(marge + "Utilisé : 1 / Reste " + formate_montant(g.bon.utilisations_restantes, "0"));
  ges_usb::imprime_ligne(separateur);
  ges_usb::imprime_ligne(marge + "A utiliser avant le : " + g.bon.date_echeance);
  ges_usb::imprime_ligne(separateur);
  if (m_switchi::lit_switch(80) != 0)
    for (const std::string& l : {marge, marge + "Signature :", marge, marge}) ges_usb::imprime_ligne(l);
  // Prints one blank line more than the setting: 3 gives four lines, and 0 still gives one.
  for (int i = 0; i <= g.ticket_sauts_avant_coupe; ++i) ges_usb::imprime_ligne(" ");
  ges_usb::fin_impression();
}

}  // namespace fidelite_ticket
