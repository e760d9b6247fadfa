#include "till/customer_tools/cclipres.h"

#include "common/base/globals.h"

cclipres::cclipres() : cclicom("cclipres") {}

void cclipres::pose_libelles() {
  set_caption("Confirmation de dépôt");
  Label3.set_caption("Client du dépôt");
  Label1[4].set_caption(" Retour prévu le");
  Label1[6].set_caption(" Informations");
}

void cclipres::abandonne() { g.texte_travail.clear(); }
