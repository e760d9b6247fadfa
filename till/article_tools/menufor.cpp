/*
 * Shows the buttons of a composed article's menu file in one of two modes fixed at load. In set-up
 * mode, clicks write articles, colours and section names into that file, and the card panel edits
 * the composed article itself. At the sale, clicks gather articles in a list that `valide` hands
 * over in g.colonnes_impression. Both modes share the same places: `section_` is the first of the
 * three sections on show and leads to the record behind each place and title. What a set-up click
 * on a place does depends on `pointeur_`, which the article list, the colours and the erase button
 * set beforehand.
 */
#include "till/article_tools/menufor.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <optional>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/sortie_echap.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/pointers.h"
#include "till/article_tools/recherche_article.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteMenufor{"Arial", 9.75, true};
constexpr ui::FontDef kChampMenufor{"Arial", 12, true};
constexpr int kGauchePlacesMenufor = 5400;
constexpr int kHautPlacesMenufor = 1740;
constexpr int kLargeurPlaceMenufor = 1620;
constexpr int kHauteurPlaceMenufor = 950;
constexpr int kSectionsMenufor = 6;
constexpr int kBoutonsSectionMenufor = 16;
constexpr int kCouleursMenufor = 9;
// At most this many articles in the set-up list, past the first thousand.
constexpr int kArticlesListeMenufor = 1000;
// The hand-over table holds the count, then one item an element.
constexpr int kItemsMaxMenufor = static_cast<int>(std::tuple_size_v<decltype(Globals::colonnes_impression)>) - 1;

