// The registrations of an event: the creation panel (person in charge, level, 1 to 50 persons
// booked as one group), the list by group or by name, and the actions on a listed person.
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/icr.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "till/rentals/evenemm.h"
#include "till/rentals/evenements.h"

namespace {

using boite_message::message;
using etapes::etape;
namespace ev = evenements;

constexpr int kLignesListeResa = 51;
// Above this number of persons, `affiche_resa` fits the rows of `g3` to the list; up to it, the
// grid keeps the rows it has.
constexpr int kListeResaCourte = 17;
constexpr int kIconeInformations = 178;
constexpr int kIconeSansInformations = 177;
constexpr int kIconeGroupe = 10;
// g3: name, contact, level, sex, information, group actions; hidden: sex code, group, number.
constexpr int kLargeursResa[] = {0, 2500, 900, 720, 720, 720};
constexpr int cSexeResa = 9, cGroupeResa = 10, cNumeroResa = 11;
constexpr int kCoinResa = 0;  // grid alignment: left, top

// Level 0 gives "A", level 2 gives "C"; values outside 0 to 25 are brought back to the nearest
// bound. `choisit_niveau_resa` does the reverse conversion.
std::string lettre_niveau(int32_t niveau) { return std::string(1, static_cast<char>(65 + std::clamp(niveau, 0, 25))); }

// The name field of a companion of `nom`.
std::string nom_accompagnant(const std::string& nom) {
  // Cut to the 50 characters of the name field: a longer text would run into the contact, which
  // starts at character 51.
  return txt::left(std::string(ev::accompagnant) + txt::trim(nom), 50);
}

}  // namespace

void evenemm::prepare_grilles_resa() {
  g5.clear();
  g5.set_rows(5);
  g5.set_cols(12);
  g5.set_fixed_rows(0);
  g5.set_fixed_cols(0);
  g5.set_top_row(0);
  for (int c = 0; c < 12; ++c) {
    g5.set_col_width(c, c < 10 ? 1380 : 0);
    g5.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  for (int r = 0; r < 5; ++r) {
    g5.set_row_height(r, 600);
    // Row 0 holds 1 to 10 and row 4 ends at 50. `affiche_choix_resa` finds the chosen number by
    // comparing these texts with `Label16`, so they must stay plain numbers.
    for (int c = 0; c < 10; ++c) g5.set_text_matrix(r, c, std::to_string(r * 10 + c + 1));
  }
  g3.clear();
  g3.set_rows(kLignesListeResa);
}

void evenemm::demande_resa() {
  etape([&] {
    Frame4.move(0, 0);
    Text1.set_text("Nom du responsable");
    g4.clear();
    g4.set_rows(2);
    g4.set_cols(12);
    g4.set_fixed_rows(1);
    g4.set_fixed_cols(0);
    g4.set_row_height(0, 480);
    g4.set_row_height(1, 540);
    for (int c = 0; c < 12; ++c) {
      g4.set_col_width(c, 1170);
      g4.set_col_alignment(c, ui::flexAlignCenterCenter);
      g4.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
      g4.set_text_matrix(0, c, c < nb_niveaux ? lettre_niveau(c) : "");
    }
  });
  // The two captions are the state of the panel: `affiche_choix_resa` draws its marks from them
  // and `creer_resa` books from them. They must be set before the marks are drawn.
  Label16.set_caption("1");
  Label17.set_caption("0");
  affiche_choix_resa();
  Frame4.set_visible(true);
  Frame4.zorder(0);
  etape([&] { Text1.set_focus(); });
}

// Rewrites every visible choice from the two captions, so the previous mark disappears without
// having to be remembered.
void evenemm::affiche_choix_resa() {
  const pic::Picture& marque = ressources().lisbar[6].picture();
  const pic::Picture& vide = ressources().vide.picture();
  const int niveau = static_cast<int>(txt::val(Label17.caption()));
  for (int c = 0; c < 12; ++c) {
    g4.set_cell_picture(1, c, c == niveau ? marque : vide);
    g4.set_cell_picture_alignment(1, c, ui::flexAlignCenterCenter);
  }
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 10; ++c) {
      const bool choisi = txt::trim(g5.text_matrix(r, c)) == txt::trim(Label16.caption());
      g5.set_cell_picture(r, c, choisi ? marque : vide);
      g5.set_cell_picture_alignment(r, c, kCoinResa);  // clear of the number
    }
}

