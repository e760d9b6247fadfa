// A composed article sold by its components: the composition's 20 slots of 40 characters
// (reference 1-15, price 16-25, quantity 26-33), an optional header line, one ordinary sale
// per component found.
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "till/sale_entry/suite_vente.h"

namespace vente {

namespace {

constexpr int composants_par_composition = 20;
constexpr int largeur_composant = 40;

}  // namespace

// Components are handed to vend_article through globals, so g.rang_article ends on the last
// component found rather than on the composed article, whose rank is kept in no_article.
void ajoute_article_compose() {
  const int32_t no_article = g.rang_article;
  g.fiche_article = enr_article::read(gesart::fichier_articles(), no_article + 1);
  g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), no_article + 1);
  if (txt::trim(txt::mid(g.fiche_note.zone_complement, 220, 6)) == "#MENU#") {
    if (relais().menu_libre) relais().menu_libre();
    return;
  }
  // A typed quantity of 0 counts as 1.
  const double coef = g.quantite_saisie == 0 ? 1 : g.quantite_saisie;
  bbignote::ouvre_compositions();
  std::string composition = bbignote::lit_composition(g.fiche_article.no_composition + 1).texte;
  // Cancelled in the chooser: no line of the composed article.
  if (composition.find("#C#") != std::string::npos && dialogues_vente().composants &&
      !dialogues_vente().composants(composition, no_article)) {
    g.quantite_saisie = 0;
    return;
  }

  const bool entete = m_switchi::lit_switch(89) != 0;
  if (entete) {
    std::string libelle = txt::trim(g.fiche_article.designation);
    if (coef != 1) libelle = formate_montant(coef, "0") + " x " + libelle;
    ajoute_ligne_ticket_1_2(txt::pad_right(txt::left(libelle, 20), 40) + "\\&" +
                            formate_montant(g.fiche_article.prix_vente * coef, g.format_montant) + "|");
  }
  for (int i = 0; i < composants_par_composition; ++i) {
    // Slot i starts at character 40 * i + 1, so the third one covers 81 to 120. An empty or
    // unknown reference drops only its own slot.
    const std::string slot = txt::mid(composition, largeur_composant * i + 1, largeur_composant);
    const std::string reference = txt::trim(txt::left(slot, 15));
    if (reference.empty()) continue;
    const int32_t n = GES_ART::cherche_article(reference);
    if (n <= 0) continue;
    g.rang_article = n;
    const double prix = txt::val(txt::mid(slot, 16, 10));
    // A slot price of 0 goes out as -999999, which keeps it distinct from the 0 that g.prix_impose
    // is put back to after each sale.
    g.prix_impose = prix == 0 ? -999999 : prix;
    double quantite = txt::val(txt::mid(slot, 26, 8));
    if (quantite == 0) quantite = 1;
    quantite *= coef;
    // A slot quantity of 2 with 3 typed gives 6. A product of exactly 1 is stored as 0, the value
    // that coef above also reads as 1.
    g.quantite_saisie = quantite == 1 ? 0 : quantite;
    if (entete) g.commentaire_ligne = "\\&|";
    vend_article();
    g.commentaire_ligne.clear();
    g.prix_impose = 0;
  }
  // Clears the last component's quantity so that it does not carry over into the next sale.
  g.quantite_saisie = 0;
}

}  // namespace vente
