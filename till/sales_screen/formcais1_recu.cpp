// The text receipt as the sales screen prints it, and the paper image of the ticket.
#include <algorithm>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/display/gesaff.h"
#include "till/payment/recu_texte.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

void formcais1::imprime_ticket_generic() { recu_texte::imprime_ticket_courant(); }

void formcais1::ajoute_ticket_texte(std::string& texte) {
  if (g.second_ecran_actif != 0) gesaff::affiche_ligne_client(std::string(texte));
  const std::string h = txt::left(texte, 31);
  std::string& papier = g.ligne_papier;
  const size_t cr = papier.find('\r');
  // Without any CR only the first character goes.
  papier =
      (cr == std::string::npos ? txt::mid(papier, 2) : papier.substr(std::min(papier.size(), cr + 2))) + h + "\r\n";
  ticket::courant().avance_papier(papier);
  g.texte_travail = h;
}
