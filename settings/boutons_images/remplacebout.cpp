#include "settings/boutons_images/remplacebout.h"

#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/nom_fichier.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr int kLignesRemplacebout = 200;
constexpr int kColonnesRemplacebout = 8;
constexpr int kHauteurLigneRemplacebout = 975;
constexpr int kIconeSuppr = 133;
constexpr int kReponseOui = 6;

// The ten standard buttons: the record that holds their picture and the row the screen shows.
struct BoutonStandard {
  int record;
  int icone;
  const char* libelle;
  const char* aide;
};
constexpr BoutonStandard kStandardsRemplacebout[] = {
    {100, 108, "Sortie", "Fermer le programme"},
    {101, 109, "Fonctions", "Afficher Fontions"},
    {110, 110, "Carte", "Règlement par carte"},
    {111, 112, "Chèque", "Règlement par chèque"},
    {112, 115, "Espèces", "Règlement espèces"},
    {113, 114, "Autres règlem.", "Autres règlements"},
    {118, 67, "Valide Saisie", "Valide commande"},
    {119, 68, "Annule Saisie", "Annule commande"},
    {120, 128, "Touches Famille", "Touches Famille"},
    {121, 128, "Touches Rapides", "Touches Rapides"},
};

const std::vector<ui::ControlDef>& table_remplacebout() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> r = {
        {"g1", 0, Kind::grid, 240, 240, 11640, 9120, "", {"Arial", 9}},
        {"List1", 0, Kind::list_box, 12120, 240, 3000, 5520, "", {"Arial", 9}},
        {"File1", 0, Kind::file_list, 12120, 240, 3000, 600, "", {}, "", {.visible = false}},
        {"bt_test", 0, Kind::image, 12840, 6000, 1635, 945, "", {}, "", {.border_style = 1, .stretch = true}},
        {"Label2", 0, Kind::label, 12120, 7020, 3000, 480, "Cliquez pour visualiser le graphique", {"Arial", 8},
         "", {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
        {"Label1", 0, Kind::label, 12120, 7560, 3000, 300, "", {}, "", {.visible = false}},
        {"Checkv", 0, Kind::check_box, 240, 9600, 300, 300, "", {}, "", {.visible = false}},
        {"oui", 0, Kind::image, 240, 9600, 360, 360, "", {}, "", {.stretch = true}},
        {"Label3", 0, Kind::label, 720, 9600, 11160, 600,
         "Activer le remplacement des boutons, attention de repecter le format de  109x63, le format peut etre "
         "gif avec transparence ",
         {"Arial", 9, true}, "", {.transparent = true, .word_wrap = true}},
    };
    bouton_prog::ajoute_place_bouton(r, 0, 13920, 9600);
    return r;
  }();
  return t;
}

std::string champ(const std::string& s, size_t debut, size_t n = std::string::npos) {
  return debut - 1 < s.size() ? s.substr(debut - 1, n) : std::string();
}

}  // namespace

remplacebout::remplacebout() : ui::Form("remplacebout") {
  set_caption("Remplacement de boutons");
  apply(table_remplacebout());
  List1.on_click = [this] { choisit_fichier(); };
  g1.on_click = [this] { clique_cellule(g1.row(), g1.col()); };
  oui.on_click = [this](int i) {
    Checkv[i].set_value(Checkv[i].value() ? 0 : 1);
    affiche_oui();
  };
  Label3.on_click = [this] { oui.on_click(0); };
  bt_prog.on_click = [this](int) { termine(); };
  li_prog.on_click = [this](int) { termine(); };
}

