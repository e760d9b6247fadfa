// The registry of the parameter file "w_cai020.wdo": the numbers of the parameters the till
// shares, the tags of their values, the defaults written on a new data folder, the repairs made
// at every preparation, and the ways a value is read (number, integer, tagged slices).
//
// Everything here works on values (the record's 20 characters); reading and writing the file is
// left to CAIS_INI, so the rules can be tested without a data folder.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/dates.h"
#include "common/stores/CAIS_INI.h"

namespace registre {

// ---- Parameter numbers (record number = parameter number) ----

inline constexpr int p_initialisation = 1;          // "#INIT#" once the folder is set up
inline constexpr int p_mode_couleurs = 2;
inline constexpr int p_format_montant = 4;          // "#.#" + "0.00" / "0.000" / "0"
inline constexpr int p_choix_operateur = 7;         // operator chosen at the start of the till
inline constexpr int p_taux_devise_2 = 11;
inline constexpr int p_couleurs = 12;
inline constexpr int p_menu_outils = 15;
inline constexpr int p_report_caisse = 16;          // date dd-mm-yyyy + amount
inline constexpr int p_seuil_fidelite = 17;
inline constexpr int p_nb_exemplaires = 18;         // "#T#" + count
inline constexpr int p_marge_ticket = 19;
inline constexpr int p_impression_fin_vente = 20;
inline constexpr int p_sauts_avant_coupe = 22;
inline constexpr int p_impression_cheque = 23;
inline constexpr int p_sequence_init_imprimante = 27;
inline constexpr int p_sans_tva = 28;               // "#NOTVA#"
inline constexpr int p_rendu_monnaie = 32;
inline constexpr int p_param_33 = 33;
inline constexpr int p_devise_libelle = 35;         // "#D#" + symbol
inline constexpr int p_devise_nom = 36;             // "#D#" + code
inline constexpr int p_devise_2_symbole = 37;
inline constexpr int p_devise_2_libelle = 38;
inline constexpr int p_touche_echap = 39;
inline constexpr int p_periode_choisie = 40;        // two dates dd-mm-yyyy
inline constexpr int p_option_commandes = 45;
inline constexpr int p_longueur_code = 59;          // "#L#" + length
inline constexpr int p_mode_affichage_total = 61;
inline constexpr int p_libelle_taxe = 62;
inline constexpr int p_param_66 = 66;
inline constexpr int p_jeux_icones = 67;
inline constexpr int p_param_73 = 73;
inline constexpr int p_param_76 = 76;
inline constexpr int p_total_devise_2 = 78;
inline constexpr int p_menu_apres_touche = 79;
inline constexpr int p_modele_facture = 80;
inline constexpr int p_mode_commandes = 85;
inline constexpr int p_param_87 = 87;
inline constexpr int p_touches_visibles = 88;
inline constexpr int p_ecran_large = 92;
inline constexpr int p_sequence_esc_m = 97;
inline constexpr int p_sequence_esc_w = 98;
inline constexpr int p_noms_familles = 100;         // 100 to 119, families A to T
inline constexpr int p_taux_familles = 140;         // 140 to 159
inline constexpr int p_utilisateur_courant = 206;
inline constexpr int p_multi_tarif = 207;           // columns 1-2 levels, 3-4 label style
inline constexpr int p_noms_utilisateurs = 210;     // 209 + u
inline constexpr int p_codes_utilisateurs = 230;    // 229 + u
inline constexpr int p_droits_1_20 = 250;           // 249 + u
inline constexpr int p_entete_ticket = 300;         // 300 to 309
inline constexpr int p_pied_ticket = 320;           // 320 to 329
inline constexpr int p_echo_afficheur = 687;
inline constexpr int p_param_688 = 688;
inline constexpr int p_gras_oui = 691;
inline constexpr int p_gras_non = 692;
inline constexpr int p_compteur_demarrages = 699;
inline constexpr int p_heure_changement_jour = 1294;
inline constexpr int p_index_factures = 1400;
inline constexpr int p_fidelite_familles = 1915;
inline constexpr int p_couleur_touches_defaut = 1944;
inline constexpr int p_couleurs_familles = 1979;
inline constexpr int p_couleurs_utilisateurs = 1980;
inline constexpr int p_mots_passe_techniques = 1993;
inline constexpr int p_habillage = 1999;
inline constexpr int p_zone_2 = 2000;
inline constexpr int p_delai_fermeture_outils = 2003;
inline constexpr int p_taille_police_total = 2013;
inline constexpr int p_police_total = 2014;
inline constexpr int p_repartition_touches = 2016;
inline constexpr int p_reparation_touches_faite = 2017;  // "#OK#" + date
inline constexpr int p_migration_fidelite = 2022;         // "#NFID#" + stamp
inline constexpr int p_aspect_caisse = 2031;
inline constexpr int p_couleur_legende = 2042;            // 2042 to 2047: skin defaults
inline constexpr int p_param_2361 = 2361;
inline constexpr int p_saisie_articles_assistant = 2363;
inline constexpr int p_notice_avoirs = 2366;              // "#II#" + stamp
inline constexpr int p_premiere_version = 2371;
inline constexpr int p_derniere_version = 2372;
inline constexpr int p_param_2630 = 2630;

// Records of the zones.
inline constexpr int premier_blanc = 2;      // the first run blanks 2 to 5001
inline constexpr int dernier_blanc = 5001;
inline constexpr int premier_zone_2 = 2001;  // second zone: 2001 to 5000
inline constexpr int dernier_zone_2 = 5000;

// ---- Tags ----
// The tags of the parameter file are CAIS_INI's (tag_init, tag_i, tag_format, ...); this one is
// the per-post colour tag.
inline constexpr std::string_view tag_couleur = "#C#";

// ---- Reading a value ----

bool commence_par(std::string_view valeur, std::string_view tag);
bool est_blanc(std::string_view valeur);

// A number: the leading number of the text; 0 when blank or starting with a letter or a tag.
double nombre(std::string_view valeur);
// An integer: the number rounded to 16 bits, halves to the even neighbour ("2.5" gives 2,
// "3.5" gives 4). Empty when it does not fit: the caller skips that setting.
std::optional<int16_t> entier(double x);
std::optional<int16_t> entier(std::string_view valeur);
// The same rounded to 32 bits.
std::optional<int32_t> entier_long(double x);

// The date stamp behind "#INIT#", "#NFID#" and "#II#": month-day-year with dashes.
std::string estampille(const dates::DateTime& t);

// ---- Derivations of the globals (each takes the parameter's 20 characters) ----

std::string format_montant(std::string_view p4);
std::string format_prix_unitaire(int switch_84, const std::string& format_montant);
// Zero written in an amount format ("0.00" -> "0.00", "0" -> "0").
std::string montant_zero(const std::string& format_montant);
int nb_exemplaires(std::string_view p18);
std::string libelle_taxe(std::string_view p62);
double longueur_code(std::string_view p59);
bool sans_tva(std::string_view p28);
std::optional<int16_t> impression_cheque(std::string_view p23);
std::optional<int16_t> multi_tarif(std::string_view p207);
std::optional<int16_t> style_tarif(std::string_view p207);
std::optional<int16_t> couleur_touches_defaut(std::string_view p1944);
std::string devise_symbole(std::string_view valeur);  // 35 and 37: the character in column 4
std::string devise_code(std::string_view valeur);     // 36 and 38: columns 4-6
int32_t couleur_multi_reglement(std::string_view poste_68);
std::string modele_designation(std::string_view memo_72);
double taille_police_total(std::string_view p2013);

// ---- Repairs made at every preparation ----

// A setting rewritten with `valeur` when `invalide` holds for what it reads.
struct Reparation {
  int numero;
  bool (*invalide)(std::string_view);
  std::string_view valeur;
};

inline constexpr std::string_view vingt_o = "OOOOOOOOOOOOOOOOOOOO";
bool sans_tag_entier(std::string_view v);
bool sans_tag_longueur(std::string_view v);
bool lit_zero(std::string_view v);

inline constexpr Reparation rep_fidelite_familles{p_fidelite_familles, est_blanc, vingt_o};
inline constexpr Reparation rep_couleur_touches{p_couleur_touches_defaut, sans_tag_entier, "#I#0"};
inline constexpr Reparation rep_longueur_code{p_longueur_code, sans_tag_longueur, "#L#10"};
inline constexpr Reparation rep_taux_devise_2{p_taux_devise_2, lit_zero, "6.55957"};
inline constexpr Reparation rep_taille_police_total{p_taille_police_total, sans_tag_entier, "#I#72"};
inline constexpr Reparation rep_police_total{p_police_total, est_blanc, "Arial"};

// The currency records rewritten together when 35 lacks its tag.
inline constexpr std::array<std::pair<int, std::string_view>, 4> devises_defaut{{
    {p_devise_libelle, "#D#"},
    {p_devise_nom, "#D#Eur"},
    {p_devise_2_symbole, "#D#F"},
    {p_devise_2_libelle, "#D#Frs"},
}};

// Screen widths in pixels: from this width the first run turns the wide layout on; under the
// narrow one every preparation turns it off.
inline constexpr int largeur_ecran_large = 1366;
inline constexpr int largeur_ecran_etroit = 1200;

// ---- First-run defaults ----

struct Ecriture {
  int numero;
  std::string valeur;
  friend bool operator==(const Ecriture&, const Ecriture&) = default;
};

struct ContexteInstallation {
  dates::DateTime maintenant;
  std::string nom_programme;   // display name of the current edition
  std::string format_montant;  // "0.00" on a new folder
  int largeur_ecran = 0;       // pixels
};

// The parameters the first run writes after the marker and the blanking, in the order they
// are written (second-zone stamp, families, header, footer, user 1 and general settings, printer
// sequences, dates, rights, migration stamps, loyalty flags, wide screen).
std::vector<Ecriture> defauts_premier_lancement(const ContexteInstallation& c);

// Records the start-up of the same start wrote before the first run (version stamps, start
// counter, tool delay, colours, icon set, quick-key repair mark, skin defaults): the blanking
// keeps them.
bool garde_au_premier_lancement(int numero);

// Receipt header and footer on a new folder; line i is 30 characters stored as 20 in record
// base + 2i and 10 in base + 2i + 1.
std::array<std::string, 5> lignes_entete(const std::string& nom_programme);
std::array<std::string, 5> lignes_pied();
std::array<Ecriture, 2> ecritures_ligne(int base, int i, std::string_view ligne);

// ---- Installer presets ("cinibase.txt") ----

struct Preset {
  enum class Genre { parametre, interrupteur } genre;
  int numero = 0;
  std::string valeur;    // parameter: the 20 characters
  int valeur_switch = 0; // switch: the number of columns 11-20
};

// A line of the preset file, or nothing for a line of another kind.
std::optional<Preset> lit_ligne_preset(std::string_view ligne);

}  // namespace registre
