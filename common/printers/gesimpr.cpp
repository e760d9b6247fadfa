/*
 * Runs the modal printer picker: load() lays out the window, lists the printers and shows the
 * stored one, choisit() reacts to a pick, and valide() stores the name and closes. A pick changes
 * the current printer at once and record 99 after the answer, while the name under IMP_DEF_FACT is
 * written on OK. The question goes through form97, with g.msg_texte and g.msg_reponse carrying the
 * text and the answer.
 */
#include "common/printers/gesimpr.h"

#include <array>

#include "common/base/globals.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Style enveloppe() {
  ui::Style s;
  s.word_wrap = true;
  s.transparent = true;
  return s;
}

constexpr ui::Style liste_seule() {
  ui::Style s;
  s.tab_index = 0;
  return s;
}

// The texts and the list start at X 600 and are 7200 wide, which leaves a margin of 600 on the
// right in the 8400 wide window that load() sets; the OK image ends at the same edge (7080 + 720 =
// 7800).
constexpr std::array<ControlDef, 14> table = {{
    {"ccb", 0, Kind::image, 0, 0, 480, 480},
    {"ccb", 1, Kind::image, 0, 0, 480, 480},
    {"ccb", 2, Kind::image, 0, 0, 480, 480},
    {"ccb", 3, Kind::image, 0, 0, 480, 480},
    {"ccb", 4, Kind::image, 0, 0, 480, 480},
    {"ccb", 5, Kind::image, 0, 0, 480, 480},
    {"ccb", 6, Kind::image, 0, 0, 480, 480},
    {"ccb", 7, Kind::image, 0, 0, 480, 480},
    {"Label1", 0, Kind::label, 600, 540, 7200, 420, "Sélectionner l'imprimante à utiliser", {"Arial", 14.25, true}, "1",
     enveloppe()},
    {"Label2", 0, Kind::label, 600, 1080, 7200, 660,
     "Par défaut ces impressions  sont envoyées sur l'imprimante par défaut de windows, vous pouvez choisir une "
     "imprimante différente dans la liste ci-dessous",
     {"Arial", 9.75}, "1", enveloppe()},
    {"Label3", 0, Kind::label, 600, 1800, 7200, 480,
     "Cette option concerne les impressions A4 ou sur l'imprimante ticket connectée en usb (a part la metapace 350 "
     "usb)",
     {"Arial", 9.75}, "1", enveloppe()},
    {"CbPrinters", 0, Kind::combo_box, 600, 2460, 7200, 360, "", {"Arial", 12, true}, "2", liste_seule()},
    {"Label4", 0, Kind::label, 600, 3000, 7200, 480,
     "Toutes les impression en dehors de l'imprimante ticket série seront redigirées vers cette imprimante)",
     {"Arial", 9.75}, "1", enveloppe()},
    {"command3D4", 0, Kind::image, 7080, 3720, 720, 720},
}};

// A second message box that lives for the whole run, as every window does.
class seconde_boite : public form97 {};

// A yes/no question. Opened from the message box's own button, the picker asks in a second
// message box, and gives the first one back its texts.
bool demande_oui_non(const std::string& question) {
  form97& boite = ui::the<form97>();
  const bool imbriquee = boite.modal();
  const std::string texte_avant = g.msg_texte;
  const int reponse_avant = g.msg_reponse;
  g.msg_texte = question;
  // g.msg_reponse works both ways: 4 goes in with the question, and once the box closes 6 is read
  // as yes, anything else as no.
  g.msg_reponse = 4;
  if (imbriquee) {
    ui::the<seconde_boite>().show_modal();
  } else {
    boite.show_modal();
  }
  // The answer is taken before the restore below, which overwrites g.msg_reponse with the first
  // box's value.
  const bool oui = g.msg_reponse == 6;
  if (imbriquee) {
    g.msg_texte = texte_avant;
    g.msg_reponse = reponse_avant;
  }
  return oui;
}

}  // namespace

gesimpr::gesimpr() : ui::Form("gesimpr") {}

void gesimpr::ouvre() { ui::the<gesimpr>().show_modal(); }

void gesimpr::load() {
  // While this is true choisit() returns at once, so the picks made below to show the stored
  // printer neither ask the question nor touch record 99.
  chargement_ = true;
  set_caption("Imprimantes");
  set_border_style(0);
  move(left(), top(), 8400, 4800);
  apply(table);
  CbPrinters.set_style(2);
  command3D4.set_picture(ressources().Image3.picture());
  X_CAIS_22::place_cadre_habillage(*this);
  FORM31::centre_fenetre(*this);
  gesecra::applique_couleurs(*this);

  // A fresh enumeration, kept to this dialog: the printer table stays as the roles were
  // resolved against, so the roles' positions keep naming their printers.
  CbPrinters.clear();
  imprimantes_ = choix_printer::plateforme().imprimantes ? choix_printer::plateforme().imprimantes()
                                                         : std::vector<std::string>{};
  for (const std::string& nom : imprimantes_) CbPrinters.add_item(nom);

  if (CbPrinters.list_count() > 0) {
    // The first printer is the fallback when the stored name is empty or not listed. With A, B, C
    // listed and B stored, position 0 is picked, then 1, and B becomes the current printer as soon
    // as the window opens.
    CbPrinters.pick(0);
    const std::string stocke = Module1::lit_reglage_local(choix_printer::roles[0].cle);
    if (!stocke.empty())
      for (int i = 0; i < CbPrinters.list_count(); ++i)
        if (CbPrinters.list(i) == stocke) CbPrinters.pick(i);
    choix_printer::selectionne_imprimante(CbPrinters.list(CbPrinters.list_index()));
  }

  CbPrinters.on_click = [this] { choisit(); };
  command3D4.on_click = [this] { valide(); };
  chargement_ = false;
  g.titre_dialogue.clear();
  ui::do_events();
}

void gesimpr::choisit() {
  if (chargement_ || CbPrinters.list_index() < 0) return;
  // The printer becomes current before the question and stays so after a no; the answer decides
  // record 99 alone.
  choix_printer::selectionne_imprimante(CbPrinters.list(CbPrinters.list_index()));
  const bool oui = demande_oui_non("ON|Voulez-vous toujours imprimer sur cette imprimante ?");
  // Through the post's open handle: the file stays open for the roles resolved later.
  CAISSE::ecrit_parametre_local(choix_printer::fiche_activation, oui ? "1" : "0");
}

void gesimpr::valide() {
  // With nothing selected an empty name is stored, which charge_roles_imprimantes takes as no
  // printer for the role.
  const int i = CbPrinters.list_index();
  Module1::ecrit_reglage_local(choix_printer::roles[0].cle, i < 0 ? std::string() : CbPrinters.list(i));
  unload();
}
