/*
 * Runs the second room-plan editor, where one click on an object selects it, sets four bars and
 * opens a detail band at the bottom. The band's captions hold the values being edited: a moved bar
 * or an answered prompt writes its caption, then applique_detail() reads them all and updates the
 * object. `garde_` is raised while code moves the bars, so that their change events do not start
 * another update. One dialogue serves both to create an object and to change a shape, its mode and
 * chosen shape being kept in two hidden labels. Switching the graphic plan saves, stores the
 * setting and closes the editor for reopening.
 */
#include "settings/restaurant/gesplan2.h"

#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/peripherals/icc.h"
#include "common/restaurant/plan_mod.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteGesplan2{"Arial", 9.75, true};
constexpr ui::FontDef kPetitGesplan2{"Arial", 8.25};
// Both heights are used twice, in the table and in deplace_cadre() when the frame is shown. The
// controls inside have fixed places in the table, so a changed height calls for changes to their
// rows as well.
constexpr int kHautDetailGesplan2 = 9000;
constexpr int kHautDialogueGesplan2 = 2000;
constexpr const char* kBoutonsGesplan2[] = {
    "000:108:Fin",     "001:049:Outils",  "002:108:Fin",     "003:144:Sur place", "004:133:Effacer",
    "005:146:Param.",  "006:124:Valider", "007:133:Effacer", "008:144:Graphic",   "009:144:Créer",
    "010:124:Valider", "011:129:Annuler", "012:147:Forme"};
// The right part of the shape dialog, hidden when it only changes a shape.
constexpr const char* kPartieDroiteGesplan2[] = {"Text1", "Image1", "Line1"};

