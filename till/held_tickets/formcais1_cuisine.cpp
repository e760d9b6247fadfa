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
#include "common/framework/temposer.h"
#include "common/printers/choix_printer.h"
#include "common/printers/redirection.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "platform/ui/ui.h"
#include "till/held_tickets/Module2222.h"
#include "till/sales_screen/formcais1.h"

namespace formcais1_cuisine {

namespace {

constexpr int switch_code_barres_cuisine = 115;
constexpr int switch_tarif_cuisine = 207;
constexpr int parametre_libelle_tarif_cuisine = 2303;
constexpr int parametre_document_cuisine = 1290;

// Each entry is exactly 32 characters wide, the width at which ticket lines are cut for the
// kitchen, and has no outer blanks, so the trim on the serial path changes nothing.
constexpr std::array<const char*, 8> avis_interne_cuisine = {
    "********************************", "*   CE DOCUMENT EST INTERNE A  *", "* A L'ETABLISSEMENT ET NE DOIT *",
    "*    EN AUCUN CAS SERVIR A     *", "* L'ENCAISSEMENT QUI DOIT ETRE *", "*   FAIT UNIQUEMENT A PARTIR   *",
    "* DU TICKET DE CAISSE NUMEROTE *", "********************************"};

std::string libelle_document_cuisine() {
  // `g.compteur_j` picks the copy's label and must be set before the print is asked for: with 2,
  // parameter 1292 is read.
  return txt::trim(txt::left(CAIS_INI::lit_parametre(parametre_document_cuisine + g.compteur_j), 19));
}

// One order line's first 32 characters, then its comment, its components and its sub-lines,
// each as " - " + text.
void lignes_article_cuisine(const std::string& ligne, std::vector<std::string>& out) {
  out.push_back(txt::left(ligne, 32));
  // The comment stops at the next "|", or at the end of the line without one: "#?sans sel|..."
  // gives " - sans sel".
  if (const int p = txt::instr(ligne, "#?"); p > 0) {
    std::string commentaire = txt::mid(ligne, p + 2);
    if (const int barre = txt::instr(commentaire, "|"); barre > 0) commentaire = txt::left(commentaire, barre - 1);
    out.push_back(" - " + commentaire);
  }
  if (const int p = txt::instr(ligne, "#K"); p > 0) {
    // Both "*" and "|" separate components. The "*" added at the end closes the last one, which
    // the loop would otherwise miss: "frites*salade" becomes "frites|salade|" and gives two
    // entries.
    std::string reste = txt::replace(txt::mid(ligne, p + 2) + "*", "*", "|");
    reste = txt::replace(reste, "||", " |");
    for (int b; (b = txt::instr(reste, "|")) > 0; reste = txt::mid(reste, b + 1)) {
      const std::string element = txt::trim(txt::left(reste, b - 1));
      if (!element.empty()) out.push_back(" - " + element);
    }
  }
  // The search resumes just past the opening marker, because the "~" that ends one sub-line may
  // also open the next: "~P~a~P~b" gives " - a" then " - b".
  for (int p = txt::instr(ligne, "~P~"); p > 0; p = txt::instr(ligne, "~P~", p + 3)) {
    const std::string suite = txt::mid(ligne, p + 3);
    const int fin = txt::instr(suite, "~");
    out.push_back(" - " + (fin > 0 ? txt::left(suite, fin - 1) : suite));
  }
}

// Both the serial and the page copy take their lines from here, so a change in the layout of an
// article reaches both.
std::vector<std::string> lignes_commande_cuisine(const ui::ListBox& ticket) {
  std::vector<std::string> out;
  for (int i = 0; i < ticket.list_count(); ++i)
    if (!txt::trim(ticket.list(i)).empty()) lignes_article_cuisine(ticket.list(i), out);
  return out;
}

std::string ligne_total_cuisine() {
  const std::string montant = money::text(g.total_ticket, CAISSE::decimales_format(g.format_montant));
  return "Total a payer         " + txt::pad_left(montant, 7) + " " + g.devise_libelle;
}

// The order's 13 digits: the 4-digit prefix, the order entry number on 7 digits, "0" and the
// check digit; "" when they cannot be encoded.
std::string code_commande_cuisine(const std::string& libelle) {
  // Twelve digits go in and the check digit makes the thirteenth: prefix "1234" and entry 56 give
  // "123400000560". The entry number is read from character 40 of the caption, so moving that text
  // changes the code.
  std::string code = txt::left(g.prefixe_cb_commande, 4) +
                     txt::zeros(static_cast<long>(txt::val(txt::mid(libelle, 40))), 7) + "0";
  // `calcule_ean13` hands its result back through the shared `g.texte_travail`; the former content
  // is put back whether it succeeds or not.
  const std::string garde = g.texte_travail;
  std::string resultat;
  if (CBEAN13::calcule_ean13(code)) resultat = g.texte_travail;
  g.texte_travail = garde;
  return resultat;
}

// Never negative: the value is cast to size_t for a string length, where -1 would become a huge
// count.
int marge_cuisine() { return std::max<int>(0, g.marge_ticket); }

void envoie_cuisine(std::string ligne) { Module2222::envoie_ligne_cuisine_brute(ligne); }

void envoie_code_barres_cuisine(const std::string& code) {
  // Built byte by byte from integers because the sequences contain zeros, at which a plain string
  // literal would be cut.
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
  // Sent after the digits in clear, so that the value 25 set before the bars no longer applies to
  // what follows.
  Module2222::envoie_octets_cuisine(octets({29, 76, 0, 0}));
  Module2222::envoie_octets_cuisine(" \n");
}

// The printer of the page copy: kitchen printer 1, else the first of printers 2 and 3 that
// names an installed printer; false when none does.
bool choisit_imprimante_cuisine() {
  // -1 marks a position without a printer and is never passed on. The loop stops at the first
  // success, which leaves that printer selected for the caller.
  for (int position : {g.imprimante_redir_4, g.imprimante_redir_9, g.imprimante_redir_10})
    if (position != -1 && choix_printer::selectionne_position(position)) return true;
  return false;
}

}  // namespace

}  // namespace formcais1_cuisine

