#include "till/statistics/statmm.h"

#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/doubleoui.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/timerr_clic.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_codes_modes.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace tab_mm = tableaux_mensuels;

constexpr ui::FontDef kTexteStatmm{"Arial", 9.75, true};
constexpr ui::Style kCacheStatmm{.visible = false};
constexpr ui::Style kLegendeStatmm{.transparent = true, .word_wrap = true};
constexpr ui::Style kCacheLegendeStatmm{.visible = false, .transparent = true, .word_wrap = true};
// Width of the day column's minimum and of what the grid's frame and scroll bar take.
constexpr int kColonneJourStatmm = 700;
constexpr int kBordListeStatmm = 280;
constexpr int kIconeListeStatmm = 420;
constexpr int kIconeEditionStatmm = 30;

const std::vector<ControlDef>& table_statmm() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 120, 15120, 8400},
        {"Label6", 0, Kind::label, 120, 8640, 2400, 330, "Tableau en Cours : ", kTexteStatmm, "", kLegendeStatmm},
        {"Label9", 0, Kind::label, 2520, 8640, 4200, 330, "", kTexteStatmm, "", kLegendeStatmm},
        {"Label7", 0, Kind::label, 6840, 8640, 720, 330, "", kTexteStatmm, "", kLegendeStatmm},
        {"Label18", 0, Kind::label, 120, 9060, 5640, 330, "Choisissez le mois et cliquez sur Analyse", kTexteStatmm, "",
         kLegendeStatmm},
        {"Label10", 0, Kind::label, 120, 9480, 5640, 330, "Sélectionner, créer ou modifier un tableau ", kTexteStatmm,
         "", kLegendeStatmm},
        {"souris_clic", 0, Kind::image, 0, 0, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = 750}},
        // Table set-up panel.
        {"Frame2", 0, Kind::frame, 0, 0, 15360, 9600, "Paramètrage ", kTexteStatmm, "", kCacheStatmm},
        {"g3", 0, Kind::grid, 240, 360, 10800, 8040, "", {}, "", kCacheStatmm},
        {"List1", 0, Kind::list_box, 11280, 360, 3840, 4800, "", kTexteStatmm, "",
         {.visible = false, .tooltip = "Cliquez deux fois pour changer de format de récapitulatif"}},
        {"Label13", 0, Kind::label, 11280, 5280, 3840, 600, "Cliquez deux fois pour sélectionner un tableau ",
         kTexteStatmm, "", kCacheLegendeStatmm},
        {"Label15", 0, Kind::label, 11280, 5940, 3840, 900,
         "Cliquez sur l'icone correction (gomme) pour modifier les paramètres du tableau ", kTexteStatmm, "",
         kCacheLegendeStatmm},
        {"Label3", 0, Kind::label, 11280, 6960, 720, 330, "", kTexteStatmm, "",
         {.visible = false, .border_style = 1, .tooltip = "Cliquez deux fois pour modifier le nb de colonnes"}},
        {"Label4", 0, Kind::label, 12120, 6960, 3000, 330, "", kTexteStatmm, "", {.visible = false, .border_style = 1}},
        // Column editor.
        {"Frame1", 0, Kind::frame, 0, 0, 15360, 9600, "Données de la colonne", kTexteStatmm, "", kCacheStatmm},
        {"g2", 0, Kind::grid, 240, 360, 10800, 6600, "", {}, "", kCacheStatmm},
        {"List2", 0, Kind::list_box, 11280, 360, 3840, 3600, "", kTexteStatmm, "", kCacheStatmm},
        {"Label1", 0, Kind::label, 11280, 4080, 720, 330, "", kTexteStatmm, "", {.visible = false, .border_style = 1}},
        {"Label5", 0, Kind::label, 12120, 4080, 720, 330, "", kTexteStatmm, "", {.visible = false, .border_style = 1}},
        {"Label11", 0, Kind::label, 11280, 4560, 3840, 1500,
         "Les lignes sélectionnées  seront centralisées dans la colonne. cliquez deux fois sur la ligne à "
         "sélectionner ou à déselectionner.",
         kTexteStatmm, "", kCacheLegendeStatmm},
        {"Label2", 0, Kind::label, 240, 7140, 2400, 330, " Nom de la colonne ", kTexteStatmm, "", kCacheLegendeStatmm},
        {"Text1", 0, Kind::text_box, 2640, 7080, 3600, 405, "", kTexteStatmm, "", {.visible = false, .max_length = 15}},
        {"Label16", 0, Kind::label, 6480, 7140, 1200, 330, " Critère", kTexteStatmm, "", kCacheLegendeStatmm},
        {"Text2", 0, Kind::text_box, 7680, 7080, 3360, 405, "", kTexteStatmm, "", {.visible = false, .max_length = 15}},
        {"Check1", 0, Kind::check_box, 240, 7800, 255, 255, "", {}, "", kCacheStatmm},
        {"oui", 0, Kind::image, 600, 7680, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
        {"Label17", 0, Kind::label, 1200, 7740, 9840, 600,
         "Afficher sur la dernière ligne  le pourcentage en fonction du total du CA", kTexteStatmm, "",
         kCacheLegendeStatmm},
    };
    constexpr int haut_barre = 9780;
    for (int i = 0; i <= 7; ++i) bouton_prog::ajoute_place_bouton(v, i, 6120 + 1140 * i, haut_barre);
    bouton_prog::ajoute_place_bouton(v, 8, 14040, 8400);
    bouton_prog::ajoute_place_bouton(v, 9, 14040, 8400);
    bouton_prog::ajoute_place_bouton(v, 10, 12900, 8400);
    return v;
  }();
  return t;
}

