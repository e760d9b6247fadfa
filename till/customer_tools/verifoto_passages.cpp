// The presence board's attendance: the grid of the day and of open entries, Arrivée, Départ,
// the service keys, the correction of a start time, the subscription panel and the debt
// indicator. Entries go through the attendance file's lock (appends counted, changes re-read).
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "till/customer_tools/presence.h"
#include "till/customer_tools/verifoto.h"
#include "till/services/verifpassa.h"

namespace {

using boite_message::message;

// Columns 4 to 9 have zero width. Column 8 carries the entry number in the attendance file and
// column 9 holds "A" on a row that shows an entry; the handlers read them back instead of
// searching the file again.
constexpr int kColonnePositionVerifoto = 8;
constexpr int kColonneGenreVerifoto = 9;
constexpr int kIconeServiceVerifoto = 97;

// Times are counts of days whose fraction is the time of day, so .5 is noon. The result has two
// lines, such as "07-03" above "09:30", which is why the rows are 600 high.
std::string jour_heure_verifoto(double jours) {
  const dates::DateTime m = verifpassa::moment(jours);
  char t[16];
  std::snprintf(t, sizeof t, "%02d-%02d\n%02d:%02d", m.date.day, m.date.month, m.hour, m.minute);
  return t;
}

// Drops the time of day, so 45000.75 gives day 45000, comparable with dates::day_number.
long jour_verifoto(double jours) { return static_cast<long>(std::floor(jours)); }

bool ouvre_passages_verifoto() {
  if (verifpassa::ouvre_passages()) return true;
  message("Le fichier des passages n'a pas pu être ouvert : " + verifpassa::fichier_passages().error());
  return false;
}

}  // namespace

// The same six-character form is written into new entries and compared when reading, so a
// customer's entries are found again only if both sides go through here.
std::string verifoto::code6() const { return verifpassa::code_six(txt::trim(g.fiche_client.code)); }

