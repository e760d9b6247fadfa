/*
 * Keeps settings in files of fixed-size records: record 1 is a header holding the entry count, and
 * entry i sits in record i + 1. Public calls open the store they need through ouvre(), which
 * clears the last error and checks the file for damage, then walk the entries in order. The handle
 * from canal() and the text from erreur() serve both stores, so opening one ends the use of the
 * other. Calls on the per-post store and the listing close it afterwards; reads and writes of the
 * shared store leave it open. normalise_nom() stands apart and touches no file.
 */
#include "common/stores/Module1.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"

namespace Module1 {

namespace {

constexpr int longueur = enr_reglage::size;
constexpr int largeur_cle = 25;

// The stores share one handle: opening either closes the other.
recfile::File& canal() {
  static recfile::File f;
  return f;
}

std::string& erreur() {
  static std::string e;
  return e;
}

// Passing the key through the record's own field gives it the cut and padding of a stored key, so
// a search can compare whole fields with ==.
std::string cle_stockee(std::string_view cle) {
  std::string r;
  rec::put(r, &enr_reglage::cle, cle);
  return std::string(rec::span(r, &enr_reglage::cle));
}

// A key stored with NULs must match the blank-padded one being searched for.
std::string cle_du_record(const std::string& r) {
  std::string k(rec::span(r, &enr_reglage::cle));
  for (char& c : k)
    if (c == '\0') c = ' ';
  return k;
}

// The header's count, kept within the records the file really holds; a count of none before
// records that are there reaches them all.
long nombre_entrees(const recfile::File& f, const std::string& entete) {
  long n = rec::get(entete, &enr_reglage::nombre);
  const long presents = std::max(0L, f.count() - 1);
  // With 5 records in the file, 4 are entries: a header count of 9 or 0 gives 4, a count of 3
  // stays 3.
  if (n > presents || n <= 0) n = presents;
  return n;
}

// Why the open store cannot be read as its writer left it: a size that is not a whole number of
// entries, a count past its entries or none before entries that are there. "" when sound.
std::string dommage(const recfile::File& f) {
  const long taille = f.size_bytes();
  if (taille % longueur != 0)
    return "sa taille (" + std::to_string(taille) + " octets) n'est pas un nombre entier d'entrées de " +
           std::to_string(longueur) + " octets";
  if (taille == 0) return {};
  const long n = rec::get(f.read(1), &enr_reglage::nombre);
  const long presents = f.count() - 1;
  if (n > presents || (n <= 0 && presents > 0))
    return "son en-tête compte " + std::to_string(n) + " entrées pour " + std::to_string(presents) + " présentes";
  return {};
}

// A damaged store is copied beside and told once for this damage; its entries are read as they are.
void signale_dommage(const recfile::File& f) {
  static std::set<std::string> signales;
  const std::string raison = dommage(f);
  // Path, size and reason together identify a damage, since the stores are reopened call after
  // call and would tell it again each time; a file whose size has changed is told anew.
  if (raison.empty() || !signales.insert(f.path() + ":" + std::to_string(f.size_bytes()) + ":" + raison).second) return;
  const std::string nom = std::filesystem::path(f.path()).filename().string();
  reparation::signale_dommage(
      f.path(), nom, raison,
      "ses réglages présents sont lus et gardés, son en-tête est refait à la prochaine écriture.");
}

// On an empty file the header exists only in memory until ecrit() writes it ahead of the first
// entry.
std::string entete(const recfile::File& f) {
  if (f.count() >= 1) return f.read(1);
  enr_reglage neuf;
  return neuf.encode();
}

std::string lit_tel_quel(recfile::File& f, std::string_view cle) {
  std::string k = cle_stockee(cle);
  long n = nombre_entrees(f, entete(f));
  for (long i = 1; i <= n; ++i) {
    std::string r = f.read(i + 1);
    if (cle_du_record(r) == k) return rec::get(r, &enr_reglage::valeur);
  }
  return {};
}

std::string lit(recfile::File& f, std::string_view cle) { return txt::trim(lit_tel_quel(f, cle)); }

bool ecrit(recfile::File& f, std::string_view cle, std::string_view valeur) {
  if (!f.is_open()) return false;
  recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    erreur() = f.error();
    return false;
  }
  std::string k = cle_stockee(cle);
  std::string tete = entete(f);
  // Counted once the lock is held, so an entry another post has just appended is found instead of
  // being added twice.
  long n = nombre_entrees(f, tete);
  for (long i = 1; i <= n; ++i) {
    std::string r = f.read(i + 1);
    if (cle_du_record(r) == k) {
      rec::put(r, &enr_reglage::valeur, valeur);
      if (f.write(i + 1, r)) return true;
      erreur() = f.error();
      return false;
    }
  }
  ++n;
  // The header goes first, then the entry: a fourth entry sets the count to 4 and fills record 5.
  // If the second write adds no record, nombre_entrees() still keeps the count within the records
  // present.
  rec::put(tete, &enr_reglage::nombre, n);
  if (!f.write(1, tete)) return false;
  enr_reglage e;
  e.valeur = std::string(valeur);
  e.fin = std::string(rec::span(tete, &enr_reglage::fin));
  std::string r = e.encode();
  // The 25 stored characters replace the empty key field one for one, so the record keeps its 144
  // bytes.
  r.replace(rec::offset_of(&enr_reglage::cle), largeur_cle, k);
  if (!f.write(n + 1, r)) {
    erreur() = f.error();
    return false;
  }
  return true;
}

bool ouvre(const std::string& chemin) {
  erreur().clear();
  if (canal().open(chemin, longueur)) {
    signale_dommage(canal());
    return true;
  }
  erreur() = canal().error();
  return false;
}

}  // namespace

