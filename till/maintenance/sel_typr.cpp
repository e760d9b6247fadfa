#include "till/maintenance/sel_typr.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/peripherals/icc.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/picture/picture.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLargeurSelTypr = 14700, kHauteurSelTypr = 9600;
constexpr ui::FontDef kTexteSelTypr{"Arial", 9.75, true};
constexpr ui::Style kLibreSelTypr{.transparent = true, .word_wrap = true};
constexpr ui::Style kFaceSelTypr{.visible = false, .stretch = true};

const std::vector<ControlDef>& table_sel_typr() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label3", 0, Kind::label, 720, 600, 8460, 375, "Cliquez sur le mode de reglement choisi ", {"Arial", 12, true},
         "", kLibreSelTypr},
        {"g1", 0, Kind::grid, 720, 1020, 8460, 7800},
        {"Frame2", 0, Kind::frame, 9480, 630, 4740, 6300, "Tickets sans modes de règlements", kTexteSelTypr, "",
         {.visible = false}},
        {"Image1", 0, Kind::image, 9720, 1110, 4260, 600, "", {}, "Frame2", {.visible = false, .stretch = true}},
        {"Label8", 0, Kind::label, 9840, 1230, 1200, 375, "XXX", {"Arial", 14.25, true}, "Frame2",
         {.visible = false, .transparent = true}},
        {"Label10", 0, Kind::label, 9720, 1890, 4260, 1260,
         "Cliquez deux fois ici pour afficher la liste des tickets dont le mode de règlement n'a pas été enregistré",
         kTexteSelTypr, "Frame2", {.visible = false, .transparent = true, .word_wrap = true}},
        {"Label11", 0, Kind::label, 9720, 3390, 4260, 1500,
         "Ensuite dans la liste des ticktes en attente de règlement, Cliquez deux fois sur les tickets pour choisir "
         "le mode de règlement",
         kTexteSelTypr, "Frame2", {.visible = false, .transparent = true, .word_wrap = true}},
        {"Label5", 0, Kind::label, 0, 0, 1500, 300, "mr_regl_00.gif", {}, "", {.visible = false}},
        {"bt_prog", 0, Kind::image, 13140, 7920, 1095, 1095, "", {}, "", kFaceSelTypr},
        {"im_prog", 0, Kind::image, 13440, 8010, 495, 495, "", {}, "", kFaceSelTypr},
        {"li_prog", 0, Kind::label, 13170, 8610, 1035, 255, "", {"Arial", 8.25, true}, "",
         {.visible = false, .alignment = ui::vbCenter, .transparent = true}},
    };
    X_CAIS_22::ajoute_places_cadre(v);
    return v;
  }();
  return t;
}

std::string icone_sel_typr(int r) { return "mr_regl_" + txt::zeros(r, 2) + ".gif"; }

}  // namespace

sel_typr::sel_typr() : ui::Form("sel_typr") {
  set_caption("Modes de règlement");
  move(left(), top(), kLargeurSelTypr, kHauteurSelTypr);
  apply(table_sel_typr());
  g1.on_click = [this] { choisit_ligne(); };
  Label10.on_dbl_click = [this] { choisit_sans_mode(); };
  bt_prog.on_click = [this](int) { annule(); };
  li_prog.on_click = [this](int) { annule(); };
}

void sel_typr::load() {
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { Image1.set_picture(ressources().lisbar[5].picture()); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:129:Annuler"); });
  etape([&] { remplit_modes(); });
  const bool sans_mode = g.mode_reglements == 99;
  Frame2.set_visible(sans_mode);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image1, &Label8, &Label10, &Label11}) {
    c->set_visible(sans_mode);
    if (sans_mode) c->zorder(0);
  }
}

void sel_typr::remplit_modes() {
  g1.clear();
  g1.set_cols(7);
  g1.set_rows(nombre_modes + 1);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_top_row(0);
  const int largeurs[7] = {2000, 1500, std::max(0, g1.width() - 3780), 0, 0, 0, 0};
  for (int c = 0; c < 7; ++c) g1.set_col_width(c, largeurs[c]);
  g1.set_col_alignment(1, ui::flexAlignCenterCenter);
  if (!CAISSE::ouvre_modes_reglement().ok) return;
  recfile::File& f = CAISSE::fichier_modes_reglement();
  icc& r = ressources();
  for (int l = 0; l < nombre_modes; ++l) {
    g1.set_row_height(l, 1100);
    std::string slot = txt::pad_right(recfile::get_text(f.read(l + 2), 0, 80), 80);
    if (txt::trim(txt::left(slot, 3)).empty()) {
      // Read again under the lock: only the code is written, never a slot another post changed.
      recfile::File::Lock verrou = f.lock();
      if (verrou.owns()) {
        std::string brut = f.read(l + 2);
        brut.resize(80, ' ');
        if (txt::trim(recfile::get_text(brut, 0, 3)).empty()) {
          recfile::put_text(brut, 0, 3, "DIV");
          if (f.write(l + 2, brut)) f.flush();
        }
        slot = txt::pad_right(recfile::get_text(brut, 0, 80), 80);
      }
    }
    pic::Picture icone;
    if (icone.load(recfile::resolve(fichier_donnees(icone_sel_typr(l))))) g1.set_cell_picture(l, 0, icone);
    g1.set_cell_picture_alignment(l, 0, ui::flexAlignCenterCenter);
    g1.set_text_matrix(l, 1, txt::left(slot, 3));
    g1.set_cell_font(l, 1, ui::Font{"Arial", 18, true});
    g1.set_text_matrix(l, 2, "  " + txt::trim(txt::mid(slot, 5, 25)));
    g1.set_cell_font(l, 2, ui::Font{"Arial", 14, true});
    for (int c : {1, 2}) {
      g1.set_cell_picture(l, c, r.lisbar[l % 2].picture());
      g1.set_cell_picture_alignment(l, c, ui::flexAlignLeftBottom);
    }
  }
}

void sel_typr::choisit_ligne() {
  const int l = g1.row();
  if (l < 0 || l >= nombre_modes) return;
  Label5.set_caption(icone_sel_typr(l));
  if (g.mode_reglements == -1) return;
  const std::string code = g1.text_matrix(l, 1);
  if (txt::trim(code).empty()) return;
  g.texte_travail = code + ":" + txt::mid(g1.text_matrix(l, 2), 3);
  unload();
}

void sel_typr::choisit_sans_mode() {
  if (g.mode_reglements != 99) return;
  g.texte_travail = "XXX: Sans mode de reglement";
  unload();
}

void sel_typr::annule() {
  g.texte_travail.clear();
  unload();
}
