// The parameters panel of the planning board: working days, colours of the day kinds, the two
// options, and the standard weeks of the collaborators.
#include <cstdlib>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/pointers.h"
#include "settings/staff_planning/gperso.h"

namespace {

// Sunday comes first, in the order of the seven digits of reglages_.jours: row r of g3 takes name
// r - 1 and digit r.
const char* const kJoursParametres[] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "jeudi", "Vendredi", "Samedi"};
const char* const kEntetesParametres[] = {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"};
// Indexed by slot number, which is also the row of g5: 1 to 4 are times, 6 to 10 are counts of
// hours, and the empty 0 and 5 keep the numbering aligned.
const char* const kCreneauxParametres[] = {"",
                                           "Heure d'arrivée le matin",
                                           "Heure de départ le matin",
                                           "Heure d'arrivée l'aprés midi",
                                           "Heure de départ l'aprés midi",
                                           "",
                                           "Nb d'heures normales",
                                           "Nb d'heures à 10 %",
                                           "Nb d'heures à 25 %",
                                           "Nb d'heures à 50 %",
                                           "Nb d'heures à 100 %"};
constexpr ui::Colour kFondCreneauxParametres = 0xC0E0FF;  // 255, 224, 192
constexpr ui::Colour kJauneParametres = 0x00FFFF;
constexpr ui::Colour kBlancParametres = 0xFFFFFF;

const pic::Picture& coche(bool cochee) { return ressources().oui[cochee ? 1 : 0].picture(); }

}  // namespace

// The grids are filled before the frame is shown and brought to the front.
void gperso::affiche_parametres() {
  Frame1.move(0, 0);
  lit_param();
  Frame1.set_visible(true);
  Frame1.zorder(0);
}

// Fills the whole panel from reglages_ and the stored parameters. Calling it again rebuilds g3
// from reglages_.jours, so clicks on working days not yet passed through sauve_param are lost.
void gperso::lit_param() {
  g3.set_rows(8);
  g3.set_cols(4);
  g3.set_fixed_rows(1);
  g3.set_fixed_cols(0);
  for (int r = 0; r < 8; ++r) g3.set_row_height(r, 330);
  ui::Font dix;
  dix.size = 10;
  g3.set_text_matrix(0, 0, "Jours");
  g3.set_text_matrix(0, 1, "Ouvrable");
  for (int c = 0; c <= 1; ++c) {
    g3.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g3.set_cell_font(0, c, dix);
  }
  g3.set_col_width(1, 1500);
  // Columns 2 and 3 have no width. Column 3 holds the 0 or 1 flag behind the tick picture, the
  // value that g3_click and sauve_param read.
  g3.set_col_width(2, 0);
  g3.set_col_width(3, 0);
  g3.set_col_width(0, g3.width() - 1500 - 90);
  for (int r = 1; r <= 7; ++r) {
    g3.set_text_matrix(r, 0, kJoursParametres[r - 1]);
    // With "0111110", row 1 (Sunday) gets 0 and row 2 (Monday) gets 1.
    const int drapeau = static_cast<int>(txt::val(txt::mid(reglages_.jours, r, 1)));
    g3.set_text_matrix(r, 3, std::to_string(drapeau));
    g3.set_cell_picture(r, 1, coche(drapeau == 1));
    g3.set_cell_picture_alignment(r, 1, ui::flexAlignCenterCenter);
  }
  for (int i = 1; i <= 4; ++i) Label2[i].set_back_colour(reglages_.couleurs[i]);
  g5.set_rows(12);
  g5.set_cols(8);
  g5.set_fixed_rows(1);
  g5.set_fixed_cols(1);
  for (int r = 0; r < 12; ++r) g5.set_row_height(r, 300);
  // 5250 is the seven day columns of 750; the label column takes the rest.
  g5.set_col_width(0, g5.width() - 5250 - 90);
  for (int c = 1; c <= 7; ++c) {
    g5.set_col_width(c, 750);
    g5.set_col_alignment(c, ui::flexAlignCenterCenter);
    g5.set_text_matrix(0, c, kEntetesParametres[c - 1]);
    // Colour 1 is for working days and colour 2 for the others.
    g5.set_cell_back_colour(0, c, reglages_.couleurs[reglages_.ouvrable(c) ? 1 : 2]);
  }
  for (int r = 1; r <= 10; ++r) {
    g5.set_text_matrix(r, 0, kCreneauxParametres[r]);
    // Row 5 only separates the times from the counts of hours; g5_click refuses it as well.
    if (r == 5) continue;
    g5.set_cell_font(r, 0, dix);
    g5.set_cell_back_colour(r, 0, kFondCreneauxParametres);
  }
  g4.set_fixed_rows(1);
  g4.set_fixed_cols(0);
  // Selects the first collaborator as a double click would. This comes after g5 is sized, since
  // the handler writes the collaborator's week into it.
  g4.set_row(1);
  g4.set_col(0);
  g4_dbl_click();
  Check1[0].set_value(static_cast<int>(txt::val(geperso0::lit_parametre(geperso0::param_impression_mois))) != 0 ? 1 : 0);
  Check1[1].set_value(static_cast<int>(txt::val(geperso0::lit_parametre(geperso0::param_heures_auto))) != 0 ? 1 : 0);
  // The tick pictures are drawn from the Check1 values, so both must be set first.
  analyse_switch();
}

