/*
 * Keeps one label format open in a single file handle that `ouvre`, `lit`, `ecrit` and `ferme`
 * share, so opening another format replaces the current one. `ouvre` must succeed before writes
 * can work; without an open format, reads give blank zones and writes return false. Zone k is
 * stored in record k + 1, after the header. `liste` scans the folder through handles of its own
 * and leaves the open format alone, and the highest number it finds is what `cree` needs to name a
 * new file.
 */
#include "till/article_tools/formats_plaque.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/articles/format_etiquettes.h"
#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"

namespace formats_plaque {

namespace {

recfile::File format_51;

// The standard zones in their order of writing: zone, text, size, and the flags set by the write.
struct ZoneStandard {
  int zone;
  const char* contenu;
  int32_t taille;
  int gras, souligne, libelle;  // -1 = left as the previous write left it
};
// The order counts because one record buffer is reused. The caption flag is raised for zone 13 and
// lowered again for zone 15, so the price is printed with its caption and the reference without.
constexpr ZoneStandard kZonesStandard[] = {
    {6, "Zone 002- Désignation", 42, 0, -1, -1},
    {3, "Zone 008- Famille", 30, 1, -1, -1},
    {5, "Ref:", 30, 1, 0, -1},
    {13, "Zone 011- Prix TTC", 50, 1, -1, 1},
    // "Ref:" captions the reference: a second caption would cut a 13-digit code.
    {15, "Zone 003- Reference", 30, 1, -1, 0},
};

constexpr const char* kZonesFixes[] = {
    "001 - Reference article",     "002 - Désignation article",      "003 - Reference Alpha",
    "004 - Prix de vente",         "005 - Prix de vente avec unité", "006 - Fournisseur",
    "007 - Catégorie",             "008 - Code famille",             "009 - Famille",
    "010 - Code + Famille",        "011 - Prix Vente + devise",      "012 - Stock Mini souhaité",
    "013 - Unité",                 "014 - Px vente / Unité",         "015 - Unité calculée",
};
constexpr const char* kZonesSuite[] = {
    "023 - Désignation sur 2 lignes",
    "024 - Prix a l'unité calculé (Px vente a l'unité entre parenthèses)",
    "025 - Détail article 1",
    "026 - Détail article 2",
    "027 - Détail article 3",
    "028 - Détail article 4",
    "029 - Détail article 5",
    "030 - Date du jour",
    "031 - Date [+xxx]",
    "032 - Colisage - Conditionnement",
    "033 - Px Vente / Colisage",
    "034 - Prix Vente + nom devise",
};

// Serves both as the filler of a new file and as the answer for a record that cannot be read, so
// both give size 16 in Arial.
enr_format_plaque zone_vierge() {
  enr_format_plaque e;
  e.taille = 16;
  e.police = "Arial";
  return e;
}

// The header keeps its zero defaults: no barcode and photo mode 0. The first failed write ends the
// creation.
bool initialise(bool standard) {
  enr_format_plaque tete;
  tete.police = "#INIT#" + dates::stamp_date(dates::now().date);
  if (!format_51.write(1, tete.encode())) return false;
  const std::string vierge = zone_vierge().encode();
  for (int n = 2; n <= nb_enregistrements; ++n)
    if (!format_51.write(n, vierge)) return false;
  return !standard || ecrit_zones_standard();
}

// The name is the 20 characters from position 21 of a memo text marked "#I#". Without the mark, or
// with a blank name, criterion 3 reads "Critère N° 3".
std::string nom_critere(int n) {
  std::string nom;
  etapes::etape([&] {
    const enr_memo_long m = bbignote::lit_edition(n);
    if (txt::starts_with(m.texte, "#I#")) nom = txt::trim(txt::mid(m.texte, 21, 20));
  });
  return nom.empty() ? "Critère N° " + std::to_string(n) : nom;
}

}  // namespace

std::string nom_numero(int numero) { return "Wplaq5x1p_" + txt::zeros(numero, 3) + ".wdo"; }

bool ouvre(const std::string& fichier, std::string& alerte) {
  alerte.clear();
  // Closed before the new name is tried, so a failed opening cannot leave later writes going to
  // the previous format.
  format_51.close();
  const std::string nom = fichier.empty() ? nom_standard : fichier;
  if (!format_51.open(recfile::resolve(fichier_donnees(nom)), enr_format_plaque::size)) {
    alerte = "Le format d'étiquettes « " + nom + " » n'a pas pu être ouvert !";
    return false;
  }
  const long octets = format_51.size_bytes();
  if (octets < enr_format_plaque::size) {
    if (!initialise(fichier.empty())) {
      alerte = "Le format d'étiquettes « " + nom + " » n'a pas pu être écrit !";
      return false;
    }
  } else if (octets % enr_format_plaque::size != 0) {
    // The result is still true here, so callers must show `alerte` even on success. For example,
    // 800 bytes is two records of 384 plus 32 bytes over.
    alerte = "Le format d'étiquettes « " + nom + " » n'est pas fait d'enregistrements entiers : il est utilisé tel quel.";
  }
  return true;
}

recfile::File& format_ouvert() { return format_51; }
void ferme() { format_51.close(); }

enr_format_plaque lit(int n) {
  if (!format_51.is_open() || n > format_51.count()) return zone_vierge();
  return enr_format_plaque::decode(format_51.read(n));
}

bool ecrit(int n, const enr_format_plaque& e) { return format_51.is_open() && format_51.write(n, e.encode()); }

std::string nom_affiche() {
  const std::string nom = txt::trim(lit(enregistrement_nom).contenu);
  return nom.empty() ? "Etiquette Standard" : nom;
}

bool ecrit_zones_standard() {
  enr_format_plaque e = zone_vierge();
  bool ok = true;
  for (const ZoneStandard& z : kZonesStandard) {
    e.contenu = z.contenu;
    e.taille = z.taille;
    e.gras = z.gras;
    if (z.souligne >= 0) e.souligne = z.souligne;
    if (z.libelle >= 0) e.libelle = z.libelle;
    // The write stands before `&& ok` so that one failed zone does not stop the following ones
    // from being written.
    ok = ecrit(z.zone + 1, e) && ok;
  }
  return ok;
}

bool reinitialise() {
  bool ok = true;
  for (int k = 1; k <= nb_zones; ++k) {
    enr_format_plaque e = lit(k + 1);
    e.contenu.clear();
    e.taille = e.gras = e.italique = e.souligne = e.libelle = 0;
    ok = ecrit(k + 1, e) && ok;
  }
  // Called before `ok` is tested, so the standard zones are written even if blanking a zone
  // failed.
  return ecrit_zones_standard() && ok;
}

Liste liste() {
  Liste l;
  std::error_code ec;
  // With `ec`, a folder that cannot be opened gives an empty list instead of an exception.
  for (const auto& entree : std::filesystem::directory_iterator(g.chemin_donnees, ec)) {
    const std::string nom = entree.path().filename().string();
    if (!recfile::matches_pattern(nom, motif_nommes)) continue;
    // The digits start at position 11: "Wplaq5x1p_007.wdo" gives 7. The number counts even if the
    // file's name record cannot be read.
    l.plus_grand = std::max(l.plus_grand, static_cast<int>(txt::val(txt::mid(nom, 11))));
    recfile::File f;
    std::string texte;
    if (f.open(entree.path().string(), enr_format_plaque::size) && f.count() >= enregistrement_nom)
      texte = enr_format_plaque::decode(f.read(enregistrement_nom)).contenu;
    l.formats.push_back({txt::left(txt::trim(texte), longueur_nom_liste), nom});
  }
  // Equal names are ordered by file name, so the result does not depend on the order of the
  // directory.
  std::stable_sort(l.formats.begin(), l.formats.end(), [](const FormatNomme& a, const FormatNomme& b) {
    return a.nom != b.nom ? a.nom < b.nom : a.fichier < b.fichier;
  });
  return l;
}

// `plus_grand` must come from a recent `liste`: with 7, the file is number 008. An existing file
// of that name would be opened and renamed, not emptied.
std::string cree(const std::string& nom, int plus_grand, std::string& erreur) {
  const std::string fichier = nom_numero(plus_grand + 1);
  if (!ouvre(fichier, erreur)) return "";
  enr_format_plaque e = lit(enregistrement_nom);
  e.contenu = nom;
  if (!ecrit(enregistrement_nom, e)) {
    erreur = "Le nom du format d'étiquettes n'a pas pu être écrit !";
    return "";
  }
  return fichier;
}

// Entry n must begin with n on three digits, because the designer copies the entry's text into a
// zone. The criteria take 016 to 020.
std::vector<std::string> table_zones() {
  std::vector<std::string> v(std::begin(kZonesFixes), std::end(kZonesFixes));
  for (int n = 1; n <= 5; ++n) v.push_back(txt::zeros(15 + n, 3) + " - " + nom_critere(n));
  v.push_back("021 - Prix H.T.");
  v.push_back("022 - Taux " + g.libelle_taxe);
  v.insert(v.end(), std::begin(kZonesSuite), std::end(kZonesSuite));
  return v;
}

Geometrie lit_geometrie() {
  namespace fe = format_etiquettes;
  Geometrie p;
  // The defaults of 14 and 37 survive when nothing is stored, which a plain read of the value
  // could not tell from a stored zero.
  if (fe::texte_stocke(fe::slot_articles, fe::hauteur)) p.hauteur = fe::valeur(fe::slot_articles, fe::hauteur);
  if (fe::texte_stocke(fe::slot_articles, fe::largeur)) p.largeur = fe::valeur(fe::slot_articles, fe::largeur);
  p.lignes = static_cast<int>(std::lround(fe::valeur(fe::slot_articles, fe::lignes)));
  p.colonnes = static_cast<int>(std::lround(fe::valeur(fe::slot_articles, fe::colonnes)));
  return p;
}

// Rounded for display alone: a height of 25.4 shows as 25 mm, while the geometry keeps its
// decimals.
std::string texte_dimensions(const Geometrie& p) {
  return std::to_string(p.lignes) + " x " + std::to_string(p.colonnes) + " Etiquettes " + g.crlf + "Format : " +
         std::to_string(std::lround(p.hauteur)) + " mm x " + std::to_string(std::lround(p.largeur)) + " mm";
}

}  // namespace formats_plaque
