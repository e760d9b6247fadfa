// "Imprime" of the shelf labels: one label a list entry, position after position on the sheets of
// label format group 0 (after the positions already used on the first sheet), with the barcode
// and the photo, on the label printer when one is chosen.
#include <cmath>
#include <string>

#include "common/articles/format_etiquettes.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "till/article_tools/gesplaq.h"

// Every check that can stop the job comes before the printer is touched: an empty list, a sheet
// without cells, or a refused confirmation returns with the printer choice and mouse pointer
// unchanged.
void gesplaq::imprime_plaque() {
  namespace fe = format_etiquettes;
  namespace vp = valeurs_plaque;
  g.mode_appel = 1;
  // The zone still being edited is saved before anything is drawn.
  sauve_valeur();
  const int nb = List1.list_count();
  if (nb == 0) {
    boite_message::message("Aucun article à étiqueter : la liste des articles est vide !");
    return;
  }
  const fe::Planche planche = fe::planche_slot(fe::slot_articles);
  if (planche.lignes <= 0 || planche.colonnes <= 0) {
    boite_message::message(fe::message_sans_cellules);
    return;
  }
  boite_message::message("Confirmez l'impression des etiquettes ?", 4);
  if (g.msg_reponse != 6) return;
  // True only when a printer position is set (not -1) and selecting it worked. It is kept so that
  // the end of the job puts the invoice printer back only if it was really replaced.
  const bool role = g.imprimante_redir_3 != -1 && choix_printer::selectionne_position(g.imprimante_redir_3);
  set_mouse_pointer(ui::vbHourglass);
  // Taken after the selection above, so that it is the label printer when one was selected.
  print::Printer& imp = print::current();
  const std::string police = txt::trim(fe::texte_stocke(fe::slot_articles, fe::police).value_or(""));
  // A blank stored name, like a size of 0 below, leaves the printer's own font setting in place.
  if (!police.empty()) imp.set_font_name(police);
  if (const double taille = fe::valeur(fe::slot_articles, fe::taille); taille > 0) imp.set_font_size(taille);
  int utilisees = 0;
  // With one label a page no position can be already used, so the question is skipped and the
  // count stays 0.
  if (planche.par_page() != 1) {
    boite_message::message(
        "Entrez le nb d'étiquettes déja utilisées sur la planche (0 si planche neuve ou étiquetteuse) ?|0", 129);
    utilisees = static_cast<int>(std::lround(txt::val(g.msg_texte)));
  }
  // With 2 rows of 3 columns, 4 positions used and 5 labels, two go on the first sheet and three
  // on a second.
  const fe::Disposition d = fe::dispose(nb, utilisees, planche.lignes, planche.colonnes);
  const dessin_plaque::Lignes lignes = dessin_plaque::lit_lignes();
  const bool notes = dessin_plaque::utilise_notes(lignes);
  const vp::Reglages reglages = vp::reglages_courants();
  const std::string niveau = niveau_choisi();
  const int photo = Combo2.list_index();
  dessin_plaque::ToileImprimante toile(imp);
  // Runs on across the pages without being reset, as it is both the index of the place and that of
  // the list entry.
  size_t k = 0;
  for (int page = 1; page <= d.pages; ++page) {
    // Only from the second page on, otherwise the job would start with an empty sheet.
    if (page > 1) imp.new_page();
    for (; k < d.places.size() && d.places[k].page == page; ++k) {
      const int32_t numero = List1.item_data(static_cast<int>(k));
      const auto lu = numero == 0 ? std::nullopt : vp::lit_article(numero, notes);
      // An entry with number 0, or whose record can't be read, still gets a label, built from its
      // list text, so later labels keep their positions.
      const vp::ArticlePlaque a = lu ? *lu : vp::article_sans_fiche(List1.list(static_cast<int>(k)));
      // The level price is the label's price from its first zone to its last.
      const double prix = vp::prix_etiquette(a.fiche, niveau);
      const double x = planche.x(d.places[k].colonne), y = planche.y(d.places[k].ligne);
      dessin_plaque::dessine_etiquette(toile, x, y, lignes, a, prix, reglages, cadre_);
      if (options_[4]) dessin_plaque::dessine_code_barre(a.fiche.reference, x, y, cadre_);
      if (photo > 0) dessin_plaque::dessine_photo(a.fiche.reference, photo, x, y, cadre_);
    }
  }
  if (!imp.end_doc())
    boite_message::message("Erreur d'impression des étiquettes !" +
                           (imp.error().empty() ? std::string() : " " + imp.error()));
  set_mouse_pointer(ui::vbDefault);
  // Comes after end_doc, so that the label job is finished on its own printer first.
  if (role) choix_printer::selectionne_imprimante_factures();
}
