/*
 * Supplies the families, tax rates, categories and price rule used by the quick creation form, and
 * writes the new card. cree() fills the article and its companion record through callbacks given
 * to GES_ART, then adds the stock movement as a separate second step, so its result has to tell a
 * complete creation from one lacking its movement.
 */
#include "till/article_catalogue/creation_rapide.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/stores/CAIS_INI.h"

namespace creation_rapide {

std::vector<std::string> familles() {
  std::vector<std::string> v;
  // Letters A to T go with parameters 100 to 119: entry 2 is "C : " followed by parameter 102.
  for (int i = 0; i < 20; ++i)
    v.push_back(std::string(1, static_cast<char>('A' + i)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + i)));
  return v;
}

// An index outside the list, such as -1 for no selection, gives a rate of 0. Family C (2) reads
// parameter 142.
double taux_famille(int i) { return i < 0 || i > 19 ? 0 : txt::val(CAIS_INI::lit_parametre(140 + i)); }

std::vector<std::string> categories() {
  std::vector<std::string> v;
  // The form still works with an empty list when the file cannot be opened.
  if (!GES_ART::ouvre_categories()) return v;
  recfile::File& f = GES_ART::fichier_categories();
  const int32_t n = g.fiche_categorie.nb_fiches;
  // Record 1 is skipped, so category k is record k + 1; these records are read with the article
  // layout, the code being in reference.
  for (int32_t k = 1; k <= n && k + 1 <= f.count(); ++k) v.push_back(enr_article::read(f, k + 1).reference);
  return v;
}

// A rate of -100 would make the divisor 0.
double prix_ht(double ttc, double taux) { return taux == -100 ? 0 : ttc / (1 + taux / 100); }

std::string unite_nouvelle_fiche(std::string_view type_fiche, std::string_view unite) {
  const std::string u = txt::trim(std::string(unite));
  return type_fiche == "0" && u.empty() ? "Prestat." : u;
}

Resultat cree(const Fiche& fiche) {
  bool nouvelle = false;
  const int32_t n = GES_ART::trouve_ou_cree_article(
      fiche.reference, nouvelle,
      [&](enr_article& a) {
        a.designation = txt::left(fiche.designation, 40);
        a.prix_vente = fiche.prix_vente;
        // Letter plus blank, hence never the "XX" by which creartico recognises its cards.
        a.code_famille = std::string(1, fiche.famille) + " ";
        a.prix_achat = fiche.prix_achat;
        a.coefficient = fiche.coefficient;
        ecrit_sous_champ(a.zone_infos, infos_article::categorie, fiche.categorie);
        ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, fiche.code_alpha);
        if (!fiche.type_fiche.empty()) {
          ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, fiche.type_fiche);
          // A service is marked as not managing stock, whatever sans_stock says.
          if (fiche.type_fiche == "0") ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, "1");
        }
        if (fiche.sans_stock) ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, "1");
        if (fiche.quantite != 0) {
          a.stock = static_cast<float>(a.stock + fiche.quantite);
          a.cumul_entrees = static_cast<float>(a.cumul_entrees + fiche.quantite);
          a.date_entree = dates::today();
        }
      },
      [&](enr_article_ext& e) {
        if (const std::string unite = unite_nouvelle_fiche(fiche.type_fiche, fiche.unite); !unite.empty())
          ecrit_sous_champ(e.zone_complement, complement_article::unite, unite);
        if (fiche.couleur_touche != 0)
          ecrit_sous_champ(e.zone_options, options_article::couleur_touche, std::string(1, fiche.couleur_touche));
      });
  // Tested ahead of the general negative result, so a refused key gets its own message.
  if (n == GES_ART::code_refuse) return Resultat::cle_refusee;
  if (n < 0) return Resultat::echec;
  if (!nouvelle) return Resultat::existe;
  if (fiche.quantite == 0 || !fiche.mouvement) return Resultat::creee;
  const enr_mouvement_stock m =
      CAISSE::mouvement_du_poste(fiche.reference, fiche.quantite, fiche.prix_achat, {}, "Création");
  // A failed movement does not undo the card.
  return CAISSE::ajoute_mouvement_stock(m) < 0 ? Resultat::sans_mouvement : Resultat::creee;
}

}  // namespace creation_rapide