std::vector<editeur_plan::Ligne> lignes_gesplan2() {
  std::vector<editeur_plan::Ligne> t;
  const ui::Style transparent{.transparent = true, .word_wrap = true};
  // The values are framed labels and not text boxes: they take no typing, and a click on one opens
  // a prompt through saisit_valeur().
  const ui::Style valeur{.back = 0xFFFFFF, .alignment = ui::vbCenter, .border_style = 1};
  editeur_plan::ajoute_plan(t);
  t.push_back({nullptr, {"frame_g", 0, Kind::frame, 100, 9010, 1400, 1450, "", kTexteGesplan2}});
  editeur_plan::ajoute_bouton(t, "frame_g", 9, 250, 9160);
  editeur_plan::ajoute_cadre_droit(t);

  // The utilities panel over the whole screen.
  t.push_back({nullptr, {"Frame1", 0, Kind::frame, 0, 0, 15300, 11070, "Utilitaires", kTexteGesplan2, "",
                         {.visible = false}}});
  const char* const utilitaires[] = {"Initialiser un plan standard ", "Effacer le plan totalement pour le recomencer ",
                                     "Modifier la taille de la police pour toutes les tables ",
                                     "Activer ou désactiver le plan graphique "};
  // The fourth line takes button 8 because 6 and 7 are already used by the detail band, and 0 to 7
  // belong to bouton_commun().
  const int boutons_utilitaires[] = {3, 4, 5, 8};
  for (int k = 0; k < 4; ++k) {
    t.push_back({"Frame1", {"legende", k, Kind::label, 1500, 1500 + k * 1300, 8800, 420, utilitaires[k],
                            kTexteGesplan2, "", transparent}});
    editeur_plan::ajoute_bouton(t, "Frame1", boutons_utilitaires[k], 10800, 1200 + k * 1300);
  }
  t.push_back({"Frame1", {"legende", 4, Kind::label, 1500, 6700, 4200, 300, "Actuellement le plan graphique est",
                          kTexteGesplan2, "", transparent}});
  t.push_back({"Frame1", {"Label15", 0, Kind::label, 5800, 6640, 2200, 420, "", {"Arial", 12, true}, "",
                          {.alignment = ui::vbCenter, .border_style = 1}}});
  const char* const notes[] = {
      "Le plan de table graphique doit être au format jpg dans le repertoire du logiciel de caisse avec le nom "
      "suivant : 'plantable_00.jpg'.",
      "- Mode 4/3 - Format 1000 x 580 pixels", "- Mode 16/9eme - Format 1342 x 580 pixels"};
  for (int k = 0; k < 3; ++k)
    t.push_back({"Frame1", {"legende", 5 + k, Kind::label, 1500, 7400 + k * 600, 9000, 540, notes[k], kTexteGesplan2,
                            "", transparent}});
  editeur_plan::ajoute_bouton(t, "Frame1", 2, 13800, 9600);

  // The detail band over the bottom frames.
  t.push_back({nullptr, {"frame_det", 0, Kind::frame, 0, kHautDetailGesplan2, 15360, 2070, "Détail de l'objet",
                         kTexteGesplan2, "", {.visible = false}}});
  const char* const longueurs[] = {" Largeur ", " Hauteur ", " Position X", " Position Y"};
  // Width, height, left, top: this order is shared by the bars, textb(0) to textb(3), captions 8
  // to 11 and the numbers given to barre_changee(). Changing it in one place would send a value to
  // the wrong dimension.
  const char* const barres[] = {"HSwid", "Hshei", "hshor", "hsver"};
  for (int k = 0; k < 4; ++k) {
    const int x = 150 + k * 1850;
    t.push_back({"frame_det", {"legende", 8 + k, Kind::label, x, 9280, 850, 255, longueurs[k], kPetitGesplan2, "",
                               transparent}});
    t.push_back({"frame_det", {"textb", k, Kind::label, x + 900, 9250, 850, 330, "", kTexteGesplan2, "", valeur}});
    t.push_back({"frame_det", {barres[k], 0, Kind::hscroll, x, 9640, 1750, 255}});
  }
  t.push_back({"frame_det", {"legende", 14, Kind::label, 150, 10100, 900, 255, " N° Objet ", kPetitGesplan2, "",
                             transparent}});
  t.push_back({"frame_det", {"Label12", 0, Kind::label, 1100, 10070, 700, 330, "", kTexteGesplan2, "", valeur}});
  t.push_back({"frame_det", {"legende", 15, Kind::label, 2000, 10100, 1300, 255, " N° de Table ", kPetitGesplan2, "",
                             transparent}});
  t.push_back({"frame_det", {"textb", 4, Kind::label, 3350, 10020, 1800, 720, "", kTexteGesplan2, "", valeur}});
  t.push_back({"frame_det", {"legende", 12, Kind::label, 7700, 9280, 1300, 255, " Taille Police", kPetitGesplan2, "",
                             transparent}});
  t.push_back({"frame_det", {"Combo1", 0, Kind::combo_box, 9050, 9250, 900, 330, "", kTexteGesplan2}});
  t.push_back({"frame_det", {"legende", 13, Kind::label, 7700, 9720, 1800, 255, " Décalage du libellé",
                             kPetitGesplan2, "", transparent}});
  t.push_back({"frame_det", {"command3", 0, Kind::image, 9550, 9640, 420, 420, "", {}, "", {.stretch = true}}});
  t.push_back({"frame_det", {"command4", 0, Kind::image, 10050, 9640, 420, 420, "", {}, "", {.stretch = true}}});
  editeur_plan::ajoute_bouton(t, "frame_det", 12, 10800, 9150);
  editeur_plan::ajoute_bouton(t, "frame_det", 7, 12000, 9150);
  editeur_plan::ajoute_bouton(t, "frame_det", 6, 13200, 9150);

  // The shape dialog: shapes on the left, the number, preview and buttons on the right.
  const int x0 = (15360 - gesplan2::largeur_creation) / 2;
  // The frame is built at its full creation width; ouvre_dialogue() narrows it to `largeur_forme`
  // when just the shapes are wanted.
  t.push_back({nullptr, {"Frame2", 0, Kind::frame, x0, kHautDialogueGesplan2, gesplan2::largeur_creation, 5600,
                         "Choix de la forme", kTexteGesplan2, "", {.visible = false}}});
  // Five shapes to a row, 1250 twips apart: shape 7 falls in column 2 of the second row, at `x0` +
  // 2700 and 3650. Shape 15 stands alone under the grid, beside the note in red.
  for (int k = 0; k <= 14; ++k)
    t.push_back({"Frame2", {"plll1", k, Kind::image, x0 + 200 + (k % 5) * 1250, 2400 + (k / 5) * 1250, 1100, 1100, "",
                            {}, "", {.stretch = true}}});
  t.push_back({"Frame2", {"plll1", 15, Kind::image, x0 + 200, 6150, 1100, 1100, "", {}, "", {.stretch = true}}});
  t.push_back({"Frame2", {"legende", 16, Kind::label, x0 + 1450, 6300, 5600, 600,
                          "Ne pas utiliser de graphique dans le cas ou vous utilisez un plan graphique", kPetitGesplan2,
                          "", {.fore = 0x0000C0, .transparent = true, .word_wrap = true}}});
  // `xd` is where the narrowed frame ends. What is placed to its right belongs to creation and
  // must also be hidden in ouvre_dialogue().
  const int xd = x0 + gesplan2::largeur_forme;
  t.push_back({"Frame2", {"Line1", 0, Kind::line, xd, 2250, xd, 7450}});
  t.push_back({"Frame2", {"legende", 17, Kind::label, xd + 200, 2420, 1800, 300, " N° de la table ", kTexteGesplan2, "",
                          transparent}});
  t.push_back({"Frame2", {"Text1", 0, Kind::text_box, xd + 2100, 2370, 1400, 375, "", kTexteGesplan2}});
  t.push_back({"Frame2", {"legende", 18, Kind::label, xd + 200, 2900, 4100, 600,
                          "Laissez le N° à vide si vous créez une forme qui n'est pas une table.", kPetitGesplan2, "",
                          transparent}});
  t.push_back({"Frame2", {"Image1", 0, Kind::image, xd + 1600, 3650, 1140, 1140, "", {}, "", {.stretch = true}}});
  editeur_plan::ajoute_bouton(t, "Frame2", 10, xd + 300, 6200);
  editeur_plan::ajoute_bouton(t, "Frame2", 11, xd + 2900, 6200);
  // These two hidden labels carry state. Label6 is "1" when the dialogue changes a shape and "0"
  // when it creates an object. Label3 is the shape to create, 15 until a shape is clicked, and it
  // then keeps the last choice from one opening to the next.
  t.push_back({"Frame2", {"Label6", 0, Kind::label, x0, 2000, 100, 100, "0", {}, "", {.visible = false}}});
  t.push_back({"Frame2", {"Label3", 0, Kind::label, x0, 2000, 100, 100, "15", {}, "", {.visible = false}}});
  return t;
}

}  // namespace