bool ouvre_reglages() { return ouvre(fichier_donnees(nom_reglages)); }

bool ouvre_reglages_locaux() { return ouvre(fichier_programme(nom_reglages_locaux)); }

const std::string& erreur_reglages() { return erreur(); }

std::vector<std::pair<std::string, std::string>> liste_reglages(bool locaux) {
  std::vector<std::pair<std::string, std::string>> r;
  if (!(locaux ? ouvre_reglages_locaux() : ouvre_reglages())) return r;
  recfile::File& f = canal();
  const long n = nombre_entrees(f, entete(f));
  for (long i = 1; i <= n; ++i) {
    const std::string e = f.read(i + 1);
    r.emplace_back(rec::get(e, &enr_reglage::cle), rec::get(e, &enr_reglage::valeur));
  }
  f.close();
  return r;
}

std::string lit_reglage(std::string_view cle) {
  if (!ouvre_reglages()) return {};
  return lit(canal(), cle);
}

std::string lit_reglage_brut(std::string_view cle) {
  if (!ouvre_reglages()) return {};
  return lit_tel_quel(canal(), cle);
}

bool ecrit_reglage(std::string_view cle, std::string_view valeur) {
  if (!ouvre_reglages()) return false;
  return ecrit(canal(), cle, valeur);
}

std::string lit_reglage_local(std::string_view cle) {
  if (!ouvre_reglages_locaux()) return {};
  std::string v = lit(canal(), cle);
  canal().close();
  return v;
}

bool ecrit_reglage_local(std::string_view cle, std::string_view valeur) {
  if (!ouvre_reglages_locaux()) return false;
  bool ok = ecrit(canal(), cle, valeur);
  canal().close();
  return ok;
}

std::string normalise_nom(std::string_view nom) {
  // Worked on code points, so an accented letter becomes one "_" and not one for each of its
  // bytes.
  std::u32string t = txt::to_u32(txt::trim(txt::lcase(nom)));
  for (char32_t& c : t) {
    bool garde = (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || c == U'_';
    if (!garde) c = U'_';
  }
  if (!t.empty() && t[0] >= U'a' && t[0] <= U'z') t[0] = t[0] - U'a' + U'A';
  // Doubles are merged before the cut to 25, so the limit counts only characters that stay: "Prix
  // / kg" becomes "Prix___kg", then "Prix_kg".
  std::u32string sans_doubles;
  for (char32_t c : t)
    if (!(c == U'_' && !sans_doubles.empty() && sans_doubles.back() == U'_')) sans_doubles += c;
  if (sans_doubles.size() > 25) sans_doubles.resize(25);
  return txt::from_u32(sans_doubles);
}

}  // namespace Module1