void formcais1::imprime_commande_cuisine() {
  namespace cu = formcais1_cuisine;
  // The page copy replaces the serial one entirely: the serial printer is not opened, and neither
  // the tariff line nor the final pause applies.
  if (Module2222::imprime_par_windows()) {
    imprime_cuis_norm();
    return;
  }
  Module2222::ouvre_imprimante_cuisine(Module2222::cuisine_1);
  for (const char* l : cu::avis_interne_cuisine) cu::envoie_cuisine(txt::trim(l));
  // Padded, then cut, to exactly 32 characters: a 12-character label and a 5-character tariff make
  // 20 with the dash, followed by 12 blanks.
  if (m_switchi::lit_switch(cu::switch_tarif_cuisine) != 0)
    cu::envoie_cuisine(txt::left(txt::pad_right(txt::trim(CAIS_INI::lit_parametre(cu::parametre_libelle_tarif_cuisine)) +
                                                    " - " + txt::trim(g.tarif_courant),
                                                32),
                                 32));
  cu::envoie_cuisine("Exemplaire : " + cu::libelle_document_cuisine());
  for (const std::string& l : cu::lignes_commande_cuisine(ticket)) cu::envoie_cuisine(l);
  if (g.option_switch_36 == 0) cu::envoie_cuisine(std::string(36, '-'));
  cu::envoie_cuisine(cu::ligne_total_cuisine());
  if (m_switchi::lit_switch(cu::switch_code_barres_cuisine) != 0) {
    // An empty code only drops the bars; the rest of the copy is still completed.
    const std::string code = cu::code_commande_cuisine(Label1.caption());
    if (!code.empty()) cu::envoie_code_barres_cuisine(code);
  }
  Module2222::termine_impression_cuisine();
  // The pause comes once the printing is closed; 0 means none. Text and duration are set first
  // because the modal window blocks until it is closed.
  if (g.durees_attente[1] != 0) {
    g.popup_texte = "tm 6000";
    g.popup_duree = g.durees_attente[1];
    ui::the<temposer>().show_modal();
  }
}

void formcais1::imprime_cuis_norm() {
  namespace cu = formcais1_cuisine;
  // Without a kitchen printer the method ends silently, before anything is printed or the invoice
  // printer is selected again.
  if (!cu::choisit_imprimante_cuisine()) return;
  print::Printer& p = print::current();
  p.set_font_name("Courier New");
  const std::string fiche = redirection::lit_fiche_options();
  // Characters 4-5 of the options record; blank or 0 keeps the printer's own font size.
  const double taille = txt::val(txt::mid(fiche, 4, 2));
  if (taille > 0) p.set_font_size(taille);
  p.set_font_bold(true);
  const std::string marge(size_t(cu::marge_cuisine()), ' ');
  p.print(" ");
  for (const char* l : cu::avis_interne_cuisine) p.print(marge + l);
  p.print(marge + "Exemplaire : " + cu::libelle_document_cuisine());
  for (const std::string& l : cu::lignes_commande_cuisine(ticket)) p.print(marge + l);
  if (g.option_switch_36 == 0) p.print(marge + std::string(36, '-'));
  p.print(marge + cu::ligne_total_cuisine());
  p.print("");
  if (m_switchi::lit_switch(cu::switch_code_barres_cuisine) != 0) {
    std::string code = cu::code_commande_cuisine(Label1.caption());
    if (!code.empty()) CBEAN13::dessine_ean13(code, 0, p.current_y() + 50, 1000, 2500, 0);
  }
  // A single character is read, so at most 9 dot lines end the page; "3" prints three.
  const int points = static_cast<int>(txt::val(txt::mid(fiche, 12, 1)));
  for (int i = 0; i < points; ++i) p.print(".");
  p.set_font_bold(false);
  p.end_doc();
  // The kitchen choice changed the current printer; without this, later documents that rely on the
  // selection would go to the kitchen. It follows `end_doc` so that the page is finished on its
  // own printer.
  choix_printer::selectionne_imprimante_factures();
}
