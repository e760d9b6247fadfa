#include "till/restaurant/plant.h"

#include <algorithm>
#include <filesystem>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/restaurant/gere_tables.h"
#include "till/restaurant/plan_mod.h"
#include "till/sale_entry/clav_num.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::Kind;

constexpr int kPlantFlecheHaut = 10;
constexpr ui::FontDef kPlantTexte{"Arial", 9.75, true};
constexpr ui::Colour kPlantLibre = ui::rgb(192, 255, 192);
constexpr ui::Colour kPlantOuverte = ui::rgb(255, 192, 128);
constexpr ui::Colour kPlantAttente = ui::rgb(255, 96, 96);

const std::vector<ui::ControlDef>& controles_plant() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    v.push_back({"plaa", 0, Kind::frame, 0, 0, 15270, 9070, "Plan du Restaurant", kPlantTexte});
    v.push_back({"tabb", 0, Kind::shape, 0, 0, 1142, 1142, "", {}, "",
                 {.visible = false, .shape = 4, .fill_colour = kPlantLibre}});
    v.push_back({"nmpp", 0, Kind::label, 0, 0, 1142, 1142, "", {"Arial", 18, true}, "",
                 {.visible = false, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    v.push_back({"Label1", 0, Kind::label, 120, 9150, 2760, 735, "Cliquez sur le nb de couverts puis sur le numéro de table",
                 kPlantTexte, "", {.word_wrap = true}});
    v.push_back({"Label2", 0, Kind::label, 3000, 9150, 1600, 255, "Nb de Couvert", kPlantTexte});
    v.push_back({"couverts", 0, Kind::label, 3000, 9420, 1600, 435, "--", {"Arial", 14.25, true}, "",
                 {.back = 0xFFFFFF, .alignment = ui::vbCenter, .border_style = 1}});
    v.push_back({"g1", 0, Kind::grid, 4680, 9360, 4830, 520, "", {"Arial", 12, true}});
    v.push_back({"Label3", 0, Kind::label, 9630, 9150, 2070, 255, "Liste des tables ouvertes ", {"Arial", 8.25, true}});
    v.push_back({"List1", 0, Kind::list_box, 9630, 9420, 2070, 1400, "", kPlantTexte});
    v.push_back({"aide", 0, Kind::label, 120, 10020, 9400, 300, "", kPlantTexte, "", {.fore = 0x0000C0}});
    bouton_prog::ajoute_place_bouton(v, 3, 11760, 9360);
    bouton_prog::ajoute_place_bouton(v, 2, 12870, 9360);
    bouton_prog::ajoute_place_bouton(v, 0, 13980, 9360);
    v.push_back({"attreg", 0, Kind::frame, 4680, 2400, 6000, 3600, "Table en attente de règlement", kPlantTexte, "",
                 {.visible = false, .back = 0xE0E0E0}});
    v.push_back({"attreg_table", 0, Kind::label, 4920, 2760, 5520, 600, "", {"Arial", 24, true}, "",
                 {.visible = false, .alignment = ui::vbCenter, .transparent = true}});
    const char* const choix[] = {"Annuler la demande", "Saisir le mode de règlement de la Note",
                                 "Signaler la table comme libérée"};
    for (int i = 0; i < 3; ++i)
      v.push_back({"attreg_choix", i, Kind::button, 4920, 3480 + i * 780, 5520, 660, choix[i], kPlantTexte, "",
                   {.visible = false}});
    v.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0});
    return v;
  }();
  return t;
}

bool existe_plant(const std::string& nom) {
  std::error_code ec;
  return std::filesystem::exists(fichier_donnees(nom), ec);
}

}  // namespace

