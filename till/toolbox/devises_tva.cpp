/*
 * Reads typed rates and decimals, holds the country presets and writes the currency and VAT
 * settings, with no screen code of its own. Settings are numbered CAIS_INI parameters, a family's
 * being a base number plus its index, 0 for family A; functions that change a mode or currency
 * also update the matching fields of g. valide is the full commit: it stores the whole
 * configuration, reloads the families and, in the assistant, copies their names to the quick
 * selections. The sales marks come from the sales journal.
 */
#include "till/toolbox/devises_tva.h"

#include <filesystem>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/rapport_outils.h"
#include "common/session/CAISSE_session.h"
#include "common/session/registre_parametres.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"

namespace devises_tva {

namespace {

constexpr int longueur_ligne = enr_journal_ventes::size;

// The free zone's span that marks and names a graphic selection (characters 71 to 101).
constexpr int debut_graphique = 71;
constexpr int longueur_graphique = 31;

void ecrit(int n, std::string_view v) { CAIS_INI::ecrit_parametre(n, v); }
std::string lit(int n) { return CAIS_INI::lit_parametre(n); }

// A whole decimal number: an optional sign, digits with at most one "." or ",".
std::optional<double> nombre_entier_texte(std::string_view reponse) {
  // The text is checked character by character so that "12,5" gives 12.5 while "20 %" or "1.2.3"
  // gives nothing. The comma is turned into a point before txt::val reads the result.
  std::string t = txt::trim(reponse);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  int chiffres = 0, points = 0;
  for (size_t k = i; k < t.size(); ++k) {
    if (t[k] >= '0' && t[k] <= '9') ++chiffres;
    else if ((t[k] == '.' || t[k] == ',') && points == 0) ++points, t[k] = '.';
    else return std::nullopt;
  }
  // A sign or a separator alone, like an empty answer, is not a number.
  if (chiffres == 0) return std::nullopt;
  return txt::val(t);
}

}  // namespace

// The last five texts are symbol, code, second symbol, second code and coefficient. Switzerland
// has no second currency, so its last three are empty.
const std::array<PresetEurope, 4> presets_europe = {{
    {"Taxes Françaises par défaut (20 %, 5,5 % ou 10 %)", "ON|Voulez-vous initialiser une caisse Française avec une TVA ?",
     "Entrez le taux de TVA le plus utilisé pour vos articles (vous pourrez ajuster les tva ensuite dans les "
     "familles) ?|20.00",
     "€", "Eur", "F", "Frs", "6.55957"},
    {"Taxes pour la Belgique  (TVA : 21 % ou 6 %)", "ON|Voulez-vous initialiser une caisse Belge avec une TVA ?",
     "Entrez le taux de TVA le plus utilisé pour vos articles ?|21.0", "€", "Eur", "F", "FB", "40.399"},
    {"Taxes pour le luxembourg  (TVA 15 % ou 6 %)", "ON|Voulez-vous initialiser une caisse Luxembourgeoise avec une TVA ?",
     "Entrez le taux de TVA le plus utilisé pour vos articles ?|15.0", "€", "Eur", "F", "FL", "40.399"},
    {"Taxes pour la Suisse  (TVA 7.6 % ou 2.4 %)", "ON|Voulez-vous initialiser une caisse Suisse avec une TVA ?",
     "Entrez le taux de TVA le plus utilisé pour vos articles ?|7.600", "F", "FCH", "", "", ""},
}};

// The three-letter currency text comes before the one-letter one, the reverse of presets_europe,
// where "€" precedes "Eur"; both are plain strings, so a swap would compile.
const std::array<Pays, 11> pays_francophones = {{
    {"Tunisie", "TND", "D", "18.00"},       {"Algérie", "DZD", "D", "17.00"},  {"Maroc", "MAD", "D", "20.00"},
    {"Sénégal", "CFA", "F", "17.00"},       {"Guinée", "GNF", "F", "18.00"},   {"Côte d'Ivoire", "FCF", "F", "18.00"},
    {"Togo", "XOF", "F", "18.00"},          {"Cameroun", "XAF", "F", "19.25"}, {"Gabon", "XAF", "F", "18.00"},
    {"Madagascar", "MGA", "A", "18.00"},    {"Mali", "XOF", "F", "18.00"},
}};

// Gives one character per family, 'X' when the journal holds a line of type "L" whose code starts
// with the family's letter, '-' otherwise. A code starting with 'C' marks position 2. A journal
// whose size cannot be read gives all '-'.
std::string marques_ventes(const std::string& chemin) {
  std::string marques(nb_familles, '-');
  std::error_code ec;
  const auto taille = std::filesystem::file_size(chemin, ec);
  if (ec) return marques;
  rapport::LectureBlocs lecture(chemin, longueur_ligne);
  // Record 1 is a header holding the count, and the lines follow from record 2. If the header says
  // 100 in a file of 5 records, the count is cut to 4 and records 2 to 5 are read.
  long nombre = rec::get(lecture.enregistrement(1), &enr_journal_ventes::num_ticket);
  // A count beyond the file's records (a damaged header) reads no further than the file.
  nombre = std::min<long>(nombre, static_cast<long>(taille / longueur_ligne) - 1);
  for (long n = 2; n <= nombre + 1; ++n) {
    const std::string_view r = lecture.enregistrement(n);
    if (r.size() < static_cast<size_t>(longueur_ligne) || rec::span(r, &enr_journal_ventes::type) != "L") continue;
    const int f = rec::span(r, &enr_journal_ventes::code).front() - 'A';
    if (f >= 0 && f < nb_familles) marques[f] = 'X';
  }
  return marques;
}

std::string marques_ventes() { return marques_ventes(recfile::resolve(fichier_donnees(CAISSE::nom_journal))); }

bool a_des_ventes(std::string_view marques) { return marques.find('X') != std::string_view::npos; }

std::optional<double> lit_taux(std::string_view reponse) { return nombre_entier_texte(reponse); }

std::string texte_taux(double taux) { return money::text(taux, 3); }

// Setting rates also ends the no-VAT mode and blanks each family's second tax. With garde_style, a
// family whose stored rate is a number other than zero keeps it, rewritten with three decimals; a
// zero, empty or unreadable one takes taux.
void applique_taux(double taux, bool garde_style) {
  ecrit(p_sans_tva, "");
  g.sans_tva = false;
  for (int i = 0; i < nb_familles; ++i) {
    const std::optional<double> du_style = lit_taux(txt::trim(CAIS_INI::lit_parametre(p_taux + i)));
    const bool garde = garde_style && du_style && *du_style != 0;
    ecrit(p_taux + i, texte_taux(garde ? *du_style : taux));
    ecrit(p_taxe_2 + i, "");
  }
}

// For family 2, "20.000" and "10.000", the text is "I9Famille C Modification Taxes 20.000 >
// 10.000".
std::string evenement_taux(int famille, std::string_view ancien, std::string_view nouveau) {
  return "I9Famille " + std::string(1, static_cast<char>('A' + famille)) + " Modification Taxes " + std::string(ancien) +
         " > " + std::string(nouveau);
}

// The journal is reached through a session hook; when none is set, the event is dropped silently.
void journalise(const std::string& evenement) {
  auto& s = CAISSE::services_session();
  if (s.journalise_evenement) s.journalise_evenement(evenement);
}

std::string code_taxe(std::string_view reponse) {
  const std::string t = txt::trim(reponse);
  if (t.empty()) return "";
  return txt::left(t, 3) + "   ";
}

// The global keeps the code followed by three spaces, while the parameter gets exactly its first
// three characters: "AB" is held as "AB   " and stored as "AB ".
void enregistre_code_taxe(const std::string& code) {
  g.libelle_taxe = txt::left(txt::trim(code), 3) + "   ";
  ecrit(p_code_taxe, txt::left(g.libelle_taxe, 3));
}

// Turning the mode on overwrites every family's rate with zero; turning it off only clears the
// mode, so the earlier rates do not come back and must be entered again.
void regle_sans_tva(bool actif) {
  if (!actif) {
    ecrit(p_sans_tva, "");
    g.sans_tva = false;
    return;
  }
  ecrit(p_sans_tva, CAIS_INI::tag_notva);
  g.sans_tva = true;
  for (int i = 0; i < nb_familles; ++i) ecrit(p_taux + i, texte_taux(0));
}

std::optional<int> lit_decimales(std::string_view reponse) {
  const auto v = nombre_entier_texte(reponse);
  if (!v) return std::nullopt;
  // The comparison is on the value, so "2" and "2,00" both give 2, while 1 or 2.5 gives nothing.
  for (int d : {0, 2, 3})
    if (*v == d) return d;
  return std::nullopt;
}

// Options are not in order of decimals: 0 is two decimals, 1 is three and 2 is none. format_option
// and option_record_4 use the same numbering, so the three must change together.
int option_decimales(int decimales) { return decimales == 3 ? 1 : decimales == 0 ? 2 : 0; }

const char* format_option(int option) { return option == 1 ? "0.000" : option == 2 ? "0" : "0.00"; }

// Without the format tag, or with an unknown format after it, the result is option 0, two
// decimals.
int option_record_4(std::string_view p4) {
  if (!txt::starts_with(p4, CAIS_INI::tag_format)) return 0;
  const std::string f = txt::trim(txt::mid(p4, 4));
  return f == "0.000" ? 1 : f == "0" ? 2 : 0;
}

void valide(const Configuration& c, bool assistant) {
  ecrit(p_param_48, "0");
  ecrit(p_fidelite, g.fidelite_familles);
  const std::string nom_taxe = txt::trim(c.nom_taxe);
  ecrit(p_nom_taxe, nom_taxe);
  ecrit(p_nom_taxe_sans_points, txt::replace(nom_taxe, ".", ""));
  ecrit(p_couleurs, g.couleurs_familles);
  for (int i = 0; i < nb_familles; ++i) {
    ecrit(p_noms + i, txt::trim(c.noms[i]));
    ecrit(p_taux + i, txt::trim(c.taux[i]));
  }

  const std::string tag(CAIS_INI::tag_devise);
  ecrit(p_symbole, tag + c.symbole);
  ecrit(p_code, tag + c.code);
  ecrit(p_symbole_2, tag + c.symbole_2);
  ecrit(p_code_2, tag + c.code_2);
  // The globals are derived from the parameters just written, tag included, through the registre
  // functions, so these four writes must come first.
  g.devise_libelle = registre::devise_symbole(lit(p_symbole));
  g.devise_nom = registre::devise_code(lit(p_code));
  g.devise_2_symbole = registre::devise_symbole(lit(p_symbole_2));
  g.devise_2_libelle = registre::devise_code(lit(p_code_2));

  g.taux_devise_2 = txt::val(c.coefficient);
  ecrit(p_coefficient, money::text(g.taux_devise_2, 5));
  // The flag is inverted: 0 means the second currency is in use, -1 that it is not.
  g.option_devise_2 = c.deuxieme_devise ? 0 : -1;
  ecrit(p_deuxieme_devise, std::to_string(g.option_devise_2));
  g.format_montant = format_option(c.option_decimales);
  ecrit(p_format_montant, std::string(CAIS_INI::tag_format) + g.format_montant);
  // Unit prices follow the new decimals at once, as the next start would give them.
  g.format_prix_unitaire = registre::format_prix_unitaire(m_switchi::lit_switch(84), g.format_montant);

  // Comes after the writes of names and rates above, as it reloads the families from storage.
  CAIS_INI::charge_familles();
  if (assistant) {
    std::array<std::string, nb_familles> noms;
    for (int i = 0; i < nb_familles; ++i) noms[i] = txt::trim(lit(p_noms + i));
    recopie_familles(noms, true);
  }
}

// Family i is kept in record i + 2. With sauf_graphiques, records marked "#G#" are left untouched;
// otherwise their mark and graphic name are blanked too. Returns false if the file does not open
// or a write fails.
bool recopie_familles(const std::array<std::string, nb_familles>& noms, bool sauf_graphiques) {
  if (!CAIS_INI::ouvre_touches_rapides()) return false;
  recfile::File& f = CAIS_INI::fichier_touches_rapides();
  bool ok = true;
  for (int i = 0; i < nb_familles; ++i) {
    enr_article touche = enr_article::read(f, i + 2);
    // Padding to 101 characters ensures that the 70 kept below exist even when the stored zone is
    // short.
    std::string zone = txt::pad_right(touche.zone_infos, 101);
    if (sauf_graphiques && txt::mid(zone, debut_graphique, 3) == "#G#") continue;
    touche.designation = txt::trim(noms[i]);
    touche.zone_infos = txt::left(zone, debut_graphique - 1) + std::string(longueur_graphique, ' ');
    // The write stands before "&& ok" so that one failure does not stop the later records from
    // being written.
    ok = touche.write(f, i + 2) && ok;
  }
  f.close();
  return ok;
}

// Exports the stored parameters, not what is being typed, as a name line then a rate line per
// family. The binary mode keeps the explicit "\r\n" as it is on every platform.
bool exporte_familles(const std::string& chemin) {
  std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  auto ligne = [&](int n) {
    char numero[8];
    std::snprintf(numero, sizeof numero, "%04d:", n);
    out << numero << cp1252::encode(txt::pad_right(lit(n), 20)) << "\r\n";
  };
  for (int i = 0; i < nb_familles; ++i) {
    ligne(p_noms + i);
    ligne(p_taux + i);
  }
  out.close();
  // Tested after close, so that a failure while flushing the last data also gives false.
  return static_cast<bool>(out);
}

// Each name ends with "|", the last included, and an empty name still leaves its separator, so
// positions keep matching the families.
std::string noms_presse_papiers(const std::array<std::string, nb_familles>& noms) {
  std::string t;
  for (const std::string& n : noms) t += txt::trim(n) + "|";
  return t;
}

}  // namespace devises_tva
