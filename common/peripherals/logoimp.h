// Unit logoimp: the pictures of the receipt printer. The shop logo at the top of a receipt and
// the admission tickets, sent to serial and USB printers as ESC/POS 8-dot single-density
// bit-image rows (one byte a dot column, bit 7 the top dot of the band), painted on a page
// printer. The raster logo lives in "W_logopp.wdo" of the data folder, one band a 512-byte
// record (row data at bytes 16 to 465); its header is parameter 698: character 1 "1" to print,
// 2-5 the columns ("0000"), 6-7 the raw nL and nH of the bit-image command, 10-11 the bands.
#pragma once

#include <string>

#include "platform/picture/picture.h"

namespace logoimp {

inline constexpr const char* nom_fichier_logo = "W_logopp.wdo";
inline constexpr int longueur_fiche_logo = 512;
inline constexpr int debut_donnees_ligne = 15;  // row data at bytes 16 to 465
inline constexpr int largeur_donnees_ligne = 450;
inline constexpr int parametre_logo = 698;
inline constexpr int parametre_copies_billets = 1946;
inline constexpr int largeur_max_logo = 260;  // dot columns of the widest logo area
inline constexpr int bandes_max = 99;         // the header counts them on two digits

// Closes then opens "W_logopp.wdo" of the data folder; it stays open (false when it will not).
bool ouvre_fichier_logo();
void ferme_fichier_logo();

// Writes a picture as the raster logo: the area is the picture with a 2-dot frame on each
// side, at most 260 columns wide; a band starts every 8 dot rows up to the area's height, and
// only dots of colour exactly 0 print. Then sets parameter 698 (character 1 from
// `logo_imprime`, columns, nL nH, bands), keeping its other characters. Every step runs even
// when one fails; false when something was not written.
bool enregistre_logo(const pic::Picture& image, bool logo_imprime);

// The logo into the receipt in progress (begun with ges_usb::debut_impression), when
// parameter 698 starts with "1": bit-image rows on a serial or USB printer, the picture of
// icc.logoimp at the top of the page on a page printer (the print position then goes below
// it), nothing on the on-screen virtual printer. A failure is told by the message box.
void imprime_logo();

// Character 1 of parameter 698, "1" or "0", the others kept byte for byte (nL and nH may be
// zero bytes).
bool ecrit_etat_logo(bool logo_imprime);

// The raster logo straight to the USB printer, as imprime_logo sends it there, whatever
// character 1 of parameter 698 holds and without beginning or ending a receipt.
void envoie_logo_usb();

// Admission tickets from g.texte_travail: a "#*#" prefix asks parameter 1946's copies (3 when
// below 1 or above 3), "#2#" two copies; up to four lines separated by "|", where the first
// "#DATE+HEURE#" and the first "#DATE#" take the date (and time). Each copy is begun, drawn in
// bold Arial on the ticket picture (icc.ticket as background) and ended by itself: on the
// ticket port g.billets_port_com when set (closed afterwards), else on the receipt printer (a
// page printer gets the picture painted). A failure is told by the message box and ends the
// copies.
void imprime_billets();
// The copies a ticket text asks by its prefix, as above, and the text without the prefix.
int copies_billet(std::string& texte);
// The text with its first "#DATE+HEURE#" and first "#DATE#" replaced by now ("dd/mm/yyyy").
std::string dates_billet(const std::string& texte);

}  // namespace logoimp
