/*
 * Drives the one shared balloon window, with its text chosen by a kind passed as a string.
 */
#include "printer_setup/Module1.h"

#include "common/framework/infoobulle.h"
#include "platform/ui/ui.h"

namespace printer_setup::Module1 {

void signale_probleme(const std::string& texte, const std::string& genre) {
  infoobulle& b = ui::the<infoobulle>();
  b.load_form();
  if (genre == "0") {
    b.hide();
    ui::do_events();
    return;
  }
  if (genre == "1") b.change_message(texte);
  else if (genre == "2") b.change_message(texte_usb);
  else if (genre == "3") b.change_message(texte_serie);
  else if (genre == "4") b.change_message(texte_tiroir);
  b.show();
  // Raised after being shown, then pending events are served so the balloon appears before the
  // caller continues.
  b.zorder(0);
  ui::do_events();
}

void ignore_couleurs(ui::Form&) {}

}  // namespace printer_setup::Module1
