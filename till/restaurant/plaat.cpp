/*
 * Draws one page of 25 cards from the planning file and turns a click into the answer the sales
 * screen acts on. load() resets the state, then charge_page() opens the file, takes the list of
 * held tables and redraws the page, wiping stale cards as it goes. A plain click on a named card
 * goes straight to appel_groupe(); after an arming button it opens the panel, and valide_fiche()
 * writes the record back. Positions 0 to 24 are relative to the page, so decalage_ is added to get
 * the table. Leaving by either route closes the shared file, and g.texte_travail carries the
 * result.
 */
#include "till/restaurant/plaat.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/restaurant/plan_mod.h"
#include "platform/picture/picture.h"
#include "till/restaurant/tables_tenues.h"
#include "till/ticket/courant.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::Kind;

constexpr int kPlaatFlecheHaut = 10;
constexpr ui::FontDef kPlaatTexte{"Arial", 9.75, true};
constexpr ui::Colour kPlaatLibre = ui::rgb(240, 240, 240);
// Card k sits in column k / 5 and row k % 5, so numbering runs down each column first: card 7 is
// column 1, row 2, at left 3090 and top 3300.
constexpr int kPlaatGauches[] = {60, 3090, 6120, 9150, 12180};
constexpr int kPlaatHauts[] = {60, 1680, 3300, 4920, 6540};

constexpr int kPlaatHautPanneau = 8910;
// Stands in when a record holds no colour. Red is the low byte: 255 + 224 * 256 + 192 * 65536 =
// 12640511.
constexpr ui::Colour kPlaatFondDefaut = 12640511;  // red 255, green 224, blue 192
constexpr ui::Style kPlaatCache{.visible = false};

// A control of the card panel: placed on the screen under the panel's top, tagged, hidden.
ui::ControlDef panneau_plaat(ui::ControlDef d) {
  // Panel positions are written relative to the panel's top, so 300 becomes 9210 on the form. The
  // tag must equal Frame1's name, since affiche_panneau() finds the panel's controls by it.
  d.top += kPlaatHautPanneau;
  d.tag = "Frame1";
  d.style.visible = false;
  return d;
}

