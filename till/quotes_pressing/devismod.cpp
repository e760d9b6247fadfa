/*
 * Stores quotes as fixed-size entries in one file per month and hands out their numbers. Entry k
 * sits in record k + 1, because record 1 holds the entry count in its numero field. Writers take
 * the file's lock, write entries past the count and then raise the count, so readers, who stop at
 * the count, don't meet a half-made entry. Failures leave their text in one shared string, read
 * through erreur(). The two file objects are shared as well, so opening a month replaces the one
 * open before on that object.
 */
#include "till/quotes_pressing/devismod.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"

namespace devismod {

namespace {

constexpr int kLongueurDevis = 256;

// One string for the whole unit; a success does not clear it, so it means something only right
// after a failure.
std::string& erreur_devis() {
  static std::string e;
  return e;
}

// Returns false in every case, so that a caller can record the failure and return it in one
// statement.
bool echec_devis(const recfile::File& f, const std::string& quoi) {
  erreur_devis() = quoi + " (" + recfile::resolve(f.path()) + ")" + (f.error().empty() ? "" : " : " + f.error());
  return false;
}

bool ouvre_devis_sur(recfile::File& f, const std::string& mois) {
  f.close();
  if (f.open(fichier_donnees(nom_fichier_devis(mois)), kLongueurDevis)) return true;
  return echec_devis(f, "Le fichier des devis n'a pas pu être ouvert");
}

// Record 1 with `compte` entries: the header as it stands with its count changed (a new file
// gets a blank one).
bool ecrit_compte_devis(recfile::File& f, long compte) {
  if (f.count() < 1) {
    enr_devis entete;
    entete.numero = static_cast<int32_t>(compte);
    return entete.write(f, 1);
  }
  // Only the count is replaced in the raw record, so its other bytes are written back as they were
  // read.
  std::string octets = f.read(1);
  rec::put(octets, &enr_devis::numero, static_cast<int32_t>(compte));
  return f.write(1, octets);
}

enr_devis entree_neuve_devis(int32_t numero) {
  enr_devis e;
  e.numero = numero;
  return e;
}

// The entry written past the count first, then the count that publishes it.
long alloue_entree_tenue(recfile::File& f, int32_t numero, const Remplit& remplit) {
  // The caller must already hold the file's lock, since the count read here decides where the
  // entry goes. With a count of 3, the entry goes to record 5, the count becomes 4 and 4 is
  // returned. If the second write fails, the entry stays uncounted and the next allocation writes
  // over it.
  const long compte = nombre_entrees(f);
  enr_devis e = entree_neuve_devis(numero);
  if (remplit) remplit(e);
  if (!e.write(f, compte + 2) || !ecrit_compte_devis(f, compte + 1)) {
    echec_devis(f, "Le fichier des devis n'a pas pu être écrit");
    return 0;
  }
  return compte + 1;
}

bool meme_fichier_devis(const recfile::File& a, const recfile::File& b) {
  std::error_code ec;
  // With an error code, a comparison that fails returns false instead of throwing; the paths
  // themselves then decide.
  return std::filesystem::equivalent(a.path(), b.path(), ec) || a.path() == b.path();
}

}  // namespace

std::string cle_mois(const dates::Date& d) { return txt::zeros(d.month, 2) + txt::zeros(d.year % 100, 2); }

std::string nom_fichier_devis(std::string_view mois) {
  // No month chosen yet (a screen opened before the day is set): this month's, where it will write.
  const bool mmaa =
      mois.size() == 4 && std::all_of(mois.begin(), mois.end(), [](char c) { return c >= '0' && c <= '9'; });
  // "0324" gives "wdev0324.wdo". Four digits are the whole test; the month's range is not checked.
  return "wdev" + (mmaa ? std::string(mois) : cle_mois(dates::now().date)) + ".wdo";
}

recfile::File& fichier_devis() {
  static recfile::File f;
  return f;
}

recfile::File& fichier_devis_courant() {
  static recfile::File f;
  return f;
}

bool ouvre_fichier_devis() { return ouvre_devis_sur(fichier_devis(), g.mois_devis); }

bool ouvre_fichier_devis_courant() { return ouvre_devis_sur(fichier_devis_courant(), cle_mois(dates::now().date)); }

bool numero_devis_suivant() {
  long numero = 0;
  // The new number is worked out inside the callback, from the value handed to it at that moment:
  // "41" gives 42. It is kept in a local until the write is known to have worked.
  const bool ok = CAIS_INI::leve_parametre(p_dernier_devis, [&numero](const std::string& actuel) {
    numero = std::lround(txt::val(actuel)) + 1;
    return std::to_string(numero);
  });
  if (!ok) {
    erreur_devis() = CAIS_INI::erreur_parametres();
    return false;
  }
  g.numero_devis = static_cast<int32_t>(numero);
  return true;
}

long nombre_entrees(const recfile::File& f) {
  if (f.count() < 1) return 0;
  // A negative count is read as an empty file, so the loops over entries do not run.
  return std::max<long>(0, enr_devis::read(f, 1).numero);
}

long alloue_entree(recfile::File& f, int32_t numero) {
  auto verrou = f.lock();
  if (!verrou.owns()) {
    echec_devis(f, "Le fichier des devis est occupé par un autre poste");
    return 0;
  }
  return alloue_entree_tenue(f, numero, nullptr);
}

Devis lit_devis(const recfile::File& f, int32_t numero) {
  Devis d;
  const long compte = nombre_entrees(f);
  for (long k = 1; k <= compte; ++k) {
    enr_devis e = enr_devis::read(f, k + 1);
    // The whole file is scanned, as a quote's entries need not be next to each other. If a number
    // has several headers or footers, the last one met is kept.
    if (e.numero != numero) continue;
    if (e.type_enr == "E") {
      d.entete = e;
      d.a_entete = true;
    } else if (e.type_enr == "F") {
      d.pied = e;
      d.a_pied = true;
    } else if (e.type_enr == "L") {
      d.lignes.push_back(e);
    }
  }
  return d;
}

bool reecrit_devis(recfile::File& f, int32_t numero, const std::vector<Remplit>& entrees) {
  auto verrou = f.lock();
  if (!verrou.owns()) return echec_devis(f, "Le fichier des devis est occupé par un autre poste");
  const long compte = nombre_entrees(f);
  std::vector<long> libres;
  for (long k = 1; k <= compte; ++k) {
    enr_devis e = enr_devis::read(f, k + 1);
    // Entries of this number already marked X match too, so slots freed by an earlier rewrite are
    // used again.
    if (e.numero != numero) continue;
    e.type_enr = "X";
    if (!e.write(f, k + 1)) return echec_devis(f, "Le fichier des devis n'a pas pu être écrit");
    libres.push_back(k);
  }
  size_t suivant = 0;
  for (const Remplit& remplit : entrees) {
    // A quote with 5 slots rewritten with 3 entries leaves two as X; with 7, two are added at the
    // end. A reused slot still carries type X and its old fields, so the writer must set the type
    // along with whatever its kind uses. Each writer must be callable here.
    if (suivant < libres.size()) {
      const long k = libres[suivant++];
      enr_devis e = enr_devis::read(f, k + 1);
      remplit(e);
      if (!e.write(f, k + 1)) return echec_devis(f, "Le fichier des devis n'a pas pu être écrit");
    } else if (alloue_entree_tenue(f, numero, remplit) == 0) {
      return false;
    }
  }
  return true;
}

std::vector<Rangee> liste_mois(const recfile::File& f) {
  std::vector<Rangee> rangees;
  std::vector<int32_t> numeros;
  const long compte = nombre_entrees(f);
  for (long k = 1; k <= compte; ++k) {
    const enr_devis e = enr_devis::read(f, k + 1);
    if (e.type_enr == "X") continue;
    size_t r = 0;
    while (r < numeros.size() && numeros[r] != e.numero) ++r;
    // numeros and rangees grow together, so index r names the same quote in both.
    if (r == numeros.size()) {
      numeros.push_back(e.numero);
      rangees.emplace_back();
    }
    Rangee& rangee = rangees[r];
    if (e.type_enr == "E") {
      rangee.date = txt::left(e.reference, 10);
      // Only the header entry fills the number. A quote without one still gets a row, but its
      // number cell is blank and a double click on it does nothing.
      rangee.numero = txt::pad_right(std::to_string(e.numero), 15);
      rangee.montant = txt::left(formate_montant(e.montant, "0.00"), 10);
    } else if (e.type_enr == "F") {
      rangee.nom = txt::trim(txt::left(e.texte, 40));
    }
  }
  return rangees;
}

bool copie_devis(const recfile::File& depuis, recfile::File& vers, int32_t source, int32_t nouveau,
                 const std::string& date) {
  auto verrou_cible = vers.lock();
  if (!verrou_cible.owns()) return echec_devis(vers, "Le fichier des devis est occupé par un autre poste");
  std::optional<recfile::File::Lock> verrou_source;
  // When source and target are one file, the lock taken above covers both, and no second one is
  // asked for.
  if (!meme_fichier_devis(depuis, vers)) {
    verrou_source = const_cast<recfile::File&>(depuis).lock();
    if (!verrou_source->owns()) return echec_devis(depuis, "Le fichier des devis est occupé par un autre poste");
  }
  // Both counts are read once the locks are held. In a file of 10 entries copied onto itself, the
  // scan stops at entry 10 while the copies go to record 12 and on.
  const long compte_source = nombre_entrees(depuis);
  long compte_cible = nombre_entrees(vers);
  bool ok = true;
  for (long k = 1; k <= compte_source && ok; ++k) {
    enr_devis e = enr_devis::read(depuis, k + 1);
    if (e.numero != source || e.type_enr == "F") continue;
    if (e.type_enr == "E") e.reference = date;
    e.numero = nouveau;
    if (e.write(vers, compte_cible + 2)) ++compte_cible;
    else ok = echec_devis(vers, "Le fichier des devis n'a pas pu être écrit");
  }
  // The count is written once, after the loop, even when an entry failed, so the entries copied
  // before the failure are published. A source number with no entry leaves the count as it was and
  // still returns true.
  if (!ecrit_compte_devis(vers, compte_cible)) return echec_devis(vers, "Le fichier des devis n'a pas pu être écrit");
  return ok;
}

const std::string& erreur() { return erreur_devis(); }

}  // namespace devismod
