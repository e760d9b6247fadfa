/*
 * Lays out a full-screen page of eight peripheral zones from one compile-time control table and
 * turns clicks into set-up actions. Four zones go through demande_qzi_serie, which leaves a
 * request in the local parameter file before lance starts the tool by way of the replaceable
 * lanceur. The cheque zone and the touch check box instead change a global and store the matching
 * parameter. While the assistant is running, Timer1 also leads to an offer to set up the printer.
 * The end button reloads the peripheral settings before the page unloads.
 */
#include "common/peripherals/aide_inst.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/demande_cheque.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "platform/sys/sys.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr const char* titre_aide_inst = "Aide à l'installation des Périphériques";
// Record of the local file that carries the request to the tool; the param_ numbers below belong
// to CAIS_INI instead.
constexpr int fiche_demande_aide_inst = 195;
constexpr int param_cheques_aide_inst = 23;
constexpr int param_tactile_aide_inst = 42;
constexpr int param_balance_aide_inst = 1913;

// Fixed content of one zone. An empty image name means that the zone gets no picture.
struct ZoneAideInst {
  const char* titre;
  const char* texte;
  const char* image;
};
// Indexed by aide_inst::Zone, so the entries must stay in the order of that enum. A missing entry
// would still compile but hold null pointers, and load dereferences image.
constexpr std::array<ZoneAideInst, aide_inst::nombre_zones> zones_aide_inst = {{
    {"Imprimante Ticket",
     "Connectée en USB ou sur port série  c'est l'imprimante principale de votre caisse Permet en général la "
     "connexion d'un tiroir caisse.",
     "kq_img_008.gif"},
    {"Afficheur", "Connecté en série ou Usb/série pour afficher les prix", "kq_img_009.gif"},
    {"Ecran Tactile", "L'écran tactile est paramétré par Windows.", "kq_img_011.gif"},
    {"Codes-Barres",
     "Connectée sur le port clavier ou USB il ne necessite pas de parametrage particulier, il permet de lire les "
     "codes barres pour les ventes, les cartes clients, l'identification des vendeurs.",
     "kq_img_012.gif"},
    {"Tiroir Caisse indépendant",
     "Connecté sur une interface série indépendante ou sur une interface usb/série.", "kq_img_010.gif"},
    {"Impression des Chèques", "Impression des chèques sur une imprimante standard A4 laser ou jet d'encre",
     "kq_img_013.gif"},
    {"Etiquetteuses",
     "Imprimante dédiée à l'impression des étiquettes avec ou sans codes-barres connectées en usb ",
     "kq_img_117.gif"},
    {"Balance",
     "(  Important : Réservé aux pays ne necessitant pas de certifications, Utilisation interdite en France)", ""},
}};

// Four zones a row, two rows, across the work area.
constexpr int zone_largeur_aide_inst = 3480, zone_hauteur_aide_inst = 3900, zone_pas_x_aide_inst = 3720;
// One top per row: with two tops and four columns, a ninth zone would index past the end of this
// array.
constexpr int zone_gauche_aide_inst = 360, zone_haut_aide_inst[] = {1200, 5700};

// Column is z % 4 and row is z / 4. For cheques (5) that is column 1, row 1, so left 360 + 3720 =
// 4080 and top 5700.
constexpr int gauche_zone_aide_inst(int z) { return zone_gauche_aide_inst + (z % 4) * zone_pas_x_aide_inst; }
constexpr int haut_zone_aide_inst(int z) { return zone_haut_aide_inst[z / 4]; }

constexpr ui::Style libre_aide_inst{.transparent = true, .word_wrap = true};
constexpr ui::Style cadre_style_aide_inst{
    .shape = ui::vbShapeRectangle, .border_colour = ui::rgb(0, 0, 128), .border_width = 2};
// Scales a picture to the size of its control, so image files of different sizes all fit their
// place.
constexpr ui::Style face_aide_inst{.stretch = true};

