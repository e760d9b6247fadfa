#include "settings/boutons_images/techni01.h"

#include <string>
#include <system_error>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/nom_fichier.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/Module1.h"
#include "platform/picture/picture.h"
#include "platform/sys/sys.h"
#include "platform/ui/pointers.h"
#include "settings/boutons_images/caphoto.h"
#include "settings/boutons_images/edicon1.h"
#include "settings/boutons_images/images_perso.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr int kPremiereGauche = 3210, kPremierHaut = 2250, kPasX = 1700, kPasY = 1000, kBordDroit = 14500;
constexpr int kIntervalle = 1000;
constexpr pic::Colour kJaune = pic::rgb(255, 255, 192), kRouge = pic::rgb(255, 128, 128);
constexpr ui::FontDef kTexteTechni01{"Arial", 9};
constexpr ui::Style kLibreTechni01{.transparent = true, .word_wrap = true};

constexpr const char* kBoutonsTechni01[] = {"000:108:Fin",     "001:133:Effacer", "002:131:Créer", "003:121:Boutons",
                                            "004:131:Créer",   "005:129:Annuler", "006:124:Valider"};

std::vector<ui::ControlDef> construit_table_techni01() {
  std::vector<ui::ControlDef> t;
  for (int i = 0; i < images_perso::nombre_perso; ++i)
    t.push_back({"bt", i, Kind::image, 240, 180 + 1020 * i, 1665, 990, "", {}, "", {.border_style = 1}});
  t.insert(t.end(), {
      {"Label1", 0, Kind::label, 2100, 210, 1980, 1320,
       "<-- Boutons destinés aux touches familles et touches rapides.", kTexteTechni01, "", kLibreTechni01},
      {"Label3", 0, Kind::label, 4200, 210, 9840, 600,
       "Cliquez deux fois sur le bouton à corriger. Pour revenir à cet écran et enregistrer le bouton, cliquez "
       "sur la croix rouge en haut à droite de la fenêtre de Paint et enregistrez vos modifications.",
       kTexteTechni01, "", kLibreTechni01},
      {"Label4", 0, Kind::label, 4200, 870, 9840, 600,
       "Vous pouvez utiliser ces boutons sur les touches rapides en cliquant sur le bouton droit de la touche "
       "rapide et en choisissant le bouton par son nom.",
       kTexteTechni01, "", kLibreTechni01},
      {"Label5", 0, Kind::label, 4200, 1530, 9840, 600,
       "IMPORTANT ! Le format du bouton doit être de 111x66 pixels (Format proposé par défaut)", {"Arial", 9, true},
       "", {.fore = pic::rgb(192, 0, 0), .transparent = true, .word_wrap = true}},
      {"Label10", 0, Kind::label, 14100, 1560, 1140, 300, "", {"Arial", 9, true}, "",
       {.alignment = ui::vbCenter, .transparent = true}},
      {"bx", 0, Kind::image, kPremiereGauche, kPremierHaut, 1665, 990, "", {}, "", {.visible = false, .border_style = 1}},
      {"label8", 0, Kind::image, 6060, 9500, 1215, 975, "", {}, "", {.stretch = true}},
      {"label9", 0, Kind::image, 7380, 9500, 1215, 975, "", {}, "", {.stretch = true}},
      {"Label7", 0, Kind::label, 8700, 9500, 1700, 975, "Cliquez deux fois sur le bouton à effacer",
       {"Arial", 9, true}, "", {.visible = false, .fore = pic::rgb(255, 0, 0), .transparent = true, .word_wrap = true}},
      {"Label6", 0, Kind::label, 11700, 9500, 2280, 975,
       " Effacer un bouton. (Ne pas effacer un bouton en cours d'utilisation)", kTexteTechni01, "", kLibreTechni01},
      {"Timer1", 0, Kind::timer, 0, 0, 0, 0, ""},
      {"Timer2", 0, Kind::timer, 0, 0, 0, 0, ""},
  });
  bouton_prog::ajoute_place_bouton(t, 0, 14070, 9500);
  bouton_prog::ajoute_place_bouton(t, 1, 10500, 9500);
  bouton_prog::ajoute_place_bouton(t, 2, 4650, 9500);
  bouton_prog::ajoute_place_bouton(t, 3, 3480, 9500);
  bouton_prog::ajoute_place_bouton(t, 4, 2310, 9500);
  // The name entry, over the create buttons.
  t.push_back({"Frame1", 0, Kind::frame, 2280, 9480, 6405, 1365, "", {}, "",
               {.visible = false, .back = pic::rgb(255, 255, 255), .border_style = 0}});
  const size_t debut = t.size();
  t.push_back({"Label2", 0, Kind::label, 2460, 9540, 2700, 540, "Entrez le nom du bouton et cliquez sur Valider",
               kTexteTechni01, "", kLibreTechni01});
  t.push_back({"Text1", 0, Kind::text_box, 2460, 10110, 2685, 360, "", {"Arial", 12}, "", {.back = kJaune}});
  bouton_prog::ajoute_place_bouton(t, 5, 5280, 9540);
  bouton_prog::ajoute_place_bouton(t, 6, 6480, 9540);
  for (size_t k = debut; k < t.size(); ++k) t[k].tag = "Frame1";
  return t;
}

