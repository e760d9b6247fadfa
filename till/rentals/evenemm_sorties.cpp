// The participants of an event on paper and in a file: the A4 list through the list engine, the
// text export through the export file chooser, and the printed copy of the event card. Print
// and export take the participants as the reservation list shows them (its filter, its order).
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/editxt.h"
#include "common/dialogs/format_export.h"
#include "common/documents/IMP_LIST.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/impreccc.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "till/rentals/evenemm.h"
#include "till/rentals/evenements.h"

namespace {

using boite_message::message;
namespace ev = evenements;

// Indexed by the code ev::sexe() returns, 0 to 3. participants() checks that range before it
// indexes, so a longer table needs the check widened with it.
constexpr const char* kLettresSexe[] = {"H", "F", "g", "f"};
constexpr double kBasPageEven = 15000;
// The first page carries the event box, which ends at 2000, so its column headings start at 2180.
// Later pages have no such box and use the smaller value below.
constexpr double kBandeEven = 2180;
constexpr double kBandeSuiteEven = 1000;
constexpr double kDroiteEven = 11000;

// Starts the text half its width to the left of x. The width is measured in the font in force, so
// set the font and size before calling. For the cell from 3700 to 7300 the callers pass its
// middle, 5500.
void ecrit_centre_even(print::Printer& p, double x, double y, const std::string& texte) {
  IMP_LIST::ecrit(p, x - p.text_width(texte) / 2, y, texte);
}

// The A4 printer when one is chosen; true when it was made current.
bool prend_imprimante_a4() {
  // -1 means that no A4 printer is chosen; the test comes first so that -1 is not used as a
  // position. Callers keep the result and switch back to the invoice printer only when it is true.
  return g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
}

}  // namespace

// Reads the captions of the open card instead of the file, so paper and export carry what the user
// sees. The card must be loaded first.
evenemm::EnteteEvenement evenemm::entete_evenement() const {
  EnteteEvenement e;
  e.titre = Label4.caption() + " : " + Label8.caption();
  e.dates = "Du " + Label11.caption() + " à " + Label12.caption() + ", jusqu'au " + Label13.caption() + " à " +
            Label14.caption();
  e.categorie = txt::trim(Label3[2].caption()) + " : " + Label5.caption();
  e.type = "Type : " + Label6.caption();
  e.prestataire = txt::trim(Label3[4].caption()) + " : " + Label7.caption();
  e.places = txt::trim(g2.text_matrix(0, 1));
  return e;
}

// Walks the grid for the row order and the shown columns, and reads each person's record for the
// two values taken from there, the sex and the free text. With the file closed the list is empty,
// and the event header can still be printed or exported.
std::vector<evenemm::Participant> evenemm::participants() {
  std::vector<Participant> v;
  if (!canal_.is_open()) return v;
  // Row 0 holds the headings, so participants start at row 1.
  for (int r = 1; r < g3.rows(); ++r) {
    if (txt::trim(g3.text_matrix(r, 0)).empty()) continue;
    // Column 11 carries the number of the person's record. A blank or non-numeric cell gives 0,
    // and the row is skipped instead of reading a record that is not there.
    const int32_t k = static_cast<int32_t>(txt::val(g3.text_matrix(r, 11)));
    if (k <= 0) continue;
    enr_journal_ventes_ext p = ev::lit_personne(canal_, k);
    Participant q;
    q.nom = txt::trim(g3.text_matrix(r, 0));
    q.contact = txt::trim(g3.text_matrix(r, 1));
    q.niveau = txt::trim(g3.text_matrix(r, 2));
    const int32_t s = ev::sexe(p);
    // A code outside 0 to 3 gives an empty cell and never indexes past the letters.
    q.sexe = s >= 0 && s <= 3 ? kLettresSexe[s] : "";
    // The text is padded to 332 characters first, so characters 101 to 300 can be cut out even
    // when the stored text is shorter.
    q.divers = txt::trim(txt::mid(txt::pad_right(p.texte, 332), 101, 200));
    v.push_back(q);
  }
  return v;
}

