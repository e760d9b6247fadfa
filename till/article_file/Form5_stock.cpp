// The article card's stock moves and its multi-stock page: "Recept" and "Sortie S." (the
// article's counters, the location's quantity in "W_MULTS7.WDO", one line appended to
// "W_CAIREC.WDO"), and the page of the article's locations (list, creation, minimum and prices).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_file/Form5.h"

namespace {

using boite_message::message;
using etapes::etape;

// A move above this, in absolute value, is confirmed first.
constexpr double kQuantiteImportanteForm5Stk = 1000;
constexpr int kLignesDetailForm5Stk = 51;
constexpr int kColonneNumeroForm5Stk = 8;
constexpr int kLongueurNomForm5Stk = 17;
constexpr const char* kEchecForm5Stk = "Le mouvement de stock n'a pas pu être enregistré : ";

// Today, "dd-mm-yyyy": the day the sales screen shows, else the clock's.
std::string jour_form5_stk() {
  if (txt::trim(g.date_du_jour_2).empty()) g.date_du_jour_2 = dates::format(dates::now().date);
  return g.date_du_jour_2;
}

// The request of the location chooser: the mode, then the card's sale price at column 10 and
// its purchase price at column 30, each followed by "|" in 10 characters.
std::string requete_form5_stk(const std::string& mode, const std::string& prix_vente, const std::string& prix_achat) {
  std::string r = mode + std::string(50, ' ');
  r.replace(9, 10, txt::pad_right(txt::left(prix_vente + "|", 10), 10));
  r.replace(29, 10, txt::pad_right(txt::left(prix_achat + "|", 10), 10));
  return r;
}

// The location chooser asked with `requete`: its answer, "" when cancelled or not there.
std::string demande_detail_form5_stk(const std::string& requete) {
  if (!CAISSE::ecran_enregistre("multiss")) return {};
  g.choix_stock = requete;
  CAISSE::montre_ecran_enregistre("multiss");
  std::string reponse = g.choix_stock;
  g.choix_stock.clear();
  if (txt::trim(reponse).empty() || reponse == requete) return {};
  return reponse;
}

// The exit dialog: reason (10 characters) and quantity; quantity 0 when cancelled.
struct SortieForm5Stk {
  std::string motif;
  double quantite = 0;
};
SortieForm5Stk demande_sortie_form5_stk() {
  g.texte_travail = std::string(20, ' ');
  CAISSE::montre_ecran_enregistre("sortis");
  const std::string r = g.texte_travail;
  return {txt::pad_right(txt::left(r, 10), 10), Form5::nombre_tape(txt::mid(r, 11))};
}

// The names of a location's values on the three axes, joined: 17 characters per axis that has
// a value, the later axes moving left over the empty ones.
std::string noms_detail_form5_stk(const std::string& code) {
  std::string noms;
  const std::string c = txt::pad_right(code, 6);
  for (int axe = 1; axe <= 3; ++axe) {
    const int v = static_cast<int>(txt::val(txt::mid(c, 2 * axe - 1, 2)));
    if (v < 1 || v > 80) continue;
    const std::string p = CAIS_INI::lit_parametre(1610 + 100 * (axe - 1) + v);
    noms += txt::pad_right(txt::mid(p, 4, kLongueurNomForm5Stk), kLongueurNomForm5Stk);
  }
  return noms;
}

// Appends the move of `quantite` to the movements journal with the article's reference and
// purchase price as now written; a French message when the journal cannot be written.
void ajoute_mouvement_form5_stk(double quantite, const std::string& code, const std::string& motif) {
  const enr_article apres = enr_article::read(gesart::fichier_articles(), g.no_article + 1);
  const enr_mouvement_stock m = CAISSE::mouvement_du_poste(apres.reference, quantite, apres.prix_achat, code, motif);
  if (CAISSE::ajoute_mouvement_stock(m) < 0)
    message(std::string(kEchecForm5Stk) + "le fichier des mouvements de stock est occupé ou ne peut pas être écrit.");
}

}  // namespace

double Form5::nombre_tape(std::string_view s) {
  if (const auto v = txt::nombre_saisi(s)) return *v;
  return txt::val(s);
}