const std::vector<ControlDef>& table_menufor() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    const ui::Style transparent{.transparent = true};
    const ui::Style champ{.back = ui::rgb(255, 255, 255), .border_style = 1};
    // Place 0; the others are made from it at run time.
    v.push_back({"bmenu", 0, Kind::image, kGauchePlacesMenufor, kHautPlacesMenufor, kLargeurPlaceMenufor, kHauteurPlaceMenufor,
                 "", {}, "", {.border_style = 1, .stretch = true}});
    v.push_back({"lmenu", 0, Kind::label, kGauchePlacesMenufor + 100, kHautPlacesMenufor + 45, kLargeurPlaceMenufor - 200,
                 kHauteurPlaceMenufor - 90, "", {"Arial", 9, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    for (int s = 0; s < 3; ++s)
      v.push_back({"titre", s, Kind::label, kGauchePlacesMenufor + 2 * kLargeurPlaceMenufor * s, 1320, 2 * kLargeurPlaceMenufor - 60,
                   380, "", {"Arial", 11.25, true}, "", {.alignment = ui::vbCenter, .border_style = 1}});
    v.push_back({"fleche", 0, Kind::image, kGauchePlacesMenufor, 9420, 600, 600, "", {}, "", {.stretch = true}});
    v.push_back({"fleche", 1, Kind::image, kGauchePlacesMenufor + 6 * kLargeurPlaceMenufor - 600, 9420, 600, 600, "", {}, "",
                 {.stretch = true}});
    // The card panel.
    v.push_back({"Frame1", 0, Kind::frame, 5400, 60, 9720, 1200, ""});
    v.push_back({"Label1", 0, Kind::label, 5520, 120, 1800, 270, " Référence", kTexteMenufor, "", transparent});
    v.push_back({"Label3", 0, Kind::label, 5520, 390, 1800, 360, "", kTexteMenufor, "", champ});
    v.push_back({"Label1", 1, Kind::label, 7440, 120, 1800, 270, " Code Alpha ", kTexteMenufor, "", transparent});
    v.push_back({"Label4", 0, Kind::label, 7440, 390, 1800, 360, "", kTexteMenufor, "", champ});
    v.push_back({"Label1", 2, Kind::label, 9360, 120, 1200, 270, " Famille", kTexteMenufor, "", transparent});
    v.push_back({"Label2", 0, Kind::label, 9360, 390, 1200, 360, "", kTexteMenufor, "", {.back = ui::rgb(255, 255, 255), .alignment = ui::vbCenter, .border_style = 1}});
    v.push_back({"Label1", 3, Kind::label, 10680, 120, 1800, 270, " T.T.C.", kTexteMenufor, "", transparent});
    v.push_back({"Text2", 0, Kind::text_box, 10680, 390, 1800, 360, "", kTexteMenufor, "", {.alignment = ui::vbRightJustify, .border_style = 1}});
    v.push_back({"Label1", 4, Kind::label, 12600, 120, 1800, 270, " Nb de points", kTexteMenufor, "", transparent});
    v.push_back({"Text3", 0, Kind::text_box, 12600, 390, 1800, 360, "", kTexteMenufor, "", {.alignment = ui::vbRightJustify, .border_style = 1}});
    v.push_back({"Text1", 0, Kind::text_box, 5520, 810, 8880, 390, "", kChampMenufor, "", {.border_style = 1, .max_length = 40}});
    // The set-up panel.
    v.push_back({"Frame2", 0, Kind::frame, 120, 60, 5220, 8400, "Mode paramétrage", kTexteMenufor});
    v.push_back({"Label5", 0, Kind::label, 240, 360, 4980, 600,
                 "Pour annuler une touche cliquez sur effacer puis sur la touche à effacer ", kTexteMenufor, "",
                 {.transparent = true, .word_wrap = true}});
    v.push_back({"List1", 0, Kind::list_box, 240, 1020, 4980, 5040, "", {"Arial", 10}, "", {.sorted = true}});
    for (int c = 0; c < kCouleursMenufor; ++c)
      v.push_back({"coul", c, Kind::image, 240 + 580 * c, 6180, 460, 460, "", {}, "", {.border_style = 1, .stretch = true}});
    // The detail panel.
    v.push_back({"Frame3", 0, Kind::frame, 120, 60, 5220, 8400, "Saisie du détail", kTexteMenufor});
    v.push_back({"List2", 0, Kind::list_box, 240, 360, 4980, 6300, "", {"Courier New", 9}});
    // The sale summary panel.
    v.push_back({"Frame4", 0, Kind::frame, 5400, 60, 9720, 1200, "Menu Détaillé", kTexteMenufor});
    v.push_back({"Label6", 0, Kind::label, 5520, 330, 6000, 420, "", {"Arial", 14.25, true}, "", transparent});
    v.push_back({"Label7", 0, Kind::label, 5520, 780, 6000, 360, "", kTexteMenufor, "", transparent});
    v.push_back({"Label8", 0, Kind::label, 11640, 330, 3360, 420, "", {"Arial", 14.25, true}, "",
                 {.alignment = ui::vbRightJustify, .transparent = true}});
    bouton_prog::ajoute_place_bouton(v, 6, 240, 6840);
    bouton_prog::ajoute_place_bouton(v, 7, 1500, 6840);
    bouton_prog::ajoute_place_bouton(v, 2, 2760, 6840);
    bouton_prog::ajoute_place_bouton(v, 3, 240, 6840);
    bouton_prog::ajoute_place_bouton(v, 4, 1500, 6840);
    bouton_prog::ajoute_place_bouton(v, 5, 2760, 6840);
    bouton_prog::ajoute_place_bouton(v, 0, 240, 8640);
    bouton_prog::ajoute_place_bouton(v, 1, 1500, 8640);
    return v;
  }();
  return t;
}

// Article n is in record n + 1, as record 1 holds the card count. A number below 1 or past the end
// of the file gives nothing, so callers test the result before using it.
std::optional<enr_article> article_menufor(int32_t n) {
  recfile::File& f = gesart::fichier_articles();
  if (n < 1 || n + 1 > f.count()) return std::nullopt;
  return enr_article::read(f, n + 1);
}

// Places start at record 2, with 16 records to a section: the six sections fill records 2 to 97.
// `i` may run past 15 into the following sections: with section 1 on the left, place 20 is record
// 38, which is also place 4 of section 3 - 1, that is section 2.
long enregistrement_place(int section, int i) { return 2 + kBoutonsSectionMenufor * section + i; }

}  // namespace

// Fixed layout of a chosen article: 40 characters of designation, 40 blanks, then the reference in
// characters 81 to 95, where `valide` takes it from. Changing a width here means changing that
// extraction too.
std::string menufor::item_article(std::string_view designation, std::string_view reference) {
  return txt::pad_right(txt::left(designation, 40), 40) + std::string(40, ' ') +
         txt::pad_right(txt::left(txt::trim(reference), 15), 15);
}

