/*
 * Prints a ticket in as many copies as its text asks for, each as a separate job, and reports the
 * failed ones together. imprime_billet() chooses the printer and counts the copies;
 * imprime_exemplaire() lays out one page from the stored header and zone records. Both work on the
 * shared current printer, so font styles, orientation and printer choice are put back after use.
 */
#include "common/articles/billlettgg.h"

#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/billet_mise_en_page.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/form97.h"
#include "common/framework/images_ressources.h"
#include "common/peripherals/logoimp.h"
#include "common/printers/choix_printer.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"

namespace billlettgg {

namespace {

// One copy on the current printer, as its own job. False with the printer's error when the
// job could not be sent.
bool imprime_exemplaire(const std::string& modele) {
  namespace mp = billet_mise_en_page;
  // The four added bars guarantee a separator for each zone: "Expo|Adulte" prints two zones and
  // leaves the others empty. Dates are replaced here, so each copy gets them at its own printing.
  print::Printer& p = print::current();
  std::string reste = logoimp::dates_billet(modele + "||||");
  const auto entete = mp::enr_billet_entete::lit(bbignote::lit_edition(mp::fiche_entete).texte);
  if (entete.paysage()) p.set_orientation(print::Orientation::landscape);
  const double gauche = mp::decalage_twips(entete.decalage_horizontal);
  const double haut = mp::decalage_twips(entete.decalage_vertical);
  etapes::etape([&] {
    const pic::Picture fond = images_ressources::image("ggbil");
    if (!fond.empty()) p.paint_picture(fond, gauche, haut);
  });
  for (int z = 0; z < mp::nombre_zones; ++z) {
    const auto zone = mp::enr_billet_zone::lit(bbignote::lit_edition(mp::fiche_zone_0 + z).texte);
    p.set_font_bold(zone.gras);
    p.set_font_italic(zone.italique);
    p.set_font_underline(zone.souligne);
    p.set_current_x(gauche + zone.gauche);
    p.set_current_y(haut + zone.haut);
    // A size of 0 or a blank font name sets nothing, so the printer keeps the one in force.
    if (zone.taille > 0) p.set_font_size(zone.taille);
    if (!zone.police.empty()) p.set_font_name(zone.police);
    const int barre = txt::instr(reste, "|");
    const std::string texte = txt::trim(txt::left(reste, barre - 1));
    reste = txt::mid(reste, barre + 1);
    if (!texte.empty()) p.print(texte);
  }
  p.set_font_bold(false);
  p.set_font_italic(false);
  p.set_font_underline(false);
  return p.end_doc();
}

// Copies 1, 3 and 4 give "1, 3 et 4"; a single number stands alone because the first position is
// tested first.
std::string liste_exemplaires(const std::vector<int>& numeros) {
  std::string t;
  for (size_t i = 0; i < numeros.size(); ++i)
    t += (i == 0 ? "" : i + 1 == numeros.size() ? " et " : ", ") + std::to_string(numeros[i]);
  return t;
}

}  // namespace

bool imprime_billet() {
  std::string modele = g.texte_travail;
  // True only if a printer is set for the role and could be selected; otherwise the current
  // printer is used and nothing is switched back.
  const bool role = g.imprimante_redir_8 != -1 && choix_printer::selectionne_position(g.imprimante_redir_8);
  const int copies = logoimp::copies_billet(modele);
  std::vector<int> echecs;
  std::string erreur;
  for (int k = 1; k <= copies; ++k) {
    // Starts false, so a step that ends before the assignment counts as a failed copy.
    bool ok = false;
    etapes::etape([&] { ok = imprime_exemplaire(modele); });
    if (ok) continue;
    echecs.push_back(k);
    erreur = print::current().error();
  }
  // Done before the invoice printer is selected again, so that portrait returns to the printer
  // that made the tickets.
  print::current().set_orientation(print::Orientation::portrait);
  if (role) choix_printer::selectionne_imprimante_factures();
  if (echecs.empty()) return true;
  std::string billet;
  for (const std::string& z : txt::split(modele, "|"))
    if (!txt::trim(z).empty()) billet += (billet.empty() ? "" : " ") + txt::trim(z);
  boite_message::message(std::string(echecs.size() > 1 ? "Les exemplaires " : "L'exemplaire ") +
                         liste_exemplaires(echecs) + " sur " + std::to_string(copies) + " du billet « " + billet +
                         (echecs.size() > 1 ? " » n'ont pas pu être imprimés" : " » n'a pas pu être imprimé") +
                         (erreur.empty() ? "" : " (" + erreur + ")") + " : imprimez-le de nouveau.");
  return false;
}

}  // namespace billlettgg