plant::plant() : ui::Form("plant") {
  set_caption("Plan de Tables");
  set_width(15360);
  set_height(11070);
  apply(controles_plant());
  nmpp.on_click = [this](int k) {
    if (k > 0) clic_table(nmpp[k].caption());
  };
  List1.on_dbl_click = [this] {
    if (List1.list_index() >= 0) clic_table(List1.list(List1.list_index()));
  };
  g1.on_click = [this] {
    const std::string c = txt::trim(g1.text_matrix(0, g1.col()));
    if (!c.empty()) couverts.set_caption(c);
  };
  couverts.on_click = [this] {
    g.msg_texte = "Entrez le nb de couverts";
    ui::the<clav_num>().show_modal();
    couverts.set_caption(txt::zeros(std::lround(txt::val(g.msg_texte)), 1));
  };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  attreg_choix.on_click = [this](int i) { choix_attente(i); };
  Timer1.on_timer = [this] { verifie_tables(); };
}

std::string plant::aide_action(int action) {
  switch (action) {
    case edition: return "Cliquez sur la table pour imprimer le ticket";
    case repartition: return "Cliquez sur la table pour répartir le ticket entre plusieurs personnes";
    default: return "Cliquez sur une table vide pour ouvrir la table ou sur un des boutons puis sur la table concernée";
  }
}

void plant::explicc(int a) {
  action_ = a;
  aide.set_caption(aide_action(a));
  set_mouse_pointer(a == aucune ? 0 : kPlantFlecheHaut);
}

void plant::load() {
  charge();
  Timer1.set_interval(5000);
}

