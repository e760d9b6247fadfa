/*
 * Turns a list of icon numbers and a line of family names into the look of the family keys. The
 * style line gives the starting list and sample caption, clicks on the sheet add numbers, and the
 * texts are parsed again at each generation. pp1 is both a sample and the single drawing surface,
 * so each key is drawn there, saved as a picture file and then named in its record. Both looks go
 * through one record loop, which takes a function to set what differs. The sheet picture must be
 * loaded before anything is drawn, as the icons are copied from it point by point.
 */
#include "till/look_and_setup/quarnsi.h"

#include <functional>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLargeurQuarnsi = 13080, kHauteurQuarnsi = 9480;
// A family key's picture, and a cell of the icon sheet, in twips.
constexpr int kLargeurBoutonQuarnsi = 1635, kHauteurBoutonQuarnsi = 945;
// In steps of 15 twips a cell is 99 by 54 and the key picture 109 by 63. Changing the sheet
// picture means changing these sizes too, since clicks and drawing both divide the sheet by them.
constexpr int kLargeurCelluleQuarnsi = 1485, kHauteurCelluleQuarnsi = 810;
constexpr int kCellulesRangeeQuarnsi = 8;
constexpr int kPasQuarnsi = 15;
// Centres the icon across the key: (1635 - 1485) / 2 = 75.
constexpr int kMargeIconeQuarnsi = 75;
constexpr ui::Colour kBandeQuarnsi = ui::rgb(255, 224, 192);

constexpr ui::FontDef kTexteQuarnsi{"Arial", 9.75, true};
constexpr ui::Style kLegendeQuarnsi{.alignment = ui::vbCenter, .transparent = true, .word_wrap = true};

// Built on the first call and kept for later forms. It is a vector, not a constant array, because
// the skin frame adds its own places and the three samples come from a loop.
const std::vector<ControlDef>& table_quarnsi() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    X_CAIS_22::ajoute_places_cadre(v);
    v.push_back({"Label1", 0, Kind::label, 600, 600, 11880, 375, "Boutons familles graphiques", {"Arial", 12, true},
                 "", {.alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"Label3", 0, Kind::label, 600, 1020, 11880, 900, "", kTexteQuarnsi, "",
                 {.transparent = true, .word_wrap = true}});
    const int gauches[] = {1500, 5220, 8940};
    const char* legendes[] = {"Bouton graphique sans texte", "Bouton graphique avec texte",
                              "Texte simple sans graphique"};
    const char* noms[] = {"pp1", "pp11", "Picture1"};
    for (int i = 0; i < 3; ++i) {
      v.push_back({noms[i], 0, Kind::picture_box, gauches[i], 2040, kLargeurBoutonQuarnsi, kHauteurBoutonQuarnsi, "",
                   {"Arial", 8, false}, "", {.fore = ui::rgb(0, 0, 0)}});
      // The caption is wider than its sample, so it starts half the difference to the left: (2400
      // - 1635) / 2, about 383.
      v.push_back({"Label4", i, Kind::label, gauches[i] - 383, 3060, 2400, 480, legendes[i], kTexteQuarnsi, "",
                   kLegendeQuarnsi});
    }
    // Lies over the third sample, Picture1, so it receives the clicks made on the middle of it.
    v.push_back({"Label2", 0, Kind::label, 9000, 2280, 1515, 480, "Famille", {"Arial", 9, true}, "",
                 kLegendeQuarnsi});
    v.push_back({"Check1", 0, Kind::check_box, 600, 3690, 4200, 315, "Avec le nom de la famille", kTexteQuarnsi});
    v.push_back({"Text1", 0, Kind::text_box, 4920, 3660, 5400, 375, quarnsi::kIconesStandard, {"Arial", 9, false},
                 "", {.border_style = 1}});
    v.push_back({"Command2", 0, Kind::button, 10440, 3630, 2040, 435, "Générer", kTexteQuarnsi});
    v.push_back({"pp3", 0, Kind::picture_box, 600, 4200, kCellulesRangeeQuarnsi * kLargeurCelluleQuarnsi,
                 5 * kHauteurCelluleQuarnsi});
    v.push_back({"Label5", 0, Kind::label, 600, 8340, 9600, 540, quarnsi::kSensListe, {"Arial", 9, false}, "",
                 {.transparent = true, .word_wrap = true}});
    v.push_back({"Command1", 0, Kind::button, 10440, 8400, 2040, 495, "Fin", kTexteQuarnsi});
    return v;
  }();
  return t;
}

// The standard key face, at the size of a family key's picture.
pic::Picture fond_quarnsi() {
  return ressources().bt_fonc[46].picture().scaled(kLargeurBoutonQuarnsi / kPasQuarnsi,
                                                   kHauteurBoutonQuarnsi / kPasQuarnsi);
}

