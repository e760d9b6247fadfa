#include "settings/boutons_images/polices_imprimante.h"

#include "common/peripherals/icc.h"
#include "platform/print/printer.h"

namespace polices_imprimante {

std::vector<std::string> liste() {
  ui::ListBox& l = ressources().Listfont;
  if (l.list_count() == 0) {
    std::vector<std::string> noms;
    if (source) {
      noms = source();
    } else {
      print::ensure_application();
      noms = print::current().fonts();
    }
    for (const std::string& n : noms) l.add_item(n);
  }
  std::vector<std::string> r;
  for (int i = 0; i < l.list_count(); ++i) r.push_back(l.list(i));
  return r;
}

}  // namespace polices_imprimante
