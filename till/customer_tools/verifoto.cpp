/*
 * Builds the presence board from a table of controls, fills it for one customer and closes with an
 * answer left in g.texte_travail. load() reads the customer record first, because the photos, the
 * grid, the subscription panel and the debt check all take their customer from it; the settings
 * come before the steps that test an option. The customer number is kept as text in the hidden
 * Label6, and client() reads it back from there. charge_touches borrows the program-wide quick-key
 * page and unload_event gives it back, so the two must stay in step. The closing answers pass
 * through ferme(), which marks the board as answered before unloading it.
 */
#include "till/customer_tools/verifoto.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/fiche_client.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/CAISSE_demarrage.h"
#include "till/customer_tools/presence.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kPoliceVerifoto{"Arial", 9.75, true};
constexpr int kLargeurEtroiteVerifoto = 9000;
constexpr int kHauteurVerifoto = 11070;
// load() compares the left edge of each control with this value, so a control added for the wide
// layout only must start at 8820 or beyond, and one meant for both layouts must start before it.
constexpr int kGaucheDroiteVerifoto = 8820;  // the wide layout's right-hand part starts here
constexpr int kLargeurToucheVerifoto = 1635;
constexpr int kHauteurToucheVerifoto = 960;
constexpr int kCoteVignetteVerifoto = 1035;
// Centre of the large photo's box as the table places it: 1260 + 6405 / 2 = 4462 across and, on
// the next line, 2025 + 4815 / 2 = 4432 down. Moving or resizing Image2 means changing these two
// as well.
constexpr int kCentreXVerifoto = 4462;
constexpr int kCentreYVerifoto = 4432;
constexpr int kFrame1Verifoto = 390;  // the settings frame's left and top once shown

// The first field is the button index that bouton() switches on. Numbers 129, 185 and 186 in the
// second field are also passed to images::icone_bouton by the attendance code, 185 for an open
// entry and 186 for an ended one.
const char* const kBoutonsVerifoto[] = {"000:124:Oui",    "001:129:Non",    "002:185:Arrivée", "003:186:Départ",
                                        "004:088:Outils", "005:108:Fin",    "006:103:Fiche",   "007:014:Historic"};

// The position in this list is the index that option() tests: 0 closes the board after an arrival
// or departure, 1 picks the answer it then gives, 2 asks for confirmation, 4 turns on the debt
// check and 5 the subscription panel. Reordering the texts would change what a stored setting
// means.
const char* const kOptionsVerifoto[] = {
    " Ferme la fenêtre aprés la validation d'une arrivée/départ",
    " Sélectionne la fiche dans la caisse aprés une saisie arrivée/départ (en fonction du choix ci-dessus)",
    " Demande une confirmation pour les arrivées/départs",
    " Demande une confirmation pour les articles/Prestations",
    " Indiquer si le compte est débiteur sur la fiche",
    " Afficher les infos d'abonnement (echeance)",
};
// Tops of the option rows, measured from the top of the settings frame. There must be one for each
// text above, and at least presence::nombre_options of both, since the table loop indexes them
// together.
const int kHautsOptionsVerifoto[] = {600, 1050, 1830, 2280, 2940, 3450};

