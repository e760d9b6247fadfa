/*
 * Converts between the fixed-position text zones of a customer record and the separate fields the
 * card edits, and builds the texts, photo names and definition lines that go with them. champs_de
 * and reporte_champs share one set of positions, as do lit_definition and ecrit_definition, so a
 * position changed in one must change in its partner. Records and lines are changed in memory
 * only; saving them is left to the caller.
 */
#include "common/customers/fiche_client.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/keypads/calculatrice.h"
#include "common/setup/traducc.h"

namespace fiche_client {

namespace {

// Cut first, then padded, so the result has exactly `largeur` characters: "ABC" gives "AB" at 2,
// and "ABC" with two blanks at 5.
std::string cadre_fiche_client(std::string_view texte, int largeur) {
  return txt::pad_right(txt::left(texte, largeur), largeur);
}

// Writes `texte` at 1-based `position` of `zone`, cut or padded to `largeur`.
void place_fiche_client(std::string& zone, int position, int largeur, std::string_view texte, int longueur_zone) {
  // Padding comes first so that a short or empty zone already has every position before the field;
  // otherwise the text would land too far left.
  const std::string z = txt::pad_right(zone, longueur_zone);
  zone = txt::left(z, position - 1) + cadre_fiche_client(texte, largeur) + txt::mid(z, position + largeur);
}

int nombre_fiche_client(std::string_view ligne, int position, int largeur) {
  return static_cast<int>(txt::val(txt::trim(txt::mid(ligne, position, largeur))));
}

}  // namespace

// The test is on the numeric value, so a stored "0000" also gives way to the customer number:
// client 37 gets "0037".
std::string code_client(const enr_fiche& fiche, int32_t client) {
  if (txt::val(fiche.code) != 0) return fiche.code;
  return txt::zeros(client, 4);
}

ChampsCarte champs_de(const enr_fiche& f) {
  ChampsCarte c;
  c.nom = txt::trim(f.nom);
  c.adresse_1 = txt::trim(f.adresse_1);
  c.adresse_2 = txt::trim(f.adresse_2);
  c.adresse_3 = txt::trim(f.adresse_3);
  c.telephone = txt::trim(f.telephone);
  c.credit_max = txt::trim(f.credit_max);
  c.categorie = txt::trim(f.categorie);
  c.remise = txt::trim(f.remise);
  c.date_naissance = txt::trim(txt::mid(f.zone_identite, 1, 10));
  c.pays = txt::trim(txt::mid(f.zone_identite, 11, 25));
  c.numero_tva = txt::trim(txt::mid(f.zone_identite, 36, 15));
  c.bloc_notes = txt::trim(f.bloc_notes);
  c.titre = txt::trim(txt::mid(f.zone_compte, 71, 15));
  c.exclu_fidelite = txt::left(f.exclusion_fidelite, 3) == "#E#";
  // A "[" at position 5 marks positions 6 to 16 as a tariff; unlike the other texts, it is
  // returned untrimmed.
  c.tarif_auto = txt::mid(f.zone_longue, 5, 1) == "[" ? txt::mid(f.zone_longue, 6, 11) : "";
  c.code_barre = txt::trim(txt::mid(f.zone_longue, 76, 15));
  return c;
}

void reporte_champs(enr_fiche& f, const ChampsCarte& c, int32_t client) {
  // The code comes from the record itself, as the card has no field for it, so `f` must already
  // hold the stored record.
  f.code = code_client(f, client);
  f.nom = txt::trim(c.nom);
  f.adresse_1 = txt::trim(c.adresse_1);
  f.adresse_2 = txt::trim(c.adresse_2);
  f.adresse_3 = txt::trim(c.adresse_3);
  f.telephone = txt::trim(c.telephone);
  f.credit_max = txt::trim(c.credit_max);
  f.categorie = txt::trim(c.categorie);
  f.remise = txt::trim(c.remise);
  place_fiche_client(f.zone_identite, 1, 10, txt::trim(c.date_naissance), 62);
  place_fiche_client(f.zone_identite, 11, 25, txt::trim(c.pays), 62);
  place_fiche_client(f.zone_identite, 36, 15, txt::trim(c.numero_tva), 62);
  f.bloc_notes = txt::trim(c.bloc_notes);
  place_fiche_client(f.zone_compte, 71, 15, c.titre, 126);
  f.exclusion_fidelite = c.exclu_fidelite ? "#E#  " : "";
  // The mark and eleven characters fill positions 5 to 16. It is written even for an empty tariff,
  // which champs_de then reads back as eleven blanks.
  place_fiche_client(f.zone_longue, 5, 12, "[" + cadre_fiche_client(c.tarif_auto, 11), 280);
  place_fiche_client(f.zone_longue, 76, 15, c.code_barre, 280);
  f.etat = 9;
}

std::string formate_telephone(std::string_view telephone) {
  std::string chiffres;
  for (char c : telephone)
    if (c >= '0' && c <= '9') chiffres += c;
  // Only digits count: "01 23 45 67 89" is regrouped, while "+33 1 23 45 67 89" has eleven and is
  // returned untouched.
  if (chiffres.size() != 10) return std::string(telephone);
  return chiffres.substr(0, 2) + "." + chiffres.substr(2, 2) + "." + chiffres.substr(4, 2) + "." +
         chiffres.substr(6, 2) + "." + chiffres.substr(8, 2);
}

std::string retire_premier_pourcent(std::string_view remise) {
  std::string r(remise);
  if (const size_t p = r.find('%'); p != std::string::npos) r[p] = ' ';
  return r;
}

LigneSolde ligne_solde(double solde, std::string_view format_montant, std::string_view devise) {
  // The sign picks the caption, and a credit is negated so that its amount shows without a minus.
  if (solde < 0)
    return {traducc::traduit(68, "Ce client a un crédit d'avance de"),
            formate_montant(-solde, format_montant) + " " + std::string(devise), 0x8000};
  if (solde > 0)
    return {traducc::traduit(69, "Ce client vous doit la somme de :"),
            formate_montant(solde, format_montant) + " " + std::string(devise), 0xFF};
  return {traducc::traduit(67, "Ce compte est soldé"), "", -1};
}

std::vector<std::string> photos_client(const std::vector<std::string>& noms, std::string_view code) {
  std::vector<std::string> photos;
  const std::string seul = GES_ART::nom_fichier_reference("CH_", code, ".jpg");
  if (seul.empty()) return photos;
  const std::string debut = txt::ucase(GES_ART::nom_fichier_reference("CH_", code, "_"));
  for (const std::string& nom : noms) {
    const std::string n = txt::ucase(nom);
    if (n == txt::ucase(seul)) {
      photos.push_back(nom);
      continue;
    }
    // The length test keeps the prefix and the extension from overlapping, so the length computed
    // for `reste` below cannot wrap below zero.
    if (!txt::starts_with(n, debut) || n.size() < debut.size() + 4 || n.substr(n.size() - 4) != ".JPG") continue;
    const std::string reste = n.substr(debut.size(), n.size() - debut.size() - 4);
    // A further "_" may belong to a longer code: for code "12", "CH_12_001.jpg" is kept but
    // "CH_12_A_001.jpg" is not, as it also fits code "12_A".
    if (reste.find('_') == std::string::npos) photos.push_back(nom);
  }
  std::sort(photos.begin(), photos.end(),
            [](const std::string& a, const std::string& b) { return txt::ucase(a) < txt::ucase(b); });
  return photos;
}

std::vector<std::string> photos_client(std::string_view code) {
  std::vector<std::string> noms;
  std::error_code e;
  // Errors go to `e` instead of being thrown, so a folder that cannot be opened gives an empty
  // list.
  for (std::filesystem::directory_iterator it(g.chemin_donnees, e), fin; !e && it != fin; it.increment(e))
    if (it->is_regular_file(e)) noms.push_back(it->path().filename().string());
  return photos_client(noms, code);
}

std::string photo_suivante(const std::vector<std::string>& photos, std::string_view code) {
  const std::string debut = GES_ART::nom_fichier_reference("CH_", code, "_");
  if (debut.empty()) return "";
  long plus_haut = 0;
  for (const std::string& nom : photos) {
    if (txt::len(nom) <= txt::len(debut) || txt::ucase(txt::left(nom, txt::len(debut))) != txt::ucase(debut)) continue;
    const std::string reste = txt::mid(nom, txt::len(debut) + 1);
    size_t k = 0;
    while (k < reste.size() && reste[k] >= '0' && reste[k] <= '9') ++k;
    // Taking the highest number, not the count of photos, avoids reusing a name after a deletion:
    // "CH_12_003.jpg" and "CH_12_007.jpg" lead to "CH_12_008".
    if (k > 0) plus_haut = std::max(plus_haut, static_cast<long>(txt::val(reste.substr(0, k))));
  }
  return debut + txt::zeros(plus_haut + 1, 3);
}

DefinitionZone lit_definition(std::string_view ligne) {
  DefinitionZone d;
  d.gauche = nombre_fiche_client(ligne, 3, 5);
  d.haut = nombre_fiche_client(ligne, 8, 5);
  d.type = txt::mid(ligne, 13, 1);
  d.longueur = nombre_fiche_client(ligne, 14, 3);
  d.largeur_titre = nombre_fiche_client(ligne, 17, 3);
  if (d.largeur_titre < 1) d.largeur_titre = 10;
  d.nom = txt::trim(txt::mid(ligne, 41, 31));
  return d;
}

std::string ecrit_definition(std::string_view ligne, const DefinitionZone& d) {
  const std::string l = txt::pad_right(ligne, 71);
  const std::string type = d.type.empty() || d.type == " " ? "T" : txt::left(d.type, 1);
  // The widths 2, 5, 5, 1, 3, 3, 21 and 31 add up to 71. The caption's leading blank takes one of
  // its 31 places, leaving 30 for the name, and is trimmed off on reading.
  return txt::left(l, 2) + txt::zeros(d.gauche, 5) + txt::zeros(d.haut, 5) + type + txt::zeros(d.longueur, 3) +
         txt::zeros(d.largeur_titre, 3) + txt::mid(l, 20, 21) + cadre_fiche_client(" " + txt::trim(d.nom), 31);
}

// For n = 3 the top is 2200 + 1440, written "03640"; at n = 99 it is 49720, still five digits. The
// 21 blanks bring the caption to position 41, where lit_definition expects it.
std::string ligne_nouvelle_zone(int n) {
  return cadre_fiche_client(txt::zeros(n, 2) + "00100" + txt::zeros(2200 + 480L * n, 5) + "T020010" +
                                std::string(21, ' ') + "Zone " + txt::zeros(n, 2),
                            71);
}

}  // namespace fiche_client
