/*
 * Opens and serves the three planning files (days of the year, standard weeks, settings) and holds
 * the rules for labels, holidays and typed hours. ouvre_fichiers_planning must succeed before the
 * reading and writing functions are used, since they all work on the shared static files. A failed
 * opening or reported write leaves its text in one shared error, which stays until montre_erreur
 * shows and clears it. The validation and date functions depend on no file.
 */
#include "settings/staff_planning/geperso0.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"

namespace geperso0 {

namespace {

constexpr const char* kNomSemaines = "W_pedet0.wdo";
constexpr const char* kNomParametres = "W_pepar9.wdo";

constexpr const char* kLibellesGeperso0[9] = {"Présent", "Congés", "R.T.T.", "Maternité", "maladie",
                                              "Récup",   "Autre",  "Matin",  "AP.Midi"};
constexpr const char* kCouleursGeperso0[4] = {"&H00C0E0FF&", "&H0080FFFF&", "&H0000C000&", "&H00FFFFC0&"};

std::string& erreur_courante() {
  static std::string e;
  return e;
}

bool ouvre(recfile::File& f, const std::string& nom, int longueur) {
  f.close();
  if (f.open(recfile::resolve(recfile::join(g.chemin_donnees, nom)), longueur)) return true;
  // An error still waiting to be shown is kept, so the first cause is not hidden by the failures
  // that follow from it.
  if (erreur_courante().empty())
    erreur_courante() = "Le fichier " + nom + " du planning ne peut pas être ouvert (" + f.error() + ").";
  return false;
}

// A record 1 whose leading text `marque` (as its layout reads it) starts with "#INIT#" is left
// alone. Otherwise records 2 to `dernier` are written blank, unless one of them holds data: then
// only the header is written again, and the repair is told.
bool initialise(recfile::File& f, const std::string& nom, long dernier, std::string_view marque,
                const std::string& entete, const std::string& garde) {
  if (txt::starts_with(marque, "#INIT#")) return true;
  bool donnees = false;
  // The scan stops at the first record with data and never goes past the end of the file, so a
  // new, empty file is not read at all.
  for (long n = 2; n <= std::min(dernier, f.count()) && !donnees; ++n) donnees = tient_donnees(f.read(n), f.record_length());
  if (!f.write(1, entete)) return echec(f, nom, "écrit");
  // With data present the blanking loop is skipped, which is what keeps the existing records.
  if (donnees) {
    signale_reparation("L'en-tête du fichier " + nom + " était abîmé : il a été réécrit, " + garde + ".");
    return true;
  }
  for (long n = 2; n <= dernier; ++n)
    if (!f.write(n, "")) return echec(f, nom, "écrit");
  if (!f.flush()) return echec(f, nom, "écrit");
  return true;
}

std::string entete_init() { return "#INIT#" + dates::stamp_date(dates::now().date); }

std::string& nom_annee() {
  static std::string n;
  return n;
}

}  // namespace

// The extension carries the last two digits of the year: 2026 gives "W_pers64.W26".
std::string nom_fichier_annee(int annee) { return "W_pers64.W" + txt::right(txt::zeros(annee, 4), 2); }

recfile::File& fichier_annee() {
  static recfile::File f;
  return f;
}
recfile::File& fichier_semaines() {
  static recfile::File f;
  return f;
}
recfile::File& fichier_parametres() {
  static recfile::File f;
  return f;
}

bool ouvre_fichiers_planning(int annee) {
  // The name is remembered so that ecrit_jour can quote the right yearly file in its error.
  nom_annee() = nom_fichier_annee(annee);
  // The yearly file is only opened here; unlike the two others it receives no header or blank
  // records. The first failure ends the whole opening.
  if (!ouvre(fichier_annee(), nom_annee(), 1024)) return false;
  if (!ouvre(fichier_semaines(), kNomSemaines, 512)) return false;
  enr_semaine_type entete;
  entete.cle = entete_init();  // cut to the field's 15 characters
  if (!initialise(fichier_semaines(), kNomSemaines, enregistrements_semaines,
                  enr_semaine_type::read(fichier_semaines(), 1).cle, entete.encode(),
                  "les semaines types qu'il contient sont gardées"))
    return false;
  if (!ouvre(fichier_parametres(), kNomParametres, enr_parametre::size)) return false;
  return initialise(fichier_parametres(), kNomParametres, enregistrements_parametres,
                    CAIS_INI::lit_texte(fichier_parametres(), 1), entete_init(),
                    "les paramètres du planning qu'il contient sont gardés");
}

void ferme_fichiers_planning() {
  fichier_annee().close();
  fichier_semaines().close();
  fichier_parametres().close();
}

enr_planning_personnel lit_jour(long n) { return enr_planning_personnel::read(fichier_annee(), n); }

bool ecrit_jour(long n, const enr_planning_personnel& r) {
  if (r.write(fichier_annee(), n)) return true;
  return echec(fichier_annee(), nom_annee(), "écrit");
}

enr_semaine_type lit_semaine(long n) { return enr_semaine_type::read(fichier_semaines(), n); }

bool ecrit_semaine(long n, const enr_semaine_type& r) {
  // echec returns false, so a failed write both records its error and gives the caller false.
  return r.write(fichier_semaines(), n) || echec(fichier_semaines(), kNomSemaines, "écrit");
}

std::string lit_parametre(int n) { return CAIS_INI::lit_texte(fichier_parametres(), n); }

bool ecrit_parametre(int n, std::string_view texte) {
  return CAIS_INI::ecrit_texte(fichier_parametres(), n, texte) || echec(fichier_parametres(), kNomParametres, "écrit");
}

const char* libelle_defaut(int s) { return s >= 0 && s <= 8 ? kLibellesGeperso0[s] : ""; }

// Character 1 is the "#" marker, so "#Congés" gives "Congés".
std::string libelle_statut(int s) { return txt::trim(txt::mid(lit_parametre(param_libelles + s), 2)); }

bool prepare_libelles() {
  // Only records without the marker get a default, so a label already stored survives. A lone "#"
  // counts as set and gives an empty label.
  for (int s = 0; s <= 8; ++s)
    if (txt::left(lit_parametre(param_libelles + s), 1) != "#" &&
        !ecrit_parametre(param_libelles + s, std::string("#") + kLibellesGeperso0[s]))
      return false;
  return true;
}

Reglages prepare_reglages() {
  // One marker covers the days and the four colours: when it is missing, all five records go back
  // to their defaults together.
  if (!txt::starts_with(lit_parametre(param_jours), "#I#")) {
    ecrit_parametre(param_jours, "#I#0011111");
    for (int i = 1; i <= 4; ++i) ecrit_parametre(param_couleurs + i, kCouleursGeperso0[i - 1]);
  }
  Reglages r;
  // The seven day flags follow the three-character marker, so the default gives "0011111". Padding
  // keeps seven characters even for a shorter text.
  r.jours = txt::pad_right(txt::mid(lit_parametre(param_jours), 4), 7);
  for (int i = 1; i <= 4; ++i) r.couleurs[i] = CAIS_INI::valeur_couleur(lit_parametre(param_couleurs + i));
  return r;
}

// Turns a weekday of 7 into 1 and 6 into 7, the 1 to 7 numbering from Sunday that nom_jour and the
// standard weeks use.
int jour_semaine(const dates::Date& d) { return dates::weekday(d) % 7 + 1; }

std::string nom_jour(const dates::Date& d) {
  static const char* const noms[] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  return noms[jour_semaine(d) - 1];
}

std::string date_barres(const dates::Date& d) {
  return txt::zeros(d.day, 2) + "/" + txt::zeros(d.month, 2) + "/" + txt::zeros(d.year, 4);
}

// Gregorian Easter in integer arithmetic. For 2024: a = 10, h = 4, l = 5, m = 0 and n = 123, so
// the month is 123 / 31 = 3 and the day 123 % 31 + 1 = 31, giving 31 March.
dates::Date date_paques(int16_t annee) {
  const int16_t y = annee;
  const int16_t a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int16_t f = (b + 8) / 25, gg = (b - f + 1) / 3, h = (19 * a + b - d - gg + 15) % 30;
  const int16_t i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int16_t m = (a + 11 * h + 22 * l) / 451, n = h + l - 7 * m + 114;
  return dates::Date{y, n / 31, n % 31 + 1};
}

std::vector<dates::Date> jours_feries(int annee) {
  std::vector<dates::Date> r;
  // Each group is day then month: "1407" is 14 July.
  for (const std::string& jm : txt::split("0101/0105/0805/1407/1508/0111/1111/2512", "/"))
    r.push_back(dates::Date{annee, std::stoi(jm.substr(2, 2)), std::stoi(jm.substr(0, 2))});
  const dates::Date paques = date_paques(static_cast<int16_t>(annee));
  // Easter Monday, Ascension and Whit Monday, counted in days from Easter Sunday: 1 April, 9 May
  // and 20 May in 2024.
  for (int ecart : {1, 39, 50}) r.push_back(dates::add_days(paques, ecart));
  return r;
}

bool est_ferie(const std::vector<dates::Date>& feries, const dates::Date& d) {
  // Day and month only: the holidays of the planning year apply to its days.
  for (const dates::Date& f : feries)
    if (f.day == d.day && f.month == d.month) return true;
  return false;
}

bool tient_donnees(std::string_view enregistrement, size_t utile) {
  // Spaces and zero bytes both count as blank, since an empty record may hold either. The scan
  // stops at the shorter of the useful length and the record.
  for (size_t i = 0; i < std::min(utile, enregistrement.size()); ++i)
    if (enregistrement[i] != ' ' && enregistrement[i] != '\0') return true;
  return false;
}

const std::string& erreur() { return erreur_courante(); }

void montre_erreur() {
  if (erreur_courante().empty()) return;
  const std::string texte = erreur_courante();
  // Cleared before the message appears, so the same text is not shown twice and a failure arising
  // meanwhile can be recorded.
  erreur_courante().clear();
  boite_message::message(texte);
}

// The result is false in every case, which lets callers return it directly; the text is set only
// when no earlier error is waiting.
bool echec(const recfile::File& f, const std::string& nom, const std::string& action) {
  if (erreur_courante().empty())
    erreur_courante() = "Le fichier " + nom + " du planning ne peut pas être " + action + " (" +
                        (f.error().empty() ? std::string("erreur d'écriture") : f.error()) +
                        ") : ce qui est affiché est gardé à l'écran.";
  return false;
}

namespace {
bool chiffres(std::string_view t) {
  // An empty text is refused explicitly, because all_of is true on an empty range.
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

bool horaire_valide(std::string_view brut) {
  const std::string t = txt::ucase(txt::trim(brut));
  if (t.empty()) return true;
  // Upper case has already been applied, so "8h30" and "8:30" are split alike; a second separator
  // is refused.
  const size_t p = t.find_first_of(":H");
  if (p == std::string::npos || t.find_first_of(":H", p + 1) != std::string::npos) return false;
  const std::string_view h = std::string_view(t).substr(0, p), m = std::string_view(t).substr(p + 1);
  // Digits and lengths are checked before std::stoi, which would throw on a text without a number.
  // "8:30" passes, "8:5" does not.
  if (!chiffres(h) || h.size() > 2 || !chiffres(m) || m.size() != 2) return false;
  const int heures = std::stoi(std::string(h)), minutes = std::stoi(std::string(m));
  // 24:00 is accepted as the end of the day, but 24:01 is not.
  return minutes <= 59 && (heures < 24 || (heures == 24 && minutes == 0));
}

bool heures_valides(std::string_view brut, double maximum) {
  std::string t = txt::trim(brut);
  if (t.empty()) return true;
  std::replace(t.begin(), t.end(), ',', '.');
  const size_t p = t.find('.');
  // Without a point, p is npos and the whole text is the integer part.
  const std::string_view entier = std::string_view(t).substr(0, p);
  const std::string_view decimales = p == std::string::npos ? std::string_view{} : std::string_view(t).substr(p + 1);
  // "7,25" passes as 7.25, while "7.", ".5" and "-1" are refused. A second point ends up in the
  // decimals, where it fails the digit test.
  if (!chiffres(entier) || (p != std::string::npos && !chiffres(decimales)) || decimales.size() > 2) return false;
  return txt::val(t) <= maximum;
}

std::string message_heures(std::string_view zone, bool horaire) {
  return std::string(zone) + " : " +
         (horaire ? "tapez une heure comme 08:30 (de 00:00 à 24:00), ou laissez la zone vide."
                  : "tapez un nombre d'heures comme 7.5 ou 7,25, ou laissez la zone vide.");
}

}  // namespace geperso0
