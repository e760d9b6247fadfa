/*
 * Turns the printer names stored on the post into positions of g.liste_imprimantes, and makes
 * printers current through the functions held by plateforme(). charge_roles_imprimantes has to run
 * first: it fills the table and sets the positions that selectionne_imprimante_factures and
 * SurImprimanteA4 read later. The combo list and the table are filled together, so one position
 * serves both, and -1 stands for no printer.
 */
#include "common/printers/choix_printer.h"

#include "common/base/text.h"
#include "common/framework/mod_infobiul.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"

namespace choix_printer {

namespace {

Plateforme reelle() {
  return {[] { return print::printers(); }, [] { return print::default_printer(); },
          [](const std::string& nom) { return print::select(nom); }};
}

}  // namespace

Plateforme& plateforme() {
  static Plateforme p = reelle();
  return p;
}

void plateforme_reelle() { plateforme() = reelle(); }

void selectionne_imprimante(const std::string& nom) {
  if (plateforme().rend_courante) plateforme().rend_courante(nom);
}

bool selectionne_position(int position) {
  // True means the position lies in the table (0 to 2 for three printers); what rend_courante
  // answers is not passed on.
  if (position < 0 || position >= static_cast<int>(g.liste_imprimantes.size())) return false;
  selectionne_imprimante(g.liste_imprimantes[position]);
  return true;
}

std::string imprimante_defaut_windows() {
  return plateforme().imprimante_defaut ? plateforme().imprimante_defaut() : std::string();
}

void liste_imprimantes() {
  ui::ComboBox& liste = ressources().CbPrinters;
  // Positions already resolved point into this table, so a filled list is left alone; a list that
  // came back empty is enumerated again at the next call.
  if (liste.list_count() > 0) return;
  liste.clear();
  g.liste_imprimantes.clear();
  g.nb_imprimantes = 0;
  if (!plateforme().imprimantes) return;
  for (const std::string& nom : plateforme().imprimantes()) {
    liste.add_item(nom);
    g.liste_imprimantes.push_back(nom);
    ++g.nb_imprimantes;
  }
}

std::string routage_normalise(const std::string& stocke) {
  // Trimming serves the blank test only: "12" becomes "12" and eighteen zeros, and a text over 20
  // characters is returned whole.
  if (txt::trim(stocke).empty()) return std::string(20, '0');
  if (txt::len(stocke) < 20) return stocke + std::string(20 - txt::len(stocke), '0');
  return stocke;
}

void charge_papier_pdf() {
  const std::string papier = txt::trim(Module1::lit_reglage_local(cle_papier_pdf));
  if (papier.empty()) {
    print::set_pdf_paper("A4");
  } else if (!print::set_pdf_paper(papier)) {
    print::set_pdf_paper("A4");
    mod_infobiul::affiche_bulle("Format de papier « " + papier + " » inconnu pour l'imprimante « " +
                                    print::kPdfPrinter + " » : le format A4 est utilisé.",
                                "1");
  }
}

void charge_roles_imprimantes() {
  charge_papier_pdf();
  liste_imprimantes();
  // Reset before the activation test: with record 99 off the positions stay at -1, and
  // selectionne_imprimante_factures then leaves the current printer alone.
  for (const Role& r : roles) g.*r.index = -1;
  g.imprimante_windows = -1;

  if (txt::val(CAISSE::lit_parametre_local(fiche_activation)) == 0) return;

  std::array<std::string, roles.size()> noms;
  for (size_t k = 0; k < roles.size(); ++k) noms[k] = txt::trim(Module1::lit_reglage_local(roles[k].cle));
  const std::string defaut = txt::trim(imprimante_defaut_windows());
  g.routage_familles = routage_normalise(Module1::lit_reglage_local(cle_routage));

  // One printer may serve several roles, and a name listed twice resolves to its last position.
  const ui::ComboBox& liste = ressources().CbPrinters;
  for (int i = 0; i < g.nb_imprimantes && i < liste.list_count(); ++i) {
    const std::string entree = liste.list(i);
    // An empty name (a role given back to the default printer) names no printer.
    for (size_t k = 0; k < roles.size(); ++k)
      if (!noms[k].empty() && entree == noms[k]) g.*roles[k].index = i;
    if (!defaut.empty() && entree == defaut) g.imprimante_windows = i;
  }

  if (g.imprimante_redir_1 != -1) selectionne_position(g.imprimante_redir_1);
}

// a4_ records whether the role's position was usable, so the destructor goes back to the ticket
// printer only in that case.
SurImprimanteA4::SurImprimanteA4() : a4_(selectionne_position(g.imprimante_redir_2)) {}

SurImprimanteA4::~SurImprimanteA4() {
  if (a4_) selectionne_imprimante_factures();
}

void selectionne_imprimante_factures() {
  int i = g.imprimante_redir_1;
  if (i == -1) i = g.imprimante_windows;
  if (i == -1) return;
  selectionne_position(i);
}

}  // namespace choix_printer