// A detail line holds at most 20 visible characters, the leading ". " included. It is padded to
// 100, so characters 81 to 95 are blank and `valide` finds no reference for it.
std::string menufor::item_detail(std::string_view texte) {
  return txt::pad_right(". " + txt::left(txt::trim(texte), 18), 100) + "{N1}";
}

menufor::menufor() : Form("menufor") {
  set_caption("Composition forfaitaire");
  set_border_style(0);
  apply(table_menufor());
  auto clic = [this](int i) { bouton(i); };
  bt_prog.on_click = clic;
  li_prog.on_click = clic;
  // Escape cancels the composition; the other "Annuler" takes the last line off.
  sortie_echap::designe(bt_prog[1]);
  bmenu.on_click = [this](int i) { clic_place(i); };
  lmenu.on_click = [this](int i) { clic_place(i); };
  titre.on_click = [this](int v) { clic_titre(v); };
  fleche.on_click = [this](int i) { change_section(i == 0 ? -1 : 1); };
  List1.on_click = [this] { clic_liste(); };
  coul.on_click = [this](int c) { clic_couleur(c); };
  Label2.on_click = [this] { choisit_famille(); };
  Label4.on_click = [this] { edite_alpha(); };
  // Load shows or hides whole panels through their frames, so each control is attached to the
  // frame it belongs to. This matters most for the buttons: 6, 7 and 2 stand on the same three
  // spots as 3, 4 and 5, one set for each mode.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1[0], &Label3, &Label1[1], &Label4, &Label1[2], &Label2,
                                                            &Label1[3], &Text2, &Label1[4], &Text3, &Text1})
    c->set_holder(&Frame1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label5, &List1}) c->set_holder(&Frame2);
  for (int c = 0; c < kCouleursMenufor; ++c) coul[c].set_holder(&Frame2);
  List2.set_holder(&Frame3);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label6, &Label7, &Label8}) c->set_holder(&Frame4);
  for (int i : {6, 7, 2})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]}) c->set_holder(&Frame2);
  for (int i : {3, 4, 5})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]}) c->set_holder(&Frame3);
}

// Takes the mode from g.mode_appel and the composed article from g.rang_article, which the caller
// must set before showing the window. The section, the pointer and the held article are reset so
// that nothing carries over from an earlier showing.
void menufor::load() {
  parametrage_ = g.mode_appel == mode_parametrage;
  forfait_ = g.rang_article;
  section_ = 0;
  pointeur_ = Pointeur::normal;
  article_tenu_ = 0;
  set_mouse_pointer(ui::vbDefault);
  gesecra::plein_ecran(*this);
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  etapes::etape([this] {
    fleche[0].set_picture(ressources().fll[1].picture());
    fleche[1].set_picture(ressources().fll[0].picture());
  });
  etapes::etape([this] {
    for (const char* d : {"000:124:Valider", "003:129:Annuler", "004:133:Effacer", "005:139:Détail", "006:046:Articles",
                          "007:127:Recherc"})
      bouton_prog::affiche_bouton_prog(*this, d);
    bouton_prog::affiche_bouton_prog(*this, parametrage_ ? "002:133:Effacer" : "001:129:Annuler");
  });
  for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[1], &im_prog[1], &li_prog[1]}) c->set_visible(!parametrage_);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[2], &im_prog[2], &li_prog[2]}) c->set_visible(parametrage_);
  Frame1.set_visible(parametrage_);
  Frame2.set_visible(parametrage_);
  Frame3.set_visible(!parametrage_);
  Frame4.set_visible(!parametrage_);
  List2.clear();
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  // The card and its extension record share the same record number. Both are copied into `g`, from
  // which `remplit_fiche` fills the panels; with an invalid article number the copies already in
  // `g` are left as they are.
  if (const auto a = article_menufor(forfait_)) {
    g.fiche_article = *a;
    g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), forfait_ + 1);
  }
  if (parametrage_) etapes::etape([this] { charge_articles(); });
  charge_boutons();
  etapes::etape([this] { lit_touches_menus(); });
  etapes::etape([this] { lit_couleurss(); });
  remplit_fiche();
}

