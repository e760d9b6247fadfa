#include "till/payment/reglement.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/ligne_commande.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "till/graphic_printing/ticketgraf.h"
#include "till/sales_screen/formcais1.h"

namespace reglement {

Suites& suites() {
  static Suites s{
      [] {},                                   // change due: the payment keys' step
      [] {},                                   // gescred: the credit is taken as confirmed
      [] {},                                   // multi_regl
      [] {},
      [] {},                                   // text receipt: the receipt step
      [] { ticketgraf::imprime_ticket_graphique(); },
      [] {},                                   // loyalty: its own step
      [] {},
      [] {},                                   // invoice: the invoice step
      [] {},                                   // kitchen spool
      [] {},                                   // automatic voucher
      [](const std::string& chemin) { return sys::start_program(chemin, {}, g.chemin_programme) > 0; },
      [] {},                                   // tm6000
      [] {},                                   // selgabo
      [](const std::string&) {},               // gesnote
  };
  return s;
}

void affiche_boutons_reglements() {
  const bool ticket_resto = m_switchi::lit_switch(3) == 1;
  const ligne_commande lignes[] = {
      {"110", "Carte", "F1", "", "/FCREGCA0/", "Règlement par carte"},
      {ticket_resto ? "117" : "112", ticket_resto ? "Ticket Resto" : "Chèque", "F2", "", "/FCREGCA1/", ""},
      {"115", "Espèces", "F3", "", "/FCREGCA2/", ""},
      {"114", "Autres règlem.", "F4", "", "/FCREGCA3/", ""},
  };
  formcais1& f = ui::the<formcais1>();
  g.fiche_touche = enr_article{};  // no picture of their own
  for (int k = 0; k < 4; ++k)
    bouton_prog::affiche_touche_fonction(f, std::to_string(110 + k) + ":" + txt::trim(lignes[k].texte()));
  g.codes_touches_reglement = ticket_resto ? "CB :TIR:ESP:" : "CB :CHQ:ESP:";
  g.mode_commande = 0;
}

void Form_KeyDown(int& key_code, int shift) {
  (void)key_code;
  (void)shift;
}

void Form_KeyPress(int& key_ascii) {
  const int k = key_ascii;
  key_ascii = 0;
  formcais1& f = ui::the<formcais1>();
  int code = -1;
  if (k == 8) code = 12;
  else if (k == 13) code = 10;
  else if (k == '*') code = 15;
  else if (k == ',' || k == '.') code = 11;
  else if (k == '-') code = 13;
  else if (k == '/') code = 16;
  else if (k == '=') code = 14;
  else if (k >= '0' && k <= '9') code = k - '0';
  if (code >= 0) {
    f.traite_touche_saisie(code);
    return;
  }
  const bool lettre = (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z');
  if (lettre && txt::starts_with(g.saisie, "X")) {
    g.saisie += static_cast<char>(k >= 'a' ? k - 32 : k);
    f.affiche_saisie();
  }
}

}  // namespace reglement
