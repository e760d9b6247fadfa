#include "till/article_tools/edicbchoix.h"

#include <algorithm>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/fic_selection_articles.h"
#include "common/datafiles/fic_selection_codes.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/m_switchi.h"
#include "till/article_catalogue/etiquettes_codes.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace fsc = fic_selection_codes;

constexpr ui::FontDef kPoliceEdicbchoix{"Arial", 9, true};
constexpr const char* kChoixRapidesEdicbchoix[] = {"1", "2", "3", "4", "5", "8", "10", "15", "20", "50"};
constexpr const char* kBoutonsEdicbchoix[] = {"000:113:Famille", "001:040:Critères", "002:108:Fin",
                                              "003:133:Effacer", "004:127:Recherc",  "005:046:Articles"};
constexpr const char* kRefusPleinEdicbchoix =
    "La sélection est complète (300 lignes) : effacez une ligne avant d'ajouter un article !";

const std::vector<ControlDef>& table_edicbchoix() {
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f = kPoliceEdicbchoix;
    std::vector<ControlDef> v = {
        {"Label2", 0, Kind::label, 240, 120, 7320, 300, "Liste des fiches articles sélectionnées", {"Arial", 10, true}},
        {"Label5", 0, Kind::label, 240, 480, 7320, 300,
         "Cliquez sur 'Ref' pour annuler une ligne ou 'Qua' pour modifier la quantité", {"Arial", 8}},
        {"g1", 0, Kind::grid, 240, 840, 7320, 8400, "", {"Arial", 9}},
        {"Label6", 0, Kind::label, 7800, 120, 7320, 300, " Nb de codes barres à éditer", f},
        {"Text1", 0, Kind::text_box, 7800, 1020, 1200, 420, "1", {"Arial", 12, true}, {}, {.alignment = ui::vbCenter}},
        {"Label7", 0, Kind::label, 9240, 1080, 1200, 300, " Scanner", f},
        {"Text2", 0, Kind::text_box, 10500, 1020, 4620, 420, "", {"Arial", 12}},
        {"Label3", 0, Kind::label, 7800, 1560, 7320, 480,
         "Cliquez sur le Nb de Codes-Barres à imprimer puis 2x dans la liste sur l'article à ajouter", f, {},
         {.word_wrap = true}},
        {"List1", 0, Kind::list_box, 7800, 2100, 7320, 7140, "", {"Arial", 10}, {},
         {.tooltip = "Cliquez deux fois dans la liste pour sélectionner un article"}},
    };
    for (int i = 0; i < 10; ++i)
      v.push_back({"Label1", i, Kind::label, 7800 + i * 732, 480, 660, 420, kChoixRapidesEdicbchoix[i],
                   {"Arial", 12, true}, {}, {.alignment = ui::vbCenter, .border_style = 1}});
    bouton_prog::ajoute_place_bouton(v, 3, 240, 9420);
    bouton_prog::ajoute_place_bouton(v, 0, 7800, 9420);
    bouton_prog::ajoute_place_bouton(v, 1, 9000, 9420);
    bouton_prog::ajoute_place_bouton(v, 4, 10200, 9420);
    bouton_prog::ajoute_place_bouton(v, 5, 11400, 9420);
    bouton_prog::ajoute_place_bouton(v, 2, 13980, 9420);
    return v;
  }();
  return t;
}

// Articles 1 to N may be listed: not deleted, a designation that starts with a printing
// character, and no gift voucher code ("99...") while gift vouchers are in use (switch 23 at 0).
bool listable_edicbchoix(const enr_article& a, bool bons_cadeaux) {
  if (txt::starts_with(a.designation, "(NUL)") || a.designation.empty() ||
      static_cast<unsigned char>(a.designation[0]) <= 32)
    return false;
  return !bons_cadeaux || !txt::starts_with(a.reference, "99");
}

struct ArticleListeEdicbchoix {
  std::string nom;
  int32_t numero;
};

}  // namespace