// Places run down columns of eight: place 10 is column 1, row 2, so its left is 5400 + 1620 = 7020
// and its top 1740 + 2 x 950 = 3640. Only place 0 comes from the control table; the `exists` tests
// let this run again on controls already made.
void menufor::charge_boutons() {
  for (int i = 0; i < places; ++i) {
    if (!bmenu.exists(i)) bmenu.load(i);
    if (!lmenu.exists(i)) lmenu.load(i);
    const int gauche = kGauchePlacesMenufor + kLargeurPlaceMenufor * (i / 8);
    const int haut = kHautPlacesMenufor + kHauteurPlaceMenufor * (i % 8);
    bmenu[i].move(gauche, haut, kLargeurPlaceMenufor, kHauteurPlaceMenufor);
    lmenu[i].move(gauche + 100, haut + 45, kLargeurPlaceMenufor - 200, kHauteurPlaceMenufor - 90);
    bmenu[i].set_visible(true);
    lmenu[i].set_visible(true);
  }
}

void menufor::lit_touches_menus() {
  const auto a = article_menufor(forfait_);
  if (!a) return;
  // The card is put back into g.fiche_article before the menu file is opened, since `ouvre_menu`
  // takes no argument and `affiche_sections` reads the tooltip text from that same card.
  g.fiche_article = *a;
  if (!GES_ART::ouvre_menu()) {
    boite_message::message("Le fichier du forfait ne peut pas être ouvert : sa référence ne peut pas nommer un fichier ou le "
                           "dossier ne peut pas être écrit !");
    return;
  }
  affiche_sections();
}

// Redraws all places and the three titles from the menu file for the current `section_`. It does
// nothing if the file is not open, which is the case after a failed opening.
void menufor::affiche_sections() {
  recfile::File& f = GES_ART::fichier_menu();
  if (!f.is_open()) return;
  const std::string aide = txt::trim(txt::left(g.fiche_article.zone_infos, 70));
  for (int i = 0; i < places; ++i) {
    const enr_article t = enr_article::read(f, enregistrement_place(section_, i));
    lmenu[i].set_caption(txt::trim(t.designation));
    // In the menu file this field holds the number of the button's colour, the same number that
    // `clic_place` writes from `couleur_`.
    bmenu[i].set_picture(bouton_prog::image_touche_rapide(std::string(101, ' '), t.no_memo_notes));
    bmenu[i].set_tooltip(aide);
    lmenu[i].set_tooltip(aide);
  }
  // Section titles have their own records from 102 on, one for each section. With `section_` at 3
  // the titles come from 105, 106 and 107.
  for (int v = 0; v < 3; ++v) titre[v].set_caption(txt::trim(enr_article::read(f, 102 + section_ + v).designation));
}

void menufor::change_section(int pas) {
  const int p = section_ + pas;
  // Three sections are on show at a time, so the first can go from 0 to 3; at 3 the window shows
  // the last three. A step beyond either end is ignored.
  if (p < 0 || p > kSectionsMenufor - 3) return;
  section_ = p;
  affiche_sections();
}

void menufor::lit_couleurss() {
  // The swatches are drawn by the same call as the places, so a swatch looks like the button it
  // will colour.
  for (int c = 0; c < kCouleursMenufor; ++c) coul[c].set_picture(bouton_prog::image_touche_rapide(std::string(101, ' '), c));
}

// Fills the list with live articles whose designation contains the text, compared in capitals on
// both sides. With an empty text no article is filtered out.
void menufor::charge_articles(const std::string& critere) {
  List1.clear();
  recfile::File& f = gesart::fichier_articles();
  if (f.count() < 1) return;
  const int32_t n = enr_article::read(f, 1).nb_fiches;
  const std::string cherche = txt::ucase(critere);
  int ajoutes = 0;
  for (int32_t i = 1; i <= n && i + 1 <= f.count() && ajoutes <= kArticlesListeMenufor; ++i) {
    const enr_article a = enr_article::read(f, i + 1);
    if (txt::starts_with(a.designation, "(NUL)")) continue;
    if (!cherche.empty() && txt::ucase(a.designation).find(cherche) == std::string::npos) continue;
    List1.add_item(txt::trim(a.designation));
    // The list is sorted, so a new line can land anywhere; `new_index` gives where it went. Using
    // the last position would tie article numbers to the wrong names.
    List1.set_item_data(List1.new_index(), i);
    ++ajoutes;
  }
}