gesplan2::gesplan2() : editeur_plan("gesplan2") {
  pose(lignes_gesplan2());
  // The order matters: `selection_` first, then the bars from the picture, then the band's
  // captions. The bars are set while the captions still belong to the object selected before,
  // which is why selectionne_tabb() raises `garde_`.
  nmpp.on_click = [this](int i) {
    selectionne(i);
    selectionne_tabb();
    charge_detail();
  };
  plll1.on_click = [this](int k) { clic_forme(k); };
  textb.on_click = [this](int k) { saisit_valeur(k); };
  HSwid.on_change = [this] { barre_changee(0, HSwid); };
  Hshei.on_change = [this] { barre_changee(1, Hshei); };
  hshor.on_change = [this] { barre_changee(2, hshor); };
  hsver.on_change = [this] { barre_changee(3, hsver); };
  Combo1.on_click = [this] { applique_detail(); };
  command3.on_click = [this] { decale_libelle(false); };
  command4.on_click = [this] { decale_libelle(true); };
  Image1.on_click = [this] { frame_det.set_visible(false); };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
}

void gesplan2::load() {
  place_ecran();
  // Must come before dessine_plan(), as it sets `plan_fond`, on which the drawing of the
  // background depends.
  etapes::etape([this] { test_plang(); });
  prepare_barres_et_formes();
  // Sizes go from 100 to 5000 twips, about 2 to 88 mm. place_barre() tests against these limits,
  // so they are set before an object can be clicked.
  HSwid.set_range(100, 5000);
  Hshei.set_range(100, 5000);
  for (const char* b : kBoutonsGesplan2) etapes::etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([this] {
    command3.set_picture(ressources().Image29.picture());
    command4.set_picture(ressources().Image30.picture());
  });
  etapes::etape([this] {
    if (const ui::Image* forme = plan_mod::image_table(15)) plll1[15].set_picture(forme->picture());
  });
  // The work text is set for the drawing alone and cleared straight after, so that later users of
  // this shared field do not find it.
  g.texte_travail = "#PPRP5";
  dessine_plan();
  g.texte_travail.clear();
}

