/*
 * Edits the settings of a cash drawer on its own serial port, kept in records 190 to 194 of the
 * post's local file. load opens that file, fills the lists, then lets decode_serie turn the
 * records into fields; sauve_pp does the reverse and is the one path by which the fields are
 * stored. Valider saves and closes, Tiroir saves and then triggers the drawer, and Annuler blanks
 * record 190 alone after a confirmation. The test saves first because the drawer routine takes no
 * argument and is not given the fields.
 */
#include "printer_setup/tirrro.h"

#include <cmath>
#include <optional>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/peripherals/TIROIR.h"
#include "common/stores/CAISSE.h"
#include "printer_setup/essai_serie.h"

namespace printer_setup {

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour peche_tirrro = ui::rgb(255, 224, 192);
constexpr ui::Colour orange_tirrro = ui::rgb(255, 128, 0);
constexpr ui::Colour vert_tirrro = ui::rgb(192, 255, 192);
constexpr ui::Colour jaune_tirrro = ui::rgb(255, 255, 192);
// First of five consecutive records: 190 in use and port, 191 pause, 192 opening codes, 193
// closing codes, 194 line settings. decode_serie and sauve_pp must agree on them.
constexpr int fiche_tiroir_tirrro = 190;
constexpr int pause_defaut_tirrro = 500;
// Added by hand to each control drawn over the frame, because the table holds form coordinates;
// changing the origin moves them all together.
constexpr int cadre_x_tirrro = 570, cadre_y_tirrro = 3360;

// The three code headings share the frame's width at a size where the longest one fits.
constexpr ui::FontDef police_entete_tirrro{"Arial", 11.25};
constexpr ui::Style entete_tirrro{.back = peche_tirrro, .alignment = ui::vbCenter};
constexpr ui::Style legende_tirrro{.back = ui::rgb(255, 255, 255), .border_style = 1};

const std::vector<ControlDef>& table_tirrro() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    v.push_back({"Shape1", 0, Kind::shape, 540, 750, 11085, 555, "", {}, "",
                 {.shape = ui::vbShapeRoundedRectangle, .fill_colour = peche_tirrro, .border_colour = peche_tirrro}});
    v.push_back({"Label1", 0, Kind::label, 810, 870, 8520, 375, "Paramétrage Tiroir-Caisse indépendant ",
                 {"Arial", 12, true}, "", {.transparent = true}});
    v.push_back({"Image1", 0, Kind::image, 9630, 450, 1590, 1215, "", {}, "", {.stretch = true}});
    v.push_back({"Label2", 0, Kind::label, 510, 1770, 11145, 705,
                 "Ce module ne doit être activé que si vous utilisez un tiroir-caisse connecté sur un port Série (RS-232) "
                 "ou sur une interface USB avec émulation série.",
                 {}, "", {.fore = orange_tirrro, .transparent = true, .word_wrap = true}});
    v.push_back({"Label3", 0, Kind::label, 540, 2520, 11085, 705,
                 "Vous ne devez pas activer ce module si votre tiroir-caisse est connecté sur l'imprimante. Dans ce cas "
                 "utilisez le parametrage de l'imprimante pour déclencher votre tiroir caisse.",
                 {}, "", {.fore = ui::rgb(255, 0, 0), .transparent = true, .word_wrap = true}});
    v.push_back({"Frame5", 0, Kind::frame, cadre_x_tirrro, cadre_y_tirrro, 11085, 1365, "Codes ASCII ", {"Arial", 9.75},
                 "", {.back = ui::rgb(255, 255, 255)}});
    v.push_back({"Label5", 0, Kind::label, cadre_x_tirrro + 240, cadre_y_tirrro + 390, 3345, 315, "Ouverture du relais",
                 police_entete_tirrro, "", entete_tirrro});
    v.push_back({"Label12", 0, Kind::label, cadre_x_tirrro + 3660, cadre_y_tirrro + 390, 3345, 315,
                 "Temporisation en ms (1/1000 s)", police_entete_tirrro, "", entete_tirrro});
    v.push_back({"Label11", 0, Kind::label, cadre_x_tirrro + 7080, cadre_y_tirrro + 390, 3345, 315, "Fermeture du relais",
                 police_entete_tirrro, "", entete_tirrro});
    // Indices 0 to 4 are the opening codes and 10 to 14 the closing ones; decode_serie and
    // sauve_pp rely on this gap of 10. For i = 2 the boxes stand at 570 + 240 + 1380 = 2190 and
    // 570 + 7080 + 1380 = 9030.
    for (int i = 0; i < 5; ++i) {
      v.push_back({"Text1", i, Kind::text_box, cadre_x_tirrro + 240 + 690 * i, cadre_y_tirrro + 750, 600, 390, "", {}, "",
                   {.back = vert_tirrro}});
      v.push_back({"Text1", 10 + i, Kind::text_box, cadre_x_tirrro + 7080 + 690 * i, cadre_y_tirrro + 750, 600, 390, "",
                   {}, "", {.back = vert_tirrro}});
    }
    v.push_back({"Text11", 0, Kind::text_box, cadre_x_tirrro + 4740, cadre_y_tirrro + 750, 1230, 390, "", {}, "",
                 {.back = jaune_tirrro, .alignment = ui::vbCenter}});
    v.push_back({"Check1", 0, Kind::check_box, 570, 4830, 4785, 375, "J'ai un tiroir caisse indépendant connecté", {}, "",
                 {.back = ui::rgb(255, 255, 255)}});
    v.push_back({"Label4", 0, Kind::label, 5910, 4830, 2460, 375, " N° du port série", {}, "", legende_tirrro});
    v.push_back({"Combo10", 0, Kind::combo_box, 8520, 4830, 3105, 390, "", {}, "", {.back = jaune_tirrro}});
    v.push_back({"Shape2", 0, Kind::shape, 540, 5910, 6795, 3225, "", {}, "",
                 {.border_style = 3, .transparent = true, .shape = ui::vbShapeRoundedRectangle,
                  .border_colour = ui::rgb(192, 64, 0)}});
    // The four arrays run in parallel, one row for each i. Combo1 to Combo4 are speed, parity,
    // number of bits and stop bit, the order in which they are handed to essai_serie.
    const char* legendes[] = {"Label10", "Label9", "Label8", "Label7"};
    const char* textes[] = {" Vitesse du port série", " Parité", " Nb de bits", " Bit de Stop"};
    const char* listes[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
    const int lignes[] = {6240, 6900, 7590, 8280};
    for (int i = 0; i < 4; ++i) {
      v.push_back({legendes[i], 0, Kind::label, 750, lignes[i], 2865, 375, textes[i], {}, "", legende_tirrro});
      v.push_back({listes[i], 0, Kind::combo_box, 3750, lignes[i], 3315, 390, "", {}, "", {.back = jaune_tirrro}});
    }
    v.push_back({"Label13", 0, Kind::label, 9270, 5850, 2385, 2025,
                 "Ajustez les paramètres et cliquez sur 'Caisse' pour tester l'ouverture. Si le tiroir s'ouvre vous "
                 "pouvez cocher 'J'ai un tiroir indépendant connecté' et valider",
                 {"Arial", 9.75}, "",
                 {.fore = orange_tirrro, .alignment = ui::vbRightJustify, .transparent = true, .word_wrap = true}});
    v.push_back({"Line1", 0, Kind::line, 8490, 7860, 8340, 7500, "", {}, "",
                 {.border_style = 3, .border_colour = ui::rgb(255, 0, 0)}});
    v.push_back({"Label6", 0, Kind::label, 7740, 6570, 1500, 900, "Annuler l'utilisation du tiroir", {"Arial", 9.75}, "",
                 {.fore = orange_tirrro, .transparent = true, .word_wrap = true}});
    bouton_prog::ajoute_place_bouton(v, 0, 10560, 8070);
    bouton_prog::ajoute_place_bouton(v, 1, 9330, 8070);
    bouton_prog::ajoute_place_bouton(v, 2, 8100, 8070);
    return v;
  }();
  return t;
}

