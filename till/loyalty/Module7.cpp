#include "till/loyalty/Module7.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/CBEAN13.h"

namespace Module7 {

namespace {

recfile::File canal_98_module7;
recfile::File canal_146_module7;

// Everything before the first `sep` stays in `texte`; what follows it is returned ("" when absent).
std::string coupe_module7(std::string& texte, const std::string& sep) {
  const int p = txt::instr(texte, sep);
  if (p == 0) return "";
  std::string suite = txt::mid(texte, p + txt::len(sep));
  texte = txt::left(texte, p - 1);
  return suite;
}

}  // namespace

bool ouvre_offres_fidelite() {
  canal_98_module7.close();
  return canal_98_module7.open(fichier_donnees(nom_offres), enr_article::size);
}

recfile::File& fichier_offres() { return canal_98_module7; }

void charge_offres_fidelite() {
  g.offres_auto.clear();
  if (ouvre_offres_fidelite()) {
    const int32_t nombre = enr_article::read(canal_98_module7, 1).nb_fiches;
    for (int32_t k = 1; k <= nombre; ++k) {
      const enr_article offre = enr_article::read(canal_98_module7, k + 1);
      if (offre.stock <= 0 || offre.premier_tarif == 0) continue;
      g.offres_auto = txt::zeros(static_cast<long>(offre.stock), 9) + ":" + txt::zeros(k, 5) + "|" + g.offres_auto;
    }
  }
  canal_98_module7.close();
}

bool ouvre_bons_reduction() {
  canal_146_module7.close();
  if (!canal_146_module7.open(fichier_donnees(nom_bons_reduction), enr_article::size)) return false;
  g.fiche_bon_reduction = enr_article::read(canal_146_module7, 1);
  return true;
}

recfile::File& fichier_bons_reduction() { return canal_146_module7; }

bool cree_bon_reduction(std::string description, std::string& erreur) {
  double montant = 0;
  if (txt::instr(description, "}") > 0) montant = txt::val(coupe_module7(description, "}"));
  const std::string reference = coupe_module7(description, "{");
  double validite = txt::val(coupe_module7(description, "|"));
  if (validite < 1) validite = 365;

  canal_146_module7.close();
  if (!canal_146_module7.open(fichier_donnees(nom_bons_reduction), enr_article::size)) {
    erreur = "le fichier des bons de réduction ne peut pas être ouvert";
    return false;
  }
  recfile::File::Lock verrou = canal_146_module7.lock();
  if (!verrou.owns()) {
    erreur = "le fichier des bons de réduction est occupé par un autre poste";
    return false;
  }
  enr_article entete = enr_article::read(canal_146_module7, 1);
  const int32_t n = entete.nb_fiches + 1;
  entete.nb_fiches = n;
  entete.zone_109 = entete.zone_109 + 1 > 99900 ? 0 : entete.zone_109 + 1;

  const dates::Date aujourd_hui = dates::now().date;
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
  return true;
}

}  // namespace Module7