// Rebuilds the seven digits from the hidden column of g3, then writes them and the two options.
// The first failed write skips the following ones, and a single error is shown. Colours and
// standard weeks are not handled here: their own handlers store them at each change.
void gperso::sauve_param() {
  std::string jours;
  for (int r = 1; r <= 7; ++r) jours += std::to_string(static_cast<int>(txt::val(g3.text_matrix(r, 3))));
  reglages_.jours = jours;
  bool ok = geperso0::ecrit_parametre(geperso0::param_jours, "#I#" + jours);
  ok = ok && geperso0::ecrit_parametre(geperso0::param_impression_mois, std::to_string(std::abs(Check1[0].value())));
  ok = ok && geperso0::ecrit_parametre(geperso0::param_heures_auto, std::to_string(std::abs(Check1[1].value())));
  if (!ok) geperso0::montre_erreur();
}

void gperso::analyse_switch() {
  for (int i = 0; i <= 1; ++i) temo[i].set_picture(coche(Check1[i].value() != 0));
}

// Flips the Check1 value, which analyse_switch draws and sauve_param stores.
void gperso::temo_click(int i) { Check1[i].set_value(Check1[i].value() != 0 ? 0 : 1); }

// Changes the grid only; reglages_ and the stored parameter wait for sauve_param.
void gperso::g3_click() {
  const int r = g3.row();
  if (r < 1 || r > 7) return;
  const bool ouvrable = txt::trim(g3.text_matrix(r, 3)) != "1";
  g3.set_text_matrix(r, 3, ouvrable ? "1" : "0");
  g3.set_cell_picture(r, 1, coche(ouvrable));
}


// First half of a two-click transfer: a click picks the colour under the pointer, and Label2_click
// then applies it. A second click here cancels the pick. `choix_` is shared with the column copy
// of g5, so picking a colour drops a column waiting to be copied.
void gperso::Picture2_mouse_down(const ui::MouseArgs& m) {
  if (choix_ == Choix::couleur) {
    choix_ = Choix::aucun;
  } else {
    const pic::Picture& p = Picture2.picture();
    // The picture is drawn stretched over the box: the pixel under the pointer, scaled.
    const int x = Picture2.width() > 0 ? m.x * p.width() / Picture2.width() : 0;
    // For a picture 200 high in a box 3000 high, a click at 1500 reads pixel row 100.
    const int y = Picture2.height() > 0 ? m.y * p.height() / Picture2.height() : 0;
    const pic::Colour c = p.point(x, y);
    // A negative value means no pixel was read; the pending choice stays as it was.
    if (c < 0) return;
    couleur_choisie_ = c;
    choix_ = Choix::couleur;
  }
  montre_choix();
}

// Does nothing unless a colour is waiting. The colour is used once, then kept in reglages_ and
// stored at once under parameter param_couleurs + i.
void gperso::Label2_click(int i) {
  if (choix_ != Choix::couleur) return;
  choix_ = Choix::aucun;
  montre_choix();
  Label2[i].set_back_colour(couleur_choisie_);
  reglages_.couleurs[i] = couleur_choisie_;
  if (!geperso0::ecrit_parametre(geperso0::param_couleurs + i, std::to_string(couleur_choisie_))) geperso0::montre_erreur();
}

// ---- Standard weeks -------------------------------------------------------------------------

std::string gperso::nom_collaborateur(int k) const {
  return k >= 1 && k <= 20 ? txt::trim(g4.text_matrix(k, 0)) : std::string();
}

