// The provisional recap of the ticket in progress on the receipt printer: header, date, time
// and number, seller, table and covers, the lines with their quantities, the total and the
// reminder to ask for the definitive ticket. Nothing is recorded and the ticket stays open.
#include <algorithm>
#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/form97.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace formcais1_ticket_prov {

namespace {

std::string montant_prov(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

// A negative margin counts as 0: cast to size_t it would become a huge length and the string
// constructor would throw.
void ligne_prov(const std::string& texte) {
  ges_usb::imprime_ligne(std::string(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ') + texte);
}

void total_prov(const std::string& l) {
  const auto& s = g.ticket_sequences_style;
  // The explicit length 3 keeps the NUL that ends ESC ! 0; without it the literal would stop
  // short. ESC ! 0x20 turns on double width, and the padding to 29 gives a short line a blank
  // amount.
  ligne_prov(std::string("\x1b!\x20", 3) + "Total " + s[0] + txt::pad_left(txt::mid(txt::pad_right(l, 29), 22, 8), 8) +
             " " + g.devise_libelle + s[1] + std::string("\x1b!\x00", 3));
}

// One line of the ticket; answers the amount it adds to the recap total.
double ligne_ticket_prov(const std::string& l) {
  // With switch 66 on, a line marked -NOIMP- is neither printed nor counted, so the recap can
  // differ from the ticket's own total.
  if (m_switchi::lit_switch(66) != 0 && txt::instr(l, "-NOIMP-") > 0) return 0;
  if (txt::starts_with(l, "/\\") || txt::trim(l).empty()) return 0;
  // The quantity is read after #Q and the unit price after #U; any quantity but 1 prints on a line
  // of its own above the item.
  if (const int q = txt::instr(l, "#Q"), u = txt::instr(l, "#U"); q > 0 && u > 0) {
    const double quantite = txt::val(txt::mid(l, q + 2));
    if (quantite != 1)
      ligne_prov(txt::pad_right(money::text(quantite, 2) + " x " + montant_prov(txt::val(txt::mid(l, u + 2))), 32));
  }
  std::string w = txt::pad_right(txt::left(l, 32), 32);
  // A separator keeps its first twenty and its last character.
  if (txt::starts_with(w, "-") && txt::val(txt::mid(w, 22, 8)) == 0) w = txt::left(w, 20) + std::string(11, ' ') + txt::mid(w, 32);
  // A sign in column 21 moves to column 22 and the rest shifts with it; the cut to 32 below drops
  // the old last column.
  if (const std::string signe = txt::mid(w, 21, 1); signe == "+" || signe == "-") w = txt::left(w, 20) + " " + txt::mid(w, 21);
  const std::string imprimee = txt::left(w, 32);
  ligne_prov(imprimee);
  // Read back from the printed text, from column 21 so that the sign is included whether it was
  // shifted or not.
  return txt::val(txt::mid(imprimee, 21));
}

}  // namespace

}  // namespace formcais1_ticket_prov

void formcais1::imprime_ticket_prov() {
  namespace tp = formcais1_ticket_prov;
  if (g.total_ticket == 0) {
    boite_message::message("Impression d'un ticket provisoire a zero impossible !");
    return;
  }
  const std::string tirets(32, '-');
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();
  tp::ligne_prov(tirets);
  tp::ligne_prov("Ticket Récapitulatif Provisoire");
  tp::ligne_prov(tirets);
  // Only the last six digits are printed: 1234567 is padded to 0001234567 and gives 234567.
  tp::ligne_prov(dates::today() + "  -  " + dates::hour_minute(dates::now()) + "  N°: " +
                 txt::right(txt::zeros(g.numero_ticket, 10), 6));
  if (!txt::trim(g.vendeur_ticket).empty() && m_switchi::lit_switch(7) != 0) {
    tp::ligne_prov(tirets);
    const int vendeur = static_cast<int>(txt::val(g.vendeur_ticket));
    tp::ligne_prov("Code : " + txt::zeros(vendeur, 2) + "-" + txt::trim(CAIS_INI::lit_parametre(209 + vendeur)));
  }
  // Padded so that columns 3 to 8 exist even when no table is set.
  const std::string table = txt::pad_right(g.table_courante, 8);
  tp::ligne_prov("Table N° : " + txt::mid(table, 3, 3) + "  / " + txt::mid(table, 6, 3) + " couvert(s)");
  tp::ligne_prov(tirets);
  double total = 0;
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i) {
    const std::string l = ticket::courant().ligne(i);
    // These total lines are printed but not added: the sum is built from the other lines, not
    // taken from g.total_ticket.
    if (txt::starts_with(l, "Total à r")) tp::total_prov(l);
    else total += tp::ligne_ticket_prov(l);
  }
  tp::ligne_prov(tirets);
  tp::ligne_prov("Montant Total........." + txt::pad_left(tp::montant_prov(total), 8) + " " + g.devise_libelle);
  tp::ligne_prov(tirets);
  tp::ligne_prov("");
  tp::ligne_prov("  Demandez le ticket définitif");
  tp::ligne_prov("     lors de votre paiement");
  tp::ligne_prov("");
  ges_usb::fin_impression();
}