void evenemm::imprime_even() {
  message("ON|Confirmez l'impression de l'événement ?", 4);
  if (g.msg_reponse != 6) return;
  const bool a4 = prend_imprimante_a4();
  // Taken after the A4 choice, because the current printer depends on it.
  print::Printer& p = print::current();
  const EnteteEvenement e = entete_evenement();
  const std::vector<Participant> liste = participants();

  // The list engine is driven through fields of g, so the titles and page number must be in place
  // before the page header is printed.
  g.titre_etat = e.titre;
  g.sous_titre_etat = "";
  g.imp_num_page = 1;
  IMP_LIST::imprime_entete_page();
  p.set_font_name("Arial");
  p.set_font_size(11);
  p.set_font_bold(false);
  IMP_LIST::ecrit(p, 100, 1000, e.dates);
  p.box(100, 1300, kDroiteEven, 2000, ui::rgb(0xE0, 0xE0, 0xE0), true);
  p.box(100, 1300, kDroiteEven, 2000, 0);
  p.box(100, 1300, kDroiteEven, 1650, 0);
  p.box(3700, 1300, kDroiteEven, 2000, 0);
  p.box(7300, 1300, kDroiteEven, 2000, 0);
  ecrit_centre_even(p, 1900, 1330, e.categorie);
  ecrit_centre_even(p, 5500, 1330, e.type);
  ecrit_centre_even(p, 9100, 1330, e.prestataire);
  ecrit_centre_even(p, 1900, 1680, "Nb de Personnes : ");
  p.set_font_size(14);
  p.set_font_bold(true);
  ecrit_centre_even(p, 5500, 1680, e.places);
  p.set_font_size(11);
  p.set_font_bold(false);

  g.imp_taille_police = 10;
  g.imp_hauteur_ligne = 300;
  g.imp_nb_colonnes = 5;
  g.imp_y_entete_colonnes = kBandeEven;
  g.imp_y_bas_page = kBasPageEven;
  g.imp_sans_totaux = -1;
  const char* colonnes[] = {"1                  ", "100       Nom",  "4000      Contact",  "6000      Niv",
                            "6600      Sexe",      "7200      Divers", "11000     fin ligne"};
  // Entry 0 comes before the five real columns, which are 1 to 5 as in the cell loop below, and
  // the last entry closes the row at 11000, the right edge of the box.
  for (int c = 0; c < 7; ++c) g.colonnes_impression[c] = colonnes[c];
  IMP_LIST::imprime_entetes_colonnes();
  // Changed only once the first headings are printed; set earlier, it would put them over the
  // event box.
  g.imp_y_entete_colonnes = kBandeSuiteEven;
  for (const Participant& q : liste) {
    const std::string* cellules[] = {&q.nom, &q.contact, &q.niveau, &q.sexe, &q.divers};
    // Columns count from 1 in the engine and cells from 0 here, hence cellules[c - 1]. Position,
    // alignment, width and text must all be set before imprime_cellule().
    for (int c = 1; c <= 5; ++c) {
      g.imp_colonne = c;
      g.imp_alignement = c == 3 || c == 4 ? 2 : 0;
      g.imp_largeur_colonne = g.tab_imp_valeurs[c];
      g.texte_travail = *cellules[c - 1];
      IMP_LIST::imprime_cellule();
    }
    // The rule is drawn 250 under the top of the row, inside its height of 300, and before the
    // line advance changes g.imp_y_ligne.
    p.line(100, g.imp_y_ligne + 250, kDroiteEven, g.imp_y_ligne + 250);
    IMP_LIST::saut_ligne_page();
  }
  const bool imprime = p.end_doc();
  // The error text is copied before the printer is switched back, so the message below still
  // speaks of this print job.
  const std::string erreur = p.error();
  // These fields are shared by the lists that go through the engine; they are put back so that the
  // next one does not inherit this layout.
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
  g.imp_taille_police = 0;
  g.imp_hauteur_ligne = 0;
  if (a4) choix_printer::selectionne_imprimante_factures();
  if (!imprime) message(erreur.empty() ? "L'impression de l'événement a échoué." : erreur);
}

void evenemm::exporte_even() {
  message("ON|Confirmez l'exportation de l'événement ?", 4);
  if (g.msg_reponse != 6) return;
  // The key goes in before the dialog opens. The dialog hands the path back in g.msg_texte, and a
  // blank path ends the export with nothing written.
  g.format_export_ref = "EXP_EVEN";
  g.titre_dialogue = "Export Evenement.txt";
  ui::the<Form7>().show_modal();
  const std::string chemin = txt::trim(g.msg_texte);
  if (chemin.empty()) return;
  const format_export::Format format = format_export::lit(g.format_export_ref);

  const EnteteEvenement e = entete_evenement();
  std::string texte;
  // Each field goes through the chosen format, then the whole line is encoded to cp1252 and closed
  // with CR LF. The file is built in memory and written in one call at the end.
  auto ligne = [&](const std::vector<std::string>& champs) {
    std::string l;
    for (const std::string& c : champs) l += format_export::champ(format, c);
    texte += cp1252::encode(l) + "\r\n";
  };
  ligne({e.titre});
  ligne({e.dates});
  ligne({"Catégorie : " + Label5.caption()});
  ligne({e.type});
  ligne({"Prestataire : " + Label7.caption()});
  ligne({"Nb de Personnes : " + e.places});
  ligne({"Nom", "Contact", "Niv", "Sexe", "Divers"});
  for (const Participant& q : participants()) ligne({q.nom, q.contact, q.niveau, q.sexe, q.divers});
  if (!sys::write_file_synced(chemin, texte)) {
    message("Erreur d'exportation, vérifiez le chemin !");
    return;
  }
  // The viewer is opened with the path as its title, and only after the write succeeded.
  g.titre_dialogue = chemin;
  ui::the<editxt>().show_modal();
}

void evenemm::imprime_dosss() {
  message("ON|Confirmez l'impression du tableau ?", 4);
  if (g.msg_reponse != 6) return;
  const bool a4 = prend_imprimante_a4();
  impreccc::imprime_copie_ecran_sous_bande(*this, cache_ps, 9300, 400);
  if (a4) choix_printer::selectionne_imprimante_factures();
}
