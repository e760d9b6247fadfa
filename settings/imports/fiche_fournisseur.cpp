/*
 * Moves supplier cards between their fixed-width record and the fields of the supplier screen, and
 * matches suppliers to articles by name. Record 1 holds the count, so supplier k sits in record k
 * + 1. An edit is a record read by fiche, filled by ecrit and saved by enregistre. Deletion marks
 * the name and leaves the record in place, so the other suppliers keep their numbers and the list
 * passes over the marked one.
 */
#include "settings/imports/fiche_fournisseur.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/tillservices/CAISSE_services.h"

namespace fiche_fournisseur {

namespace {

std::string deux_decimales(double v) { return money::text(v, 2); }

bool supprime(std::string_view nom) { return txt::starts_with(nom, "(NUL)"); }

}  // namespace

Champs lit(const enr_fiche& f) {
  Champs c;
  c.nom = txt::trim(f.nom);
  c.adresse_1 = txt::trim(f.adresse_1);
  c.adresse_2 = txt::trim(f.adresse_2);
  // The town is held in the third address line and, two lines below, the fax number in credit_max;
  // ecrit uses the same zones, so both functions must change together.
  c.ville = txt::trim(f.adresse_3);
  c.telephone = txt::trim(f.telephone);
  c.telecopie = txt::trim(f.credit_max);
  c.compte = txt::trim(txt::mid(f.zone_longue, 1, 20));
  c.contact = txt::trim(txt::mid(f.zone_compte, 1, 40));
  c.email = txt::trim(txt::mid(f.zone_compte, 41, 40));
  c.site = txt::trim(txt::mid(f.zone_compte, 81, 40));
  c.notes = txt::trim(f.bloc_notes);
  return c;
}

void ecrit(enr_fiche& f, const Champs& c) {
  auto t = [](const std::string& s, int n) { return txt::left(txt::trim(s), n); };
  f.nom = t(c.nom, 40);
  f.adresse_1 = t(c.adresse_1, 40);
  f.adresse_2 = t(c.adresse_2, 40);
  f.adresse_3 = t(c.ville, 40);
  f.telephone = t(c.telephone, 15);
  f.credit_max = t(c.telecopie, 15);
  // The account is stored twice, 15 characters here and 20 in zone_longue. lit reads the long
  // copy: an 18-character account comes back whole while categorie keeps its first 15.
  f.categorie = t(c.compte, 15);
  ecrit_sous_champ(f.zone_longue, {1, 20}, t(c.compte, 20));
  f.remise = t(c.contact, 18);
  ecrit_sous_champ(f.zone_compte, {1, 40}, t(c.contact, 40));
  ecrit_sous_champ(f.zone_compte, {41, 40}, t(c.email, 40));
  ecrit_sous_champ(f.zone_compte, {81, 40}, t(c.site, 40));
  f.bloc_notes = t(c.notes, 250);
}

enr_fiche fiche(int32_t k) { return enr_fiche::read(GES_CLI::fichier_fournisseurs(), k + 1); }

int32_t nombre() { return enr_fiche::read(GES_CLI::fichier_fournisseurs(), 1).nb_fiches; }

bool enregistre(int32_t k, const enr_fiche& f) {
  recfile::File& fichier = GES_CLI::fichier_fournisseurs();
  auto verrou = fichier.lock();
  // A k below 1 would write over the count in record 1. A failed flush makes the result false too.
  return k >= 1 && verrou.owns() && f.write(fichier, k + 1) && fichier.flush();
}

int32_t cree(std::string_view nom) {
  recfile::File& fichier = GES_CLI::fichier_fournisseurs();
  auto verrou = fichier.lock();
  if (!verrou.owns()) return -1;
  // The count is read once the lock is held, so two posts creating at once cannot take the same
  // number. With 7 suppliers on file, k is 8, the record 9 and the code "0009".
  enr_fiche entete = enr_fiche::read(fichier, 1);
  const int32_t k = entete.nb_fiches + 1;
  enr_fiche f = enr_fiche::read(fichier, k + 1);
  f.code = txt::zeros(k + 1, 4);
  f.nom = txt::left(nom, 40);
  // The record may hold the remains of a creation whose count was not written, so these text zones
  // are emptied before use.
  for (std::string* z : {&f.adresse_1, &f.adresse_2, &f.adresse_3, &f.zone_06, &f.telephone, &f.credit_max,
                         &f.categorie, &f.remise, &f.zone_compte, &f.bloc_notes, &f.zone_identite, &f.zone_longue})
    z->clear();
  f.entier_250 = 0;
  f.long_270 = f.long_274 = f.rang_zones_perso = f.rang_listes = 0;
  f.entier_430 = 0;
  f.etat = 9;
  entete.nb_fiches = k;
  // The card is whole before the count publishes it.
  if (!f.write(fichier, k + 1) || !entete.write(fichier, 1) || !fichier.flush()) return -1;
  // The shared count is 16 bits wide and stops at 32767; the one in the file goes on.
  g.nb_fournisseurs = static_cast<int16_t>(std::min<int32_t>(k, INT16_MAX));
  return k;
}

bool efface(int32_t k) {
  if (k <= 1) return false;
  enr_fiche f = fiche(k);
  // The mark takes 5 of the 40 characters, so a name that fills its zone loses its last 5.
  f.nom = txt::left("(NUL)" + f.nom, 40);
  return enregistre(k, f);
}

std::vector<std::pair<std::string, int32_t>> liste() {
  std::vector<std::pair<std::string, int32_t>> r;
  const int32_t n = nombre();
  for (int32_t k = 1; k <= n; ++k) {
    const enr_fiche f = fiche(k);
    if (!supprime(f.nom)) r.emplace_back(txt::trim(f.nom) + " " + txt::trim(f.adresse_3), k);
  }
  std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return r;
}

std::vector<Ligne> articles(std::string_view nom_fournisseur) {
  const std::string cle = txt::ucase(txt::trim(nom_fournisseur));
  std::vector<std::pair<std::string, long>> trouves;
  // A supplier without a name has no articles: the articles without a supplier are not its.
  if (cle.empty() || !gesart::ouvre_fichier_articles()) return {};
  recfile::File& fichier = gesart::fichier_articles();
  const long n = rec::get(fichier.read(1), &enr_article::nb_fiches);
  for (long k = 1; k <= n; ++k) {
    const enr_article a = enr_article::read(fichier, k + 1);
    if (supprime(a.designation)) continue;
    if (txt::ucase(txt::trim(lit_sous_champ(a.zone_infos, infos_article::fournisseur))) == cle)
      trouves.emplace_back(txt::trim(a.designation), k);
  }
  std::stable_sort(trouves.begin(), trouves.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<Ligne> r;
  const int decimales = CAISSE::decimales_format(g.format_montant);
  for (const auto& [designation, k] : trouves) {
    const enr_article a = enr_article::read(fichier, k + 1);
    const enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), k + 1);
    // The minimum is put to two decimals before the subtraction, so the last column agrees with
    // the minimum displayed: stock 3 and minimum 5 give minus 2.
    const std::string mini = deux_decimales(txt::val(lit_sous_champ(a.zone_infos, infos_article::stock_mini)));
    r.push_back({designation, txt::trim(a.reference), txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha)),
                 money::text(a.prix_achat, decimales), txt::trim(lit_sous_champ(e.zone_complement, complement_article::colisage)),
                 mini, deux_decimales(a.stock), deux_decimales(a.stock - txt::val(mini))});
  }
  return r;
}

}  // namespace fiche_fournisseur
