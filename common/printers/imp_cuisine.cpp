#include "common/printers/imp_cuisine.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "platform/print/printer.h"

namespace imp_cuisine {

void imprime_bon_cuisine_graphique(const std::string& nom_imprimante, const std::string& table,
                                   const std::string& couverts, const std::string& numero_commande,
                                   const std::string& serveur) {
  constexpr double largeur = 4000;
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  const double taille = txt::val(txt::mid(g.format_bon_cuisine, 4, 2));
  if (taille > 0) p.set_font_size(taille);

  const int marge = static_cast<int>(txt::val(txt::mid(g.format_bon_cuisine, 8, 1)));
  for (int i = 0; i < marge; ++i) p.print(" ");

  const std::string nom = txt::trim(nom_imprimante);
  p.set_current_x(std::max(0.0, (largeur - p.text_width(nom)) / 2));
  p.print(nom);
  const double y = p.current_y() + 30;
  p.line(0, y, largeur, y);
  p.set_current_y(y + 60);

  const dates::DateTime maintenant = dates::now();
  p.print("Commande N° : " + numero_commande + "  " + dates::format(maintenant.date) + " " +
          dates::hour_minute(maintenant));
  if (txt::val(table) != 0 || txt::val(couverts) != 0) p.print("N° Table: " + table + "  Nb: " + couverts);
  p.print("Serveur : " + serveur);
}

}  // namespace imp_cuisine
