/*
 * Builds the classic room-plan editor: a table of control rows gives the screen, the constructor
 * wires the events, and load() fills in the pictures and draws the saved plan. A click on a
 * caption sets `selection_` and brings the position bars to the object, while the right button
 * fills the detail panel. Bars and size buttons act on the picture and then call ajuste_tabb(),
 * whereas the panel goes through applique_detail(), which hands the six typed values to
 * applique_valeurs(). Since these paths all work on `selection_`, selectionne() has to come before
 * the other calls.
 */
#include "settings/restaurant/gesplan.h"

#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/icr.h"
#include "common/framework/images.h"
#include "common/restaurant/plan_mod.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteGesplan{"Arial", 9.75, true};
constexpr int kFormesGesplan = 16;
constexpr int kPaletteGesplan = 5;
constexpr int kMargePanneauGesplan = 500;
// The first field of each entry is the button's index in `bt_prog`, the one given to
// ajoute_bouton() below and received by bt_prog_Click(). An entry added here therefore needs a
// place in the table and, from 8 on, a case in the click handler.
constexpr const char* kBoutonsGesplan[] = {"000:108:Fin",     "001:049:Outils",  "002:108:Fin",
                                           "003:144:Sur place", "004:133:Effacer", "005:146:Param.",
                                           "006:124:Valider", "007:133:Effacer", "008:147:Corriger"};

