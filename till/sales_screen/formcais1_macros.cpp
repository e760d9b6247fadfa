// The quick keys' own dressing and the macro keys: a macro key replays the key string of its
// record in the macro file through the key handler, as if typed.
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/form97.h"
#include "common/framework/bouton_prog.h"
#include "common/peripherals/icc.h"
#include "platform/ui/utf8.h"
#include "till/graphic_printing/qzcoo.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"

namespace {

// One key unit of the quick-key page, in twips.
constexpr int kLargeurToucheMacros = 1635;
constexpr int kHauteurToucheMacros = 960;

// The characters a macro types. "{TXT:label}" leaves the label for the next family line and
// ends the macro there; the markers become Enter: "[RC]" Enter alone, "[RCH]" and "[ESC]"
// Enter followed by the letter command "H" or "C".
std::string touches_de_macro(std::string macro) {
  if (const int p = txt::instr(macro, "{TXT:"); p > 0) {
    const std::string reste = txt::mid(macro, p + 5);
    const int fin = txt::instr(reste, "}");
    g.libelle_impose = fin > 0 ? txt::left(reste, fin - 1) : reste;
    macro = txt::left(macro, p - 1);
  }
  macro = txt::replace(macro, "[RCH]", "\rH");
  macro = txt::replace(macro, "[ESC]", "\rC");
  return txt::replace(macro, "[RC]", "\r");
}

// The number of extra key units a size code's character gives: a digit, else none.
int unites_en_plus(const std::string& caractere) {
  return caractere.size() == 1 && caractere[0] >= '0' && caractere[0] <= '9' ? caractere[0] - '0' : 0;
}

}  // namespace

void formcais1::decode_touches_fonctions() {
  const long n = static_cast<long>(txt::val(txt::mid(g.fiche_article.reference, 8, 5)));
  if (!qzcoo::ouvre_lignes_graphiques()) {
    boite_message::message("Le fichier des macros \"" + std::string(qzcoo::nom_macros) +
                           "\" ne peut pas être ouvert : " + qzcoo::fichier_macros().error());
    return;
  }
  const std::string macro = qzcoo::lit_macro(n);
  qzcoo::ferme_fichier_macros();
  if (g.mode_ecran_large == 0 && macro == "#SWITCH#") {
    g.decalage_page_touches = static_cast<int16_t>(g.decalage_page_touches == 0 ? 24 : 0);
    vente::charge_mt();
    return;
  }
  for (char32_t c : ui::utf8::decode(touches_de_macro(macro))) {
    int k = static_cast<int>(c);
    form_key_press(k);
  }
}

void formcais1::verifie_taille_bout(const std::string& index) {
  const int i = static_cast<int>(txt::val(index));
  if (i < 0 || !btraf.exists(i) || !btrap.exists(i)) return;
  ui::Image& cle = btraf[i];
  ui::Label& legende = btrap[i];
  const enr_article& touche = g.fiche_article;
  etape([&] {
    legende.set_caption(txt::trim(touche.designation));
    if (g.couleur_police_touches != 0) legende.set_fore_colour(g.couleur_police_touches);
  });
  int largeur = kLargeurToucheMacros, hauteur = kHauteurToucheMacros;
  etape([&] {
    // Size code: "#", extra columns, extra rows, a blank, the font size (0 or blank: the
    // keys' own size).
    const std::string code = touche.date_sortie;
    double taille = g.taille_police_touches > 0 ? g.taille_police_touches : btrap[0].font().size;
    int colonnes = 0, rangees = 0;
    if (txt::starts_with(code, "#")) {
      if (const double t = txt::val(txt::mid(code, 5, 2)); t > 0) taille = t;
      colonnes = unites_en_plus(txt::mid(code, 2, 1));
      rangees = unites_en_plus(txt::mid(code, 3, 1));
    }
    ui::Font police = legende.font();
    police.size = taille;
    legende.set_font(police);
    largeur = (1 + colonnes) * kLargeurToucheMacros;
    hauteur = (1 + rangees) * kHauteurToucheMacros;
  });
  etape([&] {
    // A picture key names a plain picture file of the data folder; any other name, or a file
    // that cannot be read, gives the key its colour. The picture fills the key.
    cle.set_stretch(true);
    cle.set_picture(bouton_prog::image_touche_rapide(touche.zone_infos, touche.no_composition));
  });
  cle.set_width(largeur);
  cle.set_height(hauteur);
  etape([&] { bouton_prog::place_legende_touche(cle, legende); });
}
