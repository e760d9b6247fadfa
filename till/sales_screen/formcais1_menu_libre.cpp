// Free menus and the ticket note. A free menu is a menu article whose components the cashier
// picks in `menufor` at each sale: the menu line at its own price, then one line per component
// at price 0 marked as a menu component, or a text line for a component that is only a text.
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "till/sale_entry/saisinot99.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"

namespace {

// Price that the next sale reads as "imposed at 0".
constexpr double kPrixNulMenuLibre = -999999;
// Largest count the shared hand-over table can hold.
constexpr int kMaxComposantsMenuLibre = 2000;

// The components `menufor` handed back: element 0 the count, then one element each. They are
// copied out first, as the sales below use the same shared table.
std::vector<std::string> composants_menu_libre() {
  const int c = static_cast<int>(txt::val(g.colonnes_impression[0]));
  std::vector<std::string> out;
  for (int i = 1; i <= c && i <= kMaxComposantsMenuLibre; ++i) out.push_back(g.colonnes_impression[static_cast<size_t>(i)]);
  return out;
}

}  // namespace

void formcais1::ajoute_article_menu_libre() {
  const int32_t menu = g.rang_article;
  // A table left by an earlier list must not pass for this menu's choice (a closed or missing
  // composition window hands back nothing).
  g.colonnes_impression[0].clear();
  g.mode_appel = 0;
  CAISSE::montre_ecran_enregistre("menufor");
  g.rang_article = menu;
  g.article_trouve = menu;
  const std::vector<std::string> composants = composants_menu_libre();

  const enr_article_ext note = enr_article_ext::read(gesart::fichier_articles_ext(), menu + 1);
  g.famille_imposee = txt::trim(txt::mid(note.zone_complement, 210, 1));
  vente::vend_article();

  for (const std::string& c : composants) {
    const std::string reference = txt::left(c, 15);
    if (txt::trim(reference).empty()) {
      vente::ajoute_ligne_ticket_1_2(txt::mid(c, 16));
      continue;
    }
    g.texte_travail = reference;
    const int32_t n = GES_ART::cherche_article(g.texte_travail);
    if (n <= 0) continue;
    g.rang_article = n;
    g.prix_impose = kPrixNulMenuLibre;
    g.quantite_saisie = 0;
    composant_menu = -1;
    vente::vend_article();
    // A component whose sale ended early must not mark or price the next line.
    composant_menu = 0;
    g.prix_impose = 0;
  }
  g.rang_article = menu;
}

void formcais1::saisie_note_99() {
  if (g.total_ticket != 0) ui::the<saisinot99>().show_modal();
  else boite_message::message("La note doit être saisie sur le ticket en cours !");
}
