/*
 * Upgrades old customer loyalty records, builds the automatic offers list, creates discount
 * coupons and exchanges card points for them. An exchange takes the points from the customer's
 * record first, packs the offer into one description string, and the coupon creation unpacks it,
 * numbers the coupon and writes it. The coupon file is held by one shared handle that is closed
 * and reopened before use, and the latest coupon is left in g.fiche_bon_reduction for later steps
 * such as printing. In the files read here record 1 is the header, so item k sits at record k + 1.
 */
#include "till/loyalty/Module7.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/documents/CBEAN13.h"
#include "common/vouchers/boncadomod.h"

namespace Module7 {

namespace {

recfile::File canal_146_module7;

// Everything before the first `sep` stays in `texte`; what follows it is returned ("" when absent).
std::string coupe_module7(std::string& texte, const std::string& sep) {
  const int p = txt::instr(texte, sep);
  if (p == 0) return "";
  std::string suite = txt::mid(texte, p + txt::len(sep));
  texte = txt::left(texte, p - 1);
  return suite;
}

// Characters 1 to 75 of a loyalty zone not yet upgraded: the stamp box count guessed from the
// old marks (three characters a box) and blanks.
std::string zone_boites_module7(const std::string& zone) {
  // Three old marks make one box and a remainder is dropped: 13 characters give 13 / 3 = 4, so
  // "#04#" plus 71 blanks, again 75 characters.
  int n = txt::len(txt::trim(txt::left(zone, 75))) / 3;
  if (n < 0 || n > 45) n = 0;
  return "#" + txt::zeros(n, 2) + "#" + std::string(71, ' ');
}

// Every customer record of the file written with its upgraded zone, under the file's lock.
// False with the reason in `erreur` when a record could not be written.
bool met_a_jour_clients_module7(std::string& erreur) {
  recfile::File fichier(recfile::resolve(fichier_donnees(GES_CLI::nom_clients)), enr_fiche::size);
  if (!fichier.is_open()) {
    erreur = fichier.error();
    return false;
  }
  auto verrou = fichier.lock();
  if (!verrou.owns()) {
    erreur = "le fichier clients est occupé par un autre poste";
    return false;
  }
  // The smaller of the header's count and the records really present, so a count that is too high
  // never leads past the end of the file.
  const long n = std::min<long>(enr_fiche::read(fichier, 1).nb_fiches, fichier.count() - 1);
  bool ecrit = false;
  for (long k = 1; k <= n; ++k) {
    enr_fiche fiche = enr_fiche::read(fichier, k + 1);
    std::string zone = txt::pad_right(fiche.zone_longue, 280);
    // The leading "#" marks a zone already upgraded; skipping it lets an interrupted run be
    // repeated without taking "#04#" for old marks.
    if (txt::left(zone, 1) == "#") continue;
    fiche.zone_longue = zone_boites_module7(zone) + txt::mid(zone, 76);
    if (!fiche.write(fichier, k + 1)) {
      erreur = fichier.error();
      return false;
    }
    ecrit = true;
  }
  if (ecrit && !fichier.flush()) {
    erreur = fichier.error();
    return false;
  }
  return true;
}

}  // namespace

void met_a_jour_module_fidelite() {
  if (txt::left(CAIS_INI::lit_parametre(2022), 6) == "#NFID#") return;
  std::string regles = CAIS_INI::lit_parametre(43);
  if (txt::mid(regles, 2, 1) != ":") {
    regles = regles_fidelite_defaut;
    CAIS_INI::ecrit_parametre(43, regles);
  }
  g.regles_fidelite = regles;
  GES_CLI::ouvre_clients();
  std::string erreur;
  const bool fait = met_a_jour_clients_module7(erreur);
  GES_CLI::ouvre_clients();
  if (!fait) {
    boite_message::message("La mise à jour du module de fidélité n'a pas pu écrire le fichier clients (" + erreur +
                           "), elle sera reprise au prochain démarrage.");
    return;
  }
  const dates::Date j = dates::now().date;
  // Stamped only after the customers are written, since the stamp stops the upgrade from running
  // again.
  CAIS_INI::ecrit_parametre(2022, "#NFID#" + txt::zeros(j.month, 2) + "-" + txt::zeros(j.day, 2) + "-" +
                                      std::to_string(j.year));
  boite_message::message("Le module de fidélité a été mis a jour, merci de vérifiez les données, et la famille d'attribution !");
}

void charge_offres_fidelite() {
  g.offres_auto.clear();
  if (ouvre_offres_fidelite()) {
    recfile::File& f = fichier_offres();
    int32_t nombre = enr_article::read(f, 1).nb_fiches;
    // A count past the file's end is damage: told, and only the offers present are read.
    if (const std::string raison = fichier_endommage::compte_impossible(f, nombre); !raison.empty() && nombre > 0) {
      fichier_endommage::signale_une_fois(f, nom_offres, raison, "seules les offres présentes sont lues.");
      nombre = static_cast<int32_t>(std::max(0L, f.count() - 1));
    }
    for (int32_t k = 1; k <= nombre; ++k) {
      const enr_article offre = enr_article::read(fichier_offres(), k + 1);
      if (offre.stock <= 0 || !offre_automatique(offre)) continue;
      // Each offer goes in front, so the list ends up in reverse file order: offer 1 at 50 points,
      // then offer 3 at 100, give "000000100:00003|000000050:00001|".
      g.offres_auto = txt::zeros(static_cast<long>(offre.stock), 9) + ":" + txt::zeros(k, 5) + "|" + g.offres_auto;
    }
  }
  fichier_offres().close();
}

bool ouvre_bons_reduction() {
  canal_146_module7.close();
  if (!fichier_endommage::ouvre_avec_entete(canal_146_module7, fichier_donnees(nom_bons_reduction), enr_article::size))
    return false;
  g.fiche_bon_reduction = enr_article::read(canal_146_module7, 1);
  return true;
}

recfile::File& fichier_bons_reduction() { return canal_146_module7; }

bool cree_bon_reduction(std::string description, std::string& erreur) {
  double montant = 0;
  // Cut from the tail towards the front, as each cut hands back everything after its separator:
  // "Remise|30{REF}5" gives 5, then "REF", then 30, and leaves "Remise".
  if (txt::instr(description, "}") > 0) montant = txt::val(coupe_module7(description, "}"));
  const std::string reference = coupe_module7(description, "{");
  double validite = txt::val(coupe_module7(description, "|"));
  if (validite < 1) validite = 365;

  canal_146_module7.close();
  if (!fichier_endommage::ouvre_avec_entete(canal_146_module7, fichier_donnees(nom_bons_reduction),
                                            enr_article::size)) {
    erreur = "le fichier des bons de réduction ne peut pas être ouvert";
    return false;
  }
  // Held from the reading of the header to the last write, so two posts cannot take the same count
  // or sequence number.
  recfile::File::Lock verrou = canal_146_module7.lock();
  if (!verrou.owns()) {
    erreur = "le fichier des bons de réduction est occupé par un autre poste";
    return false;
  }
  enr_article entete = enr_article::read(canal_146_module7, 1);
  const int32_t n = entete.nb_fiches + 1;
  entete.nb_fiches = n;
  // The sequence wraps, 99900 being followed by 0, while the record count goes on growing.
  entete.zone_109 = entete.zone_109 + 1 > 99900 ? 0 : entete.zone_109 + 1;

  const dates::Date aujourd_hui = dates::now().date;
  // Twelve digits before the check digit: sequence 42 in a year ending in 5 gives "988887000425".
  // The coupon's reference is then read from g.texte_travail, not from this string, so nothing may
  // overwrite that global in between.
  std::string code = "988887" + txt::zeros(entete.zone_109, 5) + txt::right(std::to_string(aujourd_hui.year), 1);
  CBEAN13::calcule_ean13(code);
  const dates::Date echeance = dates::add_days(aujourd_hui, static_cast<long>(validite));

  enr_article bon;
  bon.reference = g.texte_travail;
  bon.designation = description;
  bon.prix_vente = montant;
  bon.stock = 1;
  bon.date_entree = dates::format(aujourd_hui);
  bon.date_sortie = dates::format(echeance);
  bon.code_famille = "";
  bon.zone_109 = static_cast<int32_t>(validite);
  bon.zone_infos = txt::pad_right(reference, 101);
  ecrit_sous_champ(bon.zone_infos, {20, 8}, dates::key(echeance));
  bon.no_memo_notes = 1;
  // The coupon first, the count last: a post cut in between leaves no coupon counted.
  if (!bon.write(canal_146_module7, n + 1) || !entete.write(canal_146_module7, 1) || !canal_146_module7.flush()) {
    erreur = "le fichier des bons de réduction ne peut pas être écrit";
    return false;
  }
  g.fiche_bon_reduction = bon;
  boncadomod::trace_mouvement("Emission", "bon de réduction", bon.reference, bon.prix_vente);
  return true;
}

namespace {
double points_fiche_module7(const enr_fiche& f) {
  return txt::val(lit_sous_champ(f.zone_compte, compte_fiche::points_client));
}
void ecrit_points_module7(enr_fiche& f, double points) {
  ecrit_sous_champ(f.zone_compte, compte_fiche::points_client, formate_montant(points, "0"));
}
}  // namespace

CadeauPoints bon_contre_points(int32_t client, const enr_article& offre, double cout, double prix,
                               std::string& erreur, double& reste) {
  // Padded to exactly 15 characters because the two special codes compared below carry their
  // trailing blanks.
  const std::string reference = txt::left(txt::pad_right(offre.reference, 15), 15);
  const bool gratuit = reference == code_article_gratuit;
  const bool achat = reference == code_bon_achat;
  double pris = 0;
  const auto fait = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
    const double sur_fiche = points_fiche_module7(f);
    // Returning false leaves the card as it was, which comes back as inchangee and is reported as
    // pas_assez.
    if (sur_fiche < cout) return false;
    // With 250 points on the card and a cost of 100, an all-points purchase voucher takes 250 and
    // leaves 0; any other offer takes 100 and leaves 150.
    pris = achat && offre_tous_points(offre) ? sur_fiche : cout;
    reste = sur_fiche - pris;
    ecrit_points_module7(f, reste);
    return true;
  });
  if (fait == GES_CLI::Modification::inchangee) return CadeauPoints::pas_assez;
  if (fait != GES_CLI::Modification::ecrite) return CadeauPoints::non_ecrit;
  // A purchase voucher ignores the price passed in: 250 points at a value of 0.05 make 12.5.
  if (achat) prix = txt::val(txt::mid(CAIS_INI::lit_parametre(2024), 10)) * pris;
  std::string description = txt::trim(offre.designation) + "|" + std::to_string(offre.no_composition) + "{" + reference;
  if (!gratuit) description += "}" + formate_montant(prix, g.format_montant);
  if (!cree_bon_reduction(description, erreur)) {
    // Adds the points to what the card holds now rather than restoring the earlier balance, so a
    // change made by another post meanwhile is kept.
    GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
      ecrit_points_module7(f, points_fiche_module7(f) + pris);
      return true;
    });
    return CadeauPoints::bon_non_cree;
  }
  return CadeauPoints::cree;
}

}  // namespace Module7
