// The table plan's kitchen panel: the dishes of an open table, chosen and sent to the
// preparation printer, their comments edited; the lines sent and the comments changed are
// written into the table's ticket when the panel closes.
#include <algorithm>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/icr.h"
#include "common/framework/temposer.h"
#include "common/peripherals/icc.h"
#include "till/held_tickets/attente.h"
#include "till/restaurant/cuisine_table.h"
#include "till/restaurant/plant.h"

namespace {

using boite_message::message;

// Dish rows in the grid; the title row comes on top, which makes 201 rows. The loops over dishes
// run from 1 to this number.
constexpr int kLignesCuisine = 200;
// Fewest rows that get the striped background, so a short ticket still fills the panel.
constexpr int kBandesCuisine = 40;
// Columns of the dishes grid.
enum ColonnePlant { kPlat = 0, kCommentaire = 1, kNombre = 2, kStatut = 3, kCode = 4, kLigne = 5, kPosition = 6 };

// A status outside 0 to 2 takes the nearest picture: 5 shows as 2.
const pic::Picture& image_statut_plant(int statut) { return images_restaurant().cuisi[std::clamp(statut, 0, 2)].picture(); }

}  // namespace

// The last three columns have no width: they hide each dish's status code, ticket line and
// position in the ticket, which the other methods read back. The first column takes what is left:
// a grid 14820 wide gives it 8640, and the visible columns add up to 14540.
void plant::prepare_grille_cuisine() {
  g2.clear();
  g2.set_cols(7);
  g2.set_rows(kLignesCuisine + 1);
  g2.set_fixed_rows(1);
  g2.set_fixed_cols(0);
  const int largeurs[] = {g2.width() - 6180, 4500, 700, 700, 0, 0, 0};
  const char* const titres[] = {"Plat", "Détail / Commentaire", "Nb", "Statut", "", "", ""};
  for (int c = 0; c < 7; ++c) {
    g2.set_col_width(c, largeurs[c]);
    g2.set_text_matrix(0, c, titres[c]);
    g2.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g2.set_col_alignment(c, c == kNombre ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
  }
}

// The code cell holds the status and the picture only shows it, so both are written together here.
// Status 0 is kept as an empty cell.
void plant::affiche_statut(int rang, int statut) {
  g2.set_text_matrix(rang, kCode, statut == 0 ? "" : std::to_string(statut));
  g2.set_cell_picture(rang, kStatut, image_statut_plant(statut));
  g2.set_cell_picture_alignment(rang, kStatut, ui::flexAlignCenterCenter);
}

int plant::statut_plat(int rang) const { return static_cast<int>(txt::val(g2.text_matrix(rang, kCode))); }

// Loads the ticket of the table in g.texte_travail and lists its dishes. From here on cuisine_
// holds the working copy; the ticket file is written only when the panel closes.
void plant::affiche_cuisine() {
  const std::string nnn = g.texte_travail;
  cuis.move(0, 0, width(), height());
  // Drops the previous table's lines and its modifie flag, which would otherwise cause a save for
  // a table nobody has changed.
  cuisine_ = {};
  cuis.set_visible(true);
  cuis.zorder(0);
  prepare_grille_cuisine();
  numtab.set_caption(nnn);
  detail.set_caption("");
  for (int i = 0; i < 3; ++i) statut_img[i].set_picture(image_statut_plant(i));
  cuisine_.nom = attente::nom_fichier_table(nnn);
  if (!attente::lignes_table_en_place(cuisine_.nom, cuisine_.lignes))
    message("Le ticket de la table " + nnn + " n'a pas pu être lu.");
  // Kept unchanged as the reference for sauve_table, which compares it with the edited lines to
  // find what this panel changed.
  cuisine_.ouverture = cuisine_.lignes;
  cuisine_.texte = cuisine_table::texte_table(cuisine_.lignes);
  const std::vector<cuisine_table::Plat> plats = cuisine_table::plats(cuisine_.lignes, cuisine_table::designation_article);
  // Row 0 is the title, so the first dish goes to row 1.
  int rang = 0;
  for (const cuisine_table::Plat& p : plats) {
    ++rang;
    // The position is the index of the dish's line in cuisine_.lignes. Lines must therefore keep
    // their places while the panel is open.
    g2.set_text_matrix(rang, kPosition, std::to_string(p.position));
    g2.set_text_matrix(rang, kNombre, p.quantite);
    g2.set_text_matrix(rang, kLigne, cuisine_.lignes[static_cast<size_t>(p.position)]);
    g2.set_text_matrix(rang, kPlat, p.nom);
    g2.set_text_matrix(rang, kCommentaire, p.commentaire);
    affiche_statut(rang, p.statut);
  }
  const ui::ControlArray<ui::Image>& bandes = ressources().lisbar;
  // Stripes stop before the status column, whose picture would be replaced. Three dishes still
  // give 40 striped rows.
  for (int r = 1; r <= std::max(rang, kBandesCuisine); ++r)
    for (int c = kPlat; c <= kNombre; ++c) g2.set_cell_picture(r, c, bandes[r % 2].picture());
}

// Changes one dish at a time: the status column switches between not sent and chosen, the comment
// column opens the editor. Clicks on the title or on a row without a dish do nothing.
void plant::g2_Click(int rang, int colonne) {
  if (rang < 1 || rang > kLignesCuisine || txt::trim(g2.text_matrix(rang, kPlat)).empty()) return;
  if (colonne == kStatut) {
    int statut = statut_plat(rang);
    if (statut == cuisine_table::envoye) {
      message("ON|Attention cet article a déja été envoyé en cuisine voulez vous le relancer ?", 4);
      // Agreeing to send again sets the dish back to not sent, and the next test turns it into
      // chosen within the same click. Declining leaves it marked as sent.
      if (g.msg_reponse == 6) statut = cuisine_table::non_envoye;
    }
    if (statut == cuisine_table::non_envoye) statut = cuisine_table::choisi;
    else if (statut == cuisine_table::choisi) statut = cuisine_table::non_envoye;
    affiche_statut(rang, statut);
    return;
  }
  if (colonne == kCommentaire) edite_commentaire(rang);
}

// Edits the comment inside the ticket line, then refreshes the grid from the new line. The change
// stays in memory until the panel closes.
void plant::edite_commentaire(int rang) {
  const size_t position = static_cast<size_t>(txt::val(g2.text_matrix(rang, kPosition)));
  // Protects the access below if the stored position lies beyond the lines held.
  if (position >= cuisine_.lignes.size()) return;
  const std::string ligne = cuisine_.lignes[position];
  cuisine_table::Plat plat;
  plat.quantite = g2.text_matrix(rang, kNombre);
  plat.nom = g2.text_matrix(rang, kPlat);
  detail.set_caption(cuisine_table::detail_plat(plat, ligne));
  message("Commentaire|" + cuisine_table::commentaire(ligne), 129);
  // "Annuler" answers nothing: the line stays as it was.
  if (g.msg_reponse == 2) return;
  const std::string nouvelle = cuisine_table::avec_commentaire(ligne, g.msg_texte);
  // An unchanged text does not set modifie, so closing the panel will not rewrite the ticket for
  // nothing.
  if (nouvelle == ligne) return;
  cuisine_.lignes[position] = nouvelle;
  cuisine_.modifie = true;
  g2.set_text_matrix(rang, kLigne, nouvelle);
  g2.set_text_matrix(rang, kCommentaire, cuisine_table::commentaire(nouvelle));
}

// Takes only dishes not yet sent; those already sent must be picked one by one, which asks for
// confirmation.
void plant::selectionne_tous_plats() {
  for (int r = 1; r <= kLignesCuisine; ++r)
    if (!txt::trim(g2.text_matrix(r, kPlat)).empty() && statut_plat(r) == cuisine_table::non_envoye)
      affiche_statut(r, cuisine_table::choisi);
}

void plant::remet_liste_a_zero() {
  message("ON|Confirmez la remise à zéro de la liste ?", 4);
  if (g.msg_reponse != 6) return;
  // Sent dishes are reset too, but in the grid alone: the ticket lines keep their sent mark, and
  // modifie is not touched.
  for (int r = 1; r <= kLignesCuisine; ++r)
    if (!txt::trim(g2.text_matrix(r, kPlat)).empty()) affiche_statut(r, cuisine_table::non_envoye);
}

// Prints the chosen dishes, then marks as sent those that went out, in the grid and in the working
// lines.
void plant::envoie_en_preparation() {
  std::vector<cuisine_table::Plat> choisis;
  // Runs parallel to choisis: entry i is the grid row of dish i, needed to update the right row
  // after printing.
  std::vector<int> rangs;
  for (int r = 1; r <= kLignesCuisine; ++r) {
    if (txt::trim(g2.text_matrix(r, kPlat)).empty() || statut_plat(r) != cuisine_table::choisi) continue;
    cuisine_table::Plat p;
    p.position = static_cast<int>(txt::val(g2.text_matrix(r, kPosition)));
    p.nom = g2.text_matrix(r, kPlat);
    p.commentaire = g2.text_matrix(r, kCommentaire);
    p.quantite = g2.text_matrix(r, kNombre);
    choisis.push_back(p);
    rangs.push_back(r);
  }
  if (choisis.empty()) {
    message(cuisine_table::aucun_plat);
    return;
  }
  const cuisine_table::Route route = cuisine_table::route();
  const cuisine_table::Envoi envoi =
      cuisine_table::imprime(route, cuisine_.texte, dates::hour_minute(dates::now()), choisis);
  // Only the dishes whose lines went out are marked sent.
  for (int i = 0; i < envoi.envoyes; ++i) {
    const size_t position = static_cast<size_t>(choisis[static_cast<size_t>(i)].position);
    if (position < cuisine_.lignes.size()) {
      cuisine_.lignes[position] = cuisine_table::marquee_envoyee(cuisine_.lignes[position]);
      g2.set_text_matrix(rangs[static_cast<size_t>(i)], kLigne, cuisine_.lignes[position]);
    }
    affiche_statut(rangs[static_cast<size_t>(i)], cuisine_table::envoye);
    cuisine_.modifie = true;
  }
  // Comes after the marking, so dishes printed before the error keep their sent mark.
  if (envoi.erreur && route != cuisine_table::Route::ticket) {
    message(cuisine_table::erreur_imprimante);
    return;
  }
  if (route == cuisine_table::Route::serie && g.durees_attente[1] != 0) {
    g.popup_texte = "Cuisine";
    g.popup_duree = g.durees_attente[1];
    ui::the<temposer>().show_modal();
  }
}

// The panel closes whatever sauve_table returns, as it has already shown its own message on
// failure. Without changes the ticket file is not touched.
void plant::ferme_panneau_cuisine() {
  if (cuisine_.modifie) sauve_table();
  cuis.set_visible(false);
}

// The table's ticket taken from the folder, the panel's changes carried over what it holds now,
// and published again: another post's lines and a recalled table are never overwritten.
bool plant::sauve_table() {
  const std::string nnn = numtab.caption();
  std::vector<std::string> actuelles;
  // If the ticket can't be taken there is nothing to give back, so this exit makes no call to
  // rend_rappel.
  if (!attente::lit_fichier_table(cuisine_.nom, actuelles)) {
    message("Les envois en cuisine de la table " + nnn + " n'ont pas pu être notés dans son ticket.");
    return false;
  }
  // Three versions meet here: the lines as first read, as changed in the panel, and as they stand
  // in the file now.
  const cuisine_table::Report r = cuisine_table::reporte(cuisine_.ouverture, cuisine_.lignes, actuelles);
  std::string erreur;
  // An empty result means the ticket was not published. The recall is then given back; on success
  // termine_rappel ends it instead, so each ticket taken goes through one of the two.
  if (attente::publie(cuisine_.nom, attente::image_fichier_table(r.lignes), true, erreur).empty()) {
    attente::rend_rappel();
    message("Le ticket de la table " + nnn + " n'a pas pu être réécrit : " + erreur);
    return false;
  }
  attente::termine_rappel(attente::legende_de(actuelles));
  // These are indexes into the panel's own lines. The rest has been saved by now, so the user is
  // only told which dishes were left out, by the first 20 characters of each line, and the result
  // is still true.
  if (!r.perdues.empty()) {
    std::string plats;
    for (int p : r.perdues) plats += "\n" + txt::trim(txt::left(cuisine_.lignes[static_cast<size_t>(p)], 20));
    message("Ces lignes de la table " + nnn + " ont changé sur un autre poste ; leur envoi ou leur commentaire n'a pas été noté :" +
            plats);
  }
  return true;
}
