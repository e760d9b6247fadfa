// The quote editor's line entry: articles from the picker, free text, the pasted address.
#include <cmath>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/session/CAISSE_session.h"
#include "platform/sys/sys.h"
#include "till/quotes_pressing/devis01.h"

namespace {

constexpr const char* kDepotLignesDevis = "Articles en depot non gérés dans ce module !";
constexpr const char* kBonCadeauLignesDevis = "Les bons cadeaux sont interdits dans les devis !";
constexpr const char* kMenuLignesDevis = "Articles menus libres non gérés dans ce module !";
constexpr const char* kCompletLignesDevis = "Le devis est limité à 200 lignes : ces lignes n'y tiennent pas, rien n'a été ajouté !";
// The picker numbers consignment articles from 1000000 on.
constexpr long kPremierDepotLignesDevis = 100000;

// Fills the label cell alone. With no quantity, such a row prints as bare text, since the A4 page
// stops after the label when the quantity reads as 0.
lignes_devis::Ajout libelle_seul_devis(const std::string& texte) {
  lignes_devis::Ajout a;
  a.cellules[lignes_devis::colonne_libelle] = texte;
  a.libelle_seul = true;
  return a;
}

}  // namespace

// The block is tried on a copy of the grid. When it does not fit, the function returns before any
// cell is written, so the screen never holds half a block.
bool devis01::place_lignes(const std::vector<lignes_devis::Ajout>& bloc) {
  std::vector<lignes_devis::Ligne> lignes(nombre_lignes);
  for (int r = 1; r <= nombre_lignes; ++r)
    for (int c = 0; c < 6; ++c) lignes[r - 1][c] = g1.text_matrix(r, c);
  if (!lignes_devis::place(lignes, bloc)) {
    boite_message::message(kCompletLignesDevis);
    return false;
  }
  // Only cells whose text differs are written back, which leaves the rows already filled alone.
  for (int r = 1; r <= nombre_lignes; ++r)
    for (int c = 0; c < 6; ++c)
      if (g1.text_matrix(r, c) != lignes[r - 1][c]) g1.set_text_matrix(r, c, lignes[r - 1][c]);
  return true;
}

// Builds the rows without placing them. Both g.fiche_article and g.quantite_saisie must be set
// beforehand: a price of 12.50 and a quantity of 2 give a total cell of 25.
std::vector<lignes_devis::Ajout> devis01::lignes_article() const {
  const enr_article& a = g.fiche_article;
  const double quantite = g.quantite_saisie;
  std::vector<lignes_devis::Ajout> bloc(1);
  // The cell order is reference, label, quantity, unit price, total, family. The A4 print reads
  // the cells by these same positions, so both must change together.
  bloc[0].cellules = {txt::pad_right(a.reference, 15),
                      txt::pad_right(a.designation, 40),
                      formate_montant(quantite, "0.00"),
                      formate_montant(a.prix_vente, g.format_montant),
                      formate_montant(a.prix_vente * quantite, g.format_montant),
                      txt::pad_right(a.code_famille, 2)};
  // Note number 0 means no note, and note 4 is read from record 5. If the notes file cannot be
  // opened, the article is still added, without its note.
  if (a.no_memo_notes != 0 && (bbignote::fichier_notes_articles().is_open() || bbignote::ouvre_notes_articles())) {
    const enr_memo_long note = enr_memo_long::read(bbignote::fichier_notes_articles(), a.no_memo_notes + 1L);
    for (const std::string& l : lignes_devis::lignes_note(note.texte)) bloc.push_back(libelle_seul_devis(l));
  }
  return bloc;
}

// The result can be dropped: a refusal has already been shown to the user and has left the grid
// unchanged.
void devis01::ajoute_article() { place_lignes(lignes_article()); }

void devis01::choisit_article() {
  if (tes_ttt() == -1) return;
  // Cleared first, so that a picker closed without a choice leaves a blank text instead of an
  // earlier selection.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_art");
  if (txt::trim(g.texte_travail).empty()) return;
  // The article number is read from position 82 of the picker's text; a text without a number
  // there gives 0 and ends the entry below.
  const long n = std::lround(txt::val(txt::mid(g.texte_travail, 82)));
  if (n > kPremierDepotLignesDevis) {
    boite_message::message(kDepotLignesDevis);
    return;
  }
  if (n < 1) return;
  // Article n is stored in record n + 1, here as in the extension file: article 7 is record 8.
  g.fiche_article = enr_article::read(gesart::fichier_articles(), n + 1);
  g.article_trouve = static_cast<int32_t>(n);
  if (txt::starts_with(g.fiche_article.reference, "99")) {
    boite_message::message(kBonCadeauLignesDevis);
    return;
  }
  // Family "XX" marks a composed article. Any other article is added straight away with quantity
  // 1.
  if (txt::left(g.fiche_article.code_famille, 2) != "XX") {
    g.quantite_saisie = 1;
    ajoute_article();
    calcul_ttc();
    return;
  }
  const enr_article_ext extension = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
  if (txt::trim(txt::mid(extension.zone_complement, 220, 6)) == "#MENU#") {
    boite_message::message(kMenuLignesDevis);
    return;
  }
  // The composed article at price 0, then each component at the composition's price and
  // quantity, placed as one block.
  const std::string composition = bbignote::lit_composition(g.fiche_article.no_composition + 1).texte;
  // Changes only the record in memory. The composed article's own row then totals 0, and the
  // amounts come from its components.
  g.fiche_article.prix_vente = 0;
  g.quantite_saisie = 1;
  const double multiplicateur = 1;
  std::vector<lignes_devis::Ajout> bloc = lignes_article();
  for (const lignes_devis::Composant& c : lignes_devis::composants(composition)) {
    const int32_t m = GES_ART::cherche_article(c.reference);
    // A component whose reference is not found is skipped without a message, and the others are
    // still added.
    if (m < 0) continue;
    // Each component overwrites g.fiche_article, because lignes_article reads its input there.
    // After the loop it holds the last component found, while g.article_trouve still names the
    // composed article.
    g.fiche_article = enr_article::read(gesart::fichier_articles(), m + 1L);
    g.fiche_article.prix_vente = c.prix;
    g.quantite_saisie = c.quantite * multiplicateur;
    const std::vector<lignes_devis::Ajout> composant = lignes_article();
    bloc.insert(bloc.end(), composant.begin(), composant.end());
  }
  place_lignes(bloc);
  calcul_ttc();
}

void devis01::ouvre_saisie_texte() {
  if (tes_ttt() == -1) return;
  Frame1.move(gauche_saisie_texte, haut_saisie_texte);
  Frame1.zorder(0);
  Frame1.set_visible(true);
  Text8.set_focus();
}

void devis01::insere_texte_libre() {
  std::vector<lignes_devis::Ajout> bloc;
  for (const std::string& l : lignes_devis::texte_libre(Text8.text())) bloc.push_back(libelle_seul_devis(l));
  // On refusal the panel stays open with its text, so the user can shorten it and try again. No
  // totals are recomputed, as these rows carry no amount.
  if (!place_lignes(bloc)) return;
  Frame1.set_visible(false);
}

void devis01::ferme_saisie_texte() { Frame1.set_visible(false); }

void devis01::colle_adresse() {
  const std::vector<std::string> morceaux = lignes_devis::morceaux_adresse(sys::clipboard_text());
  // Only as many boxes as there are pieces are overwritten; the remaining ones keep their text.
  // The split must not return more pieces than Text7 has boxes.
  for (size_t i = 0; i < morceaux.size(); ++i) Text7[static_cast<int>(i)].set_text(morceaux[i]);
}