// Books one record per person, all under the same new group number, then shows that group alone.
// The first record carries the name typed and the others are its companions: 3 persons give one
// named record and two companions.
bool evenemm::creer_resa() {
  if (txt::trim(Text1.text()).empty()) {
    message("Vous devez indiquer un Nom");
    return false;
  }
  long n = static_cast<long>(txt::val(Label16.caption()));
  n = std::clamp<long>(n, 0, ev::personnes_maxi_reservation);
  if (n > 10) {
    message("Vous avez entré un nb important de " + std::to_string(n) + " personnes, confirmez ?", 4);
    if (g.msg_reponse != 6) return false;
  }
  const std::string nom = txt::left(txt::trim(Text1.text()), 50);
  std::string erreur;
  const int32_t groupe = ev::nouveau_groupe(erreur);
  // 0 signals a failure and cannot be a group number, as `groupe_filtre` uses 0 to mean all
  // groups.
  if (groupe == 0) {
    message(erreur);
    return false;
  }
  for (long i = 1; i <= n; ++i) {
    enr_journal_ventes_ext p;
    p.texte = i == 1 ? nom : nom_accompagnant(nom);
    ev::groupe(p) = groupe;
    ev::niveau(p) = static_cast<int32_t>(txt::val(Label17.caption()));
    p.sceau = ev::horodatage();
    p.drapeau = " ";
    // Persons are added one at a time. A failure stops the loop but keeps those already added, and
    // `dernier_enreg` stays on the last one that succeeded.
    const int32_t k = ev::ajoute_personne(canal_, p, erreur);
    if (k == 0) {
      message(erreur);
      break;
    }
    dernier_enreg = k;
  }
  groupe_filtre = groupe;
  Frame4.set_visible(false);
  ui::do_events();
  affiche_resa();
  return n > 0;
}

