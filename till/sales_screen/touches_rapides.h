// The quick-key panel of the sales screen: quick keys read from the family's key file
// ("w_cai" + family part + "48.wdo"), family buttons, letter keys (article families, or the
// family keys of "w_cano68.wdo" in family mode), sub-groups, macros, customer keys and the
// article list. A quick key enters its code as if typed, then Enter. vente::charge_mt (vente.h)
// loads the page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vente {

// Quick key i of the page pressed (`btrap`, `btraf`).
void btrap_Click(int index);
// Family button i (0-19): second page on a second press outside the 16/9 layout.
void Command2_Click(int index);
// Letter key i (`btt_rap`, `btb`): a family button in family mode, else the article list at
// family letter i. In family mode an amount typed before it is refused and cleared; the hint says
// how an amount is sold on a family: typed, then the family's letter (keyboard, or the letter key
// in letter mode); an amount validated by Enter goes on family A.
void btt_rap_Click(int index);
inline constexpr const char* texte_montant_sur_famille =
    "Une touche de famille ne vend pas le montant tapé : il a été effacé. Pour vendre un montant sur une famille, "
    "tapez le montant puis la lettre de la famille (au clavier, ou sa touche en mode Tch>Rapides) ; validé par "
    "Entrée, il est vendu sur la famille A.";
// Builds the letter row for the current mode.
void selectionne_touches_rapides();
// Changes the letter row's mode and keeps it in parameter 88.
void Label3_Click();
// Pictures "ic_rapNN.bmp" of the family buttons.
void charge_icones_rapides();
// The article list; its chosen article is entered as a quick key's code is.
void choisit_article_liste();
// The article list opened at family `lettre` ("" for all; g.texte_travail is its request): the
// chosen article's reference is entered as typed (a short one as "X" + reference), then Enter.
// A cancelled list or an article number of 0 leaves the entry as it was.
void vend_article_choisi(const std::string& lettre);

// What the panel asks of neighbours not built yet; an empty entry does nothing.
struct VoisinsTouches {
  std::function<void(const std::string& index)> verifie_taille_bout;  // key size, font, colour
  std::function<void()> decode_touches_fonctions;                     // macro of g.fiche_article
  std::function<void(int lettre)> vend_article_liste;                 // article list at a family
  std::function<std::string(int32_t n)> reference_depot;              // consignment item n's reference
};
VoisinsTouches& voisins_touches();

}  // namespace vente