// Each row names the holding frame first, then the control. Coordinates are those of the form even
// for a control inside a frame: `frame_g` starts at 9010 and its arrows at 9300. A frame that is
// moved must therefore have its rows moved with it.
std::vector<editeur_plan::Ligne> lignes_gesplan() {
  std::vector<editeur_plan::Ligne> t;
  const ui::Style transparent{.transparent = true, .word_wrap = true};
  editeur_plan::ajoute_plan(t);
  // Bottom left: palette, position bars, size and caption buttons.
  t.push_back({nullptr, {"frame_g", 0, Kind::frame, 100, 9010, 9800, 1450, "", kTexteGesplan}});
  t.push_back({"frame_g", {"p11", 121, Kind::image, 220, 9300, 420, 420, "", {}, "", {.stretch = true}}});
  // The five places run from x = 700 to 3740 and the last one ends at 4440, just before the
  // forward arrow at 4520. A sixth would need that arrow moved.
  for (int k = 0; k < kPaletteGesplan; ++k)
    t.push_back({"frame_g", {"plll", k, Kind::image, 700 + k * 760, 9120, 700, 700, "", {}, "", {.stretch = true}}});
  t.push_back({"frame_g", {"p11", 122, Kind::image, 4520, 9300, 420, 420, "", {}, "", {.stretch = true}}});
  t.push_back({"frame_g", {"legende", 4, Kind::label, 220, 9960, 4720, 420,
                           "Double-cliquez sur une forme pour créer un objet", {"Arial", 8.25}, "", transparent}});
  t.push_back({"frame_g", {"legende", 0, Kind::label, 5100, 9100, 2600, 255, "Position horizontale", {"Arial", 8.25},
                           "", transparent}});
  t.push_back({"frame_g", {"hshor", 0, Kind::hscroll, 5100, 9360, 2600, 255}});
  t.push_back({"frame_g", {"legende", 1, Kind::label, 5100, 9700, 2600, 255, "Position verticale", {"Arial", 8.25}, "",
                           transparent}});
  t.push_back({"frame_g", {"hsver", 0, Kind::hscroll, 5100, 9960, 2600, 255}});
  t.push_back({"frame_g", {"legende", 2, Kind::label, 7900, 9100, 900, 255, "Taille", {"Arial", 8.25}, "", transparent}});
  t.push_back({"frame_g", {"command1", 0, Kind::image, 7900, 9360, 420, 420, "", {}, "", {.stretch = true}}});
  t.push_back({"frame_g", {"command2", 0, Kind::image, 8400, 9360, 420, 420, "", {}, "", {.stretch = true}}});
  t.push_back({"frame_g", {"legende", 3, Kind::label, 8900, 9100, 900, 255, "Libellé", {"Arial", 8.25}, "", transparent}});
  t.push_back({"frame_g", {"command3", 0, Kind::image, 8900, 9360, 420, 420, "", {}, "", {.stretch = true}}});
  t.push_back({"frame_g", {"command4", 0, Kind::image, 9400, 9360, 420, 420, "", {}, "", {.stretch = true}}});
  // Bottom right: "Fin" and "Outils".
  editeur_plan::ajoute_cadre_droit(t);
  // The utilities panel.
  t.push_back({nullptr, {"Frame1", 0, Kind::frame, 3180, 2000, 9000, 5700, "Utilitaires", kTexteGesplan, "",
                         {.visible = false}}});
  const char* const utilitaires[] = {"Initialiser un plan standard ", "Effacer le plan totalement pour le recomencer ",
                                     "Modifier la taille de la police pour toutes les tables "};
  // Captions 5 to 7 go with buttons 3 to 5, one line every 1200 twips: the last has its caption at
  // 5020 and its button at 4700.
  for (int k = 0; k < 3; ++k) {
    t.push_back({"Frame1", {"legende", 5 + k, Kind::label, 3420, 2620 + k * 1200, 7200, 420, utilitaires[k],
                            kTexteGesplan, "", transparent}});
    editeur_plan::ajoute_bouton(t, "Frame1", 3 + k, 10800, 2300 + k * 1200);
  }
  editeur_plan::ajoute_bouton(t, "Frame1", 2, 10800, 6400);
  // The detail panel.
  t.push_back({nullptr, {"frame_det", 0, Kind::frame, 500, 1200, 6600, 6600, "Détail de l'objet", kTexteGesplan, "",
                         {.visible = false}}});
  const char* const champs[] = {" Largeur de l'objet ", " Hauteur de l'objet ", " Position Horizontale",
                                " Position verticale",  " Taille de la Police", " Libellé du bouton"};
  for (int r = 0; r < 6; ++r) {
    const int y = 1620 + r * 480;
    t.push_back({"frame_det", {"legende", 8 + r, Kind::label, 620, y + 40, 3000, 300, champs[r], kTexteGesplan, "",
                               transparent}});
    if (r == 4) t.push_back({"frame_det", {"Combo1", 0, Kind::combo_box, 3700, y, 1300, 375, "", kTexteGesplan}});
    else t.push_back({"frame_det", {"Text1", r < 4 ? r : 4, Kind::text_box, 3700, y, r < 4 ? 1300 : 3200, 375, "",
                                    kTexteGesplan}});
  }
  t.push_back({"frame_det", {"legende", 14, Kind::label, 620, 4500, 6300, 480,
                             "Modifiez les valeurs et passez à la zone suivante avec la souris ou (Tab)",
                             {"Arial", 8.25}, "", {.fore = 0x0000C0, .transparent = true, .word_wrap = true}}});
  // Shape 9 is left out, so `j` counts the places filled while `k` stays the shape number that the
  // click passes on. Shape 10 thus takes place 9, column 2 of the second row, at x = 1820 and y =
  // 5660, and the 14 pictures fill two rows of 7 without a gap.
  for (int k = 0, j = 0; k <= 14; ++k) {
    if (k == 9) continue;
    t.push_back({"frame_det", {"plll1", k, Kind::image, 620 + (j % 7) * 600, 5060 + (j / 7) * 600, 540, 540, "", {},
                               "", {.stretch = true}}});
    ++j;
  }
  t.push_back({"frame_det", {"bougg", 1, Kind::image, 5500, 5200, 420, 420, "", {}, "", {.stretch = true}}});
  t.push_back({"frame_det", {"bougg", 0, Kind::image, 6100, 5200, 420, 420, "", {}, "", {.stretch = true}}});
  editeur_plan::ajoute_bouton(t, "frame_det", 6, 620, 6400);
  editeur_plan::ajoute_bouton(t, "frame_det", 7, 1840, 6400);
  editeur_plan::ajoute_bouton(t, "frame_det", 8, 3060, 6400);
  return t;
}

}  // namespace

