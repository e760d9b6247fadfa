// Unit transfert_ticket: a ticket handed to the sales screen by a screen that is not the sale
// (the quote editor's "Valider", the dry-cleaning collection). The tagged texts are made in
// memory and put straight into the sales screen's transfer list `formcais1.List1`; the sales
// screen then recalls them as a held ticket (formcais1::recupere_ticket_attente). No file is
// written on the way.
//
// A caller:
//   1. takes the document number (Modclclry::numero_document_suivant) and records its use;
//   2. builds each of its lines with ligne_ticket();
//   3. fills an EnTete (its own note tags, its VAT slots) and calls textes();
//   4. calls remet_au_ticket() with the result, then closes with "OK-TRANS" in g.texte_travail.
#pragma once

#include <string>
#include <vector>

#include "common/tillservices/CAISSE_services.h"

namespace transfert_ticket {

struct EnTete {
  long numero_document = 0;  // "#numti:" + date + " - N° : " + the number on five digits
  std::string date;          // "dd-mm-yyyy"
  std::string carte;         // what follows "#carte:" (the customer number; "" or "0" for none)
  std::string utilisateur;   // what follows "#utili:" ("000003")
  std::string total;         // what follows "#total:" (the total in the amount format)
  // The note tags in the caller's order: {"#mmres:", "#noten:", "#gabon:"} for a quote,
  // {"#noten:"} for a dry-cleaning collection.
  std::vector<std::string> notes;
  // The VAT slots of the ticket, 1 to nb: one "#rectv:" text each, the rate as "00.00".
  CAISSE::CumulTva taux;
};

// The texts of the ticket in order: "#numti:", "#carte:", "#utili:", "#total:", the note tags,
// one "#rectv:" per rate, "#okpli:Ok pour les lignes", then `lignes` as given.
std::vector<std::string> textes(const EnTete& entete, const std::vector<std::string>& lignes);

// A ticket line as the sales screen writes its own: the label cut or padded to 20 characters,
// "+" (0 or more) or "-", the absolute amount in the amount format right-aligned in 8, a blank,
// `famille` as given, eight blanks, "#U", then `apres_u` (the unit price and the other markers,
// as "12.00#Q2.00 #RREF" for a quote line).
std::string ligne_ticket(const std::string& libelle, double montant, const std::string& famille,
                         const std::string& apres_u);

// The sale's own VAT slots (g.taux_presents, ...), for a caller that totals on them.
CAISSE::CumulTva slots_vente();

// Empties the ticket's transfer list, adds each text trimmed, and puts up the ticket's waiting
// mark, which tells the recall that the list holds a ticket.
void remet_au_ticket(const std::vector<std::string>& textes);

}  // namespace transfert_ticket
