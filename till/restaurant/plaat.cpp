#include "till/restaurant/plaat.h"

#include <algorithm>
#include <filesystem>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "till/restaurant/plan_mod.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::Kind;

constexpr int kPlaatFlecheHaut = 10;
constexpr ui::FontDef kPlaatTexte{"Arial", 9.75, true};
constexpr ui::Colour kPlaatLibre = ui::rgb(240, 240, 240);
constexpr int kPlaatGauches[] = {60, 3090, 6120, 9150, 12180};
constexpr int kPlaatHauts[] = {60, 1680, 3300, 4920, 6540};

const std::vector<ui::ControlDef>& controles_plaat() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 25; ++k)
      v.push_back({"fiche", k, Kind::label, kPlaatGauches[k / 5], kPlaatHauts[k % 5], 3000, 1620, "",
                   {"Arial", 12, true}, "", {.back = kPlaatLibre, .alignment = ui::vbCenter, .border_style = 1, .word_wrap = true}});
    for (int c = 0; c < 5; ++c)
      v.push_back({"colonne", c, Kind::label, kPlaatGauches[c], 8220, 3000, 330, "", kPlaatTexte, "",
                   {.alignment = ui::vbCenter, .border_style = 1}});
    v.push_back({"Image5", 0, Kind::label, 60, 8700, 600, 600, "<", {"Arial", 20, true}, "", {.alignment = ui::vbCenter}});
    v.push_back({"page", 0, Kind::label, 720, 8820, 900, 400, "1/4", {"Arial", 14, true}, "", {.alignment = ui::vbCenter}});
    v.push_back({"Image6", 0, Kind::label, 1680, 8700, 600, 600, ">", {"Arial", 20, true}, "", {.alignment = ui::vbCenter}});
    v.push_back({"Label1", 0, Kind::label, 2520, 8700, 6000, 555,
                 "Cliquez sur le bouton 'Créer' et sur un emplacement vide ou 'Corriger' puis sur la fiche concernée ",
                 kPlaatTexte, "", {.word_wrap = true}});
    v.push_back({"Label2", 0, Kind::label, 11040, 9900, 2800, 495, "Quitter le tableau sans sélectionner de fiche",
                 kPlaatTexte, "", {.word_wrap = true}});
    bouton_prog::ajoute_place_bouton(v, 1, 8700, 8700);
    bouton_prog::ajoute_place_bouton(v, 2, 9840, 8700);
    bouton_prog::ajoute_place_bouton(v, 0, 13980, 8700);
    return v;
  }();
  return t;
}

std::string table_plaat(int n) { return txt::zeros(n, 3); }

}  // namespace