constexpr auto ecran_aide_inst = [] {
  // The size must match the entries added below: 3 labels, 5 controls for each zone, the drawer
  // warning, 2 for the check box, 3 for the button and the timer, 50 in all. One entry too many
  // stops the compilation, because the table is evaluated as a constant; one too few leaves a
  // blank definition at the end.
  std::array<ControlDef, 3 + 5 * aide_inst::nombre_zones + 1 + 2 + 3 + 1> t{};
  size_t n = 0;
  t[n++] = {"Label1", 0, Kind::label, 360, 420, 14640, 555, titre_aide_inst, {"Arial", 18, true}, "",
            {.alignment = ui::vbCenter, .transparent = true}};
  t[n++] = {"Label2", 0, Kind::label, 360, 5190, 14640, 420, "Cliquez sur le périphérique choisi",
            {"Arial", 14.25, true}, "", {.alignment = ui::vbCenter, .transparent = true}};
  t[n++] = {"Label3", 0, Kind::label, 5040, 9900, 8280, 735,
            "Vous pourrez revenir à ce module plus tard pour affiner vos reglages, cliquez pour continuer",
            {"Arial", 11.25, true}, "", {.alignment = ui::vbRightJustify, .transparent = true, .word_wrap = true}};
  for (int z = 0; z < aide_inst::nombre_zones; ++z) {
    const int x = gauche_zone_aide_inst(z), y = haut_zone_aide_inst(z);
    // The controls of a zone all take z as their index, which lets load hide a zone and the click
    // handler identify it by one number.
    t[n++] = {"cadre", z, Kind::shape, x, y, zone_largeur_aide_inst, zone_hauteur_aide_inst, "", {}, "",
              cadre_style_aide_inst};
    t[n++] = {"image_zone", z, Kind::image, x + 120, y + 120, 960, 960, "", {}, "", face_aide_inst};
    t[n++] = {"titre_zone", z, Kind::label, x + 1200, y + 180, 2160, 840, zones_aide_inst[z].titre,
              {"Arial", 12, true}, "", libre_aide_inst};
    t[n++] = {"texte_zone", z, Kind::label, x + 120, y + 1200, 3240, 1860, zones_aide_inst[z].texte,
              {"Arial", 9.75, false}, "", libre_aide_inst};
  }
  // Sits in the lower part of the drawer zone: tiroir is 4, so column 0 and row 1 put it at 480,
  // 8820.
  t[n++] = {"attention", 0, Kind::label, gauche_zone_aide_inst(aide_inst::tiroir) + 120,
            haut_zone_aide_inst(aide_inst::tiroir) + 3120, 3240, 660, "Lorsqu'il n'est pas connecté sur l'imprimante",
            {"Arial", 9.75, true}, "", {.fore = ui::rgb(255, 0, 0), .transparent = true, .word_wrap = true}};
  // The click areas lie over each zone; the touch zone's check box comes in front of its own.
  for (int z = 0; z < aide_inst::nombre_zones; ++z)
    t[n++] = {"zone", z, Kind::label, gauche_zone_aide_inst(z), haut_zone_aide_inst(z), zone_largeur_aide_inst,
              zone_hauteur_aide_inst, "", {}, "", {.transparent = true}};
  t[n++] = {"coche", 0, Kind::image, gauche_zone_aide_inst(aide_inst::tactile) + 240,
            haut_zone_aide_inst(aide_inst::tactile) + 3180, 360, 360, "", {}, "", face_aide_inst};
  t[n++] = {"lb_tactile", 0, Kind::label, gauche_zone_aide_inst(aide_inst::tactile) + 720,
            haut_zone_aide_inst(aide_inst::tactile) + 3210, 2640, 330, "Mode écran Tactile ", {"Arial", 11.25, true},
            "", {.transparent = true}};
  // Button face, icon and caption overlap in one place; the constructor gives all three the same
  // handler, so a click on any of them counts.
  t[n++] = {"bt_prog", 0, Kind::image, 13530, 9720, 1095, 1095, "", {}, "", face_aide_inst};
  t[n++] = {"im_prog", 0, Kind::image, 13830, 9810, 495, 495, "", {}, "", face_aide_inst};
  t[n++] = {"li_prog", 0, Kind::label, 13560, 10410, 1035, 255, "", {"Arial", 9.75, true}, "",
            {.alignment = ui::vbCenter, .transparent = true}};
  // load gives the timer an interval only while the assistant is running.
  t[n++] = {"Timer1", 0, Kind::timer, 0, 0, 0, 0};
  return t;
}();

void message_aide_inst(const std::string& texte) { boite_message::message(texte); }

}  // namespace

// Returns a reference to one static function object, so assigning to the result changes the
// launcher for every later call of lance.
std::function<bool(const std::string&)>& aide_inst::lanceur() {
  static std::function<bool(const std::string&)> l = [](const std::string& programme) {
    return sys::start_program(programme, {}, g.chemin_programme) >= 0;
  };
  return l;
}

aide_inst::aide_inst() : ui::Form("aide_inst") {
  set_caption(titre_aide_inst);
  set_border_style(0);
  apply(ecran_aide_inst);
  auto clic = [this](int z) { zone_Click(z); };
  zone.on_click = clic;
  // The warning text lies inside the drawer zone, so a click on it acts as a click on that zone.
  attention.on_click = [this] { zone_Click(tiroir); };
  coche.on_click = [this] { bascule_tactile(); };
  lb_tactile.on_click = [this] { bascule_tactile(); };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Timer1.on_timer = [this] { propose_imprimante(); };
}