// The setting counts as on when its first three characters are "#G#". Anything else, such as the
// single space written by bascule_plan_graphique(), means off.
void gesplan2::test_plang() {
  const bool graphique = txt::left(CAIS_INI::lit_parametre(parametre_plan_graphique), 3) == "#G#";
  g.plan_fond = graphique ? 1 : 0;
  Label15.set_caption(graphique ? "Activé" : "Désactivé");
  Label15.set_back_colour(graphique ? ui::rgb(192, 255, 192) : ui::rgb(255, 192, 192));
}

// A value outside the range leaves the bar alone and is not clamped: a width of 6000 typed for an
// object is still applied, while HSwid stays where it was.
void gesplan2::place_barre(ui::ScrollBar& barre, int valeur) {
  if (valeur >= barre.min() && valeur <= barre.max()) barre.set_value(valeur);
}

void gesplan2::selectionne_tabb() {
  if (!tabb.exists(selection_)) return;
  const ui::Image& p = tabb[selection_];
  // Without the guard, the first bar to move would call applique_detail() while the captions still
  // hold the previous object's values. Going from object 4 to object 7 would then give 7 the size
  // and caption of 4.
  garde_ = true;
  place_barre(hshor, p.left());
  place_barre(hsver, p.top());
  place_barre(HSwid, p.width());
  place_barre(Hshei, p.height());
  garde_ = false;
  Label12.set_caption(std::to_string(selection_));
}

void gesplan2::charge_detail() {
  const ui::Label& l = nmpp[selection_];
  textb[0].set_caption(plan_salle::mm_affiche(l.width()));
  textb[1].set_caption(plan_salle::mm_affiche(l.height()));
  textb[2].set_caption(plan_salle::mm_affiche(l.left()));
  textb[3].set_caption(plan_salle::mm_affiche(l.top()));
  Combo1.set_text(txt::zeros(std::lround(l.font().size), 2));
  textb[4].set_caption(l.caption());
  // The band is fitted to the form's present width and put back at its place each time, then
  // brought in front of the bottom frames it covers.
  frame_det.set_width(width());
  deplace_cadre(frame_det, 0, kHautDetailGesplan2);
  frame_det.set_visible(true);
  frame_det.zorder(0);
}

// The captions are the source: they are read into twips before a bar moves, and these same figures
// go to applique_valeurs(). A value that a bar cannot show therefore still reaches the object.
void gesplan2::applique_detail() {
  if (!nmpp.exists(selection_)) return;
  // The bars are realigned under the guard, otherwise each change would come back through
  // barre_changee() into this method.
  garde_ = true;
  const int largeur = plan_salle::twips_saisis(textb[0].caption());
  const int hauteur = plan_salle::twips_saisis(textb[1].caption());
  const int gauche = plan_salle::twips_saisis(textb[2].caption());
  const int haut = plan_salle::twips_saisis(textb[3].caption());
  place_barre(HSwid, largeur);
  place_barre(Hshei, hauteur);
  place_barre(hshor, gauche);
  place_barre(hsver, haut);
  applique_valeurs(largeur, hauteur, gauche, haut, textb[4].caption(), txt::val(Combo1.text()));
  garde_ = false;
}

// The bar's value passes through the caption, so the object takes what the band shows in
// millimetres, converted back to twips, rather than the bar's raw position.
void gesplan2::barre_changee(int k, const ui::ScrollBar& barre) {
  if (garde_) return;
  textb[k].set_caption(plan_salle::mm_affiche(barre.value()));
  applique_detail();
}

// `k` from 0 to 3 is a length, whose name in the prompt comes from caption 8 + `k`, trimmed: 2
// gives "Position X". 4 is the table number, the one value checked before it is accepted.
void gesplan2::saisit_valeur(int k) {
  if (k < 4) {
    const std::string nom = txt::trim(legende[8 + k].caption());
    boite_message::message("Entrez la valeur en mm pour " + nom + " ?|" + textb[k].caption(), 1129);
  } else {
    boite_message::message("Entrez le N° de table (Max 3 chiffres) ?|" + textb[4].caption(), 1129);
  }
  // A cancelled prompt keeps the value shown.
  if (g.msg_reponse == 2) return;
  if (k == 4 && !plan_salle::numero_table_valide(g.msg_texte)) {
    boite_message::message(plan_salle::message_numero_table);
    return;
  }
  // Three characters at most are kept, for lengths as for the number: "1250" becomes "125", so a
  // length entered here cannot go beyond 999 mm.
  textb[k].set_caption(txt::trim(txt::left(g.msg_texte, 3)));
  applique_detail();
}

