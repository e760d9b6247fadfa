/*
 * Draws the head of a kitchen ticket on the current page printer, working down the page block by
 * block: title, number, table and covers, server. Each block ends by setting y to the top of the
 * next, so a skipped block leaves no gap. The title's size and starting height come from
 * g.format_bon_cuisine, which has to be loaded before the call.
 */
#include "common/printers/imp_cuisine.h"

#include <cmath>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"

namespace imp_cuisine {

namespace {

constexpr double largeur_entete_cuisine = 4000;
constexpr int switch_serveur_entete = 110;

void regle_entete_cuisine(print::Printer& p, double y) { p.line(0, y, largeur_entete_cuisine, y); }

// The text printed with a line feed, its right edge at X 4000.
void imprime_a_droite_cuisine(print::Printer& p, const std::string& texte) {
  // The width is measured in the font in force, so the caller sets the size first; a text 900 wide
  // starts at X 3100.
  p.set_current_x(largeur_entete_cuisine - p.text_width(texte));
  p.print(texte);
}

// The number as a plain number: no leading zeros, no decimals.
std::string numero_simple_cuisine(const std::string& texte) {
  return std::to_string(static_cast<long>(std::trunc(txt::val(texte))));
}

// The order number of the number text: from character 20 for an order being entered, the
// first six characters for a recorded order ("000123 du 15/03/2026"); nothing for a ticket.
bool numero_commande_cuisine(const std::string& numero, std::string& commande) {
  if (saisie_de_commande(numero)) {
    commande = numero_simple_cuisine(txt::mid(numero, 20));
    return true;
  }
  // Padding lets a short text be compared at fixed positions. In "000123 du 15/03/2026" characters
  // 7 to 10 are " du " and character 13 is the first "/", so the order is 123.
  if (txt::mid(txt::pad_right(numero, 13), 7, 4) == " du " && txt::mid(numero, 13, 1) == "/") {
    commande = numero_simple_cuisine(txt::left(numero, 6));
    return true;
  }
  return false;
}

}  // namespace

bool saisie_de_commande(const std::string& texte) { return txt::lcase(txt::pad_right(texte, 12)) == "saisie de co"; }

void imprime_bon_cuisine_graphique(const std::string& titre, const std::string& table, const std::string& couverts,
                                   const std::string& numero, const std::string& serveur) {
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  const double taille_titre = txt::val(txt::mid(g.format_bon_cuisine, 4, 2));
  if (taille_titre > 0) p.set_font_size(taille_titre);
  // Measured after the size is set, since the offset counts title-font heights; a blank character
  // 8 gives 0 and starts at the top.
  double y = p.text_height("X") * txt::val(txt::mid(g.format_bon_cuisine, 8, 1));
  p.set_current_y(y);
  p.set_draw_width(4);

  const std::string nom = txt::trim(titre);
  p.set_current_x(std::trunc(largeur_entete_cuisine - p.text_width(nom)) / 2);
  p.print(nom);
  // With the cursor at Y 1000 after the title, the rule falls at 1200 and the next block at 1400.
  y = p.current_y() + 400;
  regle_entete_cuisine(p, y - 200);
  p.set_font_size(14);
  p.set_current_x(0);
  p.set_current_y(y);

  std::string commande;
  if (numero_commande_cuisine(numero, commande)) {
    p.print("Commande N° :", false);
    p.set_font_size(24);
    imprime_a_droite_cuisine(p, commande);
    p.set_font_size(14);
  } else {
    const dates::DateTime maintenant = dates::now();
    p.print(txt::left(dates::format(maintenant.date), 5).replace(2, 1, "/") + " à " + dates::hour_minute(maintenant) +
            "       Ticket :" + txt::trim(numero));
  }
  y = p.current_y() + 400;
  regle_entete_cuisine(p, y - 200);

  if (txt::val(table) != 0 || txt::val(couverts) != 0) {
    p.set_current_x(0);
    p.set_current_y(y);
    p.print("N° Table: ", false);
    p.set_current_x(2700);
    p.set_current_y(y);
    p.print("Nb: ", false);
    // The size 24 figures start 100 higher than their size 14 labels; the table is printed without
    // a line feed so that the covers share its line.
    p.set_current_y(y - 100);
    p.set_font_size(24);
    p.set_current_x(1500);
    p.print(table, false);
    p.set_current_x(3300);
    p.print(couverts);
    y = p.current_y() + 100;
    regle_entete_cuisine(p, y);
    y += 100;
  }

  if (m_switchi::lit_switch(switch_serveur_entete) != 0) {
    p.set_current_x(0);
    p.set_current_y(y);
    p.set_font_size(11);
    p.print("Serveur : " + serveur);
    y = p.current_y() + 300;
    regle_entete_cuisine(p, y - 200);
  }
  // The font stays as the last block set it (size 11, 24 or 14), so the caller sets its own for
  // the ticket lines.
  p.set_current_x(0);
  p.set_current_y(y);
}

}  // namespace imp_cuisine
