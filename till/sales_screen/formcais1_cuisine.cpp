// The kitchen copy of a recorded order: the internal-document notice, the document's label,
// the order lines with their comments, components and sub-lines, the total and, with switch
// 115, the order's EAN-13; on the serial kitchen printer or on a kitchen page printer.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/mod_infobiul.h"
#include "common/framework/temposer.h"
#include "common/printers/choix_printer.h"
#include "common/printers/redirection.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "platform/ui/ui.h"
#include "common/printers/Module2222.h"
#include "till/held_tickets/impression_commande.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace formcais1_cuisine {

namespace {

// The receipt form, imprime_commande_normale, reads these same three numbers as literals, so a
// change here has to be made there too.
constexpr int switch_code_barres_cuisine = 115;
constexpr int switch_tarif_cuisine = 207;
constexpr int parametre_libelle_tarif_cuisine = 2303;

// A negative margin setting counts as 0: the result becomes a string length through size_t, where
// a negative value would turn into a huge one.
int marge_cuisine() { return std::max<int>(0, g.marge_ticket); }

void envoie_cuisine(std::string ligne) { Module2222::envoie_ligne_cuisine_brute(ligne); }

// Raw printer commands, each opened by byte 29 (GS). The one with 76 and 25 shifts the left edge
// for the bars and is sent again with 0 at the end, otherwise later printing would stay shifted.
// The code follows the 107 command and must be closed by the zero byte; it is then repeated as
// plain text behind the usual margin.
void envoie_code_barres_cuisine(const std::string& code) {
  const auto octets = [](std::initializer_list<int> v) {
    std::string s;
    for (int c : v) s += static_cast<char>(c);
    return s;
  };
  Module2222::envoie_octets_cuisine(" \n");
  Module2222::envoie_octets_cuisine(octets({29, 76, 25, 0}));
  Module2222::envoie_octets_cuisine(octets({29, 104, 80}));
  Module2222::envoie_octets_cuisine(octets({29, 119, 3}));
  Module2222::envoie_octets_cuisine(octets({29, 107, 2}) + code + octets({0}));
  Module2222::envoie_octets_cuisine(std::string(size_t(marge_cuisine()), ' ') + code);
  Module2222::envoie_octets_cuisine(octets({29, 76, 0, 0}));
  Module2222::envoie_octets_cuisine(" \n");
}

// The printer of the page copy: kitchen printer 1, else the first of printers 2 and 3 that
// names an installed printer; false when none does.
bool choisit_imprimante_cuisine() {
  // Position -1 means no printer is set. The loop stops at the first position that can be
  // selected, and that printer stays selected on return, so the caller has to select another one
  // when its page is finished.
  for (int position : {g.imprimante_redir_4, g.imprimante_redir_9, g.imprimante_redir_10})
    if (position != -1 && choix_printer::selectionne_position(position)) return true;
  return false;
}

}  // namespace

}  // namespace formcais1_cuisine

