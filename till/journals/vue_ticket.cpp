/*
 * Rebuilds a recorded ticket from the sales journal as lines of text and shows them in the viewer.
 * premiere_ligne walks back from the total line to give corps its start, and montre displays the
 * finished lines. corps and lignes_reglement share g.ligne_journal: the total line has to be there
 * before the payments are worked out.
 */
#include "till/journals/vue_ticket.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/documents/rapport_outils.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/peripherals/ticv.h"

namespace vue_ticket {

namespace {

enr_journal_ventes ligne_vue_ticket(long n) { return enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1); }

std::string cle_vue_ticket(const enr_journal_ventes& l) { return l.date + txt::zeros(l.num_ticket, 5); }

}  // namespace

long premiere_ligne(long derniere) {
  const std::string cle = cle_vue_ticket(ligne_vue_ticket(derniere));
  // The total line is the starting point, so a ticket with no other line yields `derniere` itself.
  long premiere = derniere;
  while (premiere > 1 && cle_vue_ticket(ligne_vue_ticket(premiere - 1)) == cle) --premiere;
  return premiere;
}

std::vector<std::string> entete(const enr_journal_ventes& total) {
  const std::string regle(31, '-');
  return {regle, "Date : " + total.date + "      N° " + txt::zeros(total.num_ticket, 5), regle};
}

std::vector<std::string> corps(long premiere, long derniere) {
  std::vector<std::string> lignes;
  for (long j = premiere; j < derniere; ++j) lignes.push_back(txt::left(ligne_vue_ticket(j).libelle, 32));
  g.ligne_journal = ligne_vue_ticket(derniere);
  lignes.push_back(std::string(23, ' ') + std::string(10, '-'));
  lignes.push_back(txt::left(g.ligne_journal.libelle, 30));
  lignes.push_back("");
  for (const std::string& r : lignes_reglement()) lignes.push_back(r);
  return lignes;
}

std::vector<std::string> lignes_reglement() {
  std::string detail = CAISSE::detail_reglement_ecriture();
  if (detail.empty()) return {};
  // The loop takes only entries closed by a slash; without this one the last payment would be
  // dropped.
  if (detail.back() != '/') detail += '/';
  std::vector<std::string> lignes;
  for (size_t debut = 0, fin; (fin = detail.find('/', debut)) != std::string::npos; debut = fin + 1) {
    const std::string entree = detail.substr(debut, fin - debut);
    // An entry is a three-character code, one separator, then the amount from the fifth character
    // on.
    const double montant = txt::val(txt::mid(entree, 5));
    lignes.push_back(txt::pad_left(formate_montant(montant, g.format_montant), 10) + " règlés par " +
                     txt::left(entree, 3));
  }
  return lignes;
}

void montre(const std::vector<std::string>& lignes) {
  ui::ListBox& virt = ressources().listvirt;
  virt.clear();
  const std::string m = rapport::marge();
  for (const std::string& l : lignes) virt.add_item(m + l);
  ui::the<ticv>().show_modal();
}

}  // namespace vue_ticket
