// The printer set-up tool's own state and services: the file that holds the receipt-printer
// settings (the parameter file on the main post, the post's "w_perifx.wdo" on a network post),
// the station, and the end of the program that every way out takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace printer_setup::outil {

inline constexpr int canal_parametres = 20;
inline constexpr int canal_fichier_poste = 120;

// The file of the receipt-printer settings is g.canal_peripheriques, chosen once at start: 20 the
// parameter file (main post), 120 the post's "w_perifx.wdo".
// The COM port of the page being set up.
inline int16_t port_com = 0;
inline constexpr const char* poste_principal = "Poste principal ou Serveur";

// The station of "NUM_POSTE" of the post's key/value store: its leading number, 0 when blank or
// not a number.
int lit_station();
// "Poste principal ou Serveur" on the main post, else "Caisse Réseau : " + the station.
std::string libelle_station();

// Record n of the receipt-printer settings file (g.canal_peripheriques), 20 characters.
std::string lit_reglage(int n);
// Writes record n there; false when the file cannot be written.
bool ecrit_reglage(int n, std::string_view texte);

// Closes every file of the tool and marks the program ended; unloads its screens unless a
// screen's own load asks it (that screen is then left to the caller).
void termine(bool decharge_ecrans = true);
bool fini();
// A new run (tests): not ended, the main post's file, no port.
void recommence();

}  // namespace printer_setup::outil
