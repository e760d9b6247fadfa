// The article card's tariffs page: the article's quantity prices (grid g0) and its special
// tariff lines (grid g9), all lines of "W_mta73z.WDO" chained from the article's first line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_file/Form5.h"

namespace {

using boite_message::message;

constexpr int kLignesQuantiteForm5Tar = 51;
constexpr int kColonneNumeroForm5Tar = 5;

// A bound as stored: the whole number nearest (halves away from zero), its first 5 characters.
std::string borne_form5_tar(std::string_view saisie) {
  const double v = std::round(Form5::nombre_tape(saisie));
  return txt::left(txt::pad_right(std::to_string(static_cast<long long>(v)), 5), 5);
}

}  // namespace

// Puts `ligne` at the head of the shown article's chain (modiutarffi's locked allocation) and
// keeps the card's buffer in step; 0 after the French reason when nothing was created.
int32_t Form5::ajoute_ligne_tarif(enr_tarif_article ligne) {
  std::string erreur;
  const int32_t n = modiutarffi::ajoute_ligne_tarif(g.no_article, std::move(ligne), erreur);
  if (n == 0) {
    message(erreur);
    return 0;
  }
  g.fiche_article.premier_tarif = static_cast<int16_t>(n);
  return n;
}

void Form5::affiche_onglet_tarifs() { select_onglet(7); }

// The quantity lines of the article's chain, by their minimum (cancelled lines last), 50 rows at
// most; columns 3 and 5 hold each row's line number.
void Form5::decode_tarifs_173() {
  if (g0.cols() != 7) g0.set_cols(7);
  for (int c = 3; c < 7; ++c) g0.set_col_width(c, 0);
  g0.clear();
  g0.set_rows(kLignesQuantiteForm5Tar);
  g0.set_fixed_rows(1);
  const char* titres[] = {"Nb Mini inclus", "Nb Maxi inclus", "Prix TTC Unité"};
  for (int c = 0; c < 3; ++c) g0.set_text_matrix(0, c, titres[c]);
  if (!modiutarffi::ouvre_tarifs_articles()) return;
  struct Rang {
    std::string cle;
    int32_t numero;
    enr_tarif_article ligne;
  };
  std::vector<Rang> rangs;
  int32_t numero = g.fiche_article.premier_tarif;
  for (const enr_tarif_article& t : modiutarffi::chaine(numero)) {
    if (txt::trim(t.nom_tarif) == modiutarffi::marque_quantite) {
      const std::string cle =
          t.prix == 0 ? "XXXXX" : txt::zeros(static_cast<long>(txt::val(txt::mid(t.bornes, 1, 5))), 5);
      rangs.push_back({cle, numero, t});
    }
    numero = t.suivant;
  }
  std::stable_sort(rangs.begin(), rangs.end(), [](const Rang& a, const Rang& b) { return a.cle < b.cle; });
  for (size_t i = 0; i < rangs.size() && static_cast<int>(i) + 1 < kLignesQuantiteForm5Tar; ++i) {
    const int r = static_cast<int>(i) + 1;
    const enr_tarif_article& t = rangs[i].ligne;
    g0.set_text_matrix(r, 0, txt::trim(txt::mid(t.bornes, 1, 5)));
    g0.set_text_matrix(r, 1, txt::trim(txt::mid(t.bornes, 6, 5)));
    g0.set_text_matrix(r, 2, t.prix == 0 ? "" : montant(t.prix));
    g0.set_text_matrix(r, 3, std::to_string(rangs[i].numero));
    g0.set_text_matrix(r, kColonneNumeroForm5Tar, std::to_string(rangs[i].numero));
  }
}

// Double click on g0: a free row makes a new quantity line; then its minimum, maximum and price
// are asked and written; a price of 0 cancels the line.
void Form5::modifie_tarif_quantite() {
  int32_t n = static_cast<int32_t>(txt::val(g0.text_matrix(g0.row(), kColonneNumeroForm5Tar)));
  if (n <= 0) {
    message("ON|Voulez vous créer un nouveau tarif par quantité ?", 4);
    if (g.msg_reponse != 6) return;
    if (!enregistre_fiche()) return;
    enr_tarif_article t;
    t.bornes = "0    0    ";
    t.nom_tarif = modiutarffi::marque_quantite;
    n = ajoute_ligne_tarif(t);
    if (n == 0) return;
  }
  if (!modiutarffi::ouvre_tarifs_articles()) return;
  recfile::File& tarifs = modiutarffi::fichier_tarifs_articles();
  if (n + 1 > tarifs.count()) return;
  const enr_tarif_article t = enr_tarif_article::read(tarifs, n + 1);
  std::string bornes = txt::pad_right(t.bornes, 10);
  message("Entrez la quantité minimum ?|" + txt::mid(bornes, 1, 5), 1129);
  bornes.replace(0, 5, borne_form5_tar(g.msg_texte));
  message("Entrez la quantité maximum ?|" + txt::mid(bornes, 6, 5), 1129);
  bornes.replace(5, 5, borne_form5_tar(g.msg_texte));
  message("Entrez la tarif pour ces quantités ?|" + montant(t.prix), 1129);
  const double prix = Form5::nombre_tape(g.msg_texte);
  if (prix == 0) bornes = std::string(10, ' ');
  const bool ecrit = modiutarffi::change_ligne(n, [&](enr_tarif_article& l) {
    l.bornes = bornes;
    l.prix = prix;
  });
  if (!ecrit) message("Le tarif n'a pas pu être enregistré : le fichier des tarifs est occupé ou ne peut pas être écrit.");
  decode_tarifs_173();
}

// Double click on g9: with multi-tariffs on, a free row makes a new special-tariff line; the line
// is then edited in `tarspe`.
void Form5::modifie_multi_tarif() {
  if (g.multi_tarif == 0) {
    message("Vous devez activer le multi-tarifs dans les outils pour utiliser cette fonction !");
    return;
  }
  if (!enregistre_fiche()) return;
  int32_t n = static_cast<int32_t>(txt::val(g9.text_matrix(g9.row(), kColonneNumeroForm5Tar)));
  if (n <= 0) {
    message("ON|Voulez vous créer un nouveau tarif pour cet article ?", 4);
    if (g.msg_reponse != 6) return;
    const std::string reference = txt::pad_right(g.fiche_article.reference, 15);
    enr_tarif_article t;
    t.bornes = txt::left(reference, 10);
    t.reference_fin = txt::mid(reference, 11, 5);
    t.famille_origine = static_cast<float>(std::max(0, Combo1.list_index()));
    n = ajoute_ligne_tarif(t);
    if (n == 0) return;
  }
  g.index_tarif = n;
  CAISSE::montre_ecran_enregistre("tarspe");
  affiche_fiche();
}