// Sets `collaborateur_`, the number that the clicks on g5 and the copying of weeks work on, and
// highlights its row alone.
void gperso::g4_dbl_click() {
  const int r = g4.row();
  if (r < 1 || r > 20) return;
  for (int k = 1; k <= 20; ++k) g4.set_cell_back_colour(k, 0, k == r ? kJauneParametres : kBlancParametres);
  collaborateur_ = r;
  affiche_semaine(r);
}

// A standard week is seven records, one a day, found by numero_semaine(k, w). A slot worth 0 is
// shown empty.
void gperso::affiche_semaine(int k) {
  for (int w = 1; w <= 7; ++w) {
    const enr_semaine_type s = geperso0::lit_semaine(geperso0::numero_semaine(k, w));
    for (int r = 1; r <= 10; ++r) {
      const std::string c = s.creneau(r);
      g5.set_text_matrix(r, w, txt::val(c) == 0 ? "" : c);
    }
  }
}

void gperso::g5_click() {
  const int r = g5.row(), w = g5.col();
  if (r < 1 || r == 5 || r > 10 || w < 1 || w > 7) return;
  const std::string invite =
      r <= 4 ? "Entrez l'horaire au format hh:mm ?|" : "Entrez le nb d'heure (decimales en centièmes) ?|";
  boite_message::message(invite + g5.text_matrix(r, w), 129);
  montre_choix();
  // Answer 2 is taken as an empty text, which clears the slot.
  const std::string reponse = g.msg_reponse == 2 ? std::string() : g.msg_texte;
  const long n = geperso0::numero_semaine(collaborateur_, w);
  // The day's record is read again and only slot r replaced, so the other slots are kept. The grid
  // cell changes only once the write has succeeded.
  enr_semaine_type s = geperso0::lit_semaine(n);
  s.pose_creneau(r, txt::left(reponse, 5));
  if (!geperso0::ecrit_semaine(n, s)) {
    geperso0::montre_erreur();
    return;
  }
  g5.set_text_matrix(r, w, txt::left(reponse, 5));
}

// Copies one day onto another for the current collaborator in two clicks on the heading row: the
// first remembers the source column, the second gives the target. Clicking column 2 then column 3
// copies Monday onto Tuesday. Clicks below the heading are left to g5_click.
void gperso::g5_mouse_down(const ui::MouseArgs& m) {
  if (g5.row_at(m.y) != 0) return;
  const int col = g5.col_at(m.x);
  if (choix_ != Choix::colonne) {
    colonne_choisie_ = col;
    choix_ = Choix::colonne;
    montre_choix();
    return;
  }
  choix_ = Choix::aucun;
  montre_choix();
  // The source is checked only now, so a first click on the label column is remembered but copies
  // nothing.
  if (colonne_choisie_ < 1 || colonne_choisie_ > 7 || col < 1 || col > 7) return;
  const enr_semaine_type s = geperso0::lit_semaine(geperso0::numero_semaine(collaborateur_, colonne_choisie_));
  if (!geperso0::ecrit_semaine(geperso0::numero_semaine(collaborateur_, col), s)) geperso0::montre_erreur();
  affiche_semaine(collaborateur_);
}

// Keeps the collaborator's number, not the hours: changes made to that week before
// recopie_semaine_type runs are copied too.
void gperso::memorise_semaine_type() {
  semaine_memorisee_ = collaborateur_;
  boite_message::message("Le détail horaire de " + nom_collaborateur(collaborateur_) +
                         " a été mis en mémoire pour être dupliqué !");
  montre_choix();
}

void gperso::recopie_semaine_type() {
  // 0 means that no week has been memorised; collaborators are numbered from 1.
  if (semaine_memorisee_ == 0) {
    boite_message::message("Il n'y a pas de détail horaire en mémoire !");
    montre_choix();
    return;
  }
  boite_message::message("ON|Confirmez la recopie du détail horaire de " + nom_collaborateur(semaine_memorisee_) +
                             " sur le détail horaire de " + nom_collaborateur(collaborateur_) + " ?",
                         4);
  montre_choix();
  if (g.msg_reponse != 6) return;
  // A failed write stops the copy but leaves the days already written; the week is then read
  // again, so the grid shows what is really stored.
  for (int w = 1; w <= 7; ++w) {
    const enr_semaine_type s = geperso0::lit_semaine(geperso0::numero_semaine(semaine_memorisee_, w));
    if (!geperso0::ecrit_semaine(geperso0::numero_semaine(collaborateur_, w), s)) {
      geperso0::montre_erreur();
      break;
    }
  }
  affiche_semaine(collaborateur_);
}