const std::vector<ui::ControlDef>& table_techni01() {
  static const std::vector<ui::ControlDef> t = construit_table_techni01();
  return t;
}

std::string chemin(const std::string& nom) { return fichier_programme(nom); }

}  // namespace

techni01::techni01() : ui::Form("techni01") {
  set_caption("Modification des boutons");
  apply(table_techni01());
  for (ui::Control* c : controls())
    if (c->tag() == "Frame1") c->set_holder(&Frame1);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  bt.on_dbl_click = [this](int i) { double_clic_perso(i); };
  bx.on_dbl_click = [this](int i) { double_clic_boite(i); };
  label8.on_click = [this] { page_precedente(); };
  label9.on_click = [this] { page_suivante(); };
  Timer1.on_timer = [this] { verifie(veilles_perso_, Timer1); };
  Timer2.on_timer = [this] { verifie(veilles_catalogue_, Timer2); };
}

void techni01::load() {
  apply(table_techni01());
  decalage_ = 0;
  effacement_ = false;
  veilles_perso_.clear();
  veilles_catalogue_.clear();
  std::fill(emplacements_.begin(), emplacements_.end(), std::string());
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { label8.set_picture(ressources().fll[1].picture()); });
  etape([this] { label9.set_picture(ressources().fll[0].picture()); });
  for (const char* b : kBoutonsTechni01) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([this] { charge_perso(); });
  etape([this] {
    int gauche = kPremiereGauche, haut = kPremierHaut;
    for (int i = 1; i <= boites; ++i) {
      ui::Image& b = bx.exists(i) ? bx[i] : bx.load(i);
      b.move(gauche, haut);
      b.set_visible(true);
      gauche += kPasX;
      if (gauche > kBordDroit) {
        gauche = kPremiereGauche;
        haut += kPasY;
      }
    }
  });
  etape([this] { lit_bout(); });
}

void techni01::charge_perso() {
  bool echec = false;
  for (int i = 0; i < images_perso::nombre_perso; ++i) {
    const std::string nom = images_perso::nom_perso(i);
    pic::Picture p;
    if (!p.load(chemin(nom))) {
      if (!images_perso::ecrit_vierge(chemin(nom)) || !p.load(chemin(nom))) echec = true;
    }
    bt[i].set_picture(p);
  }
  if (echec) boite_message::message(message_non_ecrit);
}

void techni01::lit_bout() {
  const std::vector<std::string> liste = images_perso::catalogue(g.chemin_programme);
  const int n = static_cast<int>(liste.size());
  Label10.set_caption(std::to_string(decalage_ + 1) + " / " + std::to_string(decalage_ + boites));
  for (int i = 1; i <= boites; ++i) {
    const int p = decalage_ + i;
    if (!bx.exists(i)) continue;
    if (n < p) {
      emplacements_[p].clear();
      bx[i].clear_picture();
      bx[i].set_tooltip("");
    } else {
      emplacements_[p] = liste[p - 1];
      pic::Picture img;
      if (img.load(chemin(liste[p - 1])))
        bx[i].set_picture(img);
      else
        bx[i].clear_picture();
      bx[i].set_tooltip(liste[p - 1]);
    }
  }
}

void techni01::page_precedente() {
  decalage_ = decalage_ > boites - 1 ? decalage_ - boites : 0;
  lit_bout();
}

void techni01::page_suivante() {
  if (decalage_ < 900) decalage_ += boites;
  lit_bout();
}