// Five 3-wide cells from the first three characters of each trimmed box, blank-padded.
std::string cellules_tirrro(const ui::ControlArray<ui::TextBox>& boites, int premiere) {
  std::string out;
  // Padding keeps each code in its own cell even when a box before it is empty: with "27", "" and
  // "112" the last code still occupies characters 7 to 9. A longer text such as "1234" is cut to
  // "123".
  for (int i = 0; i < 5; ++i) out += txt::left(txt::trim(boites[premiere + i].text()) + "   ", 3);
  return out;
}

// The port of the box: an item of the list, or "Com n" or n typed, n from 1 to 12.
std::optional<int> port_saisi_tirrro(const std::string& texte) {
  std::string s = txt::trim(texte);
  // The prefix is optional and its case ignored: "Com 3", "com3" and "3" all give 3.
  if (txt::iequals(txt::left(s, 3), "Com")) s = txt::trim(txt::mid(s, 4));
  // These tests keep std::stoi from throwing, as only one or two digits can reach it. "Com", "3a"
  // and "123" are refused here, "0" and "13" by the range test below.
  if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int n = std::stoi(s);
  if (n < 1 || n > 12) return std::nullopt;
  return n;
}

}  // namespace

tirrro::tirrro() : ui::Form("tirrro") {
  set_caption("Paramétrage Tiroir-Caisse indépendant");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font(ui::Font{"Arial", 12});
  move(0, 0, 12300, 9735);
  apply(table_tirrro());
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void tirrro::load() {
  etapes::etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([&] { FORM31::centre_fenetre(*this); });
  etapes::etape([&] { CAISSE::ouvre_fichier_local(); });
  etapes::etape([&] { Image1.set_picture(images::charge_image("kq_img_010.gif")); });
  for (const char* b : {"000:124:Valider", "001:106:Tiroir", "002:129:Annuler"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([&] {
    Combo10.clear();
    // Item n - 1 is port n, which decode_serie relies on when it picks port - 1; the lists must
    // therefore be filled before it runs.
    for (int n = 1; n <= 12; ++n) Combo10.add_item("Com " + std::to_string(n));
    essai_serie::remplit_listes({Combo1, Combo2, Combo3, Combo4});
  });
  etapes::etape([&] { decode_serie(); });
}

void tirrro::decode_serie() {
  const std::string r190 = CAISSE::lit_parametre_local(fiche_tiroir_tirrro);
  // With "1:03" the box is ticked and the port is 3, list item 2; a blank record leaves the box
  // unticked.
  Check1.set_value(txt::val(txt::left(r190, 1)) != 0 ? 1 : 0);
  int port = static_cast<int>(txt::val(txt::mid(r190, 3, 2)));
  // A blank or out-of-range port falls back to Com 1, so pick receives 0 to 11.
  if (port < 1 || port > 12) port = 1;
  Combo10.pick(port - 1);

  double pause = txt::val(CAISSE::lit_parametre_local(191));
  // A blank record counts as 0 and falls below 100, so an unset pause shows 500; the decimals of a
  // value in range are dropped.
  if (pause < 100 || pause > 5000) pause = pause_defaut_tirrro;
  Text11.set_text(std::to_string(static_cast<long>(pause)));

  for (int bloc = 0; bloc < 2; ++bloc) {
    // Padded to five cells of 3, so that a short record still gives all of them. bloc 1 reads
    // record 193 into boxes 10 to 14, where i = 2 takes characters 7 to 9.
    const std::string r = txt::pad_right(CAISSE::lit_parametre_local(192 + bloc), 15);
    for (int i = 0; i < 5; ++i) Text1[10 * bloc + i].set_text(txt::trim(txt::mid(r, 3 * i + 1, 3)));
  }

  std::string reglages = txt::trim(CAISSE::lit_parametre_local(194));
  if (reglages.empty()) reglages = essai_serie::reglages_defaut;
  essai_serie::affiche({Combo1, Combo2, Combo3, Combo4}, reglages);
}

// `essai` is true for a drawer test, which also requires an opening code; plain saving accepts
// empty codes. Both checks precede the first write, so refused input leaves the records as they
// were.
bool tirrro::sauve_pp(bool essai) {
  const std::optional<int> port = port_saisi_tirrro(Combo10.text());
  if (!port) {
    boite_message::message("« " + txt::trim(Combo10.text()) +
                           " » n'est pas un port série : choisissez le port du tiroir dans la liste (Com 1 à Com 12).");
    return false;
  }
  // A drawer tried with no opening code would be sent nothing.
  if (essai && txt::trim(cellules_tirrro(Text1, 0)).empty()) {
    boite_message::message("Entrez le code d'ouverture du tiroir (un code de 000 à 255 par case) : sans lui le tiroir "
                           "ne reçoit rien.");
    return false;
  }
  // The chain stops at the first failed write: records before it keep their new values and those
  // after it their old ones. Port 3 with the box ticked gives "1:03".
  const bool ok =
      CAISSE::ecrit_parametre_local(190, std::string(Check1.value() != 0 ? "1" : "0") + ":" + txt::zeros(*port, 2)) &&
      CAISSE::ecrit_parametre_local(191, Text11.text()) &&
      CAISSE::ecrit_parametre_local(192, cellules_tirrro(Text1, 0)) &&
      CAISSE::ecrit_parametre_local(193, cellules_tirrro(Text1, 10)) &&
      CAISSE::ecrit_parametre_local(194, essai_serie::lit({Combo1, Combo2, Combo3, Combo4}));
  if (!ok)
    boite_message::message(std::string("Les réglages du tiroir n'ont pas pu être enregistrés dans le fichier ") +
                           CAISSE::nom_fichier_local + " du poste.");
  return ok;
}

void tirrro::tiroir_indep() {
  if (!TIROIR::actionne_tiroir_serie()) boite_message::message("Erreur");
}

void tirrro::valide_reglages() {
  if (sauve_pp()) unload();
}

void tirrro::teste_tiroir() {
  // A test therefore stores the fields for good, tick box included; the drawer is triggered only
  // when the save succeeded.
  if (sauve_pp(true)) tiroir_indep();
}

void tirrro::annule_tiroir() {
  boite_message::message("ON|Confirmez que vous n'utilisez pas de tiroir indépendant ?", 4);
  if (g.msg_reponse != 6) return;
  // A blank record reads back as unticked with port Com 1; records 191 to 194 keep the pause,
  // codes and line settings for later use.
  if (!CAISSE::ecrit_parametre_local(fiche_tiroir_tirrro, "")) {
    boite_message::message(std::string("Le tiroir n'a pas pu être désactivé dans le fichier ") + CAISSE::nom_fichier_local +
                           " du poste.");
    return;
  }
  unload();
}

void tirrro::bouton(int i) {
  // The indices match the "000", "001" and "002" that load passes to affiche_bouton_prog.
  if (i == 0) valide_reglages();
  else if (i == 1) teste_tiroir();
  else if (i == 2) annule_tiroir();
}

}  // namespace printer_setup
