/*
 * Shows the tool's main menu and decides at start whether it is needed at all. load builds the
 * screen, checks the data folder, opens the settings files and then calls sert_demande. That
 * method either serves a page requested by the till and ends the tool, or offers the printer
 * choice selimp4 and leaves the menu on screen. Buttons, their captions and the transparent zones
 * all lead to bt_prog_Click, where the index chooses the page. ouvre_fichiers must come before
 * sert_demande, which reads the request from the local file.
 */
#include "printer_setup/menuimp.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/form97.h"
#include "common/peripherals/TIROIR.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/fichiers_magasin.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "printer_setup/Form1.h"
#include "printer_setup/Param_seriel.h"
#include "printer_setup/etiqqq.h"
#include "printer_setup/outil.h"
#include "printer_setup/selimp1.h"
#include "printer_setup/selimp4.h"
#include "printer_setup/tirrro.h"

namespace printer_setup {

namespace {

// The post's peripherals, which the menu opens for a numbered post.
const recfile::Declaration fichiers_menuimp{TIROIR::nom_fichier_peripheriques};

using ui::Kind;

// Record of the local file where the till's request is read; sert_demande blanks it once it has
// recognised the request.
constexpr int fiche_demande = 195;
constexpr ui::FontDef kTitreMenuimp{"Arial", 15.75, true};
constexpr ui::FontDef kZoneMenuimp{"Arial", 14.25, true};
constexpr ui::FontDef kTexteMenuimp{"Arial", 9.75};
constexpr ui::Style kLibreMenuimp{.transparent = true, .word_wrap = true};
constexpr ui::Style kCadreMenuimp{.shape = 4, .border_colour = ui::rgb(0, 0, 128), .border_width = 2};

const std::vector<ui::ControlDef>& table_menuimp() {
  // Built on the first call and kept, so the returned reference stays valid each time the form is
  // loaded.
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    // The eight ccb images share one place and size here; load calls the skin frame code after
    // applying the table.
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}});
    const std::vector<ui::ControlDef> corps = {
        {"Label1", 0, Kind::label, 720, 600, 11000, 495, "Paramétrage de votre imprimante principale", kTitreMenuimp, "",
         kLibreMenuimp},
        {"Image8", 0, Kind::image, 13200, 600, 1455, 1215, "", {}, "", {.stretch = true}},
        {"Shape1", 0, Kind::shape, 720, 1920, 4800, 7320, "", {}, "", kCadreMenuimp},
        {"Label2", 0, Kind::label, 960, 2100, 4320, 375, "Installation Brelun", kZoneMenuimp, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"Image1", 0, Kind::image, 1920, 2640, 2400, 2040, "", {}, "", {.stretch = true}},
        {"Label3", 0, Kind::label, 960, 4860, 4320, 1320,
         "Cliquez sur 'Installation Brelun' ou 'Installation Technique', vous pourrez revenir à ce parametrage "
         "ultérieurement.",
         kTexteMenuimp, "", kLibreMenuimp},
        {"Label4", 0, Kind::label, 960, 6300, 4320, 1080,
         "Installation assistée, en quelques clicks vous installerez votre imprimante ticket ou normale",
         {"Arial", 9.75, true}, "", kLibreMenuimp},
        {"Shape1", 1, Kind::shape, 5760, 1920, 4800, 3840, "", {}, "", kCadreMenuimp},
        {"Label5", 0, Kind::label, 6000, 2100, 4320, 375, "Installation Technique", kZoneMenuimp, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"Image3", 0, Kind::image, 6120, 2640, 1935, 1575, "", {}, "", {.stretch = true}},
        {"Label6", 0, Kind::label, 8160, 2640, 2280, 1575, "Installation en mode 'Expert', parametrage technique",
         kTexteMenuimp, "", kLibreMenuimp},
        {"Shape1", 2, Kind::shape, 5760, 6000, 4800, 3240, "", {}, "", kCadreMenuimp},
        {"Label9", 0, Kind::label, 6000, 6180, 4320, 375, "Tester les ports série", kZoneMenuimp, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"Label10", 0, Kind::label, 6000, 6720, 4320, 735, "Tester les ports série de votre poste", kTexteMenuimp, "",
         kLibreMenuimp},
        {"Label11", 0, Kind::label, 11040, 1920, 3720, 375, "Imprimante Ticket", kZoneMenuimp, "", kLibreMenuimp},
        {"Image6", 0, Kind::image, 11040, 2400, 1335, 1095, "", {}, "", {.stretch = true}},
        {"Label12", 0, Kind::label, 11040, 3600, 3720, 1095,
         "Toute imprimante utilisant des tickets thermiques ou papier d'une largeur standard de 50 à 80 mm",
         kTexteMenuimp, "", kLibreMenuimp},
        {"Label13", 0, Kind::label, 11040, 4920, 3720, 375, "Autres Imprimantes", kZoneMenuimp, "", kLibreMenuimp},
        {"Image7", 0, Kind::image, 11040, 5400, 1335, 1095, "", {}, "", {.stretch = true}},
        {"Label16", 0, Kind::label, 11040, 6600, 3720, 1335,
         "Toute imprimante classique laser ou jet d'encre permettant d'imprimer des tickets/factures du format 1/3 au "
         "format A4.",
         kTexteMenuimp, "", kLibreMenuimp},
        {"Label17", 0, Kind::label, 10680, 9480, 2760, 735, "Sortie sans modification", kTexteMenuimp, "",
         {.alignment = ui::vbRightJustify, .transparent = true, .word_wrap = true}},
        {"Label14", 0, Kind::label, 720, 9720, 6000, 375, "", {"Arial", 11.25, true}, "",
         {.fore = ui::rgb(255, 255, 255), .back = ui::rgb(192, 0, 0), .alignment = ui::vbCenter}},
        // Transparent click zones over the three areas, in front of their texts and pictures.
        {"Label8", 0, Kind::label, 720, 1920, 4800, 5520, "", {}, "", {.transparent = true}},
        {"Label7", 0, Kind::label, 5760, 1920, 4800, 2640, "", {}, "", {.transparent = true}},
        {"Label15", 0, Kind::label, 5760, 6000, 4800, 1680, "", {}, "", {.transparent = true}},
    };
    v.insert(v.end(), corps.begin(), corps.end());
    // The buttons come after the click zones, as the zones come after the texts they cover. Button
    // 2 at 4500 starts inside Label7's zone, which ends at 1920 + 2640 = 4560, so this order
    // matters there. Buttons 3 and 1 at 7800 lie below their zones, which end at 7440 and 7680.
    bouton_prog::ajoute_place_bouton(v, 3, 2572, 7800);
    bouton_prog::ajoute_place_bouton(v, 2, 7612, 4500);
    bouton_prog::ajoute_place_bouton(v, 1, 7612, 7800);
    // Inside the skin frame, which takes the right edge of the work area.
    bouton_prog::ajoute_place_bouton(v, 0, 13560, 9480);
    return v;
  }();
  return t;
}