// Item n (from 0) of a list whose items each end with `separateur`.
std::vector<std::string> elements_quarnsi(const std::string& liste, const char* separateur) {
  // The added separator lets a list without a final one keep its last item: "31,11" gives 31 and
  // 11. A list that already ends with one gets an extra blank item, which the callers read as no
  // icon or no name.
  std::vector<std::string> v = txt::split(liste + separateur, separateur);
  if (!v.empty()) v.pop_back();
  return v;
}

// Rewrites the 20 family key records, family n - 1 in record n + 1: `prepare` sets the look
// (false when that family cannot have it: its record stays), then both looks give no forced
// price nor quantity, the key detail's colour and no icon number. False when the file cannot be
// opened; the families left as they were are told.
bool ecrit_familles_quarnsi(const std::function<bool(enr_article&, int)>& prepare) {
  if (!CAIS_INI::ouvre_touches_rapides()) {
    boite_message::message("Le fichier des touches familles ne peut pas être ouvert : les boutons familles restent "
                           "comme ils étaient.");
    return false;
  }
  recfile::File& f = CAIS_INI::fichier_touches_rapides();
  std::string echecs;
  for (int n = 1; n <= quarnsi::kNbFamilles; ++n) {
    // The record is read first, so fields that neither prepare nor the lines below touch keep
    // their values. Family 1 is in record 2, family 20 in record 21.
    enr_article r = enr_article::read(f, n + 1);
    bool ecrit = prepare(r, n);
    if (ecrit) {
      r.date_entree.clear();
      r.prix_achat = 0;
      r.no_composition = r.no_memo_notes;
      r.premier_tarif = 0;
      ecrit = r.write(f, n + 1);
    }
    // A failure, in prepare or in the write, does not stop the loop; the family's number is noted
    // and all of them are told in one message at the end.
    if (!ecrit) echecs += " " + std::to_string(n);
    ui::do_events();
  }
  if (!echecs.empty())
    boite_message::message("Des boutons familles n'ont pas pu être enregistrés (n°" + echecs +
                           ") : ils gardent leur aspect précédent.");
  // Still true when some families failed: false is kept for a file that did not open, and callers
  // close the screen on true.
  return true;
}

}  // namespace

quarnsi::quarnsi() : Form("quarnsi") {
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  move(left(), top(), kLargeurQuarnsi, kHauteurQuarnsi);
  apply(table_quarnsi());
  pp1.on_click = [this] {
    if (genere_boutons()) unload();
  };
  // Ticks the box before generating, because genere_boutons reads the band choice from Check1 and
  // not from the sample clicked.
  pp11.on_click = [this] {
    Check1.set_value(1);
    if (genere_boutons()) unload();
  };
  Picture1.on_click = [this] { boutons_texte(); };
  Label2.on_click = [this] { boutons_texte(); };
  // Generates without closing, unlike the samples, so the list can be changed and generated again.
  Command2.on_click = [this] { genere_boutons(); };
  pp3.on_mouse_down = [this](const ui::MouseArgs& m) { ajoute_icone(m.x, m.y); };
  Command1.on_click = [this] { unload(); };
}

std::vector<int> quarnsi::icones(const std::string& liste) {
  // Always 20 entries, so callers can index by family without a check; items past the twentieth
  // are ignored.
  std::vector<int> v(kNbFamilles, -1);
  const std::vector<std::string> items = elements_quarnsi(liste, ",");
  for (size_t i = 0; i < items.size() && i < v.size(); ++i) {
    const auto n = txt::nombre_saisi(items[i]);
    // "28" is kept; a blank, "-3" or "12.5" leaves -1, and the later items keep their places.
    if (n && *n >= 0 && *n == static_cast<int>(*n)) v[i] = static_cast<int>(*n);
  }
  return v;
}

std::vector<std::string> quarnsi::noms_familles(const std::string& ligne) {
  std::vector<std::string> v(kNbFamilles);
  // Positions count from 1, so 4 skips the three-character tag: "abcPain|Vin|" gives "Pain",
  // "Vin", then blanks.
  const std::vector<std::string> items = elements_quarnsi(txt::mid(ligne, 4), "|");
  for (size_t i = 0; i < items.size() && i < v.size(); ++i) v[i] = txt::trim(items[i]);
  return v;
}