// Locations are asked of `multiss`, the plain quantity of the message box; the card is saved,
// the location and the article's counters are written under their files' locks, then the line
// is appended to the movements journal. The line holds the quantity the counters got.
void Form5::recoit_stock() {
  g.choix_stock.clear();
  double quantite = 0;
  std::string code;
  if (Combo4.list_index() == 2) {
    const std::string r = demande_detail_form5_stk(requete_form5_stk("ENT:", Text1[3].text(), Text1[2].text()));
    if (r.empty()) return;
    if (!enregistre_fiche()) return;
    const double prix_vente = txt::val(txt::mid(r, 10, 10));
    const std::string prix_achat = txt::left(montant(txt::val(txt::mid(r, 30, 10))), 10);
    quantite = txt::val(txt::mid(r, 20, 10));
    code = txt::pad_right(txt::left(r, 6), 6);
    g.emplacement_stock = code;
    const bool ecrit = GES_ART::ajoute_stock_multi(quantite, g.no_article,
                                                   [&](enr_mouvement_stock& d, bool, const enr_article&) {
                                                     d.prix_mouvement = prix_vente;
                                                     d.motif = prix_achat;
                                                     return true;
                                                   });
    if (!ecrit) {
      message(std::string(kEchecForm5Stk) + "le fichier des multi-stocks est occupé ou ne peut pas être écrit.");
      affiche_fiche();
      return;
    }
  } else {
    message("Entrez la quantité à mouvementer ?", 129);
    const std::string saisie = txt::trim(g.msg_texte);
    if (saisie.empty()) return;
    quantite = Form5::nombre_tape(saisie);
    if (std::fabs(quantite) > kQuantiteImportanteForm5Stk) {
      message("ON|Vous avec entré une quantité importante,\r\n" + money::text(quantite, 2) +
                  "\r\nconfirmez le mouvement ?",
              4);
      if (g.msg_reponse != 6) return;
    }
    if (!enregistre_fiche()) return;
  }
  const std::string jour = jour_form5_stk();
  const bool compte = GES_ART::enregistre_article(g.no_article, [&](enr_article& a, enr_article_ext&) {
    a.stock = static_cast<float>(a.stock + quantite);
    a.cumul_entrees = static_cast<float>(a.cumul_entrees + quantite);
    a.date_entree = jour;
  });
  if (!compte) {
    message(std::string(kEchecForm5Stk) + "la fiche article est occupée ou ne peut pas être écrite.");
    affiche_fiche();
    return;
  }
  ajoute_mouvement_form5_stk(quantite, code, {});
  affiche_fiche();
}

void Form5::sorti_stock() {
  g.choix_stock.clear();
  SortieForm5Stk s;
  std::string code;
  if (Combo4.list_index() == 2) {
    const std::string r = demande_detail_form5_stk(requete_form5_stk("SOR:", Text1[3].text(), Text1[2].text()));
    if (r.empty()) return;
    if (!enregistre_fiche()) return;
    // The exit dialog shows the picked detail while the answer is in g.choix_stock.
    g.choix_stock = r;
    s = demande_sortie_form5_stk();
    g.choix_stock.clear();
    if (s.quantite == 0) return;
    code = txt::pad_right(txt::left(r, 6), 6);
    g.emplacement_stock = code;
    const bool ecrit = GES_ART::ajoute_stock_multi(-s.quantite, g.no_article,
                                                   [](enr_mouvement_stock& d, bool cree, const enr_article& a) {
                                                     if (cree) {
                                                       d.prix_mouvement = a.prix_vente;
                                                       d.motif = txt::left(montant(a.prix_achat), 10);
                                                     }
                                                     return true;
                                                   });
    if (!ecrit) {
      message(std::string(kEchecForm5Stk) + "le fichier des multi-stocks est occupé ou ne peut pas être écrit.");
      affiche_fiche();
      return;
    }
  } else {
    s = demande_sortie_form5_stk();
    if (s.quantite == 0) return;
    if (!enregistre_fiche()) return;
  }
  jour_form5_stk();
  if (!GES_ART::sortie_stock(g.no_article, s.quantite, &enr_article::date_sortie)) {
    message(std::string(kEchecForm5Stk) + "la fiche article est occupée ou ne peut pas être écrite.");
    affiche_fiche();
    return;
  }
  ajoute_mouvement_form5_stk(-s.quantite, code, s.motif);
  affiche_fiche();
}

void Form5::libelle_detail() {
  g5.clear();
  if (g5.cols() != 9) g5.set_cols(9);
  g5.set_col_width(7, 0);
  g5.set_col_width(kColonneNumeroForm5Stk, 0);
  g5.set_rows(kLignesDetailForm5Stk);
  g5.set_fixed_rows(1);
  g5.set_row(0);
  for (int axe = 0; axe < 3; ++axe) g5.set_text_matrix(0, axe, txt::trim(CAIS_INI::lit_parametre(1601 + axe)));
  const char* titres[] = {"Mini", "Stock", "P.V.", "P.A."};
  for (int c = 0; c < 4; ++c) g5.set_text_matrix(0, 3 + c, titres[c]);
}

