#include "common/maintenance/sel_typr.h"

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
#include "common/framework/form97.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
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
        {"Frame1", 0, Kind::frame, 9480, 630, 4740, 6300, "Modification des Codes", kTexteSelTypr, "",
         {.visible = false}},
        {"Label6", 0, Kind::label, 9720, 1050, 4260, 900,
         "Vous ne pouvez pas modifier un code règlement qui a déja été utilisé.", kTexteSelTypr, "Frame1",
         {.visible = false, .transparent = true, .word_wrap = true}},
        {"Label7", 0, Kind::label, 9720, 2100, 4260, 1500,
         "Pour modifier un icone de règlement cliquez sur la ligne pour connaitre le nom du fichier et modifiez le "
         "avec votre éditeur graphique.",
         kTexteSelTypr, "Frame1", {.visible = false, .transparent = true, .word_wrap = true}},
        {"Label4", 0, Kind::label, 9720, 3780, 4260, 300, "Nom du fichier", kTexteSelTypr, "Frame1",
         {.visible = false, .transparent = true}},
        {"Label5", 0, Kind::label, 9720, 4140, 4260, 375, "mr_regl_00.gif", {"Arial", 12, true}, "Frame1",
         {.visible = false, .transparent = true}},
        {"Label9", 0, Kind::label, 9720, 4680, 4260, 600, "Image au format gif avec une taille de 100 x 62 pixels ",
         kTexteSelTypr, "Frame1", {.visible = false, .transparent = true, .word_wrap = true}},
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
  g1.on_dbl_click = [this] { modifie_ligne(); };
  Label10.on_dbl_click = [this] { choisit_sans_mode(); };
  bt_prog.on_click = [this](int) { annule(); };
  li_prog.on_click = [this](int) { annule(); };
}

void sel_typr::load() {
  mode_ = version_reglages ? 0 : g.mode_reglements;
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { Image1.set_picture(ressources().lisbar[5].picture()); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:129:Annuler"); });
  etape([&] { remplit_modes(); });
  auto montre = [](ui::Frame& cadre, std::initializer_list<ui::Control*> contenu, bool visible) {
    cadre.set_visible(visible);
    if (visible) cadre.zorder(0);
    for (ui::Control* c : contenu) {
      c->set_visible(visible);
      if (visible) c->zorder(0);
    }
  };
  montre(Frame2, {&Image1, &Label8, &Label10, &Label11}, mode_ == 99);
  if (mode_ == -1) etape([&] { verrouille_codes_utilises(); });
  montre(Frame1, {&Label6, &Label7, &Label4, &Label5, &Label9}, mode_ == -1);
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
  icc& r = ressources();
  for (int l = 0; l < nombre_modes; ++l) {
    g1.set_row_height(l, 1100);
    const std::string slot = enr_mode_reglement::decode(CAISSE::lit_mode_divers(l + 2)).texte();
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
  if (mode_ == -1) return;
  const std::string code = g1.text_matrix(l, 1);
  if (txt::trim(code).empty()) return;
  g.texte_travail = code + ":" + txt::mid(g1.text_matrix(l, 2), 3);
  unload();
}

void sel_typr::choisit_sans_mode() {
  if (mode_ != 99) return;
  g.texte_travail = "XXX: Sans mode de reglement";
  unload();
}

void sel_typr::annule() {
  g.texte_travail.clear();
  unload();
}

// The codes of the ticket totals of the sales journal ("SCA" lines left out), each part of a
// payment in several modes counted; a slot whose code is among them keeps it.
void sel_typr::verrouille_codes_utilises() {
  set_mouse_pointer(ui::vbHourglass);
  std::vector<std::string> utilises;
  auto ajoute = [&](const std::string& code) {
    if (std::find(utilises.begin(), utilises.end(), code) == utilises.end()) utilises.push_back(code);
  };
  if (CAISSE::ouvre_journal()) {
    recfile::File& j = CAISSE::fichier_journal();
    const long c = CAISSE::nombre_lignes_journal();
    for (long k = 2; k <= c + 1 && k <= j.count(); ++k) {
      const enr_journal_ventes l = enr_journal_ventes::read(j, k);
      if (txt::trim(l.type) != "T" || txt::left(l.code, 3) == "SCA") continue;
      if (txt::left(l.code, 3) != "#M#") {
        ajoute(txt::pad_right(txt::left(l.code, 3), 3));
        continue;
      }
      std::string reste = CAISSE::texte_reglement(l);
      while (!txt::trim(reste).empty()) {
        ajoute(txt::pad_right(txt::left(reste, 3), 3));
        const int p = txt::instr(reste, "|");
        if (p == 0) break;
        reste = txt::mid(reste, p + 1);
      }
    }
  }
  icc& r = ressources();
  for (int l = 0; l < nombre_modes; ++l) {
    const auto u = std::find(utilises.begin(), utilises.end(), txt::pad_right(g1.text_matrix(l, 1), 3));
    if (u == utilises.end()) continue;
    g1.set_cell_picture(l, 1, r.lisbar[5].picture());
    g1.set_text_matrix(l, 6, "NO");
    utilises.erase(u);
  }
  set_mouse_pointer(ui::vbDefault);
}

void sel_typr::modifie_ligne() {
  if (mode_ != -1) return;
  const int l = g1.row();
  if (l < 0 || l >= nombre_modes) return;
  if (l < 3) {
    boite_message::message("Vous ne pouvez pas modifier les codes principaux (CB, ESP, CHQ) !");
    return;
  }
  recfile::File& f = CAISSE::fichier_modes_reglement();
  const std::string avant = enr_mode_reglement::read(f, l + 2).texte();
  std::string code = txt::left(avant, 3);
  if (g1.text_matrix(l, 6) == "NO") {
    boite_message::message("Le code " + code + " a déja été utilisé, vous ne pouvez modifier qur le nom !");
  } else {
    boite_message::message("Entrez le code règlement (Max 3 caractères) ?|" + code, 1129);
    const std::string saisi = txt::ucase(txt::trim(g.msg_reponse == 6 ? g.msg_texte : std::string()));
    if (saisi.empty()) {
      boite_message::message("Nom incorrect !");
      return;
    }
    code = txt::pad_right(txt::left(saisi, 3), 3);
    g1.set_text_matrix(l, 1, code);
  }
  std::string libelle = txt::mid(avant, 5, 25);
  boite_message::message("Entrez le libellé cpour le règlmement (Max 25 caractères) ?|" + libelle, 129);
  // "Annuler" keeps the stored label; a label emptied and validated is stored blank.
  if (g.msg_reponse != 2) {
    libelle = txt::pad_right(txt::left(g.msg_texte, 25), 25);
    g1.set_text_matrix(l, 2, "  " + txt::trim(libelle));
  }
  if (txt::trim(code).empty()) code = "DIV";
  // Only characters 1-3 and 5-29 are ours: the rest of the slot is written back as it is now.
  recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    boite_message::message("Le mode de règlement n'a pas pu être enregistré : le fichier est occupé.");
    return;
  }
  std::string brut = f.read(l + 2);
  brut.resize(80, ' ');
  rec::put(brut, &enr_mode_reglement::code, code);
  rec::put(brut, &enr_mode_reglement::libelle, libelle);
  if (!f.write(l + 2, brut) || !f.flush())
    boite_message::message("Le mode de règlement n'a pas pu être enregistré : " + f.error());
}
