/*
 * Opens the cash drawer through one channel, chosen in a fixed order: independent drawer, USB
 * printer, serial printer, page printer. The request arrives in g.texte_travail and is emptied
 * before the channel is tried, so a failure does not leave it pending. The serial path may share a
 * port that stays open between receipts.
 */
#include "common/documents/GESENTE.h"

#include "common/base/globals.h"
#include "common/framework/mod_infobiul.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/icc.h"
#include "platform/print/printer.h"
#include "platform/ui/ui.h"
#include "common/framework/temposer.h"

namespace GESENTE {

namespace {

// The independent serial drawer; tests put a fake in its place.
std::function<void()> tiroir_serie = TIROIR::ouvre_tiroir_serie;

void probleme() { mod_infobiul::affiche_bulle(" ", "4"); }

// The receipt printer's port: the one kept open with the same number and settings is used as
// it is; any other state is closed and opened afresh.
bool ouvre_port(ControleSerie& c) {
  const bool garde = c.port_open() && g.ticket_garder_port_ouvert != 0 &&
                     c.comm_port() == g.ticket_port_com && c.settings() == g.ticket_parametres_serie;
  if (garde) return true;
  // The port is closed before its number and settings are changed, then opened last.
  c.set_port_open(false);
  return c.set_comm_port(g.ticket_port_com) && c.set_settings(g.ticket_parametres_serie) &&
         c.set_port_open(true);
}

void tiroir_par_imprimante_serie() {
  ControleSerie& c = ressources().MSComm1;
  // The steps run in order and stop at the first failure. The port is then closed even when it
  // should stay open, so the next call starts from a fresh one.
  if (!ouvre_port(c) || !c.output(g.ticket_sequence_init) || !c.output(g.tiroir_sequence)) {
    c.set_port_open(false);
    probleme();
    return;
  }
  if (g.ticket_garder_port_ouvert == 0) c.set_port_open(false);
  if (g.durees_attente[3] != 0) {
    g.popup_texte = "Tiroir";
    g.popup_duree = g.durees_attente[3];
    ui::the<temposer>().show_modal();
  }
}

void tiroir_par_imprimante_page(bool apres_document) {
  print::Printer& p = print::current();
  // When no job has been sent yet, the call goes on and ends the job itself.
  if (apres_document && p.sent()) return;
  p.print(".");
  if (!p.end_doc()) probleme();
  ui::do_events();
}

}  // namespace

void regle_tiroir_independant(std::function<void()> ouvre_tiroir_serie) {
  tiroir_serie = std::move(ouvre_tiroir_serie);
}

void ouvre_tiroir_caisse(bool apres_document) {
  if (g.texte_travail != "#OKT-IT#" && g.tiroir_mode == 0) return;
  g.texte_travail.clear();
  if (g.tiroir_independant != 0) {
    if (tiroir_serie) tiroir_serie();
    else probleme();
  } else if (g.ticket_usb != 0) {
    ges_usb::ecrit_usb(g.tiroir_sequence);
  } else if (g.ticket_serie != 0) {
    tiroir_par_imprimante_serie();
  } else {
    tiroir_par_imprimante_page(apres_document);
  }
}

}  // namespace GESENTE
