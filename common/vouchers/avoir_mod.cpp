/*
 * Records payment-card movements in a counted file and builds the 13-digit codes of customer
 * cards. The functions share one file object, and each operation reopens it before use. Adding and
 * archiving close it again on every path, whereas reading leaves it open for the caller. Appending
 * and archiving work under the file's lock, so the count and the records stay in step between
 * posts.
 */
#include "common/vouchers/avoir_mod.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/CBEAN13.h"

namespace avoir_mod {

namespace {
recfile::File canal_111;

// The movements of the open file: the count of record 1, bounded by the whole records present.
long nombre_mouvements_avoir_mod() {
  if (canal_111.count() == 0) return 0;
  // Record 1 is not a movement, hence the minus one. A stored count of 12 in a file of 9 records
  // gives 8, which keeps the loops from reading past the end.
  return std::min<long>(rec::get(canal_111.read(1), &enr_mouvement_stock::poste_ou_suivant), canal_111.count() - 1);
}
}  // namespace

recfile::File& fichier_cartes_paiement() { return canal_111; }

bool ouvre_cartes_paiement() {
  canal_111.close();
  return canal_111.open(fichier_donnees(nom_cartes_paiement), enr_mouvement_stock::size);
}

enr_mouvement_stock mouvement_carte(std::string_view reference, std::string_view nature, double montant,
                                    int32_t client, std::string_view ticket) {
  const dates::DateTime t = dates::now();
  enr_mouvement_stock m;
  m.date_mouvement = dates::format(t.date);
  m.heure_mouvement = dates::hour_minute(t);
  m.reference_article = std::string(reference);
  // User 3 on post 1 with nature "CR" gives "0301CR".
  m.emplacement = txt::zeros(g.utilisateur_courant, 2) + txt::zeros(g.num_poste, 2) + std::string(nature);
  m.quantite_mouvement = 1;
  m.prix_mouvement = montant;
  m.poste_ou_suivant = client;
  m.utilisateur_mouvement = 0;
  m.motif = std::string(ticket);
  return m;
}

bool ajoute_mouvement(const enr_mouvement_stock& m, std::string& erreur) {
  if (!ouvre_cartes_paiement()) {
    erreur = canal_111.error();
    return false;
  }
  const long n = canal_111.append_counted(position_compte_mouvements, m.encode());
  const bool ok = n > 0 && canal_111.flush();
  // The error text is taken before close, while it still belongs to the failed step.
  if (!ok) erreur = canal_111.error();
  canal_111.close();
  return ok;
}

std::vector<enr_mouvement_stock> lit_mouvements() {
  std::vector<enr_mouvement_stock> out;
  if (!ouvre_cartes_paiement()) return out;
  const long dernier = nombre_mouvements_avoir_mod();
  for (long k = 1; k <= dernier; ++k) out.push_back(enr_mouvement_stock::decode(canal_111.read(k + 1)));
  return out;
}

bool archive_mouvements(std::string_view reference, std::string& erreur) {
  if (!ouvre_cartes_paiement()) {
    erreur = canal_111.error();
    return false;
  }
  bool ok = true;
  {
    // The inner block ends the lock's life before the file is closed below.
    const recfile::File::Lock verrou = canal_111.lock();
    if (!verrou.owns()) {
      erreur = canal_111.error();
      canal_111.close();
      return false;
    }
    // The count is read under the lock, so movements added by another post up to that moment are
    // included.
    const long dernier = nombre_mouvements_avoir_mod();
    for (long k = 1; k <= dernier && ok; ++k) {
      enr_mouvement_stock m = enr_mouvement_stock::decode(canal_111.read(k + 1));
      if (m.reference_article != reference) continue;
      // The changed reference no longer equals the card's, so a card used again with the same code
      // starts without its old movements.
      m.reference_article = txt::left(m.reference_article, 13) + "--";
      ok = canal_111.write(k + 1, m.encode());
    }
    ok = ok && canal_111.flush();
    if (!ok) erreur = canal_111.error();
  }
  canal_111.close();
  return ok;
}

std::string complete_ean13(std::string douze) {
  // calcule_ean13 leaves its result in g.texte_travail, so the caller's text is saved first and
  // put back afterwards.
  const std::string garde = g.texte_travail;
  CBEAN13::calcule_ean13(douze);
  std::string code = g.texte_travail;
  g.texte_travail = garde;
  return code;
}

// Customer 42 gives "887000000042", whose weighted sum is 49, so the check digit is 1 and the code
// "8870000000421".
std::string code_carte_automatique(int32_t client) { return complete_ean13("887000" + txt::zeros(client, 6)); }

std::string code_carte_proposee(int32_t serie) { return complete_ean13("886000" + txt::zeros(serie, 6)); }

}  // namespace avoir_mod