void plant::charge() {
  etape([&] { gesecra::plein_ecran_large(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { bt_prog[0].set_left(13980 + 5130 * g.mode_ecran_large); });
  for (const char* b : {"000:108:Fin", "002:156:Diviser", "003:000:Edition"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  remplit_tables_ouvertes();
  etape([&] {
    plaa.move(0, 0, std::max(0, width() - 90), std::max(0, height() - 2000));
    plaa.set_visible(true);
    plaa.zorder(0);
  });
  etape([&] {
    g1.set_rows(1);
    g1.set_cols(8);
    g1.set_fixed_rows(0);
    g1.set_fixed_cols(0);
    for (int c = 0; c < 8; ++c) {
      g1.set_col_width(c, 600);
      g1.set_col_alignment(c, 4);
      g1.set_text_matrix(0, c, std::to_string(c + 1));
    }
  });
  g.texte_travail.clear();
  attreg.set_visible(false);
  dessine_plan();
  verifie_tables();
  explicc(aucune);
}

void plant::remplit_tables_ouvertes() {
  List1.clear();
  for (const std::string& t : plan_mod::tables_tenues()) List1.add_item(t + " ");
}

void plant::dessine_plan() {
  std::vector<enr_plan_table> tables;
  if (plan_mod::ouvre_plan_salle()) tables = plan_mod::lit_tables_plan();
  // The sales screen checks a parked ticket's table against the plan as it is now.
  g.liste_tables_plan.clear();
  for (const enr_plan_table& t : tables) g.liste_tables_plan += restomod::formate_table(t.libelle) + "|";
  for (int k = tabb.ubound(); k >= 1; --k) {
    tabb.unload(k);
    nmpp.unload(k);
  }
  const int x0 = plaa.left(), y0 = plaa.top();
  for (int k = 1; k <= static_cast<int>(tables.size()); ++k) {
    const enr_plan_table& t = tables[static_cast<size_t>(k - 1)];
    etape([&] {
      ui::Shape& s = tabb.load(k);
      s.move(x0 + t.gauche, y0 + t.haut, t.largeur, t.hauteur);
      s.set_fill_style(0);
      s.set_visible(true);
      ui::Label& l = nmpp.load(k);
      l.move(x0 + t.gauche, y0 + t.haut, t.largeur, t.hauteur);
      l.set_caption(txt::trim(t.libelle));
      l.set_fore_colour(t.couleur_texte);
      if (t.taille_police > 0) l.set_font_size(t.taille_police);
      const std::string police = txt::replace(t.police, " ", "");
      if (!police.empty()) l.set_font_name(police);
      l.set_visible(true);
      l.zorder(0);
    });
  }
}

void plant::verifie_tables() {
  etats_.assign(static_cast<size_t>(std::max(0, nmpp.ubound()) + 1), Etat::libre);
  for (int k = 1; k <= nmpp.ubound(); ++k) {
    const std::string nnn = restomod::formate_table(nmpp[k].caption());
    Etat e = Etat::libre;
    if (existe_plant("W_AT_" + nnn + ".xxx")) e = Etat::ouverte;
    if (existe_plant(gere_tables::nom_marque_attente(nnn))) e = Etat::attente_reglement;
    etats_[static_cast<size_t>(k)] = e;
    tabb[k].set_fill_colour(e == Etat::libre ? kPlantLibre : e == Etat::ouverte ? kPlantOuverte : kPlantAttente);
  }
}

plant::Etat plant::etat_table(int k) const {
  return k >= 0 && k < static_cast<int>(etats_.size()) ? etats_[static_cast<size_t>(k)] : Etat::libre;
}

void plant::clic_table(const std::string& legende) {
  const std::string nnn = restomod::formate_table(legende);
  g.texte_travail = nnn;
  g.table_choisie = nnn;
  if (existe_plant(gere_tables::nom_marque_attente(nnn))) {
    attreg_table.set_caption(nnn);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&attreg, &attreg_table, &attreg_choix[0], &attreg_choix[1],
                                                              &attreg_choix[2]}) {
      c->set_visible(true);
      c->zorder(0);
    }
    return;
  }
  const bool ouverte = existe_plant("W_AT_" + nnn + ".xxx");
  if (action_ == aucune) {
    const long n = std::lround(txt::val(couverts.caption()));
    g.titre_dialogue = n != 0 ? std::to_string(n) : "";
    g.texte_travail = (ouverte ? "#APP#" : "#CRE#") + nnn;
    unload();
    return;
  }
  if (!ouverte) {
    message("La table " + nnn + " n'est pas ouverte !");
    explicc(aucune);
    return;
  }
  const int a = action_;
  explicc(aucune);
  if (a == edition)
    message("ON|Confirmez l'impression du ticket pour la table " + nnn +
                ", vous devrez préciser le mode de règlement ultérieurement.",
            4);
  else
    message("ON|Confirmez l'impression et la répartition du ticket pour la table " + nnn + " ?", 4);
  if (g.msg_reponse != 6) return;
  ressources().trans_mess.set_caption("A_CLOTURER");
  if (a == repartition) g.table_a_repartir = -1;
  g.texte_travail = "#APP#" + nnn;
  unload();
}

void plant::bouton(int i) {
  if (i == 0) {
    quitte_plan();
    unload();
    return;
  }
  const int a = i == 3 ? edition : i == 2 ? repartition : aucune;
  explicc(action_ == a ? aucune : a);
}

void plant::choix_attente(int i) {
  const std::string nnn = g.table_choisie;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&attreg, &attreg_table, &attreg_choix[0], &attreg_choix[1],
                                                            &attreg_choix[2]})
    c->set_visible(false);
  if (i == 1) {
    g.texte_travail = "#REG#";
    unload();
  } else if (i == 2) {
    std::error_code ec;
    std::filesystem::remove(fichier_donnees(gere_tables::nom_marque_attente(nnn)), ec);
    if (g.journal_tables_resto != 0) etape([&] { CAISSE::ecrit_journal_jour(nnn + " - Libération de la table manuelle"); });
    charge();
  }
}

void plant::quitte_plan() {
  g.texte_travail.clear();
  g.titre_dialogue.clear();
  g.table_courante.clear();
  set_mouse_pointer(0);
}

void plant::query_unload(int& cancel, int mode) {
  (void)cancel;
  if (mode != ui::vbFormCode) quitte_plan();
  Timer1.set_interval(0);
}