void techni01::bascule_effacement() {
  effacement_ = !effacement_;
  set_mouse_pointer(effacement_ ? ui::vbArrowQuestion : ui::vbDefault);
  Label7.set_visible(effacement_);
}

void techni01::demande_nom(int mode) {
  g.mode_creation_image = mode;
  Text1.set_text("");
  Text1.set_back_colour(kJaune);
  Frame1.set_visible(true);
  Frame1.zorder(0);
  etape([this] { Text1.set_focus(); });
}

void techni01::annule_nom() { Frame1.set_visible(false); }

void techni01::cree_bouton_perso() {
  const auto partie = images_perso::partie_nom(Text1.text());
  if (!partie) {
    Text1.set_back_colour(kRouge);
    return;
  }
  Frame1.set_visible(false);
  const int mode = g.mode_creation_image;
  const int n = images_perso::prochain_numero(g.chemin_programme);
  const std::string nom = images_perso::nom_numerote(n, *partie, mode == 1 ? ".jpg" : ".bmp");
  const int i = n - decalage_;
  ui::Image* boite = i >= 1 && i <= boites && bx.exists(i) ? &bx[i] : nullptr;
  if (mode == 1) {
    if (!images_perso::ecrit_vierge(chemin(nom))) {
      boite_message::message(message_non_ecrit);
      return;
    }
    if (n <= 1000) emplacements_[n] = nom;
    if (boite) {
      boite->set_tooltip(nom);
      surveille(veilles_catalogue_, Timer2, nom, *boite);
    }
    lance_editeur(nom);
    return;
  }
  g.nom_image_perso = nom;
  if (mode == 2)
    ui::the<edicon1>().show_modal();
  else
    ui::the<caphoto>().show_modal();
  lit_bout();
}

void techni01::double_clic_perso(int i) {
  Frame1.set_visible(false);
  const std::string nom = images_perso::nom_perso(i);
  surveille(veilles_perso_, Timer1, nom, bt[i]);
  lance_editeur(nom);
}

void techni01::double_clic_boite(int i) {
  Label7.set_visible(false);
  const std::string& nom = emplacements_[decalage_ + i];
  if (effacement_) {
    bascule_effacement();
    Label7.set_visible(false);
    if (nom.empty()) return;
    std::error_code ec;
    if (!std::filesystem::remove(chemin(nom), ec)) boite_message::message(message_non_efface);
    lit_bout();
    return;
  }
  Frame1.set_visible(false);
  if (nom.empty()) {
    demande_nom(1);
    return;
  }
  surveille(veilles_catalogue_, Timer2, nom, bx[i]);
  lance_editeur(nom);
}

void techni01::surveille(std::vector<Veille>& veilles, ui::Timer& t, const std::string& nom, ui::Image& boite) {
  std::error_code ec;
  const auto temps = std::filesystem::last_write_time(chemin(nom), ec);
  // A second edit of the same file replaces its watch; the others go on.
  std::erase_if(veilles, [&](const Veille& v) { return v.fichier == nom; });
  veilles.push_back({nom, temps, &boite});
  t.set_interval(kIntervalle);
}

void techni01::verifie(std::vector<Veille>& veilles, ui::Timer& t) {
  std::erase_if(veilles, [](const Veille& v) {
    std::error_code ec;
    const auto temps = std::filesystem::last_write_time(chemin(v.fichier), ec);
    if (ec) return true;  // gone: the watch ends, the box stays
    if (temps == v.temps) return false;
    pic::Picture p;
    if (p.load(chemin(v.fichier))) v.boite->set_picture(p);
    return true;
  });
  if (veilles.empty()) t.set_interval(0);
}

bool techni01::lance_editeur(const std::string& nom) {
  std::string editeur = txt::trim(Module1::lit_reglage_local(cle_editeur));
  if (editeur.empty()) editeur = editeur_defaut;
  if (!fichiers::nom_simple(nom) || sys::start_program(editeur, {chemin(nom)}) < 0) {
    boite_message::message(message_editeur);
    return false;
  }
  return true;
}

void techni01::bouton(int i) {
  switch (i) {
    case 0: unload(); break;
    case 1: bascule_effacement(); break;
    case 2: demande_nom(3); break;
    case 3: demande_nom(2); break;
    case 4: demande_nom(1); break;
    case 5: annule_nom(); break;
    case 6: cree_bouton_perso(); break;
    default: break;
  }
}
