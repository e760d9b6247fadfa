/*
 * Runs the modal designer of graphic vouchers: the model m_ holds the open design, and the zone
 * table, the preview and the ticks are drawn from it. Opening parses the input text, prepares the
 * files and lists, decodes the design and selects zone 1; picking another design runs the same
 * charge again without parsing. An edit of the current zone goes through selectionne, which sets
 * zone_, then a handler that changes the model's line, then montre_ligne and affiche_zone. The
 * design is saved when the list of designs opens and when the window closes. The miniature comes
 * after that last save because it reads the stored text, not the model.
 */
#include "till/vouchers/crecado.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/mod_infobiul.h"
#include "common/peripherals/icc.h"
#include "common/posts/conversion_jpeg.h"
#include "common/startup/CAISSE_demarrage.h"
#include "platform/ui/utf8.h"
#include "common/vouchers/places_boutons.h"

namespace fenetres {

namespace {

namespace bg = ::crecado;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Origin of the preview on the form. The zone labels and the barcode box are placed on the form,
// not inside Picture1, so this offset is added when a stored position is shown and taken off when
// a screen position is turned back into a voucher position.
constexpr int gauche_apercu_crecado = 150, haut_apercu_crecado = 180;
// The move pad is 1755 wide, five cells of 351. A cell shifts the zone by 120 twips for each cell
// it lies away from the middle one.
constexpr int cellule_pave_crecado = 351, pas_pave_crecado = 120;
constexpr int largeur_g1_crecado = 9495;
constexpr int colonnes_g1_crecado = 15;
// Half of the preview's width of 4050, the axis on which affiche_zone centres text.
constexpr double centre_apercu_crecado = 2025;
// Total added to the text width of a preview label, so 45 twips stand on each side of the text.
constexpr int marge_label_crecado = 90;
// In twips; at 15 twips per pixel the box is 97 by 47 pixels, the size to which charge scales the
// barcode picture.
constexpr int largeur_code_crecado = 1455, hauteur_code_crecado = 705;
constexpr int largeur_colonne_fond_crecado = 4500;
// A stored position holds 5 characters.
constexpr long position_min_crecado = -9999, position_max_crecado = 99999;
constexpr const char* planche_crecado = "kq_img_168.gif";
// Base name of the one working bitmap that both the backgrounds and the miniature go through, so
// each save overwrites the one before and must be converted before the next.
constexpr const char* image_provisoire_crecado = "provimag";
constexpr int qualite_crecado = 100;
constexpr const char* attente_crecado = "Veuillez patienter pendant l'initialisation du module graphique";
constexpr ui::Colour surlignage_crecado = ui::rgb(255, 224, 192);
constexpr ui::Colour blanc_crecado = ui::rgb(255, 255, 255);

// Entry k - 1 names table row k, and the last entry belongs to the barcode row. Zones 1 to 8
// receive sample data; the texts of the "Libre" zones are typed by the user.
constexpr std::array<const char*, 17> noms_zones_crecado = {
    "Nom du bon", "Ligne 1", "Ligne 2", "Ligne 3", "Ligne 4", "Echeance", "NB util", "Valeur", "Libre",
    "Libre",      "Libre",   "Libre",   "Libre",   "Libre",   "Libre",    "Libre",   "Code Barre"};
// The position in this list is the alignment code kept in the design: alignement_choisi stores the
// list index, so "Droite" is "2". Reordering the entries would change the meaning of designs
// already stored.
constexpr std::array<const char*, 4> alignements_crecado = {"Centré", "Gauche", "Droite", "Libre"};
// Captions of the ticks oui(0) to oui(6), and the value captions.
constexpr std::array<const char*, 7> coches_crecado = {
    " Gras", " Italique", " Souligné", " Imprimer l'entete du ticket sur le billet graphique",
    " Afficher les bordures", " Supprimer fond graphique", " Imprimer N° du Code Barre"};

constexpr ui::Style libre_crecado{.transparent = true};
// Controls that are not shown but still carry state: the option values, the background name, the
// samples, the reference and the current zone.
constexpr ui::Style cache_crecado{.visible = false};
constexpr ui::Style cadre_crecado{.visible = false};

// The lambda is evaluated at compile time, and n counts the definitions as they are added.
// Positions and sizes are in twips of the form.
constexpr auto ecran_crecado = [] {
  std::array<ControlDef, 81> t{};
  size_t n = 0;
  t[n++] = {"Picture1", 0, Kind::picture_box, gauche_apercu_crecado, haut_apercu_crecado, 4050,
            static_cast<int>(bg::hauteur_canevas_initiale), "", {}, "", {.back = blanc_crecado, .border_style = 1}};
  // Label k shows zone k + 1. The starting tops, 250 for the first label and 250 more for each
  // next one, are the standard positions that reinit_posit gives back.
  for (int k = 0; k < bg::nb_zones; ++k)
    t[n++] = {"Label2", k, Kind::label, gauche_apercu_crecado, haut_apercu_crecado + 250 * (k + 1), 1000, 300, "",
              {"Arial", 12}, "", {.alignment = ui::vbCenter, .border_style = 1, .transparent = true}};
  t[n++] = {"image1", 0, Kind::image, 0, 0, largeur_code_crecado, hauteur_code_crecado, "", {}, "", {.stretch = true}};
  t[n++] = {"g1", 0, Kind::grid, 5610, 180, largeur_g1_crecado, 5655, "", {"Arial", 9.75}};
  t[n++] = {"List1", 0, Kind::list_box, 5610, 5970, 2895, 1590, "", {"Arial", 9.75}};
  t[n++] = {"List3", 0, Kind::list_box, 8670, 5970, 855, 1590, "", {"Arial", 9.75}};
  t[n++] = {"Label4", 7, Kind::label, 9690, 5970, 1605, 300, " Alignement", {"Arial", 9.75, true}, "", libre_crecado};
  t[n++] = {"Combo1", 0, Kind::combo_box, 11520, 5970, 1605, 315, "", {"Arial", 9.75}};
  // Ticks 0 to 2 are the style of the current zone; 3 to 6, placed further down, are options of
  // the whole design. The click handler splits them at 3.
  for (int i = 0; i < 3; ++i) {
    t[n++] = {"Label4", i, Kind::label, 9690, 6390 + 420 * i, 1605, 300, coches_crecado[size_t(i)],
              {"Arial", 9.75, true}, "", libre_crecado};
    t[n++] = {"oui", i, Kind::image, 11520, 6390 + 420 * i, 300, 300, "", {}, "", {.stretch = true}};
  }
  t[n++] = {"Picture2", 0, Kind::picture_box, 13320, 5970, 1755, 1740, "", {}, "", {.border_style = 0}};
  t[n++] = {"Label4", 3, Kind::label, 5610, 7650, 5800, 300, coches_crecado[3], {"Arial", 9.75, true}, "",
            libre_crecado};
  t[n++] = {"oui", 3, Kind::image, 11520, 7650, 300, 300, "", {}, "", {.stretch = true}};
  t[n++] = {"Label4", 8, Kind::label, 120, 7950, 1700, 300, " N° du Billet", {"Arial", 9.75, true}, "",
            libre_crecado};
  t[n++] = {"label5", 0, Kind::label, 1860, 7860, 1200, 480, "", {"Arial", 20, true}, "", libre_crecado};
  t[n++] = {"Label4", 9, Kind::label, 120, 8460, 1000, 300, " Nom ", {"Arial", 9.75, true}, "", libre_crecado};
  t[n++] = {"Label7", 0, Kind::label, 1140, 8460, 4200, 300, "", {"Arial", 9.75, true}, "", libre_crecado};
  t[n++] = {"Label4", 10, Kind::label, 120, 8910, 2800, 300, " Hauteur du Billet", {"Arial", 9.75, true}, "",
            libre_crecado};
  t[n++] = {"Label10", 0, Kind::label, 3030, 8910, 900, 300, "", {"Arial", 9.75, true}, "", {.border_style = 1}};
  for (int i = 4; i < 7; ++i) {
    t[n++] = {"Label4", i, Kind::label, 120, 9330 + 420 * (i - 4), 2800, 300, coches_crecado[size_t(i)],
              {"Arial", 9.75, true}, "", libre_crecado};
    t[n++] = {"oui", i, Kind::image, 3030, 9330 + 420 * (i - 4), 300, 300, "", {}, "", {.stretch = true}};
  }
  for (int i = 0; i < 4; ++i) t[n++] = {"Checkv", i, Kind::check_box, 0, 0, 255, 255, "", {}, "", cache_crecado};
  t[n++] = {"Label6", 0, Kind::label, 0, 0, 3000, 255, "", {}, "", cache_crecado};
  t[n++] = {"Label1", 0, Kind::label, 0, 0, 3000, 255, "", {}, "", cache_crecado};
  t[n++] = {"Label14", 0, Kind::label, 0, 0, 3000, 255, "", {}, "", cache_crecado};
  t[n++] = {"Label3", 0, Kind::label, 0, 0, 600, 255, "", {}, "", cache_crecado};
  t[n++] = {"Label8", 0, Kind::label, 9380, 10620, 1700, 420, "Sélectionner le fond du ticket graphique ",
            {"Arial", 8}, "", {.transparent = true, .word_wrap = true}};
  t[n++] = {"Label8", 1, Kind::label, 12260, 10620, 1700, 420, "Choisir un nouveau N° de billet enregistré ",
            {"Arial", 8}, "", {.transparent = true, .word_wrap = true}};
  // The left positions are indexed by button number, not by the order of this loop. Buttons 0, 3
  // and 5 share 14040: the closing button of an opened list takes the place of the window's own
  // "Fin".
  for (int b : {0, 1, 2, 4, 6, 3, 5}) {
    constexpr std::array<int, 7> gauche = {14040, 5610, 6930, 14040, 8250, 14040, 11130};
    for (const auto& d : places_boutons::place(b, gauche[size_t(b)], 9480)) t[n++] = d;
  }
  // The two list panels and their contents start hidden and cover the window when montre_frame
  // opens them. Grid and help text are separate controls, so they have to be shown, raised and
  // hidden along with their frame.
  t[n++] = {"Frame1", 0, Kind::frame, 0, 0, 15300, 11100, "Liste des graphiques", {"Arial", 9.75, true}, "",
            cadre_crecado};
  t[n++] = {"g2", 0, Kind::grid, 120, 360, 15000, 8900, "", {"Arial", 9.75}, "", cadre_crecado};
  t[n++] = {"Label11", 0, Kind::label, 240, 9600, 9000, 300, "Cliquez deux fois sur un graphique pour le choisir.",
            {"Arial", 9.75, true}, "", {.visible = false, .transparent = true}};
  t[n++] = {"Frame2", 0, Kind::frame, 0, 0, 15300, 11100, "Liste des Billets", {"Arial", 9.75, true}, "",
            cadre_crecado};
  t[n++] = {"g3", 0, Kind::grid, 120, 360, 15000, 8900, "", {"Arial", 9.75}, "", cadre_crecado};
  t[n++] = {"Label12", 0, Kind::label, 240, 9600, 9000, 300, "Cliquez deux fois sur un billet pour le choisir.",
            {"Arial", 9.75, true}, "", {.visible = false, .transparent = true}};
  // A throw reached during constant evaluation does not compile, so a count that differs from the
  // array size stops the build. Adding or removing a control means changing the 81 above.
  if (n != t.size()) throw "table";
  return t;
}();

bool drapeau_crecado(const std::string& texte) { return txt::val(texte) != 0; }

// A whole number of millimetres, 1 to 9999; 0 for anything else.
long hauteur_saisie_crecado(const std::string& texte) {
  // At most four characters keeps stol far from overflow, and the digit test refuses signs, blanks
  // and decimals. "0105" gives 105; "0" passes both tests but returns 0, which the caller treats
  // as a refusal.
  if (texte.empty() || texte.size() > 4) return 0;
  for (char c : texte)
    if (c < '0' || c > '9') return 0;
  return std::stol(texte);
}

// Rounds before bounding, so the stored text is a whole number of at most five characters: -9900
// moved by -240 would be -10140 and becomes "-9999".
std::string borne_crecado(double v) {
  return std::to_string(std::clamp(std::lround(v), position_min_crecado, position_max_crecado));
}

// The answer of the message box in text-entry mode, trimmed ("" when cancelled).
std::string demande_crecado(const std::string& question) {
  // The answer comes back through the shared g.msg_texte, so it is read before another message box
  // can replace it.
  boite_message::message(question, 129);
  return txt::trim(g.msg_texte);
}

bool oui_crecado(const std::string& question) {
  // The reply is read from the shared g.msg_reponse; a value other than 6 counts as a refusal.
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

// The converter turns "provimag.bmp" into `cible` + ".jpg", within the shared time limit.
bool convertit_crecado(const std::string& cible, std::string& erreur) {
  // Both names go without extension. Callers judge success by whether `erreur` is still empty, so
  // it must be empty on entry.
  return conversion_jpeg::convertit(image_provisoire_crecado, cible, qualite_crecado, erreur,
                                    conversion_jpeg::attente_ms());
}

}  // namespace

crecado::crecado() : ui::Form("crecado") {
  set_caption("Bons Graphiques");
  set_border_style(3);
  // Table row r is zone r. The column goes along because a click in the visible or text column
  // also edits the zone, while clicks in the preview pass column 0 and merely select.
  g1.on_click = [this] { selectionne(g1.row(), g1.col()); };
  Label2.on_click = [this](int i) { selectionne(i + 1, 0); };
  image1.on_click = [this] { selectionne(bg::ligne_code_barre, 0); };
  List1.on_click = [this] { police_choisie(); };
  List3.on_click = [this] { taille_choisie(); };
  Combo1.on_click = [this] { alignement_choisi(); };
  // Images 0 to 2 act on the current zone and 3 to 6 on the design, renumbered from 0: image 5
  // becomes option 2, the removal of the background.
  oui.on_click = [this](int i) { i < 3 ? bascule_style(i) : bascule_option(i - 3); };
  Picture2.on_mouse_down = [this](const ui::MouseArgs& a) { deplace(a.x, a.y); };
  Label10.on_click = [this] { saisit_hauteur(); };
  g2.on_dbl_click = [this] { choisit_graphique(g2.col()); };
  g3.on_dbl_click = [this] { choisit_billet(g3.row(), g3.col()); };
  // A button is made of three controls with the same index, and a click on one of them leads to
  // the same action.
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void crecado::load() {
  apply(ecran_crecado);
  // The controls have just been defined again, so charge must refill the lists. Zone 0 means that
  // nothing is selected, and handlers that edit the current zone return at once until selectionne
  // has run.
  listes_remplies_ = false;
  zone_ = 0;
  m_ = bg::ModeleCrecado{};
  charge(true);
}

void crecado::bouton(int i) {
  // These numbers are the three-digit prefixes of the button texts in charge and the bouton_fin
  // values 3 and 5 given to montre_frame, so both sides must change together.
  switch (i) {
    case 0: ferme_fenetre(); break;
    case 1: reinit_posit(); break;
    case 2: m_.imprime_bon(); break;
    case 3: ferme_frame(); break;
    case 4: charge_grafic(); break;
    case 5: ferme_frame2(); break;
    case 6: charge_frame2(); break;
    default: break;
  }
}

// With `ouverture` true the input text is parsed and sets the design number, the samples and the
// reference. With false those are kept and design m_.numero is decoded and drawn again.
void crecado::charge(bool ouverture) {
  // Stays set while lists and controls are being filled, so that the font, size and alignment
  // handlers do not take a change made by the code for a choice of the user.
  en_chargement = true;
  if (ouverture) {
    std::string h = g.texte_travail;
    reference_.clear();
    // The reference is cut off the end first, so that it does not end up in the last sample field.
    // Without "{N}" it stays empty, and no miniature name can be drawn from it.
    if (const size_t p = h.find("{N}"); p != std::string::npos) {
      reference_ = txt::trim(h.substr(p + 3));
      h.resize(p);
    }
    m_.numero = 1;
    echantillons_.clear();
    if (txt::starts_with(h, "#0#")) {
      // A number outside 1 to 49 never reaches the store: design 1 opens.
      const int n = static_cast<int>(txt::val(txt::mid(h, 4, 2)));
      m_.numero = bg::numero_valide(n) ? n : 1;
      // Drops the marker, the two digits and the bar, six characters in all: "#0#07|Noel|" gives
      // design 7 and samples "Noel|".
      echantillons_ = h.size() > 6 ? h.substr(6) : std::string();
    }
    Label1.set_caption(echantillons_);
    Label14.set_caption(reference_);
  }
  etape([&] {
    if (!bg::initialise_billets())
      boite_message::message("La zone des billets graphiques du fichier des éditions n'a pas pu être préparée.");
  });
  etape([&] { Picture2.set_picture(images::charge_image("kq_img_122.gif")); });
  // One file stands for the whole set: when the standard background is there, nothing is cut from
  // the sheet.
  etape([&] {
    std::error_code ec;
    if (!std::filesystem::exists(recfile::resolve(fichier_donnees(bg::fond_standard)), ec)) genere_fonds();
  });
  etape([&] {
    // Scaled to the pixel size of its box, 97 by 47, because imprime_miniature later copies the
    // box point by point.
    pic::Picture code = images::charge_image("kq_img_016.gif");
    if (!code.empty()) code = code.scaled(largeur_code_crecado / 15, hauteur_code_crecado / 15);
    image1.set_picture(code);
  });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { gesecra::plein_ecran(*this); });
  // The first field is the number that bouton receives. Buttons 3 and 5 are absent here because
  // montre_frame draws them when a list opens.
  for (const char* b : {"000:108:Fin", "001:129:Zones", "002:099:Imprimer", "004:060:Graphic", "006:014:Billets"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // charge runs again for each change of design, but the lists do not depend on the design and are
  // filled once per opening.
  if (!listes_remplies_) {
    etape([&] { CAISSE::liste_polices(); });
    etape([&] {
      List1.clear();
      recfile::note_lecture(fichier_programme("Lisfonts.txt"));
      std::ifstream in(recfile::resolve(fichier_programme("Lisfonts.txt")), std::ios::binary);
      for (std::string ligne; std::getline(in, ligne);) {
        // The file is read in binary, so a line ending in CR LF still carries its CR, which would
        // otherwise become part of the font name.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        ligne = cp1252::utf8_or_decode(ligne);
        // Names of 30 characters or more are left out. The length is taken after decoding to
        // UTF-8, so an accented letter counts as one character.
        if (ui::utf8::length(ligne) < 30) List1.add_item(ligne);
      }
    });
    List3.clear();
    for (int t = 8; t <= 36; t += 4) List3.add_item(std::to_string(t));
    Combo1.clear();
    for (const char* a : alignements_crecado) Combo1.add_item(a);
    Combo1.pick(0);
    listes_remplies_ = true;
  }
  Picture1.set_height(static_cast<int>(std::lround(m_.hauteur_canevas)));
  // Clears the grid and puts the samples in the model, so it must run before the loop below, in
  // which montre_ligne fills the rows from the decoded design.
  affiche_tableau();
  m_.decode_fiche();
  montre_options();
  for (int k = 1; k <= bg::ligne_code_barre; ++k) {
    montre_ligne(k);
    affiche_zone(k);
  }
  // Raises the labels above the background picture, then the barcode box above the labels.
  for (int k = 0; k < bg::nb_zones; ++k) Label2[k].zorder(0);
  image1.zorder(0);
  // The box is centred once here. affiche_zone changes its top alone, so the barcode moves up and
  // down in the preview but not sideways.
  image1.set_left(gauche_apercu_crecado + static_cast<int>(std::lround(bg::centre_billet - largeur_code_crecado / 2.0)));
  // Pending events are handled while en_chargement is still set, so a late list event cannot alter
  // the design. The first selection comes after the flag has dropped.
  ui::do_events();
  en_chargement = false;
  selectionne(1, 0);
}

void crecado::affiche_tableau() {
  g1.set_rows(bg::ligne_code_barre + 1);
  g1.set_cols(colonnes_g1_crecado);
  g1.set_fixed_cols(0);
  g1.clear();
  // The text column takes what the others leave: 9495 - 280 - 1200 - 1200 - 3000 - 800 = 3015.
  const std::array<std::pair<const char*, int>, 5> entetes = {
      {{"Zone", 1200}, {"Libellé", largeur_g1_crecado - 280 - 1200 - 1200 - 3000 - 800}, {"Visible", 1200},
       {"Police", 3000}, {"Taille", 800}}};
  for (int c = 0; c < colonnes_g1_crecado; ++c) {
    // Columns from 5 on have no width: they hold raw values of the zone, such as position and
    // style, out of the user's sight.
    g1.set_col_width(c, c < 5 ? entetes[size_t(c)].second : 0);
    g1.set_col_alignment(c, c == 4 ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
    if (c < 5) {
      g1.set_text_matrix(0, c, entetes[size_t(c)].first);
      g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    }
  }
  for (int k = 1; k <= bg::ligne_code_barre; ++k) {
    g1.set_text_matrix(k, 0, noms_zones_crecado[size_t(k - 1)]);
    ui::Font f = g1.font();
    f.size = k == bg::ligne_code_barre ? 10 : 8;
    g1.set_cell_font(k, 0, f);
  }
  g1.set_text_matrix(bg::ligne_code_barre, 14, "000");
  // Samples of zones 1 to 8; field 6 is a number of days from today.
  for (int k = 1; k <= 8; ++k) {
    // The added bars make the eight fields exist, as empty ones, when the samples are short or
    // absent.
    std::string texte = bg::champ_liste(echantillons_ + "|||||||||", k);
    // A blank field stays blank instead of becoming today's date. With "30" on 1 March the zone
    // shows 31 March.
    if (k == 6 && !txt::trim(texte).empty())
      texte = dates::format(dates::add_days(dates::now().date, static_cast<long>(txt::val(texte))));
    // The text goes into the model as well as on the screen, since later refreshes take it from
    // the model.
    m_.ligne(k).libelle = texte;
    g1.set_text_matrix(k, 1, texte);
    Label2[k - 1].set_caption(texte);
  }
}

void crecado::montre_ligne(int k) {
  const auto& l = m_.ligne(k);
  g1.set_text_matrix(k, 10, l.haut);
  g1.set_text_matrix(k, 11, l.gauche);
  // The barcode row has a position but no text, font, style or visible flag to show.
  if (k == bg::ligne_code_barre) return;
  g1.set_text_matrix(k, 1, l.libelle);
  g1.set_cell_picture(k, 2, images::coche(drapeau_crecado(l.visible)));
  g1.set_cell_picture_alignment(k, 2, ui::flexAlignCenterCenter);
  g1.set_text_matrix(k, 3, l.police);
  g1.set_text_matrix(k, 4, l.taille);
  g1.set_text_matrix(k, 9, l.style);
  g1.set_text_matrix(k, 12, l.alignement);
  g1.set_text_matrix(k, 14, l.visible);
}

void crecado::montre_options() {
  // The order must match the pointer array in bascule_option and the captions of ticks 3 to 6:
  // option i is drawn on image i + 3.
  const std::array<bool, 4> options = {m_.imprime_entete, m_.bordures, m_.sans_fond, m_.imprime_numero};
  for (int i = 0; i < 4; ++i) {
    Checkv[i].set_value(options[size_t(i)] ? 1 : 0);
    etape([&] { oui[i + 3].set_picture(images::coche(options[size_t(i)])); });
  }
  for (int k = 0; k < bg::nb_zones; ++k) Label2[k].set_border_style(m_.bordures ? 1 : 0);
  label5.set_caption(std::to_string(m_.numero));
  Label7.set_caption(m_.nom);
  Label6.set_caption(m_.fond);
  Label10.set_caption(m_.hauteur);
  Picture1.set_picture(m_.image_fond);
}

void crecado::affiche_zone(int n) {
  if (n < 1) return;
  // A number beyond the barcode row is brought back to it, so the model is not read past its last
  // line.
  const auto& l = m_.ligne(std::min(n, bg::ligne_code_barre));
  if (n > bg::nb_zones) {
    image1.set_top(haut_apercu_crecado + static_cast<int>(std::lround(txt::val(l.haut))));
    return;
  }
  ui::Label& label = Label2[n - 1];
  ui::Font f = label.font();
  // A design without font name or size keeps what the label already has.
  if (!l.police.empty()) f.name = l.police;
  if (txt::val(l.taille) > 0) f.size = txt::val(l.taille);
  // The style is three flags in the order bold, italic, underline: "101" is bold and underlined.
  f.bold = drapeau_crecado(txt::mid(l.style, 1, 1));
  f.italic = drapeau_crecado(txt::mid(l.style, 2, 1));
  f.underline = drapeau_crecado(txt::mid(l.style, 3, 1));
  label.set_font(f);
  label.set_caption(l.libelle);
  label.set_visible(drapeau_crecado(l.visible));
  label.set_top(haut_apercu_crecado + static_cast<int>(std::lround(txt::val(l.haut))));
  // The label's text is centred between two equal margins, so that the text itself stands where
  // the page prints it.
  const double largeur = std::ceil(ui::text_width(f, l.libelle)) + marge_label_crecado;
  label.set_width(static_cast<int>(largeur));
  // One and a half times the font size at 20 twips per point, plus the margin: 12 points give 360
  // + 90 = 450.
  label.set_height(static_cast<int>(std::lround(f.size * 20 * 1.5)) + marge_label_crecado);
  const double marge = marge_label_crecado / 2.0;
  // Works in voucher coordinates and on the bare text, without margins. The last argument is where
  // the text stands now; the next statement adds the offset back and takes the left margin off.
  const double gauche =
      bg::gauche_texte(static_cast<int>(txt::val(l.alignement)), txt::val(l.gauche), largeur - 2 * marge,
                       centre_apercu_crecado, label.left() + marge - gauche_apercu_crecado);
  label.set_left(gauche_apercu_crecado + static_cast<int>(std::lround(gauche - marge)));
  for (int i = 0; i < 3; ++i)
    etape([&] { oui[i].set_picture(images::coche(drapeau_crecado(txt::mid(l.style, i + 1, 1)))); });
}

void crecado::selectionne(int ligne, int colonne) {
  // Row 0 holds the titles, so a click there changes nothing.
  if (ligne < 1 || ligne > bg::ligne_code_barre) return;
  zone_ = ligne;
  Label3.set_caption(std::to_string(ligne));
  // The loop stops before the barcode row: selecting the barcode clears the highlight of the text
  // zones and puts none of its own.
  for (int r = 1; r <= bg::nb_zones; ++r)
    for (int c = 0; c < 5; ++c) g1.set_cell_back_colour(r, c, r == ligne ? surlignage_crecado : blanc_crecado);
  if (ligne == bg::ligne_code_barre) return;
  const auto& l = m_.ligne(ligne);
  // Case and outer blanks are ignored, as the stored name and the line of the font file may differ
  // in them.
  for (int i = 0; i < List1.list_count(); ++i)
    if (txt::lcase(txt::trim(List1.list(i))) == txt::lcase(txt::trim(l.police))) {
      List1.set_list_index(i);
      break;
    }
  for (int i = 0; i < List3.list_count(); ++i)
    if (txt::val(List3.list(i)) == txt::val(l.taille)) {
      List3.set_list_index(i);
      break;
    }
  // Setting the alignment from the model is not a choice of the user; under the flag,
  // alignement_choisi returns without writing or redrawing.
  en_chargement = true;
  const int a = static_cast<int>(txt::val(l.alignement));
  if (a >= 0 && a < Combo1.list_count()) Combo1.pick(a);
  en_chargement = false;
  // A click in column 2 switches the zone on or off at once. Column 1 asks for a text from zone 9
  // on, since zones 1 to 8 hold the voucher's own data.
  if (colonne == 2) bascule_visible();
  else if (colonne == 1 && ligne > 8) texte_libre();
}

void crecado::bascule_visible() {
  // The barcode row is excluded here: it has no visible flag to switch.
  if (zone_ < 1 || zone_ > bg::nb_zones) return;
  auto& l = m_.ligne(zone_);
  l.visible = l.visible == "1" ? "0" : "1";
  montre_ligne(zone_);
  affiche_zone(zone_);
}

void crecado::texte_libre() {
  auto& l = m_.ligne(zone_);
  l.libelle = txt::left(demande_crecado("Entrez un texte libre ?|" + l.libelle), 30);
  montre_ligne(zone_);
  affiche_zone(zone_);
}

void crecado::police_choisie() {
  // Nothing is written while the code itself fills the lists, before a zone is selected, or when
  // no entry is chosen. The size and alignment handlers keep the same rule.
  if (en_chargement || zone_ == 0 || List1.list_index() < 0) return;
  m_.ligne(zone_).police = List1.text();
  montre_ligne(zone_);
  affiche_zone(zone_);
}

void crecado::taille_choisie() {
  if (en_chargement || zone_ == 0 || List3.list_index() < 0) return;
  m_.ligne(zone_).taille = List3.text();
  montre_ligne(zone_);
  affiche_zone(zone_);
}

void crecado::alignement_choisi() {
  if (en_chargement || zone_ == 0 || Combo1.list_index() < 0) return;
  m_.ligne(zone_).alignement = std::to_string(Combo1.list_index());
  montre_ligne(zone_);
  affiche_zone(zone_);
}

void crecado::bascule_style(int i) {
  if (zone_ == 0) return;
  // Padding to three characters makes index i valid for a short or empty style. A blank counts as
  // off: "1" becomes "1" and two blanks, and switching underline on gives "1 1".
  std::string style = txt::pad_right(m_.ligne(zone_).style, 3);
  char& c = style[size_t(i)];
  c = c == '0' || c == ' ' ? '1' : '0';
  m_.ligne(zone_).style = style;
  montre_ligne(zone_);
  affiche_zone(zone_);
}

void crecado::bascule_option(int i) {
  bool* options[] = {&m_.imprime_entete, &m_.bordures, &m_.sans_fond, &m_.imprime_numero};
  *options[i] = !*options[i];
  // The background option also changes the picture, so the model works it out again before
  // montre_options puts image_fond in the preview.
  if (i == 2) m_.analyse_gafff();
  montre_options();
}

void crecado::deplace(int x, int y) {
  if (zone_ == 0) return;
  // Clamping keeps a click on the far edge in the last cell, as 1755 / 351 would give 5. A click
  // at x = 1000, y = 100 falls in column 2, row 0: no sideways move, 240 twips up.
  const int cx = std::clamp(x / cellule_pave_crecado, 0, 4), cy = std::clamp(y / cellule_pave_crecado, 0, 4);
  auto& l = m_.ligne(zone_);
  l.gauche = borne_crecado(txt::val(l.gauche) + (cx - 2) * pas_pave_crecado);
  l.haut = borne_crecado(txt::val(l.haut) + (cy - 2) * pas_pave_crecado);
  montre_ligne(zone_);
  affiche_zone(zone_);
}

void crecado::reinit_posit() {
  // Resets the tops alone; left positions, alignments and fonts stay as they were.
  if (!oui_crecado("ON|Confirmez le repositionnement standard des zones ?")) return;
  for (int k = 1; k <= bg::nb_zones; ++k) {
    m_.ligne(k).haut = std::to_string(250 * k);
    montre_ligne(k);
    affiche_zone(k);
  }
  // The barcode goes 1000 twips above the bottom edge. Its box is 705 high, so 295 remain below
  // it. The result follows the current height of the voucher.
  m_.ligne(bg::ligne_code_barre).haut = std::to_string(std::lround(m_.hauteur_canevas - 1000));
  montre_ligne(bg::ligne_code_barre);
  affiche_zone(bg::ligne_code_barre);
}

void crecado::saisit_hauteur() {
  const std::string reponse = demande_crecado("Entrez la hauteur du billet en mm ?|" + m_.hauteur);
  // An empty answer keeps the present height without a message.
  if (reponse.empty()) return;
  const long mm = hauteur_saisie_crecado(reponse);
  if (mm == 0) {
    boite_message::message("La hauteur du billet doit être un nombre entier de millimètres, de 1 à 9999.");
    return;
  }
  // The text in millimetres and the canvas height in twips describe the same size and must change
  // together: the miniature and reinit_posit work from the second. Zones keep their positions.
  m_.hauteur = std::to_string(mm);
  m_.hauteur_canevas = static_cast<double>(mm) * bg::twips_par_mm;
  Label10.set_caption(m_.hauteur);
  Picture1.set_height(static_cast<int>(std::lround(m_.hauteur_canevas)));
}

void crecado::montre_frame(ui::Frame& cadre, ui::Grid& grille, ui::Label& aide, int bouton_fin) {
  cadre.move(0, 0);
  // The order matters: each control is raised in front of the one before, so grid and help end up
  // above the frame that would otherwise cover them. The closing button is drawn last for the same
  // reason.
  for (ui::Control* c : {static_cast<ui::Control*>(&cadre), static_cast<ui::Control*>(&grille),
                         static_cast<ui::Control*>(&aide)}) {
    c->set_visible(true);
    c->zorder(0);
  }
  etape([&] { bouton_prog::affiche_bouton_prog(*this, txt::zeros(bouton_fin, 3) + ":108:Fin"); });
}

void crecado::cache_frame(ui::Frame& cadre, ui::Grid& grille, ui::Label& aide, int bouton_fin) {
  cadre.set_visible(false);
  grille.set_visible(false);
  aide.set_visible(false);
  etape([&] { bouton_prog::cache_bouton_prog(*this, txt::zeros(bouton_fin, 3)); });
}

void crecado::charge_frame2() {
  // Choosing a design replaces the model, so the open one is saved before the list appears. A
  // failure is told and the list opens all the same.
  if (!m_.sauve_fiche())
    boite_message::message("Le billet graphique N° " + std::to_string(m_.numero) + " n'a pas pu être enregistré.");
  // Row n is design n, which choisit_billet relies on; row 0 holds the titles.
  g3.set_rows(bg::dernier_billet + 1);
  g3.set_cols(3);
  g3.set_fixed_cols(0);
  g3.clear();
  const std::array<std::pair<const char*, int>, 3> entetes = {
      {{"N°", 1500}, {"Nom du bon graphique", g3.width() - 2000 - 280}, {"", 500}}};
  for (int c = 0; c < 3; ++c) {
    g3.set_text_matrix(0, c, entetes[size_t(c)].first);
    g3.set_col_width(c, entetes[size_t(c)].second);
    g3.set_col_alignment(c, ui::flexAlignLeftCenter);
    g3.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  const pic::Picture renomme = images::icone_bouton(30);
  for (int n = 1; n <= bg::dernier_billet; ++n) {
    std::string texte;
    bg::lit_billet(n, texte);
    g3.set_text_matrix(n, 0, txt::zeros(n, 2));
    g3.set_text_matrix(n, 1, txt::trim(lit_sous_champ(texte, bg::billet::nom)));
    g3.set_cell_picture(n, 2, renomme);
    g3.set_cell_picture_alignment(n, 2, ui::flexAlignCenterCenter);
  }
  montre_frame(Frame2, g3, Label12, 5);
}

void crecado::choisit_billet(int ligne, int colonne) {
  if (ligne < 1 || ligne > bg::dernier_billet) return;
  std::string texte;
  bg::lit_billet(ligne, texte);
  const std::string nom = txt::trim(lit_sous_champ(texte, bg::billet::nom));
  // Writes the name to the store first and changes the list when that succeeded, so the list does
  // not show a name that was refused.
  auto ecrit_nom = [&](const std::string& nouveau) {
    if (!bg::renomme_billet(ligne, nouveau)) {
      boite_message::message("Le nom du billet graphique N° " + std::to_string(ligne) + " n'a pas pu être enregistré.");
      return false;
    }
    g3.set_text_matrix(ligne, 1, txt::trim(txt::left(nouveau, 30)));
    return true;
  };
  // The third column holds the rename picture: it changes the name and leaves the list open
  // without choosing the design.
  if (colonne == 2) {
    ecrit_nom(demande_crecado("Entrez un nom pour ce billet ?|" + nom));
    return;
  }
  // A design needs a name before it can be opened. An empty answer or a failed write leaves the
  // list in front and the current design unchanged.
  if (nom.empty()) {
    const std::string reponse = demande_crecado("Entrez un nom pour ce billet ?|Billet N° " + std::to_string(ligne));
    if (reponse.empty() || !ecrit_nom(reponse)) return;
  }
  // Must be set before charge(false), which decodes the design of this number. The design left
  // behind was saved when the list opened.
  m_.numero = ligne;
  cache_frame(Frame2, g3, Label12, 5);
  charge(false);
}

void crecado::ferme_frame2() {
  cache_frame(Frame2, g3, Label12, 5);
  ui::do_events();
  // The same design is decoded again even though none was chosen, because its name may have been
  // changed in the list.
  charge(false);
}

void crecado::charge_grafic() {
  const std::vector<std::string> fichiers = bg::liste_graphiques();
  // At least five columns are made even with fewer files. The spare ones have an empty name, which
  // choisit_graphique ignores.
  const int colonnes = std::max<int>(5, static_cast<int>(fichiers.size()));
  g2.set_rows(2);
  g2.set_cols(colonnes);
  // Without fixed rows, row 0 can hold the pictures and row 1 the file names; choisit_graphique
  // reads the name from row 1.
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.clear();
  g2.set_row_height(0, g2.height() - 280);
  for (int c = 0; c < colonnes; ++c) {
    g2.set_col_width(c, largeur_colonne_fond_crecado);
    g2.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  for (size_t j = 0; j < fichiers.size(); ++j) {
    const int c = static_cast<int>(j);
    pic::Picture p;
    // A file that cannot be loaded still gets its column and its name, without a picture.
    if (p.load(recfile::resolve(fichier_donnees(fichiers[j])))) {
      g2.set_cell_picture(0, c, p);
      g2.set_cell_picture_alignment(0, c, ui::flexAlignCenterCenter);
    }
    g2.set_text_matrix(1, c, fichiers[j]);
  }
  montre_frame(Frame1, g2, Label11, 3);
}

void crecado::choisit_graphique(int colonne) {
  if (colonne < 0 || colonne >= g2.cols()) return;
  const std::string nom = txt::trim(g2.text_matrix(1, colonne));
  if (nom.empty()) return;
  if (!oui_crecado("Confirmez le choix du graphique ?")) return;
  pic::Picture p;
  const std::string fichier = GES_ART::nom_fichier_reference("", nom, "");
  if (!fichier.empty() && p.load(recfile::resolve(fichier_donnees(fichier)))) {
    m_.image_fond = p;
    Picture1.set_picture(p);
  }
  m_.fond = nom;
  Label6.set_caption(nom);
  cache_frame(Frame1, g2, Label11, 3);
}

void crecado::ferme_frame() {
  // Unlike ferme_frame2 there is nothing to reload, since this list does not write to the design
  // store.
  cache_frame(Frame1, g2, Label11, 3);
  ui::do_events();
}

void crecado::genere_fonds() {
  icc& r = ressources();
  mod_infobiul::affiche_bulle(attente_crecado, "7");
  // Kept so that the pointer the user had comes back at the end, also when the loop stops early.
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  pic::Picture planche;
  // The sheet in the data folder comes first, then the one from the image library. If both are
  // empty, no background is cut.
  if (!planche.load(recfile::resolve(fichier_donnees(planche_crecado)))) planche = images::charge_image(planche_crecado);
  if (!planche.empty()) {
    r.logo_prov.set_picture(planche);
    // 4050 by 6000 twips at 15 per pixel: tiles of 270 by 400 pixels.
    constexpr int largeur = 4050 / 15, hauteur = 6000 / 15;
    for (int i = 0; i < 8; ++i) {
      pic::Picture tuile(largeur, hauteur, blanc_crecado);
      // The loops stop short of the edge: the last column and the last two rows of the tile keep
      // their white fill.
      for (int p = 0; p < largeur - 1; ++p)
        for (int q = 0; q < hauteur - 2; ++q) {
          // Tiles lie 300 pixels apart on the sheet, starting 2 to the right and 1 down: tile 3 is
          // read from x = 902, y = 1. A negative colour means no point there, and the white stays.
          const pic::Colour c = planche.point(300 * i + 2 + p, 1 + q);
          if (c >= 0) tuile.set_point(p, q, c);
        }
      r.logo_prov2.move(0, 0, 4050, 6000);
      r.logo_prov2.set_picture(tuile);
      ui::do_events();
      std::string erreur;
      // The converter reads this bitmap from disk, so it has to be written first, and conversion
      // is skipped when the write fails.
      if (!r.logo_prov2.save_bmp(recfile::resolve(fichier_programme(std::string(image_provisoire_crecado) + ".bmp")))) {
        erreur = "L'image provisoire du fond graphique n'a pas pu être écrite dans le dossier du programme.";
      } else {
        ui::do_events();
        convertit_crecado(fichier_donnees("bc_tic_" + txt::zeros(i, 3)), erreur);
      }
      if (!erreur.empty()) {
        boite_message::message(erreur + " Les fonds graphiques standard ne sont pas tous créés.");
        // Leaves the loop but not the function, so the shared picture boxes, the pointer and the
        // waiting bubble are still restored below. Backgrounds already converted stay.
        break;
      }
    }
  }
  r.logo_prov.clear_picture();
  r.logo_prov2.clear_picture();
  set_mouse_pointer(pointeur);
  mod_infobiul::affiche_bulle("", "0");
}

void crecado::imprime_miniature() {
  const std::string code = GES_ART::nom_fichier_reference("mini_tic_", txt::left(reference_, 5), "");
  if (code.empty()) return;  // no kind, no miniature
  icc& r = ressources();
  // This picture box belongs to the shared resources form, also used by genere_fonds, hence the
  // move, colour and clearing before drawing and the clearing at the end.
  ui::PictureBox& mini = r.logo_prov;
  const int hauteur = static_cast<int>(std::lround(m_.hauteur_canevas));
  mini.move(0, 0, static_cast<int>(bg::largeur_canevas), hauteur);
  mini.set_back_colour(blanc_crecado);
  mini.cls();
  pic::Picture surface = mini.surface();
  // The background is drawn first and put into the box before any text, so that the zones are
  // printed over it.
  if (!m_.sans_fond && !m_.image_fond.empty()) surface.draw(m_.image_fond, 0, 0);
  mini.set_picture(surface);
  ui::do_events();

  std::string texte;
  // The zones come from the stored text, not from m_. Unsaved changes would be missing, which is
  // why ferme_fenetre saves first.
  bg::lit_billet(m_.numero, texte);
  for (int k = 1; k <= bg::nb_zones; ++k) {
    const bg::ZoneLue z = bg::lit_zone(texte, k);
    if (!z.visible) continue;
    // Starts from the font of the box, so a zone without font name or size takes over that of the
    // zone printed before it.
    ui::Font f = mini.font();
    if (!z.police.empty()) f.name = z.police;
    if (z.taille > 0) f.size = z.taille;
    f.bold = z.gras;
    f.italic = z.italique;
    f.underline = z.souligne;
    mini.set_font(f);
    mini.current_x = static_cast<int>(std::lround(
        bg::gauche_texte(z.alignement, z.x, ui::text_width(f, z.texte), bg::centre_billet, mini.current_x)));
    mini.current_y = static_cast<int>(std::lround(z.y));
    mini.print(z.texte);
  }
  mini.set_font(ui::Font{mini.font().name, 12});
  // The barcode picture where the designer shows it, point by point.
  const int gauche = image1.left() - gauche_apercu_crecado, haut = image1.top() - haut_apercu_crecado;
  // A step of 15 twips is one pixel, so the box is copied as 97 by 47 points. Points with a
  // negative colour are skipped and leave the background visible.
  for (int x = 0; x < image1.width(); x += 15)
    for (int y = 0; y < image1.height(); y += 15) {
      const pic::Colour c = image1.point(x, y);
      if (c >= 0) mini.pset(gauche + x, haut + y, c);
    }

  std::string erreur;
  if (!mini.save_bmp(recfile::resolve(fichier_programme(std::string(image_provisoire_crecado) + ".bmp")))) {
    erreur = "L'image provisoire de la miniature n'a pas pu être écrite dans le dossier du programme.";
  } else {
    ui::do_events();
    convertit_crecado(fichier_donnees(code), erreur);
  }
  if (!erreur.empty()) boite_message::message(erreur + " La miniature précédente du bon est conservée.");
  mini.clear_picture();
  r.logo_prov2.clear_picture();
}

void crecado::ferme_fenetre() {
  // The order matters: save, build the miniature from what was saved, hand the number back, then
  // unload. A failed save is told but does not keep the window open.
  if (!m_.sauve_fiche())
    boite_message::message("Le billet graphique N° " + std::to_string(m_.numero) + " n'a pas pu être enregistré.");
  imprime_miniature();
  g.texte_travail = std::to_string(m_.numero);
  unload();
}

}  // namespace fenetres
