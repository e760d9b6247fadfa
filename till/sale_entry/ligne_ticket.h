// The text of one ticket line, written and read in one place: the fixed columns (label 1-20,
// sign 21, amount 22-29, code 31-33), the detail zone of item lines ("#U", " #Q", " #R") padded
// to 100 characters, the tags after column 100, the cleaner of typed texts, the reader the
// validation uses, and the side texts the paper image shows. No control is touched here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ligne_ticket {

// Width of the amount column and of an item line before its tags.
inline constexpr int largeur_montant = 8;
inline constexpr int largeur_ligne_article = 100;

// The amount columns of a line: the amount in the amount format, its sign ("+" at 0 or more)
// and the amount right-aligned in 8 characters without its "-".
struct Montant {
  std::string texte;   // formatted with g.format_montant
  std::string signe;   // "+" or "-"
  std::string colonne; // 8 characters
};
Montant colonne_montant(double montant);

// "" when the amount and the ticket total it would make (g.total_ticket + montant) both fit
// the 8 characters of the amount column; otherwise the French refusal to show. Every writer
// of an amount line asks it before it moves a total.
std::string refus_montant(double montant);

// Label cut or padded to 20, sign, the 8-character amount, one blank, the code.
std::string colonnes_fixes(std::string_view libelle, double montant, std::string_view code);

// The detail zone of an item line: "#U" + unit price, " #Q" + quantity, " #R" + the reference
// on 15, the separator, the discount tag.
std::string zone_detail(std::string_view prix_unitaire, std::string_view quantite, std::string_view reference,
                        std::string_view separateur, std::string_view marque_remise);

// A tag after column 100: the line loses its trailing blanks (never its leading ones, so the
// columns stay), then the tag, then `blancs_apres` blanks.
std::string ajoute_tag(std::string_view ligne, std::string_view tag, int blancs_apres = 100);

// A text typed at the till made safe for a line: CAISSE::nettoie_libelle, then every "#",
// "~", "|", "{", "}" and "\&" masked, so that no typed text carries a tag or a marker.
std::string nettoie_saisie(std::string_view texte);

// ---- Reading a line back (the validation, the receipt, the correction) ----

// False for the lines the validation passes over: blank once trimmed, starting "**", "--" or
// "/\", or holding "des remises", "{NO}" or "{N1}".
bool ligne_journalisee(std::string_view ligne);
// Columns 22 to 27 read " -----": the total separator.
bool separateur_total(std::string_view ligne);
// The signed amount written in columns 21 to 30, blanks ignored.
double montant_ligne(std::string_view ligne);
// Columns 31 to 33.
std::string code_ligne(std::string_view ligne);
// The number that follows a tag ("#Q", "#U"); 0 when the tag is absent.
double nombre_apres(std::string_view ligne, std::string_view tag);
// The text after "#R" up to the next blank; "" when absent.
std::string reference(std::string_view ligne);

// ---- The sales screen's list ----

// What the ticket list shows of a line: its label and signed amount (columns 1 to 30) whole,
// then what follows up to its first tag or marker ("#", "~", "{", "|", "\\"), trailing blanks
// left out. A total paid in several modes shows no "#M#", a line no "#(", "#K" or detail zone.
std::string texte_affiche(std::string_view ligne);

// ---- Paper image ----

// The side texts of a line, in order, for "~A~" (`sans_prefixe` drops the 3 characters of a
// text whose first and third characters are "?") or "~P~"; blank texts are left out.
std::vector<std::string> textes_annexes(std::string_view ligne, std::string_view balise, bool sans_prefixe);

}  // namespace ligne_ticket