// The list is built on the first call and kept for the life of the program, so the reference stays
// valid. Positions are in form coordinates, even for what appears to lie inside Frame1 or Frame2.
const std::vector<ui::ControlDef>& table_verifoto() {
  static const std::vector<ui::ControlDef> t = [] {
    const int f = kFrame1Verifoto;
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    v.push_back({"Shape3", 0, Kind::shape, 630, 750, 7665, 7065, "", {}, "",
                 {.shape = ui::vbShapeRoundedRectangle, .border_colour = ui::rgb(128, 128, 128), .border_width = 2}});
    v.push_back({"Label1", 0, Kind::label, 2550, 600, 4035, 345, "Vérification visuelle", {"Arial", 12, true}, "",
                 {.alignment = ui::vbCenter}});
    v.push_back({"Image2", 1, Kind::image, 1260, 2025, 6405, 4815});
    v.push_back({"Label311", 0, Kind::label, 2850, 3750, 3105, 555, "Pas de Photo", {"Arial", 24, true}, "",
                 {.fore = ui::rgb(160, 160, 160), .alignment = ui::vbCenter, .transparent = true}});
    // Slots run from 1 to 6, not from 0, with lefts 630, 1920 and so on up to 7080. Shape2, Image4
    // and Label3 share the slot number. Label3 is never meant to be seen: it carries the path of
    // the photo shown in its slot.
    for (int s = 1; s <= 6; ++s) {
      const int gauche = 630 + 1290 * (s - 1);
      v.push_back({"Shape2", s, Kind::shape, gauche, 7800, 1215, 1215, "", {}, "",
                   {.shape = ui::vbShapeCircle, .border_colour = ui::rgb(128, 128, 128), .border_width = 2}});
      v.push_back({"Image4", s, Kind::image, gauche + 90, 7890, kCoteVignetteVerifoto, kCoteVignetteVerifoto, "", {},
                   "", {.visible = false, .stretch = true}});
      v.push_back({"Label3", s, Kind::label, gauche, 7800, 1215, 300, "", {}, "", {.visible = false}});
    }
    v.push_back({"Shape1", 0, Kind::shape, 1890, 9270, 5145, 1095, "", {}, "",
                 {.shape = ui::vbShapeRoundedRectangle, .border_colour = ui::rgb(128, 128, 128), .border_width = 2}});
    v.push_back({"Label2", 0, Kind::label, 2010, 9420, 4905, 855, "", {"Arial", 14, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    v.push_back({"Label4", 0, Kind::label, 8820, 750, 5895, 375, "Statut", kPoliceVerifoto, "",
                 {.alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"Image3", 0, Kind::image, 9030, 690, 480, 480, "", {}, "", {.visible = false, .stretch = true}});
    v.push_back({"Label9", 0, Kind::label, 12780, 660, 1575, 555, "00H00", {"Arial", 18, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"g1", 0, Kind::grid, 8820, 1290, 5895, 1545});
    v.push_back({"Frame2", 0, Kind::frame, 8820, 3030, 5865, 1425, "Abonnement", kPoliceVerifoto, "",
                 {.visible = false}});
    v.push_back({"Image1", 0, Kind::image, 9000, 3360, 720, 720, "", {}, "", {.visible = false, .stretch = true}});
    v.push_back({"Label5", 0, Kind::label, 9840, 3360, 4680, 375, "", kPoliceVerifoto, "",
                 {.visible = false, .transparent = true}});
    v.push_back({"Label10", 0, Kind::label, 9840, 3840, 1995, 330, " Date d'échéance ", kPoliceVerifoto, "",
                 {.visible = false, .transparent = true}});
    v.push_back({"Label11", 0, Kind::label, 11880, 3840, 1575, 330, "", kPoliceVerifoto, "",
                 {.visible = false, .transparent = true}});
    // Only element 0 of btraf and btrap is declared here. charge_touches loads elements 1 to 23
    // from it at run time.
    v.push_back({"btraf", 0, Kind::image, 9300, 4680, kLargeurToucheVerifoto, kHauteurToucheVerifoto, "", {}, "",
                 {.stretch = true}});
    v.push_back({"btrap", 0, Kind::label, 9360, 4905, 1515, 510, "", {"Arial", 9.75, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    v.push_back({"Label8", 0, Kind::label, 8820, 8880, 5925, 285, "Module en version Béta développement",
                 {"Arial", 8, false, true}, "", {.alignment = ui::vbCenter, .transparent = true}});
    // Each pair is a button index and its left edge. Button 5 is absent because it belongs to the
    // settings frame and is placed with it further down.
    const int ordre_boutons[][2] = {{0, 7200}, {1, 630}, {2, 8820}, {3, 13650}, {4, 10080}, {6, 12450}, {7, 11220}};
    for (const auto& [i, gauche] : ordre_boutons) bouton_prog::ajoute_place_bouton(v, i, gauche, 9270);
    // The settings frame and what lies in it, hidden until Outils.
    v.push_back({"Frame1", 0, Kind::frame, f, f, 14445, 10185, "Paramètrage", kPoliceVerifoto, "",
                 {.visible = false}});
    for (int i = 0; i < presence::nombre_options; ++i) {
      // Text, picture and check box of an option share one index. The frame's own offset f is
      // added by hand, so moving Frame1 through kFrame1Verifoto moves its contents too.
      v.push_back({"Label7", i, Kind::label, f + 480, f + kHautsOptionsVerifoto[i], 12315, 375, kOptionsVerifoto[i],
                   kPoliceVerifoto, "", {.visible = false, .transparent = true}});
      v.push_back({"oui", i, Kind::image, f + 12900, f + kHautsOptionsVerifoto[i], 1125, 300, "", {}, "",
                   {.visible = false}});
      v.push_back({"Checkv", i, Kind::check_box, f + 12900, f + kHautsOptionsVerifoto[i], 300, 300, "", {}, "",
                   {.visible = false}});
    }
    v.push_back({"Label7", 6, Kind::label, f + 540, f + 5250, 7815, 375,
                 " Nb de jours pour afficher l'icone orange dans les abonnements", kPoliceVerifoto, "",
                 {.visible = false, .transparent = true}});
    v.push_back({"Text1", 0, Kind::text_box, f + 8520, f + 5250, 1095, 390, "", kPoliceVerifoto, "",
                 {.visible = false, .alignment = ui::vbCenter, .max_length = 3}});
    v.push_back({"Label7", 7, Kind::label, f + 540, f + 5730, 7815, 375,
                 " Nb de jours autorisés aprés l'échéance passée de l'abonnement", kPoliceVerifoto, "",
                 {.visible = false, .transparent = true}});
    v.push_back({"Text2", 0, Kind::text_box, f + 8520, f + 5730, 1095, 390, "", kPoliceVerifoto, "",
                 {.visible = false, .alignment = ui::vbCenter, .max_length = 3}});
    bouton_prog::ajoute_place_bouton(v, 5, f + 13170, f + 8910);
    // Picture1 and Label6 stay hidden and serve as storage: the first measures a photo before its
    // thumbnail is laid out, the second holds the customer number.
    v.push_back({"Picture1", 0, Kind::picture_box, 0, 0, 300, 300, "", {}, "", {.visible = false}});
    v.push_back({"Label6", 0, Kind::label, 0, 0, 1000, 300, "", {}, "", {.visible = false}});
    v.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0});
    v.push_back({"Timer2", 0, Kind::timer, 0, 0, 0, 0});
    return v;
  }();
  return t;
}

}  // namespace

verifoto::verifoto() : Form("verifoto") {
  set_caption("Vérification visuelle");
  set_border_style(0);
  apply(table_verifoto());
  // A button's picture and its label lead to the same handler, so a click on the text counts as
  // much as one on the icon. The service keys btraf and btrap are paired in the same way.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Image1.on_click = [this] { annule_fiche(); };
  // The path is read from Label3 at the moment of the click, so the handler needs no copy of the
  // photo list.
  Image4.on_click = [this](int s) { etape([&] { affiche_grande(Label3[s].caption()); }); };
  btraf.on_click = [this](int i) { touche_service(i); };
  btrap.on_click = [this](int i) { touche_service(i); };
  g1.on_dbl_click = [this] { corrige_ligne(); };
  // The check box holds the value while the user sees only the picture, which is why the box is
  // flipped first and the pictures are redrawn from it afterwards.
  oui.on_click = [this](int i) {
    Checkv[i].set_value(Checkv[i].value() ? ui::vbUnchecked : ui::vbChecked);
    affiche_oui();
  };
  // The day counts take digits only.
  for (ui::TextBox* t : {&Text1, &Text2})
    t->on_key_press = [](int& k) {
      // Setting the key to 0 drops it. Backspace is let through so that a typed digit can still be
      // erased.
      if (k != ui::vbKeyBack && (k < '0' || k > '9')) k = 0;
    };
  Timer1.on_timer = [this] { tic_horloge(); };
  Timer2.on_timer = [this] {
    // The blinking pauses while the settings frame is open, otherwise the icon would come back on
    // top of the frame that hid it.
    if (!Frame1.visible()) Image3.set_visible(!Image3.visible());
  };
}

// Prepares the board each time it is shown. Order matters: the record is read before anything that
// uses the customer's code, and charge_reglages fills the check boxes and day counts before
// option() and verifie_abonnement read them.
void verifoto::load() {
  repondu_ = false;
  set_key_preview(true);
  const bool large = g.mode_appel == plein_ecran;
  move(0, 0, large ? gesecra::largeur_ecran : kLargeurEtroiteVerifoto, kHauteurVerifoto);
  // A short first interval makes the clock appear almost at once; tic_horloge then slows the timer
  // down. Zero leaves it stopped in the narrow layout.
  Timer1.set_interval(large ? 200 : 0);
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // From here on client() depends on this caption, so it is set before any step that looks up
  // attendance or subscription entries.
  Label6.set_caption(std::to_string(g.article_trouve));
  etape([&] { g.fiche_client = GES_CLI::lit_fiche_client(g.article_trouve); });
  for (const char* b : kBoutonsVerifoto) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // The list is emptied before montre_cadre(false), which shows again whatever it contains. The
  // call comes after the buttons are dressed so that button 5 ends up hidden with the rest of the
  // frame.
  sous_cadre_.clear();
  montre_cadre(false);
  Label2.set_caption(txt::trim(g.fiche_client.nom));
  // The "Pas de Photo" text is put back first; affiche_grande hides it once a photo has really
  // loaded.
  Label311.set_visible(true);
  etape([&] { charge_photos(); });
  etape([&] { charge_touches(); });
  etape([&] { charge_reglages(); });
  etape([&] { affiche_tableau(); });
  if (option(5)) etape([&] { verifie_abonnement(); });
  if (option(4)) etape([&] { verifie_debiteur(); });
  // The narrow board shows the photos, the name, Oui and Non: the rest lies past its edge.
  if (!large)
    for (ui::Control* c : controls())
      if (c->left() >= kGaucheDroiteVerifoto && c->kind() != Kind::timer) c->set_visible(false);
  ui::do_events();
}

int32_t verifoto::client() const { return static_cast<int32_t>(txt::val(Label6.caption())); }

// An index with no check box counts as an option that is off.
bool verifoto::option(int i) const { return Checkv.exists(i) && Checkv[i].value() == ui::vbChecked; }

// ---- Photos

void verifoto::charge_photos() {
  // The last path in the list goes to the large view and the last six fill the thumbnails in list
  // order. With 9 photos, premiere is 3 and photos 3 to 8 go to slots 1 to 6; with 4 photos,
  // premiere is 0 and slots 5 and 6 stay hidden.
  const std::vector<std::string> photos = fiche_client::photos_client(txt::trim(g.fiche_client.code));
  if (photos.empty()) return;
  etape([&] { affiche_grande(fichier_donnees(photos.back())); });
  const size_t premiere = photos.size() > 6 ? photos.size() - 6 : 0;
  for (size_t k = premiere; k < photos.size(); ++k) {
    const int s = static_cast<int>(k - premiere) + 1;
    etape([&] {
      const std::string chemin = fichier_donnees(photos[k]);
      Label3[s].set_caption(chemin);
      // This return leaves only the step of the current thumbnail: its slot stays hidden and the
      // loop goes on to the next photo.
      if (!Picture1.load_picture(chemin)) return;
      // A dimension of at least 1 keeps the divisions below from dividing by zero.
      const int largeur = std::max(1, Picture1.picture().width());
      const int hauteur = std::max(1, Picture1.picture().height());
      ui::Image& vignette = Image4[s];
      const ui::Shape& cadre = Shape2[s];
      // The longer side takes the full 1035 and the other shrinks in proportion. An 800 by 600
      // photo gives h = 1035 * 600 / 800 = 776, placed at 590 - 388 = 202 below the circle's top.
      // A square photo takes the other branch and fills 1035 both ways.
      if (largeur > hauteur) {
        const int h = kCoteVignetteVerifoto * hauteur / largeur;
        vignette.move(cadre.left() + 90, cadre.top() + 590 - h / 2, kCoteVignetteVerifoto, h);
      } else {
        const int w = kCoteVignetteVerifoto * largeur / hauteur;
        vignette.move(cadre.left() + 590 - w / 2, cadre.top() + 90, w, kCoteVignetteVerifoto);
      }
      vignette.set_picture(Picture1.picture());
      vignette.set_visible(true);
      vignette.zorder(0);
    });
  }
}

// `chemin`: the full path of a photo of the data folder.
void verifoto::affiche_grande(const std::string& chemin) {
  ui::Image& grande = Image2[1];
  // The box gets its full size back and is emptied before each load, so a photo that cannot be
  // read does not leave the previous one on show. Centring afterwards uses the width and height
  // the control has once the photo is in.
  grande.move(grande.left(), grande.top(), 6405, 4815);
  grande.set_picture(ressources().vide.picture());
  if (!grande.load_picture(chemin)) return;
  grande.move(kCentreXVerifoto - grande.width() / 2, kCentreYVerifoto - grande.height() / 2);
  grande.set_visible(true);
  Label311.set_visible(false);
}

// ---- Service keys

void verifoto::charge_touches() {
  ui::Font police = btrap[0].font();
  if (!g.police_touches.empty()) police.name = g.police_touches;
  if (g.taille_police_touches > 0) police.size = g.taille_police_touches;
  // The font is set on element 0 before the other labels are loaded from it in the loop below.
  btrap[0].set_font(police);
  // The caller's page comes back on close: the sales screen reads its keys from the open page.
  famille_appelant_ = g.famille_touches;
  decalage_appelant_ = g.decalage_page_touches;
  touches_ouvertes_appelant_ = CAISSE::fichier_touches_famille().is_open();
  // Raised once all three values are saved and before the page changes, so that unload_event
  // restores the caller's page even if opening page "z" fails just after.
  page_sauvee_ = true;
  g.famille_touches = "z";
  if (!CAISSE::ouvre_touches_famille()) return;
  for (int i = 0; i < nombre_touches; ++i) {
    etape([&] {
      if (i > 0) {
        btraf.load(i);
        btrap.load(i);
      }
      // Position and visibility depend on the key's index and the screen mode; a key that is not
      // shown is still loaded, so indexes 0 to 23 all exist for the second loop.
      const presence::PlaceTouche p = presence::place_touche(i, g.mode_ecran_large);
      btraf[i].move(p.gauche, p.haut);
      btrap[i].set_left(p.gauche);
      btraf[i].set_visible(p.montree);
      btrap[i].set_visible(p.montree);
    });
  }
  recfile::File& touches = CAISSE::fichier_touches_famille();
  for (int i = 0; i < nombre_touches; ++i)
    etape([&] {
      btrap[i].set_caption("");
      // Key i lies in record i + page offset + 2, so key 0 at offset 0 is record 2. touche_service
      // computes the same sum on a click, and both must change together.
      g.fiche_article = enr_article::read(touches, i + g.decalage_page_touches + 2);
      verifie_taille_bout(i, g.fiche_article);
    });
}

void verifoto::verifie_taille_bout(int i, const enr_article& touche) {
  // A configured size above zero wins; otherwise the size of key 0's label is used.
  const double taille = g.taille_police_touches > 0 ? g.taille_police_touches : btrap[0].font().size;
  bouton_prog::dessine_touche_rapide(btraf[i], btrap[i], touche, taille);
}

// ---- Buttons, keys, clock and closing

void verifoto::bouton(int i) {
  switch (i) {
    case 0: valide_fiche(); break;
    case 1: annule_fiche(); break;
    case 2: saisie_arrivee(); break;
    case 3: saisie_sortie(); break;
    case 4: affiche_param(); break;
    case 5: ferme_param(); break;
    case 6: appel_fiche(); break;
    case 7: ouvre_historique(); break;
    default: break;
  }
}

void verifoto::valide_fiche() { ferme("PHOK"); }
void verifoto::annule_fiche() { ferme("PHNO"); }
void verifoto::appel_fiche() { ferme("APPFFFIC"); }

void verifoto::ouvre_historique() {
  // Unlike the closing answers, this leaves the board open. Customer 57 is passed on as "#44:57".
  g.texte_travail = "#44:" + Label6.caption();
  CAISSE::montre_ecran_enregistre("etaprese");
}

void verifoto::ferme(const char* reponse) {
  g.texte_travail = reponse;
  // The global is set again from Label6, since it may have changed while the board was open.
  g.article_trouve = client();
  // Must be set before unload(), because query_unload would otherwise replace the answer with
  // "PHNO".
  repondu_ = true;
  unload();
}

void verifoto::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyReturn) {
    // Clearing the key keeps it from also reaching the control that has the focus.
    key_ascii = 0;
    valide_fiche();
  } else if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule_fiche();
  }
}

void verifoto::tic_horloge() {
  Label9.set_caption(dates::hour_minute(dates::now()));
  // After the first tick the time is refreshed every 8 seconds, which is enough for a display in
  // hours and minutes.
  Timer1.set_interval(8000);
}

// Closed any other way (the close box), the customer was not confirmed.
void verifoto::query_unload(int&, int) {
  if (repondu_) return;
  g.texte_travail = "PHNO";
  g.article_trouve = client();
}

void verifoto::unload_event(int&) {
  Timer1.set_interval(0);
  Timer2.set_interval(0);
  // The flag makes the restoration happen once, and not at all if charge_touches never got as far
  // as saving a page.
  if (!page_sauvee_) return;
  page_sauvee_ = false;
  // The current article is kept aside and put back last, so that reopening the caller's key file
  // cannot change what g.fiche_article holds after the close.
  const enr_article derniere = g.fiche_article;
  g.famille_touches = famille_appelant_;
  g.decalage_page_touches = decalage_appelant_;
  // The key file returns to the state the caller had: reopened on the restored page if it was
  // open, closed if it was not.
  if (touches_ouvertes_appelant_)
    etape([] { CAISSE::ouvre_touches_famille(); });
  else
    CAISSE::ferme_touches_famille();
  g.fiche_article = derniere;
}