gesplan::gesplan() : editeur_plan("gesplan") {
  pose(lignes_gesplan());
  // The handlers sit on the captions because these lie over the pictures and receive the mouse.
  // selectionne() comes first, as selectionne_tabb() reads `selection_`.
  nmpp.on_click = [this](int i) {
    selectionne(i);
    selectionne_tabb();
  };
  nmpp.on_mouse_down = [this](int i, const ui::MouseArgs& m) {
    if (m.button != ui::vbRightButton) return;
    selectionne(i);
    charge_detail();
  };
  // The test on 0 keeps the bar from moving the template while nothing is selected. When
  // selectionne_tabb() places the bar, a change event would just write back the position the
  // object already has.
  hshor.on_change = [this] {
    if (selection_ <= 0 || !tabb.exists(selection_)) return;
    tabb[selection_].set_left(hshor.value());
    ajuste_tabb();
  };
  hsver.on_change = [this] {
    if (selection_ <= 0 || !tabb.exists(selection_)) return;
    tabb[selection_].set_top(hsver.value());
    ajuste_tabb();
  };
  command1.on_click = [this] { agrandit(1.25); };
  command2.on_click = [this] { agrandit(0.75); };
  command3.on_click = [this] { decale_libelle(false); };
  command4.on_click = [this] { decale_libelle(true); };
  p11.on_click = [this](int i) { palette(i == 122); };
  plll.on_dbl_click = [this](int k) { cree_depuis_palette(k); };
  plll1.on_click = [this](int k) {
    change_forme(selection_, k);
  };
  Text1.on_got_focus = [this](int k) {
    Text1[k].set_sel_start(0);
    Text1[k].set_sel_length(20);
  };
  // Zeroing the key swallows the Return once it has served to apply the values. The text is then
  // selected again, so that the next digits typed replace it.
  Text1.on_key_press = [this](int k, int& key) {
    if (key != ui::vbKeyReturn) return;
    key = 0;
    applique_detail();
    Text1[k].set_sel_start(0);
    Text1[k].set_sel_length(20);
  };
  Text1.on_lost_focus = [this](int) { applique_detail(); };
  Combo1.on_click = [this] { applique_detail(); };
  // Either arrow keeps a margin of 500 twips. On a form 15360 wide the panel of 6600 goes to 500
  // or to 15360 - 500 - 6600 = 8260. deplace_cadre() is used because the controls in the panel
  // must move too.
  bougg.on_click = [this](int i) {
    deplace_cadre(frame_det, i == 1 ? kMargePanneauGesplan : width() - kMargePanneauGesplan - frame_det.width(),
                  frame_det.top());
  };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
}

void gesplan::load() {
  place_ecran();
  prepare_barres_et_formes();
  for (const char* b : kBoutonsGesplan) etapes::etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([this] {
    // Two pictures serve four buttons: the first for shrinking and for caption up, the second for
    // enlarging and for caption down.
    const icr& r = images_restaurant();
    command2.set_picture(r.btgros[0].picture());
    command3.set_picture(r.btgros[0].picture());
    command1.set_picture(r.btgros[1].picture());
    command4.set_picture(r.btgros[1].picture());
  });
  etapes::etape([this] {
    p11[121].set_picture(images::image_ressource("fll(2)"));
    p11[122].set_picture(images::image_ressource("fll(3)"));
    bougg[1].set_picture(images::image_ressource("fll(2)"));
    bougg[0].set_picture(images::image_ressource("fll(3)"));
  });
  palette_ = 0;
  etapes::etape([this] { charge_icones(); });
  // This editor draws the plan without its background picture, whatever the setting.
  const int16_t fond = g.plan_fond;
  // `plan_fond` is shared state, so it is zeroed just around the drawing and then given back its
  // value. dessine_plan() has to stay between the two assignments.
  g.plan_fond = 0;
  dessine_plan();
  g.plan_fond = fond;
}

// Shows shapes `palette_` to `palette_` + 4. A shape without a picture leaves its place with the
// picture it had before.
void gesplan::charge_icones() {
  for (int k = 0; k < kPaletteGesplan; ++k)
    if (const ui::Image* forme = plan_mod::image_table(palette_ + k)) plll[k].set_picture(forme->picture());
}

