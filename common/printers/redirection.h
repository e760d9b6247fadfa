// The rules behind the printer redirection screen `redirimp`: a role given a printer or given
// back to the default printer, the test page of a role, and the settings of the three
// preparation (kitchen, bar) printers with their test ticket. The screen holds the values in
// its controls and hands them here to be stored or printed.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/printers/choix_printer.h"

namespace redirection {

// Entry 0 of every role list: the role has no printer of its own.
inline constexpr const char* entree_defaut = "( Imprimante par défaut de windows )";

// Is redirection switched on for the post (per-post record 99 not 0)?
bool redirection_active();

// Stores `nom` under the role's key (a single blank when empty: the default printer) and sets
// the role's index to `position` at once.
void attribue_role(const choix_printer::Role& role, const std::string& nom, int position);

// "Test Impression" between two lines of 40 "-", in Arial bold, on the printer at `position`
// of the printer table or on the current printer when it is -1; then back to the main printer.
void imprime_page_test(int position);

// --- Preparation printers ---

// Role of preparation printer k (1 to 3).
const choix_printer::Role& role_preparation(int k);

// Per-post record 214, the layout of the preparation tickets.
inline constexpr int fiche_options = 214;
inline constexpr const char* options_defaut = "#I#8  :  1:1";

struct OptionsPreparation {
  std::string taille;        // font size, "6" to "18"
  std::string lignes_avant;  // "" (none) or "1" to "6": lines before the ticket
  bool texte_etroit = false; // plain text for 50 mm paper, else the graphic layout
  bool gras = false;
  std::string lignes_apres;  // lines fed after the ticket
  bool nom_en_haut = false;  // the printer's name at the top
};

// Record 214, first written as the default when it does not begin with "#I#".
std::string lit_fiche_options();
OptionsPreparation decode_options(std::string_view fiche);
// "#I#", size on 4-5, lines before on 8, plain text on 9, bold on 10, lines after on 12, name
// on 14, blanks elsewhere.
std::string encode_options(const OptionsPreparation& o);
// Writes record 214 and returns it.
std::string ecrit_options(const OptionsPreparation& o);

struct ReglagesPreparation {
  std::array<std::string, 3> noms;        // 40 characters kept
  std::array<int, 3> copies{};            // list position: one to three copies; -1 none chosen
  std::array<int, 3> actions{};           // 0 none, 1 to 3: also a copy on that printer
  bool cuisine_sur_preparation_1 = false; // switch 196
  bool sans_entete = false;               // switch 197
};

// Name of printer k from parameters 2379 + k and 2382 + k, "Préparation N°" + k when blank.
std::string nom_preparation(int k);
// Position of printer k's copies (character k of parameter 3004): blank 0, "0" to "2", else -1.
int copies_preparation(int k);
ReglagesPreparation lit_reglages();
// Names, copies, switches 196, 197 and 213 to 215, then the switch store. Given `lues`, the
// settings the screen showed when it opened, only the switches changed since are written: a
// switch another program saved meanwhile keeps its value.
void ecrit_reglages(const ReglagesPreparation& r, const ReglagesPreparation* lues = nullptr);

// The screen's saving: options, record 99, the preparation settings, the routing under
// "IMP_DIRCUIII", then the roles resolved again.
void enregistre(bool active, const OptionsPreparation& o, const ReglagesPreparation& r,
                const ReglagesPreparation* lues = nullptr);

// Saves the options (kept in g.format_bon_cuisine) and, when preparation printer k has a
// printer, prints a test ticket there with the name typed for it, then back to the main printer.
void imprime_ticket_test(int k, const OptionsPreparation& o, const std::string& nom);

}  // namespace redirection
