/*
 * Issues vouchers and prepaid cards: a short request naming a kind and an amount becomes a stored
 * record with a 13-digit code. ouvre_bons_cadeaux must run first, because the issue works on the
 * two file objects it opens. The kinds file supplies the template and the counter, and the voucher
 * file receives a filled copy. Results are left in g for the caller, with text passing through
 * g.texte_travail, which the two framing functions rewrite in place.
 */
#include "common/vouchers/boncadomod.h"

#include <cmath>
#include <random>
#include <set>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/rec.h"
#include "common/base/text.h"
#include "common/datafiles/enr_bon.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/documents/CBEAN13.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"

namespace boncadomod {

namespace {
recfile::File canal_154;
recfile::File canal_155;
}  // namespace

recfile::File& fichier_bons() { return canal_154; }
recfile::File& fichier_types_bons() { return canal_155; }

bool ouvre_bons_cadeaux() {
  canal_154.close();
  canal_155.close();
  if (!fichier_endommage::ouvre_avec_entete(canal_154, fichier_donnees(nom_bons), enr_bon::size)) return false;
  if (!fichier_endommage::ouvre_avec_entete(canal_155, fichier_donnees(nom_types_bons), enr_type_bon::size))
    return false;
  // The header is read as an ordinary voucher record, of which the nb_fiches field carries the
  // count.
  g.bon = enr_bon::read(canal_154, 1);
  g.nb_bons = g.bon.nb_fiches;
  return true;
}

bool demande_bon(int32_t type, double montant, std::string& demande) {
  const std::string texte = formate_montant(montant, g.format_montant);
  if (txt::len(texte) > 8) return false;
  // Kind 12 with an amount formatted as "25.00" gives "000012:   25.00:", 16 characters in all.
  // cree_bon_cadeau cuts the request at these fixed positions, so the padding matters.
  demande = txt::zeros(type, 6) + ":" + txt::pad_left(texte, 8) + ":";
  return true;
}

namespace {

// The two digits of every code of "root + counter" already in the voucher file.
std::set<std::string> tirages_pris_boncadomod(const std::string& debut) {
  // A set counts a pair of digits once even if two records carry it, so its size can be compared
  // with the number of possible draws.
  std::set<std::string> pris;
  const long n = canal_154.count();
  for (long r = 2; r <= n; ++r) {
    // The check digit is left out. The root and counter fill positions 1 to 10, so the drawn
    // digits sit at offset 10.
    const std::string code = txt::left(rec::get(canal_154.read(r), &enr_bon::code), 12);
    if (txt::starts_with(code, debut)) pris.insert(code.substr(10, 2));
  }
  return pris;
}

// The first twelve digits of the next code of the kind: its root, its counter raised (back to 1
// past the 16-bit field's largest value) and two random digits 00 to 98 that no voucher of that
// root and counter has yet; a counter whose 99 codes are all taken is passed over.
std::string douze_chiffres_boncadomod(enr_type_bon& type) {
  const std::string racine = txt::left(type.reference, 5);
  const dates::DateTime maintenant = dates::now();
  std::minstd_rand hasard(static_cast<unsigned>((maintenant.hour * 3600 + maintenant.minute * 60 + maintenant.second) / 7 + 1));
  std::uniform_real_distribution<double> tirage(0, 1);
  // Since the counter runs in a circle from 1 to 32767, this many tries visits each value once. If
  // none has a free code, the result is empty and the caller reports it.
  for (int essai = 0; essai < 32767; ++essai) {
    type.compteur = type.compteur >= 32767 || type.compteur < 0 ? 1 : static_cast<int16_t>(type.compteur + 1);
    const std::string debut = racine + txt::zeros(type.compteur, 5);
    const std::set<std::string> pris = tirages_pris_boncadomod(debut);
    // The inner loop ends when it meets a free pair, so a full counter must be skipped here or the
    // draw would go on for ever.
    if (pris.size() >= 99) continue;
    for (;;) {
      const std::string deux = txt::zeros(static_cast<long>(std::floor(tirage(hasard) * 99)), 2);
      if (!pris.count(deux)) return debut + deux;
    }
  }
  return {};
}

}  // namespace

bool cree_bon_cadeau(const std::string& demande, std::string& erreur) {
  if (txt::len(demande) != 16 || txt::mid(demande, 7, 1) != ":" || txt::mid(demande, 16, 1) != ":") {
    erreur = "la demande « " + demande + " » n'a pas la forme attendue (type sur 6 chiffres, montant sur 8 caractères)";
    return false;
  }
  const auto k = static_cast<int32_t>(txt::val(txt::left(demande, 6)));
  // The whole issue holds the kinds file's lock: the counter, the code drawn and checked against
  // the vouchers already issued, and the voucher's append.
  recfile::File::Lock verrou = canal_155.lock();
  if (!verrou.owns()) {
    erreur = "le fichier des types de bons est occupé par un autre poste";
    return false;
  }
  // The number is checked against the header count before record k + 1 is read, since record 1
  // holds no kind.
  if (k < 1 || k > enr_type_bon::read(canal_155, 1).nb_fiches) {
    erreur = "le type de bon " + std::to_string(k) + " n'existe pas";
    return false;
  }
  enr_type_bon type = enr_type_bon::read(canal_155, k + 1);
  const std::string racine = txt::left(type.reference, 5);
  // Five digits are required because the code is assembled by position: 5 for the root, 5 for the
  // counter and 2 drawn make the 12 that the check digit needs.
  if (txt::len(racine) < 5 || racine.find_first_not_of("0123456789") != std::string::npos) {
    erreur = "la référence du type de bon " + std::to_string(k) + " n'est pas un code numérique";
    return false;
  }
  std::string code = douze_chiffres_boncadomod(type);
  if (code.empty() || !CBEAN13::calcule_ean13(code)) {
    erreur = "tous les codes du type de bon " + std::to_string(k) + " sont déjà utilisés";
    return false;
  }
  // Copied at once, because g.texte_travail is shared and later calls may overwrite it.
  const std::string treize = g.texte_travail;
  // The raised counter reaches the disk before the voucher is appended. A failure in between skips
  // a counter value and does not leave it to be used again.
  if (!type.write(canal_155, k + 1) || !canal_155.flush()) {
    erreur = "le fichier des types de bons ne peut pas être écrit";
    return false;
  }

  const dates::DateTime maintenant = dates::now();
  enr_bon bon;
  bon.code = treize;
  bon.nom = type.nom;
  bon.valeur_decompte = type.valeur_decompte;
  bon.famille = type.famille;
  bon.jours_validite = type.jours_validite;
  bon.style_avoir = type.style_avoir;
  bon.credit_cadeau = type.credit_cadeau;
  bon.etat = type.sans_validation;
  // Positions 8 to 15 of the request, between the two colons, hold the amount.
  bon.solde = txt::val(txt::mid(demande, 8, 8));
  bon.utilisations_restantes = type.utilisations_max;
  bon.zone_75 = type.zone_75;
  bon.date_emission = dates::format(maintenant.date);
  // A voucher issued on 1 March with 30 days expires on 31 March.
  const dates::Date echeance = dates::add_days(maintenant.date, type.jours_validite);
  bon.date_echeance = dates::format(echeance);
  bon.actif = 1;
  // The zone is first filled to 101 characters, since the sub-fields below are written over fixed
  // positions reaching as far as 101. They must come after this line or it would erase them.
  bon.zone_bon = txt::pad_right(type.reference, 101);
  ecrit_sous_champ(bon.zone_bon, zone_bon::echeance_aaaammjj, dates::key(echeance));
  ecrit_sous_champ(bon.zone_bon, zone_bon::module, txt::left(type.module, 4));
  ecrit_sous_champ(bon.zone_bon, {99, 2}, txt::mid(txt::pad_right(type.zone_type, 101), 99, 2));
  ecrit_sous_champ(bon.zone_bon, {101, 1}, txt::left(formate_montant(type.compte_client_requis, "0"), 1));

  const long n = canal_154.append_counted(rec::offset_of(&enr_bon::nb_fiches), bon.encode());
  if (n < 1 || !canal_154.flush()) {
    erreur = "le fichier des bons ne peut pas être écrit (" + canal_154.error() + ")";
    return false;
  }
  // The voucher and its numbers go into g once the record is on disk, so a failed issue does not
  // replace the caller's current voucher.
  g.bon = bon;
  g.nb_bons = static_cast<int32_t>(n);
  // The event follows the flush, so the journal does not announce a voucher that could not be
  // stored.
  trace_mouvement("Emission", sorte_bon(bon), bon.code, bon.solde);
  g.num_bon = static_cast<int32_t>(n);
  g.num_type_bon = k;
  g.type_bon = type;
  g.texte_travail = bon.code;
  return true;
}

void cadre_28() { g.texte_travail = txt::left(txt::pad_right(txt::trim(g.texte_travail), 28), 28); }

bool trace_mouvement(std::string_view mouvement, std::string_view sorte, std::string_view code, double montant) {
  return Modclclry::journalise_evenement("H3" + std::string(mouvement) + " " + std::string(sorte) + " " +
                                         txt::trim(std::string(code)) + " " + formate_montant(montant, g.format_montant));
}

const char* sorte_bon(const enr_bon& b) { return b.style_avoir == 1 ? "bon" : "carte"; }

void centre_28() {
  const int longueur = txt::len(g.texte_travail);
  std::string texte = g.texte_travail;
  if (longueur <= 28) {
    const int reste = 28 - longueur;
    int marge = reste / 2;
    // An odd remainder moves an odd margin up to the next even number. A length of 5 leaves 23, so
    // 11 becomes 12; a length of 7 leaves 21, and 10 stays.
    if (reste % 2 != 0 && marge % 2 != 0) ++marge;
    // The 28 blanks added on the right guarantee enough characters for the final cut, whatever the
    // text's length.
    texte = std::string(static_cast<size_t>(marge), ' ') + texte + std::string(28, ' ');
  }
  g.texte_travail = txt::left(texte, 28);
}

}  // namespace boncadomod
