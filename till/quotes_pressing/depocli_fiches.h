// Unit depocli_fiches: the rules of the depositors' accounts over the consignment file
// "w_ep74oo.wdo" (common/articles/depocc.h): which items a filter lists and how they sort,
// the creation of an item for a depositor, the marks of a payout, its sales-journal lines and
// the credit of the depositor's account. No control is touched here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/articles/depocc.h"
#include "common/base/dates.h"

namespace depocli_fiches {

// Sub-fields of an item's 101-character zone (characters from 1).
inline constexpr int zone_echeance = 1;    // due date, 10
inline constexpr int zone_deposant = 11;   // depositor's customer code, 15
inline constexpr int zone_paiement = 26;   // payment date, 10

// Per-post record of the last filter, parameter of the next counter, parameter of the due days.
inline constexpr int fiche_filtre = 250;
inline constexpr int parametre_compteur = 2015;
inline constexpr int parametre_jours = 2018;

// The filters of the screen's `Combo1`, in order.
enum Filtre { aucun = 0, toutes, ce_jour, invendus, vendus_non_payes, payes, a_echeance };
// The sorts of `Combo2`, in order.
enum Tri { par_reference = 0, par_designation, par_date_achat, par_date_echeance };

std::string echeance(const enr_article_depot& a);
std::string deposant(const enr_article_depot& a);  // 15 characters
std::string date_paiement(const enr_article_depot& a);
// Paid: a payment date or a slip number (a payout at 00:00:00 stores slip 0).
bool paye(const enr_article_depot& a);
// Due from 5 days before the due date on; a due date that is no date is never due.
bool echu(const enr_article_depot& a, const dates::DateTime& maintenant);
// Whether the filter lists the item (deleted items never reach it).
bool retenu(const enr_article_depot& a, int filtre, const dates::DateTime& maintenant);
// The sort key of the item: the reference, the designation or a date as yyyymmdd.
std::string cle_tri(const enr_article_depot& a, int tri);

// The listed items of `code` ("" for every depositor) under the filter, as (sort key, item
// number) in file order; at most `plafond` + 1 of them: `trop` says the scan stopped there.
struct Entree {
  std::string cle;
  int32_t numero = 0;
};
std::vector<Entree> selection(const std::string& code, int filtre, int tri, int plafond, bool& trop);

// The filter kept for the post: the digit after "#I#" of per-post record 250, which is written
// "#I#0" when it holds no such tag.
int filtre_du_poste();
bool garde_filtre_du_poste(int filtre);
// The default days to the due date: parameter 2018 after "#D#" ("#D#120" written when unset).
int jours_echeance();
bool ecrit_jours_echeance(int jours);

// A new item of the depositor `code`: the counter of parameter 2015 raised under the parameter
// file's lock, its reference "885" + counter + check digit, the record appended under the
// consignment file's lock (written before the count), then its key-index entry of kind 2. The
// item's number, or -1 with the reason in `erreur` (French).
int32_t cree_article(const std::string& code, int jours, std::string& erreur);

// "yymmddhhnnss" of the moment, and the slip number a payout stores (its last six digits).
std::string reference_bordereau(const dates::DateTime& t);
int32_t numero_bordereau(const std::string& reference);

// Marks item k paid under the file's lock, the record read afresh: payment date, amount paid
// back = its purchase price, slip number. An item found paid meanwhile is left alone.
enum class Marque { payee, deja_payee, echec };
Marque marque_payee(int32_t k, const std::string& date, int32_t bordereau, double& prix_achat);

// The sales-journal lines of a payout of `total` for customer `client` (its number) under the
// slip `reference`, each sealed inside the journal's span; false with the reason in `erreur`.
// By account: a "(Regl:CREDIT:...)" line and its "ACH" total. In cash: one "SCA" exit.
bool ecrit_reglement_compte(double total, int32_t client, const std::string& reference, std::string& erreur);
bool ecrit_sortie_caisse(double total, const std::string& reference, std::string& erreur);
// The customer's balance (characters 1-10 of the account zone) lowered by `total` under the
// customer file's lock; false when it could not be written (told by the file's own message).
bool credite_compte(int32_t client, double total);

// The entry of an item in the label list: reference (15) "|" designation (40) "|" price.
std::string entree_etiquette(const std::string& reference, const std::string& designation, const std::string& prix);

}  // namespace depocli_fiches
