// Record layouts of the key index, the article files, the card files (customers, suppliers,
// invoices), the stock movement files and the long memo files. Record 1 of each file is its
// header; item k is record k + 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/rec.h"

// One entry of the key index "W_caiind.WDO". Header: numero = number of entries N,
// type = number of sorted entries S.
struct enr_index_cle : rec::Record<enr_index_cle, 24> {
  std::string cle;      // "A" or "C" + code, upper case, blank-padded
  int32_t numero = 0;   // article or customer number (user number for a badge)
  int32_t type = 0;     // kind of the entry, see the constants of X_CAIS_22
  static constexpr auto layout() {
    return rec::layout(rec::text(&enr_index_cle::cle, 16), rec::i32(&enr_index_cle::numero),
                       rec::i32(&enr_index_cle::type));
  }
};
static_assert(enr_index_cle::layout().size() == 24);

// A span of characters (from 1) inside a text zone of a record.
struct sous_champ {
  int debut;
  int longueur;
};

// The characters of `c` in `zone`, as stored (blanks kept).
std::string lit_sous_champ(std::string_view zone, sous_champ c);
// Puts `valeur`, cut or blank-padded to the span, into `zone` (padded first when short).
void ecrit_sous_champ(std::string& zone, sous_champ c, std::string_view valeur);

// The article record of "w_caiar4.wdo" (also categories, quick keys, set menus, family pages).
// Header: nb_fiches = number of articles.
struct enr_article : rec::Record<enr_article, 256> {
  std::string reference;            // reference or barcode; "(NUL)" once deleted
  std::string designation;          // "(NUL)" for a deleted article
  double prix_achat = 0;            // last purchase price
  double prix_vente = 0;            // main sale price including VAT
  float stock = 0;
  float cumul_entrees = 0;
  float cumul_sorties = 0;
  std::string date_entree;          // last entry, "dd-mm-yyyy"
  std::string date_sortie;          // last exit, "dd-mm-yyyy"
  std::string code_famille = "00";  // "A" to "T"; "00" until chosen
  int32_t nb_fiches = 0;            // header: number of articles
  int32_t zone_109 = 0;
  std::string zone_infos;           // 101 characters, sub-fields below
  int32_t no_composition = 0;       // composition memo record - 1 in "wdecom65.wdo"
  int32_t premier_multistock = 0;   // head of the chain in "W_MULTS7.WDO"
  int32_t no_memo_notes = 0;        // note memo record - 1 in "wbignote.wdo"
  int16_t premier_tarif = 0;        // head of the quantity-tariff chain in "W_mta73z.WDO"
  int16_t points_fidelite = 0;
  int16_t unite_speciale = 0;       // special unit code of the sale
  std::string zone_232 = std::string(8, '\0');
  double coefficient = 0;           // sale price excluding VAT = purchase price x coefficient
  double zone_248 = 0;              // " Dernier Prix" amount, kept for the consignment list

  static constexpr auto layout() {
    using R = enr_article;
    return rec::layout(
        rec::text(&R::reference, 15), rec::text(&R::designation, 40), rec::f64(&R::prix_achat),
        rec::f64(&R::prix_vente), rec::f32(&R::stock), rec::f32(&R::cumul_entrees),
        rec::f32(&R::cumul_sorties), rec::text(&R::date_entree, 10), rec::text(&R::date_sortie, 10),
        rec::text(&R::code_famille, 2), rec::i32(&R::nb_fiches), rec::i32(&R::zone_109),
        rec::text(&R::zone_infos, 101), rec::i32(&R::no_composition),
        rec::i32(&R::premier_multistock), rec::i32(&R::no_memo_notes), rec::i16(&R::premier_tarif),
        rec::i16(&R::points_fidelite), rec::i16(&R::unite_speciale), rec::raw(&R::zone_232, 8),
        rec::f64(&R::coefficient), rec::f64(&R::zone_248));
  }
};
static_assert(enr_article::layout().size() == 256);

// Sub-fields of enr_article::zone_infos.
namespace infos_article {
inline constexpr sous_champ inv_quantite{1, 9};    // quantity counted at the last inventory
inline constexpr sous_champ inv_date{10, 10};      // date of that inventory
inline constexpr sous_champ fournisseur{20, 40};
inline constexpr sous_champ stock_mini{60, 10};
inline constexpr sous_champ categorie{70, 15};
inline constexpr sous_champ code_alpha{85, 15};    // second code, also indexed
inline constexpr sous_champ mode_stock{100, 1};    // "0" normal, "1" no stock, "2" multi-stock
inline constexpr sous_champ type_fiche{101, 1};    // "1" article, "0" service
}  // namespace infos_article

// Sub-fields of the zone_infos of an inventory file's record 1, its summary.
namespace sommaire_inventaire {
inline constexpr sous_champ imprime_le{1, 10};  // day of the last print
inline constexpr sous_champ valide_le{11, 10};  // day of the validation into the cards
}  // namespace sommaire_inventaire

