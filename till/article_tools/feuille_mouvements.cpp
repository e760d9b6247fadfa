/*
 * Keeps a sheet of stock movements in a record file, lays it out as a printable slip, books its
 * lines into stock and exchanges them as tab-separated text. In the file, record 1 holds the line
 * count and the booked mark, and the lines follow from record 2. Booking a line changes the
 * article first, then adds the movement, then the stock of its location. It stops at the first
 * step that fails, and the result names that step so that the message can say what is already
 * done.
 */
#include "till/article_tools/feuille_mouvements.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/tableau_module.h"
#include "common/maintenance/W_PARADI.h"

namespace feuille_mouvements {

namespace {

// The booked mark in record 1, where a line holds its reference.
constexpr const char* kMarqueValideeFeuille = "#VALIDE#";
// Used both for the reasons offered and for the movement booked, so a reason picked from the list
// is booked as it was shown.
constexpr int kLargeurMotifFeuille = 10;

std::vector<std::string> lit_raisons(int32_t liste) {
  std::vector<std::string> out;
  for (const std::string& t : W_PARADI::textes_liste(liste)) {
    if (static_cast<int>(out.size()) >= raisons_max) break;
    out.push_back(txt::trim(txt::left(t, kLargeurMotifFeuille)));
  }
  return out;
}

// Right-aligned in 8 places; a wider value is printed whole rather than cut.
std::string valeur(double v, int decimales) {
  const std::string t = money::text(v, decimales);
  return txt::len(t) >= 8 ? t : txt::pad_left(t, 8);
}

// The family's first letter indexes the rate table, "C" reading entry 2. An empty family or a
// letter outside the table is rated 0.
double taux_famille(std::string_view famille) {
  if (famille.empty()) return 0;
  const int i = static_cast<unsigned char>(famille[0]) - 'A';
  return i >= 0 && i < static_cast<int>(g.tab_taux_tva.size()) ? g.tab_taux_tva[static_cast<size_t>(i)] : 0;
}

}  // namespace

std::string chemin_feuille(char mode) {
  return recfile::resolve(fichier_programme(std::string("pro9999") + mode + ".wdo"));
}

// A file that is missing, cannot be opened or has no record gives the default result, without an
// error.
FeuilleLue lit_feuille(const std::string& chemin) {
  FeuilleLue out;
  std::error_code e;
  if (!std::filesystem::exists(chemin, e)) return out;
  recfile::File f;
  if (!f.open(chemin, enr_mouvement_stock::size) || f.count() < 1) return out;
  const std::string tete = f.read(1);
  const int32_t n = rec::get(tete, &enr_mouvement_stock::poste_ou_suivant);
  const long presentes = f.count() - 1;
  // With a count of 5 but only three line records, the sheet is marked incomplete and those three
  // are returned. Records beyond the count are ignored.
  out.incomplete = n > presentes;
  out.validee = txt::trim(rec::get(tete, &enr_mouvement_stock::reference_article)) == kMarqueValideeFeuille;
  for (long i = 1; i <= n && i <= presentes; ++i) {
    const enr_mouvement_stock m = enr_mouvement_stock::read(f, i + 1);
    out.lignes.push_back({m.reference_article, m.quantite_mouvement, m.motif});
  }
  return out;
}

// The header is written last, so its count and mark change only once all lines are written. A
// shorter sheet may leave older records behind it, which the count excludes on reading.
bool ecrit_feuille(const std::string& chemin, const std::vector<LigneStockee>& lignes, std::string& erreur,
                   bool validee) {
  recfile::File f;
  bool ecrit = f.open(chemin, enr_mouvement_stock::size);
  long n = 0;
  for (auto l = lignes.begin(); ecrit && l != lignes.end(); ++l) {
    enr_mouvement_stock m;
    m.reference_article = l->reference;
    m.quantite_mouvement = static_cast<float>(l->quantite);
    m.motif = l->detail;
    ecrit = m.write(f, ++n + 1);
  }
  if (ecrit) {
    // The header is read first so that only these two fields change. Without `validee` an earlier
    // booked mark is cleared.
    std::string tete = f.read(1);
    rec::put(tete, &enr_mouvement_stock::poste_ou_suivant, static_cast<int32_t>(n));
    rec::put(tete, &enr_mouvement_stock::reference_article, validee ? kMarqueValideeFeuille : "");
    ecrit = f.write(1, tete) && f.flush();
  }
  if (!ecrit) erreur = f.error();
  return ecrit;
}

// Success means that the file is gone, so one that never existed counts as erased.
bool efface_feuille(const std::string& chemin) {
  std::error_code e;
  std::filesystem::remove(chemin, e);
  return !std::filesystem::exists(chemin, e);
}

double nombre_tape(std::string_view s) {
  if (const auto v = txt::nombre_saisi(s)) return *v;
  return txt::val(s);
}

// An empty list is seeded and read once more. The result is still empty when the lists cannot be
// opened.
std::vector<std::string> raisons(int32_t liste) {
  if (!W_PARADI::ouvre_listes_parametres()) return {};
  std::vector<std::string> r = lit_raisons(liste);
  if (!r.empty()) return r;
  W_PARADI::seme_raisons(liste);
  return lit_raisons(liste);
}

std::vector<std::string> texte_bordereau(const EnteteBordereau& entete, const std::vector<LigneBordereau>& lignes) {
  // A negative margin is taken as 0, since the cast would turn it into a huge length.
  const std::string m(static_cast<size_t>(std::max(0, entete.marge)), ' ');
  const std::string tirets = m + std::string(31, '-');
  const int d = entete.decimales;
  std::vector<std::string> out = {tirets,
                                  m + " " + entete.titre + " du " + entete.date,
                                  tirets,
                                  m + " Explication : " + entete.explication,
                                  tirets,
                                  m + (entete.prix_vente ? "  Valorisation prix de vente" : "   Valorisation prix d'Achat"),
                                  tirets};
  struct Taux {
    double taux, base = 0, taxe = 0;
  };
  std::vector<Taux> taux;
  double total_quantite = 0, total_valeur = 0;
  for (const LigneBordereau& l : lignes) {
    const double r = taux_famille(l.famille);
    // The sale price is used as it stands, while tax is added to the purchase price, so both modes
    // give a total with tax.
    const double unitaire = entete.prix_vente ? l.prix_vente : l.prix_achat * (1 + r / 100);
    // Rounded line by line, so that the total is the sum of the values printed.
    const double valeur_ligne = money::round(unitaire * l.quantite, d);
    out.push_back(m + l.quantite_texte + " x " + l.reference);
    // 22 characters, the colon and 8 for the value fill the 31 of the dashed rule.
    out.push_back(m + txt::pad_right(txt::left(l.designation, 22), 22) + ":" + valeur(valeur_ligne, d));
    total_valeur += valeur_ligne;
    total_quantite += l.quantite;
    // Exact comparison works because equal rates come unchanged from the same table.
    auto it = std::find_if(taux.begin(), taux.end(), [r](const Taux& t) { return t.taux == r; });
    if (it == taux.end()) it = taux.insert(taux.end(), Taux{r});
    // The tax is what remains after the rounded base, so the two add up to the line: 10.00 at 20%
    // gives 8.33 and 1.67.
    const double base = money::round(valeur_ligne / (1 + r / 100), d);
    it->base += base;
    it->taxe += valeur_ligne - base;
  }
  out.push_back(tirets);
  out.push_back(m + "Nb total d'articles   :" + valeur(total_quantite, d));
  out.push_back(m + "Valeur totale TTC     :" + valeur(total_valeur, d));
  for (const Taux& t : taux) {
    char r[32];
    // Two digits before the point keep the rates aligned: 5.5 prints as "05.50".
    std::snprintf(r, sizeof r, "%05.2f", t.taux);
    out.push_back(m + "HT:" + valeur(t.base, d) + " " + entete.libelle_taxe + ":" + r + " =" + valeur(t.taxe, d));
  }
  return out;
}

// `quantite` comes unsigned and `sortie` gives the direction: 3 going out is recorded as -3.
Echec valide_ligne(bool sortie, int32_t k, double quantite, std::string_view detail, std::string_view motif) {
  // Filled in before the article is updated, because an entry stamps this date on it.
  if (txt::trim(g.date_du_jour_2).empty()) g.date_du_jour_2 = dates::today();
  const bool compte = sortie ? GES_ART::sortie_stock(k, quantite, &enr_article::date_sortie)
                             : GES_ART::enregistre_article(k, [&](enr_article& a, enr_article_ext&) {
                                 a.stock = static_cast<float>(a.stock + quantite);
                                 a.cumul_entrees = static_cast<float>(a.cumul_entrees + quantite);
                                 a.date_entree = g.date_du_jour_2;
                               });
  if (!compte) return Echec::article;
  const double signee = sortie ? -quantite : quantite;
  // Read again after the update, so that the movement carries the reference and purchase price now
  // on file.
  const enr_article apres = enr_article::read(gesart::fichier_articles(), k + 1);
  const enr_mouvement_stock m = CAISSE::mouvement_du_poste(apres.reference, signee, apres.prix_achat, "",
                                                           txt::left(motif, kLargeurMotifFeuille));
  if (CAISSE::ajoute_mouvement_stock(m) < 0) return Echec::mouvement;
  // A detail starting with "{" names a location in the six characters after it. The location goes
  // through the global, so it must be set before the call, which has no parameter for it.
  if (txt::left(detail, 1) == "{") {
    g.emplacement_stock = txt::mid(detail, 2, 6);
    if (!GES_ART::ajoute_stock_multi(signee, k)) return Echec::multistock;
  }
  return Echec::aucun;
}

// The last two failures say that the stock has changed, because the article was booked before the
// step that failed.
std::string texte_echec(Echec e, std::string_view reference) {
  const std::string debut = "Le mouvement de " + txt::trim(reference) + " n'a pas pu être enregistré : ";
  switch (e) {
    case Echec::article: return debut + "la fiche article est occupée ou ne peut pas être écrite.";
    case Echec::mouvement:
      return "Le stock de " + txt::trim(reference) +
             " est modifié mais le fichier des mouvements de stock est occupé ou ne peut pas être écrit.";
    case Echec::multistock:
      return "Le stock de " + txt::trim(reference) +
             " est modifié mais le stock de son emplacement n'a pas pu être modifié.";
    case Echec::aucun: break;
  }
  return "";
}

std::string nom_fichier_export(std::string_view saisi) { return tableau_module::nom_fichier_valide(saisi) + ".txt"; }

// The import reads back the first two columns; the designation is there for the reader.
std::string ligne_export(std::string_view reference, std::string_view quantite, std::string_view designation) {
  return cp1252::encode(std::string(reference) + "\t" + std::string(quantite) + "\t" + std::string(designation)) +
         "\r\n";
}

// Accepts both line endings and a last line without one. A line without a tab is all reference,
// and a blank line still gives an entry, with an empty reference.
std::vector<LigneImport> lit_fichier_mouvements(std::string_view contenu) {
  std::vector<LigneImport> out;
  size_t debut = 0;
  while (debut < contenu.size()) {
    size_t fin = contenu.find('\n', debut);
    if (fin == std::string_view::npos) fin = contenu.size();
    std::string_view brute = contenu.substr(debut, fin - debut);
    if (!brute.empty() && brute.back() == '\r') brute.remove_suffix(1);
    const std::string ligne = cp1252::utf8_or_decode(brute);
    const size_t t1 = ligne.find('\t');
    LigneImport l;
    l.reference = ligne.substr(0, t1);
    if (t1 != std::string::npos) {
      const size_t t2 = ligne.find('\t', t1 + 1);
      l.quantite = ligne.substr(t1 + 1, t2 == std::string::npos ? std::string::npos : t2 - t1 - 1);
    }
    out.push_back(std::move(l));
    debut = fin + 1;
  }
  return out;
}

}  // namespace feuille_mouvements
