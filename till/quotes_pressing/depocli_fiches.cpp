/*
 * Does the record work behind the consignment list: choosing and keying items, creating them, and
 * recording what a depositor is paid. selection() reads the records, lets retenu() filter them and
 * takes their sort key from cle_tri(). The due date, depositor code and payment date lie at fixed
 * places inside zone_texte, so readers go through zone_depocli() and writers pad to the same 101
 * characters. The payout is split into steps that report success separately: marking an item,
 * writing the journal lines or the cash movement, and changing the customer's balance.
 */
#include "till/quotes_pressing/depocli_fiches.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/journals/autres_caisses.h"

namespace depocli_fiches {

namespace {

constexpr const char* kTexteBordereauDepocli = "Bordereau d'achat :";

// Padding first makes a short or empty zone yield spaces instead of a shorter text. Positions
// count from 1: cree_article() puts the due date in 1 to 10 and the depositor in 11 to 25.
std::string zone_depocli(const enr_article_depot& a, int debut, int largeur) {
  return txt::mid(txt::pad_right(a.zone_texte, 101), debut, largeur);
}

// yyyymmdd of a "dd-mm-yyyy" text taken by its character places, as the sort keys read it.
std::string cle_date_depocli(const std::string& date) {
  // "05-03-2025" gives "20250305", so text order is date order; a blank date gives eight spaces.
  const std::string d = txt::pad_right(date, 10);
  return txt::mid(d, 7, 4) + txt::mid(d, 4, 2) + txt::mid(d, 1, 2);
}

std::string montant_fiches_depocli(double v) { return formate_montant(v, g.format_montant); }

// A line as the payout reserves it: today, the hour, line type "L" and the details of the user,
// the post and the customer.
enr_journal_ventes ligne_reservee_depocli(int32_t client) {
  const dates::DateTime t = dates::now();
  enr_journal_ventes l;
  l.date = dates::format(t.date);
  l.heure = dates::hour_minute(t);
  l.type = "L";
  l.marques = CAISSE::marques_ligne(client);
  return l;
}

}  // namespace

std::string echeance(const enr_article_depot& a) { return zone_depocli(a, zone_echeance, 10); }
std::string deposant(const enr_article_depot& a) { return zone_depocli(a, zone_deposant, 15); }
std::string date_paiement(const enr_article_depot& a) { return zone_depocli(a, zone_paiement, 10); }

// Two signs are checked because the slip number comes from the time of day: a slip made at
// 00:00:00 has number 0, and then the payment date alone tells.
bool paye(const enr_article_depot& a) { return a.nb_fiches != 0 || !txt::trim(date_paiement(a)).empty(); }

bool echu(const enr_article_depot& a, const dates::DateTime& maintenant) {
  dates::Date d;
  if (!dates::parse(echeance(a), d)) return false;
  // An item counts as due from five days before its date and stays so afterwards: a due date of
  // 20-03 gives true from 15-03 on.
  return dates::day_number(maintenant.date) >= dates::day_number(d) - 5;
}

bool retenu(const enr_article_depot& a, int filtre, const dates::DateTime& maintenant) {
  const bool vendu = !txt::trim(a.date_vente).empty();
  const bool regle = !txt::trim(date_paiement(a)).empty();
  switch (filtre) {
    case toutes: return true;
    case ce_jour: return txt::left(a.date_depot, 10) == dates::format(maintenant.date);
    case invendus: return !vendu;
    case vendus_non_payes: return vendu && !regle;
    case payes: return regle;
    case a_echeance: return echu(a, maintenant);
    default: return false;
  }
}

std::string cle_tri(const enr_article_depot& a, int tri) {
  switch (tri) {
    case par_designation: return txt::pad_right(txt::left(a.designation, 40), 40);
    case par_date_achat: return cle_date_depocli(a.date_depot);
    case par_date_echeance: return cle_date_depocli(echeance(a));
    default: return txt::pad_right(txt::left(a.reference, 15), 15);
  }
}

std::vector<Entree> selection(const std::string& code, int filtre, int tri, int plafond, bool& trop) {
  trop = false;
  std::vector<Entree> liste;
  if (!depocc::ouvre_depot_vente()) return liste;
  recfile::File& f = depocc::fichier_depot_vente();
  // Record 1 is a header whose nb_fiches holds the number of items, and item n sits in record n +
  // 1. The smaller of that number and the records present is used, so a header count that is too
  // high can't lead past the end: 11 records allow at most 10 items.
  const int32_t nombre =
      std::min<int32_t>(enr_article_depot::read(f, 1).nb_fiches, static_cast<int32_t>(f.count() - 1));
  const dates::DateTime maintenant = dates::now();
  const std::string recherche = txt::pad_right(code, 15);
  for (int32_t n = 1; n <= nombre; ++n) {
    const enr_article_depot a = enr_article_depot::read(f, n + 1);
    if (txt::starts_with(a.reference, "(NUL)")) continue;
    // The stored code is 15 characters wide, so the wanted one is padded likewise before
    // comparing; a blank code lets every depositor through.
    if (!txt::trim(code).empty() && deposant(a) != recherche) continue;
    if (!retenu(a, filtre, maintenant)) continue;
    liste.push_back({cle_tri(a, tri), n});
    // Tested after the insertion, so a ceiling of 5000 returns 5001 entries, the first matches in
    // file order rather than in sort order.
    if (static_cast<int>(liste.size()) > plafond) {
      trop = true;
      break;
    }
  }
  return liste;
}

int filtre_du_poste() {
  const std::string f = CAISSE::lit_parametre_local(fiche_filtre);
  if (!txt::starts_with(f, "#I#")) {
    garde_filtre_du_poste(0);
    return 0;
  }
  return std::clamp(static_cast<int>(txt::val(txt::mid(f, 4, 1))), 0, static_cast<int>(a_echeance));
}

bool garde_filtre_du_poste(int filtre) {
  return CAISSE::ecrit_parametre_local(fiche_filtre, "#I#" + std::to_string(filtre));
}

int jours_echeance() {
  return static_cast<int>(txt::val(CAIS_INI::lit_tag_ou_defaut(parametre_jours, "#D#", "120")));
}

bool ecrit_jours_echeance(int jours) { return CAIS_INI::ecrit_parametre(parametre_jours, "#D#" + std::to_string(jours)); }

int32_t cree_article(const std::string& code, int jours, std::string& erreur) {
  long compteur = 0;
  // The counter is raised before the record is built, so a failure further down leaves a gap in
  // the numbering instead of using a number twice.
  if (!CAIS_INI::leve_parametre(parametre_compteur, [&](const std::string& actuel) {
        compteur = static_cast<long>(txt::val(actuel)) + 1;
        return std::to_string(compteur);
      })) {
    erreur = CAIS_INI::erreur_parametres();
    return -1;
  }
  const dates::DateTime t = dates::now();
  enr_article_depot a;
  a.reference = depocc::code_depot(compteur);
  // Ten characters of due date, then fifteen of depositor code: 120 days from 01-01-2025 gives
  // "01-05-2025" followed by the padded code.
  a.zone_texte = txt::pad_right(dates::format(dates::add_days(t.date, jours)) + txt::pad_right(code, 15), 101);
  a.date_depot = dates::format(t.date);
  a.code_famille = "A";
  a.achat_exonere = m_switchi::lit_switch(67);
  a.famille_exoneree = 19;
  if (!depocc::ouvre_depot_vente()) {
    erreur = depocc::fichier_depot_vente().error();
    return -1;
  }
  recfile::File& f = depocc::fichier_depot_vente();
  const long n = f.append_counted(rec::offset_of(&enr_article_depot::nb_fiches), a.encode());
  if (n < 1) {
    erreur = f.error();
    return -1;
  }
  // The index key comes last because it carries the item number returned by the append.
  if (!GES_ART::ajoute_cle_index(a.reference, std::to_string(n), "2")) {
    erreur = "l'index des codes n'a pas pu être écrit";
    return -1;
  }
  return static_cast<int32_t>(n);
}

std::string reference_bordereau(const dates::DateTime& t) {
  return txt::right(txt::zeros(t.date.year, 4), 2) + txt::zeros(t.date.month, 2) + txt::zeros(t.date.day, 2) +
         txt::zeros(t.hour, 2) + txt::zeros(t.minute, 2) + txt::zeros(t.second, 2);
}

// Takes the hhmmss half of the reference: "250307140509" gives 140509, and "250307090503" gives
// 90503 without its leading zero. The number can recur on another day.
int32_t numero_bordereau(const std::string& reference) {
  return static_cast<int32_t>(txt::val(txt::mid(reference, 7, 6)));
}

Marque marque_payee(int32_t k, const std::string& date, int32_t bordereau, double& prix_achat) {
  bool deja = false;
  const bool ecrit = depocc::modifie_article_depot(k, [&](enr_article_depot& a) {
    deja = paye(a);
    // The test runs inside the edit, on the record about to be written, so an item already paid
    // keeps its date and slip number. prix_achat is then left as the caller set it, and should be
    // counted only for Marque::payee.
    if (deja) return;
    std::string zone = txt::pad_right(a.zone_texte, 101);
    a.zone_texte = txt::left(zone, zone_paiement - 1) + txt::pad_right(date, 10) + txt::mid(zone, zone_paiement + 10);
    a.montant_reverse = a.prix_achat;
    a.nb_fiches = bordereau;
    prix_achat = a.prix_achat;
  });
  if (!ecrit) return Marque::echec;
  return deja ? Marque::deja_payee : Marque::payee;
}

bool ecrit_reglement_compte(double total, int32_t client, const std::string& reference, std::string& erreur) {
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) {
    erreur = ecriture.erreur();
    return false;
  }
  const std::string montant = montant_fiches_depocli(total);
  enr_journal_ventes reglement = ligne_reservee_depocli(client);
  reglement.libelle = "(Regl:CREDIT:" + montant + ")";
  reglement.montant = total;
  enr_journal_ventes somme = ligne_reservee_depocli(client);
  somme.libelle = "Total à règler      +" + txt::right(txt::pad_left(montant, 8), 8) + " ACH";
  somme.montant = total;
  somme.code = "ACH";
  somme.type = "T";
  somme.lien = client;
  // The fixed text and a 12-digit reference take 34 characters, so marks of up to 22 characters
  // fit before the cut at 56 would shorten the reference.
  somme.marques = txt::left(txt::trim(somme.marques) + " #=" + kTexteBordereauDepocli + reference, 56);
  for (const enr_journal_ventes& ligne : {reglement, somme}) {
    const long n = ecriture.reserve_ligne();
    if (n < 1) {
      erreur = ecriture.erreur();
      return false;
    }
    CAISSE::vide_complement();
    // The seal is computed from the line, its complement and its number, so the line must be
    // reserved and the complement emptied beforehand, and neither may change before both are
    // written.
    g.enr_csis.sceau = Modclclry::sceau_ligne(ligne, g.enr_csis, n);
    if (g.enr_csis.sceau.empty()) {
      erreur = "la clé de protection est illisible (" + Modclclry::erreur() + ")";
      return false;
    }
    if (!ecriture.ecrit_ligne(n, ligne) || !ecriture.ecrit_complement(n, g.enr_csis)) {
      erreur = ecriture.erreur();
      return false;
    }
  }
  if (!ecriture.termine()) {
    erreur = ecriture.erreur();
    return false;
  }
  return true;
}

