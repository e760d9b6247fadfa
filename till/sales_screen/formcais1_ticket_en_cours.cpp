/*
 * Answers 0 when no ticket is in progress; otherwise shows a modal refusal and answers -1, so
 * callers stop.
 */
#include "common/base/globals.h"
#include "common/framework/form97.h"
#include "till/sales_screen/formcais1.h"

int formcais1::affiche_ticket_en_cours() {
  if (g.total_ticket == 0 && g.ticket_vide == -1) return 0;
  g.msg_reponse = 0;
  g.msg_texte = "Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !";
  ui::the<form97>().show_modal();
  return -1;
}