// Replaces the shared centred panel by one that covers the form. deplace_cadre() brings the
// contents along, and the width follows the screen: 15360 gives 15300, while a form under 60 gives
// 0 and not a negative width.
void gesplan2::affiche_utilitaires() {
  deplace_cadre(Frame1, 0, 0);
  Frame1.set_width(std::max(0, width() - 60));
  Frame1.set_visible(true);
  Frame1.zorder(0);
}

// Within this method the parameter hides the inherited method change_forme(). Text1 and the chosen
// shape are not reset, so creation starts again from what was last entered.
void gesplan2::ouvre_dialogue(bool change_forme) {
  Label6.set_caption(change_forme ? "1" : "0");
  Frame2.set_width(change_forme ? largeur_forme : largeur_creation);
  for (const char* nom : kPartieDroiteGesplan2) control(nom).set_visible(!change_forme);
  // A button is made of three controls with the same index, and all three have to be shown or
  // hidden together. With 10 and 11 hidden, choosing a shape is what closes the dialogue.
  for (int i : {10, 11}) {
    bt_prog[i].set_visible(!change_forme);
    im_prog[i].set_visible(!change_forme);
    li_prog[i].set_visible(!change_forme);
  }
  for (int k = 17; k <= 18; ++k) legende[k].set_visible(!change_forme);
  // Centring uses the frame's width, so it has to come after set_width() above.
  deplace_cadre(Frame2, (width() - Frame2.width()) / 2, kHautDialogueGesplan2);
  Frame2.set_visible(true);
  Frame2.zorder(0);
}

// In change mode the click acts at once: the selected object gets shape `k`, the dialogue closes,
// and applique_detail() gives the object the size and place shown in the band. In creation mode
// the click just records the shape and its preview, and button 10 does the rest.
void gesplan2::clic_forme(int k) {
  if (Label6.caption() == "1") {
    change_forme(selection_, k);
    Frame2.set_visible(false);
    applique_detail();
    return;
  }
  Label3.set_caption(std::to_string(k));
  if (const ui::Image* forme = plan_mod::image_table(k)) Image1.set_picture(forme->picture());
}

void gesplan2::creer_objet() {
  if (!plan_salle::numero_table_valide(Text1.text())) {
    boite_message::message(plan_salle::message_numero_table);
    return;
  }
  // The index returned serves to detect a refusal, 0. The two calls that follow work on
  // `selection_`, not on `i`.
  const int i = cree_objet(static_cast<int>(txt::val(Label3.caption())), Text1.text());
  if (i == 0) return;
  selectionne_tabb();
  charge_detail();
}

void gesplan2::bascule_plan_graphique() {
  // What was edited is saved first: the reopening draws the plan from the file.
  if (!sauve_tables()) return;
  g.msg_texte = "Voulez voulez vous utiliser un plan de table graphique ?\n(Voir indication du format)";
  ui::the<doubleoui>().show_modal();
  // An exact "OUI" turns the graphic plan on, and any other text left by the dialogue turns it
  // off. `plan_fond` is not touched here: test_plang() reads the stored setting when the editor
  // opens again.
  const bool graphique = g.msg_texte == "OUI";
  // If the setting cannot be written the editor stays open. The plan itself has already been saved
  // by then.
  if (!CAIS_INI::ecrit_parametre(parametre_plan_graphique, graphique ? "#G#" : " ")) {
    boite_message::message("Le choix du plan graphique n'a pas pu être enregistré (paramètre n° 3009) : le plan "
                           "garde son affichage actuel.");
    return;
  }
  ferme_pour_reouvrir();
}

void gesplan2::bt_prog_Click(int i) {
  if (bouton_commun(i)) return;
  switch (i) {
    case 8: bascule_plan_graphique(); break;
    case 9: ouvre_dialogue(false); break;
    case 10:
      // The dialogue is hidden before the number is checked, so a refused number leaves it closed.
      // Button 9 opens it again with the text still in Text1.
      Frame2.set_visible(false);
      creer_objet();
      break;
    case 11: Frame2.set_visible(false); break;
    case 12: ouvre_dialogue(true); break;
    default: break;
  }
}