void menufor::remplit_fiche() {
  const enr_article& a = g.fiche_article;
  // The extension text is padded first so that characters 210 to 219 can be read even from a short
  // record.
  const std::string famille = txt::trim(txt::mid(txt::pad_right(g.fiche_note.zone_complement, 450), 210, 10));
  const std::string alpha = txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha));
  Text1.set_text(txt::trim(a.designation));
  Text2.set_text(formate_montant(a.prix_vente, g.format_montant) + " ");
  Text3.set_text(std::to_string(a.points_fidelite));
  // A card without a family shows as "A", and since `valide_modifs` reads this caption, validating
  // stores that letter.
  Label2.set_caption(famille.empty() ? "A" : famille);
  Label3.set_caption(txt::trim(a.reference));
  Label4.set_caption(alpha);
  Label6.set_caption(txt::trim(a.designation));
  Label7.set_caption(alpha.empty() ? "" : "(" + alpha + ")");
  Label8.set_caption(formate_montant(a.prix_vente, g.format_montant) + " " + g.devise_libelle);
}

// Keeps the pointer shape and `pointeur_` in step, so the cashier sees which action the next click
// on a place will do. Changing the field alone would leave a misleading shape.
void menufor::met_pointeur(Pointeur p) {
  pointeur_ = p;
  switch (p) {
    case Pointeur::placement: set_mouse_pointer(ui::vbSizePointer); break;
    case Pointeur::couleur: set_mouse_pointer(ui::vbUpArrow); break;
    case Pointeur::effacement: set_mouse_pointer(ui::vbArrowQuestion); break;
    case Pointeur::normal: set_mouse_pointer(ui::vbDefault); break;
  }
}

void menufor::bouton(int i) {
  switch (i) {
    case 0: valide(); break;
    case 1: annule(); break;
    // The erase button works as a switch: a second press gives the normal pointer back. Pressed
    // while an article or a colour is held, it replaces that action.
    case 2: met_pointeur(pointeur_ == Pointeur::effacement ? Pointeur::normal : Pointeur::effacement); break;
    case 3:
      if (List2.list_count() > 0) List2.remove_item(List2.list_count() - 1);
      break;
    case 4:
      boite_message::message("ON|Confirmez vous l'effacement de tous les articles ?", 4);
      if (g.msg_reponse == 6) List2.clear();
      break;
    case 5: ajoute_detail(); break;
    case 6: charge_articles(); break;
    case 7: {
      boite_message::message("Entrez un critère de recherche sur le libellé ?", 129);
      const std::string critere = txt::trim(g.msg_texte);
      // An empty answer leaves the list as it stands; button 6 is the one that brings back the
      // unfiltered list.
      if (!critere.empty()) charge_articles(critere);
      break;
    }
    default: break;
  }
}

// The first click picks up the article of the line, and a click while one is held puts it down
// without placing it. Choosing another article therefore takes two clicks.
void menufor::clic_liste() {
  if (pointeur_ == Pointeur::placement) {
    article_tenu_ = 0;
    met_pointeur(Pointeur::normal);
    return;
  }
  const int k = List1.list_index();
  if (k < 0) return;
  article_tenu_ = static_cast<int32_t>(List1.item_data(k));
  met_pointeur(Pointeur::placement);
}

void menufor::clic_couleur(int c) {
  // A colour stays in hand until a swatch is clicked again, whichever swatch it is; that click
  // lets go of the colour and does not take the new one.
  if (pointeur_ == Pointeur::couleur) {
    met_pointeur(Pointeur::normal);
    return;
  }
  couleur_ = c;
  met_pointeur(Pointeur::couleur);
}

// Reads the whole record, lets `change` alter some fields and writes it back, so the fields it
// does not touch survive. False means nothing was changed: either the menu file is not open, which
// gives no message, or the write failed, which gives one. Callers update the screen only on true,
// to keep it in line with the file.
bool menufor::ecrit_touche(long record, const std::function<void(std::string&)>& change) {
  recfile::File& f = GES_ART::fichier_menu();
  if (!f.is_open()) return false;
  std::string r = f.read(record);
  change(r);
  if (f.write(record, r)) return true;
  boite_message::message("Le fichier du forfait ne peut pas être écrit : la touche n'a pas été changée !");
  return false;
}

