// Unit Module7: the one-time upgrade of older loyalty data, the loyalty offers file "w_offd98.wdo"
// (256-byte records in the article layout: reference = the offer's code, designation = its name,
// stock = its points cost, no_composition = the coupon's validity in days, the 16-bit automatic
// flag at offset 228 and all-points flag at offset 230; count at offset 105 of record 1), the
// automatic offers list g.offres_auto, and the discount-coupon file "w_bav146.wdo". The offers
// file's opener is common/datafiles/Module7, shared with the settings program.
#pragma once

#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/datafile_records.h"

namespace Module7 {

inline constexpr const char* regles_fidelite_defaut = "4:010:0:5";

// Once per data folder (parameter 2022 not yet "#NFID#..."): parameter 43 not in its
// "R:FF:M:P" form becomes the default, and is kept in g.regles_fidelite; every customer whose
// loyalty zone (offset 744) does not begin with "#" gets in its characters 1 to 75 the stamp box
// count "#nn#" (the trimmed length of those characters / 3, 0 when above 45) and blanks; then
// parameter 2022 is stamped "#NFID#" + today "mm-dd-yyyy" and the user is told. All the
// customers are written under the file's lock; when they cannot be, the user is told and the
// stamp is not written, so the next start does it again (a done customer is left alone).
void met_a_jour_module_fidelite();

inline constexpr const char* nom_bons_reduction = "w_bav146.wdo";
inline constexpr const char* code_article_gratuit = "**B.GRATUIT**  ";
inline constexpr const char* code_bon_achat = "***B.ACHAT***  ";

// The offer's flags, read where the offers file keeps them: the automatic flag at offset 228
// (points_fidelite of the article layout), the all-points flag of a purchase voucher at 230
// (unite_speciale). Offset 226 (premier_tarif) marks a named condition of the settings, no flag.
inline bool offre_automatique(const enr_article& offre) { return offre.points_fidelite != 0; }
inline bool offre_tous_points(const enr_article& offre) { return offre.unite_speciale != 0; }

// g.offres_auto from the offers file: each offer k with a points cost other than 0 and the
// automatic flag set, put in front: cost "000000000", ":", k "00000", "|". Offers costing 0 or
// less are left out: granting them would never use up the points.
void charge_offres_fidelite();

// Opens the coupon file again (a missing file starts empty) and reads its record 1 into
// g.fiche_bon_reduction. False when it cannot be opened.
bool ouvre_bons_reduction();
recfile::File& fichier_bons_reduction();

// Creates one coupon from `description`: text, "|", validity in days (below 1: 365), "{", the
// offer's reference and, for an amount, "}" + amount. Under the coupon file's lock the count
// (offset 105) and the last sequence number (offset 109, past 99900 back to 0) of record 1 are
// raised and the coupon written at count + 1: code "988887" + sequence "00000" + the year's last
// digit + the EAN-13 check digit, issue and expiry dates, one use. Leaves it in
// g.fiche_bon_reduction. False with a French reason in `erreur` when the file is busy or cannot
// be written: no coupon then.
bool cree_bon_reduction(std::string description, std::string& erreur);

// What a loyalty gift bought with points came to.
enum class CadeauPoints { pas_assez, non_ecrit, bon_non_cree, cree };
// The coupon of loyalty offer `offre` for customer `client`. The points are taken first from the
// card as the file holds it, under the customer file's lock: all of them for a purchase voucher
// with its all-points flag, else `cout` (not enough: pas_assez, nothing written). The
// coupon is worth the points taken times the point value (parameter 2024 from character 10) for a
// purchase voucher, `prix` for an article, nothing for a free article. A coupon that cannot be
// written gives the points back, with its reason in `erreur`. `reste`: the card's points after.
CadeauPoints bon_contre_points(int32_t client, const enr_article& offre, double cout, double prix,
                               std::string& erreur, double& reste);

}  // namespace Module7
