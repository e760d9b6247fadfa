/*
 * Supplies the figures and texts of the day page: feast, moon age, customer counts, clock masks
 * and day notes. The feast and notes files are both addressed by a fixed calendar of 31 slots a
 * month, so a date has the same record in every year and short months leave slots unused. For the
 * notes, ouvre_annee_histo opens the year's file and fills it if need be, after which lit_jour and
 * ecrit_ephemr read and rewrite single records in it.
 */
#include "till/services/ephemeride.h"

#include <cmath>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/DATE2000.h"
#include "common/framework/images.h"
#include "till/held_tickets/attente.h"
#include "till/payment/reglement.h"

namespace ephemeride {

namespace {

// Character 30 of the day field holds the day-picture choice.
constexpr int kPlaceChoixEphemeride = 30;

// Sunday = 1 ... Saturday = 7.
int jour_semaine_ephemeride(const dates::Date& d) { return dates::weekday(d) % 7 + 1; }

}  // namespace

// 1 March is 2 x 31 + 1 = 63, leap year or not.
int rang_fete(const dates::Date& jour) { return (jour.month - 1) * 31 + jour.day; }

std::string fete_du_jour(const dates::Date& jour) {
  std::ifstream f(images::fichier_livre(nom_fetes), std::ios::binary);
  if (!f) return "";
  // Ranks start at 1 and offsets at 0: rank 63 is read from byte 1240.
  f.seekg(static_cast<std::streamoff>(rang_fete(jour) - 1) * longueur_fete);
  std::string octets(longueur_fete, '\0');
  if (!f.read(octets.data(), longueur_fete)) return "";
  // Zero bytes become blanks so that the trim can remove them.
  for (char& c : octets)
    if (c == '\0') c = ' ';
  return txt::trim(cp1252::decode(octets));
}

int age_lune(const dates::Date& jour) {
  double a = jour.year;
  a = std::fmod(a + 1, 19);
  a = std::fmod((a + 1) * 11 + 7, 30);
  const long jour_an = dates::day_number(jour) - dates::day_number(dates::Date{jour.year, 1, 1}) + 1;
  a = a + static_cast<double>(jour_an) + 1;
  // Keeps the part of the cycle already run. For 11 January 2024, 19 from the year, plus 11, plus
  // 1 is 31, which leaves 1.47 days, so the age is 1.
  const double f = a / 29.53 - std::floor(a / 29.53);
  return static_cast<int>(std::floor(f * 29.53));
}

// Age 1 gives 15 x -735 - 560 = -11585.
int gauche_lune(int age) { return (age + 14) * -pas_lune - decalage_lune; }

Comptes compte_clients(const dates::Date& jour, const std::string& fete) {
  Comptes c;
  const std::string jj = txt::zeros(jour.day, 2), mm = txt::zeros(jour.month, 2);
  // The blank after the feast keeps JEAN from matching JEANNE, and padding the name lets DUPONT
  // JEAN match at its end.
  const std::string cherche = txt::ucase(txt::trim(fete)) + " ";
  const int32_t n = GES_CLI::nombre_clients();
  for (int32_t k = 1; k <= n; ++k) {
    const enr_fiche f = GES_CLI::lit_fiche_client(k);
    if (GES_CLI::fiche_supprimee(f)) continue;
    const std::string jm = txt::left(f.zone_identite, 5);
    if (jm == jj + "-" + mm || jm == jj + "/" + mm) ++c.anniversaires;
    if (cherche != " " && txt::instr(txt::ucase(txt::pad_right(txt::left(f.nom, 40), 40)), cherche) > 0) ++c.fetes;
  }
  return c;
}

std::array<std::string, 4> masques_horloge(const std::string& hh_mm) {
  const std::array<std::string, 8> places = reglement::masques_places(txt::pad_left(hh_mm, 9));
  return {places[0], places[1], places[2], places[3]};
}

std::string nom_annee(int deux_chiffres) { return "hitan8" + txt::zeros(deux_chiffres % 100, 2) + ".wdo"; }

int rang_jour(const dates::Date& jour) { return (jour.month - 1) * 31 + jour.day + 1; }

bool ouvre_annee_histo(recfile::File& f, int deux_chiffres, std::string& erreur) {
  // The caller's file may still be open on another year.
  f.close();
  const std::string chemin = recfile::resolve(fichier_donnees(nom_annee(deux_chiffres)));
  if (!f.open(chemin, enr_ligne_attente::size)) {
    erreur = "Le fichier des notes du jour « " + chemin + " » n'a pas pu être ouvert : " + f.error();
    return false;
  }
  if (f.size_bytes() > taille_remplie) return true;
  // Two posts opening a new year at once fill it once: the second finds it filled.
  const recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des notes du jour « " + chemin + " » est occupé par un autre poste.";
    return false;
  }
  // Tested again under the lock, which verrou holds until the function returns and so through the
  // whole fill.
  if (f.size_bytes() > taille_remplie) return true;
  // The full year is needed for the weekdays and for 29 February.
  const int annee = DATE2000::annee_complete(deux_chiffres % 100);
  for (dates::Date d{annee, 1, 1}; d.year == annee; d = dates::add_days(d, 1)) {
    enr_ligne_attente r;
    r.cle = dates::format(d);
    const int js = jour_semaine_ephemeride(d);
    // Names sit in cells of 8 characters, the first starting at character 8: Sunday takes 8 to 15,
    // Saturday 56 to 63.
    r.nom = std::to_string(js) + ":" + txt::trim(txt::mid(g.noms_jours, 8 * js, 8));
    r.fin = g.crlf;
    if (!r.write(f, rang_jour(d))) {
      erreur = "Le fichier des notes du jour « " + chemin + " » n'a pas pu être rempli : " + f.error();
      return false;
    }
  }
  return true;
}

NotesJour lit_jour(const recfile::File& f, const dates::Date& jour) {
  const enr_ligne_attente r = enr_ligne_attente::read(f, rang_jour(jour));
  NotesJour n;
  // Padded to 450 so that the three cuts, 1 to 25, 26 to 50 and 51 to 450, hold even for a short
  // text.
  const std::string texte = txt::pad_right(r.texte, 2 * longueur_ligne + longueur_note);
  n.ligne1 = txt::trim(txt::mid(texte, 1, longueur_ligne));
  n.ligne2 = txt::trim(txt::mid(texte, longueur_ligne + 1, longueur_ligne));
  n.note = txt::trim(txt::mid(texte, 2 * longueur_ligne + 1, longueur_note));
  n.choix = txt::mid(txt::pad_right(r.nom, 50), kPlaceChoixEphemeride, 1);
  return n;
}

bool ecrit_ephemr(recfile::File& f, const dates::Date& jour, const NotesJour& notes) {
  const int rang = rang_jour(jour);
  enr_ligne_attente r = enr_ligne_attente::read(f, rang);
  auto zone = [](const std::string& s, int largeur) { return txt::pad_right(txt::left(txt::trim(s), largeur), largeur); };
  r.texte = zone(notes.ligne1, longueur_ligne) + zone(notes.ligne2, longueur_ligne) + zone(notes.note, longueur_note);
  // An empty choice still takes one character; otherwise characters 31 to 50 of the day field
  // would move left by one.
  const std::string choix = notes.choix.empty() ? " " : txt::left(notes.choix, 1);
  const std::string jour_semaine = txt::pad_right(r.nom, 50);
  r.nom = txt::left(jour_semaine, kPlaceChoixEphemeride - 1) + choix + txt::mid(jour_semaine, kPlaceChoixEphemeride + 1);
  return r.write(f, rang);
}

}  // namespace ephemeride