plaat::plaat() : ui::Form("plaat") {
  set_caption("Planning des Prestations");
  set_width(15360);
  set_height(11070);
  apply(controles_plaat());
  fiche.on_click = [this](int k) { clic_fiche(k); };
  Image5.on_click = [this] { change_page(-25); };
  Image6.on_click = [this] { change_page(25); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void plaat::load() {
  decalage_ = 0;
  arme_ = false;
  charge_page();
}

void plaat::charge_page() {
  etape([&] { gesecra::plein_ecran_large(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  if (!plan_mod::ouvre_groupes_tables())
    message("Le fichier du planning " + std::string(plan_mod::nom_groupes_tables) + " ne peut pas être ouvert.");
  for (const char* b : {"000:108:Fin", "001:147:Corriger", "002:131:Créer"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  recfile::File& f = plan_mod::fichier_groupes_tables();
  for (int c = 0; c < 5; ++c)
    colonne[c].set_caption(f.is_open() ? txt::trim(enr_article_ext::read(f, 400 + decalage_ + c).reference) : "");
  const std::vector<std::string> tenues = plan_mod::tables_tenues();
  tenues_ = std::set<std::string>(tenues.begin(), tenues.end());
  charge_groupes();
  page.set_caption(std::to_string(decalage_ / 25 + 1) + "/4");
  set_mouse_pointer(0);
}

void plaat::charge_groupes() {
  recfile::File& f = plan_mod::fichier_groupes_tables();
  for (int k = 0; k < 25; ++k) {
    const int n = decalage_ + k;
    ui::Label& carte = fiche[k];
    if (!tenues_.count(table_plaat(n))) {
      carte.set_caption("");
      carte.set_back_colour(kPlaatLibre);
      if (f.is_open()) enr_article_ext{}.write(f, n + 2);
      continue;
    }
    const enr_article_ext r = f.is_open() ? enr_article_ext::read(f, n + 2) : enr_article_ext{};
    carte.set_caption(txt::trim(r.zone_options));
    const long taille = std::lround(txt::val(txt::mid(r.zone_complement, 310, 5)));
    carte.set_font_size(taille < 10 || taille > 24 ? 12 : static_cast<double>(taille));
    carte.set_fore_colour(static_cast<ui::Colour>(txt::val(txt::mid(r.zone_complement, 320, 10))));
    carte.set_back_colour(static_cast<ui::Colour>(txt::val(txt::left(r.reference, 10))));
  }
}

void plaat::clic_fiche(int k) {
  const int n = decalage_ + k;
  recfile::File& f = plan_mod::fichier_groupes_tables();
  if (arme_) {
    arme_ = false;
    set_mouse_pointer(0);
    if (!f.is_open()) return;
    enr_article_ext r = enr_article_ext::read(f, n + 2);
    const std::string ancien = txt::trim(r.zone_options);
    message("Entrez un nom ?|" + ancien, 129);
    const std::string nom = txt::left(txt::trim(g.msg_texte), 47);
    if (nom.empty()) return;
    std::string texte = txt::pad_right(r.zone_complement, 450);
    if (txt::trim(txt::mid(texte, 301, 5)).empty()) {
      const dates::DateTime t = dates::now();
      texte = txt::left(texte, 300) + txt::zeros(t.hour, 2) + ":" + txt::zeros(t.minute, 2) + txt::mid(texte, 306);
    }
    r.zone_complement = texte;
    r.zone_options = nom;
    if (!r.write(f, n + 2)) {
      message("La fiche n'a pas pu être enregistrée : " + f.error());
      return;
    }
    fiche[k].set_caption(nom);
    // A new card opens its ticket at once; a corrected one stays on the board.
    if (!ancien.empty()) return;
    g.texte_travail = table_plaat(n);
    appel_groupe();
    return;
  }
  g.texte_travail = table_plaat(n);
  const std::string nom = f.is_open() ? txt::trim(enr_article_ext::read(f, n + 2).zone_options) : "";
  if (nom.empty()) {
    message("Non initialisé !");
    return;
  }
  appel_groupe();
}

void plaat::appel_groupe() {
  const std::string sss = txt::left(g.texte_travail, 3);
  recfile::File& f = plan_mod::fichier_groupes_tables();
  const enr_article_ext r = f.is_open() ? enr_article_ext::read(f, static_cast<long>(txt::val(sss)) + 2) : enr_article_ext{};
  std::error_code ec;
  const bool tenue = std::filesystem::exists(fichier_donnees("W_AT_" + sss + ".xxx"), ec);
  g.titre_dialogue = txt::trim(txt::mid(r.zone_complement, 306, 3));
  g.texte_travail = (tenue ? "#APP#" : "#CRE#") + sss;
  f.close();
  unload();
}

void plaat::change_page(int pas) {
  const int d = decalage_ + pas;
  if (d < 0 || d > 75) return;
  decalage_ = d;
  charge_page();
}

void plaat::bouton(int i) {
  if (i == 0) {
    quitte_planning();
    unload();
    return;
  }
  arme_ = !arme_;
  set_mouse_pointer(arme_ ? kPlaatFlecheHaut : 0);
}

void plaat::quitte_planning() {
  g.texte_travail.clear();
  g.titre_dialogue.clear();
  g.table_courante.clear();
  plan_mod::fichier_groupes_tables().close();
  set_mouse_pointer(0);
}

void plaat::query_unload(int& cancel, int mode) {
  (void)cancel;
  if (mode != ui::vbFormCode) quitte_planning();
}
