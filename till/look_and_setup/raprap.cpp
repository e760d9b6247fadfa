/*
 * Builds a form that puts one article on a quick key, erases quick keys and renames their
 * families. load takes the article number from g.no_article, fills the caption and price boxes,
 * then selects colour 0 and family 0. Choosing a family sets g.famille_touches before charge_mt
 * opens the key file and redraws the 48 keys. A click then goes to place and a double click to
 * efface; effacement_ decides which of the two acts. Both end in ecrit_touche, which saves the
 * record and reloads the display. In the key and family files, entry i lives at record i + 2.
 */
#include "till/look_and_setup/raprap.h"

#include <array>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/pointers.h"
#include "till/look_and_setup/touche_article.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteRaprap{"Arial", 9.75, true};
constexpr ui::FontDef kTitreRaprap{"Arial", 11, true};
constexpr ui::FontDef kAideRaprap{"Arial", 8.25, false};
constexpr ui::Style kLibreRaprap{.transparent = true, .word_wrap = true};
constexpr ui::Style kBandeRaprap{.fore = ui::rgb(255, 255, 255), .back = ui::rgb(40, 100, 170)};

// The 48 keys: six columns of eight.
constexpr int kGaucheTouchesRaprap = 9300, kHautTouchesRaprap = 900;
constexpr int kPasColonneRaprap = 900, kPasRangeeRaprap = 600;
// The colour choices, side by side.
constexpr int kGaucheCouleursRaprap = 300, kHautCouleursRaprap = 2520, kPasCouleurRaprap = 840;
// The family keys: five a row.
constexpr int kGaucheFamillesRaprap = 300, kHautFamillesRaprap = 6540;
constexpr int kLargeurFamilleRaprap = 1620, kPasRangeeFamilleRaprap = 960;
constexpr int kDecalageLegendeRaprap = 60;

// Indexes into the Label1 control array. The table passes them as the index of each guiding text,
// so two texts must not share a value.
enum TexteRaprap {
  titre_esthetique, criteres, nom_article, prix_vente, choix_couleur, temoin, conseil, titre_famille,
  clic_famille, boutons_souris, titre_position, clic_position, effacer, nombre_textes
};

