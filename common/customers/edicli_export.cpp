/*
 * Writes a list of customers to a delimited text file, one header line and then one line per
 * customer. ecrit_export() drives the work: it reads each customer and the linked zone text, has
 * ligne_client() build the line, and encodes the result to Windows-1252. ligne_entete() and
 * ligne_client() follow the same options in the same order, so a column added to one must be added
 * to the other at the same place. The zone and customer data files must be open beforehand, since
 * nothing here opens them.
 */
#include "common/customers/edicli_export.h"

#include <cstdio>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/fiche_client.h"
#include "common/datafiles/GES_CLI.h"

namespace edicli_export {

namespace {

// One field: quote, value, quote, separator. Without quotes a separator inside the value would
// split the field, so it becomes a space.
std::string champ_export(const Format& f, std::string valeur) {
  if (f.guillemet.empty()) valeur = txt::replace(valeur, f.separateur, " ");
  return f.guillemet + valeur + f.guillemet + f.separateur;
}

// Control characters, line breaks included, become spaces so that multi-line notes stay on one
// line of the export.
std::string sans_controles_export(std::string t) {
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return t;
}

// The labels of the exported zones, from the open zone definitions.
std::vector<std::string> libelles_export(const std::vector<int>& zones) {
  std::vector<std::string> v;
  for (int z : zones) v.push_back(libelle_zone(z));
  return v;
}

std::string texte_zones_export(const enr_fiche& fiche) {
  const int32_t lien = fiche.rang_zones_perso;
  recfile::File& fichier = Module6::fichier_fiches_adresse();
  // The record sits one past the stored link, so link 4 reads record 5. No link, a closed file or
  // a link beyond the end gives an empty text, and the zone columns are then filled with blanks.
  if (lien <= 0 || !fichier.is_open() || lien + 1L > fichier.count()) return "";
  return txt::trim(Module6::lit_fiche_adresse(lien + 1L).texte);
}

}  // namespace

// Zone definitions are also shifted by one: zone 1 is read from record 2.
std::string libelle_zone(long zone) { return fiche_client::lit_definition(Module6::lit_zone(zone + 1).texte).nom; }

// Double quotes become apostrophes so that a value cannot close its own quoted field.
std::string sup_guill(std::string_view valeur) { return txt::replace(txt::trim(valeur), "\"", "'"); }

Format format_choisi(const std::string& texte_format) {
  Format f;
  const std::string s = txt::mid(texte_format, 4, 1);
  // An absent separator character leaves the default of Format in place.
  if (!s.empty()) f.separateur = s;
  // A blank here means no quotes, and champ_export() then replaces separators inside values.
  f.guillemet = txt::trim(txt::mid(texte_format, 5, 1));
  return f;
}

// Zones are stored one after the other, each behind its two-digit tag. In "{01}Rouge{02}Bleu{",
// zone 1 starts after "{01}" and stops at the next "{", giving "Rouge". A tag with no "{" after it
// counts as not found, and valeur is left unchanged whenever the result is false.
bool valeur_zone(const std::string& texte, int zone, std::string& valeur) {
  const std::string marque = "{" + txt::zeros(zone, 2) + "}";
  const size_t debut = texte.find(marque);
  if (debut == std::string::npos) return false;
  const size_t fin = texte.find('{', debut + marque.size());
  if (fin == std::string::npos) return false;
  valeur = texte.substr(debut + marque.size(), fin - debut - marque.size());
  return true;
}

// Every field, the last included, ends with the separator, as on the customer lines.
std::string ligne_entete(const Format& f, const Options& o, const std::vector<std::string>& libelles) {
  std::string l;
  if (o.nom_seul) {
    l += champ_export(f, "_NOM ");
  } else {
    for (const char* t : {"_TIT", "_NOM ", "_ADR ", "_ADS ", "_VIL ", "_PAY ", "_TEL ", "_CREDIT ", "_CAT ", "_CODE "})
      l += champ_export(f, t);
  }
  if (o.complete)
    for (const char* t : {"_D.NAISS ", "_PREM.TIC ", "_NB.TIC ", "_CA.TOTAL ", "_DERN.TIC ", "_MONTANT ", "_FIDELITE ",
                          "_REMISE ", "_C_BARRE "})
      l += champ_export(f, t);
  for (const std::string& libelle : libelles) l += champ_export(f, "_" + libelle);
  if (o.notes) l += champ_export(f, "_NOTES ");
  return l;
}

std::string ligne_client(int rang, const enr_fiche& fiche, const std::string& texte_zones, const Format& f,
                         const Options& o) {
  std::string l = std::to_string(rang) + " - ";
  if (o.nom_seul) {
    l += champ_export(f, sup_guill(fiche.nom) + " ");
  } else {
    // The title is quoted like the other nine: a double quote in it would end its field.
    for (const std::string& v : {lit_sous_champ(fiche.zone_compte, compte_fiche::titre), fiche.nom, fiche.adresse_1,
                                 fiche.adresse_2, fiche.adresse_3, fiche.zone_06, fiche.telephone, fiche.credit_max,
                                 fiche.categorie, fiche.code})
      l += champ_export(f, sup_guill(v) + " ");
  }
  if (o.complete) {
    const std::string& c = fiche.zone_compte;
    for (const std::string& v :
         {lit_sous_champ(fiche.zone_identite, identite_fiche::date_naissance), lit_sous_champ(c, compte_fiche::premiere_visite),
          lit_sous_champ(c, compte_fiche::nb_visites), lit_sous_champ(c, compte_fiche::cumul_achats),
          lit_sous_champ(c, compte_fiche::derniere_visite), lit_sous_champ(c, compte_fiche::dernier_montant),
          lit_sous_champ(c, compte_fiche::cumul_fidelite), fiche.remise,
          lit_sous_champ(fiche.zone_longue, longue_fiche::code_barre)})
      l += champ_export(f, sup_guill(v));
  }
  // A zone the customer lacks still writes a field holding one space; skipping it would shift the
  // following columns to the left.
  for (int z : o.zones) {
    std::string v;
    l += valeur_zone(texte_zones, z, v) ? champ_export(f, sup_guill(v)) : champ_export(f, " ");
  }
  if (o.notes) l += champ_export(f, sup_guill(sans_controles_export(txt::trim(fiche.bloc_notes))));
  return l;
}

// Returns false when the file cannot be opened or fully written. An empty customer list still
// produces the header line.
bool ecrit_export(const std::string& chemin, const Format& f, const Options& o, const std::vector<int32_t>& clients) {
  // The whole text is built in memory first, so an existing file is not truncated until every
  // customer has been read.
  std::string texte = cp1252::encode(ligne_entete(f, o, libelles_export(o.zones))) + "\r\n";
  int rang = 0;
  for (int32_t n : clients) {
    const enr_fiche fiche = GES_CLI::lit_fiche_client(n);
    texte += cp1252::encode(ligne_client(++rang, fiche, texte_zones_export(fiche), f, o)) + "\r\n";
  }
  // Binary mode keeps the explicit "\r\n" endings as they are; text mode on Windows would add a
  // second "\r".
  std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return false;
  out.write(texte.data(), static_cast<std::streamsize>(texte.size()));
  // Closing flushes the buffered data, so the stream is tested afterwards to catch a failure, such
  // as a full disk, that shows up at that point.
  out.close();
  if (out) return true;
  // A half-written export would pass for a whole one.
  std::remove(chemin.c_str());
  return false;
}

}  // namespace edicli_export
