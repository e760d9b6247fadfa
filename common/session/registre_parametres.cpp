/*
 * Turns the text of parameter records into numbers, formats and labels, and builds the list of
 * records a new folder starts with. The functions hold no state and touch neither files nor
 * globals: a caller passes in the text it has read and writes the returned entries itself, in list
 * order. Most numeric readings go through nombre, then through entier or entier_long, which round
 * and check the range. A value that does not fit comes back empty, or as a default where the
 * function has one. Preset lines are split here too, but the range of their numbers is left to the
 * caller.
 */
#include "common/session/registre_parametres.h"

#include <cmath>
#include <cstdio>

#include "common/base/text.h"

namespace registre {

bool commence_par(std::string_view valeur, std::string_view tag) { return txt::starts_with(valeur, tag); }

bool est_blanc(std::string_view valeur) { return txt::trim(valeur).empty(); }

double nombre(std::string_view valeur) { return txt::val(valeur); }

std::optional<int16_t> entier(double x) {
  // NaN must be stopped here: both range comparisons below are false for it, so it would reach the
  // cast, which is undefined for such a value.
  if (!std::isfinite(x)) return std::nullopt;
  // The default rounding mode rounds halves to the even neighbour.
  double r = std::nearbyint(x);
  // The range is tested after rounding: 32767.4 becomes 32767 and is kept, while 32767.5 becomes
  // 32768 and is refused.
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<int16_t> entier(std::string_view valeur) { return entier(nombre(valeur)); }

// A double holds every 32-bit integer exactly, so these bounds are exact as well.
std::optional<int32_t> entier_long(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  double r = std::nearbyint(x);
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(r);
}

std::string estampille(const dates::DateTime& t) { return dates::stamp_date(t.date); }

std::string format_montant(std::string_view p4) {
  // Text positions count from 1, so 4 is the first character after a three-character tag:
  // "#.#0.000" gives "0.000".
  if (commence_par(p4, CAIS_INI::tag_format)) return txt::trim(txt::mid(p4, 4));
  return "0.00";
}

std::string format_prix_unitaire(int switch_84, const std::string& format_montant) {
  return switch_84 == 1 ? "0.000" : format_montant;
}

std::string montant_zero(const std::string& format_montant) {
  // For "0.000" the point is at 2 and three digits follow, giving "0.000"; "0" has no point and
  // gives "0". Counting stops at the first character that is neither 0 nor #, so a suffix adds no
  // decimals.
  int point = txt::instr(format_montant, ".");
  int decimales = 0;
  if (point > 0) {
    for (char c : txt::mid(format_montant, point + 1)) {
      if (c == '0' || c == '#') ++decimales;
      else break;
    }
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimales, 0.0);
  return buf;
}

// Always returns 1 to 9. "#T#3" gives 3, while "#T#12" is out of range and gives 1, as does a
// record without its tag.
int nb_exemplaires(std::string_view p18) {
  if (!commence_par(p18, CAIS_INI::tag_t)) return 1;
  auto n = entier(txt::mid(p18, 4, 2));
  if (!n || *n < 1 || *n > 9) return 1;
  return *n;
}

std::string libelle_taxe(std::string_view p62) {
  // Trimmed before the cut, so leading spaces do not use up the three characters. The result is
  // always three wide: "TV" is padded with one space.
  std::string t = txt::left(txt::trim(p62), 3);
  if (est_blanc(t)) return "Tva";
  return txt::pad_right(t, 3);
}

double longueur_code(std::string_view p59) { return nombre(txt::mid(p59, 4, 3)); }

bool sans_tva(std::string_view p28) { return commence_par(p28, CAIS_INI::tag_notva); }

// The sign is dropped before rounding, so "-1" and "1" give the same setting.
std::optional<int16_t> impression_cheque(std::string_view p23) { return entier(std::fabs(nombre(p23))); }

// Record 207 packs two settings side by side: "0203" gives 2 here and 3 in style_tarif.
std::optional<int16_t> multi_tarif(std::string_view p207) { return entier(txt::mid(p207, 1, 2)); }

std::optional<int16_t> style_tarif(std::string_view p207) { return entier(txt::mid(p207, 3, 2)); }

std::optional<int16_t> couleur_touches_defaut(std::string_view p1944) { return entier(txt::mid(p1944, 4, 1)); }

std::string devise_symbole(std::string_view valeur) { return txt::trim(txt::mid(valeur, 4, 1)); }

std::string devise_code(std::string_view valeur) { return txt::trim(txt::mid(valeur, 4, 3)); }

int32_t couleur_multi_reglement(std::string_view poste_68) {
  constexpr int32_t gris = 8421504;
  if (!commence_par(poste_68, tag_couleur)) return gris;
  // Grey also replaces a number too large for 32 bits. A tag followed by blanks reads as 0 and
  // gives colour 0, not grey.
  return entier_long(nombre(txt::mid(poste_68, 4))).value_or(gris);
}

std::string modele_designation(std::string_view memo_72) {
  // The default applies only when the tag is missing; a tag followed by blanks gives an empty
  // model.
  if (commence_par(memo_72, CAIS_INI::tag_i)) return txt::trim(txt::mid(memo_72, 4));
  return " (#ALPHA#)";
}

double taille_police_total(std::string_view p2013) { return nombre(txt::mid(p2013, 4)); }

bool sans_tag_entier(std::string_view v) { return !commence_par(v, CAIS_INI::tag_i); }
bool sans_tag_longueur(std::string_view v) { return !commence_par(v, CAIS_INI::tag_l); }
// Blank text and text starting with a letter also read as 0, so the repair of the second
// currency's rate replaces them too.
bool lit_zero(std::string_view v) { return nombre(v) == 0; }

std::array<std::string, 5> lignes_entete(const std::string& nom_programme) {
  return {"Ici votre entête", nom_programme, "Logiciel de caisse", " ", " "};
}

std::array<std::string, 5> lignes_pied() {
  return {"Ici votre message", "de fin de ticket", " ", " ", " "};
}

std::array<Ecriture, 2> ecritures_ligne(int base, int i, std::string_view ligne) {
  std::string t = txt::pad_right(txt::trim(ligne), 30);
  return {Ecriture{base + 2 * i, txt::left(t, 20)}, Ecriture{base + 2 * i + 1, txt::mid(t, 21, 10)}};
}

std::vector<Ecriture> defauts_premier_lancement(const ContexteInstallation& c) {
  std::vector<Ecriture> e;
  const std::string stamp = estampille(c.maintenant);
  const std::string aujourdhui = dates::format(c.maintenant.date);

  // parametres_perdus accepts the mark in this record as well as in record 1, so either one is
  // enough to show an installed folder.
  e.push_back({p_zone_2, std::string(CAIS_INI::tag_init) + stamp});
  for (int i = 0; i < 20; ++i) e.push_back({p_noms_familles + i, std::string("Famille ") + char('A' + i)});
  auto entete = lignes_entete(c.nom_programme);
  for (int i = 0; i < 5; ++i)
    for (auto& w : ecritures_ligne(p_entete_ticket, i, entete[i])) e.push_back(w);
  auto pied = lignes_pied();
  for (int i = 0; i < 5; ++i)
    for (auto& w : ecritures_ligne(p_pied_ticket, i, pied[i])) e.push_back(w);

  // Values must fit the record's 20 characters. The chosen period is two dates of 10 characters
  // and fills it exactly; the cash report is one date followed by a zero amount, 14 characters
  // with "0.00".
  e.insert(e.end(), {{p_noms_utilisateurs, "MAGASIN"},
                     {p_codes_utilisateurs, "E"},
                     {p_utilisateur_courant, "01"},
                     {p_param_33, "-1"},
                     {p_impression_fin_vente, "-1"},
                     {p_menu_outils, "1"},
                     {p_mode_couleurs, "1"},
                     {p_touches_visibles, "1"},
                     {p_repartition_touches, "2"},
                     {p_index_factures, "1"},
                     {p_total_devise_2, "1"},
                     {p_rendu_monnaie, "1"},
                     {p_modele_facture, "0"},
                     {p_marge_ticket, "0"},
                     {p_sauts_avant_coupe, "6"},
                     {p_gras_oui, "027069001"},
                     {p_gras_non, "027069000"},
                     {p_sequence_init_imprimante, "027:064:   :   :   :"},
                     {p_sequence_esc_m, "027077001"},
                     {p_sequence_esc_w, "027119001"},
                     {p_report_caisse, aujourdhui + montant_zero(c.format_montant)},
                     {p_periode_choisie, aujourdhui + aujourdhui},
                     {p_param_2361, "30"},
                     {p_aspect_caisse, "#T#2:"}});
  // One character per right, all 20 set to 1, for each of users 1 to 20 in records 250 to 269.
  for (int u = 1; u <= 20; ++u) e.push_back({p_droits_1_20 + u - 1, std::string(20, '1')});
  e.push_back({p_migration_fidelite, std::string(CAIS_INI::tag_nfid) + stamp});
  e.push_back({p_notice_avoirs, std::string(CAIS_INI::tag_ii) + stamp});
  e.push_back({p_fidelite_familles, std::string(vingt_o)});
  if (c.largeur_ecran >= largeur_ecran_large) e.push_back({p_ecran_large, "1"});
  return e;
}

// A record that the start-up writes before the first run has to be listed here if its value is to
// outlive the blanking.
bool garde_au_premier_lancement(int numero) {
  switch (numero) {
    case p_couleurs:
    case p_jeux_icones:
    case p_compteur_demarrages:
    case p_habillage:
    case p_delai_fermeture_outils:
    case p_reparation_touches_faite:
    case p_premiere_version:
    case p_derniere_version:
    case p_param_2630:
      return true;
    default:
      return numero >= p_couleur_legende && numero <= p_couleur_legende + 5;
  }
}

std::optional<Preset> lit_ligne_preset(std::string_view ligne) {
  // The added blanks let a short line be sliced up to column 30 as if it were full. In "#S20#0015
  // 1" the number is 15 from columns 6 to 9, column 10 is not read, and the value starts at column
  // 11.
  const std::string l = std::string(ligne) + std::string(30, ' ');
  const std::string tag = txt::left(l, 5);
  Preset p;
  if (tag == "#S20#") {
    p.genre = Preset::Genre::parametre;
    p.valeur = txt::pad_right(txt::mid(l, 11), 20);
  } else if (tag == "#SWI#") {
    p.genre = Preset::Genre::interrupteur;
    // A value that does not fit 16 bits becomes 0, and the line is still returned.
    p.valeur_switch = entier(txt::mid(l, 11, 10)).value_or(0);
  } else {
    return std::nullopt;
  }
  auto n = entier_long(nombre(txt::mid(l, 6, 4)));
  // The -1 fails the range checks applied to parameters and to switches alike, so such a line is
  // reported instead of written.
  p.numero = n ? *n : -1;
  return p;
}

}  // namespace registre
