// The sales screen's link to the appointment book `tolv01`, and the font of one control.
#include <string>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "platform/sys/sys.h"
#include "till/sales_screen/formcais1.h"

namespace {

constexpr const char* kLienAgenda = "lien_agenda.txt";

// One line per named user 1 to 20: the number "00", " : ", the 20 characters of the name as
// stored (parameter 209 + u), CR LF; Windows-1252 like the parameter file.
std::string lignes_agenda() {
  std::string texte;
  for (int u = 1; u <= 20; ++u) {
    const std::string nom = CAIS_INI::lit_parametre(209 + u);
    if (txt::trim(nom).empty()) continue;
    texte += txt::zeros(u, 2) + " : " + txt::pad_right(nom, 20) + "\r\n";
  }
  return cp1252::encode(texte);
}

}  // namespace

void formcais1::appel_agenda() {
  if (!sys::program_installed("tolv01")) {
    boite_message::message("Le carnet de rendez-vous (tolv01) n'est pas installé : il ne fait pas partie de cette caisse.");
    return;
  }
  const std::string chemin = recfile::resolve(fichier_programme(kLienAgenda));
  if (!sys::write_file_synced(chemin, lignes_agenda())) {
    boite_message::message("Le fichier " + std::string(kLienAgenda) + " n'a pas pu être écrit : " + sys::error());
    return;
  }
  const auto& lance = voisins().lance_programme;
  if (!lance || !lance("tolv01", false))
    boite_message::message("L'agenda (tolv01) n'a pas pu être lancé : " + sys::error());
}

void formcais1::change_afficc(ui::Control& c) {
  c.set_font_name(g.texte_travail);
  c.set_font_bold(g.compteur_travail != 0);
  c.set_font_size(g.entier_travail);
}