void menufor::clic_place(int i) {
  const long record = enregistrement_place(section_, i);
  if (!parametrage_) {
    recfile::File& f = GES_ART::fichier_menu();
    if (!f.is_open()) return;
    const std::string reference = txt::trim(enr_article::read(f, record).reference);
    if (reference.empty()) return;
    const int32_t n = recherche_article::cherche_sans_trace(reference);
    if (n <= 0) return;
    // The line is built from the article's current card, found again by its reference, and not
    // from the name stored with the button. A button without a reference, or whose article is not
    // found, adds nothing.
    if (const auto a = article_menufor(n)) ajoute_item(item_article(a->designation, a->reference));
    return;
  }
  switch (pointeur_) {
    case Pointeur::placement: {
      const auto a = article_menufor(article_tenu_);
      if (a && ecrit_touche(record, [&](std::string& r) {
            rec::put(r, &enr_article::reference, a->reference);
            rec::put(r, &enr_article::designation, a->designation);
            // Placing replaces the reference and the name and sets the price to 0. The colour is
            // not among the fields written, so the button keeps the one it had.
            rec::put(r, &enr_article::prix_vente, 0.0);
          }))
        lmenu[i].set_caption(txt::trim(a->designation));
      // One article serves for one place: it is let go after the click, even when the write
      // failed.
      article_tenu_ = 0;
      met_pointeur(Pointeur::normal);
      break;
    }
    case Pointeur::couleur:
      if (ecrit_touche(record, [&](std::string& r) { rec::put(r, &enr_article::no_memo_notes, couleur_); }))
        bmenu[i].set_picture(bouton_prog::image_touche_rapide(std::string(101, ' '), couleur_));
      // The colour pointer is left on, so several places can be painted one after the other.
      break;
    case Pointeur::effacement:
      // Erasing blanks the article but leaves the colour of the button.
      if (ecrit_touche(record, [&](std::string& r) {
            rec::put(r, &enr_article::reference, "");
            rec::put(r, &enr_article::designation, "");
            rec::put(r, &enr_article::prix_vente, 0.0);
          }))
        lmenu[i].set_caption("");
      met_pointeur(Pointeur::normal);
      break;
    case Pointeur::normal:
      break;
  }
}

void menufor::clic_titre(int v) {
  if (!parametrage_) return;
  boite_message::message("Entrez le nom de la section ?|" + titre[v].caption(), 129);
  const std::string nom = txt::trim(g.msg_texte);
  // The record is the one `affiche_sections` reads for this title, so the name follows its section
  // when the view is moved.
  if (ecrit_touche(102 + section_ + v, [&](std::string& r) { rec::put(r, &enr_article::designation, nom); }))
    titre[v].set_caption(nom);
}

// Both exchange fields are emptied first so that an old value cannot pass for an answer. The
// number chosen becomes a letter, 0 giving "A" and 3 giving "D", up to 19 for "T"; an empty
// answer, "*" or a number outside that range leaves the family as it was. The letter is only shown
// here, and is written to the card by `valide_modifs`.
void menufor::choisit_famille() {
  g.msg_texte.clear();
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("ch_fam");
  const std::string choix = txt::trim(g.msg_texte);
  if (choix.empty() || choix == "*") return;
  const int n = static_cast<int>(txt::val(choix));
  if (n >= 0 && n < 20) Label2.set_caption(std::string(1, static_cast<char>('A' + n)));
}

void menufor::edite_alpha() {
  boite_message::message("Entrez la référence alpha supplémentaire pour cet article ?|" + Label4.caption(), 129);
  const std::string reponse = txt::trim(g.msg_texte);
  if (reponse.empty()) return;
  Label4.set_caption(reponse);
  const int32_t n = recherche_article::cherche_sans_trace(reponse);
  // Finding the composed article itself is accepted, since the code may already be on its own
  // card. If another card answers to it, the caption is emptied so that `valide_modifs` cannot
  // store the duplicate.
  if (n > 0 && n != forfait_) {
    boite_message::message("Cette référence est déja enregistré pour une autre fiche !");
    Label4.set_caption("");
  }
}

