// Unit paradiw_regles: how the orders and deliveries settings read their parameter records and
// write them back, apart from the screen.
#pragma once

#include <string>
#include <string_view>

namespace paradiw_regles {

inline constexpr const char* icones_commande = "158|161|162|155|";
inline constexpr const char* icones_livraison = "096|159|144|163|164|";
inline constexpr const char* defaut_commande = "saisie        158";
inline constexpr const char* defaut_livraison = "Facture       096";

// An on/off setting as stored: the absolute value of its leading number, rounded, not 0.
bool active(std::string_view enregistrement);
// Parameter 72 shown: the trimmed record, "20" when its number is below 1.
std::string delai_lu(std::string_view enregistrement);
// The refusal of a typed delay that is no whole number of minutes of 1 or more ("" when it is one).
std::string refus_delai(std::string_view saisie);
// An order button record (1995, 1996): caption in columns 1-14, icon number in 15-17.
struct BoutonCommande {
  std::string libelle;
  std::string icone;
};
BoutonCommande bouton_lu(std::string_view enregistrement);
std::string bouton_enregistre(std::string_view libelle, std::string_view icone);
// Icon c (0 to 9) of a list "158|161|...": its number, 0 past the list.
int icone_liste(std::string_view liste, int c);
// Parameter 2050: the digits of columns 1 and 3 (anything else reads 0), written back in place.
int chiffre_colonne(std::string_view enregistrement, int colonne);
std::string parametre_2050(int premier, int troisieme);
// Parameter 58: "F" and the flat amount, or "P" and the percentage, read whole (columns 2-20).
struct Livraison {
  bool forfait = false;
  std::string montant;
};
Livraison livraison_lue(std::string_view enregistrement);
std::string livraison_enregistree(bool forfait, std::string_view montant);
// An order document line (1290 to 1292): the label in columns 1-19, the kitchen flag in 20.
struct Document {
  std::string libelle;
  bool cuisine = false;
};
Document document_lu(std::string_view enregistrement);
std::string document_enregistre(std::string_view libelle, bool cuisine);

}  // namespace paradiw_regles