edicbchoix::edicbchoix() : Form("edicbchoix") {
  set_caption("Sélectionnez les articles");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_edicbchoix());
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = bt_prog.on_click;
  li_prog.on_click = bt_prog.on_click;
  Label1.on_click = [this](int i) { Text1.set_text(Label1[i].caption()); };
  List1.on_dbl_click = [this] {
    const int i = List1.list_index();
    if (i < 0 || i >= List1.list_count()) return;
    const int32_t n = List1.item_data(i);
    if (!gesart::article_complet(n)) return;
    ajoute_article_liste(enr_article::read(gesart::fichier_articles(), n + 1), n);
  };
  Text2.on_key_press = [this](int& k) {
    if (k != ui::vbKeyReturn) return;
    k = 0;
    test_code_barre();
  };
  g1.on_dbl_click = [this] { edite_cellule(); };
}

void edicbchoix::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  init_tableau();
  for (const char* b : kBoutonsEdicbchoix) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  tous_les_articles();
  charge_selection();
}

void edicbchoix::bouton(int i) {
  switch (i) {
    case 0: articles_famille(); break;
    case 1: articles_criteres(); break;
    case 2: valide_selection(); break;
    case 3: annule_selection(); break;
    case 4: recherche_critere(); break;
    case 5: tous_les_articles(); break;
    default: break;
  }
}

