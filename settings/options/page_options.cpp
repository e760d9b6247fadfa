/*
 * Lays out a page of on/off options from data, reads their states on loading, flips them in memory
 * on a click and writes them back when the end button is pressed. Each option passes through its
 * descriptor, whose kind sends it either to a parameter record or to the switch store. The
 * descriptors live in the globals and the full states in etats_; garde updates both together.
 * Loading has to come first, because it sizes etats_ and fills the descriptors that the click and
 * the end button rely on.
 */
#include "settings/options/page_options.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/host.h"
#include "settings/options/ica.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr int kImageGauchePageOptions = 360;
constexpr int kImageDroitePageOptions = 8040;
constexpr int kEcartLibellePageOptions = 1320;
constexpr int kLargeurLibelleGauchePageOptions = 5820;
constexpr int kLargeurLibelleDroitePageOptions = 5700;
constexpr int kEcartOptionsPageOptions = 90;
constexpr ui::FontDef kPoliceLibellePageOptions{"Arial", 9.75};
constexpr ui::Colour kOrangeClairPageOptions = ui::rgb(255, 192, 128);  // &H0080C0FF&
constexpr ui::Colour kOrangePageOptions = ui::rgb(255, 128, 0);         // &H000080FF&
constexpr int kXLignePageOptions = 7605;                                // the dotted line between the two columns
constexpr ui::Colour kOrangeFoncePageOptions = ui::rgb(192, 64, 0);     // &H000040C0&
constexpr ui::Colour kBlancPageOptions = ui::rgb(255, 255, 255);

// Lines a text takes in a label of that width: an estimate from the font size, wide enough for
// French text with its word breaks.
int lignes_page_options(std::string_view texte, double taille, int largeur) {
  // Zero lines give a zero height, which is how table knows to create no explanation label.
  if (txt::trim(texte).empty()) return 0;
  // A character is taken as half the font size wide, at 20 twips a point: at 9.75 points that is
  // 97.5 twips, so a 5820-twip label holds about 59.7 characters and a text of 60 takes two lines.
  const double par_ligne = largeur / (taille * 20 * 0.5);
  return std::max(1, static_cast<int>(std::ceil(txt::len(texte) / par_ligne)));
}

int hauteur_lignes_page_options(int lignes, double taille) {
  // A line counts as 1.2 times the font size, and the total is rounded up to a multiple of 15
  // twips: two lines at 9.75 points make 468, hence 480.
  return static_cast<int>(std::ceil(lignes * taille * 20 * 1.2 / 15.0)) * 15;
}

}  // namespace

std::vector<ui::ControlDef> page_options::table(const DescriptionPage& d, std::vector<ui::ControlDef> propres) {
  std::vector<ui::ControlDef> t;
  const ui::Style transparent{.transparent = true, .word_wrap = true};
  const ui::ControlDef& en = d.place_entete;
  t.push_back({"Shape1", 0, Kind::shape, en.left, en.top, en.width, en.height, "", {}, "",
               {.back = kOrangeClairPageOptions, .shape = ui::vbShapeRoundedRectangle,
                .border_colour = kOrangeClairPageOptions}});
  t.push_back({"Label1", 0, Kind::label, en.left + 60, en.top + 90, en.width - 120, 420, d.entete,
               {"Arial", 14.25, true}, "", {.alignment = ui::vbCenter, .transparent = true}});
  // The dotted line starts under a heading that spans it.
  const bool traverse = en.left < kXLignePageOptions && en.left + en.width > kXLignePageOptions;
  // With the default place the heading ends at 2580 + 4800 = 7380, short of the line at 7605, and
  // ligne_haut stands. Widened to 6000 it ends at 8580 and crosses, so the line starts no higher
  // than 570 + 600 + 60 = 1230.
  const int haut = traverse ? std::max(d.ligne_haut, en.top + en.height + 60) : d.ligne_haut;
  t.push_back({"Line1",
               0,
               Kind::line,
               kXLignePageOptions,
               haut,
               kXLignePageOptions,
               std::max(haut, d.ligne_bas),
               "",
               {},
               "",
               {.visible = d.ligne_bas > 0, .border_style = 3, .border_colour = kOrangePageOptions}});
  // The heading picture stands in front of the rectangle where the two meet.
  const ui::ControlDef& im = d.place_image;
  t.push_back({im.name, im.index, Kind::image, im.left, im.top, im.width, im.height, "", {}, "", {.stretch = true}});
  // Picture 0: no option, near the top edge.
  t.push_back({"sww", 0, Kind::image, kImageGauchePageOptions, 0, largeur_image, hauteur_image});
  // The next free top of each column, keyed by droite.
  std::map<bool, int> suivant = {{false, d.haut_premiere_gauche}, {true, d.haut_premiere_droite}};
  const double taille_expl = d.police_explication.size;
  for (const OptionPage& o : d.options) {
    const int x = o.gauche > 0 ? o.gauche : o.droite ? kImageDroitePageOptions : kImageGauchePageOptions;
    const int xl = x + kEcartLibellePageOptions;
    const int colonne = o.droite ? kLargeurLibelleDroitePageOptions : kLargeurLibelleGauchePageOptions;
    const int largeur = o.largeur > 0 ? o.largeur : colonne;
    // Zero is a real position here; a negative value means stacking. An option with its own top
    // also moves the stack, since the options listed after it in that column follow from there.
    const int haut = o.haut >= 0 ? o.haut : suivant[o.droite];
    const int hl = std::max(hauteur_image, hauteur_lignes_page_options(
                                               lignes_page_options(o.libelle, kPoliceLibellePageOptions.size, largeur),
                                               kPoliceLibellePageOptions.size));
    const int he = hauteur_lignes_page_options(lignes_page_options(o.explication, taille_expl, colonne), taille_expl);
    const ui::Style cache{.visible = o.visible};
    t.push_back({"sww", o.index, Kind::image, x, haut, largeur_image, hauteur_image, "", {}, "", cache});
    ui::Style style_libelle = transparent;
    style_libelle.visible = o.visible;
    t.push_back({"libelle", o.index, Kind::label, xl, haut, largeur, hl, o.libelle, kPoliceLibellePageOptions, "",
                 style_libelle});
    if (he > 0) {
      ui::Style style_expl = transparent;
      style_expl.fore = kOrangeFoncePageOptions;
      style_expl.visible = o.visible;
      t.push_back({"explication", o.index, Kind::label, xl, haut + hl, colonne, he, o.explication,
                   d.police_explication, "", style_expl});
    }
    // A one-line option without explanation at 1000 is 300 high, the picture being taller than its
    // text, so the next one goes to 1390. Hidden options take up their room too.
    suivant[o.droite] = haut + hl + he + kEcartOptionsPageOptions;
  }
  t.push_back({"bt_fin", 0, Kind::image, 14220, 9600, 960, 960, "", {}, "", {.stretch = true}});
  for (const ui::ControlDef& c : propres) t.push_back(c);
  return t;
}