// Built once, on the first call, and reused for later boards. Each card is a picture with a
// smaller transparent label over the same place, so a free or occupied picture can show behind the
// name.
const std::vector<ui::ControlDef>& controles_plaat() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 25; ++k) {
      v.push_back({"carte", k, Kind::image, kPlaatGauches[k / 5], kPlaatHauts[k % 5], 3000, 1620, "", {}, "",
                   {.stretch = true}});
      v.push_back({"fiche", k, Kind::label, kPlaatGauches[k / 5] + 120, kPlaatHauts[k % 5] + 120, 2760, 1380, "",
                   {"Arial", 12, true}, "", {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    }
    for (int c = 0; c < 5; ++c) {
      v.push_back({"imcol", c, Kind::image, kPlaatGauches[c], 8220, 3000, 330, "", {}, "", {.stretch = true}});
      v.push_back({"colonne", c, Kind::label, kPlaatGauches[c], 8220, 3000, 330, "", kPlaatTexte, "",
                   {.alignment = ui::vbCenter, .transparent = true}});
    }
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
    // The card panel "Informations", over the bar at the bottom.
    v.push_back({"Frame1", 0, Kind::frame, 0, kPlaatHautPanneau, 15360, 2100, "Informations", kPlaatTexte, "",
                 kPlaatCache});
    const char* legendes[] = {" Nom", " Heure d'arrivée", " Nombre de personnes"};
    for (int i = 0; i < 3; ++i)
      v.push_back(panneau_plaat({"LabelP", i, Kind::label, 120, 300 + 480 * i, 2400, 300, legendes[i], kPlaatTexte}));
    v.push_back(panneau_plaat({"Text1", 0, Kind::text_box, 2520, 300, 3240, 360, "", kPlaatTexte}));
    v.push_back(panneau_plaat({"Text4", 0, Kind::text_box, 2520, 780, 1000, 360, "", kPlaatTexte}));
    v.push_back(panneau_plaat({"Text3", 0, Kind::text_box, 2520, 1260, 1000, 360, "", kPlaatTexte}));
    v.push_back(panneau_plaat({"Text2", 0, Kind::text_box, 5880, 300, 3960, 1680, "", {"Arial", 9.75, false}, "",
                               {.multi_line = true}}));
    v.push_back(panneau_plaat({"List1", 0, Kind::list_box, 9960, 300, 720, 1680, "", kPlaatTexte}));
    v.push_back(panneau_plaat({"Picture1", 0, Kind::picture_box, 10800, 300, 1800, 900}));
    v.push_back(panneau_plaat({"Picture2", 0, Kind::picture_box, 10800, 1260, 1800, 300, "", {}, "", {.border_style = 1}}));
    v.push_back(panneau_plaat({"Picture4", 0, Kind::picture_box, 12720, 300, 1200, 900}));
    v.push_back(panneau_plaat({"LabelP", 3, Kind::label, 10800, 1620, 3120, 420,
                               "Choisissez la taille et la couleur du nom sur la fiche", {"Arial", 8, true}, "",
                               {.word_wrap = true}}));
    // The button's controls are made in a list of their own so that each one can pass through
    // panneau_plaat(); added directly to v they would be neither shifted nor tagged, and would not
    // follow the panel.
    for (auto d : [] {
           std::vector<ui::ControlDef> b;
           bouton_prog::ajoute_place_bouton(b, 3, 14100, 300);
           return b;
         }())
      v.push_back(panneau_plaat(d));
    return v;
  }();
  return t;
}

// A picture of the program folder, else ours: the occupied and free cards, the two palettes of
// colour swatches and the column strip.
pic::Picture image_plaat(const std::string& nom, int largeur, int hauteur) {
  // A picture file that exists and loads wins; otherwise one is drawn, so the board works without
  // the files.
  pic::Picture fichier;
  const std::string chemin = recfile::resolve(fichier_programme(nom));
  if (std::filesystem::exists(chemin) && fichier.load(chemin)) return fichier;
  // Form units to pixels, 15 to one: a 3000 by 1620 card is drawn as 200 by 108.
  const int w = largeur / 15, h = hauteur / 15;
  pic::Picture p(w, h, 0xFFFFFF);
  const auto nuancier = [&](const std::vector<ui::Colour>& couleurs, int colonnes) {
    // Rows are rounded up so that a last, partly filled row still gets its height: 16 colours in 8
    // columns give (16 + 7) / 8 = 2.
    const int lignes = static_cast<int>((couleurs.size() + colonnes - 1) / colonnes);
    for (size_t i = 0; i < couleurs.size(); ++i) {
      // Multiplying before dividing keeps the swatches spread over the whole width. On the 120 by
      // 60 pixel background palette, colour 9 lands at x = 15, y = 30.
      const int x = static_cast<int>(i % colonnes) * w / colonnes, y = static_cast<int>(i / colonnes) * h / lignes;
      p.rectangle(x, y, w / colonnes, h / lignes, couleurs[i], true);
    }
  };
  if (nom == "kq_img_106.gif") {
    p.fill(ui::rgb(255, 224, 192));
    p.rectangle(0, 0, w, h, ui::rgb(192, 96, 0), false, 2);
  } else if (nom == "kq_img_107.gif") {
    p.fill(ui::rgb(240, 240, 240));
    p.rectangle(0, 0, w, h, ui::rgb(192, 192, 192), false, 1);
  } else if (nom == "kq_img_108.gif") {
    nuancier({ui::rgb(255, 224, 192), ui::rgb(255, 255, 192), ui::rgb(192, 255, 192), ui::rgb(192, 255, 255),
              ui::rgb(192, 224, 255), ui::rgb(224, 192, 255), ui::rgb(255, 192, 224), ui::rgb(255, 255, 255),
              ui::rgb(255, 160, 96), ui::rgb(255, 255, 96), ui::rgb(96, 224, 96), ui::rgb(96, 224, 224),
              ui::rgb(96, 160, 255), ui::rgb(160, 96, 255), ui::rgb(255, 96, 160), ui::rgb(224, 224, 224)},
             8);
  } else if (nom == "kq_img_109.gif") {
    nuancier({ui::rgb(0, 0, 0), ui::rgb(128, 0, 0), ui::rgb(0, 128, 0), ui::rgb(0, 0, 128), ui::rgb(255, 0, 0),
              ui::rgb(0, 160, 0), ui::rgb(0, 0, 255), ui::rgb(128, 0, 128)},
             4);
  } else {
    p.fill(ui::rgb(208, 224, 240));
  }
  return p;
}

std::string table_plaat(int n) { return txt::zeros(n, 3); }

}  // namespace