using etapes::etape;

}  // namespace

// Only gives the form its name; controls, captions and click handlers are set in load.
menuimp::menuimp() : ui::Form("menuimp") {}

void menuimp::quitte_outil() { outil::termine(); }

void menuimp::ignore_menu() {}

void menuimp::load() {
  set_caption("Paramétrage de votre imprimante principale");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  // The table is applied before the handlers are set and before the pictures and captions are
  // filled in further down.
  apply(table_menuimp());
  // Button and caption pass on the same index, so a click on either has the same effect.
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  // Each zone stands for the button of its area: Label8 for 3, Label7 for 2 and Label15 for 1. The
  // numbers must follow the cases of bt_prog_Click.
  Label8.on_click = [this] { bt_prog_Click(3); };
  Label7.on_click = [this] { bt_prog_Click(2); };
  Label15.on_click = [this] { bt_prog_Click(1); };

  etape([&] {
    gesecra::plein_ecran(*this);
    X_CAIS_22::place_cadre_habillage(*this);
  });
  // The till's own checks before the tool reads or writes the data folder's settings: a folder
  // whose locks stay on this post, a damaged parameter file, stop it with the till's message; so
  // does a damage of another file its screens open (recfile::Declaration), told as the till tells it.
  std::string refus = CAISSE::refus_dossier_donnees();
  // The declared files are checked only when the folder itself was accepted. Their messages are
  // joined with a blank line between them, so the user sees all the damage in one box.
  if (refus.empty())
    for (const std::string& r : fichiers_magasin::controle_declares()) refus += (refus.empty() ? "" : "\r\n\r\n") + r;
  // Returning here keeps ouvre_fichiers from running, so a refused folder has none of its settings
  // files opened by the menu. The message comes first, then the menu is hidden and the tool ended.
  if (!refus.empty()) {
    boite_message::message(refus);
    hide();
    outil::termine(false);
    return;
  }
  // The files are opened before the buttons are drawn and the request is served, as the station
  // label and the request both come from this step.
  ouvre_fichiers();
  etape([] { bouton_prog::applique_habillage(); });
  etape([&] {
    Image1.set_picture(images::charge_image("kq_img_068.gif"));
    Image3.set_picture(images::charge_image("kq_img_069.gif"));
    Image7.set_picture(images::charge_image("kq_img_070.gif"));
    Image6.set_picture(images::charge_image("kq_img_008.gif"));
    Image8.set_picture(images::charge_image("kq_img_116.gif"));
  });
  etape([&] {
    // The first number of each text is the button index used in bt_prog_Click: 0 ends the tool, 1
    // opens the serial page, 2 the expert form and 3 the assisted installation.
    for (const char* b : {"000:108:Fin", "001:000:Série", "002:049:Expert", "003:124:Valider"})
      bouton_prog::affiche_bouton_prog(*this, b);
  });
  // Comes last because it may show a modal page or end the tool, and the menu has to be complete
  // by then.
  sert_demande();
}

