/*
 * Prints kitchen tickets either as a page on a Windows printer or as raw bytes on the kitchen
 * serial port. A ticket is opened, sent line by line and then ended, and imprime_par_windows picks
 * the path anew at each of these steps, so the redirections must not change in between. The raw
 * path keeps its codes and its failure flag from opening to end; the page path relies on the
 * current printer and the options record.
 */
#include "common/base/recfile.h"
#include "common/printers/Module2222.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/printers/imp_cuisine.h"
#include "common/printers/redirection.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"

namespace Module2222 {

namespace {

constexpr const char* fichier_reglages_2222 = "w_imprc5.wdo";
constexpr int switch_sans_entete_2222 = 197;
constexpr double largeur_regle_2222 = 4000;

// What a raw print keeps from its opening to its end.
struct EtatBrut2222 {
  std::string init;
  std::string coupe;
  int sauts = 0;
  int marge = 0;
  // Set by a failed opening or write and kept until the next raw opening, so one lost line makes
  // the whole ticket count as failed.
  bool echec = false;
};
EtatBrut2222 etat_brut_2222;

// The records of "w_imprc5.wdo", read only: the till never creates nor repairs that file, and
// a missing file or record reads as blanks.
class ReglagesCuisine2222 {
 public:
  ReglagesCuisine2222() {
    recfile::note_lecture(fichier_programme(fichier_reglages_2222));
    std::ifstream f(fichier_programme(fichier_reglages_2222), std::ios::binary);
    if (f) contenu_.assign(std::istreambuf_iterator<char>(f), {});
  }
  std::string fiche(int n) const {
    // Records count from 1 and are 20 bytes long: record 27 starts at byte 520.
    const size_t debut = size_t(n - 1) * 20;
    if (n < 1 || debut >= contenu_.size()) return std::string(20, ' ');
    std::string brut = contenu_.substr(debut, 20);
    // Zero bytes become blanks, so that an unfilled slot is skipped by codes_2222 and not taken as
    // a code.
    for (char& c : brut)
      if (c == '\0') c = ' ';
    return txt::pad_right(cp1252::decode(brut), 20);
  }