bool ecrit_sortie_caisse(double total, const std::string& reference, std::string& erreur) {
  const dates::DateTime t = dates::now();
  const autres_caisses::Mouvement m{dates::format(t.date), dates::hour_minute(t), kTexteBordereauDepocli + reference,
                                    -total, autres_caisses::genre_caisse};
  if (autres_caisses::ajoute_ligne_caisse(m) >= 1) return true;
  erreur = autres_caisses::erreur();
  return false;
}

bool credite_compte(int32_t client, double total) {
  const GES_CLI::Modification m = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
    std::string zone = txt::pad_right(f.zone_compte, 126);
    const double solde = txt::val(txt::left(zone, 10)) - total;
    // The balance fills the first 10 characters and the rest of the zone is kept from character
    // 11. A balance of 100 and a payout of 25.5 leave 74.5.
    f.zone_compte = txt::left(txt::pad_right(montant_fiches_depocli(solde), 10), 10) + txt::mid(zone, 11);
    return true;
  });
  return m == GES_CLI::Modification::ecrite;
}

// Fixed widths of 15 and 40 plus two bars make the price start at character 58, whatever the
// lengths of the reference and designation.
std::string entree_etiquette(const std::string& reference, const std::string& designation, const std::string& prix) {
  return txt::left(txt::pad_right(reference, 15), 15) + "|" + txt::left(txt::pad_right(txt::trim(designation), 40), 40) +
         "|" + txt::trim(prix);
}

}  // namespace depocli_fiches
