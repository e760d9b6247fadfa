// The article kinds that reach beyond the ticket while they are sold: services (a work order),
// subscriptions (the subscription file), rentals (the article's rental file and its card),
// dry-cleaning items (numbers, places and tags) and admission tickets (numbered, logged and
// printed one a unit).
#pragma once

#include <functional>
#include <string>

#include "till/sale_entry/vente.h"

namespace vente {

// The printers these steps reach; tests put their own in place.
struct ImpressionsVente {
  std::function<void()> billet_recu;  // ticket of g.texte_travail on the receipt printer
  std::function<void()> billet_page;  // ticket of g.texte_travail as a page
  // Tags of a dry-cleaning item: slip number, item text, comment, number of tags in digits.
  std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)> etiquettes_pressing;
};
ImpressionsVente& impressions_vente();
ImpressionsVente impressions_vente_par_defaut();

// Installs the steps below into `r`.
void branche_annexes_vente(Relais& r);

// "Prestat.": the work-order screen `prestati`; "#ANNU88#" ends the sale, "{FF}" + number puts
// "#é" + number on the line.
bool prestation(VenteEnCours& v);
// "Abonnem." with switch 192: a customer on the ticket, the last day and the cashier's yes;
// nothing is written here.
bool abonnement(VenteEnCours& v);
// Appends the subscription asked to "xpax8mouv.wdo" under the file's lock.
bool enregistre_abonnement(VenteEnCours& v);
// "location" in rental mode: the rental of today (found or appended) gets the ticket's customer
// and the rental card `locadetail` is shown; its "#Annuler#" puts the rental back as it was (an
// appended rental marked "A") and ends the sale.
bool location(VenteEnCours& v);
// A "Dépôt" item of an open deposit: comment (switch 97), item number (parameter 1952), place
// (parameters 3022 and 3023), tags ("Dépôt M" asks how many), the information line before it.
bool depot_pressing(VenteEnCours& v);
// An admission-ticket article ("#BILLET#" at characters 121-128 of the extension): its numbers
// taken for all whole units at once (characters 91-100), one log entry, one ticket a unit.
bool billets(VenteEnCours& v);

// The number printed on an admission ticket: "yy", the month's letter ("A" January) and n on
// five digits ("24C00042").
std::string numero_billet(int annee, int mois, long n);

}  // namespace vente
