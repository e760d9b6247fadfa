#include "common/posts/listpr.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/posts/ges_ress.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int icone_deconnecte = 37;
constexpr const char* image_connecte = "kq_img_126.gif";
constexpr int largeurs_fixes = 600 + 3000 + 2000 + 2000;

constexpr ui::FontDef kTexte{"Arial", 9.75, true};
constexpr ui::Style kNote{.transparent = true, .word_wrap = true};

constexpr ControlDef kControles[] = {
    {"Label1", 0, Kind::label, 1560, 240, 10080, 615,
     "Le serveur partage ses fichiers avec les autres postes. IL doit être allumé avant les postes de caisse et "
     "doit être éteint en dernier.",
     kTexte, "", kNote},
    {"Image6", 0, Kind::image, 240, 180, 1095, 1095, "", {}, "", {.stretch = true}},
    {"g1", 0, Kind::grid, 240, 1380, 11400, 5835, "", {"Arial", 9.75}},
    {"Label3", 0, Kind::label, 240, 7380, 10080, 315,
     "Cliquez 2 fois sur la colonne connectée pour connecter ou déconnecter un poste.", kTexte, "", kNote},
    {"Label4", 0, Kind::label, 240, 7740, 10080, 315,
     "Cliquez sur les colonnes 'Nom' et 'Spécificité' pour identifier vos postes", kTexte, "", kNote},
    {"command1", 0, Kind::image, 10920, 7380, 720, 720, "", {}, "", {.stretch = true}},
};

constexpr const char* titres[] = {"N°", "Nom du Poste", "Spécificité", "Connecté", "Statut"};

using etapes::etape;

}  // namespace

listpr::listpr() : ui::Form("listpr") {
  set_caption("Gestion des Postes Réseau");
  set_border_style(3);
  move(left(), top(), 12015, 8655);
  apply(kControles);
  g1.on_dbl_click = [this] { double_clic(); };
  command1.on_click = [this] {
    sauve_conf();
    unload();
  };
}

void listpr::load() {
  if (g.num_poste != 0) {
    boite_message::message("La gestion des postes réseau se fait sur le poste serveur (poste 00) uniquement.");
    unload();
    return;
  }
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { Image6.set_picture(images::charge_image("kq_img_114.gif")); });
  etape([&] { command1.set_picture(ressources().Image3.picture()); });
  const bool ouverte = ges_ress::ouvre_postes_reseau();

  g1.set_rows(ges_ress::nombre_postes + 1);
  g1.set_cols(36);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(1);
  for (int c = 0; c < 5; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  for (int c = 0; c < g1.cols(); ++c) g1.set_col_alignment(c, ui::flexAlignLeftCenter);
  for (int c : {col_numero, col_connecte, col_statut}) g1.set_col_alignment(c, ui::flexAlignCenterCenter);
  g1.set_col_width(col_numero, 600);
  g1.set_col_width(col_specificite, 3000);
  g1.set_col_width(col_connecte, 2000);
  g1.set_col_width(col_statut, 2000);
  g1.set_col_width(col_nom, g1.width() - largeurs_fixes);
  if (!ouverte) return;

  for (int n = 1; n <= ges_ress::nombre_postes; ++n) {
    const enr_fiche f = ges_ress::lit_poste(n);
    g1.set_text_matrix(n, col_numero, std::to_string(n));
    g1.set_text_matrix(n, col_nom, f.nom);
    g1.set_text_matrix(n, col_specificite, f.adresse_1);
    g1.set_text_matrix(n, col_connecte, txt::trim(f.telephone));
    g1.set_text_matrix(n, col_note, txt::trim(f.zone_compte));
    etape([&] { montre_statut(n); });
  }
}

void listpr::montre_statut(int ligne) {
  const bool connecte = txt::trim(g1.text_matrix(ligne, col_connecte)) == "OUI";
  g1.set_cell_picture(ligne, col_statut, connecte ? images::charge_image(image_connecte)
                                                  : ressources().p11[icone_deconnecte].picture());
  g1.set_cell_alignment(ligne, col_statut, ui::flexAlignCenterCenter);
}

void listpr::double_clic() {
  const int ligne = g1.row(), colonne = g1.col();
  if (ligne < 1 || colonne < 1 || colonne == col_statut) return;
  if (colonne == col_connecte) {
    g1.set_text_matrix(ligne, colonne, g1.text_matrix(ligne, colonne) == "OUI" ? "NON" : "OUI");
    etape([&] { montre_statut(ligne); });
    return;
  }
  boite_message::message("Modifiez la variable ?|" + g1.text_matrix(ligne, colonne), 129);
  if (!g.msg_texte.empty()) g1.set_text_matrix(ligne, colonne, g.msg_texte);
}

bool listpr::sauve_conf() {
  set_mouse_pointer(ui::vbHourglass);
  std::string echec;
  for (int n = 1; n <= ges_ress::nombre_postes && ges_ress::postes_ouverts(); ++n) {
    enr_fiche f = ges_ress::lit_poste(n);
    f.nom = txt::trim(g1.text_matrix(n, col_nom));
    f.adresse_1 = txt::trim(g1.text_matrix(n, col_specificite));
    f.telephone = txt::trim(g1.text_matrix(n, col_connecte));
    f.zone_compte = txt::trim(g1.text_matrix(n, col_note));
    std::string drapeaux = txt::pad_right(f.zone_06, 30);
    for (int c = col_premier_drapeau; c <= col_dernier_drapeau; ++c) {
      const std::string valeur = g1.text_matrix(n, c);
      if (valeur.empty()) continue;
      const int k = c - col_premier_drapeau + 1;
      drapeaux = txt::left(drapeaux, k - 1) + txt::left(valeur, 1) + txt::mid(drapeaux, k + 1);
    }
    f.zone_06 = drapeaux;
    if (!ges_ress::ecrit_poste(n, f) && echec.empty()) echec = "Le poste N° " + std::to_string(n);
  }
  if (!ges_ress::postes_ouverts()) echec = "Le tableau des postes";
  set_mouse_pointer(ui::vbArrow);
  if (echec.empty()) return true;
  boite_message::message(echec + " n'a pas pu être enregistré : " + ges_ress::erreur());
  return false;
}
