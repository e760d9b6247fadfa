/*
 * Builds the contents of quick keys for articles, macros and sub-categories, and keeps the list of
 * sub-categories in its own file. The key functions change a record in memory and leave the
 * writing to the caller. The sub-category functions open the file themselves: record 1 holds the
 * last number given, and sub-category n sits at record n + 1. Deletion only marks a record, so
 * numbers stay stable.
 */
#include "till/look_and_setup/touches_editeur.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/documents/CBEAN13.h"
#include "common/tillservices/CAISSE_services.h"

namespace touches_editeur {

namespace {

constexpr int largeur_texte_touches_editeur = 101;
constexpr const char* cle_supprimee_touches_editeur = "#####";

// The text field with columns `debut` (from 1) onward replaced by `valeur`.
void remplace_colonnes_touches_editeur(std::string& texte, int debut, const std::string& valeur) {
  // Padding first makes sure the columns exist. With debut 71 and three blanks, columns 1 to 70
  // and 74 onward are kept.
  std::string t = txt::pad_right(texte, largeur_texte_touches_editeur);
  texte = txt::left(t, debut - 1) + valeur + txt::mid(t, debut + txt::len(valeur));
}

std::string message_sous_categories_touches_editeur(const std::string& quoi) {
  return "Le fichier des sous-catégories \"" + std::string(CAIS_INI::nom_touches_multiples) + "\" " + quoi;
}

}  // namespace

std::string texte_tarif(const std::string& designation, double prix) {
  return txt::trim(designation) + " (Tarif : " + money::text(prix, CAISSE::decimales_format(g.format_montant)) + ")";
}

// Starts from a full copy of the article, so fields not set below carry the article's values. The
// colour comes from the options of the complement record.
enr_article touche_article(const enr_article& article, const enr_article_ext& complement) {
  enr_article t = article;
  t.designation = txt::trim(article.designation);
  t.prix_achat = 0;
  t.no_memo_notes = static_cast<int32_t>(txt::val(lit_sous_champ(complement.zone_options, options_article::couleur_touche)));
  t.zone_infos = texte_tarif(article.designation, article.prix_vente);
  return t;
}

// Leaves the price field blank, where touche_article::efface writes a "[" mark into it.
void efface_touche(enr_article& touche, int16_t couleur_defaut) {
  touche.reference.clear();
  touche.designation.clear();
  touche.zone_infos.clear();
  touche.prix_achat = 0;
  touche.no_memo_notes = couleur_defaut;
  touche.date_entree.clear();
}

std::string reference_macro(const std::string& racine, int n) {
  std::string code = racine + txt::zeros(n, 6);
  // calcule_ean13 delivers its result in g.texte_travail, a shared variable, so its content is
  // saved and put back on success and failure alike.
  const std::string garde = g.texte_travail;
  std::string reference;
  // Six characters of root and six digits of n make the twelve that an EAN-13 has before its check
  // digit. A root of another length gives an empty reference.
  if (txt::len(racine) == 6 && CBEAN13::calcule_ean13(code)) reference = g.texte_travail;
  g.texte_travail = garde;
  return reference;
}

void fait_touche_macro(enr_article& touche, const std::string& reference, const std::string& libelle) {
  touche.reference = reference;
  touche.designation = txt::trim(libelle);
  touche.zone_infos = "Macro Commande ";
}

void fait_touche_sous_categorie(enr_article& touche, int n, const std::string& legende, const std::string& nom) {
  // The number is held in the reference itself: sub-category 7 becomes "#SG#0007".
  touche.reference = "#SG#" + txt::zeros(n, 4);
  touche.designation = txt::trim(legende);
  touche.zone_infos = "Appelle la sous-catégorie " + txt::trim(nom);
}

void met_fond(enr_article& touche, int couleur) {
  touche.no_memo_notes = couleur;
  remplace_colonnes_touches_editeur(touche.zone_infos, 71, "   ");
}

// ---- Sub-categories

std::vector<SousCategorie> sous_categories() {
  std::vector<SousCategorie> v;
  if (!CAIS_INI::ouvre_touches_multiples()) return v;
  recfile::File& f = CAIS_INI::fichier_touches_multiples();
  const int32_t dernier = enr_memo_court::read(f, 1).numero;
  // The second condition stops at the end of the file if record 1 announces more than it holds.
  // With a last number of 3 and the second one deleted, the list holds 1 and 3.
  for (int32_t n = 1; n <= dernier && n + 1 <= f.count(); ++n) {
    const enr_memo_court r = enr_memo_court::read(f, n + 1);
    if (txt::starts_with(r.cle, cle_supprimee_touches_editeur)) continue;
    v.push_back({txt::trim(r.texte), n});
  }
  return v;
}

std::string nom_sous_categorie(int n) {
  if (n < 1 || !CAIS_INI::ouvre_touches_multiples()) return "";
  return txt::trim(enr_memo_court::read(CAIS_INI::fichier_touches_multiples(), n + 1).texte);
}

int cree_sous_categorie(const std::string& nom, std::string& erreur, int attente_ms) {
  if (!CAIS_INI::ouvre_touches_multiples()) {
    erreur = message_sous_categories_touches_editeur("ne peut pas être ouvert : la sous-catégorie n'est pas créée.");
    return 0;
  }
  recfile::File& f = CAIS_INI::fichier_touches_multiples();
  // Two posts creating at once must not take the same number.
  const recfile::File::Lock verrou = f.lock(attente_ms);
  if (!verrou.owns()) {
    erreur = message_sous_categories_touches_editeur("est occupé par un autre poste : la sous-catégorie n'est pas créée, "
                                     "réessayez dans un instant.");
    return 0;
  }
  // The last number must be read after the lock is held; read earlier, it could already have been
  // taken by another post. A last number of 4 gives n = 5, stored at record 6.
  enr_memo_court entete = enr_memo_court::read(f, 1);
  const int32_t n = entete.numero + 1;
  enr_memo_court r = enr_memo_court::read(f, n + 1);
  const dates::Date jour = dates::now().date;
  // For a live sub-category cle holds the creation date as month-day-year, and it is the field
  // that deletion overwrites.
  r.cle = txt::zeros(jour.month, 2) + "-" + txt::zeros(jour.day, 2) + "-" + txt::zeros(jour.year, 4);
  r.texte = txt::trim(nom);
  entete.numero = n;
  // The record first, then the number that publishes it.
  if (!r.write(f, n + 1) || !entete.write(f, 1)) {
    erreur = message_sous_categories_touches_editeur("ne peut pas être écrit : la sous-catégorie n'est pas créée (" + f.error() + ").");
    return 0;
  }
  g.nb_touches_multiples = static_cast<int16_t>(n);
  return n;
}

// Overwrites the mark and keeps the record, so the other sub-categories keep their numbers and
// keys that refer to them stay valid. n has to be 1 or more, as record 1 holds the last number.
bool supprime_sous_categorie(int n, std::string& erreur) {
  if (!CAIS_INI::ouvre_touches_multiples()) {
    erreur = message_sous_categories_touches_editeur("ne peut pas être ouvert : la sous-catégorie reste.");
    return false;
  }
  recfile::File& f = CAIS_INI::fichier_touches_multiples();
  enr_memo_court r = enr_memo_court::read(f, n + 1);
  r.cle = cle_supprimee_touches_editeur;
  if (r.write(f, n + 1)) return true;
  erreur = message_sous_categories_touches_editeur("ne peut pas être écrit : la sous-catégorie reste (" + f.error() + ").");
  return false;
}

}  // namespace touches_editeur
