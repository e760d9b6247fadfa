// Unit choix_printer: the printer roles of the post. Each role names, in the per-post store
// "WFICP_IA.WDO", the page printer that its documents go to; resolving the roles turns those
// names into positions of the printer list (g.imprimante_redir_N, -1 for none) while per-post
// record 99 switches redirection on. A document makes its role's printer current and, at its
// end, returns to the main ticket printer.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"

namespace choix_printer {

// The page printers as the printing layer gives them; tests put their own list in place.
struct Plateforme {
  std::function<std::vector<std::string>()> imprimantes;       // in a stable order
  std::function<std::string()> imprimante_defaut;
  std::function<bool(const std::string&)> rend_courante;      // false when unknown
};
// The platform in use (print::printers, print::default_printer, print::select until changed).
Plateforme& plateforme();
// Back to the printing layer's own functions.
void plateforme_reelle();

// A role: its key in the per-post store and the global that holds its resolved position.
struct Role {
  const char* cle;
  int Globals::*index;
};
inline constexpr std::array<Role, 7> roles = {{
    {"IMP_DEF_FACT", &Globals::imprimante_redir_1},
    {"IMP_FORM_A4", &Globals::imprimante_redir_2},
    {"IMP_ETIQ_DEF", &Globals::imprimante_redir_3},
    {"IMP_BILL_AUT", &Globals::imprimante_redir_8},
    {"IMP_CUIS_AUT", &Globals::imprimante_redir_4},
    {"IMP_CUI2_AUT", &Globals::imprimante_redir_9},
    {"IMP_CUI3_AUT", &Globals::imprimante_redir_10},
}};
inline constexpr const char* cle_routage = "IMP_DIRCUIII";
// Key of the per-post store that holds the paper of the PDF printer ("A4" when blank).
inline constexpr const char* cle_papier_pdf = "IMP_PAPI_PDF";
// Record of the per-post parameter file that switches redirection on ("1") or off.
inline constexpr int fiche_activation = 99;

// Makes the named printer current.
void selectionne_imprimante(const std::string& nom);
// Makes the printer at that position of the printer table current; false (nothing changed)
// when the position is -1 or outside the table.
bool selectionne_position(int position);
// Name of the default printer ("" when there is none).
std::string imprimante_defaut_windows();
// Builds the printer list (the hidden list CbPrinters of icc) and the printer table
// g.liste_imprimantes / g.nb_imprimantes, once per run: nothing happens while the list holds
// an entry.
void liste_imprimantes();
// Gives the PDF printer the post's paper (cle_papier_pdf); an unknown paper is told in a
// balloon and leaves A4.
void charge_papier_pdf();
// Builds the list if needed, sets every role to -1 and, when record 99 is on, resolves each
// role's stored name (exact, whole name) against the list, loads g.routage_familles and makes
// the main ticket printer current when it is set.
void charge_roles_imprimantes();
// Makes the main ticket printer current, or the default printer when the main one is not
// set; leaves the current printer when neither is found.
void selectionne_imprimante_factures();

// The post's A4 printer (role IMP_FORM_A4) current for one document, the ticket printer made
// current again at the end; nothing changes when the role names no printer.
class SurImprimanteA4 {
 public:
  SurImprimanteA4();
  ~SurImprimanteA4();
  SurImprimanteA4(const SurImprimanteA4&) = delete;
  SurImprimanteA4& operator=(const SurImprimanteA4&) = delete;

 private:
  bool a4_;
};

// The routing text as stored: blank gives twenty "0"; a short text is completed with "0".
std::string routage_normalise(const std::string& stocke);

}  // namespace choix_printer