void edicbchoix::init_tableau() {
  g1.clear();
  g1.set_cols(4);
  g1.set_rows(lignes_grille + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  const char* entetes[] = {"Ref", "Désignation", "Qua"};
  const int largeurs[] = {2000, 4100, 900};
  const int alignements[] = {ui::flexAlignLeftCenter, ui::flexAlignLeftCenter, ui::flexAlignCenterCenter};
  for (int c = reference; c <= quantite; ++c) {
    g1.set_text_matrix(0, c, entetes[c]);
    g1.set_col_width(c, largeurs[c]);
    g1.set_col_alignment(c, alignements[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g1.set_row(1);
  g1.set_col(0);
  g1.set_top_row(1);
}

void edicbchoix::liste_articles(const std::string& famille, const std::string& critere) {
  List1.clear();
  recfile::File& f = gesart::fichier_articles();
  if (f.count() == 0) return;
  const bool bons_cadeaux = m_switchi::lit_switch(23) == 0;
  const int32_t n = enr_article::read(f, 1).nb_fiches;
  std::vector<ArticleListeEdicbchoix> v;
  for (int32_t k = 1; k <= n && gesart::article_complet(k); ++k) {
    const enr_article a = enr_article::read(f, k + 1);
    if (!listable_edicbchoix(a, bons_cadeaux)) continue;
    if (!famille.empty() && txt::left(a.code_famille, 1) != famille) continue;
    if (!critere.empty() &&
        txt::instr(txt::ucase(txt::left(txt::pad_right(a.designation, 40), 40) +
                              txt::left(txt::pad_right(a.reference, 15), 15) +
                              lit_sous_champ(a.zone_infos, infos_article::code_alpha)),
                   critere) == 0)
      continue;
    v.push_back({txt::trim(a.designation), k});
  }
  // Shown by name, as a person looks for an article; equal names in file order.
  std::stable_sort(v.begin(), v.end(), [](const ArticleListeEdicbchoix& a, const ArticleListeEdicbchoix& b) {
    return txt::lcase(a.nom) < txt::lcase(b.nom);
  });
  for (const ArticleListeEdicbchoix& a : v) {
    List1.add_item(a.nom);
    List1.set_item_data(List1.new_index(), a.numero);
  }
}

void edicbchoix::tous_les_articles() { liste_articles("", ""); }

void edicbchoix::articles_famille() {
  g.msg_texte = "#CH#";
  CAISSE::montre_ecran_enregistre("ch_fam");
  const std::string r = g.msg_texte;
  if (r.empty()) return;
  if (r == "*") {
    tous_les_articles();
    return;
  }
  liste_articles(std::string(1, static_cast<char>('A' + std::clamp(static_cast<int>(txt::val(r)), 0, 19))), "");
}

void edicbchoix::recherche_critere() {
  boite_message::message("Entrez un critère (Nom, code alpha,reference) ?", 129);
  if (g.msg_reponse != 6 || txt::trim(g.msg_texte).empty()) return;
  liste_articles("", txt::ucase(txt::trim(g.msg_texte)));
}

void edicbchoix::articles_criteres() {
  etape([] { CAISSE::montre_ecran_enregistre("lisar2"); });
  List1.clear();
  const auto numeros = fic_selection_articles::lit(fic_selection_articles::chemin());
  if (!numeros) {
    boite_message::message("La sélection d'articles « " + std::string(fic_selection_articles::nom) +
                           " » n'a pas pu être lue !");
    return;
  }
  for (int32_t n : *numeros) {
    if (!gesart::article_complet(n)) continue;
    List1.add_item(txt::trim(enr_article::read(gesart::fichier_articles(), n + 1).designation));
    List1.set_item_data(List1.new_index(), n);
  }
}

void edicbchoix::ajoute_article_liste(const enr_article& a, int32_t n) {
  if (!etiquettes_codes::code_numerique(a.reference)) {
    boite_message::message(etiquettes_codes::refus_non_numerique(a.reference));
    return;
  }
  int ligne = 0;
  for (int r = 1; r <= lignes_utiles && r < g1.rows() && ligne == 0; ++r)
    if (txt::trim(g1.text_matrix(r, reference)).empty()) ligne = r;
  // A full selection keeps every article it holds: the new one is refused, not put over another.
  if (ligne == 0) {
    boite_message::message(kRefusPleinEdicbchoix);
    return;
  }
  g1.set_text_matrix(ligne, reference, txt::left(txt::pad_right(a.reference, 15), 15));
  g1.set_text_matrix(ligne, designation, txt::trim(a.designation));
  g1.set_text_matrix(ligne, quantite, Text1.text());
  g1.set_text_matrix(ligne, numero, std::to_string(n));
}

void edicbchoix::test_code_barre() {
  const int32_t n = GES_ART::cherche_article_seul(Text2.text());
  if (n > 0 && gesart::article_complet(n)) ajoute_article_liste(enr_article::read(gesart::fichier_articles(), n + 1), n);
  Text2.set_text("");
  etape([&] { Text2.set_focus(); });
}

void edicbchoix::edite_cellule() {
  const int r = g1.row();
  if (r < 1 || r >= g1.rows()) return;
  if (g1.col() == reference) {
    boite_message::message("Effacer la reference " + g1.text_matrix(r, reference) + " ?", 4);
    if (g.msg_reponse != 6) return;
    g1.remove_item(r);
    // The line freed goes back among the lines that take new articles.
    g1.add_item("", std::min(lignes_utiles, g1.rows()));
  } else if (g1.col() == quantite) {
    boite_message::message("Entrez la quantité ?|" + g1.text_matrix(r, quantite), 129);
    if (g.msg_reponse != 6 || g.msg_texte.empty()) return;
    g1.set_text_matrix(r, quantite, g.msg_texte);
  }
}

void edicbchoix::annule_selection() {
  boite_message::message("Confirmez l'annulation de la sélection ?", 4);
  if (g.msg_reponse == 6) init_tableau();
}

void edicbchoix::charge_selection() {
  // Every group is loaded, past the grid's lines too, so that "Fin" gives them all back.
  const std::string erreur = etiquettes_codes::charge_grille(g1);
  if (!erreur.empty()) boite_message::message(erreur);
}

void edicbchoix::valide_selection() {
  std::string erreur;
  // A selection that cannot be kept stays on screen: leaving would lose it.
  if (!fsc::ecrit(fsc::chemin(), etiquettes_codes::entrees_grille(g1), erreur)) {
    boite_message::message(erreur + " La sélection reste affichée.");
    return;
  }
  unload();
}