// Works in two passes: the records to show are first collected in `List1`, then the grid is filled
// in the order of that list. The filter is `critere_recherche` if it is not blank, otherwise
// `groupe_filtre`.
void evenemm::affiche_resa() {
  Frame3.move(0, 0);
  Frame3.set_visible(true);
  Frame3.zorder(0);
  List1.clear();
  // The row count is carried over the clearing, with at least one line under the fixed heading.
  const int lignes = std::max(g3.rows(), 2);
  g3.clear();
  g3.set_rows(lignes);
  g3.set_cols(12);
  g3.set_fixed_rows(1);
  g3.set_fixed_cols(0);
  int autres = 0;
  for (int c = 1; c <= 5; ++c) autres += kLargeursResa[c];
  for (int c = 0; c < 12; ++c) {
    g3.set_col_width(c, c == 0 ? std::max(1200, g3.width() - 280 - autres) : c <= 5 ? kLargeursResa[c] : 0);
    g3.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g3.set_col_alignment(0, ui::flexAlignLeftCenter);
  g3.set_col_alignment(1, ui::flexAlignLeftCenter);
  g3.set_col_alignment(2, ui::flexAlignCenterCenter);
  g3.set_text_matrix(0, 0, "Nom");
  g3.set_text_matrix(0, 1, "Contact");
  g3.set_text_matrix(0, 2, "Niveau");
  if (!canal_.is_open()) return;

  enr_journal_ventes_ext entete = enr_journal_ventes_ext::read(canal_, ev::r_entete);
  const int32_t n = ev::nombre_personnes(entete);
  const std::string critere = txt::lcase(txt::trim(critere_recherche));
  for (int32_t k = 1; k <= n; ++k) {
    enr_journal_ventes_ext p = ev::lit_personne(canal_, k);
    // "A" marks an erased reservation. The record stays in its place, so the numbers `k` of the
    // other persons do not change.
    if (p.drapeau == "A") continue;
    // A search ignores the group filter and letter case, and looks only at the 50 characters of
    // the name, not at the contact or the information.
    const bool pris = !critere.empty() ? txt::instr(txt::lcase(txt::left(p.texte, 50)), critere) > 0
                                       : groupe_filtre == 0 || groupe_filtre == ev::groupe(p);
    if (!pris) continue;
    // Zero padding makes text order agree with group, then person: group 12, person 3 gives
    // "00000012000003". The record number also travels as item data, attached through `new_index`
    // to the item just added, wherever the list placed it.
    List1.add_item(txt::zeros(ev::groupe(p), 8) + txt::zeros(k, 6));
    List1.set_item_data(List1.new_index(), k);
  }
  // A search serves for one display; the next call goes back to the group filter.
  critere_recherche.clear();
  // A short list always fits in the rows kept: the smallest resize, for 18 persons, gives 19 rows,
  // while 17 persons and the heading need 18.
  if (List1.list_count() > kListeResaCourte) g3.set_rows(List1.list_count() + 1);
  for (int r = 1; r < g3.rows(); ++r) g3.set_row_height(r, 480);  // the level letter is large

  const pic::Picture* bandes[2] = {&ressources().lisbar[0].picture(), &ressources().lisbar[1].picture()};
  int bande = 0;
  int32_t groupe_avant = 0;
  for (int r = 1; r <= List1.list_count(); ++r) {
    const int32_t k = static_cast<int32_t>(List1.item_data(r - 1));
    enr_journal_ventes_ext p = ev::lit_personne(canal_, k);
    const int32_t groupe = ev::groupe(p);
    g3.set_text_matrix(r, cGroupeResa, std::to_string(groupe));
    // With one group shown, the background alternates on each line. Otherwise it changes only with
    // the group, so that members read as a block: groups 4, 4, 9 get bands 0, 0, 1.
    if (groupe_filtre != 0) bande = r % 2;
    else if (r > 1 && groupe != groupe_avant) bande = 1 - bande;
    groupe_avant = groupe;
    // Fixed layout of the text: name in 1 to 50, contact in 51 to 100, information in 101 to 300.
    // Padding makes these positions valid for a short text, and `clic_resa` rewrites the same
    // slices.
    const std::string t = txt::pad_right(p.texte, 332);
    g3.set_text_matrix(r, 0, txt::trim(txt::mid(t, 1, 50)));
    g3.set_text_matrix(r, 1, txt::trim(txt::mid(t, 51, 50)));
    g3.set_text_matrix(r, 2, lettre_niveau(ev::niveau(p)));
    g3.set_cell_font(r, 2, ui::Font{"Arial", 18, false});
    for (int c = 0; c <= 2; ++c) g3.set_cell_picture(r, c, *bandes[bande]);
    const int32_t sexe = std::clamp(ev::sexe(p), 0, 3);
    g3.set_cell_picture(r, 3, faces_habillage().icsexe[sexe].picture());
    const bool infos = !txt::trim(txt::mid(t, 101, 200)).empty();
    g3.set_cell_picture(r, 4, images::icone_bouton(infos ? kIconeInformations : kIconeSansInformations));
    g3.set_cell_picture(r, 5, images::icone_bouton(kIconeGroupe));
    for (int c = 3; c <= 5; ++c) g3.set_cell_picture_alignment(r, c, ui::flexAlignCenterCenter);
    g3.set_text_matrix(r, cSexeResa, std::to_string(sexe));
    // This number ties the line to its record: `clic_resa` and `actions_groupe` ignore lines that
    // have none.
    g3.set_text_matrix(r, cNumeroResa, std::to_string(k));
  }
}

void evenemm::recherche_resa() {
  const auto reponse = demande("Entrez un critère de recherche dans la zone Nom ?", "");
  if (!reponse || txt::trim(*reponse).empty()) return;
  critere_recherche = *reponse;
  // Lifts the group filter, so that the display following the search results shows every group.
  groupe_filtre = 0;
  affiche_resa();
}

// Rereads the person from the file on each click, changes one field and writes the record back.
// The cell is updated only after a successful write, so the grid does not show a value that was
// refused.
void evenemm::clic_resa(int ligne, int colonne) {
  if (ligne < 1 || ligne >= g3.rows()) return;
  const int32_t k = static_cast<int32_t>(txt::val(g3.text_matrix(ligne, cNumeroResa)));
  if (k <= 0 || !canal_.is_open()) return;
  numero_resa = static_cast<int16_t>(k);
  enr_journal_ventes_ext p = ev::lit_personne(canal_, k);
  std::string t = txt::pad_right(p.texte, 332);
  std::string erreur;
  // Works by reference on `t` and `p`: changes made to either before the call are what gets
  // written. Changes of text must be made in `t`, because it replaces `p.texte` here.
  auto ecrit = [&] {
    p.texte = t;
    if (!ev::ecrit_personne(canal_, k, p, erreur)) {
      message(erreur);
      return false;
    }
    return true;
  };
  switch (colonne) {
    case 0:
    case 1: {
      const auto reponse = demande(colonne == 0 ? "Saisissez le nom ?" : "Coordonnées (Telephone ou e-mail) ?",
                                              g3.text_matrix(ligne, colonne));
      if (!reponse) return;
      const std::string valeur = txt::pad_right(txt::trim(*reponse), 50);
      // Replaces one 50-character slice and keeps the rest: for the contact, characters 1 to 50
      // stay, 51 to 100 are replaced and the text resumes at 101.
      t = txt::left(t, colonne * 50) + valeur + txt::mid(t, colonne * 50 + 51);
      if (ecrit()) g3.set_text_matrix(ligne, colonne, txt::trim(*reponse));
      break;
    }
    case 2:
      // Nothing is written yet: the record and its line wait in the two labels until
      // `choisit_niveau_resa` receives the letter picked in `g8`.
      Label20.set_caption(std::to_string(k));
      Label21.set_caption(std::to_string(ligne));
      g8.set_visible(true);
      g8.zorder(0);
      break;
    case 3: {
      // Cycles 0, 1, 2, 3, then 0 again. Clamping first keeps the index within the four pictures
      // even if the record holds another value: 7 becomes 3, then 0.
      ev::sexe(p) = (std::clamp(ev::sexe(p), 0, 3) + 1) % 4;
      if (!ecrit()) return;
      g3.set_cell_picture(ligne, 3, faces_habillage().icsexe[ev::sexe(p)].picture());
      g3.set_text_matrix(ligne, cSexeResa, std::to_string(ev::sexe(p)));
      break;
    }
    case 4: {
      const auto reponse = demande("Informations particulières ?", txt::trim(txt::mid(t, 101, 200)));
      if (!reponse) return;
      // Replaces characters 101 to 300 only; the text from 301 on is preserved.
      t = txt::left(t, 100) + txt::pad_right(txt::trim(*reponse), 200) + txt::mid(t, 301);
      if (!ecrit()) return;
      g3.set_cell_picture(ligne, 4, images::icone_bouton(txt::trim(*reponse).empty() ? kIconeSansInformations
                                                                                     : kIconeInformations));
      break;
    }
    case 5:
      actions_groupe(ligne, k);
      break;
    default:
      break;
  }
}

// Second half of the level change begun in `clic_resa`. If the write fails, the picker and both
// labels stay as they are, so another choice can be made. After a success the labels are emptied,
// and a further call finds record 0 and returns.
void evenemm::choisit_niveau_resa(int ligne, int colonne) {
  const std::string lettre = txt::trim(g8.text_matrix(ligne, colonne));
  const int32_t k = static_cast<int32_t>(txt::val(Label20.caption()));
  if (lettre.empty() || k <= 0 || !canal_.is_open()) return;
  enr_journal_ventes_ext p = ev::lit_personne(canal_, k);
  ev::niveau(p) = lettre[0] - 65;
  std::string erreur;
  if (!ev::ecrit_personne(canal_, k, p, erreur)) {
    message(erreur);
    return;
  }
  g3.set_text_matrix(static_cast<int>(txt::val(Label21.caption())), 2, lettre);
  Label20.set_caption("");
  Label21.set_caption("");
  g8.set_visible(false);
}

// Offers to erase one reservation, erase those of its group or add persons to it, each after a
// confirmation. Giving up at any point returns without redrawing or saving.
void evenemm::actions_groupe(int ligne, int32_t k) {
  const std::string groupe = g3.text_matrix(ligne, cGroupeResa);
  std::vector<int> lignes;
  // The group is gathered from the lines displayed, so after a name search the count and the
  // erasure cover only its members found by that search.
  for (int r = 1; r < g3.rows(); ++r)
    if (!txt::trim(g3.text_matrix(r, cNumeroResa)).empty() && g3.text_matrix(r, cGroupeResa) == groupe)
      lignes.push_back(r);
  const std::string n = std::to_string(lignes.size());
  message("ON|Voulez vous :" + g.crlf + g.crlf + "- Effacer la réservation sélectionné (1 Seule)" + g.crlf +
              "- Effacer les " + n + " réservations du groupe (Toutes)" + g.crlf +
              "- Ajouter des personnes au Groupe (Ajouter)" + g.crlf + g.crlf +
              "une confirmation vous sera demandée ?#MKM#179:1 Seule>0|180:Toutes>1|131:Ajouter>2|",
          -4);
  // The answer is the value placed after ">" in the button list: "0", "1" or "2". Anything else
  // ends in the final `else`.
  const std::string choix = txt::trim(g.msg_texte);
  std::string erreur;
  auto efface = [&](int32_t numero) {
    enr_journal_ventes_ext p = ev::lit_personne(canal_, numero);
    p.drapeau = "A";
    if (ev::ecrit_personne(canal_, numero, p, erreur)) return true;
    message(erreur);
    return false;
  };
  if (choix == "0") {
    message("ON|Confirmez l'effacement de la réservation de " + txt::trim(g3.text_matrix(ligne, 0)) + " ?", 4);
    if (g.msg_reponse != 6) return;
    efface(k);
  } else if (choix == "1") {
    message("ON|Confirmez l'effacement de " + n + " Réservation(s) ?", 4);
    if (g.msg_reponse != 6) return;
    // Stops at the first record that cannot be written; those before it stay erased, and the
    // redraw below shows the actual result.
    for (int r : lignes)
      if (!efface(static_cast<int32_t>(txt::val(g3.text_matrix(r, cNumeroResa))))) break;
  } else if (choix == "2") {
    const auto reponse = demande("Entrez le nb de personnes à ajouter a ce groupe ?", "");
    if (!reponse) return;
    long m = static_cast<long>(txt::val(*reponse));
    if (m < 1) return;
    m = std::min<long>(m, ev::personnes_maxi_reservation);
    message("ON|Confirmez l'ajout de " + std::to_string(m) + " personne(s) à ce groupe ?", 4);
    if (g.msg_reponse != 6) return;
    for (long i = 1; i <= m; ++i) {
      // Each new person starts as a copy of the clicked record, keeping its group, level and sex.
      // If that record is already a companion, its whole text is kept, contact and information
      // included; otherwise the text is replaced by the companion name alone. Rereading on each
      // pass starts again from the stored record rather than from the one just added.
      enr_journal_ventes_ext p = ev::lit_personne(canal_, k);
      if (txt::instr(p.texte, "Accompagnant :") == 0) p.texte = nom_accompagnant(txt::left(p.texte, 50));
      p.sceau = ev::horodatage();
      p.drapeau = " ";
      const int32_t nouveau = ev::ajoute_personne(canal_, p, erreur);
      if (nouveau == 0) {
        message(erreur);
        break;
      }
      dernier_enreg = nouveau;
    }
  } else {
    return;
  }
  // Also reached after a partial failure, since some records may have changed. `recalcul_dispo`
  // must stay before `cod_even`, which saves the card.
  affiche_resa();
  recalcul_dispo();
  cod_even();
}