// Checks both numbers before anything is written, then stores the whole card panel in one call.
// The result tells `valide` whether the window may close.
bool menufor::valide_modifs() {
  const std::optional<double> prix = txt::nombre_saisi(Text2.text());
  // An empty points field counts as 0, while an empty price goes through the same check as any
  // other entry.
  const std::optional<double> points = txt::trim(Text3.text()).empty() ? 0.0 : txt::nombre_saisi(Text3.text());
  // The points are stored on 16 bits, so the range is tested before the conversion. The two
  // presence tests come first because reading a missing value would be undefined.
  if (!prix || !points || std::abs(*points) > 32767) {
    boite_message::message(!prix ? "Le prix '" + txt::trim(Text2.text()) + "' n'est pas un nombre : entrez par exemple 12.50 !"
                                 : "Le nombre de points '" + txt::trim(Text3.text()) +
                                       "' n'est pas un nombre entier de -32767 à 32767 !");
    return false;
  }
  const std::string nom = txt::left(txt::trim(Text1.text()), 40);
  // Padded to 15 characters so that a shorter code also covers the end of the previous one.
  const std::string alpha = txt::pad_right(txt::left(txt::trim(Label4.caption()), 15), 15);
  const std::string famille = txt::left(txt::trim(Label2.caption()), 1);
  const bool ok = GES_ART::enregistre_article(forfait_, [&](enr_article& a, enr_article_ext& e) {
    a.designation = nom;
    a.prix_vente = *prix;
    a.points_fidelite = static_cast<int16_t>(std::lround(*points));
    a.zone_infos = txt::pad_right(a.zone_infos, 101);
    ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, alpha);
    e.zone_complement = txt::pad_right(e.zone_complement, 450);
    // Replaces character 210 alone: the 209 before it and everything from 211 on are kept. The
    // padding to 450 just above makes these positions exist.
    if (!famille.empty()) e.zone_complement = txt::left(e.zone_complement, 209) + famille + txt::mid(e.zone_complement, 211);
  });
  if (!ok)
    boite_message::message("Le forfait n'a pas pu être enregistré : le fichier des articles est occupé ou ne peut pas être écrit !");
  return ok;
}

void menufor::ajoute_item(const std::string& item) {
  // Item k is handed over in element k + 1, so a longer list would make `valide` write past the
  // end of the table.
  if (List2.list_count() >= kItemsMaxMenufor) {
    boite_message::message("La liste des articles choisis est pleine : validez-la ou effacez des articles !");
    return;
  }
  List2.add_item(item);
}

void menufor::ajoute_detail() {
  boite_message::message("Entrez un detail pour la commande (max 18 caracteres) ?", 129);
  if (txt::trim(g.msg_texte).empty()) return;
  ajoute_item(item_detail(g.msg_texte));
}

// In set-up mode a refused entry or a failed save keeps the window open, with the menu file still
// open for further clicks. At the sale, the list is copied into the shared table for the caller.
void menufor::valide() {
  if (parametrage_) {
    if (!valide_modifs()) return;
    GES_ART::fichier_menu().close();
    unload();
    return;
  }
  GES_ART::fichier_menu().close();
  // The table is emptied whole before it is filled, so no text from an earlier use remains after
  // the last item.
  for (std::string& c : g.colonnes_impression) c.clear();
  const int n = List2.list_count();
  g.colonnes_impression[0] = std::to_string(n);
  for (int k = 0; k < n; ++k) {
    const std::string item = List2.list(k);
    // Each element starts with the 15 characters of the reference, followed by the complete item,
    // whose designation thus begins at character 16. With two items, element 0 holds "2" and the
    // items are in elements 1 and 2.
    g.colonnes_impression[static_cast<size_t>(k) + 1] = txt::pad_right(txt::mid(item, 81, 15), 15) + item;
  }
  unload();
}

// Leaves element 0 empty, whereas validating an empty list puts "0" there, so the two endings can
// be told apart.
void menufor::annule() {
  for (std::string& c : g.colonnes_impression) c.clear();
  g.msg_texte.clear();
  unload();
}