void remplacebout::load() {
  lus_ = m_switchi::Lus();
  apply(table_remplacebout());
  etape([this] { gesecra::plein_ecran(*this); });
  etape([] { bbignote::ouvre_commandes_programmables(); });
  etape([this] {
    File1.set_pattern("*.jpg;*.gif");
    File1.set_path(g.chemin_donnees);
    File1.refresh();
  });
  etape([this] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etape([this] {
    g1.clear();
    g1.set_cols(kColonnesRemplacebout);
    g1.set_rows(kLignesRemplacebout);
    g1.set_fixed_rows(1);
    g1.set_fixed_cols(0);
    const int largeurs[] = {900, 2500, 0, 2000, 900};
    const char* titres[] = {"Icone", "Fonction", "Explication", "Graphique", "Suppr"};
    // Less the vertical scroll bar as the host draws it, so that no horizontal one shows.
    const int explication = g1.width() - 480 - 900 - 2500 - 2000 - 900;
    for (int c = 0; c < kColonnesRemplacebout; ++c) {
      g1.set_col_width(c, c < 5 ? (c == 2 ? explication : largeurs[c]) : 0);
      if (c < 5) {
        g1.set_text_matrix(0, c, titres[c]);
        g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
      }
      g1.set_col_alignment(c, ui::flexAlignLeftCenter);
    }
    for (int r = 1; r < kLignesRemplacebout; ++r) g1.set_row_height(r, kHauteurLigneRemplacebout);
  });
  recfile::File& table = bbignote::commandes_programmables();
  int ligne = 1;
  for (const BoutonStandard& b : kStandardsRemplacebout) {
    etape([&] {
      const enr_article a = enr_article::read(table, b.record);
      char icone[8];
      std::snprintf(icone, sizeof icone, "%03d", b.icone);
      affiche_ligne(ligne, b.record, txt::pad_right(std::string(icone) + " " + b.libelle, 50) + b.aide,
                    a.designation);
    });
    ++ligne;
  }
  for (int premier : {1, 51}) {
    for (int record = premier; record <= premier + 20; ++record, ++ligne) {
      etape([&] {
        const enr_article a = enr_article::read(table, record);
        if (!txt::trim(a.zone_infos).empty()) affiche_ligne(ligne, record, a.zone_infos, a.designation);
      });
    }
  }
  etape([this] {
    List1.clear();
    for (int i = 0; i < File1.list_count(); ++i) {
      const std::string nom = File1.list(i);
      const std::string bas = txt::lcase(nom);
      if (bas.find("kq_img_") == std::string::npos && bas.find("ac_img_") == std::string::npos) List1.add_item(nom);
    }
  });
  etape([this] {
    Checkv[0].set_value(m_switchi::lit_switch(switch_remplacement) != 0 ? 1 : 0);
    affiche_oui();
  });
}

void remplacebout::affiche_ligne(int ligne, int record, const std::string& rangee, const std::string& image) {
  etape([&] {
    g1.set_cell_picture(ligne, 0, images::icone_bouton(static_cast<int>(txt::val(champ(rangee, 1, 3)))));
    g1.set_cell_picture_alignment(ligne, 0, ui::flexAlignCenterCenter);
  });
  g1.set_text_matrix(ligne, 1, txt::trim(champ(rangee, 5, 20)));
  g1.set_text_matrix(ligne, 2, txt::trim(champ(rangee, 51)));
  etape([&] {
    if (auto p = bouton_prog::image_touche(txt::trim(image))) {
      g1.set_cell_picture(ligne, colonne_image, *p);
      g1.set_cell_picture_alignment(ligne, colonne_image, ui::flexAlignCenterCenter);
    }
  });
  etape([&] {
    g1.set_cell_picture(ligne, colonne_suppr, images::icone_bouton(kIconeSuppr));
    g1.set_cell_picture_alignment(ligne, colonne_suppr, ui::flexAlignCenterCenter);
  });
  g1.set_text_matrix(ligne, colonne_record, std::to_string(record));
}

void remplacebout::choisit_fichier() {
  if (List1.list_index() < 0) return;
  const std::string nom = List1.list(List1.list_index());
  Label1.set_caption(nom);
  if (auto p = bouton_prog::image_touche(nom)) bt_test.set_picture(*p);
}

void remplacebout::clique_cellule(int ligne, int colonne) {
  if (ligne < 1 || ligne >= g1.rows()) return;
  const int record = static_cast<int>(txt::val(g1.text_matrix(ligne, colonne_record)));
  if (record <= 0) return;
  if (colonne == colonne_image) {
    const std::string nom = Label1.caption();
    if (nom.empty()) return;
    // The till finds only a bare name of the data folder that fits the field whole.
    if (!fichiers::nom_simple(nom) || nom.size() > static_cast<size_t>(longueur_nom)) {
      boite_message::message(message_nom_long);
      return;
    }
    recfile::File& table = bbignote::commandes_programmables();
    enr_article a = enr_article::read(table, record);
    a.designation = nom;
    if (!table.is_open() || !a.write(table, record)) {
      boite_message::message(message_non_ecrit);
      return;
    }
    g1.set_text_matrix(ligne, colonne_nom, nom);
    if (auto p = bouton_prog::image_touche(nom)) {
      g1.set_cell_picture(ligne, colonne_image, *p);
      g1.set_cell_picture_alignment(ligne, colonne_image, ui::flexAlignCenterCenter);
    } else {
      g1.set_cell_picture(ligne, colonne_image, ressources().vide.picture());
    }
  } else if (colonne == colonne_suppr) {
    boite_message::message("ON|Confirmez l'annulation du bouton personnalisé ?", 4);
    if (g.msg_reponse != kReponseOui) return;
    recfile::File& table = bbignote::commandes_programmables();
    enr_article a = enr_article::read(table, record);
    a.designation.clear();
    if (!table.is_open() || !a.write(table, record)) {
      boite_message::message(message_non_ecrit);
      return;
    }
    g1.set_text_matrix(ligne, colonne_nom, "");
    g1.set_cell_picture(ligne, colonne_image, ressources().vide.picture());
  }
}

void remplacebout::affiche_oui() {
  oui[0].set_picture(ressources().oui[Checkv[0].value() != 0 ? 1 : 0].picture());
}

void remplacebout::termine() {
  lus_.ecrit_switch(switch_remplacement, Checkv[0].value());
  if (!m_switchi::sauve_switchs()) {
    boite_message::message(message_switch_non_ecrit);
    return;
  }
  unload();
}
