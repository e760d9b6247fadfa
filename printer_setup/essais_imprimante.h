// The settings form's keyboard-only test prints: bar codes, bit images and test cheques, as the
// bytes of each write (Windows-1252), so that they are tested without a port.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/peripherals/cheque.h"

namespace printer_setup::essais_imprimante {

// EAN-13 "3270241140224": height 80, module width 3, print, the data and its NUL; four writes.
std::vector<std::string> code_ean13();
// CODE39 "123456789123" with its human-readable text, in one write.
std::string code39();
// The 14-byte zigzag of 8-dot bit-image columns.
std::string motif();
// Bit-image mode 0 for 70 columns, with "." (serial test) or "*" (USB test) as command letter.
std::string image_binaire(char commande);

// The rulers: R55, R79 and R114 (55, 79 and 114 characters).
std::string regle(int longueur);

// The sample cheque of "Cheque 5": amount, words, payee, town, date, bank branch and account;
// an empty second words line prints "****".
cheque::Contenu cheque_exemple(std::string_view montant, std::string_view lettres, std::string_view ordre,
                               std::string_view ville, std::string_view date, std::string_view agence,
                               std::string_view compte);
// Sample values of our own: no real bank nor place.
inline constexpr const char* ville_exemple = "Villeneuve";
inline constexpr const char* agence_exemple = "Agence d'essai";
inline constexpr const char* compte_exemple = "00000 00000 00000000000 00";

// The writes of cheque print `numero` (13 "Cheque" to 17 "Cheque 5") after the serial opening,
// for the day `date` ("dd/mm/yyyy").
std::vector<std::string> cheque_test(int numero, std::string_view date);

}  // namespace printer_setup::essais_imprimante