// The description is kept by reference, so it must outlive the page. No control is laid out here:
// the derived page does that through pose.
page_options::page_options(std::string nom, const DescriptionPage& description)
    : ui::Form(std::move(nom)), description_(description) {
  set_caption(description.titre);
  set_back_colour(kBlancPageOptions);
  set_border_style(1);
  sww.on_click = [this](int i) { sww_Click(i); };
  bt_fin.on_click = [this] { bt_fin_Click(); };
}

void page_options::pose(const std::vector<ui::ControlDef>& table) { apply(table); }

enr_descripteur_option page_options::descripteur(int i) const {
  enr_descripteur_option d;
  d.texte = g.rg_descripteurs[static_cast<size_t>(i)];
  return d;
}

// The gate in front of garde and descripteur, which index their arrays unchecked. It also rejects
// picture 0, which has no option behind it.
bool page_options::option(int i) const { return i >= 1 && i <= g.rg_nb_descripteurs && i <= 100; }

int16_t page_options::etat(int i) const {
  return i >= 0 && i < static_cast<int>(etats_.size()) ? etats_[static_cast<size_t>(i)] : 0;
}

// The digit in the descriptor loses information (12 becomes "1"), so the whole state goes to
// etats_ as well, and that copy is the one written back.
void page_options::garde(int i, enr_descripteur_option d, int16_t etat) {
  d.pose_etat(etat);
  g.rg_descripteurs[static_cast<size_t>(i)] = d.texte;
  etats_[static_cast<size_t>(i)] = etat;
}

void page_options::load() {
  // Renewed at each load, before the options are read, because valide_swict writes through it.
  lus_ = m_switchi::Lus();
  // A. Size and place, end button, heading picture, then the descriptors read one by one.
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { bt_fin.set_picture(ressources().Image3.picture()); });
  etape([this] {
    if (auto* p = dynamic_cast<ui::PictureBox*>(find(description_.place_image.name, description_.place_image.index)))
      p->set_picture(images::charge_image(description_.image));
  });
  // Sized for indexes 0 to 100 before any option is decoded, since garde writes into it.
  etats_.assign(101, 0);
  non_ecrits_.clear();
  etape([this] { prepare_propres(); });
  etape([this] {
    const auto& options = description_.options;
    // The count also serves as the highest index in the loops, so a page must number its options
    // from 1 to n without gaps, whatever order it lists them in.
    g.rg_nb_descripteurs = static_cast<int16_t>(std::min<size_t>(options.size(), 100));
    for (const OptionPage& o : options)
      if (o.index >= 1 && o.index <= 100) g.rg_descripteurs[static_cast<size_t>(o.index)] = o.descripteur;
  });
  for (int i = 1; i <= g.rg_nb_descripteurs; ++i) {
    etape([this, i] {
      // The literal is padded to its 30 columns and stored back, so later reads through
      // descripteur find the full layout.
      const enr_descripteur_option d = enr_descripteur_option::depuis(g.rg_descripteurs[static_cast<size_t>(i)]);
      g.rg_descripteurs[static_cast<size_t>(i)] = d.texte;
      switch (d.genre()) {
        case enr_descripteur_option::Genre::champ: decode_f20(i); break;
        case enr_descripteur_option::Genre::switch_: deco_sww(i); break;
        case enr_descripteur_option::Genre::aucun: break;
      }
    });
  }
  etape([this] { lit_propres(); });
  ui::do_events();
}

