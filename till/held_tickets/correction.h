// Unit correction: the rules of the ticket correction screen `editick`, on the tagged ticket
// text of the hand-over list (header tags, "#okpli:", then the ticket lines). A ticket line holds
// its label in characters 1-20, its sign in 21, its amount in 22-29 and its family letter in 31,
// then tokens ("#U", "#Q", "#R", "#V", "#(", "#ù", "{NO}", "~A~?P?(...)~").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace correction {

inline constexpr const char* message_bon_cadeau =
    "Vous ne pouvez pas intervenir sur une vente concernant un bon cadeau ou une carte de paiement, "
    "vous devez faire un avoir sur cette ligne !";
inline constexpr const char* message_montant_invalide = "Le prix saisi n'est pas un nombre, la ligne n'a pas été modifiée.";

// True for a ticket line the grid shows: not empty, not a detail "(" or separator "--" line, no
// "{NO}" text line.
bool ligne_affichee(std::string_view ligne);
// The ticket number of a "#numti:" line: characters 26 to 30, blank-padded to 5.
std::string numero_ticket(std::string_view ligne_numti);

// The line with the amount `reponse` typed: sign and amount, the unit price "#U" of an article
// line divided by its quantity "#Q" (1 when 0), and the "~A~?P?(...)~" detail. A blank answer
// gives nullopt (nothing changes), and so does an answer that is no number (`invalide` set).
std::optional<std::string> change_montant(const std::string& ligne, std::string_view reponse, bool& invalide);
// The line with the label typed, cleaned as any till label, trimmed, blank-padded or cut to 20;
// nullopt for a blank answer. `affiche` receives the cleaned answer.
std::optional<std::string> change_libelle(const std::string& ligne, std::string_view reponse, std::string& affiche);
// The line with the family chosen ("*" of "Tous" reads 0, family "A"); nullopt when blank.
std::optional<std::string> change_famille(const std::string& ligne, std::string_view reponse);
// The line with its seller: the first 2 characters of the answer, any "#V" token moved to the
// end; nullopt when blank.
std::optional<std::string> change_vendeur(const std::string& ligne, std::string_view reponse);

// ---- Global discount

inline constexpr const char* message_remise_faite = "Remise deja effectuée !";
inline constexpr const char* message_bornes_remise = "La remise doit etre supérieure à zero et inférieure a 100 !";
inline constexpr const char* texte_deja_remise =
    "Vous avez déja des remises sur ce ticket vous ne pouvez pas effectuer de remise globale";

// The discount rate typed ("10%" reads 10), or nullopt when not above 0 and below 100.
std::optional<double> taux_remise(std::string_view reponse);
// True for a line the total counts: no "{NO}", first character neither "#" nor "(".
bool compte_dans_total(std::string_view ligne);
// The line discounted by `taux` percent: the net amount, sign kept, and the token
// "   #(" + discount + "X" after the line's trailing spaces are cut.
std::string remise_ligne(const std::string& ligne, double taux);
// The article reference of a line: the 15 characters after "#R", trimmed ("" without "#R").
std::string reference_ligne(std::string_view ligne);

// ---- VAT exemption

// The family number of parameter 1947 ("#I#" + the family letter "A" to "T"; a number of 0 to
// 19 as stored by earlier versions): anything else counts as 0.
int famille_exoneree(std::string_view parametre);
// Parameter 1947 for family number `famille` (0 to 19): "#I#" + its letter.
std::string parametre_exoneration(int famille);
// The line moved out of VAT at `taux` percent: the amount without tax, the unit price of an
// article line divided by its quantity (kept when 0), the family letter `lettre`; nullopt
// when the rate is 0.
std::optional<std::string> exonere_ligne(const std::string& ligne, double taux, char lettre);

// The ticket total: the amounts of every line holding no "{NO}" whose first character is neither
// "#" nor "(".
double total(const std::vector<std::string>& lignes);
// The lines with the first "#total:" line rewritten to `total` in the amount format.
void ecrit_total(std::vector<std::string>& lignes, double total);

// The positions of the lines a correction grid shows: after "#okpli:", those ligne_affichee takes.
std::vector<int> rangs_affiches(const std::vector<std::string>& lignes);
// The VAT recap (g.nb_taux_presents, g.taux_presents, g.cumul_tva_base, g.cumul_tva_taxe) rebuilt
// from every shown line after "#okpli:", each at the rate of its family letter (character 31; a
// letter outside "A" to "T" counts as "A", a line without letter is left out).
void recapitule_tva(const std::vector<std::string>& lignes);
// The hand-over list of a validation: one "#rectv:" line per rate of the shown ticket lines
// (g.taux_presents, g.cumul_tva_base and g.cumul_tva_taxe rebuilt on the way; a letter outside
// "A" to "T" counts as "A"), then every working line in order. `total_remises` sums the "#("
// discounts.
std::vector<std::string> liste_validee(const std::vector<std::string>& lignes, double& total_remises);

// The event entry of a deleted line: label (20 characters), sign and amount, family and ticket.
std::string entree_suppression(std::string_view ligne, std::string_view numero);
// The kitchen order lines kept when the ticket line `ligne` (holding "#ù" + 5 digits) goes:
// every line not holding "#RRR#" + those digits. A line without "#ù" keeps them all.
std::vector<std::string> lignes_cuisine_gardees(const std::vector<std::string>& cuisine, std::string_view ligne);

}  // namespace correction