void quarnsi::load() {
  set_caption("Icones préprogrammés");
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { pp3.set_picture(images::charge_image("kq_img_190.gif")); });
  for (ui::PictureBox* p : {&pp1, &pp11, &Picture1}) etape([&] { p->set_picture(fond_quarnsi()); });
  Label3.set_caption("Voulez vous attribuer des boutons graphiques pour sélectionner les touches rapides dans la "
                     "caisse ?" + g.crlf + g.crlf +
                     "Vous pourrez corriger ce choix dans le paramètrage du logiciel et créer vos propres "
                     "boutons...");
  // Must come before the samples are drawn, as they take the first icon from Text1.
  lit_ligne_style();
  etape([&] {
    const int k = icones(Text1.text())[0];
    const std::string nom = noms_familles(g.ligne_familles)[0];
    dessine(k, false, nom);
    // Both samples are drawn in pp1, so the plain one is set aside while the one with text is
    // drawn and handed to pp11, then put back.
    pic::Picture sans_texte = pp1.picture();
    dessine(k, true, nom);
    pp11.set_picture(pp1.picture());
    pp1.set_picture(sans_texte);
  });
}

void quarnsi::lit_ligne_style() {
  const std::string ligne = txt::mid(g.titre_dialogue, 4) + "    ";
  const int crochet = txt::instr(ligne, "[");
  // "#X#31,11,[Pain]" gives the list "31,11," and the caption "Pain". Without a bracket nothing is
  // taken from the line, and the standard list and "Famille" stay.
  if (crochet == 0) return;
  Text1.set_text(txt::left(ligne, crochet - 1));
  std::string legende = txt::mid(ligne, crochet + 1);
  if (const int fin = txt::instr(legende, "]"); fin > 0) legende = txt::left(legende, fin - 1);
  Label2.set_caption(txt::trim(legende));
}

void quarnsi::ajoute_icone(int x, int y) {
  // Integer division rounds towards zero, so without this test a point just outside the top or
  // left edge would count as cell 0.
  if (x < 0 || y < 0) return;
  // A click at (3000, 900) is in column 2 of row 1: 2 + 8 * 1 = 10, and "10," is appended.
  const int n = x / kLargeurCelluleQuarnsi + kCellulesRangeeQuarnsi * (y / kHauteurCelluleQuarnsi);
  Text1.set_text(Text1.text() + std::to_string(n) + ",");
}

void quarnsi::dessine(int k, bool bande, const std::string& nom) {
  // Starts from a fresh key face each time, or the previous family's icon and name would show
  // through.
  pp1.set_picture(fond_quarnsi());
  const double s = bande ? 0.75 : 1;
  if (k >= 0) {
    // The inverse of ajoute_icone: icon 10 starts at 1485 * 2 = 2970 across and 810 * 1 = 810
    // down.
    const int x0 = kLargeurCelluleQuarnsi * (k % kCellulesRangeeQuarnsi);
    const int y0 = kHauteurCelluleQuarnsi * (k / kCellulesRangeeQuarnsi);
    for (int x = 0; x <= kLargeurCelluleQuarnsi; x += kPasQuarnsi)
      for (int y = 0; y <= kHauteurCelluleQuarnsi; y += kPasQuarnsi) {
        // A negative colour means the point lies outside the sheet; it is skipped and the key face
        // shows there.
        const ui::Colour c = pp3.point(x0 + x, y0 + y);
        if (c >= 0) pp1.pset(x + kMargeIconeQuarnsi, static_cast<int>(s * y) + kMargeIconeQuarnsi, c);
      }
  }
  if (!bande) return;
  // Drawn after the icon, whose last rows reach 607 + 75 = 682 and so pass under the top of the
  // band at 660.
  for (int y = 660; y <= 850; y += kPasQuarnsi) pp1.line(100, y, 1500, y, kBandeQuarnsi);
  // 800 is the middle of the band, which runs from 100 to 1500, so the name is centred on it.
  pp1.write(800 - pp1.text_width(nom) / 2, 645, nom);
}

bool quarnsi::genere_boutons() {
  const bool bande = Check1.value() != 0;
  const std::vector<int> liste = icones(Text1.text());
  const std::vector<std::string> noms = noms_familles(g.ligne_familles);
  return ecrit_familles_quarnsi([&](enr_article& r, int n) {
    dessine(liste[n - 1], bande, noms[n - 1]);
    const std::string image = "rbt_x" + txt::zeros(n, 2) + ".bmp";
    // The picture is saved before the record changes; if the save fails, the record is not written
    // and never names a missing new picture.
    if (!pp1.save_bmp(recfile::resolve(fichier_donnees(image)))) return false;
    r.designation.clear();
    // The picture's name goes after 70 blanks and the "#G#" mark, so family 3 ends with
    // "#G#rbt_x03.bmp". The designation is emptied, as any name is already drawn in the picture.
    r.zone_infos = std::string(70, ' ') + "#G#" + image;
    return true;
  });
}

void quarnsi::boutons_texte() {
  const std::vector<std::string> noms = noms_familles(g.ligne_familles);
  const bool ecrit = ecrit_familles_quarnsi([&](enr_article& r, int n) {
    r.designation = noms[n - 1];
    // Removes the picture reference left by a graphic look, so that only the name remains.
    r.zone_infos.clear();
    return true;
  });
  if (ecrit) unload();
}