// The article's locations that name a value, in the alphabetical order of their names; the walk
// of the chain stops after as many steps as the file holds records.
void Form5::affiche_detail_stock() {
  if (g.fiche_article.premier_multistock <= 0) return;
  if (!CAISSE::ouvre_multistock()) return;
  recfile::File& multi = CAISSE::fichier_multistock();
  struct Rang {
    std::string noms;
    long numero;
    enr_mouvement_stock detail;
  };
  std::vector<Rang> rangs;
  const long pas_max = multi.count();
  for (long k = g.fiche_article.premier_multistock, pas = 0; k > 0 && k + 1 <= multi.count() && pas < pas_max; ++pas) {
    const enr_mouvement_stock d = enr_mouvement_stock::read(multi, k + 1);
    const std::string noms = noms_detail_form5_stk(d.emplacement);
    if (!txt::trim(noms).empty()) rangs.push_back({noms, k, d});
    k = d.poste_ou_suivant;
  }
  std::stable_sort(rangs.begin(), rangs.end(),
                   [](const Rang& a, const Rang& b) { return txt::lcase(a.noms) < txt::lcase(b.noms); });
  for (size_t i = 0; i < rangs.size() && static_cast<int>(i) + 1 < kLignesDetailForm5Stk; ++i) {
    const int r = static_cast<int>(i) + 1;
    const Rang& x = rangs[i];
    for (int c = 0; c < 3; ++c)
      g5.set_text_matrix(r, c, txt::trim(txt::mid(x.noms, 1 + c * kLongueurNomForm5Stk, kLongueurNomForm5Stk)));
    g5.set_text_matrix(r, 3, money::text(txt::val(x.detail.heure_mouvement), 0));
    g5.set_text_matrix(r, 4, money::text(x.detail.quantite_mouvement, 0));
    g5.set_text_matrix(r, 5, montant(x.detail.prix_mouvement));
    g5.set_text_matrix(r, 6, montant(txt::val(x.detail.motif)));
    g5.set_text_matrix(r, kColonneNumeroForm5Stk, std::to_string(x.numero));
  }
  CAISSE::ferme_multistock();
}

// A new location through `multiss`: refused when the article already has its code, else made
// at the head of the article's chain with its minimum and prices, in one locked span.
void Form5::cre_nouv_multi() {
  const std::string r = demande_detail_form5_stk("SAIS");
  if (r.empty()) return;
  const std::string code = txt::pad_right(txt::left(r, 6), 6);
  const int d = CAISSE::decimales_format(g.format_montant);
  const std::string minimum = txt::left(txt::str(txt::val(txt::mid(r, 20, 10))), 5);
  const double prix_vente = money::round(txt::val(txt::mid(r, 10, 10)), d);
  const std::string prix_achat = txt::left(montant(txt::val(txt::mid(r, 30, 10))), 10);
  bool existe = false;
  g.emplacement_stock = code;
  const bool ecrit = GES_ART::ajoute_stock_multi(0, g.no_article, [&](enr_mouvement_stock& m, bool cree, const enr_article&) {
    if (!cree) {
      existe = true;
      return false;
    }
    m.heure_mouvement = minimum;
    m.prix_mouvement = prix_vente;
    m.motif = prix_achat;
    return true;
  });
  if (existe) {
    message("Ce détail existe déja !");
    return;
  }
  if (!ecrit) {
    message("Le détail n'a pas pu être créé : le fichier des multi-stocks est occupé ou ne peut pas être écrit.");
    return;
  }
  etape([&] { g.fiche_article = enr_article::read(gesart::fichier_articles(), g.no_article + 1); });
  libelle_detail();
  affiche_detail_stock();
}

// Double click on the locations' grid: a free row offers a new location; on a location, its
// minimum or a price is asked by the column clicked and written back under the file's lock.
void Form5::modifie_detail() {
  const int r = g5.row();
  const double k = txt::val(g5.text_matrix(r, kColonneNumeroForm5Stk));
  if (k < 1) {
    message("Voulez vous créer un nouveau détail ?", 4);
    if (g.msg_reponse == 6) cre_nouv_multi();
    return;
  }
  const long numero = static_cast<long>(k);
  if (!CAISSE::ouvre_multistock()) return;
  recfile::File& multi = CAISSE::fichier_multistock();
  if (numero + 1 > multi.count()) {
    CAISSE::ferme_multistock();
    return;
  }
  const int c = g5.col();
  std::string question;
  const enr_mouvement_stock avant = enr_mouvement_stock::read(multi, numero + 1);
  if (c == 3) question = "Entrez la quantité mini souhaitée en stock ?|" + txt::pad_right(avant.heure_mouvement, 5);
  else if (c == 5) question = "Entrez le prix de vente de cet article ?|" + montant(avant.prix_mouvement);
  else if (c == 6) question = "Entrez le prix d'achat de cet article ?|" + montant(txt::val(avant.motif));
  std::string reponse;
  if (!question.empty()) {
    message(question, 129);
    reponse = g.msg_texte;
  }
  bool ecrit = true;
  if (!txt::trim(reponse).empty()) {
    auto verrou = multi.lock();
    ecrit = verrou.owns();
    if (ecrit) {
      enr_mouvement_stock m = enr_mouvement_stock::read(multi, numero + 1);
      const double v = Form5::nombre_tape(reponse);
      if (c == 3) m.heure_mouvement = txt::left(txt::trim(reponse), 5);
      else if (c == 5) m.prix_mouvement = money::round(v, CAISSE::decimales_format(g.format_montant));
      else m.motif = txt::left(montant(v), 10);
      ecrit = m.write(multi, numero + 1);
    }
    if (ecrit) g5.set_text_matrix(r, c, reponse);
  }
  CAISSE::ferme_multistock();
  if (!ecrit) message("Le détail n'a pas pu être modifié : le fichier des multi-stocks est occupé ou ne peut pas être écrit.");
}