plaat::plaat() : ui::Form("plaat") {
  set_caption("Planning des Prestations");
  set_width(15360);
  set_height(11070);
  apply(controles_plaat());
  // The label is smaller than its picture, so carte gets the same handler below: a click on the
  // card's border counts as a click on the card.
  fiche.on_click = [this](int k) { clic_fiche(k); };
  Image5.on_click = [this] { change_page(-25); };
  Image6.on_click = [this] { change_page(25); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  carte.on_click = [this](int k) { clic_fiche(k); };
  colonne.on_click = [this](int c) { clic_colonne(c); };
  // The panel previews its edits on the card itself. With choisie_ at -1 no card is being edited
  // and the change is ignored.
  Text1.on_change = [this] {
    if (choisie_ >= 0) fiche[choisie_].set_caption(txt::trim(Text1.text()));
  };
  // The chosen size is kept only in the card's label font until valide_fiche() reads it back from
  // there.
  List1.on_click = [this] {
    if (choisie_ >= 0 && List1.list_index() >= 0) fiche[choisie_].set_font_size(txt::val(List1.list(List1.list_index())));
  };
  // The colour under the pointer is the choice, so the palette's pixels are the data. Picture2 is
  // more than a sample: valide_fiche() stores its back colour. A negative value from point() is no
  // colour and is dropped.
  Picture1.on_mouse_down = [this](const ui::MouseArgs& m) {
    const ui::Colour c = Picture1.point(m.x, m.y);
    if (c < 0 || choisie_ < 0) return;
    Picture2.set_back_colour(c);
    fiche[choisie_].set_back_colour(c);
    fiche[choisie_].set_opaque(true);
  };
  Picture4.on_mouse_down = [this](const ui::MouseArgs& m) {
    const ui::Colour c = Picture4.point(m.x, m.y);
    if (c < 0 || choisie_ < 0) return;
    // Kept in a member because valide_fiche() saves this value and does not read the label's
    // colour.
    couleur_nom_ = c;
    fiche[choisie_].set_fore_colour(c);
  };
}

void plaat::load() {
  decalage_ = 0;
  arme_ = false;
  choisie_ = -1;
  nouvelle_ = false;
  affiche_panneau(false);
  charge_page();
}

// Runs at loading and again at each page change. If the file can't be opened the board still
// appears: the reads below test is_open() and fall back to blank names and cards.
void plaat::charge_page() {
  etape([&] { gesecra::plein_ecran_large(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  if (!plan_mod::ouvre_groupes_tables())
    message("Le fichier du planning " + std::string(plan_mod::nom_groupes_tables) + " ne peut pas être ouvert.");
  etape([&] { Picture1.set_picture(image_plaat("kq_img_108.gif", Picture1.width(), Picture1.height())); });
  etape([&] { Picture4.set_picture(image_plaat("kq_img_109.gif", Picture4.width(), Picture4.height())); });
  for (const char* b : {"000:108:Fin", "001:147:Corriger", "002:131:Créer", "003:124:Valider"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Applied again once the buttons are set up, so that the bar and the panel match the panel's
  // current state.
  affiche_panneau(Frame1.visible());
  recfile::File& f = plan_mod::fichier_groupes_tables();
  for (int c = 0; c < 5; ++c) {
    etape([&] { imcol[c].set_picture(image_plaat("kq_img_110.gif", imcol[c].width(), imcol[c].height())); });
    // Column names follow the page: on page 2 the offset is 25, so the five names come from
    // records 425 to 429.
    colonne[c].set_caption(f.is_open() ? txt::trim(enr_article_ext::read(f, 400 + decalage_ + c).reference) : "");
  }
  // The sizes are added once; without this test each page change would append them again.
  if (List1.list_count() == 0)
    for (const char* t : {"10", "12", "14", "16", "18", "20", "22"}) List1.add_item(t);
  // Must be refreshed before charge_groupes(), which blanks the record of a table missing from
  // this set. An old list could wipe the card of a table held since then.
  const std::vector<std::string> tenues = plan_mod::tables_tenues();
  tenues_ = std::set<std::string>(tenues.begin(), tenues.end());
  charge_groupes();
  page.set_caption(std::to_string(decalage_ / 25 + 1) + "/4");
  set_mouse_pointer(0);
}

// Not just a redraw: it also writes to the file, blanking cards whose table is no longer held and
// removing the day mark from held ones.
void plaat::charge_groupes() {
  recfile::File& f = plan_mod::fichier_groupes_tables();
  const long aujourdhui = dates::day_number(dates::now().date);
  const pic::Picture occupee = image_plaat("kq_img_106.gif", 3000, 1620);
  const pic::Picture libre = image_plaat("kq_img_107.gif", 3000, 1620);
  for (int k = 0; k < 25; ++k) {
    const int n = decalage_ + k;
    ui::Label& nom = fiche[k];
    enr_article_ext r = f.is_open() ? enr_article_ext::read(f, n + 2) : enr_article_ext{};
    // The day number is present only on a card created from an empty place whose ticket has not
    // yet been seen as held.
    const std::string jour = txt::trim(txt::mid(r.reference, 11, 5));
    // A free place is drawn empty even when its record is kept for today; a click still finds the
    // stored name and opens the table.
    if (!tenues_.count(table_plaat(n))) {
      carte[k].set_picture(libre);
      nom.set_caption("");
      nom.set_opaque(false);
      // A card made today waits for its ticket to be held (it may come from another post).
      const bool attend = !jour.empty() && static_cast<long>(txt::val(jour)) >= aujourdhui;
      if (f.is_open() && !attend) enr_article_ext{}.write(f, n + 2);
      continue;
    }
    // The ticket is now held, so the day mark has done its work. Dropping it lets the card be
    // wiped as soon as the ticket goes, even on the same day; characters 1-10, the colour, stay.
    if (!jour.empty() && f.is_open()) {
      r.reference = txt::left(txt::pad_right(r.reference, 15), 10);
      r.write(f, n + 2);
    }
    carte[k].set_picture(occupee);
    nom.set_caption(txt::trim(r.zone_options));
    const long taille = std::lround(txt::val(txt::mid(r.zone_complement, 310, 5)));
    // A blank or out-of-range size, 0 included, falls back to 12.
    nom.set_font_size(taille < 10 || taille > 24 ? 12 : static_cast<double>(taille));
    nom.set_fore_colour(static_cast<ui::Colour>(txt::val(txt::mid(r.zone_complement, 320, 10))));
    const auto fond = static_cast<ui::Colour>(txt::val(txt::left(r.reference, 10)));
    // No colour stored: the card's picture shows through.
    nom.set_opaque(fond != 0);
    nom.set_back_colour(fond);
  }
}

// The panel's controls belong to the form, not to the frame, so each must be shown and raised
// individually. The frame is raised first; raised last, it would cover them.
void plaat::affiche_panneau(bool visible) {
  Frame1.set_visible(visible);
  if (visible) Frame1.zorder(0);
  for (ui::Control* c : controls()) {
    if (c->tag() != Frame1.name()) continue;
    c->set_visible(visible);
    if (visible) c->zorder(0);
  }
  // Our frames draw no background: the bar under the open panel is hidden.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image5, &Image6, &page, &Label1, &Label2})
    c->set_visible(!visible);
  // Button 3 is left out because it carries the panel's tag and was handled by the loop above.
  for (int i = 0; i <= 2; ++i)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]})
      c->set_visible(!visible);
}

void plaat::ouvre_fiche(int k) {
  const int n = decalage_ + k;
  recfile::File& f = plan_mod::fichier_groupes_tables();
  // Arming serves for one card only: the next click after the panel closes opens a table again,
  // unless a button is pressed once more.
  arme_ = false;
  set_mouse_pointer(0);
  choisie_ = k;
  nouvelle_ = false;
  affiche_panneau(true);
  // The whole record is kept so that valide_fiche() can write back unchanged the characters the
  // panel does not edit.
  lue_ = f.is_open() ? enr_article_ext::read(f, n + 2) : enr_article_ext{};
  // Padded so that the fixed positions read below exist even in a blank record.
  const std::string texte = txt::pad_right(lue_.zone_complement, 450);
  carte[k].set_picture(image_plaat("kq_img_106.gif", 3000, 1620));
  const std::string nom = txt::trim(lue_.zone_options);
  fiche[k].set_caption(nom);
  Text1.set_text(nom);
  auto fond = static_cast<ui::Colour>(txt::val(txt::left(lue_.reference, 10)));
  if (fond == 0) fond = kPlaatFondDefaut;
  fiche[k].set_back_colour(fond);
  fiche[k].set_opaque(true);
  Picture2.set_back_colour(fond);
  couleur_nom_ = static_cast<ui::Colour>(txt::val(txt::mid(texte, 320, 10)));
  Text2.set_text(txt::trim(txt::left(texte, 300)));
  // A card without an arrival time is offered the current one, such as "14:07"; it is stored only
  // on validation.
  std::string arrivee = txt::trim(txt::mid(texte, 301, 5));
  if (arrivee.empty()) {
    const dates::DateTime t = dates::now();
    arrivee = txt::zeros(t.hour, 2) + ":" + txt::zeros(t.minute, 2);
  }
  Text4.set_text(arrivee);
  Text3.set_text(txt::trim(txt::mid(texte, 306, 3)));
  const std::string taille = std::to_string(std::lround(fiche[k].font().size));
  for (int i = 0; i < List1.list_count(); ++i)
    if (List1.list(i) == taille) List1.set_list_index(i);
  // Only an empty place asks for a name. Giving one sets nouvelle_, which makes valide_fiche()
  // stamp the day and go on to open the table; a refusal leaves the panel open with nouvelle_
  // false.
  if (!nom.empty()) return;
  message("Entrez un nom ?", 129);
  const std::string saisi = g.msg_reponse == 6 ? txt::trim(g.msg_texte) : "";
  if (saisi.empty()) return;
  Text1.set_text(saisi);
  fiche[k].set_caption(saisi);
  nouvelle_ = true;
}

// While the panel is open another card is refused, since choisie_ and lue_ describe a single card
// and its edits would be lost. Otherwise an armed click edits, and a plain click opens the table.
void plaat::clic_fiche(int k) {
  if (Frame1.visible()) {
    message("Valider les infos saisie dans le cadre du bas avant de changer de sélection !");
    return;
  }
  if (arme_) {
    ouvre_fiche(k);
    return;
  }
  const int n = decalage_ + k;
  recfile::File& f = plan_mod::fichier_groupes_tables();
  set_mouse_pointer(0);
  // appel_groupe() takes the table from here, so it is set before the call.
  g.texte_travail = table_plaat(n);
  const std::string nom = f.is_open() ? txt::trim(enr_article_ext::read(f, n + 2).zone_options) : "";
  if (nom.empty()) {
    message("Non initialisé !");
    return;
  }
  appel_groupe();
}

void plaat::valide_fiche() {
  if (choisie_ < 0) return;
  const int n = decalage_ + choisie_;
  enr_article_ext r = lue_;
  // Each value trimmed, left-justified and cut to its place; the other characters as read.
  const auto place = [](std::string& zone, int debut, int largeur, const std::string& valeur) {
    // The zone keeps its length if it already reaches the field, hence the padding before the
    // calls. Persons "4" at 306 on 3 gives characters 1-305, then "4  ", then everything from 309
    // on.
    zone = txt::left(zone, debut - 1) + txt::pad_right(txt::left(txt::trim(valeur), largeur), largeur) +
           txt::mid(zone, debut + largeur);
  };
  std::string cle = txt::pad_right(r.reference, 15);
  place(cle, 1, 10, std::to_string(Picture2.back_colour()));
  // Without the day, charge_groupes() would wipe the new card on the next display, as its ticket
  // is not held yet.
  if (nouvelle_) place(cle, 11, 5, txt::zeros(dates::day_number(dates::now().date), 5));
  std::string texte = txt::pad_right(r.zone_complement, 450);
  place(texte, 1, 300, Text2.text());
  place(texte, 301, 5, Text4.text());
  place(texte, 306, 3, Text3.text());
  place(texte, 310, 5, std::to_string(std::lround(fiche[choisie_].font().size)));
  place(texte, 320, 10, std::to_string(couleur_nom_));
  r.reference = cle;
  r.zone_complement = texte;
  r.zone_options = txt::left(txt::trim(Text1.text()), 47);
  recfile::File& f = plan_mod::fichier_groupes_tables();
  // On failure the panel stays open with choisie_ and the typed values intact, so validating can
  // be tried again.
  if (!f.is_open() || !r.write(f, n + 2)) {
    message("La fiche n'a pas pu être enregistrée : " + f.error());
    return;
  }
  affiche_panneau(false);
  // The position is copied because choisie_ is reset before the table number is worked out; the
  // reset stops the panel's handlers from changing the card.
  const int choisie = choisie_;
  choisie_ = -1;
  // A corrected card ends here, back on the board; a new one goes on to its table.
  if (!nouvelle_) return;
  nouvelle_ = false;
  g.texte_travail = table_plaat(decalage_ + choisie);
  appel_groupe();
}

void plaat::clic_colonne(int c) {
  recfile::File& f = plan_mod::fichier_groupes_tables();
  if (!f.is_open()) return;
  const long r = 400 + decalage_ + c;
  enr_article_ext e = enr_article_ext::read(f, r);
  message("Entrez un nom pour cette rangée de fiche ?|" + txt::pad_right(e.reference, 15), 129);
  // "Annuler" keeps the name; "Valider" with nothing typed empties it.
  if (g.msg_reponse != 6) return;
  std::string nom = txt::trim(g.msg_texte);
  // Only the first letter is raised: "terrasse" becomes "Terrasse".
  nom = txt::ucase(txt::left(nom, 1)) + txt::mid(nom, 2);
  e.reference = nom;
  if (!e.write(f, r)) {
    message("Le nom de la rangée n'a pas pu être enregistré : " + f.error());
    return;
  }
  colonne[c].set_caption(txt::trim(txt::left(nom, 15)));
}

void plaat::appel_groupe() {
  // Table "012" reads record 14 and answers "#APP#012" or "#CRE#012".
  const std::string sss = txt::left(g.texte_travail, 3);
  recfile::File& f = plan_mod::fichier_groupes_tables();
  const enr_article_ext r = f.is_open() ? enr_article_ext::read(f, static_cast<long>(txt::val(sss)) + 2) : enr_article_ext{};
  std::error_code ec;
  // The file is tested now instead of using tenues_, which dates from the page's loading: another
  // post may have held or taken back the table since.
  const bool tenue = std::filesystem::exists(fichier_donnees("W_AT_" + sss + ".xxx"), ec);
  // For a new table these persons become the covers; left blank, the sales screen asks for them.
  g.titre_dialogue = txt::trim(txt::mid(r.zone_complement, 306, 3));
  g.texte_travail = (tenue ? "#APP#" : "#CRE#") + sss;
  f.close();
  unload();
}

void plaat::change_page(int pas) {
  const int d = decalage_ + pas;
  // The offset stays between 0 and 75, so paging stops at both ends: page 4 shows tables 75 to 99
  // and the next step, 100, is refused.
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
  if (i == 3) {
    valide_fiche();
    return;
  }
  // Buttons 1 and 2 act alike, and a second press disarms. Whether a card is new depends on its
  // stored name, not on the button used.
  arme_ = !arme_;
  set_mouse_pointer(arme_ ? kPlaatFlecheHaut : 0);
}

void plaat::quitte_planning() {
  // A blank answer makes the caller stop without opening or recalling a table.
  g.texte_travail.clear();
  g.titre_dialogue.clear();
  ticket::courant().choisit_table("");
  g.numero_table.clear();
  plan_mod::fichier_groupes_tables().close();
  set_mouse_pointer(0);
}

void plaat::query_unload(int& cancel, int mode) {
  (void)cancel;
  // appel_groupe() closes the board from code after setting its answer; clearing in that case too
  // would lose the table chosen.
  if (mode != ui::vbFormCode) quitte_planning();
}
