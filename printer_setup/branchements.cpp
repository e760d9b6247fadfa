/*
 * Connects the shared framework to the printer tool in a single call. Serial ports, the USB
 * writer's notice and the colour hook come first, then the table that maps a screen name to the
 * code opening it. Through that table shared code can open a form of the tool by its name alone.
 */
#include "printer_setup/branchements.h"

#include "common/framework/form97.h"
#include "common/framework/couleurs_form97.h"
#include "common/peripherals/bulle_usb.h"
#include "common/peripherals/ports_serie.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/ui.h"
#include "printer_setup/Form1.h"
#include "printer_setup/Module1.h"
#include "printer_setup/Form2.h"
#include "printer_setup/Param_serie.h"
#include "printer_setup/Param_seriel.h"
#include "printer_setup/etiqqq.h"
#include "printer_setup/menuimp.h"
#include "printer_setup/qzi_sei2.h"
#include "printer_setup/selimp1.h"
#include "printer_setup/selimp4.h"
#include "printer_setup/tirrro.h"

namespace printer_setup {

void branche_outil() {
  ports_serie::branche();
  ges_usb::regle_bulle_usb(Module1::signale_probleme);
  couleurs_form97::regle(Module1::ignore_couleurs);
  // The lambda captures nothing and calls ui::the only when it runs, so registering a name does
  // not ask for the form. menuimp, Form1 and qzi_sei2 are opened with show. The other names use
  // show_modal, which holds the caller until the page closes.
  CAISSE::enregistre_ecran("menuimp", [] { ui::the<menuimp>().show(); });
  CAISSE::enregistre_ecran("Form1", [] { ui::the<Form1>().show(); });
  CAISSE::enregistre_ecran("selimp4", [] { ui::the<selimp4>().show_modal(); });
  CAISSE::enregistre_ecran("Param_seriel", [] { ui::the<Param_seriel>().show_modal(); });
  CAISSE::enregistre_ecran("tirrro", [] { ui::the<tirrro>().show_modal(); });
  CAISSE::enregistre_ecran("etiqqq", [] { ui::the<etiqqq>().show_modal(); });
  CAISSE::enregistre_ecran("form97", [] { ui::the<form97>().show_modal(); });
  CAISSE::enregistre_ecran("selimp1", [] { ui::the<selimp1>().show_modal(); });
  CAISSE::enregistre_ecran("qzi_sei2", [] { ui::the<qzi_sei2>().show(); });
  CAISSE::enregistre_ecran("Param_serie", [] { ui::the<Param_serie>().show_modal(); });
  CAISSE::enregistre_ecran("Form2", [] { ui::the<Form2>().show_modal(); });
}

}  // namespace printer_setup