// Is day d of month m of year a a Sunday?
bool dimanche_statmm(int jour, int mois, int annee) {
  const dates::Date d{annee, mois, jour};
  return d.valid() && dates::weekday(d) == 7;
}

}  // namespace

statmm::statmm() : ui::Form("statmm") {
  set_caption("Statistiques mensuelles: ");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_statmm());
  g1.set_rows(40);
  g1.set_cols(20);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_top_row(0);
  g3.set_rows(92);
  g3.set_cols(5);
  g3.set_fixed_rows(1);
  g3.set_fixed_cols(0);
  for (int r = 0; r < g3.rows(); ++r) g3.set_row_height(r, 420);
  for (int i = 8; i <= 10; ++i)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]})
      c->set_holder(i == 8 ? &Frame2 : &Frame1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g3, &List1, &Label13, &Label15, &Label3, &Label4})
    c->set_holder(&Frame2);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g2, &List2, &Label1, &Label5, &Label11, &Label2, &Text1,
                                                            &Label16, &Text2, &Check1[0], &oui[0], &Label17})
    c->set_holder(&Frame1);
}

void statmm::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  recharge();
}

void statmm::recharge() {
  etape([&] { codes_reglement = CAISSE::codes_douze_modes(); });
  if (txt::trim(mois_courant).empty()) {
    const dates::Date d = dates::now().date;
    mois_courant = txt::zeros(d.month, 2) + "-" + txt::zeros(d.year, 4);
  }
  set_caption("Statistiques mensuelles: " + mois_courant);
  if (List1.list_count() == 0) tableau_courant = 0;
  etape([&] { lit_liste(); });
  etape([&] { lit_format(); });
  etape([&] { decode_format(); });
}

// ---- Analysis -------------------------------------------------------------------------------------

void statmm::select_zone(double code) { g.texte_travail = tab_mm::texte_variable(code, codes_reglement); }

void statmm::analyse() {
  timerr_clic::cache_clic(*this);
  calcul.codes_reglement = codes_reglement;
  tab_mm::analyse(
      calcul, recfile::resolve(fichier_donnees(CAISSE::nom_journal)), mois_courant,
      [this](long n) { Module8::ouvre_barre_progression(*this, n); }, [] { Module8::avance_barre_progression(); });
  Module8::ferme_barre_progression_forme(*this);
}

void statmm::increm_regl() {
  calcul.codes_reglement = codes_reglement;
  calcul.increm_regl(g.texte_travail);
}

void statmm::ajoute_cricri(const std::string& cle, double montant) { calcul.ajoute_cricri(cle, montant); }

void statmm::lance_analyse() {
  analyse();
  resultat();
}

void statmm::choisit_mois() {
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("ch_mois");
  if (txt::trim(g.texte_travail).empty()) return;
  mois_courant = txt::trim(g.texte_travail);
  recharge();
}