 private:
  std::string contenu_;
};

// The byte codes of `fiche`: `nombre` slots of `largeur` characters, each a decimal code in
// its first three characters; blank slots are skipped.
std::string codes_2222(const std::string& fiche, int nombre, int largeur) {
  std::string octets;
  for (int i = 0; i < nombre; ++i) {
    const std::string code = txt::trim(txt::mid(fiche, 1 + i * largeur, 3));
    if (code.empty()) continue;
    // With a width of 4, "027 064 " gives the bytes 27 and 64. A slot "000" is not blank and does
    // send a zero byte; above 255 the low eight bits remain, so 300 gives 44.
    octets += static_cast<char>(static_cast<int>(txt::val(code)) & 0xFF);
  }
  return octets;
}

ControleSerie& port_cuisine_2222() { return ressources().MSCuisine; }

int index_role_2222(const std::string& identifiant) {
  if (identifiant == "IP2") return 1;
  if (identifiant == "IP3") return 2;
  // Any other identifier falls to the first kitchen role.
  return 0;
}

int position_role_2222(int k) { return g.*redirection::role_preparation(k + 1).index; }

// The copy of record 214 kept while a page print runs.
std::string fiche_page_2222;

void lignes_points_2222(print::Printer& p, const std::string& nombre) {
  const int n = static_cast<int>(txt::val(nombre));
  for (int i = 0; i < n; ++i) p.print(".");
}

// The first 20 dashes are enough, so a rule of 32 is recognised too.
bool est_regle_2222(const std::string& texte) { return txt::left(texte, 20) == std::string(20, '-'); }

// The header fields of a ticket's lines, emptied in the buffer once read.
void extrait_entete_2222() {
  for (int i = 1; i <= 4; ++i) g.tab_libelles_stat[i].clear();
  // The lines are used from index 1, and the count is held to the last index of the buffer.
  const int n = std::min<int>(g.compteur_travail, int(g.colonnes_impression.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    std::string& l = g.colonnes_impression[i];
    if (txt::mid(l, 11, 8) == " - N° : ") {
      g.tab_libelles_stat[1] = txt::mid(l, 19, 5);
      l.clear();
    } else if (txt::left(l, 11) == "Serveur  : ") {
      g.tab_libelles_stat[3] = txt::mid(l, 12);
      l.clear();
    } else if (txt::left(l, 10) == "Table N° :") {
      // "Table N° : " + table on 3 + "  /  " + covers on 3 + "Couvert(s)".
      g.tab_libelles_stat[2] = txt::mid(l, 12, 3);
      g.tab_libelles_stat[4] = txt::mid(l, 20, 3);
      l.clear();
      // The rule under the table line belongs to the header, so it is emptied with it.
      if (i < n && est_regle_2222(g.colonnes_impression[i + 1])) g.colonnes_impression[i + 1].clear();
    }
  }
}

void ouvre_page_2222(const std::string& identifiant) {
  int k = index_role_2222(identifiant);
  // Without a printer for the role (-1) no selection is tried. In that case, or when the selection
  // fails, k returns to 0 and the ticket bears the first kitchen's name.
  if (position_role_2222(k) == -1 || !choix_printer::selectionne_position(position_role_2222(k))) k = 0;
  print::Printer& p = print::current();
  p.set_font_name("Courier New");
  fiche_page_2222 = redirection::lit_fiche_options();
  g.format_bon_cuisine = fiche_page_2222;
  const std::string nom = nom_imprimante_cuisine(k + 1);
  const double taille = txt::val(txt::mid(fiche_page_2222, 4, 2));
  const std::string reduit = txt::mid(fiche_page_2222, 9, 1);
  // "0" or a blank in character 9 asks for the graphic header. The header lines are taken out of
  // the buffer first, even when switch 197 suppresses the drawing, and the characters for leading
  // dots, bold and plain title are not used.
  if (reduit == "0" || reduit == " " || reduit.empty()) {
    extrait_entete_2222();
    p.set_font_name("Arial");
    if (m_switchi::lit_switch(switch_sans_entete_2222) == 0)
      imp_cuisine::imprime_bon_cuisine_graphique(nom, g.tab_libelles_stat[2], g.tab_libelles_stat[4],
                                                 g.tab_libelles_stat[1], g.tab_libelles_stat[3]);
    if (taille > 0) p.set_font_size(taille);
    return;
  }
  if (taille > 0) p.set_font_size(taille);
  p.set_font_bold(txt::mid(fiche_page_2222, 10, 1) != "0");
  lignes_points_2222(p, txt::mid(fiche_page_2222, 8, 1));
  if (txt::mid(fiche_page_2222, 14, 1) == "1") {
    p.print(" " + nom);
    p.print(std::string(32, '-'));
  }
}

void ouvre_brut_2222() {
  ControleSerie& port = port_cuisine_2222();
  // The port is closed before its number and settings change, and is opened again once both are
  // set.
  port.set_port_open(false);
  // Clears the codes and the failure flag of the previous ticket.
  etat_brut_2222 = {};
  const ReglagesCuisine2222 r;
  etat_brut_2222.init = codes_2222(r.fiche(27), 5, 4) + codes_2222(r.fiche(97), 6, 3) + codes_2222(r.fiche(98), 6, 3);
  const int numero = static_cast<int>(txt::val(txt::mid(r.fiche(70), 4, 2)));
  const std::string reglages = txt::trim(r.fiche(99));
  etat_brut_2222.marge = static_cast<int>(txt::val(r.fiche(19)));
  etat_brut_2222.coupe = codes_2222(r.fiche(24), 5, 4);
  etat_brut_2222.sauts = static_cast<int>(txt::val(txt::left(r.fiche(22), 2)));
  g.mode_accents_cuisine = static_cast<int16_t>(txt::val(r.fiche(84)));
  // This leaves the port closed without setting the failure flag, so the end of the ticket still
  // returns true.
  if (numero <= 0) return;  // never set up: nothing goes out
  port.set_comm_port(numero);
  if (!reglages.empty()) port.set_settings(reglages);
  if (!port.set_port_open(true)) {
    etat_brut_2222.echec = true;
    return;
  }
  if (!etat_brut_2222.init.empty()) envoie_octets_cuisine(etat_brut_2222.init);
}

// The three tables go together by position: an accent's index finds its plain letter and its code
// page 437 byte. Add or remove an entry in all three at once.
constexpr std::u32string_view accents_2222 = U"éèêïîçà°€ûùôö";
constexpr std::u32string_view lettres_2222 = U"eeeiicaoEuuoo";
constexpr std::array<unsigned char, 13> octets_437_2222 = {130, 138, 136, 139, 140, 135, 133,
                                                           248, 238, 150, 151, 147, 148};

}  // namespace

bool imprime_par_windows() {
  return g.imprimante_redir_4 != -1 || g.imprimante_redir_9 != -1 || g.imprimante_redir_10 != -1;
}

std::string nom_imprimante_cuisine(int k) {
  // The first part is padded to 20 characters so that the second starts in column 21. For kitchen
  // 1 they come from parameters 2380 and 2383.
  return txt::rtrim(txt::pad_right(CAIS_INI::lit_parametre(2379 + k), 20) +
                    txt::left(CAIS_INI::lit_parametre(2382 + k), 10));
}

void ouvre_imprimante_cuisine(const std::string& identifiant) {
  if (imprime_par_windows())
    ouvre_page_2222(identifiant);
  else
    ouvre_brut_2222();
}

void imprime_ligne_cuisine() {
  if (!imprime_par_windows()) {
    // A copy is sent, because the sending rewrites its argument and g.texte_travail must keep its
    // text.
    std::string ligne = g.texte_travail;
    envoie_ligne_cuisine_brute(ligne);
    return;
  }
  print::Printer& p = print::current();
  if (est_regle_2222(g.texte_travail)) {
    // A line of dashes becomes a drawn rule 100 below the current position, and the next text
    // starts 200 below that rule, back at the left edge.
    const double y = p.current_y();
    p.line(0, y + 100, largeur_regle_2222, y + 100, 1);
    p.set_current_x(0);
    p.set_current_y(y + 300);
    return;
  }
  p.print(g.texte_travail);
}

bool envoie_ligne_cuisine_brute(std::string& ligne) {
  // For "é", mode 1 sends "e", mode 2 sends byte 130 and any other mode sends its Windows-1252
  // byte, 233. Characters outside the accent table go through Windows-1252 in every mode.
  const int mode = g.mode_accents_cuisine;
  std::string octets;
  std::string converti;
  for (char32_t c : txt::to_u32(ligne)) {
    const size_t i = accents_2222.find(c);
    if (i != std::u32string_view::npos && mode == 1) c = lettres_2222[i];
    if (i != std::u32string_view::npos && mode == 2) {
      octets += static_cast<char>(octets_437_2222[i]);
      // The caller gets the line back as converted; in mode 2 it holds raw bytes and is no longer
      // UTF-8 text.
      converti += static_cast<char>(octets_437_2222[i]);
      continue;
    }
    std::string un;
    txt::append_utf8(un, c);
    octets += cp1252::encode(un);
    converti += un;
  }
  ligne = converti;
  return envoie_octets_cuisine(octets + "\n");
}

int marge_cuisine() { return std::max(0, etat_brut_2222.marge); }

bool envoie_octets_cuisine(const std::string& octets) {
  ControleSerie& port = port_cuisine_2222();
  // A closed port refuses the bytes without marking a failure; only a failed write on an open port
  // does so here.
  if (!port.port_open()) return false;
  if (port.port().write(octets)) return true;
  etat_brut_2222.echec = true;
  return false;
}

bool termine_impression_cuisine() {
  if (imprime_par_windows()) {
    print::Printer& p = print::current();
    fiche_page_2222 = redirection::lit_fiche_options();
    lignes_points_2222(p, txt::mid(fiche_page_2222, 12, 1));
    p.set_font_bold(false);
    const bool imprime = p.end_doc();
    // Comes after end_doc, which must still act on the kitchen's printer.
    choix_printer::selectionne_imprimante_factures();
    return imprime;
  }
  // The line feeds go out before the cut codes, so the blank lines stay on this ticket. The flag
  // is read last, so a failure in either sending counts.
  if (etat_brut_2222.sauts > 0) envoie_octets_cuisine(std::string(size_t(etat_brut_2222.sauts), '\n'));
  if (!etat_brut_2222.coupe.empty()) envoie_octets_cuisine(etat_brut_2222.coupe + "\n");
  port_cuisine_2222().set_port_open(false);
  return !etat_brut_2222.echec;
}

}  // namespace Module2222
