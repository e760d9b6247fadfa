/*
 * Keeps one shared handle on the depot sale file, through which articles are read or marked as
 * sold, and opens it on demand. Article k lives in record k + 1, and k below 1 is refused.
 */
#include "till/article_tools/depocc.h"

#include "common/base/globals.h"
#include "common/base/text.h"

namespace depocc {

namespace {

recfile::File& fichier_depocc() {
  static recfile::File f;
  return f;
}

}  // namespace

bool ouvre_depot_vente() {
  recfile::File& f = fichier_depocc();
  f.close();
  return f.open(fichier_donnees(nom_depot_vente), enr_article_depot::size);
}

recfile::File& fichier_depot_vente() {
  if (!fichier_depocc().is_open()) ouvre_depot_vente();
  return fichier_depocc();
}

enr_article_depot lit_article_depot(int32_t k) {
  if (k < 1) return {};
  return enr_article_depot::read(fichier_depot_vente(), k + 1);
}

std::string reference_depot(int32_t k) {
  recfile::File& f = fichier_depot_vente();
  if (k < 1 || k + 1 > f.count()) return {};
  return txt::pad_right(enr_article_depot::read(f, k + 1).reference, 15);
}

Vente enregistre_vente(int32_t k, double prix_vente, double prix_achat, const std::string& date) {
  recfile::File& f = fichier_depot_vente();
  // Locked before the read, so the sold check and the write work on the same state of the record.
  auto verrou = f.lock();
  if (!verrou.owns() || k < 1 || k + 1 > f.count()) return Vente::echec;
  enr_article_depot a = enr_article_depot::read(f, k + 1);
  // A filled sale date means already sold: nothing is written, and the earlier prices and date
  // stay.
  if (!txt::trim(a.date_vente).empty()) return Vente::deja_vendu;
  a.prix_vente = prix_vente;
  a.prix_achat = prix_achat;
  a.date_vente = date;
  return a.write(f, k + 1) ? Vente::vendu : Vente::echec;
}

}  // namespace depocc
