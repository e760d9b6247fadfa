#include "till/article_tools/sortis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 6> kControlesSortis{{
    {"Label1", 0, Kind::label, 240, 240, 4200, 360, "Motif de la sortie :", {"Arial", 11, true}},
    {"List1", 0, Kind::list_box, 240, 660, 4200, 1980, "", {"Arial", 11}},
    {"Label2", 0, Kind::label, 240, 2820, 1800, 360, "Quantité :", {"Arial", 11, true}},
    {"Text1", 0, Kind::text_box, 2160, 2760, 2280, 420, "", {"Arial", 12, true}},
    {"Command1", 0, Kind::button, 240, 3480, 1995, 615, "Valider", {"Arial", 10, true}},
    {"Command1", 1, Kind::button, 2445, 3480, 1995, 615, "Annuler", {"Arial", 10, true}},
}};

constexpr const char* kMotifsSortis[] = {"Divers", "Rebus", "Casse", "Périmé", "Vol"};

}  // namespace

sortis::sortis() : Form("sortis") {
  move(left(), top(), 4800, 4620);
  set_caption("Sortie de stock");
  apply(kControlesSortis);
  Command1.on_click = [this](int i) {
    if (i == 0) valide();
    else unload();
  };
  List1.on_dbl_click = [this] { Text1.set_focus(); };
}

void sortis::load() {
  FORM31::centre_fenetre(*this);
  g.texte_travail = std::string(20, ' ');
  List1.clear();
  for (const char* m : kMotifsSortis) List1.add_item(m);
  List1.set_list_index(0);
  Text1.set_text("");
}

void sortis::form_key_press(int& key_ascii) {
  if (key_ascii == 13) {
    key_ascii = 0;
    valide();
  } else if (key_ascii == 27) {
    key_ascii = 0;
    unload();
  }
}

void sortis::valide() {
  const std::optional<double> quantite = txt::nombre_saisi(Text1.text());
  if (!quantite) {
    boite_message::message("Quantité incorrecte !");
    return;
  }
  if (std::fabs(*quantite) > 1000) {
    boite_message::message("ON|Vous avec entré une quantité importante,\r\nconfirmez le mouvement ?", 4);
    if (g.msg_reponse != 6) return;
  }
  const std::string motif = List1.list_index() >= 0 ? List1.list(List1.list_index()) : "Divers";
  std::string texte = txt::trim(Text1.text());
  std::replace(texte.begin(), texte.end(), ',', '.');  // read back with "." as the point
  g.texte_travail = txt::pad_right(txt::trim(motif), 10) + texte;
  unload();
}
