/*
 * Keeps one shared file of address zones open for the unit. Reads and writes go through
 * fichier_zones_adresse, which opens the file on first use, and opening checks or rebuilds the
 * header before other records matter.
 */
#include "till/customer_accounts/Module6.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"

namespace Module6 {

namespace {

recfile::File zones;

std::string entete_neuf() {
  const dates::DateTime t = dates::now();
  return "#INIT#" + dates::stamp_date(t.date) + ":" + dates::stamp_time(t);
}

}  // namespace

bool ouvre_zones_adresse() {
  zones.close();
  if (!zones.open(recfile::resolve(fichier_donnees(nom_zones_adresse)), enr_liste_parametres::size)) return false;
  // lit_zone reaches the file through the accessor, which would call this function again if the
  // file were closed; the open must therefore come first.
  enr_liste_parametres entete = lit_zone(1);
  if (txt::starts_with(entete.texte, "#INIT#")) return true;
  const bool garde_zones = zones.count() > 1;
  if (garde_zones)
    signale_reparation("Fichier " + std::string(nom_zones_adresse) +
                       " : en-tête endommagé réécrit, les zones d'adresse sont conservées.");
  entete.texte = entete_neuf();
  const long enregistres = zones.count() - 1;
  if (!garde_zones) entete.numero_liste = 1;
  else if (entete.numero_liste < 1 || entete.numero_liste > enregistres) entete.numero_liste = static_cast<int32_t>(enregistres);
  if (!ecrit_zone(1, entete)) return false;
  if (garde_zones) return true;
  enr_liste_parametres e;
  e.texte = zone_defaut;
  return ecrit_zone(2, e);
}

recfile::File& fichier_zones_adresse() {
  if (!zones.is_open()) ouvre_zones_adresse();
  return zones;
}

enr_liste_parametres lit_zone(long enregistrement) {
  return enr_liste_parametres::decode(fichier_zones_adresse().read(enregistrement));
}

bool ecrit_zone(long enregistrement, const enr_liste_parametres& e) {
  return fichier_zones_adresse().write(enregistrement, e.encode());
}

void ferme_zones_adresse() { zones.close(); }

}  // namespace Module6
