// The steps of the sale of one article that ask or write beyond the line itself: the questions
// (weight, stock location, detail lines, name, criteria, options), the stock exit with its
// minimum-stock alert, the kitchen order file, the composed articles, and the comment and
// detail of the last ticket line with the two first-bar buttons that reach them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "till/sale_entry/vente.h"

namespace vente {

// ---- Dialogs of the neighbours, reached through these hooks ----

struct DialoguesVente {
  // The styles chooser: in g.article_ligne_type the current comment, g.styles_mode 1, and
  // g.texte_travail ("" or "#JJ#" + style number); out g.article_ligne_type = each style and the
  // free text followed by "*", then "|". By default it asks the free text only.
  std::function<void()> styles;
  // The stock-location chooser: request and answer in g.choix_stock (location code in its first
  // 6 characters, a typed price in characters 10-19; "" when cancelled), the parts used in
  // element 497 of g.colonnes_impression. By default it answers "" (no location).
  std::function<void()> emplacements;
  // The component chooser of a composition holding "#C#" placeholders: it replaces in the text
  // the references of the slots the cashier fills; false when the cashier cancels the sale of the
  // composed article. By default it changes nothing.
  std::function<bool(std::string& composition, int32_t no_article)> composants;
};
DialoguesVente& dialogues_vente();
DialoguesVente dialogues_vente_par_defaut();

// Installs the steps of this file's units into `r`.
void branche_suite_vente(Relais& r);

// A text asked at the till: the on-screen keyboard when g.mode_tactile is on, else the message
// box in input mode; `question` may carry "|" + a default answer. The answer trimmed and made
// safe for a line (ligne_ticket::nettoie_saisie); "" when cancelled.
std::string demande_texte(const std::string& question, bool clavier_possible = true);

// The parts of `texte` that come before each `sep`, in order; what follows the last one is left
// out ("Saignant*Frites*|" gives "Saignant" and "Frites").
std::vector<std::string> parties_avant(const std::string& texte, std::string_view sep);

// ---- Questions ----

bool pesee(VenteEnCours& v);
bool choix_stock(VenteEnCours& v);
bool detail(VenteEnCours& v);
bool nom_article(VenteEnCours& v);
bool criteres(VenteEnCours& v);
bool textes_imprimes(VenteEnCours& v);
bool lignes_stock(VenteEnCours& v);
bool options_choix(VenteEnCours& v);
// The scale text "(1.250 kg x 12.00 €/kg)" with the unit price charged written in place of the
// old one: "(1.250 kg x 12.50€/kg)".
std::string texte_pesee_au_prix(std::string_view texte, double prix);

// ---- Stock ----

// The stock exit of the article sold (outside order mode), its location booking and the
// minimum-stock alert of switch 216.
bool mise_a_jour_stock(VenteEnCours& v);

// ---- Kitchen order file ----

inline constexpr const char* nom_fichier_cuisine = "ppvvco99.txt";
// The ticket-item block or the preparation block of the article sold, by its kind.
bool blocs_cuisine(VenteEnCours& v);
// The kitchen printer ("0" to "2") of a family code through g.routage_familles, and the tag
// of its second printer ("" or "#IMP#" + digit) by switches 213 to 215.
std::string imprimante_cuisine(std::string_view code_famille);
std::string seconde_imprimante(const std::string& imprimante);
// The highest order number carried by "#RRR#" in the lines; 0 when none.
int32_t plus_grand_numero_cuisine(const std::vector<std::string>& lignes);

// ---- Composed articles ----

// Sells article g.rang_article by its components (or hands a free menu to relais().menu_libre).
void ajoute_article_compose();

// ---- Comment and detail of the last ticket line; first-bar buttons 3 and 8 ----

// Opens the styles chooser with g.styles_mode 1; each part of its answer before a "*" is made safe
// for a line, what follows the last "*" is kept as it came.
void choisit_styles();
void ajoute_style_ligne();
void detail_ligne_commande();
void gere_bouton_remises();

}  // namespace vente