// The companion record of "w_caur44.wdo": record n + 1 pairs article n.
struct enr_article_ext : rec::Record<enr_article_ext, 512> {
  std::string reference;        // the article's reference
  std::string zone_complement;  // 450 characters, sub-fields below
  std::string zone_options;     // 47 characters, sub-fields below
  static constexpr auto layout() {
    using R = enr_article_ext;
    return rec::layout(rec::text(&R::reference, 15), rec::text(&R::zone_complement, 450),
                       rec::text(&R::zone_options, 47));
  }
};
static_assert(enr_article_ext::layout().size() == 512);

namespace complement_article {
inline constexpr sous_champ critere_1{1, 30};
inline constexpr sous_champ critere_2{31, 30};
inline constexpr sous_champ critere_3{61, 30};
inline constexpr sous_champ critere_4{91, 30};
inline constexpr sous_champ critere_5{121, 30};
inline constexpr sous_champ autre_ean_1{151, 15};
inline constexpr sous_champ autre_ean_2{166, 15};
inline constexpr sous_champ autre_ean_3{181, 15};
inline constexpr sous_champ alerte_vente{196, 1};
inline constexpr sous_champ saisie_valeur{200, 1};    // quantity asked at sale
inline constexpr sous_champ unite{201, 9};
inline constexpr sous_champ colisage{210, 10};        // packing
inline constexpr sous_champ prix_unitaire{220, 10};   // price per kilogram
inline constexpr sous_champ reference_liee{230, 15};
inline constexpr sous_champ mode_liee{245, 1};        // "0" amount, "1" percentage, "2" its price
inline constexpr sous_champ valeur_liee{246, 9};      // "0.000"
inline constexpr sous_champ redevance_pct{255, 9};    // commission percentage
inline constexpr sous_champ redevance_montant{264, 9};
}  // namespace complement_article

namespace options_article {
inline constexpr sous_champ bon_mode{1, 1};           // voucher "0" amount, "1" percentage
inline constexpr sous_champ bon_valeur{2, 8};         // voucher value, amount format
inline constexpr sous_champ couleur_touche{10, 1};
inline constexpr sous_champ sans_remise_auto{11, 1};
}  // namespace options_article

// The card record: customers "W_CAI038.WDO", suppliers "W_CAI041.WDO", monthly invoices
// "W_FX" + mmyy + ".wdo". Header: nb_fiches = number of cards.
struct enr_fiche : rec::Record<enr_fiche, 1024> {
  std::string code;               // customer codes are four digits, "0001" the walk-in customer
  std::string nom;                // "(NUL)" inside marks a deleted card
  std::string adresse_1;
  std::string adresse_2;
  std::string adresse_3;          // post code and town
  std::string zone_06;            // 30 characters
  std::string telephone;
  std::string credit_max;         // 15 characters
  std::string categorie;          // 15 characters
  int32_t entier_250 = 0;
  int32_t nb_fiches = 0;          // header: number of cards
  int16_t etat = 0;               // 9 once the customer card saved the record
  std::string exclusion_fidelite; // "#E#  " when the card's marker is set
  std::string zone_265;           // 5 characters
  int32_t long_270 = 0;
  int32_t long_274 = 0;
  int32_t rang_zones_perso = 0;
  int32_t rang_listes = 0;
  std::string remise;             // 18 characters
  std::string zone_compte;        // 126 characters, sub-fields below
  int16_t entier_430 = 0;
  std::string bloc_notes;         // 250 characters
  std::string zone_identite;      // 62 characters, sub-fields below
  std::string zone_longue;        // 280 characters, loyalty and card zone

  static constexpr auto layout() {
    using R = enr_fiche;
    return rec::layout(
        rec::text(&R::code, 15), rec::text(&R::nom, 40), rec::text(&R::adresse_1, 40),
        rec::text(&R::adresse_2, 40), rec::text(&R::adresse_3, 40), rec::text(&R::zone_06, 30),
        rec::text(&R::telephone, 15), rec::text(&R::credit_max, 15), rec::text(&R::categorie, 15),
        rec::i32(&R::entier_250), rec::i32(&R::nb_fiches), rec::i16(&R::etat),
        rec::text(&R::exclusion_fidelite, 5), rec::text(&R::zone_265, 5), rec::i32(&R::long_270),
        rec::i32(&R::long_274), rec::i32(&R::rang_zones_perso), rec::i32(&R::rang_listes),
        rec::text(&R::remise, 18), rec::text(&R::zone_compte, 126), rec::i16(&R::entier_430),
        rec::text(&R::bloc_notes, 250), rec::text(&R::zone_identite, 62),
        rec::text(&R::zone_longue, 280));
  }
};
static_assert(enr_fiche::layout().size() == 1024);