// Only a close from the window's own menu or box is refused; the unload made by bt_fin_Click
// arrives with another mode and goes through.
void page_options::query_unload(int& cancel, int mode) {
  // The end button is the only way out: every option is written on leaving.
  if (mode == ui::vbFormControlMenu) cancel = 1;
}

void page_options::decode_f20(int i) {
  if (!option(i)) return;
  const enr_descripteur_option d = descripteur(i);
  const int16_t etat = descripteur_option::etat_champ(d, CAIS_INI::lit_parametre(d.numero()));
  affiche_sww(i, etat);
  garde(i, d, etat);
}

void page_options::deco_sww(int i) {
  if (!option(i)) return;
  const enr_descripteur_option d = descripteur(i);
  // Unlike a field, a switch keeps its sign and size: -1 stays -1, and affiche_sww shows it as on.
  const int16_t etat = descripteur_option::etat_16(m_switchi::lit_switch(d.numero()));
  affiche_sww(i, etat);
  garde(i, d, etat);
}

void page_options::affiche_sww(int i, int16_t etat) {
  // A descriptor may have no picture on the page; its state is then still kept and written.
  if (!sww.exists(i)) return;
  sww[i].set_picture(images_options().oui[etat == 0 ? 0 : 1].picture());
}

bool page_options::valide_sww(int i) {
  if (!option(i)) return true;
  const enr_descripteur_option d = descripteur(i);
  const int n = d.numero();
  // Several options can share one record, each with its own columns. Reading it afresh picks up
  // what the options before this one have just written; an older copy would undo their changes.
  const std::string avant = CAIS_INI::lit_parametre(n);
  if (CAIS_INI::ecrit_parametre(n, descripteur_option::pose_champ(d, avant, etat(i)))) return true;
  // A record shared by several options is listed once, however many of its writes fail.
  if (std::find(non_ecrits_.begin(), non_ecrits_.end(), n) == non_ecrits_.end()) non_ecrits_.push_back(n);
  return false;
}

void page_options::valide_swict(int i) {
  if (!option(i)) return;
  lus_.ecrit_switch(descripteur(i).numero(), etat(i));
}

void page_options::ecrit_parametre(int n, const std::string& texte) {
  if (CAIS_INI::ecrit_parametre(n, texte)) return;
  if (std::find(non_ecrits_.begin(), non_ecrits_.end(), n) == non_ecrits_.end()) non_ecrits_.push_back(n);
}

void page_options::sww_Click(int i) {
  if (!option(i)) return;
  // The kept state, not the digit: a switch read as -1 or 12 shows "Oui" and a click turns it off.
  const int16_t nouvel = etat(i) == 0 ? 1 : 0;
  garde(i, descripteur(i), nouvel);
  affiche_sww(i, nouvel);
}

void page_options::bt_fin_Click() {
  non_ecrits_.clear();
  // The descriptors are global and another option page replaces them when it loads, so those of
  // this page must still be in place here.
  for (int i = 1; i <= g.rg_nb_descripteurs; ++i) {
    switch (descripteur(i).genre()) {
      case enr_descripteur_option::Genre::champ: valide_sww(i); break;
      case enr_descripteur_option::Genre::switch_: valide_swict(i); break;
      case enr_descripteur_option::Genre::aucun: break;
    }
  }
  // Runs before the message, so that failures noted by ecrit_parametre appear in the same list.
  // The page closes even when some writes failed.
  sauve_propres();
  if (!non_ecrits_.empty()) boite_message::message(page_options_textes::message_non_ecrits(non_ecrits_));
  unload();
}

namespace page_options_textes {

std::string message_non_ecrits(const std::vector<int>& numeros) {
  if (numeros.empty()) return "";
  std::string liste;
  // For 92 and 101 the list is "92, 101" and the sentence takes its plural forms.
  for (int n : numeros) liste += (liste.empty() ? "" : ", ") + std::to_string(n);
  const bool un = numeros.size() == 1;
  return std::string(un ? "Le paramètre n° " : "Les paramètres n° ") + liste + (un ? " n'a" : " n'ont") +
         " pas pu être enregistré" + (un ? "" : "s") +
         " : le fichier des paramètres « w_cai020.wdo » refuse l'écriture. " +
         (un ? "Ce réglage garde sa valeur précédente." : "Ces réglages gardent leur valeur précédente.");
}

}  // namespace page_options_textes
