/*
 * Describes the deposit page as constant tables, adds three captioned text boxes to its switches,
 * and moves their contents to and from three consecutive parameters. The base page handles the
 * switches; lit_propres and sauve_propres deal with the labels alone, and both rely on index k of
 * Text1 matching parameter premier_libelle + k.
 */
#include "settings/options/quarn7.h"

#include <array>

#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceQuarn7{"Arial", 9.75};

// Rows stand in screen order, not index order: option 3 comes first, at 3150.
constexpr std::array<OptionPage, 4> kOptionsQuarn7 = {{
    {3, "SWW:+:xx:xx:48", false, 3150, "Activer le mode dépot-Ventes. Articles déposés par les clients. "},
    {1, "SWW:+:xx:xx:67", false, 3870, "Exonération de tva sur la partie Achats.",
     "Par défaut la tva n'est pas applicable sur le prix d'achat des articles déposés. Le switch pourra être activé "
     "ou désactivé ponctuellement sur les fiches dépots."},
    {2, "SWW:+:xx:xx:66", false, 5100, "Ne pas imprimer le détail de l'éxonération sur les tickets et factures.",
     "N'imprime pas le détail du calul de la tva sur chaque ligne, la tva est détailée en fin de ticket."},
    {4, "SWW:+:xx:xx:133", false, 6360, "Ne pas imprimer la tva sur le ticket",
     "Evite que le client voit le prix d'achat par l'exoneration de tva"},
}};

constexpr DescriptionPage kDescriptionQuarn7 = {
    "Parametrage Ticket",
    "Gestion des dépôts d'articles",
    "ac_img_000.gif",
    {"Image1", 1, Kind::image, 480, 450, 1635, 1680},
    3150,
    570,
    kPoliceQuarn7,
    kOptionsQuarn7,
};

std::vector<ui::ControlDef> propres_quarn7() {
  std::vector<ui::ControlDef> t;
  t.push_back({"Label3", 0, Kind::label, 8640, 630, 6420, 540,
               "Libellés personnalisés pour les 3 zones disponibles sur la fiche dépot des articles.", kPoliceQuarn7, "",
               {.fore = ui::rgb(192, 64, 0), .transparent = true, .word_wrap = true}});
  const char* legendes[] = {" Libellé 1", " Libellé 2", " Libellé 3"};
  for (int k = 0; k < 3; ++k) {
    // Caption and box share the same y, giving rows at 1830, 2310 and 2790; the 405-high box
    // leaves a gap of 75 before the next.
    const int y = 1830 + 480 * k;
    t.push_back({"Label2", k, Kind::label, 8670, y, 2085, 375, legendes[k], kPoliceQuarn7, "",
                 {.back = ui::rgb(255, 255, 255), .border_style = 1}});
    t.push_back({"Text1", k, Kind::text_box, 10890, y, 3495, 405, "", kPoliceQuarn7, "",
                 {.back = ui::rgb(255, 255, 192)}});
  }
  return t;
}

const std::vector<ui::ControlDef>& table_quarn7() {
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn7, propres_quarn7());
  return t;
}

}  // namespace

quarn7::quarn7() : page_options("quarn7", kDescriptionQuarn7) { pose(table_quarn7()); }

// "  Couleur " becomes "Couleur" followed by 13 blanks. An empty entry becomes 20 blanks, which
// lit_propres trims back to an empty box.
std::string quarn7::libelle_enregistre(const std::string& saisi) { return txt::pad_right(txt::trim(saisi), 20); }

void quarn7::lit_propres() {
  for (int k = 0; k < 3; ++k) Text1[k].set_text(txt::trim(CAIS_INI::lit_parametre(premier_libelle + k)));
}

void quarn7::sauve_propres() {
  // The three labels are written at each save, whether or not they were edited.
  for (int k = 0; k < 3; ++k) ecrit_parametre(premier_libelle + k, libelle_enregistre(Text1[k].text()));
}
