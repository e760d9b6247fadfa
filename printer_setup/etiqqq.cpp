/*
 * Lets the user choose the label printer of this post and switch its use on or off. load fills the
 * printer list, preselects the stored name and reads the switch from the local file. While the
 * page is open, the hidden box Check1 holds the state of the switch and bt_on only shows it as a
 * picture. Nothing is stored until Image2_Click, which writes the name and the switch, closes the
 * local file and unloads the page.
 */
#include "printer_setup/etiqqq.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"

namespace printer_setup {

namespace {

// The post's own settings, where the label printer is kept.
const recfile::Declaration fichiers_etiqqq{::Module1::nom_reglages_locaux};

using ui::ControlDef;
using ui::Kind;

// Key of the printer name among the post's local settings. The on/off switch is kept elsewhere, in
// the local parameter file under the record number below, so a save has to write to both places.
constexpr const char* cle_etiquetteuse_etiqqq = "IMP_ETIQ_DEF";
constexpr int fiche_switch_etiqqq = 140;
constexpr ui::Colour orange_etiqqq = ui::rgb(255, 128, 0);

const std::vector<ControlDef>& table_etiqqq() {
  // The table is built on the first call and then kept, so the reference returned stays valid for
  // later forms.
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    // The loop adds ccb with indexes 0 to 7, all at the same place and size; load then calls the
    // skin frame code for this form.
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    v.insert(v.end(), {
        {"Shape1", 0, Kind::shape, 450, 840, 11085, 555, "", {}, "",
         {.shape = ui::vbShapeRoundedRectangle, .fill_colour = ui::rgb(255, 224, 192),
          .border_colour = ui::rgb(255, 224, 192)}},
        {"Label1", 0, Kind::label, 6000, 960, 5400, 375, "Paramétrage d'une étiquetteuse", {"Arial", 12, true}, "",
         {.alignment = ui::vbRightJustify, .transparent = true}},
        {"Image1", 0, Kind::image, 1290, 480, 1350, 1350, "", {}, "", {.stretch = true}},
        {"Label2", 0, Kind::label, 3390, 1740, 8115, 975,
         "Choisissez dans la liste ci-dessous l'imprimante sur laquelle seront envoyées les étiquettes. Si vous n'avez "
         "pas d'étiquetteuse, les étiquettes seront envoyées sur l'imprimante A4 par défaut.",
         {}, "", {.fore = orange_etiqqq, .alignment = ui::vbRightJustify, .transparent = true, .word_wrap = true}},
        {"Label3", 0, Kind::label, 450, 2880, 3990, 390, " Imprimantes Disponibles", {}, "",
         {.back = ui::rgb(255, 255, 255), .border_style = 1}},
        {"CbPrinters", 0, Kind::combo_box, 4650, 2880, 6855, 390, "", {}, "", {.back = ui::rgb(255, 255, 192)}},
        {"Label5", 0, Kind::label, 4650, 3660, 2640, 840, "Trés Important !", {"Arial", 15.75, true, true}, "",
         {.fore = ui::rgb(192, 0, 0), .transparent = true, .word_wrap = true}},
        {"Label4", 0, Kind::label, 7410, 3660, 4095, 1560,
         "Il est indispensable de bien définir dans le panneau de configuration de votre étiquetteuse, le format des "
         "étiquettes que vous utilisez",
         {}, "", {.fore = orange_etiqqq, .transparent = true, .word_wrap = true}},
        {"Shape2", 0, Kind::shape, 450, 6270, 8235, 975, "", {}, "",
         {.border_style = 3, .transparent = true, .shape = ui::vbShapeRoundedRectangle, .border_colour = orange_etiqqq}},
        {"Label6", 0, Kind::label, 690, 6420, 6480, 720,
         "J'utilise une étiquetteuse, toutes les impressions d'étiquettes seront imprimées à l'imprimante sélectionnée "
         "ci-dessus",
         {}, "", {.fore = orange_etiqqq, .transparent = true, .word_wrap = true}},
        {"bt_on", 0, Kind::image, 7320, 6600, 1125, 300, "", {}, "", {.stretch = true}},
        {"Image2", 0, Kind::image, 10590, 6270, 960, 960, "", {}, "", {.stretch = true}},
        {"Check1", 0, Kind::check_box, 0, 0, 255, 255, "", {}, "", {.visible = false}},
    });
    return v;
  }();
  return t;
}

}  // namespace

