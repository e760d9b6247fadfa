/*
 * Keeps two record files, one for the address zones and one for the customers' address values,
 * both with a header in record 1 that holds the count of items. Item n is in record n + 1, and
 * adding one writes the item before raising the count. The files are opened on first use, and a
 * header without its "#INIT#" mark is rewritten with a count that covers the records already
 * there. A customer's values are held in one text as "{01}value{02}value{{", which the last
 * functions build, take apart or search for one zone.
 */
#include "common/customers/Module6.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"

namespace Module6 {

namespace {

// Both files are shared by the functions below; opening one again closes it first.
recfile::File zones;
recfile::File fiches;

std::string entete_neuf() {
  const dates::DateTime t = dates::now();
  return "#INIT#" + dates::stamp_date(t.date) + ":" + dates::stamp_time(t);
}

}  // namespace

bool ouvre_zones_adresse() {
  zones.close();
  if (!zones.open(recfile::resolve(fichier_donnees(nom_zones_adresse)), enr_liste_parametres::size)) return false;
  // `lit_zone` would open the file itself if it were closed, so this reading must come after the
  // successful open above.
  if (txt::starts_with(lit_zone(1).texte, "#INIT#")) return true;
  const bool garde_zones = zones.count() > 1;
  if (garde_zones)
    signale_reparation("Fichier " + std::string(nom_zones_adresse) +
                       " : en-tête endommagé réécrit, les zones d'adresse sont conservées.");
  enr_liste_parametres entete;
  entete.texte = entete_neuf();
  // With 6 records there are 5 zones: the count becomes 5 and the next zone goes to record 7. In a
  // new file the count is 1, for the default zone written to record 2 below.
  const long enregistres = zones.count() - 1;
  // The zones held are all in use: the count covers them, so a new zone takes the next record.
  entete.numero_liste = garde_zones ? static_cast<int32_t>(enregistres) : 1;
  if (!ecrit_zone(1, entete)) return false;
  if (garde_zones) return true;
  enr_liste_parametres e;
  e.texte = zone_defaut;
  return ecrit_zone(2, e);
}

recfile::File& fichier_zones_adresse() {
  // A failed opening is not reported here, so a caller that depends on the file tests is_open, as
  // `ajoute_compte_module6` does.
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

bool ouvre_fiches_adresse() {
  fiches.close();
  if (!fiches.open(recfile::resolve(fichier_donnees(nom_fiches_adresse)), enr_adresse::size)) return false;
  if (txt::starts_with(lit_fiche_adresse(1).sceau, "#INIT#")) return true;
  // Records past the header belong to customers: a new count below them would hand them out again.
  const long enregistres = fiches.count() - 1;
  if (enregistres > 0)
    signale_reparation("Fichier " + std::string(nom_fiches_adresse) +
                       " : en-tête endommagé réécrit, les zones des clients sont conservées.");
  enr_adresse entete;
  // An empty file has no record, which makes `enregistres` -1; the count is then held at 0.
  entete.nombre_1 = static_cast<int32_t>(std::max(0L, enregistres));
  entete.sceau = entete_neuf();
  return ecrit_fiche_adresse(1, entete);
}

recfile::File& fichier_fiches_adresse() {
  if (!fiches.is_open()) ouvre_fiches_adresse();
  return fiches;
}

enr_adresse lit_fiche_adresse(long enregistrement) {
  return enr_adresse::decode(fichier_fiches_adresse().read(enregistrement));
}

bool ecrit_fiche_adresse(long enregistrement, const enr_adresse& e) {
  return fichier_fiches_adresse().write(enregistrement, e.encode());
}

void ferme_fiches_adresse() { fiches.close(); }

namespace {

// Appends `item` after the count at `position` of record 1, under the file's lock: the item is
// written before the count that publishes it. 0 when `plafond` items are already counted.
long ajoute_compte_module6(recfile::File& f, int position, const std::function<std::string(long)>& item,
                           long plafond) {
  // -1 means a failure, which callers can tell from 0, the full file.
  if (!f.is_open()) return -1;
  auto verrou = f.lock();
  if (!verrou.owns()) return -1;
  // The header is read under the lock, so the count includes items added by others before it was
  // obtained.
  std::string entete = f.read(1);
  const long n = recfile::get_i32(entete, position);
  // A `plafond` of 0 sets no limit.
  if (plafond > 0 && n >= plafond) return 0;
  // With 5 items counted, item 6 goes to record 7 and the count then becomes 6. If this write
  // fails the count stays at 5, and the next call uses record 7 again.
  if (!f.write(n + 2, item(n + 1)) || !f.flush()) return -1;
  recfile::put_i32(entete, position, static_cast<int32_t>(n + 1));
  if (!f.write(1, entete) || !f.flush()) return -1;
  return n + 1;
}

}  // namespace

long ajoute_zone(const std::function<std::string(long)>& ligne, long plafond) {
  return ajoute_compte_module6(
      fichier_zones_adresse(), rec::offset_of(&enr_liste_parametres::numero_liste),
      [&](long n) {
        enr_liste_parametres e;
        e.texte = ligne(n);
        return e.encode();
      },
      plafond);
}

long ajoute_fiche_adresse(int32_t proprietaire) {
  enr_adresse e;
  // The same field holds the owner in a customer's record and the count in record 1.
  e.nombre_1 = proprietaire;
  return ajoute_compte_module6(
      fichier_fiches_adresse(), rec::offset_of(&enr_adresse::nombre_1), [&](long) { return e.encode(); }, 0);
}

std::map<int, std::string> lit_valeurs(const std::string& texte) {
  std::map<int, std::string> valeurs;
  std::string t = txt::trim(texte);
  if (t.empty() || txt::starts_with(t, "{{") || static_cast<unsigned char>(t[0]) < 32) return valeurs;
  while (txt::starts_with(t, "{") && !txt::starts_with(t, "{{") && t.size() > 4) {
    const int zone = static_cast<int>(txt::val(t.substr(1, 2)));
    // "{01}Paris{02}75{{" gives "Paris" for zone 1 and "75" for zone 2, then stops at "{{". The
    // search starts at 4, just after the tag, and a value with no "{" after it is not kept.
    const size_t fin = t.find('{', 4);
    if (fin == std::string::npos) break;
    valeurs[zone] = t.substr(4, fin - 4);
    t = t.substr(fin);
  }
  return valeurs;
}

std::string texte_valeurs(const std::map<int, std::string>& valeurs) {
  std::string t;
  for (const auto& [zone, valeur] : valeurs) {
    // A "{" would end the value early and shift every later zone: it is kept as "(".
    const std::string v = txt::replace(txt::trim(valeur), "{", "(");
    if (zone < 1 || zone > 99 || v.empty()) continue;
    const std::string entree = "{" + txt::zeros(zone, 2) + "}" + v;
    // The 2 leaves room for the closing "{{". The map runs in rising zone order, so once an entry
    // does not fit, the higher zones are left out as well.
    if (txt::len(t) + txt::len(entree) + 2 > longueur_valeurs) break;
    t += entree;
  }
  return t + "{{";
}

std::string valeur_zone(const std::string& texte, int zone) {
  if (zone < 0 || zone > 99) return "";
  // The tag has two digits, so zone 7 is looked for as "{07}".
  const std::string balise = "{" + txt::zeros(zone, 2) + "}";
  const size_t debut = texte.find(balise);
  if (debut == std::string::npos) return "";
  const size_t valeur = debut + balise.size();
  const size_t fin = texte.find('{', valeur);
  // Without a later "{" the value runs to the end of the text, which `lit_valeurs` would drop.
  return txt::rtrim(texte.substr(valeur, fin == std::string::npos ? std::string::npos : fin - valeur));
}

std::string zone_client(int32_t lien, int zone) {
  // The call that opens the file comes before `fiches` is used directly. Link n is record n + 1,
  // so a link beyond the last record gives an empty text.
  if (lien <= 0 || !fichier_fiches_adresse().is_open() || lien + 1 > fiches.count()) return "";
  return valeur_zone(lit_fiche_adresse(lien + 1L).texte, zone);
}

}  // namespace Module6
