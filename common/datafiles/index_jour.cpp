/*
 * Keeps one record per business day, found by scanning from record 2 up to the count held in
 * record 1. Writers go through `change_jour`, which opens the shared channel, holds the file lock
 * from the search to the last write, then closes. Readers use a handle of their own and take no
 * lock, so they neither disturb the channel nor set the text given by `erreur`.
 */
#include "common/datafiles/index_jour.h"

#include <algorithm>
#include <functional>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"

namespace index_jour {

namespace {

recfile::File canal_99;
// Holds the last failure of a write or of the opening; a later success does not clear it.
std::string derniere_erreur;

bool echec() {
  derniere_erreur = canal_99.error();
  return false;
}

}  // namespace

const std::string& erreur() { return derniere_erreur; }

enr_index_jour vide_jour() { return enr_index_jour{}; }

bool ouvre_index_jours() {
  canal_99.close();
  if (!canal_99.open(fichier_donnees(nom_index_jours), enr_index_jour::size)) return echec();
  if (canal_99.size_bytes() > 300) return true;
  auto verrou = canal_99.lock();
  if (!verrou.owns()) return echec();
  // The size is tested again under the lock, because another post may have written the header
  // since the first test; a blank one would then reset its day count to 0.
  if (canal_99.size_bytes() <= 300 && !vide_jour().write(canal_99, 1)) return echec();
  return true;
}

namespace {

// The day's record, added when absent, changed by `change` and written back under the lock.
bool change_jour(std::string_view date, const std::function<void(enr_index_jour&)>& change) {
  if (!ouvre_index_jours()) return false;
  bool ok = false;
  {
    auto verrou = canal_99.lock();
    if (!verrou.owns()) {
      echec();
    } else {
      enr_index_jour tete = enr_index_jour::read(canal_99, 1);
      long d = 0;
      for (long k = 1; k <= tete.nombre_jours; ++k) {
        // `date` must be exactly ten characters: a longer one would match no stored day and add a
        // new record at each call.
        if (txt::left(enr_index_jour::read(canal_99, k + 1).date, 10) == date) {
          d = k;
          break;
        }
      }
      ok = true;
      if (d == 0) {
        d = tete.nombre_jours + 1L;
        // Only the count changes in the header's stored bytes. With 3 days counted, d becomes 4,
        // the header takes 4 and the blank day goes to record 5.
        std::string octets = canal_99.read(1);
        rec::put(octets, &enr_index_jour::nombre_jours, static_cast<int32_t>(d));
        enr_index_jour jour = vide_jour();
        jour.date = std::string(date);
        ok = canal_99.write(1, octets) && jour.write(canal_99, d + 1);
      }
      if (ok) {
        enr_index_jour jour = enr_index_jour::read(canal_99, d + 1);
        change(jour);
        ok = jour.write(canal_99, d + 1);
      }
      if (!ok) echec();
    }
  }
  canal_99.close();
  return ok;
}

}  // namespace

bool note_jour(std::string_view date, int32_t premiere, int32_t derniere, std::string_view texte) {
  return change_jour(date, [&](enr_index_jour& jour) {
    jour.premiere_ligne = premiere;
    jour.derniere_ligne = derniere;
    if (!txt::trim(texte).empty()) jour.texte = std::string(texte);
  });
}

// A day that was absent before keeps its record and its place in the count; only its contents are
// emptied.
bool retablit_jour(std::string_view date, const enr_index_jour* avant) {
  return change_jour(date, [&](enr_index_jour& jour) {
    jour.premiere_ligne = avant ? avant->premiere_ligne : 0;
    jour.derniere_ligne = avant ? avant->derniere_ligne : 0;
    jour.texte = avant ? avant->texte : std::string();
  });
}

bool lit_jour(std::string_view date, enr_index_jour& jour) {
  const std::string chemin = fichier_donnees(nom_index_jours);
  if (!recfile::exists_at_least(chemin, enr_index_jour::size + 1)) return false;
  recfile::File f;
  if (!f.open(chemin, enr_index_jour::size)) return false;
  // The count is limited to the day records really present, so a header ahead of the file leads to
  // no read past its end.
  const long jours = std::min<long>(enr_index_jour::read(f, 1).nombre_jours, f.count() - 1);
  // The latest days lie at the end: the search runs backwards.
  for (long k = jours; k >= 1; --k) {
    enr_index_jour j = enr_index_jour::read(f, k + 1);
    if (txt::left(j.date, 10) != date) continue;
    if (f.read_failed()) return false;
    jour = std::move(j);
    return true;
  }
  return false;
}

bool dernier_jour_clos_avant(std::string_view avant, enr_index_jour& jour) {
  const std::string limite = dates::key(txt::left(avant, 10));
  const std::string chemin = fichier_donnees(nom_index_jours);
  if (limite.empty() || !recfile::exists_at_least(chemin, enr_index_jour::size + 1)) return false;
  recfile::File f;
  if (!f.open(chemin, enr_index_jour::size)) return false;
  const long jours = std::min<long>(enr_index_jour::read(f, 1).nombre_jours, f.count() - 1);
  std::string meilleure;
  // Days lie in the order they were first noted, not by date, so the scan cannot stop at the first
  // closed day and keeps the greatest key below the limit. `jour` may already be overwritten when
  // a failed read makes the result false.
  for (long k = jours; k >= 1; --k) {
    enr_index_jour j = enr_index_jour::read(f, k + 1);
    const std::string cle = dates::key(txt::left(j.date, 10));
    if (cle.empty() || cle >= limite || cle <= meilleure || txt::left(j.texte, 1) != "Z") continue;
    meilleure = cle;
    jour = std::move(j);
  }
  return !meilleure.empty() && !f.read_failed();
}

}  // namespace index_jour
