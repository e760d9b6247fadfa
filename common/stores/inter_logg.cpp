/*
 * Passes messages between programs through a file of fixed-size records, with a tagged header
 * counting the entries and entry i in record i + 1. lit_message() and ecrit_message() each open
 * the mailbox, find the key and close it again, so they also end an opening made by their caller.
 * cherche_cle() and ajoute_entree() work on the one shared handle and need ouvre_boite() first.
 */
#include "common/stores/inter_logg.h"

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"
#include "platform/sys/modes_prives.h"

namespace inter_logg {

namespace {

constexpr int longueur = enr_message_inter::size;
constexpr int largeur_cle = 15;
// The mailbox carries requests between the programs of the post, whichever user of the group runs them.
constexpr unsigned mode_creation = sys::mode_fichier;

recfile::File& fichier() {
  static recfile::File f;
  return f;
}

int& nombre() {
  static int n = 0;
  return n;
}

int nombre_lu(const recfile::File& f) {
  long n = rec::get(f.read(1), &enr_message_inter::nombre);
  // An empty file gives -1 here, which the last line turns into 0; a header count of 7 in a file
  // of 4 records gives 3.
  long presents = f.count() - 1;
  if (n > presents) n = presents;
  return n < 0 ? 0 : static_cast<int>(n);
}

std::string entete(int n) {
  enr_message_inter e;
  e.cle = "#INIT#";
  e.nombre = n;
  return e.encode();
}

std::string entree_vide() { return enr_message_inter().encode(); }

bool porte_des_entrees(const recfile::File& f) {
  for (long i = 2; i <= f.count(); ++i)
    for (char c : f.read(i))
      if (c != ' ' && c != '\0') return true;
  return false;
}

// A header without its tag: entries past it are kept and counted again; an empty file gets the
// header and the blank entry 1 of a new mailbox.
bool remet_entete(recfile::File& f) {
  if (porte_des_entrees(f)) {
    int n = static_cast<int>(f.size_bytes() / longueur - 1);
    signale_reparation("Fichier " + std::string(nom_boite) + " : en-tête endommagé réécrit, " +
                       std::to_string(n) + " messages conservés.");
    return f.write(1, entete(n));
  }
  // The blank entry goes first and the tag last: if the header write fails, the file still has no
  // tag and the next opening starts over. The count stays 0, so the first message added takes over
  // the blank record 2.
  return f.write(2, entree_vide()) && f.write(1, entete(0));
}

}  // namespace

std::string normalise_cle(std::string_view cle) {
  return txt::ucase(txt::pad_right(txt::trim(cle), largeur_cle));
}

bool ouvre_boite() {
  recfile::File& f = fichier();
  nombre() = 0;
  if (!f.open(fichier_programme(nom_boite), longueur, mode_creation)) return false;
  if (!txt::starts_with(f.read(1), "#INIT#")) {
    recfile::File::Lock verrou = f.lock();
    if (!verrou.owns()) return false;
    // Read again under the lock, as another program may have written the header while this one
    // waited for it.
    if (!txt::starts_with(f.read(1), "#INIT#") && !remet_entete(f)) return false;
  }
  nombre() = nombre_lu(f);
  return true;
}

void ferme_boite() { fichier().close(); }

// The caller must hold the file's lock, as ecrit_message() does, or two programs could take the
// same index.
int ajoute_entree() {
  recfile::File& f = fichier();
  std::string tete = f.read(1);
  int n = nombre_lu(f) + 1;
  rec::put(tete, &enr_message_inter::nombre, n);
  if (!f.write(1, tete) || !f.write(n + 1, entree_vide())) return -1;
  nombre() = n;
  return n;
}

// The comparison is exact, so the key must come from normalise_cle().
int cherche_cle(std::string_view cle_normalisee) {
  recfile::File& f = fichier();
  std::string k;
  rec::put(k, &enr_message_inter::cle, cle_normalisee);
  nombre() = nombre_lu(f);
  for (int i = 1; i <= nombre(); ++i) {
    std::string r = f.read(i + 1).substr(0, largeur_cle);
    for (char& c : r)
      if (c == '\0') c = ' ';
    if (r == k) return i;
  }
  return -1;
}

std::string lit_message(std::string_view cle) {
  if (!ouvre_boite()) return {};
  std::string valeur;
  int i = cherche_cle(normalise_cle(cle));
  if (i > 0) valeur = enr_message_inter::read(fichier(), i + 1).valeur;
  ferme_boite();
  return valeur;
}

bool ecrit_message(std::string_view cle, std::string_view valeur) {
  if (!ouvre_boite()) return false;
  bool ok = false;
  {
    recfile::File::Lock verrou = fichier().lock();
    if (verrou.owns()) {
      std::string k = normalise_cle(cle);
      int i = cherche_cle(k);
      if (i < 0) i = ajoute_entree();
      if (i > 0) {
        // Read back before it is written, so the fields not set here keep what they hold.
        enr_message_inter e = enr_message_inter::read(fichier(), i + 1);
        e.cle = k;
        e.valeur = std::string(valeur);
        ok = e.write(fichier(), i + 1);
      }
    }
  }
  ferme_boite();
  return ok;
}

}  // namespace inter_logg