// ---- Format files ---------------------------------------------------------------------------------

void statmm::lit_format() { tab_mm::ouvre_format(format, tableau_courant); }

void statmm::lit_liste() {
  List1.clear();
  g3.clear();
  const int largeurs[] = {900, 2000, 1000, 0, kIconeListeStatmm};
  const char* titres[] = {"", "Nom du Tableau ", "Nb Col", "Explications", ""};
  int reste = g3.width() - kBordListeStatmm - kIconeListeStatmm;
  for (int c = 0; c <= 2; ++c) reste -= largeurs[c];
  for (int c = 0; c < 5; ++c) {
    g3.set_col_width(c, c == 3 ? reste : largeurs[c]);
    g3.set_col_alignment(c, c == 2 ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
    g3.set_text_matrix(0, c, titres[c]);
    g3.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  const int courant = tableau_courant;
  for (int n = 0; n < tab_mm::nombre_tableaux; ++n) {
    std::string nom = CAIS_INI::lit_parametre(tab_mm::parametre_noms + n);
    if (txt::trim(nom).empty()) {
      nom = tab_mm::nom_defaut(n);
      CAIS_INI::ecrit_parametre(tab_mm::parametre_noms + n, nom);
    }
    nom = txt::pad_right(nom, 20);
    g3.set_text_matrix(n + 1, 1, nom);
    tab_mm::ouvre_format(format, n);
    g3.set_text_matrix(n + 1, 2, txt::left(tab_mm::lit_colonne(format, tab_mm::enregistrement_colonnes).reference, 2));
    g3.set_text_matrix(n + 1, 3, txt::trim(tab_mm::lit_colonne(format, 1).zone_options));
    g3.set_cell_picture(n + 1, 4, ressources().p11[kIconeEditionStatmm].picture());
    g3.set_cell_picture_alignment(n + 1, 4, ui::flexAlignCenterCenter);
    List1.add_item(nom);
  }
  tableau_courant = courant;
}

void statmm::enregistre_colonne() {
  const long c = static_cast<long>(txt::val(Label1.caption()));
  if (c >= 1 && c <= 19) {
    enr_article_ext e = tab_mm::lit_colonne(format, c + 1);
    e.reference = txt::trim(Text1.text());
    std::string liste = "xxx";
    for (int r = 1; r < g2.rows(); ++r)
      if (g2.text_matrix(r, 6) == "1") liste += txt::zeros(static_cast<long>(txt::val(g2.text_matrix(r, 5))), 3) + "|";
    liste = txt::pad_right(liste, 450);
    liste = txt::left(liste, tab_mm::debut_parametre_colonne - 1) + txt::pad_right(Text2.text(), tab_mm::largeur_parametre_colonne) +
            txt::mid(liste, tab_mm::debut_parametre_colonne + tab_mm::largeur_parametre_colonne);
    e.zone_complement = liste;
    const std::string note = txt::pad_right(e.zone_options, 47);
    e.zone_options = (Check1[0].value() == ui::vbChecked ? "1" : "0") + txt::mid(note, 2);
    e.write(format, c + 1);
  }
  Frame1.set_visible(false);
  recharge();
}

void statmm::reinitialise_tableaux() {
  g.msg_texte = "Attention, tous les tableaux vont être effacés et réintialisés avec les valeurs d'origines ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  format.close();
  tab_mm::efface_tableaux();
  List1.clear();
  ui::do_events();
  recharge();
}

// ---- Result grid --------------------------------------------------------------------------------

void statmm::decode_format() {
  enr_article_ext compte = tab_mm::lit_colonne(format, tab_mm::enregistrement_colonnes);
  nb_colonnes = static_cast<int>(txt::val(txt::left(compte.reference, 2)));
  if (nb_colonnes < 5 || nb_colonnes > 20) nb_colonnes = 10;
  Label3.set_caption(std::to_string(nb_colonnes));
  compte.reference = txt::zeros(nb_colonnes, 2) + txt::mid(txt::pad_right(compte.reference, 15), 3);
  if (format.is_open()) compte.write(format, tab_mm::enregistrement_colonnes);

  const std::string nom = txt::trim(CAIS_INI::lit_parametre(tab_mm::parametre_noms + tableau_courant));
  Label4.set_caption(nom);
  Label9.set_caption(nom);

  g1.clear();
  int w = (g1.width() - kColonneJourStatmm) / (nb_colonnes - 1);
  w -= w % 15;
  for (int c = 1; c < nb_colonnes; ++c) {
    g1.set_col_width(c, w);
    g1.set_col_alignment(c, ui::flexAlignRightCenter);
  }
  g1.set_col_width(0, g1.width() - (nb_colonnes - 1) * w);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);

  const int mois = static_cast<int>(txt::val(txt::left(mois_courant, 2)));
  const int annee = static_cast<int>(txt::val(txt::mid(mois_courant, 4, 4)));
  nb_jours = tab_mm::jours_du_mois(mois, annee);
  for (int d = 1; d <= nb_jours; ++d) {
    g1.set_text_matrix(d, 0, std::to_string(d));
    g1.set_cell_back_colour(d, 0, dimanche_statmm(d, mois, annee) ? vert_clair : orange_clair);
  }

  for (int c = 1; c < nb_colonnes; ++c) {
    const enr_article_ext e = tab_mm::lit_colonne(format, c + 1);
    const std::string titre = txt::trim(e.reference);
    if (!titre.empty()) {
      g1.set_cell_back_colour(0, c, orange_clair);
      g1.set_text_matrix(0, c, txt::trim(txt::left(titre, 15)));
      g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    }
    g1.set_text_matrix(ligne_parametres, c, txt::trim(tab_mm::parametre_colonne(e.zone_complement)));
  }

  for (int d = 1; d <= 31; ++d)
    for (int c = 1; c < nb_colonnes; ++c) {
      g1.set_cell_picture(d, c, ressources().lisbar[d % 2 == 0 ? 3 : 4].picture());
      g1.set_cell_picture_alignment(d, c, ui::flexAlignLeftBottom);
    }
  Label7.set_caption(std::to_string(tableau_courant));
}

void statmm::resultat() {
  double chiffre = 0;
  for (int d = 1; d <= nb_jours; ++d) chiffre += calcul.valeur(d, 1);

  for (int c = 1; c < nb_colonnes; ++c) {
    const enr_article_ext e = tab_mm::lit_colonne(format, c + 1);
    codes_colonne = tab_mm::codes_colonne(e.zone_complement);
    for (int d = 1; d <= nb_jours; ++d) {
      double s = 0;
      for (int k = 1; k <= tab_mm::nombre_codes_colonne; ++k) {
        const int v = codes_colonne[static_cast<size_t>(k)];
        if (v == 61) {
          // The average ticket of the day: its turnover over its tickets.
          const double tickets = calcul.valeur(d, 60);
          if (tickets != 0) s += calcul.valeur(d, 1) / tickets;
        } else if (v >= 107 && v <= 110) {
          double total = 0;
          if (calcul.total_cle(d, "C" + txt::zeros(d, 2) + ":" + g1.text_matrix(ligne_parametres, c), total)) s += total;
        } else if (v >= 1 && v < tab_mm::nombre_variables) {
          s += calcul.valeur(d, v);
        }
      }
      if (s != 0) g1.set_text_matrix(d, c, rapport::fixe(s, 2));
    }
  }

  for (int c = 1; c < nb_colonnes; ++c) {
    double cumul = 0;
    for (int d = 1; d <= nb_jours; ++d) cumul += txt::val(g1.text_matrix(d, c));
    g1.set_text_matrix(ligne_cumul, c, rapport::montant(cumul));
  }
  g1.set_text_matrix(ligne_cumul, 0, "Cumul");
  for (int c = 0; c < nb_colonnes; ++c) g1.set_cell_back_colour(ligne_cumul, c, orange_clair);

  if (chiffre == 0) return;
  g1.set_text_matrix(ligne_pourcentage, 0, "%");
  for (int c = 1; c < nb_colonnes; ++c) {
    const enr_article_ext e = tab_mm::lit_colonne(format, c + 1);
    if (txt::val(txt::left(e.zone_options, 1)) == 0) continue;
    g1.set_text_matrix(ligne_pourcentage, c,
                       rapport::fixe(txt::val(g1.text_matrix(ligne_cumul, c)) * 100 / chiffre, 2) + " %");
  }
}
