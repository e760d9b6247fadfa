// Unit fiche_client: the rules of the customer card `ccli` that need no window: the fields the
// card writes into a customer record, the telephone and discount clean-up, the balance line,
// the customer's photos, and the personal-zone definition lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace fiche_client {

// What the card shows and writes back, as typed (the writer trims and cuts).
struct ChampsCarte {
  std::string nom, adresse_1, adresse_2, adresse_3, telephone, credit_max, categorie, remise;
  std::string date_naissance, pays, numero_tva;
  std::string bloc_notes;
  std::string titre;
  bool exclu_fidelite = false;
  std::string tarif_auto;
  std::string code_barre;
};

// The code a customer shows and gets at its save: the stored code, or the number on four digits
// at least when the code does not begin with a number.
std::string code_client(const enr_fiche& fiche, int32_t client);

// The card's fields read from a record (trimmed, as the card shows them).
ChampsCarte champs_de(const enr_fiche& fiche);

// Puts the card's fields into `fiche` (the record as it stands now in the file) and locks it
// (`etat` 9); every other field keeps what the file holds.
void reporte_champs(enr_fiche& fiche, const ChampsCarte& champs, int32_t client);

// Ten digits (any separators) become "01.23.45.67.89"; any other text stays as typed.
std::string formate_telephone(std::string_view telephone);
// The first "%" becomes a blank.
std::string retire_premier_pourcent(std::string_view remise);

// The account-balance line: caption, amount text ("" at 0) and its colour (-1 = unchanged).
struct LigneSolde {
  std::string titre;
  std::string montant;
  int32_t couleur = -1;
};
LigneSolde ligne_solde(double solde, std::string_view format_montant, std::string_view devise);

// The customer's photos among the names of a folder, in alphabetical order without regard to
// case: "CH_" + code + ".jpg", or "CH_" + code + "_" + a text without "_" + ".jpg", the code
// taken literally; none for a code that cannot name a file.
std::vector<std::string> photos_client(const std::vector<std::string>& noms, std::string_view code);
// The same over the data folder.
std::vector<std::string> photos_client(std::string_view code);
// The name (no folder, no extension) of the customer's next photo among its `photos`: "CH_" +
// code + "_" + one more than the highest number read right after "CH_" + code + "_" (a name
// without it counts 0), on three digits; "" for a code that cannot name a file.
std::string photo_suivante(const std::vector<std::string>& photos, std::string_view code);

// Personal-zone definition lines (71 characters).
struct DefinitionZone {
  int gauche = 0, haut = 0;
  std::string type = "T";
  int longueur = 0;         // input length, as read
  int largeur_titre = 10;   // caption width in characters, below 1 read as 10
  std::string nom;          // trimmed caption text
};
DefinitionZone lit_definition(std::string_view ligne);
// The line with its place, type, lengths and caption replaced; positions 1-2 and 20-40 kept.
std::string ecrit_definition(std::string_view ligne, const DefinitionZone& d);
// The definition of new zone n: "Zone " + n at Left 100, Top 2200 + 480 n.
std::string ligne_nouvelle_zone(int n);

// The customer transfer text of this post, written by the card and read back by the customer
// dialogs: the setting "FICHIER_TRANSFERT_CLIENT", else "dorirove/qz-export-2.txt"; a relative
// name lies under the program folder.
std::string chemin_transfert();
// Its lines (CR LF or LF ends, Windows-1252 or UTF-8 text); nothing when it cannot be read.
std::optional<std::vector<std::string>> lit_transfert();

// Zone numbers are two digits in the values text.
inline constexpr int zones_maximum = 99;

}  // namespace fiche_client