// Steps 2 to 5: the per-post file, the switches, the station and its settings file, the
// parameter file (opened after the post's file, so that a new post's file copies nothing).
void menuimp::ouvre_fichiers() {
  // The local file is opened first; sert_demande later reads and blanks its request record there.
  etape([] { CAISSE::ouvre_fichier_local(); });
  etape([] { m_switchi::charge_switchs(); });
  etape([&] {
    g.num_poste = outil::lit_station();
    // Station 0 keeps its peripherals in the parameter file. Any other station has a file of its
    // own, and the channel number tells later code which of the two to use.
    if (g.num_poste == 0) {
      g.canal_peripheriques = outil::canal_parametres;
    } else {
      // The parameter file is closed before the post's own file is opened, and the last step opens
      // it again.
      CAIS_INI::ferme_parametres();
      TIROIR::ouvre_fichier_peripheriques();
      g.canal_peripheriques = outil::canal_fichier_poste;
    }
    Label14.set_caption(outil::libelle_station());
  });
  etape([] {
    // Runs for each station: closing first means the parameter file is opened afresh, also for
    // station 0, where the step above did not close it.
    CAIS_INI::ferme_parametres();
    CAIS_INI::ouvre_parametres();
  });
}

void menuimp::sert_demande() {
  std::string demande;
  // The record is padded with blanks, so it is trimmed before the exact comparisons below. Any
  // other text is left in the record, and the tool starts as usual.
  etape([&] { demande = txt::trim(CAISSE::lit_parametre_local(fiche_demande)); });
  const bool tiroir = demande == "#TIRIND#", etiquettes = demande == "#ETIQUE#", balance = demande == "#BALANCE#";
  if (tiroir || etiquettes || balance) {
    // The request is erased before its page is shown, so it is served once and does not come back
    // at the next start. Twenty blanks replace it.
    etape([] { CAISSE::ecrit_parametre_local(fiche_demande, std::string(20, ' ')); });
    if (tiroir) etape([] { ui::the<tirrro>().show_modal(); });
    // A "#BALANCE#" request opens no page here: it is erased like the others and the tool ends.
    if (etiquettes) etape([] { ui::the<etiqqq>().show_modal(); });
    hide();
    outil::termine(false);
    return;
  }
  // Without a request the printer choice is offered at once; being modal, it holds the code here
  // until it is closed.
  etape([] { ui::the<selimp4>().show_modal(); });
  // A confirmed Windows printer ended the tool: the menu stays hidden.
  if (outil::fini()) {
    // Returning here also skips the event pass below.
    hide();
    return;
  }
  // Lets waiting window events run once the modal page is gone, so the menu can be redrawn before
  // load returns.
  ui::do_events();
}

void menuimp::bt_prog_Click(int index) {
  switch (index) {
    case 0: quitte_outil(); break;
    case 1: ui::the<Param_seriel>().show_modal(); break;
    case 2:
      // Form1 is not modal, so the call returns at once and the menu is unloaded behind it. Pages
      // 1 and 3 are modal and return to a menu that is still loaded.
      ui::the<Form1>().show();
      unload();
      break;
    case 3: ui::the<selimp1>().show_modal(); break;
    default: break;
  }
}

}  // namespace printer_setup
