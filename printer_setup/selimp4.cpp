/*
 * Lists the Windows printers, prints a test ticket on the chosen one and, once the user confirms
 * that it came out, saves it as the ticket printer. The ticket is header records 2 to 9, an empty
 * box, then records 10 to 17, with one height y carried through all three. Nothing is stored
 * before the confirmation; a failed print, a no or a failed save keeps the page open. Suite is the
 * other way out: it saves switch 160 as 0 and closes the page, while a confirmed test sets it to 1
 * and ends the tool.
 */
#include "printer_setup/selimp4.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/documents/entete_document.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/posts/fin_programme.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "printer_setup/outil.h"
#include "printer_setup/reglages_poste.h"

namespace printer_setup {

namespace {

// The graphic header, which the printer's choice opens.
const recfile::Declaration fichiers_selimp4{GESENTE::nom_entete_graphique};

using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour peche_selimp4 = ui::rgb(255, 224, 192);
constexpr ui::Colour orange_selimp4 = ui::rgb(255, 128, 0);
// The test ticket: lines centred on x 2150 twips, the middle of the box drawn between header and foot.
constexpr double centre_selimp4 = 2150;
// Moving either edge means recomputing centre_selimp4: (300 + 4000) / 2 = 2150.
constexpr double boite_gauche_selimp4 = 300, boite_droite_selimp4 = 4000, boite_hauteur_selimp4 = 1000;

constexpr ui::Style libre_selimp4{.fore = orange_selimp4, .transparent = true, .word_wrap = true};
constexpr ui::Style choix_selimp4{.back = peche_selimp4, .alignment = ui::vbCenter, .border_style = 1};

const std::vector<ControlDef>& table_selimp4() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    v.insert(v.end(), {
        {"Label1", 0, Kind::label, 840, 870, 13605, 375, "Installation brelun standardisée", {"Arial", 14.25}, "",
         {.back = peche_selimp4, .alignment = ui::vbCenter}},
        {"Image1", 0, Kind::image, 1080, 1800, 1635, 1680, "", {}, "", {.stretch = true}},
        {"Shape4", 0, Kind::shape, 4500, 1800, 2055, 1785, "", {}, "",
         {.border_style = 3, .transparent = true, .shape = ui::vbShapeRoundedRectangle, .border_colour = orange_selimp4}},
        {"Image3", 0, Kind::image, 4950, 2070, 1200, 855, "", {}, "", {.stretch = true}},
        {"Label11", 0, Kind::label, 4950, 3030, 1200, 300, "80 mm", {}, "", {.alignment = ui::vbCenter, .transparent = true}},
        {"Label2", 0, Kind::label, 990, 3990, 5565, 1545,
         "Si vous utilisez une imprimante ticket connectée en usb, avec des rouleaux de 80 mm, cette imprimante "
         "apparait-elle dans la liste de droite ?",
         {"Arial", 14.25}, "", {.fore = orange_selimp4, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
        {"Line2", 0, Kind::line, 2160, 8040, 2160, 9060, "", {}, "", {.border_style = 3, .border_colour = ui::rgb(255, 0, 0)}},
        {"Line1", 0, Kind::line, 5250, 7830, 5250, 9060, "", {}, "", {.border_style = 3, .border_colour = ui::rgb(255, 0, 0)}},
        {"Label4", 0, Kind::label, 1470, 5910, 1485, 645, "OUI", {"Arial", 24}, "", choix_selimp4},
        {"Label3", 0, Kind::label, 930, 6840, 2475, 1365,
         "Cliquez sur l'imprimante dans la lliste puis sur le bouton 'édition' ci-dessous", {}, "", libre_selimp4},
        {"Label6", 0, Kind::label, 4590, 5910, 1485, 645, "NON", {"Arial", 24}, "", choix_selimp4},
        {"Label5", 0, Kind::label, 4050, 6840, 2475, 975, "Cliquez sur le bouton 'Suite' pour continuer le paramétrage",
         {}, "", libre_selimp4},
        {"combo4", 0, Kind::list_box, 7950, 1920, 5925, 7320, "", {"Arial", 14.25}},
        {"Label7", 0, Kind::label, 7950, 9420, 5955, 975,
         "Si votre imprimante n'apparait pas dans cette liste, c'est peut être une imprimante série ou que le driver "
         "n'est pas installé, cliquez sur le bouton 'Suite'.",
         {}, "", {.fore = orange_selimp4, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
    });
    // Edition stands under OUI and Suite under NON (left 1590 against 1470, 4710 against 4590),
    // because the texts above them send the user to the button below.
    bouton_prog::ajoute_place_bouton(v, 1, 1590, 9180);
    bouton_prog::ajoute_place_bouton(v, 0, 4710, 9180);
    return v;
  }();
  return t;
}

// Prints the non-blank lines of records `de` to `a` of the graphic header file, each in its own
// font and centred, from height y down; y ends under the last one.
void imprime_lignes_selimp4(print::Printer& p, int de, int a, double& y) {
  recfile::File& f = GESENTE::fichier_entete_graphique();
  for (int n = de; n <= a; ++n) {
    // Stops quietly when the file is not open or is shorter than `a`, so a missing header still
    // gives a ticket with its box.
    if (!f.is_open() || n > f.count()) return;
    const enr_entete_document r = enr_entete_document::read(f, n);
    const std::string texte = txt::trim(r.texte);
    // A blank record takes no height: the following line moves up and y stays.
    if (texte.empty()) continue;
    // A blank font name or a size of 0 keeps what the previous line set, whereas bold, italic and
    // underline are set again for each printed line.
    if (!txt::trim(r.police).empty()) p.set_font_name(txt::trim(r.police));
    if (r.taille > 0) p.set_font_size(r.taille);
    p.set_font_bold(r.gras != 0);
    p.set_font_italic(r.italique != 0);
    p.set_font_underline(r.souligne != 0);
    // The width is measured after the font is set, since it depends on it: a text 1000 wide starts
    // at 2150 - 500 = 1650.
    p.set_current_x(centre_selimp4 - p.text_width(texte) / 2);
    p.set_current_y(y);
    p.print(texte, false);
    // y is a reference, so the caller's box starts right under the last line printed.
    y += p.text_height(texte);
  }
}

}  // namespace

selimp4::selimp4() : ui::Form("selimp4") {
  set_caption("Installation brelun standardisée");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font(ui::Font{"Arial", 12});
  apply(table_selimp4());
  bt_prog.on_click = [this](int i) { bouton(i); };
  // The three control arrays of a button pass the same index to bouton, so each part of it
  // responds alike.
  im_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void selimp4::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([&] { Image1.set_picture(images::charge_image("kq_img_083.gif")); });
  etapes::etape([&] { Image3.set_picture(images::charge_image(images::nom_image_numerotee(8))); });
  for (const char* b : {"000:128:Suite", "001:000:Edition"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([&] {
    // Rows keep the order of g.liste_imprimantes, because teste_imprimante passes the row index
    // and not the name to selectionne_position; sorting or filtering them here would choose
    // another printer.
    choix_printer::liste_imprimantes();
    combo4.clear();
    for (const std::string& nom : g.liste_imprimantes) combo4.add_item(nom);
  });
}

void selimp4::passe_suite() {
  m_switchi::ecrit_switch(160, 0);
  // The page stays open when the save fails, so the user can press Suite again.
  if (!m_switchi::sauve_switchs()) {
    boite_message::message("Le choix des tickets non graphiques n'a pas pu être enregistré (switch63.wdo).");
    return;
  }
  unload();
}

void selimp4::teste_imprimante() {
  const int choisie = combo4.list_index();
  if (choisie < 0 || txt::trim(combo4.text()).empty()) {
    boite_message::message("Vous devez sélectionner une imprimante !");
    return;
  }
  const std::string nom = combo4.text();
  etapes::etape([&] { GESENTE::ouvre_entete_graphique(); });
  etapes::etape([&] { choix_printer::selectionne_position(choisie); });
  // Taken after the selection, so that p is the printer just chosen.
  print::Printer& p = print::current();
  double y = 0;
  etapes::etape([&] { imprime_lignes_selimp4(p, 2, 9, y); });
  p.box(boite_gauche_selimp4, y, boite_droite_selimp4, y + boite_hauteur_selimp4, 1);
  y += boite_hauteur_selimp4;
  etapes::etape([&] { imprime_lignes_selimp4(p, 10, 17, y); });
  if (!p.end_doc()) {
    boite_message::message("Le ticket d'essai n'a pas pu être imprimé sur « " + nom + " » : " + p.error());
    return;
  }
  // A successful end_doc is not taken as proof of a printed ticket; only reply 6 to this question
  // leads to the save.
  boite_message::message("ON|Le ticket s'est-il imprimé ?", 4);
  if (g.msg_reponse != 6) {
    boite_message::message(
        "Essayez une autre imprimante ou cliquez sur le bouton 'Suite' pour une aide au paramètrage.");
    return;
  }
  // On failure the settings already written remain; a new confirmed test writes them all again.
  if (!enregistre_imprimante(nom)) {
    boite_message::message("Les réglages de l'imprimante « " + nom +
                           " » n'ont pas pu être tous enregistrés : vérifiez les fichiers du dossier, puis refaites le "
                           "test.");
    return;
  }
  fin_programme::termine();
  // The tool ends here: the start menu that showed this page must not come back.
  outil::termine(false);
  unload();
}

bool selimp4::enregistre_imprimante(const std::string& nom) {
  bool ok = reglages_poste::ecrit(697, txt::pad_right("9", 9) + ":0");
  // Each write stands left of && so that it runs even after an earlier failure; ok only gathers
  // the results.
  ok = reglages_poste::ecrit(81, "") && ok;
  // For port 3 the text is "00 3 ".
  ok = reglages_poste::ecrit(70, "00 " + std::to_string(g.ticket_port_com) + " ") && ok;
  for (int n = 700; n <= 711; ++n) ok = reglages_poste::ecrit(n, "") && ok;
  // Records 66 and 20 go to the parameter file whatever the post, whereas reglages_poste::ecrit
  // chooses its file from g.canal_peripheriques. The pair "0" and "-1" is what selimp1 stores for
  // no invoice and a receipt at each sale.
  ok = CAIS_INI::ecrit_parametre(66, "0") && ok;
  ok = CAIS_INI::ecrit_parametre(20, "-1") && ok;
  ok = reglages_poste::ecrit(24, "") && ok;
  ok = reglages_poste::ecrit(84, "0") && ok;
  ok = reglages_poste::ecrit(22, "5") && ok;
  // Changed in memory first, then saved once for all three.
  for (int s : {44, 55, 160}) m_switchi::ecrit_switch(s, 1);
  ok = m_switchi::sauve_switchs() && ok;
  ok = ::Module1::ecrit_reglage_local("IMP_DEF_FACT", nom) && ok;
  ok = CAISSE::ecrit_parametre_local(choix_printer::fiche_activation, "1") && ok;
  return ok;
}

void selimp4::bouton(int i) {
  if (i == 0) passe_suite();
  else if (i == 1) teste_imprimante();
}

}  // namespace printer_setup
