/*
 * Finds and retires the entries of the key index that tie a code to a customer. Lookups walk the
 * index without its lock, so a position they return may be out of date by the time it is used;
 * retirement therefore takes the lock and tests each entry again. Retiring changes an entry's type
 * and leaves it in place, which keeps the positions of the others valid. Scanning rests on the
 * same lookup, while the proposal of a new code reads the customer records instead.
 */
#include "till/customer_file/codes_carte.h"

#include <algorithm>
#include <functional>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/vouchers/avoir_mod.h"

namespace codes_carte {

namespace {

// Entries 1 to the header's count that the file holds whole.
long nombre_entrees_codes(const recfile::File& index) {
  const long n = rec::get(index.read(1), &enr_index_cle::numero);
  // Record 1 is the header, so a file of 101 records holds at most 100 entries: a header count of
  // 120 gives 100, and an empty file gives 0.
  return std::clamp<long>(n, 0, std::max(0L, index.count() - 1));
}

// Under the index's lock, each entry that `retirer` accepts becomes retired and is written back.
bool retire_entrees_codes(const std::function<bool(long, const enr_index_cle&)>& retirer, std::string& erreur) {
  recfile::File& index = X_CAIS_22::fichier_index();
  if (!index.is_open()) {
    erreur = "Ouverture impossible de l'index des codes : " + index.error();
    return false;
  }
  auto verrou = index.lock();
  if (!verrou.owns()) {
    erreur = "L'index des codes est occupé par un autre poste, réessayez dans un instant.";
    return false;
  }
  const long n = nombre_entrees_codes(index);
  bool ecrit = false;
  for (long i = 1; i <= n; ++i) {
    enr_index_cle e = enr_index_cle::decode(index.read(i + 1));
    // Entries already retired are passed over, so repeating a retirement writes nothing more for
    // them.
    if (e.type == X_CAIS_22::type_carte_retiree || !retirer(i, e)) continue;
    e.type = X_CAIS_22::type_carte_retiree;
    // A failed write stops the pass at once; entries retired before it are not put back, and a new
    // attempt goes on with the rest.
    if (!index.write(i + 1, e.encode())) {
      erreur = "Erreur d'écriture de l'index des codes : " + index.error();
      return false;
    }
    ecrit = true;
  }
  if (ecrit && !index.flush()) {
    erreur = "Erreur d'écriture de l'index des codes : " + index.error();
    return false;
  }
  // Also reached when no entry was accepted: true means that no error occurred, not that something
  // was retired.
  return true;
}

// A card entry counts while its customer exists and is not deleted (older deletions left their
// entries live).
bool client_vivant_codes(int32_t n) {
  // The range is tested first, so a number outside the file's customers is not used to read a
  // record.
  return n >= 1 && n <= GES_CLI::nombre_clients() && !GES_CLI::fiche_supprimee(GES_CLI::lit_fiche_client(n));
}

}  // namespace

Occupant occupant(std::string_view code) {
  Occupant o;
  const std::string t = txt::trim(code);
  if (t.empty()) return o;
  const std::string cle = X_CAIS_22::cle_normalisee("A" + t);
  const recfile::File& index = X_CAIS_22::fichier_index();
  const long n = nombre_entrees_codes(index);
  Occupant autre, retiree;
  // Walks from the newest entry to the oldest. A live card ends the search at once; for the other
  // outcomes the whole index is read, keeping the newest entry of each sort.
  for (long i = n; i >= 1; --i) {
    const enr_index_cle e = enr_index_cle::decode(index.read(i + 1));
    if (X_CAIS_22::compare_cles(cle, e.cle) != 0) continue;
    if (e.type == X_CAIS_22::type_carte_client && client_vivant_codes(e.numero)) return {Usage::carte, e.numero, i};
    // A card whose customer is gone counts as retired here, so its code can be given again.
    if (e.type == X_CAIS_22::type_carte_retiree || e.type == X_CAIS_22::type_carte_client) {
      if (retiree.usage == Usage::libre) retiree = {Usage::retiree, 0, i};
    } else if (autre.usage == Usage::libre) {
      autre = {Usage::autre, 0, i};
    }
  }
  return autre.usage != Usage::libre ? autre : retiree;
}

std::string code_propose() {
  const int32_t nombre = GES_CLI::nombre_clients();
  int32_t plus_haute = 0;
  for (int32_t i = 1; i <= nombre + 1; ++i) {
    const std::string longue = GES_CLI::lit_fiche_client(i).zone_longue;
    if (txt::mid(longue, 76, 6) != "886000") continue;
    // Characters 76 to 81 hold the prefix and 82 to 87 the serial: "886000" followed by "000123"
    // gives 123, so 124 is proposed. Without such a code the first serial is 1.
    plus_haute = std::max(plus_haute, static_cast<int32_t>(txt::val(txt::mid(longue, 82, 6))));
  }
  return avoir_mod::code_carte_proposee(plus_haute + 1);
}

Scan client_scanne(std::string_view code) {
  const std::string t = txt::trim(code);
  const bool badge = txt::starts_with(t, "887000");
  const Occupant o = occupant(t);
  if (o.usage == Usage::carte) return {o.client, false};
  // A code that is neither a live card nor a badge opens the picker, even when the index knows it
  // as an article or a retired card.
  if (!badge) return {0, true};
  // A badge not in the index reads its customer number; a retired one finds nobody.
  if (o.usage != Usage::libre) return {};
  // In "8870000004212" characters 7 to 12 are "000421", so customer number 421 is looked for.
  return {GES_CLI::client_de_numero(txt::val(txt::mid(t, 7, 6))), false};
}

bool retire_carte(long position, std::string_view code, int32_t client, std::string& erreur) {
  const std::string cle = X_CAIS_22::cle_normalisee("A" + txt::trim(code));
  return retire_entrees_codes(
      [&](long i, const enr_index_cle& e) {
        // The position was found before the lock was taken, so type, customer and key must all
        // still match; otherwise the entry is left alone.
        return i == position && e.type == X_CAIS_22::type_carte_client && e.numero == client &&
               X_CAIS_22::compare_cles(cle, e.cle) == 0;
      },
      erreur);
}

bool retire_cles_client(int32_t client, std::string& erreur) {
  return retire_entrees_codes(
      [&](long, const enr_index_cle& e) {
        // The number alone is not enough: entries of other kinds carry one too, so the type must
        // show that it is a customer's.
        return e.numero == client &&
               (e.type == X_CAIS_22::type_carte_client || e.type == X_CAIS_22::type_code_client);
      },
      erreur);
}

}  // namespace codes_carte
