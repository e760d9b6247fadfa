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
#include "common/setup/qzcoo.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"

namespace {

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
  const double taille = g.taille_police_touches > 0 ? g.taille_police_touches : btrap[0].font().size;
  bouton_prog::dessine_touche_rapide(btraf[i], btrap[i], g.fiche_article, taille);
}