namespace compte_fiche {
inline constexpr sous_champ solde{1, 10};            // account credit, stored negated
inline constexpr sous_champ premiere_visite{11, 10}; // "dd-mm-yyyy"
inline constexpr sous_champ nb_visites{21, 10};
inline constexpr sous_champ cumul_achats{31, 10};
inline constexpr sous_champ derniere_visite{41, 10};
inline constexpr sous_champ dernier_montant{51, 10};
inline constexpr sous_champ cumul_fidelite{61, 10};
inline constexpr sous_champ titre{71, 15};
inline constexpr sous_champ points_client{86, 8};
}  // namespace compte_fiche

namespace identite_fiche {
inline constexpr sous_champ date_naissance{1, 10};
inline constexpr sous_champ pays{11, 25};
inline constexpr sous_champ numero_tva{36, 25};
}  // namespace identite_fiche

namespace longue_fiche {
inline constexpr sous_champ compteur_visites{1, 4};  // "#" + two digits + "#"
inline constexpr sous_champ cagnotte{21, 8};         // between "|" marks at characters 20 and 29
inline constexpr sous_champ code_barre{76, 15};      // the customer card's barcode
}  // namespace longue_fiche

// The stock movement record: journal "W_CAIREC.WDO" and multi-stock file "W_MULTS7.WDO".
// Header (both files): poste_ou_suivant = number of records.
struct enr_mouvement_stock : rec::Record<enr_mouvement_stock, 64> {
  std::string date_mouvement;        // "dd-mm-yyyy"; blank in the multi-stock file
  std::string heure_mouvement;       // "hh:mm"; "0" in the multi-stock file
  std::string reference_article;
  std::string emplacement;           // storage location code, 6 characters
  float quantite_mouvement = 0;      // signed movement, or the stock at the location
  double prix_mouvement = 0;         // purchase price at the movement; 0 in the multi-stock file
  int32_t poste_ou_suivant = 0;      // station of the movement, or next record of the chain
  int16_t utilisateur_mouvement = 0;
  std::string motif;                 // reason or document reference, 10 characters

  static constexpr auto layout() {
    using R = enr_mouvement_stock;
    return rec::layout(rec::text(&R::date_mouvement, 10), rec::text(&R::heure_mouvement, 5),
                       rec::text(&R::reference_article, 15), rec::text(&R::emplacement, 6),
                       rec::f32(&R::quantite_mouvement), rec::f64(&R::prix_mouvement),
                       rec::i32(&R::poste_ou_suivant), rec::i16(&R::utilisateur_mouvement),
                       rec::text(&R::motif, 10));
  }
};
static_assert(enr_mouvement_stock::layout().size() == 64);

// The long memo record (memo files, multi-pass cards): key, a 9-character field, the text and
// two numbers. Header of the memo files: nombre = number of memos.
struct enr_memo_long : rec::Record<enr_memo_long, 2048> {
  std::string cle;        // 15 characters
  std::string zone_15;    // 9 characters
  std::string texte;      // 2000 characters
  int32_t nombre = 0;
  int32_t nombre_2 = 0;
  std::string zone_fin;   // 16 characters
  static constexpr auto layout() {
    using R = enr_memo_long;
    return rec::layout(rec::text(&R::cle, 15), rec::text(&R::zone_15, 9), rec::text(&R::texte, 2000),
                       rec::i32(&R::nombre), rec::i32(&R::nombre_2), rec::text(&R::zone_fin, 16));
  }
};
static_assert(enr_memo_long::layout().size() == 2048);

// The 128-byte entry of the parameter lists file, shared by other record files (address zones):
// record 1 counts the entries in `numero_liste`.
struct enr_liste_parametres : rec::Record<enr_liste_parametres, 128> {
  std::string texte;        // 71 characters
  std::string marque;       // 1 character
  int32_t numero_liste = 0;  // in record 1: the number of entries
  int32_t nombre_2 = 0;
  std::string fin;          // 48 characters

  static constexpr auto layout() {
    using R = enr_liste_parametres;
    return rec::layout(rec::text(&R::texte, 71), rec::text(&R::marque, 1), rec::i32(&R::numero_liste),
                       rec::i32(&R::nombre_2), rec::text(&R::fin, 48));
  }
};
static_assert(enr_liste_parametres::layout().size() == 128);

// The customers' free zones "W_FADMIN.WDO": the customer whose card link (`rang_zones_perso`) is
// p has record p + 1. Record 1 is the header: `nombre_1` counts the records handed out, `sceau`
// carries "#INIT#" and the creation stamp. Other records: the owner's number in `nombre_1` and the
// zones in `texte` as "{" + two-digit zone + "}" + value, repeated, ended by "{{".
struct enr_adresse : rec::Record<enr_adresse, 2048> {
  std::string texte;         // 2000 characters
  int32_t nombre_1 = 0;
  int32_t nombre_2 = 0;
  int32_t nombre_3 = 0;
  std::string sceau;         // 36 characters

  static constexpr auto layout() {
    using R = enr_adresse;
    return rec::layout(rec::text(&R::texte, 2000), rec::i32(&R::nombre_1), rec::i32(&R::nombre_2),
                       rec::i32(&R::nombre_3), rec::text(&R::sceau, 36));
  }
};
static_assert(enr_adresse::layout().size() == 2048);
