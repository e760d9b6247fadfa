#include "common/stores/m_switchi.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"

namespace m_switchi {

namespace {

constexpr int longueur_entete = 24;
constexpr int longueur_switchs = 1000;

recfile::File& fichier() {
  static recfile::File f;
  return f;
}

std::string& memoire() {
  static std::string m(longueur_switchs, ' ');
  return m;
}

// The switches as this process last read or wrote them in the file: a switch of the memory copy
// that differs from it was changed here, and only such a switch is written back.
std::string& base() {
  static std::string b(longueur_switchs, ' ');
  return b;
}

// The file the memory copy was last read from or written to, as it was then: another program's
// save changes it, and the switches not changed here are read again at their next use.
struct Empreinte {
  bool existe = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t taille = 0;
  int64_t modifie_ns = 0, change_ns = 0;
  bool operator==(const Empreinte&) const = default;
};
Empreinte empreinte_de(const std::string& chemin) {
  struct stat st {};
  if (chemin.empty() || ::stat(chemin.c_str(), &st) != 0) return {};
  return {true,
          st.st_dev,
          st.st_ino,
          st.st_size,
          st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
          st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}
struct Etat {
  std::string chemin;
  Empreinte empreinte;
  std::chrono::steady_clock::time_point vu{};
};
Etat& etat() {
  static Etat e;
  return e;
}
constexpr auto intervalle_relecture = std::chrono::milliseconds(250);

void retient(const std::string& zone) {
  memoire() = zone;
  base() = zone;
  etat().chemin = fichier().path();
  etat().empreinte = empreinte_de(etat().chemin);
  etat().vu = std::chrono::steady_clock::now();
}

// The switches of record 1, NULs read as blanks.
std::string zone_de(const std::string& r) {
  std::string zone = r.substr(longueur_entete, longueur_switchs);
  zone.resize(longueur_switchs, ' ');
  for (char& c : zone)
    if (c == '\0') c = ' ';
  return zone;
}

// Another program's save read into the memory copy, but for the switches changed here; looked at
// once a quarter second at most unless `toujours`.
void relit_si_change(bool toujours = false) {
  Etat& e = etat();
  if (e.chemin.empty()) return;
  const auto maintenant = std::chrono::steady_clock::now();
  if (!toujours && maintenant - e.vu < intervalle_relecture) return;
  e.vu = maintenant;
  const Empreinte empreinte = empreinte_de(e.chemin);
  if (!empreinte.existe || empreinte == e.empreinte) return;
  // Only the file saved in place by another program is followed; a file put in its place (a
  // restore, another folder under the same name) is read at the next load.
  if (empreinte.dev != e.empreinte.dev || empreinte.ino != e.empreinte.ino) return;
  recfile::note_lecture(e.chemin);
  std::ifstream in(e.chemin, std::ios::binary);
  std::string r(enr_switchs::size, '\0');
  in.read(r.data(), static_cast<std::streamsize>(r.size()));
  // A damaged or cut file is judged at the next load, not read here.
  if (in.gcount() != static_cast<std::streamsize>(r.size()) || !txt::starts_with(r, "#INIT#")) return;
  const std::string fichier_lu = zone_de(r);
  std::string& m = memoire();
  for (size_t i = 0; i + 1 < longueur_switchs; i += 2)
    if (m.compare(i, 2, base(), i, 2) == 0) m.replace(i, 2, fichier_lu, i, 2);
  base() = fichier_lu;
  e.empreinte = empreinte;
}

std::string entete_neuf() {
  dates::DateTime t = dates::now();
  return "#INIT#" + dates::stamp_date(t.date) + dates::stamp_time(t);
}

// The whole number two characters of a switch hold; 0 for blanks.
long long valeur_switch(std::string_view champ) { return std::llround(txt::val(champ)); }

bool porte_des_donnees(std::string_view zone) {
  for (char c : zone)
    if (c != ' ' && c != '\0') return true;
  return false;
}

// Switches hold signed numbers of two characters: anything else is not a switch field.
bool zone_lisible(std::string_view zone) {
  for (char c : zone)
    if (c != ' ' && c != '\0' && c != '-' && c != '.' && (c < '0' || c > '9')) return false;
  return true;
}

// `lignes` as reparation::lignes_journal_ventes gives them (-1: the journal cannot be read).
void signale_une_fois_perdu(long lignes) {
  static bool fait = false;
  if (fait) return;
  fait = true;
  const std::string journal =
      lignes < 0
          ? "le journal des ventes ne peut pas être lu : rien ne dit que c'est un nouveau dossier"
          : "le journal des ventes contient " + std::to_string(lignes) + " ligne(s) : ce n'est pas un nouveau dossier";
  signale_reparation("Le fichier des réglages " + std::string(nom_fichier_switchs) + " est absent ou vide alors que " +
                     journal +
                     ". Il n'est pas recréé par défaut : restaurez-le de la dernière sauvegarde de ce dossier.");
}

}  // namespace

bool ouvre_switchs() {
  recfile::File& f = fichier();
  if (!f.open(fichier_donnees(nom_fichier_switchs), enr_switchs::size)) return false;
  std::string r = f.read(1);
  if (txt::starts_with(r, "#INIT#")) {
    // Cut inside its record, the settings past the cut would read blank and be saved so.
    if (f.size_bytes() < enr_switchs::size)
      reparation::signale_dommage(f.path(), nom_fichier_switchs,
                                  "il est coupé à " + std::to_string(f.size_bytes()) + " octets sur " +
                                      std::to_string(enr_switchs::size),
                                  "Les réglages au-delà de la coupure sont lus à blanc : vérifiez les options de la caisse.");
    return true;
  }
  std::string zone = r.substr(longueur_entete);
  // Only an empty file is new: a damaged one is copied beside and told before it is rewritten.
  if (f.size_bytes() > 0 && porte_des_donnees(zone) && zone_lisible(zone)) {
    for (char& c : zone)
      if (c == '\0') c = ' ';
    reparation::signale_dommage(f.path(), nom_fichier_switchs, "son en-tête est illisible",
                                "Son en-tête est réécrit, les réglages sont conservés.");
    return f.write(1, entete_neuf() + zone);
  }
  // Missing or emptied beside a journal that has sales, the settings are lost, not new: they are
  // not made anew by default.
  if (f.size_bytes() == 0) {
    if (const long lignes = reparation::lignes_journal_ventes(); lignes != 0) {
      signale_une_fois_perdu(lignes);
      f.close();
      return false;
    }
  }
  if (f.size_bytes() > 0)
    reparation::signale_dommage(f.path(), nom_fichier_switchs, "il ne contient pas de réglages lisibles",
                                "Il est recréé avec les réglages par défaut : vérifiez les options de la caisse.");
  zone.assign(longueur_switchs, ' ');
  zone.replace(2 * 44, 2, "1 ");
  return f.write(1, entete_neuf() + zone);
}

bool charge_switchs() {
  bool ok = ouvre_switchs();
  if (ok) retient(zone_de(fichier().read(1)));
  fichier().close();
  return ok;
}

int lit_switch(int n) {
  if (n < 0 || n >= nombre_switchs) return 0;
  relit_si_change();
  return static_cast<int>(valeur_switch(std::string_view(memoire()).substr(2 * static_cast<size_t>(n), 2)));
}

namespace {

// Switch n's two characters for the value v.
std::string texte_switch(double v) { return (std::to_string(std::llround(v)) + "  ").substr(0, 2); }

}  // namespace

void ecrit_switch(int n, double v) {
  if (n < 0 || n >= nombre_switchs) return;
  // The file as it is now first: a value set here that another program changed since this one
  // read it is a change, and the save writes it.
  relit_si_change(true);
  memoire().replace(2 * static_cast<size_t>(n), 2, texte_switch(v));
}

void Lus::ecrit_switch(int n, double v) const {
  if (n < 0 || n >= nombre_switchs) return;
  // Compared as numbers, as lit_switch gives them: a blank switch shown as 0 is left blank.
  if (copie_.size() >= static_cast<size_t>(2 * n + 2) &&
      valeur_switch(std::string_view(copie_).substr(2 * static_cast<size_t>(n), 2)) == std::llround(v))
    return;
  m_switchi::ecrit_switch(n, v);
}

bool sauve_switchs() {
  bool ok = ouvre_switchs();
  if (ok) {
    // Read again under the file's lock: the switches another program saved since this one read
    // them stay as it saved them; only those changed here are written.
    const recfile::File::Lock verrou = fichier().lock();
    ok = verrou.owns();
    if (ok) {
      const std::string r = fichier().read(1);
      std::string zone = zone_de(r);
      const std::string& m = memoire();
      // The memory copy read from another file (another folder, a file put in its place) says
      // nothing of what changed in this one: it is written whole, as before.
      const Empreinte ici = empreinte_de(fichier().path());
      const bool meme_fichier =
          etat().chemin == fichier().path() && ici.dev == etat().empreinte.dev && ici.ino == etat().empreinte.ino;
      for (size_t i = 0; i + 1 < longueur_switchs; i += 2)
        if (!meme_fichier || m.compare(i, 2, base(), i, 2) != 0) zone.replace(i, 2, m, i, 2);
      ok = fichier().write(1, r.substr(0, longueur_entete) + zone);
      if (ok) retient(zone);
    }
  }
  fichier().close();
  return ok;
}

const std::string& switchs() { return memoire(); }

}  // namespace m_switchi