// Reads the order from shared state: the current ticket's lines and legend, g.total_ticket and
// g.compteur_j, which picks the document. It therefore has to run before the recording of the
// order empties the ticket and zeroes the total, as ajoute_liste_commande does.
void formcais1::imprime_commande_cuisine() {
  namespace cu = formcais1_cuisine;
  if (Module2222::imprime_par_windows()) {
    imprime_cuis_norm();
    return;
  }
  Module2222::ouvre_imprimante_cuisine(Module2222::cuisine_1);
  // The trim takes off the margin that avertiss puts in front of each notice line.
  for (int n = 1; n <= 8; ++n) cu::envoie_cuisine(txt::trim(avertiss(n)));
  // Padded then cut, so the line is 32 characters whatever the texts: "Tarif" and "2" give "Tarif
  // - 2" and 23 blanks.
  if (m_switchi::lit_switch(cu::switch_tarif_cuisine) != 0)
    cu::envoie_cuisine(txt::left(txt::pad_right(txt::trim(CAIS_INI::lit_parametre(cu::parametre_libelle_tarif_cuisine)) +
                                                    " - " + txt::trim(g.tarif_courant),
                                                32),
                                 32));
  cu::envoie_cuisine("Exemplaire : " + impression_commande::libelle_document());
  for (const std::string& l : impression_commande::lignes(ticket::courant().lignes(), true)) cu::envoie_cuisine(l);
  // With option 36 on, ajoute_liste_commande has already ended the ticket with the customer block,
  // whose last line is a rule of dashes; only without it is one added here.
  if (g.option_switch_36 == 0) cu::envoie_cuisine(std::string(36, '-'));
  cu::envoie_cuisine(impression_commande::ligne_total());
  if (m_switchi::lit_switch(cu::switch_code_barres_cuisine) != 0) {
    const std::string code =
        impression_commande::code_ean13(impression_commande::chiffres_commande(ticket::courant().legende()));
    if (!code.empty()) cu::envoie_code_barres_cuisine(code);
  }
  // A failed end of printing is reported and leaves at once, so the waiting window below is not
  // shown.
  if (!Module2222::termine_impression_cuisine()) {
    mod_infobiul::affiche_probleme(Module2222::erreur_imprimante_cuisine, "1");
    return;
  }
  // Zero means no wait. The window is modal, so the next document starts only once it has closed.
  if (g.durees_attente[1] != 0) {
    g.popup_texte = "tm 6000";
    g.popup_duree = g.durees_attente[1];
    ui::the<temposer>().show_modal();
  }
}

void formcais1::imprime_cuis_norm() {
  namespace cu = formcais1_cuisine;
  // Must come before print::current(), which is then the printer selected here. With none found,
  // nothing is printed and no message is shown.
  if (!cu::choisit_imprimante_cuisine()) return;
  print::Printer& p = print::current();
  p.set_font_name("Courier New");
  const std::string fiche = redirection::lit_fiche_options();
  // Characters 4 and 5 of the options record are the font size; blank or 0 leaves the printer's
  // own size.
  const double taille = txt::val(txt::mid(fiche, 4, 2));
  if (taille > 0) p.set_font_size(taille);
  p.set_font_bold(true);
  const std::string marge(size_t(cu::marge_cuisine()), ' ');
  p.print(" ");
  // No margin is added here because avertiss already includes it; the other lines take it from
  // marge.
  for (int n = 1; n <= 8; ++n) p.print(avertiss(n));
  p.print(marge + "Exemplaire : " + impression_commande::libelle_document());
  for (const std::string& l : impression_commande::lignes(ticket::courant().lignes(), true)) p.print(marge + l);
  if (g.option_switch_36 == 0) p.print(marge + std::string(36, '-'));
  p.print(marge + impression_commande::ligne_total());
  p.print("");
  if (m_switchi::lit_switch(cu::switch_code_barres_cuisine) != 0) {
    std::string code =
        impression_commande::code_ean13(impression_commande::chiffres_commande(ticket::courant().legende()));
    // Drawn relative to the current height, 50 units under the last text, so it has to follow the
    // total line.
    if (!code.empty()) CBEAN13::dessine_ean13(code, 0, p.current_y() + 50, 1000, 2500, 0);
  }
  // One character is read, so at most 9 closing lines with a single dot are printed.
  const int points = static_cast<int>(txt::val(txt::mid(fiche, 12, 1)));
  for (int i = 0; i < points; ++i) p.print(".");
  p.set_font_bold(false);
  const bool imprime = p.end_doc();
  // The error text is read before another printer is selected below, while p still stands for the
  // kitchen job.
  if (!imprime)
    mod_infobiul::affiche_probleme(std::string(Module2222::erreur_imprimante_cuisine) + " " + p.error(), "1");
  // Reached after a failure as well, so that later printing does not go on to the kitchen printer.
  choix_printer::selectionne_imprimante_factures();
}
