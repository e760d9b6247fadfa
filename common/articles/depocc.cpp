/*
 * Gives access to the consignment file through one shared handle, opened on first use, and
 * converts between full and quick codes. Changes to an article go through modifie_article_depot,
 * which holds the file lock from the fresh read to the write; enregistre_vente builds on it.
 * Article k is in record k + 1, as record 1 is the header.
 */
#include "common/articles/depocc.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "common/stores/m_switchi.h"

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

bool modifie_article_depot(int32_t k, const std::function<void(enr_article_depot&)>& modifie) {
  recfile::File& f = fichier_depot_vente();
  auto verrou = f.lock();
  // The count is checked once the lock is held, so the bounds test, the read and the write see the
  // same file.
  if (!verrou.owns() || k < 1 || k + 1 > f.count()) return false;
  enr_article_depot a = enr_article_depot::read(f, k + 1);
  modifie(a);
  return a.write(f, k + 1);
}

Vente enregistre_vente(int32_t k, double prix_vente, double prix_achat, const std::string& date) {
  bool deja_vendu = false;
  const bool ecrit = modifie_article_depot(k, [&](enr_article_depot& a) {
    deja_vendu = !txt::trim(a.date_vente).empty();
    // Returning here leaves the record unchanged but it is still written back, so an article
    // already sold is told apart from a failure. Of two stations selling the same article, the
    // second finds the date filled in and keeps the first sale's prices.
    if (deja_vendu) return;
    a.prix_vente = prix_vente;
    a.prix_achat = prix_achat;
    a.date_vente = date;
  });
  if (!ecrit) return Vente::echec;
  return deja_vendu ? Vente::deja_vendu : Vente::vendu;
}

std::string code_depot(long numero) {
  return CBEAN13::code_barre_libre("885" + txt::zeros(numero, 9));
}

std::string code_rapide(std::string_view code) {
  return "XDP" + txt::str(txt::val(txt::mid(txt::pad_right(code, 12), 4, 9)));
}

std::string cle_code_rapide(std::string_view code_rapide) {
  return "885" + txt::zeros(static_cast<long>(txt::val(txt::mid(code_rapide, 4))), 9);
}

int32_t cherche_code_rapide(std::string_view code_rapide) {
  if (!ouvre_depot_vente()) return -1;
  // Twelve characters leave out the check digit, which a quick code does not carry.
  const std::string cle = txt::left(cle_code_rapide(code_rapide), 12);
  recfile::File& f = fichier_depot_vente();
  const int32_t nombre = std::min<int32_t>(enr_article_depot::read(f, 1).nb_fiches, static_cast<int32_t>(f.count() - 1));
  for (int32_t k = 1; k <= nombre; ++k) {
    if (txt::starts_with(lit_article_depot(k).reference, cle)) return k;
  }
  return -1;
}

std::string code_depot_saisi(std::string_view saisie) {
  // The mode needs the value 1 exactly; another non-zero setting leaves it off.
  if (m_switchi::lit_switch(48) != 1) return {};
  const std::string debut = txt::ucase(txt::left(txt::pad_right(saisie, 3), 3));
  if (debut == "XDP") return std::string(saisie);
  if (debut == "885") return code_rapide(saisie);
  return {};
}

}  // namespace depocc