// Slides the palette by one shape, not by a page. Forward stops at 11, since 11 + 5 is no longer
// below 16 and shapes 11 to 15 are then on show; back stops at 0.
void gesplan::palette(bool avance) {
  if (avance && palette_ + kPaletteGesplan < kFormesGesplan) ++palette_;
  if (!avance && palette_ > 0) --palette_;
  charge_icones();
}

void gesplan::cree_depuis_palette(int k) {
  boite_message::message("Entrez le N° de table ou appuyez sur (Entrée) pour un autre objet ?", 129);
  // A cancel gives an empty caption: the object is created all the same.
  const std::string libelle = g.msg_reponse == 2 ? "" : g.msg_texte;
  if (!plan_salle::numero_table_valide(libelle)) {
    boite_message::message(plan_salle::message_numero_table);
    return;
  }
  // `k` is a place in the palette, not a shape: with `palette_` at 3, a double click on place 2
  // creates shape 5.
  cree_objet(palette_ + k, libelle);
}

void gesplan::selectionne_tabb() {
  if (!tabb.exists(selection_)) return;
  // An object out of range is not pulled back in. It stays where it is until the bar is next
  // moved, and then jumps to the bar's value.
  const ui::Image& p = tabb[selection_];
  // A place outside a bar's range leaves that bar where it was.
  if (p.left() >= hshor.min() && p.left() <= hshor.max()) hshor.set_value(p.left());
  if (p.top() >= hsver.min() && p.top() <= hsver.max()) hsver.set_value(p.top());
}

// Reads the caption label rather than the picture, the label being what applique_valeurs() writes
// first. The font size is rounded to a whole number, so 8.25 shows as 8 and applying the panel
// passes 8 on.
void gesplan::charge_detail() {
  const ui::Label& l = nmpp[selection_];
  Text1[0].set_text(plan_salle::mm_affiche(l.width()));
  Text1[1].set_text(plan_salle::mm_affiche(l.height()));
  Text1[2].set_text(plan_salle::mm_affiche(l.left()));
  Text1[3].set_text(plan_salle::mm_affiche(l.top()));
  Combo1.set_text(txt::zeros(std::lround(l.font().size), 2));
  Text1[4].set_text(l.caption());
  frame_det.set_visible(true);
  frame_det.zorder(0);
}

void gesplan::applique_detail() {
  // A number that is none is told and the object keeps its caption; "SUPRR" still drops it.
  if (Text1[4].text() != plan_salle::libelle_supprime && !plan_salle::numero_table_valide(Text1[4].text())) {
    // The old caption goes back before the message: should the message take the focus,
    // on_lost_focus runs this method again and must not find the refused text. There is no return,
    // so the other five values are still applied.
    Text1[4].set_text(nmpp.exists(selection_) ? nmpp[selection_].caption() : std::string());
    boite_message::message(plan_salle::message_numero_table);
  }
  applique_valeurs(plan_salle::twips_saisis(Text1[0].text()), plan_salle::twips_saisis(Text1[1].text()),
                   plan_salle::twips_saisis(Text1[2].text()), plan_salle::twips_saisis(Text1[3].text()),
                   Text1[4].text(), txt::val(Combo1.text()));
}

void gesplan::ferme_detail() { frame_det.set_visible(false); }

// Brings an object that is hard to reach back to 20 mm from the left and the top, about 1134
// twips. Going through the text boxes keeps the panel in step with the object.
void gesplan::corrige_position() {
  Text1[2].set_text("20");
  Text1[3].set_text("20");
  applique_detail();
}

// The top left corner stays put and both sides are scaled and rounded. The two factors are not
// inverses: 1000 becomes 1250 with 1.25, then 938 with 0.75. ajuste_tabb() must follow so that the
// caption covers the new size.
void gesplan::agrandit(double facteur) {
  if (selection_ <= 0) return;
  ui::Image& p = tabb[selection_];
  p.move(p.left(), p.top(), static_cast<int>(std::lround(p.width() * facteur)),
         static_cast<int>(std::lround(p.height() * facteur)));
  ajuste_tabb();
}

// bouton_commun() gets the first look and handles 0 to 7, so 8 is the one button this editor adds.
void gesplan::bt_prog_Click(int i) {
  if (!bouton_commun(i) && i == 8) corrige_position();
}
