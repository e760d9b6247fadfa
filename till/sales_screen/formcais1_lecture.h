// The sales screen rebuilt from tagged ticket text ("#total:", "#carte:", ... "#okpli:", then the
// lines): held tickets, table tickets, the correction hand-over and the customer orders share it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class formcais1;

namespace formcais1_lecture {

// What an order's texts do besides the common tags.
enum class Commande {
  aucune,        // a ticket: the customer tags are lines like any other
  reprise,       // taken to the till: customer tags make g.bloc_livraison, "#R" lines leave the stock
  modification,  // reopened: customer tags go back into the order zones of g.fiche_facture
};

// What a reader of tagged text takes as tags besides the common ones.
struct LectureTexte {
  bool note = true;          // "#noten" (the correction hand-over has none)
  bool reference = false;    // "#refco"
  bool numero_neuf = false;  // a "#numti" of 00000 takes the next document number (table tickets)
  bool numero = true;        // "#numti" read into Label1 (an order taken to the till has its own)
  Commande commande = Commande::aucune;
};

void lit_texte_ticket(formcais1& f, const std::vector<std::string>& lignes, const LectureTexte& lecture);
std::vector<std::string> lignes_de(const ui::ListBox& liste);
// The ticket's customer back on the screen: name, account label, discount (a held ticket only,
// with switch 50) and loyalty check. False without a customer.
bool reprend_client(formcais1& f, bool avec_remise);
// The total shown on the screen and the customer display.
void affiche_total();

}  // namespace formcais1_lecture
