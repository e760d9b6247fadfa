/*
 * Keeps receipt-printer settings in fixed 20-character records and decodes them into the globals
 * that printing uses. Two file channels, one for the post's peripherals and one for a serial port,
 * each stay open between calls and are shared by their open, read, write and close functions.
 * Loading picks one source, the parameter file or the peripherals file, reads the settings through
 * it, closes the peripherals file, then lets a per-post record override the port. Byte sequences
 * are stored as decimal cells and pass through one decoder that appends to a string.
 */
#include "common/peripherals/TIROIR.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"

namespace TIROIR {

namespace {

constexpr int longueur = 20;

recfile::File& canal_120() {
  static recfile::File f;
  return f;
}

recfile::File& canal_147() {
  static recfile::File f;
  return f;
}

// A closed channel reads as a full-width blank record, so callers get no error and must check the
// open call's result if the difference matters.
std::string lit(recfile::File& f, int n) {
  if (!f.is_open()) return std::string(longueur, ' ');
  return CAIS_INI::lit_texte(f, n);
}

bool ecrit(recfile::File& f, int n, std::string_view texte) { return CAIS_INI::ecrit_texte(f, n, texte); }

// Both bounds are included. When `de` is past `a` nothing is written and the result is true, which
// a file already at full length relies on.
bool blanchit(recfile::File& f, int de, int a) {
  const std::string vide(longueur, ' ');
  for (int n = de; n <= a; ++n)
    if (!f.write(n, vide)) return false;
  return true;
}

// Record 1 is left out because it is the header; blanks and NUL characters both count as empty.
bool porte_des_donnees(const recfile::File& f) {
  for (long n = 2; n <= f.count(); ++n)
    for (char c : f.read(n))
      if (c != ' ' && c != '\0') return true;
  return false;
}

// A number held in 16 bits: rounded half to even, kept inside the type.
int16_t entier(double v) {
  double r = std::nearbyint(v);
  // The bounds are tested before the cast, since converting an out-of-range double to an integer
  // is undefined: 40000 gives 32767.
  if (r > INT16_MAX) return INT16_MAX;
  if (r < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(r);
}

// Appends to `out`, so the caller starts from an empty string. A blank cell adds nothing, while
// "000" adds a real zero byte.
void ajoute_cellule(std::string& out, std::string_view cellule) {
  if (txt::trim(cellule).empty()) return;
  double v = std::nearbyint(txt::val(cellule));
  // The set-up screens only write 000 to 255; anything else is not a byte and is left out.
  if (v < 0 || v > 255) return;
  out += octet(static_cast<int>(v));
}

// Parameters that a post's peripherals file takes over from the parameter file, in copy order.
constexpr int copies[] = {81, 27, 97, 98, 70, 99, 697, 691, 692, 693, 694, 24, 41, 84, 22, 19};

}  // namespace

std::string octet(int n) { return cp1252::decode(std::string(1, static_cast<char>(n))); }

// Each cell is three digits plus one separator column: "027 064" gives bytes 27 and 64. Padding
// makes all five cells readable in a short text.
std::string cellules_4(std::string_view texte) {
  std::string s = txt::pad_right(texte, 20);
  std::string out;
  for (int debut : {1, 5, 9, 13, 17}) ajoute_cellule(out, txt::mid(s, debut, 3));
  return out;
}

// Cells touch each other here, so "027033000" gives 27, 33 and 0. Characters after the 18th are
// not read.
std::string cellules_3(std::string_view texte) {
  std::string s = txt::pad_right(texte, 18);
  std::string out;
  for (int debut : {1, 4, 7, 10, 13, 16}) ajoute_cellule(out, txt::mid(s, debut, 3));
  return out;
}

// ---- Peripherals file of a networked post ------------------------------------------------

bool ouvre_fichier_peripheriques() {
  recfile::File& f = canal_120();
  f.close();
  if (!f.open(fichier_programme(nom_fichier_peripheriques), longueur)) return false;
  if (txt::starts_with(lit(f, 1), "#INIT#")) return true;

  const std::string entete = "#INIT#" + dates::stamp_date(dates::now().date);
  // This test has to come before any blanking, which would erase the settings. With 500 records
  // present, only 501 to 2000 are blanked.
  if (porte_des_donnees(f)) {
    signale_reparation(std::string("Fichier ") + nom_fichier_peripheriques +
                       " : en-tête endommagé réécrit, les réglages du poste sont conservés.");
    return ecrit(f, 1, entete) && blanchit(f, static_cast<int>(f.count()) + 1, fiches_peripheriques);
  }
  bool ok = ecrit(f, 1, entete) && blanchit(f, 2, fiches_peripheriques);
  // Copied only from a parameter file already open: the printer tool makes the file before it
  // opens its parameter file, and a new file there keeps its blank records.
  if (!CAIS_INI::parametres_ouverts()) return ok;
  // The write stands before `&& ok` so that the remaining records are still copied after one
  // fails; the failure is kept in the result.
  for (int n : copies) ok = ecrit(f, n, CAIS_INI::lit_parametre(n)) && ok;
  for (int n = 700; n <= 712; ++n) ok = ecrit(f, n, CAIS_INI::lit_parametre(n)) && ok;
  return ok;
}

std::string lit_fichier_peripheriques(int n) { return lit(canal_120(), n); }
bool ecrit_fichier_peripheriques(int n, std::string_view texte) { return ecrit(canal_120(), n, texte); }
void ferme_fichier_peripheriques() { canal_120().close(); }

// ---- Settings file of a serial port ------------------------------------------------------

bool ouvre_fichier_port_serie(int n) {
  recfile::File& f = canal_147();
  f.close();
  const std::string numero = std::to_string(n);
  if (!f.open(fichier_programme("Souvprt" + numero + ".wdo"), longueur)) return false;
  if (f.size_bytes() >= longueur) return true;
  // Blanking covers records 1 and 2 as well, so it must run before their defaults are written.
  return blanchit(f, 1, fiches_port_serie) && ecrit(f, 1, "9600,n,8,1") && ecrit(f, 2, "Imp Série : " + numero);
}

std::string lit_fichier_port_serie(int fiche) { return lit(canal_147(), fiche); }
bool ecrit_fichier_port_serie(int fiche, std::string_view texte) { return ecrit(canal_147(), fiche, texte); }
void ferme_fichier_port_serie() { canal_147().close(); }

// ---- Loading -----------------------------------------------------------------------------

void charge_parametres_peripheriques() {
  CAISSE::ouvre_fichier_local();
  g.tiroir_independant = entier(txt::val(txt::left(CAISSE::lit_parametre_local(190), 1)));

  std::function<std::string(int)> source = [](int n) { return CAIS_INI::lit_parametre(n); };
  // Post 0, or a peripherals file that fails to open, leaves the parameter file as the source.
  if (g.num_poste != 0 && ouvre_fichier_peripheriques())
    source = [](int n) { return lit_fichier_peripheriques(n); };
  auto nombre = [&](int n) { return txt::val(source(n)); };

  g.tiroir_mode = nombre(700);
  // Cleared first because cells are appended; a second load would otherwise double the sequence.
  g.tiroir_sequence.clear();
  for (int n = 701; n <= 711; ++n) ajoute_cellule(g.tiroir_sequence, source(n));
  g.ticket_sequence_coupe = cellules_4(source(24));
  g.ticket_usb = nombre(81) != 0 ? -1 : 0;
  // Trimming 97 and 98 drops their leading blank cells: the later cells move left.
  g.ticket_sequence_init = cellules_4(source(27)) + cellules_3(txt::trim(source(97))) +
                           cellules_3(txt::trim(source(98)));
  g.ticket_table_accents = source(41);
  // Derived from the initialisation sequence, which must therefore be assigned first.
  g.ticket_table_caracteres = static_cast<int16_t>(CAISSE::table_caracteres(g.ticket_sequence_init));
  g.ticket_mode_accents = entier(nombre(84));
  g.ticket_garder_port_ouvert = txt::starts_with(source(1958), "#A#") ? -1 : 0;
  g.ticket_sauts_avant_coupe = std::max<int16_t>(0, entier(txt::val(txt::left(source(22), 2))));
  g.marge_ticket = std::max<int16_t>(0, entier(nombre(19)));
  const std::string p70 = source(70);
  // The sign is reversed: a stored 1 becomes -1, the same "on" value as the USB flag. The port
  // number sits in characters 4 and 5 of the same record.
  g.ticket_serie = entier(-txt::val(txt::left(p70, 2)));
  g.ticket_port_com = entier(txt::val(txt::mid(p70, 4, 2)));
  g.ticket_parametres_serie = txt::trim(source(99));
  const std::string p697 = source(697);
  g.ticket_taille_police = static_cast<float>(txt::val(p697));
  // A size outside 7 to 24 is replaced by 9, not moved to the nearest bound: 30 gives 9.
  if (g.ticket_taille_police < 7 || g.ticket_taille_police > 24) g.ticket_taille_police = 9;
  g.ticket_gras = entier(txt::val(txt::mid(p697, 11)));
  g.ticket_caractere_fin = txt::left(source(90), 1);

  // Either a serial or a USB printer turns this mode on; the style sequences are reloaded only in
  // that case.
  if (g.ticket_serie != 0 || g.ticket_usb != 0) {
    g.ticket_escpos = -1;
    for (int k = 0; k < 4; ++k) g.ticket_sequences_style[k] = cellules_3(source(691 + k));
  } else {
    g.ticket_escpos = 0;
  }
  // Reads through `source` must be finished here: once the file is closed, they would return
  // blanks.
  ferme_fichier_peripheriques();

  const std::string p77 = CAISSE::lit_parametre_local(77);
  // Runs last so that the post's own record wins over the port and settings loaded above. "#I#2
  // 9600,n,8,1" gives port 2 and settings "9600,n,8,1"; the serial flag is not changed.
  if (txt::starts_with(p77, "#I#")) {
    g.ticket_port_com = entier(txt::val(txt::mid(p77, 4, 1)));
    g.ticket_parametres_serie = txt::trim(txt::mid(p77, 6));
  }
}

// ---- Positioned printing -------------------------------------------------------------------

void imprime_a_position(double x, double y, const std::string& texte) {
  print::Printer& p = print::current();
  p.set_current_x(x + g.valeur_param_87);
  p.set_current_y(y);
  p.print(texte, false);
}

// Forwards x unshifted, so the horizontal offset is applied only once.
void imprime_a_position_2(double x, double y, const std::string& texte) { imprime_a_position(x, y, texte); }

}  // namespace TIROIR