// Rebuilds the whole grid from the file. Row 1 ends up as the customer's latest listed entry, or
// stays empty if there is none, and Arrivée, Départ and the service keys all rely on that row.
void verifoto::affiche_tableau() {
  g1.set_rows(2);
  g1.clear();
  g1.set_cols(10);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  const char* const titres[] = {"Heure", "Action", "", "Fin"};
  const int largeurs[] = {1000, 0, 600, 1000};
  const int alignements[] = {ui::flexAlignCenterCenter, ui::flexAlignLeftCenter, ui::flexAlignCenterCenter,
                             ui::flexAlignCenterCenter};
  for (int c = 0; c < 4; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_col_alignment(c, alignements[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    if (c != 1) g1.set_col_width(c, largeurs[c]);
  }
  // The action column takes what the fixed ones leave: with a grid 5895 wide, 5895 - 280 - 2600 =
  // 3015.
  g1.set_col_width(1, std::max(0, g1.width() - 280 - 1000 - 600 - 1000));
  for (int c = 4; c < 10; ++c) g1.set_col_width(c, 0);
  g1.set_row_height(0, 330);
  g1.set_row_height(1, 600);
  if (!ouvre_passages_verifoto()) return;
  recfile::File& f = verifpassa::fichier_passages();
  const long aujourdhui = dates::day_number(dates::now().date);
  const std::string code = code6();
  const int32_t position = client();
  bool premiere = true;
  // Entries are numbered from 1 and entry k lies in record k + 1. The number k, not the record
  // number, is what goes into the hidden column.
  for (long k = 1, n = verifpassa::nombre_entrees(f); k <= n; ++k) {
    const enr_presence e = enr_presence::read(f, k + 1);
    // Both the code and the customer's position must match; either one alone is not enough.
    if (e.code_client != code || e.rang_client != position) continue;
    // An entry is listed if it began today, ended today or is still open. One begun yesterday at
    // 22:00 and ended today at 01:00 is shown, one that ended yesterday is not, and an open one
    // stays listed however old it is.
    if (!(jour_verifoto(e.debut) == aujourdhui || (e.fin != 0 && jour_verifoto(e.fin) == aujourdhui) || e.fin == 0))
      continue;
    // The newest on top: row 1 is the empty row at first, then each entry goes above.
    if (!premiere) g1.add_item("", 1);
    premiere = false;
    g1.set_row_height(1, 600);
    g1.set_text_matrix(1, 0, jour_heure_verifoto(e.debut));
    g1.set_text_matrix(1, 1, " Arrivé(e)\n" + txt::trim(e.designation));
    g1.set_text_matrix(1, 3, e.fin == 0 ? "" : jour_heure_verifoto(e.fin));
    g1.set_text_matrix(1, kColonnePositionVerifoto, std::to_string(k));
    g1.set_text_matrix(1, kColonneGenreVerifoto, "A");
    pic::Picture icone = images::icone_bouton(e.fin == 0 ? 185 : 186);
    // An entry with a reference comes from a service key and gets the service icon, or the
    // article's own .ico file when one can be loaded. A plain arrival has a blank reference and
    // keeps the open or ended icon.
    if (!txt::trim(e.reference).empty()) {
      icone = images::icone_bouton(kIconeServiceVerifoto);
      const std::string nom = GES_ART::nom_fichier_reference("I_", e.reference, ".ico");
      pic::Picture propre;
      if (!nom.empty() && propre.load(recfile::resolve(fichier_donnees(nom)))) icone = propre;
    }
    g1.set_cell_picture(1, 2, icone);
    g1.set_cell_picture_alignment(1, 2, ui::flexAlignCenterCenter);
  }
}

void verifoto::saisie_arrivee() {
  // An empty cell reads as 0, which means no entry on the row. When there is one, its end is read
  // from the file rather than from the grid, which may be out of date.
  const long k = static_cast<long>(txt::val(g1.text_matrix(1, kColonnePositionVerifoto)));
  if (k > 0 && ouvre_passages_verifoto() && enr_presence::read(verifpassa::fichier_passages(), k + 1).fin == 0) {
    message("Ce client est déja présent !");
    return;
  }
  if (option(2)) {
    message("Confirmez l'arrivée ?", 4);
    // Any reply other than 6 abandons the arrival before anything is written.
    if (g.msg_reponse != 6) return;
  }
  cree_arrivee(" ", "0", "Arrivée");
  select_sortie();
}

void verifoto::saisie_sortie() {
  // A filled "Fin" cell on the latest row means the customer has already left. An empty grid
  // passes this test and stops at k <= 0 just below.
  if (!txt::trim(g1.text_matrix(1, 3)).empty()) {
    message("Ce client n'est pas présent !");
    return;
  }
  const long k = static_cast<long>(txt::val(g1.text_matrix(1, kColonnePositionVerifoto)));
  if (k <= 0) return;
  if (option(2)) {
    message("Confimez le départ ?", 4);
    if (g.msg_reponse != 6) return;
  }
  if (!termine_passage(k, false)) return;
  select_sortie();
}

// Stamps entry k's end and duration now (only while it is still open when `si_ouverte`). False,
// said and the grid shown again, when the file cannot be changed.
bool verifoto::termine_passage(long k, bool si_ouverte) {
  if (!ouvre_passages_verifoto()) return false;
  std::string erreur;
  const double fin = verifpassa::maintenant();
  // The end time is taken once before the change. With si_ouverte, an entry that already has an
  // end is left as it is. The duration is in days, like the times: an hour and a half is stored as
  // 0.0625.
  if (verifpassa::modifie_entree(verifpassa::fichier_passages(), k, [&](enr_presence& e) {
        if (si_ouverte && e.fin != 0) return;
        e.fin = fin;
        e.duree = static_cast<float>(e.fin - e.debut);
      }, erreur))
    return true;
  message(erreur);
  affiche_tableau();
  return false;
}

void verifoto::select_sortie() {
  // With option 0 off the board stays open and only the grid is refreshed. With it on the board
  // closes, and option 1 decides between the answers "PHOK" and "PHNO".
  if (!option(0)) {
    affiche_tableau();
    return;
  }
  if (option(1))
    valide_fiche();
  else
    annule_fiche();
}

void verifoto::cree_arrivee(const std::string& reference, const std::string& prix, const std::string& libelle) {
  enr_presence e;
  e.code_client = code6();
  e.debut = verifpassa::maintenant();
  // A blank reference marks a plain arrival, and affiche_tableau picks the icon by it.
  e.reference = reference;
  e.montant = txt::val(prix);
  e.rang_client = client();
  e.utilisateur = static_cast<int16_t>(g.utilisateur_fichier);
  e.designation = libelle;
  if (!ouvre_passages_verifoto()) return;
  recfile::File& f = verifpassa::fichier_passages();
  // A negative result means that nothing was added, and the user is told why.
  if (f.append_counted(verifpassa::offset_nombre_passages, e.encode()) < 0)
    message("L'entrée n'a pas pu être enregistrée dans le fichier des passages : " + f.error());
}

// Starting a service ends the one in progress and opens a new entry for the key's article. A key
// whose record cannot be read, or that has no reference, does nothing to the attendance file.
void verifoto::touche_service(int i) {
  enr_article touche;
  try {
    touche = enr_article::read(CAISSE::fichier_touches_famille(), i + g.decalage_page_touches + 2);
  } catch (...) {
    return;
  }
  g.fiche_article = touche;
  const std::string reference = txt::trim(touche.reference);
  if (reference.empty()) return;
  // The current activity ends here, unless it already has its end.
  const long k = static_cast<long>(txt::val(g1.text_matrix(1, kColonnePositionVerifoto)));
  // Passing true protects an end already stamped: after a departure, pressing a service key adds
  // an entry without altering the earlier one. If the change fails, no new entry is made.
  if (g1.text_matrix(1, kColonneGenreVerifoto) == "A" && k > 0 && !termine_passage(k, true)) return;
  g.texte_travail = txt::pad_right(reference, 15);
  const int32_t n = GES_ART::cherche_article(reference);
  // The previous activity may already have been ended at this point, so the grid is redrawn even
  // though the article was not found.
  if (n < 0) {
    affiche_tableau();
    return;
  }
  // The search result counts from 0 and records from 1, hence n + 1. The key supplies the
  // reference, while price and name come from the article itself.
  const enr_article article = enr_article::read(gesart::fichier_articles(), n + 1);
  g.fiche_article = article;
  const std::string prix = formate_montant(article.prix_vente, g.format_montant);
  cree_arrivee(touche.reference, prix, txt::trim(article.designation));
  affiche_tableau();
}

void verifoto::corrige_ligne() {
  const int r = g1.row();
  // A double click on the heading row, or outside the rows, is ignored.
  if (r < 1 || r >= g1.rows()) return;
  const long k = static_cast<long>(txt::val(g1.text_matrix(r, kColonnePositionVerifoto)));
  if (k <= 0 || !ouvre_passages_verifoto()) return;
  recfile::File& f = verifpassa::fichier_passages();
  const enr_presence avant = enr_presence::read(f, k + 1);
  message("Correction ?|" + dates::hour_minute(verifpassa::moment(avant.debut)), 4 + 128);
  if (g.msg_reponse != 6) return;
  const int minutes = presence::minutes_saisies(g.msg_texte);
  if (minutes < 0) {
    message("Heure non valable : « " + txt::trim(g.msg_texte) + " ». Tapez l'heure d'arrivée sous la forme hh:mm, "
            "par exemple 09:30.");
    return;
  }
  // Only the time changes, the day is kept: 09:30 is 570 minutes, so 45000.75 becomes 45000 + 570
  // / 1440, about 45000.396.
  const double debut = std::floor(avant.debut) + minutes / 1440.0;
  // An ended entry may not start after its end, which would make its duration negative. An open
  // entry has no end to compare with.
  if (avant.fin != 0 && debut > avant.fin) {
    message("L'heure d'arrivée ne peut pas être après l'heure de fin (" +
            dates::hour_minute(verifpassa::moment(avant.fin)) + ").");
    return;
  }
  std::string erreur;
  if (!verifpassa::modifie_entree(f, k, [&](enr_presence& e) {
        e.debut = debut;
        // The end is tested on the record being changed, not on the copy read before the dialog,
        // so an entry closed in the meantime still gets a matching duration.
        if (e.fin != 0) e.duree = static_cast<float>(e.fin - e.debut);
      }, erreur))
    message(erreur);
  affiche_tableau();
}

// Searches from the last entry back and stops at the customer's first match, so only the latest
// subscription counts. Without a match, or if the file is not open, the panel is not shown.
void verifoto::verifie_abonnement() {
  Image1.set_picture(images::icone_bouton(129));
  recfile::File& f = verifpassa::fichier_abonnements();
  if (!f.is_open()) return;
  const long aujourdhui = dates::day_number(dates::now().date);
  const std::string code = code6();
  const int32_t position = client();
  for (long k = verifpassa::nombre_entrees(f); k >= 1; --k) {
    const enr_presence e = enr_presence::read(f, k + 1);
    if (e.code_client != code || e.rang_client != position) continue;
    Label5.set_caption(txt::trim(txt::left(e.designation, 30)));
    Label11.set_caption(dates::format(dates::from_day_number(jour_verifoto(e.fin))));
    // The first argument is the number of days left: 10 when the end is ten days ahead, 0 on the
    // last day, -1 the day after. The two limits come from the settings boxes, so charge_reglages
    // must have run.
    const presence::Statut s = presence::statut_abonnement(jour_verifoto(e.fin) - aujourdhui,
                                                           static_cast<int>(txt::val(Text1.text())),
                                                           static_cast<int>(txt::val(Text2.text())));
    Image1.set_picture(images::icone_bouton(s.icone));
    Frame2.set_back_colour(s.fond);
    montre_abonnement(true);
    return;
  }
}

void verifoto::montre_abonnement(bool montre) {
  // The frame comes first in the list on purpose: each control is brought to the front in turn, so
  // the icon and labels end up above it.
  for (ui::Control* c : {static_cast<ui::Control*>(&Frame2), static_cast<ui::Control*>(&Image1),
                         static_cast<ui::Control*>(&Label5), static_cast<ui::Control*>(&Label10),
                         static_cast<ui::Control*>(&Label11)}) {
    c->set_visible(montre);
    if (montre) c->zorder(0);
  }
}

void verifoto::verifie_debiteur() {
  // Only a balance above zero counts as a debt; zero, a negative balance or an empty field leaves
  // the icon hidden and Timer2 stopped.
  if (txt::val(lit_sous_champ(g.fiche_client.zone_compte, compte_fiche::solde)) <= 0) return;
  Image3.set_picture(images::icone_bouton(129));
  Image3.set_visible(true);
  // Starts the blinking: the timer's handler flips the icon once a second until unload_event stops
  // it.
  Timer2.set_interval(1000);
}