etiqqq::etiqqq() : ui::Form("etiqqq") {
  set_caption("Paramétrage d'une étiquetteuse");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font(ui::Font{"Arial", 12});
  move(0, 0, 12165, 7860);
  apply(table_etiqqq());
  bt_on.on_click = [this] { bt_on_Click(); };
  // Check1 is invisible, so the user's clicks come in through bt_on; this handler keeps the
  // picture in step if the box itself raises a click.
  Check1.on_click = [this] { affiche_bouton(); };
  Image2.on_click = [this] { Image2_Click(); };
}

void etiqqq::load() {
  etapes::etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([&] { FORM31::centre_fenetre(*this); });
  etapes::etape([&] { Image1.set_picture(images::charge_image("kq_img_117.gif")); });
  etapes::etape([&] { Image2.set_picture(ressources().Image3.picture()); });
  // Declared outside the steps because one step reads the name and the next compares it with the
  // printers.
  std::string stocke;
  etapes::etape([&] { stocke = ::Module1::lit_reglage_local(cle_etiquetteuse_etiqqq); });
  etapes::etape([&] {
    // The style is set and the old items removed before filling, so that positions in the box
    // match the indexes of noms.
    CbPrinters.set_style(2);
    CbPrinters.clear();
    int choisie = -1;
    const std::vector<std::string> noms = choix_printer::plateforme().imprimantes();
    for (size_t i = 0; i < noms.size(); ++i) {
      CbPrinters.add_item(noms[i]);
      // The comparison is exact, including case. A stored name that is no longer among the
      // printers leaves choisie at -1 and nothing is picked. If a name occurs twice, the later one
      // is picked.
      if (noms[i] == stocke) choisie = static_cast<int>(i);
    }
    if (choisie >= 0) CbPrinters.pick(choisie);
  });
  etapes::etape([&] {
    // The local file has to be open before the record is read. It stays open while the page is
    // shown, and Image2_Click closes it after a successful save.
    CAISSE::ouvre_fichier_local();
    // Any number other than zero counts as on and is brought to 1, so a stored "2" shows as on and
    // is saved again as "1".
    Check1.set_value(txt::val(CAISSE::lit_parametre_local(fiche_switch_etiqqq)) != 0 ? 1 : 0);
  });
  etapes::etape([&] { affiche_bouton(); });
}

void etiqqq::affiche_bouton() {
  // The value is reduced to index 0 or 1, so only the first two pictures of oui are used.
  bt_on.set_picture(ressources().oui[Check1.value() != 0 ? 1 : 0].picture());
}

void etiqqq::bt_on_Click() {
  // The state changes before the picture is drawn, since affiche_bouton reads it from Check1.
  Check1.set_value(Check1.value() == 0 ? 1 : 0);
  affiche_bouton();
}

void etiqqq::Image2_Click() {
  const std::string nom = txt::trim(CbPrinters.text());
  const bool actif = Check1.value() != 0;
  // A switch that is on needs a printer name. Without one the switch is turned off and the page
  // stays open, so validating again straight away saves the off state. With the switch off, an
  // empty choice is accepted.
  if (actif && nom.empty()) {
    boite_message::message("Vous n'avez pas sélectionné d'étiquetteuse dans la liste !");
    Check1.set_value(0);
    affiche_bouton();
    return;
  }
  // The switch is written only if the name was stored. When the switch is off, a blank replaces
  // the earlier name, so no printer is preselected next time. If the second write fails, the name
  // written just before it remains.
  const bool ok = ::Module1::ecrit_reglage_local(cle_etiquetteuse_etiqqq, actif ? nom : " ") &&
                  CAISSE::ecrit_parametre_local(fiche_switch_etiqqq, actif ? "1" : "0");
  if (!ok) {
    boite_message::message(std::string("L'étiquetteuse n'a pas pu être enregistrée dans les réglages du poste (") +
                           CAISSE::nom_fichier_local + ", WFICP_IA.WDO).");
    // The page and the local file stay open after a failed save, so the user can validate again.
    return;
  }
  CAISSE::ferme_fichier_local();
  unload();
}

}  // namespace printer_setup
