/*
 * Sets up the kitchen printer on the field layout inherited from FormeReglages. Loading opens the
 * page's settings file, prepares it on first use and fills the boxes; from there the user edits,
 * takes the preset or prints a test, all without touching the file. The boxes are written back
 * only on leaving, when the page also records in the post's local file whether a separate kitchen
 * printer is used.
 */
#include "printer_setup/qzi_sei2.h"

#include <vector>

#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/printers/Module2222.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "printer_setup/Form1.h"

namespace printer_setup {

namespace {

// The kitchen printer's settings, which the page reads and writes.
const recfile::Declaration fichiers_qzi_sei2{qzi_sei2::nom_fichier};

using ui::Kind;
namespace it = imprimante_ticket;
using etapes::etape;

// Built on the first call and kept for later loads. The shared fields come first, then the page's
// title, preset button and two button places.
const std::vector<ui::ControlDef>& table_qzi_sei2() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    FormeReglages::ajoute_champs(v, -30, "Logiciel de caisse");
    v.push_back({"Label7", 0, Kind::label, 8340, 2610, 6735, 885, "Imprimante Cuisine", {"Arial", 24, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"Command3", 0, Kind::button, 8280, 6870, 6765, 435,
                 "Imprimante Standard Compatible EPSON sur port Série", {"Arial", 12}, "",
                 {.back = ui::rgb(192, 255, 255)}});
    bouton_prog::ajoute_place_bouton(v, 1, 12630, 9510);
    bouton_prog::ajoute_place_bouton(v, 0, 14010, 9510);
    return v;
  }();
  return t;
}

}  // namespace

qzi_sei2::qzi_sei2() : FormeReglages("qzi_sei2") {}

void qzi_sei2::load() {
  set_caption("Imprimante Cuisine");
  set_border_style(1);
  set_back_colour(ui::rgb(255, 255, 255));
  apply(table_qzi_sei2());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Command3.on_click = [this] { Command3_Click(); };
  Combo1.set_style(2);

  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_024.gif")); });
  etape([&] {
    for (const char* b : {"000:108:Fin", "001:099:Imprimer"}) bouton_prog::affiche_bouton_prog(*this, b);
  });
  remplit_accents();
  etape([&] {
    // The parameter file and any earlier opening of this page's file are closed before the file is
    // opened.
    CAIS_INI::ferme_parametres();
    fichier_.close();
    if (!fichier_.open(fichier_programme(nom_fichier), 20)) return;
    // Record 1 marks a prepared file. Without the mark, it is written and records 2 to fiches are
    // blanked; on the next load the mark is found and the stored values stay.
    if (txt::starts_with(fichier_.read(1), "#INIT#")) return;
    fichier_.write(1, "#INIT#");
    for (int n = 2; n <= fiches; ++n) fichier_.write(n, "");
  });
  charge_champs([this](int n) { return cp1252::decode(fichier_.read(n)); });
}

void qzi_sei2::bouton(int i) {
  if (i == 0) quitte_parametrage();
  if (i == 1) imprime_test_cuisine();
}

// Fills the boxes only; nothing is stored until the page is left. Each call writes consecutive
// boxes from its first index, so the set starting at 20 goes into Text8(20), (21) and (22).
void qzi_sei2::Command3_Click() {
  auto remplit = [](ui::ControlArray<ui::TextBox>& a, int premier, std::initializer_list<const char*> valeurs) {
    int i = premier;
    for (const char* v : valeurs) a[i++].set_text(v);
  };
  remplit(Text2, 0, {"027", "064"});
  remplit(Text6, 0, {"9600", "n", "8", "1"});
  remplit(Text8, 0, {"027", "116", "016"});
  remplit(Text8, 10, {"027", "069", "001"});
  remplit(Text8, 20, {"027", "069", "000"});
  remplit(Text2, 5, {"029", "086", "048"});
  remplit(Text8, 30, {"027", "045", "049"});
  remplit(Text8, 40, {"027", "045", "048"});
  Text111.set_text("4");
  Text4.set_text("5");
}

void qzi_sei2::imprime_test_cuisine() {
  g.mode_accents_cuisine = static_cast<int16_t>(mode_accents());
  ControleSerie& port = ressources().MSCuisine;
  // The kitchen line sender converts and adds its own line feed; it writes on MSCuisine.
  imprime_ticket(it::compose_cuisine(valeurs_ticket()), port, [&port](std::string& texte) {
    // The kitchen sender's outcome is judged by the port: it must be open before the line, and a
    // port found closed afterwards counts as a failed line.
    if (!port.port_open()) return false;
    Module2222::envoie_ligne_cuisine_brute(texte);
    return port.port_open();
  });
}


bool qzi_sei2::enregistre_parametres() {
  bool ok = fichier_.is_open();
  // ok starts false when the file isn't open and can't become true again. The write stands before
  // "&& ok", so after one failed record the following ones are still tried.
  enregistre_champs([this](int n) { return cp1252::decode(fichier_.read(n)); },
                    [this, &ok](int n, const std::string& v) { ok = fichier_.write(n, cp1252::encode(v)) && ok; });
  if (!ok)
    boite_message::message(std::string("Les réglages de l'imprimante cuisine n'ont pas pu être enregistrés dans ") +
                           nom_fichier + " : " + (fichier_.error().empty() ? "fichier non ouvert" : fichier_.error()) +
                           ". Vérifiez le dossier du programme.");
  return ok;
}

bool qzi_sei2::ouvre_ind_poste() {
  // Closed first so that the file is opened afresh, whether or not it was open already.
  CAISSE::ferme_fichier_local();
  return CAISSE::ouvre_fichier_local();
}

// Each step must succeed before the next: save the boxes, open the local file, ask, write
// parameter 25 as "1" for yes or "0" otherwise. Any failure returns with the page still open, so
// the user's entries stay on screen and leaving can be tried again.
void qzi_sei2::quitte_parametrage() {
  if (!enregistre_parametres()) return;
  if (!ouvre_ind_poste()) {
    boite_message::message(std::string("Le fichier ") + CAISSE::nom_fichier_local +
                           " ne peut pas être ouvert : le choix de l'imprimante cuisine n'est pas enregistré.");
    return;
  }
  boite_message::message("Utilisez vous une imprimante en cuisine indépendante ?", 4);
  if (!CAISSE::ecrit_parametre_local(25, g.msg_reponse == 6 ? "1" : "0")) {
    boite_message::message(std::string("Le fichier ") + CAISSE::nom_fichier_local +
                           " ne peut pas être écrit : le choix de l'imprimante cuisine n'est pas enregistré.");
    return;
  }
  CAISSE::ferme_fichier_local();
  fichier_.close();
  // Form1 is shown before this page unloads, so the tool still has a screen when it goes.
  ui::the<Form1>().show();
  unload();
}

}  // namespace printer_setup
