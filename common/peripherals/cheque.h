// Unit cheque: the cheque filled in by the receipt printer's slip station. Its settings live
// in three fixed-position values of the shared store; the cheque is sent as one ESC/POS
// page-mode page of 16 lines, each a 47-character back area (the shop's account, the
// customer's identity document) and a 69-character cheque area.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace cheque {

inline constexpr const char* cle_textes = "TXTCHEQ6000";
inline constexpr const char* cle_compte = "TXTCHEQ6001";
inline constexpr const char* cle_decalages = "TXTCHEQ6002";
inline constexpr int lignes_page = 16;
inline constexpr int largeur_verso = 47;
inline constexpr int largeur_cheque = 69;
inline constexpr int chiffres_max = 8;  // characters of the amount the figures zone holds

// Zones of the cheque area, by offset picker.
enum Zone { lettres_1 = 0, lieu = 1, date = 2, ordre = 3, chiffres = 4, lettres_2 = 5 };

struct Reglages {
  std::string devise, centime, ordre, ville;  // 15, 15, 40, 20 characters
  std::string nom_compte, numero_compte;      // 30, 30
  std::array<std::string, 6> decalages;       // 5 each, by zone
};

// The three values read at their fixed positions, each field trimmed (a blank field before
// another keeps it in place); a missing value gives empty fields.
Reglages lit_reglages();
// "TXTCHEQ6000" and "TXTCHEQ6001" from the fields, each trimmed, cut and padded to its width.
bool ecrit_reglages(const Reglages& r);
// "TXTCHEQ6002": each offset trimmed, left-aligned in 5 characters.
bool ecrit_decalages(const std::array<std::string, 6>& decalages);

struct Contenu {
  std::string montant;  // the amount in figures as shown
  std::string lettres;  // the amount in words as shown
  std::string ordre, lieu, date;
  std::array<std::string, 6> decalages;
  std::string nom_compte, numero_compte, piece, numero_piece;
  // An empty second words line still prints its frame, "****" (the printer tool's sample).
  bool cadre_ligne_vide = false;
};

// The page-mode header, one ESC/POS command a piece: initialise, slip paper, emphasised, page
// mode, motion units 1/160 and 1/144 inch, printing from the lower left upwards, print area
// 540 x 1408 at the origin.
const std::array<std::string, 7>& entete_page();

// The figures zone: the amount without blanks, asterisks before it up to 8 characters, "**"
// after it ("*1575.98**").
std::string zone_chiffres(std::string_view montant);
// The words split in two lines: the leading words while they stay within 32 characters, then
// the rest.
std::pair<std::string, std::string> lignes_lettres(std::string_view lettres);
// The 16 lines of 116 characters.
std::array<std::string, lignes_page> page(const Contenu& c);
// The whole stream after the printer's own initialisation: page mode on the slip, the page,
// two form feeds (print, then eject), as Windows-1252 bytes.
std::string flux(const Contenu& c);

}  // namespace cheque