// Fills in what the static table can't know: the check box state, the pictures, whether the
// balance zone is shown and which end button applies.
void aide_inst::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    affiche_coche();
    // Brings the check box and its caption in front of the transparent click area of their zone;
    // behind it, their clicks would go to zone_Click, which does nothing for tactile.
    coche.zorder(0);
    lb_tactile.zorder(0);
  });
  for (int z = 0; z < nombre_zones; ++z)
    if (*zones_aide_inst[z].image) etape([&] { image_zone[z].set_picture(images::charge_image(zones_aide_inst[z].image)); });
  // The balance zone stays visible only when its parameter reads as 1. Its click area is hidden
  // along with the rest, otherwise an apparently empty spot would still start the tool.
  etape([&] {
    if (txt::val(CAIS_INI::lit_parametre(param_balance_aide_inst)) == 1) return;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cadre[balance], &image_zone[balance], &titre_zone[balance],
                                                              &texte_zone[balance], &zone[balance]})
      c->set_visible(false);
  });
  if (g.assistant_en_cours == -1) {
    etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:128:Suite"); });
    // Lets the page appear first; propose_imprimante follows a second later.
    Timer1.set_interval(1000);
  } else {
    etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  }
}

// The ticket zone writes its record like the others instead of starting the tool directly, so a
// request left by an earlier click is replaced.
void aide_inst::zone_Click(int z) {
  switch (z) {
    case ticket: return demande_qzi_serie("");
    case tiroir: return demande_qzi_serie(demande_tiroir);
    case etiquettes: return demande_qzi_serie(demande_etiquettes);
    case balance: return demande_qzi_serie(demande_balance);
    case afficheur: return lance(outil_afficheur);
    case cheques: return question_cheques();
    default: return;  // touch screen and barcode reader: nothing to set up here
  }
}

// Writes the request before starting the tool, and doesn't start it when the file can't be opened
// or written, since it would then act on an older request. The text is padded to 20 characters:
// "#TIRIND#" gets 12 blanks.
void aide_inst::demande_qzi_serie(const char* demande) {
  if (!CAISSE::ouvre_fichier_local() ||
      !CAISSE::ecrit_parametre_local(fiche_demande_aide_inst, txt::pad_right(demande, 20))) {
    message_aide_inst("La demande pour le programme de réglage des imprimantes n'a pas pu être écrite dans le "
                      "fichier des paramètres du poste.");
    return;
  }
  lance(outil_imprimante);
}

// An empty launcher is handled like a failed start: the user gets the same message and nothing is
// thrown.
void aide_inst::lance(const char* programme) {
  const auto& l = lanceur();
  if (l && l(programme)) return;
  message_aide_inst(std::string("Le programme ") + programme + " n'a pas pu être lancé : vérifiez qu'il est installé "
                    "avec le logiciel de caisse.");
}

void aide_inst::question_cheques() {
  boite_message::message(
      "ON|Voulez vous imprimer les cheques sur votre imprimante par défaut (Autre que l'imprimante ticket) lors d'un "
      "reglement par chèque ?",
      4);
  // Any answer other than 6 counts as a refusal.
  const bool oui = g.msg_reponse == 6;
  // The global and the stored parameter change together, so the running program and its next start
  // agree.
  g.impression_cheque = oui ? 1 : 0;
  CAIS_INI::ecrit_parametre(param_cheques_aide_inst, oui ? "1" : "0");
  if (!oui) return;
  // A test print is asked for only after a yes; an empty text means that it was handed over, and
  // anything else is the message to show.
  if (const std::string erreur = demande_cheque::essai_reglage(); !erreur.empty()) message_aide_inst(erreur);
}

// Switches between 0 and -1, any non-zero value going back to 0. The new value is stored before
// the box is redrawn from it.
void aide_inst::bascule_tactile() {
  g.mode_tactile = g.mode_tactile == 0 ? -1 : 0;
  CAIS_INI::ecrit_parametre(param_tactile_aide_inst, std::to_string(g.mode_tactile));
  affiche_coche();
}

// Picture 1 stands for -1 and picture 0 for any other value. Both load and bascule_tactile call
// this, so the box follows g.mode_tactile.
void aide_inst::affiche_coche() { coche.set_picture(ressources().oui[g.mode_tactile == -1 ? 1 : 0].picture()); }

void aide_inst::propose_imprimante() {
  // Stops the timer before the question opens, so the offer is made once and can't come up again
  // while the box waits for its answer.
  Timer1.set_interval(0);
  boite_message::message("ON|Voulez vous parametrer votre imprimante maintenant ?", 4);
  if (g.msg_reponse == 6) lance(outil_imprimante);
}

// Reloads printer roles and peripheral parameters before closing, so the program picks up what the
// tools wrote while the page was open.
void aide_inst::bt_prog_Click(int index) {
  if (index != 0) return;
  etape([] { choix_printer::charge_roles_imprimantes(); });
  etape([] { TIROIR::charge_parametres_peripheriques(); });
  unload();
}
