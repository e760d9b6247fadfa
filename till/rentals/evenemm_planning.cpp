// The month planning of the events: a calendar marking the days that have an event, the list of
// the month's events with their icon and free places, the month arrows, and the two double
// clicks that create an event on a day or open a listed one. Events are found by their file
// names alone, which carry their day.
#include <algorithm>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "till/rentals/evenemm.h"
#include "till/rentals/evenements.h"

namespace {

using boite_message::message;
namespace ev = evenements;

constexpr const char* kJoursPlanning[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
// Counts the heading row, so a month with up to 50 events keeps a grid of constant size.
constexpr int kLignesListeMois = 51;
// This column of `g10` has width 0. It carries the file name of each line, which
// `ouvre_du_planning` reads back.
constexpr int cFichierMois = 6;
constexpr int kCoinHautGauche = 0;  // grid alignment: left, top

// Month `m` runs from 1 to 12 and its name is read from character `m * 10` of `g.mois_noms`:
// January from 10, February from 20. A blank slot falls back to the built-in names, and a number
// outside the range then gives an empty string.
std::string nom_mois_planning(int m) {
  static const char* const noms[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                     "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
  const std::string du_poste = txt::trim(txt::mid(g.mois_noms, m * 10, 10));
  return !du_poste.empty() ? du_poste : (m >= 1 && m <= 12 ? noms[m - 1] : "");
}

}  // namespace

// Six week rows are needed: a 31-day month starting on a Sunday fills 6 + 31 = 37 cells, more than
// five rows hold. The weekend colours are set here only, since `affiche_mois` rewrites just the
// text and pictures of the cells.
void evenemm::prepare_calendrier() {
  g9.clear();
  g9.set_rows(7);
  g9.set_cols(7);
  g9.set_fixed_rows(1);
  g9.set_fixed_cols(0);
  g9.set_row_height(0, 450);
  for (int r = 1; r <= 6; ++r) g9.set_row_height(r, (g9.height() - 510) / 6);
  for (int c = 0; c < 7; ++c) {
    g9.set_col_width(c, (g9.width() - 60) / 7);
    g9.set_col_alignment(c, ui::flexAlignCenterCenter);
    g9.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g9.set_cell_font(0, c, ui::Font{"Arial", 11, false});
    g9.set_text_matrix(0, c, kJoursPlanning[c]);
  }
  for (int r = 1; r <= 6; ++r) {
    g9.set_cell_back_colour(r, 5, ui::rgb(255, 224, 192));
    g9.set_cell_back_colour(r, 6, ui::rgb(255, 192, 128));
  }
}

void evenemm::affiche_planning() {
  Frame_mois.move(0, 0);
  affiche_mois();
  Frame_mois.set_visible(true);
  Frame_mois.zorder(0);
  ui::do_events();
}

// Redraws everything from the caption of `Label23`, which holds the month as "mm-yyyy"; change the
// caption first, then call this. The clamp turns an empty caption into January.
void evenemm::affiche_mois() {
  List2.clear();
  const int m = std::clamp(static_cast<int>(txt::val(txt::left(Label23.caption(), 2))), 1, 12);
  const int annee = static_cast<int>(txt::val(txt::mid(Label23.caption(), 4, 4)));
  Label24.set_caption(nom_mois_planning(m) + " " + txt::zeros(annee, 4));
  // Same form as characters 11 to 14 of a file name, month then two-digit year: March 2024 gives
  // "0324".
  const std::string cle_mois = txt::zeros(m, 2) + txt::right(txt::zeros(annee, 4), 2);
  std::string marques(31, ' ');
  // Rereads the folder, so that an event file created since the last display is taken into
  // account.
  File1.refresh();
  for (int i = 0; i < File1.list_count(); ++i) {
    const std::string nom = File1.list(i);
    if (!ev::nom_valide(nom) || txt::mid(nom, 11, 4) != cle_mois) continue;
    const int jour = static_cast<int>(txt::val(txt::mid(nom, 9, 2)));
    if (jour >= 1 && jour <= 31) marques[jour - 1] = 'X';
    // The "yymmdd-" prefix makes text order follow date order: 15 March 2024 gives "240315-". It
    // is seven characters long, which is why the name is read back from position 8 below.
    List2.add_item(txt::mid(nom, 13, 2) + txt::mid(nom, 11, 2) + txt::mid(nom, 9, 2) + "-" + nom);
  }

  const pic::Picture& marque = ressources().lisbar[6].picture();
  const pic::Picture& vide = ressources().vide.picture();
  // All 42 cells are emptied because the loop over the days leaves those before the 1st and after
  // the last day untouched.
  for (int r = 1; r <= 6; ++r)
    for (int c = 0; c < 7; ++c) {
      g9.set_text_matrix(r, c, "");
      g9.set_cell_picture(r, c, vide);
    }
  const int jours = dates::days_in_month(annee, m);
  // In a month starting on a Wednesday, `c` begins at 2: the 5th falls in column 6, then the 6th
  // opens row 2 at column 0.
  int r = 1, c = dates::weekday(dates::Date{annee, m, 1}) - 1;  // Monday in column 0
  for (int d = 1; d <= jours; ++d) {
    g9.set_text_matrix(r, c, std::to_string(d));
    if (marques[d - 1] == 'X') {
      // In the corner, clear of the day's number.
      g9.set_cell_picture(r, c, marque);
      g9.set_cell_picture_alignment(r, c, kCoinHautGauche);
    }
    if (++c > 6) {
      c = 0;
      ++r;
    }
  }

  g10.clear();
  g10.set_rows(std::max(kLignesListeMois, List2.list_count() + 1));
  g10.set_cols(9);
  g10.set_fixed_rows(1);
  g10.set_fixed_cols(0);
  const int largeurs[] = {600, 510, 0, 800};
  for (int k = 0; k < 9; ++k) g10.set_col_width(k, k <= 3 ? largeurs[k] : 0);
  // The title column takes the width left by the others, but at least 1200.
  g10.set_col_width(2, std::max(1200, g10.width() - 280 - 600 - 510 - 800));
  g10.set_col_alignment(0, ui::flexAlignCenterCenter);
  g10.set_col_alignment(2, ui::flexAlignLeftCenter);
  g10.set_col_alignment(3, ui::flexAlignCenterCenter);
  for (int k = 0; k <= 3; ++k) g10.set_cell_alignment(0, k, ui::flexAlignCenterCenter);
  g10.set_text_matrix(0, 0, "Jour");
  g10.set_text_matrix(0, 2, "Evénement");
  g10.set_text_matrix(0, 3, "Dispo");
  for (int i = 1; i <= List2.list_count(); ++i) {
    const std::string nom = txt::mid(List2.list(i - 1), 8);
    // Each listed event is read on a channel of its own: the current event stays open.
    recfile::File f;
    // An event that cannot be opened leaves its line blank, hidden file name included, so opening
    // that line does nothing. Its day stays marked in the calendar.
    if (!f.open(fichier_donnees(nom), enr_journal_ventes_ext::size)) continue;
    enr_journal_ventes_ext e = enr_journal_ventes_ext::read(f, ev::r_entete);
    const pic::Picture& bande = ressources().lisbar[i % 2].picture();
    g10.set_text_matrix(i, 0, std::to_string(static_cast<int>(txt::val(txt::mid(nom, 9, 2)))));
    g10.set_cell_font(i, 0, ui::Font{"Arial", 10, true});
    const int icone = ev::icone(e) == 0 ? ev::icone_par_defaut : ev::icone(e);
    g10.set_cell_picture(i, 1, images::icone_bouton(icone));
    g10.set_cell_picture_alignment(i, 1, ui::flexAlignLeftBottom);
    // The title occupies 40 characters from position 46 of the header text, which is padded first
    // so that the cut stays within it.
    g10.set_text_matrix(i, 2, txt::trim(txt::mid(txt::pad_right(e.texte, 332), 46, 40)));
    const int32_t libres = ev::places_libres(e);
    g10.set_text_matrix(i, 3, libres == 0 ? "-" : std::to_string(libres) + " ");
    for (int k : {0, 2, 3}) g10.set_cell_picture(i, k, bande);
    g10.set_text_matrix(i, cFichierMois, nom);
  }
}

// The month moves inside the conditions themselves: `--m` runs only for arrow 2 and `++m` only for
// arrow 3. From "01-2024", arrow 2 brings `m` to 0, hence "12-2023". Another value just redraws
// the month.
void evenemm::change_mois(int fleche) {
  int m = static_cast<int>(txt::val(txt::left(Label23.caption(), 2)));
  int annee = static_cast<int>(txt::val(txt::mid(Label23.caption(), 4, 4)));
  if (fleche == 2 && --m < 1) {
    m = 12;
    --annee;
  } else if (fleche == 3 && ++m > 12) {
    m = 1;
    ++annee;
  }
  Label23.set_caption(txt::zeros(m, 2) + "-" + txt::zeros(annee, 4));
  affiche_mois();
}

void evenemm::cree_au_jour(int ligne, int colonne) {
  if (ligne < 1) return;
  const std::string cellule = txt::trim(g9.text_matrix(ligne, colonne));
  if (cellule.empty()) return;
  // Day "5" with the caption "03-2024" gives "05-03-2024".
  const std::string date = txt::zeros(static_cast<long>(txt::val(cellule)), 2) + "-" + txt::trim(Label23.caption());
  message("ON|Voulez vous confirmer la création d'un nouvel évenement le " + date + " ?", 4);
  if (g.msg_reponse != 6) return;
  dates::Date jour;
  if (!dates::parse(date, jour)) return;
  std::string erreur;
  // The name is obtained before the planning is closed or the current event replaced, so a failure
  // here leaves both as they were.
  const std::string nom = ev::nouveau_nom(jour, erreur);
  if (nom.empty()) {
    message(erreur);
    return;
  }
  ferme_mois();
  fichier_evenement = nom;
  // Must be set before the opening calls, since it is the date they give to the new file.
  date_nouvel_evenement_ = date;
  ouvre_evenement_79();
  charge();
}

void evenemm::ouvre_du_planning(int ligne) {
  if (ligne < 1 || ligne >= g10.rows()) return;
  const std::string nom = txt::trim(g10.text_matrix(ligne, cFichierMois));
  // Lines below the last event, and those whose file could not be read, have no name.
  if (nom.empty()) return;
  fichier_evenement = nom;
  ferme_mois();
  charge();
}
