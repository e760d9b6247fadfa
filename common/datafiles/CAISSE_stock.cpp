/*
 * Holds three files open between calls: the two stock files and the invoice file of one month at a
 * time. The stock accessors open their file when they find it closed, while the invoice accessor
 * hands back its file as it stands, so ouvre_factures_periode must have been called first. A stock
 * movement is built from the clock and the post's globals in one step and appended in another,
 * which lets a caller adjust it in between.
 */
#include "common/datafiles/CAISSE_stock.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/datafiles/fichier_endommage.h"

namespace CAISSE {

namespace {
recfile::File receptions;
recfile::File multistock;
recfile::File factures;
std::string erreur_factures;
}  // namespace

bool ouvre_receptions() {
  return fichier_endommage::ouvre_avec_entete(receptions, fichier_donnees(nom_receptions), enr_mouvement_stock::size);
}
void ferme_receptions() { receptions.close(); }
recfile::File& fichier_receptions() {
  if (!receptions.is_open()) ouvre_receptions();
  return receptions;
}

bool ouvre_multistock() {
  return fichier_endommage::ouvre_avec_entete(multistock, fichier_donnees(nom_multistock), enr_mouvement_stock::size);
}
void ferme_multistock() { multistock.close(); }
recfile::File& fichier_multistock() {
  if (!multistock.is_open()) ouvre_multistock();
  return multistock;
}

enr_mouvement_stock mouvement_du_poste(std::string_view reference, double quantite, double prix,
                                       std::string_view emplacement, std::string_view motif) {
  // The clock is read once for both fields; two readings around midnight could pair one day's date
  // with the other day's time.
  dates::DateTime maintenant = dates::now();
  enr_mouvement_stock m;
  m.date_mouvement = dates::format(maintenant.date);
  m.heure_mouvement = dates::hour_minute(maintenant);
  m.reference_article = std::string(reference);
  m.emplacement = std::string(emplacement);
  m.quantite_mouvement = static_cast<float>(quantite);
  m.prix_mouvement = prix;
  // In record 1 this same field holds the file's count (offset_nb_mouvements), so a movement must
  // never be written there.
  m.poste_ou_suivant = g.num_poste;
  m.utilisateur_mouvement = static_cast<int16_t>(g.utilisateur_courant);
  m.motif = std::string(motif);
  return m;
}

long ajoute_mouvement_stock(const enr_mouvement_stock& mouvement) {
  return fichier_receptions().append_counted(offset_nb_mouvements, mouvement.encode());
}

std::string nom_factures_periode(std::string_view mmyy) {
  return "W_FX" + std::string(mmyy) + ".wdo";
}

bool ouvre_factures_periode(std::string_view mmyy, bool lecture) {
  // Closing before the month is checked means a refused month leaves no earlier month open behind
  // fichier_factures_periode().
  factures.close();
  erreur_factures.clear();
  // The month becomes part of a file name: only four digits may reach it.
  auto chiffre = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  if (mmyy.size() != 4 || !std::all_of(mmyy.begin(), mmyy.end(), chiffre)) {
    erreur_factures = "Mois de facturation invalide : \"" + std::string(mmyy) + "\"";
    return false;
  }
  const std::string chemin = recfile::resolve(fichier_donnees(nom_factures_periode(mmyy)));
  if (lecture) {
    // A list that only reads makes no file and writes no header: a month without its file
    // counts no invoice, and its first invoice makes it.
    g.fiche_facture = enr_fiche{};
    std::error_code ec;
    // With an error code, exists() returns false instead of throwing, so a path that cannot be
    // examined is treated like a missing month.
    if (!std::filesystem::exists(chemin, ec)) return true;
    if (!factures.open(chemin, enr_fiche::size)) {
      erreur_factures = factures.error();
      return false;
    }
    if (factures.size_bytes() >= enr_fiche::size) g.fiche_facture = enr_fiche::read(factures, 1);
    return true;
  }
  if (!factures.open(chemin, enr_fiche::size)) {
    erreur_factures = factures.error();
    return false;
  }
  if (factures.size_bytes() < 1000) {
    // The lock lasts to the end of this block and covers both the second size test and the header
    // write.
    auto verrou = factures.lock();
    if (!verrou.owns()) {
      erreur_factures = factures.error();
      return false;
    }
    // Another post may have created the header while this one waited.
    if (factures.size_bytes() < 1000) {
      g.fiche_facture.nom = "#INIT#" + dates::stamp_date(dates::now().date);
      g.fiche_facture.nb_fiches = 0;
      if (!g.fiche_facture.write(factures, 1)) {
        erreur_factures = factures.error();
        return false;
      }
    }
  }
  // Read back from the file, so g.fiche_facture holds the header on disk whichever post wrote it.
  g.fiche_facture = enr_fiche::read(factures, 1);
  return true;
}

void ferme_factures_periode() { factures.close(); }
const std::string& erreur_factures_periode() { return erreur_factures; }
recfile::File& fichier_factures_periode() { return factures; }

}  // namespace CAISSE