// The control table is built on the first call and kept in a static, so later forms reuse the same
// vector through the returned reference.
const std::vector<ControlDef>& table_raprap() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    auto texte = [&](int i, int x, int y, int w, int h, const char* c, ui::FontDef f, ui::Style s) {
      v.push_back({"Label1", i, Kind::label, x, y, w, h, c, f, "", s});
    };
    texte(titre_esthetique, 300, 240, 8400, 375, " 1 - Esthétique du bouton", kTitreRaprap, kBandeRaprap);
    texte(criteres, 300, 720, 8400, 300, "1 - Choisissez les critères du bouton", kTexteRaprap, kLibreRaprap);
    texte(nom_article, 300, 1140, 2280, 300, " Nom de l'article", kTexteRaprap, kLibreRaprap);
    v.push_back({"Text1", 0, Kind::text_box, 2640, 1080, 4200, 420, "", {"Arial", 12, true}, "", {.border_style = 1}});
    texte(prix_vente, 300, 1620, 2280, 300, " Prix de vente TTC", kTexteRaprap, kLibreRaprap);
    v.push_back({"Text2", 0, Kind::text_box, 2640, 1560, 1800, 420, "", {"Arial", 12, true}, "", {.border_style = 1}});
    v.push_back({"Label3", 0, Kind::label, 4620, 1620, 1800, 300, "", kTexteRaprap, "", kLibreRaprap});
    texte(choix_couleur, 300, 2160, 8400, 300, "Choisissez ci-dessous la couleur du bouton rapide par défaut",
          kTexteRaprap, kLibreRaprap);
    // Colour choices are 720 wide on a step of 840, which leaves 120 between neighbours. Choice 8
    // starts at 300 + 840 * 8 = 7020.
    for (int i = 0; i < raprap::kNbCouleurs; ++i)
      v.push_back({"btr", i, Kind::image, kGaucheCouleursRaprap + kPasCouleurRaprap * i, kHautCouleursRaprap, 720,
                   450, "", {}, "", {.stretch = true}});
    texte(temoin, 300, 3180, 5400, 600,
          "Bouton témoin tel qu'il sera affiché dans les boutons rapides de la caisse", kTexteRaprap, kLibreRaprap);
    v.push_back({"btrafmod", 0, Kind::image, 6000, 3060, 1635, 960, "", {}, "", {.stretch = true}});
    // The caption lies over the sample key with a margin of 60 on each side: 6000 + 60 = 6060 for
    // the left edge, 1635 - 120 = 1515 for the width.
    v.push_back({"lib_rafmod", 0, Kind::label, 6060, 3120, 1515, 840, "", {"Arial", 9, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    texte(conseil, 300, 4140, 8400, 900,
          "Modifiez le nom de l'article pour qu'il s'adapte au bouton témoin et  indiquez le prix auquel il sera "
          "vendu  (Ce prix peut être différent du prix standard et vous pouvez déposer l'article sur plusieurs "
          "touches avec des prix différents)",
          kAideRaprap, kLibreRaprap);
    texte(titre_famille, 300, 5220, 4200, 375, " 2 - Choix de la famille rapide", kTitreRaprap, kBandeRaprap);
    // This caption only holds the place: choisit_famille replaces it with the chosen family's
    // name, next to the title on the left.
    v.push_back({"Label2", 0, Kind::label, 4500, 5220, 4200, 375, " 2 - Choix de la famille rapide", kTitreRaprap,
                 "", kBandeRaprap});
    texte(clic_famille, 300, 5700, 8400, 300,
          "2 - Cliquez sur la famille rapide dans laquelle vous voulez ranger le bouton en cours.", kAideRaprap,
          kLibreRaprap);
    texte(boutons_souris, 300, 6000, 8400, 480,
          "Cliquez avec le bouton gauche pour sélectionner la famille et avec le bouton droit pour changer le nom "
          "de la famille rapide.",
          kAideRaprap, kLibreRaprap);
    for (int i = 0; i < raprap::kNbFamilles; ++i) {
      // Families run along the row, five to a row. Family 7 gives column 7 % 5 = 2 and row 7 / 5 =
      // 1, so x = 300 + 3240 = 3540 and y = 6540 + 960 = 7500.
      const int x = kGaucheFamillesRaprap + kLargeurFamilleRaprap * (i % 5);
      const int y = kHautFamillesRaprap + kPasRangeeFamilleRaprap * (i / 5);
      v.push_back({"btb", i, Kind::image, x, y, kLargeurFamilleRaprap, 900, "", {}, "", {.stretch = true}});
      v.push_back({"btt_rap", i, Kind::label, x + kDecalageLegendeRaprap, y + kDecalageLegendeRaprap, 1500, 780,
                   "", {"Arial", 9, true}, "", {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    }
    texte(titre_position, 9300, 240, 5190, 375, " 3 - Position du bouton dans la famille rapide", kTitreRaprap,
          kBandeRaprap);
    // Keys run down the column, unlike the families. Key 13 gives column 13 / 8 = 1 and row 13 % 8
    // = 5, so x = 9300 + 900 = 10200 and y = 900 + 3000 = 3900. The record order in the key file
    // follows the same k, so changing this layout moves stored keys on the screen.
    for (int k = 0; k < raprap::kNbTouches; ++k)
      v.push_back({"btrap", k, Kind::label, kGaucheTouchesRaprap + kPasColonneRaprap * (k / 8),
                   kHautTouchesRaprap + kPasRangeeRaprap * (k % 8), 690, 450, "", {"Arial", 6, false}, "",
                   {.alignment = ui::vbCenter, .border_style = 1, .word_wrap = true}});
    texte(clic_position, 9300, 5700, 5190, 600,
          "3 - Cliquez à l'endroit ou vous voulez déposer le bouton dans la famille rapide.", kAideRaprap,
          kLibreRaprap);
    texte(effacer, 9300, 6600, 3600, 900,
          "Pour effacer une touche rapide cliquez ici puis deux fois sur la touche à effacer ", kTexteRaprap,
          kLibreRaprap);
    bouton_prog::ajoute_place_bouton(v, 1, 13200, 6480);
    bouton_prog::ajoute_place_bouton(v, 0, 13200, 9000);
    // The parts of the program buttons start hidden; load then calls affiche_bouton_prog for
    // buttons 0 and 1.
    for (ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

// The background of key colours 0 to 9 (red, green, blue).
constexpr std::array<ui::Colour, 10> kFondsRaprap = {
    ui::rgb(192, 255, 192), ui::rgb(192, 255, 255), ui::rgb(255, 128, 255), ui::rgb(255, 192, 128),
    ui::rgb(0, 192, 0),     ui::rgb(255, 255, 192), ui::rgb(255, 255, 255), ui::rgb(255, 192, 255),
    ui::rgb(192, 192, 192), ui::rgb(224, 224, 224),
};

// Record 1 of the article file carries the highest article number in nb_fiches, and article n is
// read at record n + 1. The test n >= 1 comes first, so that zero or a negative number never
// reaches the file.
bool article_valide_raprap(int32_t n) {
  return n >= 1 && gesart::article_complet(n) && n <= enr_article::read(gesart::fichier_articles(), 1).nb_fiches;
}

// The openers of the key files leave their first record in g.fiche_article: the card's record
// there stays.
template <class Ouvre>
bool ouvre_raprap(Ouvre ouvre) {
  // The whole record is copied before the opener runs and put back whether it reports success or
  // failure. Calling the openers directly would replace the record the article card is working on.
  const enr_article fiche = g.fiche_article;
  const bool ouvert = ouvre();
  g.fiche_article = fiche;
  return ouvert;
}

bool ouvre_familles_raprap() { return ouvre_raprap(CAIS_INI::ouvre_touches_rapides); }
bool ouvre_touches_raprap() { return ouvre_raprap(CAISSE::ouvre_touches_famille); }

std::string montant_raprap(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

}  // namespace

raprap::raprap() : Form("raprap") {
  apply(table_raprap());
  // The order matters: the height is computed from the new caption, and the label is placed on the
  // sample key once that height is set.
  Text1.on_change = [this] {
    lib_rafmod.set_caption(Text1.text());
    lib_rafmod.set_height(bouton_prog::hauteur_legende(lib_rafmod.font(), lib_rafmod.caption(), lib_rafmod.width()));
    bouton_prog::place_legende_touche(btrafmod, lib_rafmod);
  };
  btr.on_click = [this](int i) { choisit_couleur(i); };
  btt_rap.on_mouse_down = [this](int i, const ui::MouseArgs& m) { choisit_famille(i, m.button); };
  // Both handlers sit on the same keys. place returns at once in erase mode and efface returns at
  // once outside it, so one gesture cannot both place and erase.
  btrap.on_click = [this](int k) { place(k); };
  btrap.on_dbl_click = [this](int k) { efface(k); };
  // Picture and label of a program button lead to the same handler, so a click on either one
  // counts.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

// Accepts ten numbers although the screen offers nine colours (0 to 8), so a stored key with
// colour 9 still gets a background. Any other number gives nullopt and charge_mt then sets no
// background.
std::optional<ui::Colour> raprap::fond_touche(int n) {
  if (n < 0 || n >= static_cast<int>(kFondsRaprap.size())) return std::nullopt;
  return kFondsRaprap[n];
}

void raprap::load() {
  set_caption("Répartition rapide");
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  effacement_ = false;
  set_mouse_pointer(ui::vbArrow);
  // The number is copied once, so place works with the article chosen at loading even if
  // g.no_article changes afterwards.
  article_ = g.no_article;
  etapes::etape([&] {
    // With no valid article the boxes are not filled, yet the screen still opens: keys can be
    // erased and families renamed, while place refuses.
    if (!article_valide_raprap(article_)) return;
    const enr_article a = enr_article::read(gesart::fichier_articles(), article_ + 1);
    Text1.set_text(txt::trim(a.designation));
    // Text2 starts at the article's own price and can be edited; Label3 shows the same amount as a
    // fixed reference beside it.
    Text2.set_text(montant_raprap(a.prix_vente));
    Label3.set_caption(montant_raprap(a.prix_vente));
  });
  for (const char* b : {"000:108:Fin", "001:133:Effacer"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  for (int i = 0; i < kNbCouleurs; ++i) etapes::etape([&] { btr[i].set_picture(ressources().bt_coul[i].picture()); });
  choisit_couleur(0);
  affiche_boutons_familles();
  choisit_famille(0);
}

void raprap::bouton(int i) {
  if (i == 0) ferme_ecran();
  else if (i == 1) bascule_effacement();
}

// Records the colour that the next place will store, and shows it on the sample key. Keys already
// placed keep theirs.
void raprap::choisit_couleur(int i) {
  if (i < 0 || i >= kNbCouleurs) return;
  couleur_ = i;
  etapes::etape([&] { btrafmod.set_picture(ressources().bt_coul[i].picture()); });
}

void raprap::affiche_boutons_familles() {
  if (!ouvre_familles_raprap()) return;
  recfile::File& f = CAIS_INI::fichier_touches_rapides();
  // Family i is read at record i + 2: family 0 at record 2, family 19 at record 21.
  for (int i = 0; i < kNbFamilles; ++i)
    etapes::etape([&] { bouton_prog::dessine_touche_famille(btb[i], btt_rap[i], enr_article::read(f, i + 2), 0); });
}

// The left button just selects; the right button selects and then asks for a name. Either way the
// keys are reloaded at the end, even when the family name file could not be opened.
void raprap::choisit_famille(int i, int bouton) {
  if (i < 0 || i >= kNbFamilles) return;
  famille_ = i;
  // The family is known to the rest of the program by a letter: 0 gives "a", 19 gives "t". It has
  // to be set before charge_mt, which opens the key file.
  g.famille_touches = std::string(1, static_cast<char>('a' + i));
  if (ouvre_familles_raprap()) {
    recfile::File& f = CAIS_INI::fichier_touches_rapides();
    enr_article famille = enr_article::read(f, i + 2);
    Label2.set_caption(" - " + txt::trim(famille.designation));
    if (bouton == ui::vbRightButton) {
      boite_message::message("Entrez le nom de la famille rapide ?|" + txt::trim(famille.designation), 129);
      // The reply is read from g.msg_texte, trimmed and cut to 40 characters. An empty reply
      // leaves the name as it was.
      const std::string nom = txt::left(txt::trim(g.msg_texte), 40);
      if (!nom.empty()) {
        famille.designation = nom;
        Label2.set_caption(" - " + nom);
        bouton_prog::dessine_touche_famille(btb[i], btt_rap[i], famille, 0);
        if (!famille.write(f, i + 2))
          boite_message::message("Le nom de la famille rapide n'a pas pu être enregistré !");
      }
    }
  }
  charge_mt();
}

// Reopens the key file of the current family and redraws each of the 48 keys from its record, so
// the screen shows what is stored and not what was typed.
void raprap::charge_mt() {
  if (!ouvre_touches_raprap()) return;
  recfile::File& f = CAISSE::fichier_touches_famille();
  for (int k = 0; k < kNbTouches; ++k) {
    const enr_article t = enr_article::read(f, k + 2);
    ui::Label& touche = btrap[k];
    touche.set_caption(txt::trim(t.designation));
    // In a key record nb_fiches is the text colour code, whereas in record 1 of the article file
    // it is the highest article number.
    touche.set_fore_colour(CAISSE::couleur_texte(t.nb_fiches));
    if (const auto fond = fond_touche(t.no_memo_notes)) touche.set_back_colour(*fond);
    touche.set_tooltip(txt::trim(txt::left(t.zone_infos, 50)));
  }
}

// Writes into the key file that is already open, so the caller must have opened it and read record
// k + 2 first. On failure the keys are not reloaded.
bool raprap::ecrit_touche(int k, const enr_article& touche) {
  if (!touche.write(CAISSE::fichier_touches_famille(), k + 2)) {
    boite_message::message("La touche rapide n'a pas pu être enregistrée !");
    return false;
  }
  charge_mt();
  return true;
}

// All checks come before the first change, so a refused placement leaves the key record untouched.
void raprap::place(int k) {
  if (effacement_ || k < 0 || k >= kNbTouches) return;
  // The test is whether the text reads as a number, not whether it differs from zero: a price of
  // "0" is accepted.
  if (!txt::nombre_saisi(Text2.text())) {
    boite_message::message("Valeur incorrecte !");
    return;
  }
  if (!article_valide_raprap(article_)) {
    boite_message::message("Cet article n'existe pas dans le fichier, placement impossible !");
    return;
  }
  if (!ouvre_touches_raprap()) {
    boite_message::message("Les touches de cette famille ne peuvent pas être ouvertes, placement impossible !");
    return;
  }
  const enr_article article = enr_article::read(gesart::fichier_articles(), article_ + 1);
  // A blank caption falls back to the article's name, so that the key does not end up without
  // text.
  if (txt::trim(Text1.text()).empty()) Text1.set_text(txt::trim(article.designation));
  // The stored key is read first because touche_article::place sets only some of the fields;
  // starting from an empty record would lose the others.
  enr_article touche = enr_article::read(CAISSE::fichier_touches_famille(), k + 2);
  touche_article::place(touche, article, Text1.text(), Text2.text(), couleur_);
  ecrit_touche(k, touche);
}

// Erase mode stays on afterwards, so several keys can be erased in a row until bascule_effacement
// is called again.
void raprap::efface(int k) {
  if (!effacement_ || k < 0 || k >= kNbTouches) return;
  if (!ouvre_touches_raprap()) {
    boite_message::message("Les touches de cette famille ne peuvent pas être ouvertes, effacement impossible !");
    return;
  }
  enr_article touche = enr_article::read(CAISSE::fichier_touches_famille(), k + 2);
  touche_article::efface(touche);
  ecrit_touche(k, touche);
}

void raprap::bascule_effacement() {
  effacement_ = !effacement_;
  // The pointer is set together with effacement_ and tells the user which mode is on; the two must
  // change together.
  set_mouse_pointer(effacement_ ? ui::vbArrowQuestion : ui::vbArrow);
}

void raprap::ferme_ecran() {
  effacement_ = false;
  set_mouse_pointer(ui::vbArrow);
  unload();
}
