/*
 * Corrects a sale line by line on a working copy, then commits the result in an order that
 * survives a stop. charge() copies the handed-over ticket into the hidden List1; the edit methods
 * change that list through the correction helpers, recompute the total and redraw the grid.
 * Deleted lines wait in List2, as journal events, and in suppressions_, as texts, so the journal,
 * the stock and the sales screen's ticket stay as they were until valide_correction(). Stock
 * returns cut off half-way are kept in a small note file, which retours_editick::reprend() reads
 * back and finishes.
 */
#include "till/held_tickets/editick.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>

#include "common/base/globals.h"
#include "common/base/hexa.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/session/CAISSE_session.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/ch_utils.h"
#include "platform/sys/sys.h"
#include "till/held_tickets/correction.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/sale_entry/vente.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteEditick{"Arial", 9.75, true};
constexpr ui::FontDef kPetitEditick{"Arial", 8.25, true};
constexpr ui::FontDef kTotalEditick{"Arial", 18, true};
constexpr ui::Style kCacheEditick{.visible = false};
constexpr ui::Style kFaceEditick{.visible = false, .stretch = true};
constexpr ui::Style kLegendeEditick{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kRetourEditick{.word_wrap = true};

// The last four controls have no size and are hidden: they serve as storage. List1 is the working
// ticket, List2 the journal events waiting, Label9 the "DEJAREM" flag of a discounted ticket and
// Label10 the ticket number.
constexpr ui::ControlDef kControlsEditick[] = {
    {"g1", 0, Kind::grid, 240, 240, 10800, 9000},
    {"Picture1", 0, Kind::image, 11160, 240, 615, 615, "", {}, "", {.stretch = true}},
    {"Picture2", 0, Kind::image, 11160, 8625, 615, 615, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 240, 9360, 10800, 255,
     "Cliquez sur une des colonnes pour modifier la valeur ou sur la poubelle pour supprimer la ligne.", kTexteEditick,
     "", kRetourEditick},
    {"Label1", 1, Kind::label, 13080, 1320, 2040, 1095, "Cliquez sur valider pour enregistrer le ticket modifié.",
     kPetitEditick, "", kRetourEditick},
    {"Label1", 2, Kind::label, 13080, 2520, 2040, 1095,
     "Cliquez sur 'Annuler' pour retourner à la caisse sans enregistrer les modifications effectuées", kPetitEditick,
     "", kRetourEditick},
    {"Label1", 3, Kind::label, 13080, 3720, 2040, 1095,
     "Récupère le ticket avant les modifications ou le calcul de la remise", kPetitEditick, "", kRetourEditick},
    {"Label1", 4, Kind::label, 7560, 9720, 1200, 375, "Total :", kTotalEditick, "", {}},
    {"Label12", 0, Kind::label, 8760, 9720, 2280, 375, "", kTotalEditick, "", {.alignment = ui::vbRightJustify}},
    {"Label5", 0, Kind::label, 240, 9720, 7200, 735,
     "Attention, si vous avez déja fait une remise sur un article, la remise globale sera ajoutée à cet article", kTexteEditick, "", kRetourEditick},
    {"bt_prog", 1, Kind::image, 11880, 1320, 1095, 1095, "", {}, "", kFaceEditick},
    {"bt_prog", 2, Kind::image, 11880, 2520, 1095, 1095, "", {}, "", kFaceEditick},
    {"bt_prog", 3, Kind::image, 11880, 3720, 1095, 1095, "", {}, "", kFaceEditick},
    {"Label1", 5, Kind::label, 13080, 6120, 2040, 1095, "Calcule une remise sur le ticket", kPetitEditick, "",
     kRetourEditick},
    {"bt_prog", 4, Kind::image, 11880, 6120, 1095, 1095, "", {}, "", kFaceEditick},
    {"im_prog", 4, Kind::image, 12180, 6210, 495, 495, "", {}, "", kFaceEditick},
    {"li_prog", 4, Kind::label, 11910, 6810, 1035, 255, "", kTexteEditick, "", kLegendeEditick},
    {"Label1", 6, Kind::label, 13080, 7320, 2040, 1095, "Recalcul le ticket pour l'export.", kPetitEditick, "",
     kRetourEditick},
    {"Label1", 7, Kind::label, 11880, 8520, 3240, 735,
     "Attention, L'exonération est soumise à conditions que vous devez respecter.", kPetitEditick, "", kRetourEditick},
    {"bt_prog", 0, Kind::image, 11880, 7320, 1095, 1095, "", {}, "", kFaceEditick},
    {"im_prog", 0, Kind::image, 12180, 7410, 495, 495, "", {}, "", kFaceEditick},
    {"li_prog", 0, Kind::label, 11910, 8010, 1035, 255, "", kTexteEditick, "", kLegendeEditick},
    {"bt_prog", 5, Kind::image, 11880, 4920, 1095, 1095, "", {}, "", kFaceEditick},
    {"im_prog", 1, Kind::image, 12180, 1410, 495, 495, "", {}, "", kFaceEditick},
    {"im_prog", 2, Kind::image, 12180, 2610, 495, 495, "", {}, "", kFaceEditick},
    {"im_prog", 3, Kind::image, 12180, 3810, 495, 495, "", {}, "", kFaceEditick},
    {"im_prog", 5, Kind::image, 12180, 5010, 495, 495, "", {}, "", kFaceEditick},
    {"li_prog", 1, Kind::label, 11910, 2010, 1035, 255, "", kTexteEditick, "", kLegendeEditick},
    {"li_prog", 2, Kind::label, 11910, 3210, 1035, 255, "", kTexteEditick, "", kLegendeEditick},
    {"li_prog", 3, Kind::label, 11910, 4410, 1035, 255, "", kTexteEditick, "", kLegendeEditick},
    {"li_prog", 5, Kind::label, 11910, 5610, 1035, 255, "", kTexteEditick, "", kLegendeEditick},
    {"List1", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", kCacheEditick},
    {"List2", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", kCacheEditick},
    {"Label9", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheEditick},
    {"Label10", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheEditick},
};

std::string montant_editick(double v) { return formate_montant(v, g.format_montant); }

std::vector<std::string> lignes_liste_editick(const ui::ListBox& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.list_count(); ++i) v.push_back(l.list(i));
  return v;
}

// Withdraws from the kitchen order file of the program folder the lines sent for ticket line
// `ligne`; a missing file is left alone. The file's bytes are kept as they are.
void retire_cuisine_editick(const std::string& ligne) {
  const std::vector<std::string> contenu = vente::lignes_fichier_cuisine();
  if (contenu.empty()) return;
  if (!vente::reecrit_fichier_cuisine(correction::lignes_cuisine_gardees(contenu, ligne)))
    boite_message::message("Les lignes de cuisine n'ont pas pu être retirées : " + sys::error(), 0);
}

// The stock return of a deleted article line, where the sale took it: its quantity back in stock
// and out of the exits for a stock-keeping mode, back at its location ("#_") for mode 2; for an
// article sold as admission tickets, a cancelling movement in its ticketing file. A line without
// "#R", or an article not found, changes nothing.
double quantite_editick(const std::string& ligne) {
  const int q_pos = txt::instr(ligne, "#Q");
  return q_pos > 0 ? txt::val(txt::mid(ligne, q_pos + 2)) : 0;
}

// `avant`, when given, is called under the article file's lock with the stock read, before the
// stock is written: false from it leaves the article alone.
void rend_article_editick(const std::string& ligne, const std::function<bool(float)>& avant = {}) {
  const int p = txt::instr(ligne, "#R");
  if (p == 0) return;
  // The reference runs from behind "#R" to the first space, or to the end of the line when no
  // space follows: "#RABC12 #Q2" gives "ABC12".
  const std::string reste = txt::mid(ligne, p + 2);
  const std::string reference = reste.substr(0, reste.find(' '));
  if (reference.empty()) return;
  const int32_t n = GES_ART::cherche_article(reference);
  if (n <= 0) return;
  const double quantite = quantite_editick(ligne);
  const enr_article article = enr_article::read(gesart::fichier_articles(), n + 1);
  const std::string mode = txt::mid(article.zone_infos, 100, 1);
  // A return is an exit of negative quantity: for 2 sold, sortie_stock() gets -2. When it answers
  // false the function stops here, and neither the location nor the ticketing file is touched.
  if (GES_ART::stock_tenu(mode) &&
      !(avant ? GES_ART::sortie_stock(n, -quantite, avant) : GES_ART::sortie_stock(n, -quantite))) {
    boite_message::message("Le stock de l'article « " + reference +
                               " » n'a pas pu être rendu : le fichier des articles ne peut pas être écrit.", 0);
    return;
  }
  if (const int e = txt::instr(ligne, "#_"); mode == "2" && e > 0) {
    // The location, the six characters after "#_", is handed over through a global, so it has to
    // be set before the call. A failure is told, but the ticketing step still follows.
    g.emplacement_stock = txt::mid(ligne, e + 2, 6);
    if (!GES_ART::ajoute_stock_multi(quantite, n))
      boite_message::message("Le stock de l'emplacement « " + txt::trim(g.emplacement_stock) +
                                 " » n'a pas pu être rendu : le fichier des stocks ne peut pas être écrit.", 0);
  }
  recfile::File& ext = gesart::fichier_articles_ext();
  // The extension file can have fewer records than the article file, so the count is tested before
  // the read; an article without an extension record is taken as not sold by admission tickets.
  if (n + 1 > ext.count() || txt::mid(enr_article_ext::read(ext, n + 1).zone_complement, 121, 8) != "#BILLET#") return;
  // The movement cancels the sale with the opposite sign and a whole number of tickets: quantity 2
  // is written as -2.
  enr_mouvement_stock m = CAISSE::mouvement_du_poste(article.reference, -std::round(quantite), article.prix_vente,
                                                     "00000", txt::zeros(g.num_poste, 2) + ":(ANNU)");
  m.poste_ou_suivant = 0;
  m.utilisateur_mouvement = static_cast<int16_t>(g.utilisateur_fichier);
  if (GES_ART::nom_fichier_billets(article.reference).empty()) {
    // The reference would name a file outside the data folder: the movement is not written.
    std::cerr << "editick : mouvement de billetterie non écrit, référence refusée : " << article.reference << '\n';
    boite_message::message("Le mouvement de billetterie de l'article « " + txt::trim(article.reference) +
                               " » n'a pas été écrit : sa référence ne peut pas nommer un fichier.", 0);
    return;
  }
  if (GES_ART::ajoute_mouvement_billets(article.reference, m) < 0)
    boite_message::message("Le mouvement de billetterie de l'article « " + txt::trim(article.reference) +
                               " » n'a pas pu être écrit dans son fichier.", 0);
}

// True when the line's article card forbids automatic discounts (character 11 of the closing
// zone of its extension record is "1").
bool remise_interdite_editick(const std::string& ligne) {
  // Each lookup that fails answers false, so a line without a reference, an unknown article or one
  // without an extension record is not held back from the discount.
  const std::string reference = correction::reference_ligne(ligne);
  if (reference.empty()) return false;
  const int32_t n = GES_ART::cherche_article(reference);
  if (n <= 0) return false;
  recfile::File& ext = gesart::fichier_articles_ext();
  if (n + 1 > ext.count()) return false;
  return txt::mid(enr_article_ext::read(ext, n + 1).zone_options, 11, 1) == "1";
}

}  // namespace

editick::editick() : Form("editick") {
  set_caption("Correction du ticket");
  set_width(15360);
  set_height(11070);
  apply(kControlsEditick);
  g1.on_click = [this] { clic_grille(g1.row(), g1.col()); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Picture1.on_click = [this] { g1.set_top_row(std::max(1, g1.top_row() - 10)); };
  Picture2.on_click = [this] {
    if (g1.top_row() < 180) g1.set_top_row(std::min(g1.rows() - 1, g1.top_row() + 10));
  };
}

void editick::load() {
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  Picture1.set_picture(ressources().fll[1].picture());
  Picture2.set_picture(ressources().fll[0].picture());
  // Both queues grow by one entry per deletion and must be emptied together; charge() does not
  // touch them, which is why load() and restaure_ticket_initial() do it before calling it.
  suppressions_.clear();
  List2.clear();
  charge();
}

void editick::charge() {
  bouton_prog::affiche_bouton_prog(*this, "001:124:Valider");
  bouton_prog::affiche_bouton_prog(*this, "002:129:Annuler");
  bouton_prog::affiche_bouton_prog(*this, "003:105:Ticket");
  bouton_prog::affiche_bouton_prog(*this, "004:083:Remise");
  bouton_prog::affiche_bouton_prog(*this, "005:047:Aide");
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_cols(10);
  const int largeurs[] = {1500, 1200, 1200, 700};
  int reste = g1.width() - 280;
  for (int c = 1; c <= 4; ++c) {
    g1.set_col_width(c, largeurs[c - 1]);
    reste -= largeurs[c - 1];
  }
  g1.set_col_width(0, std::max(0, reste));
  for (int c = 5; c <= 9; ++c) g1.set_col_width(c, 0);
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  g1.set_col_alignment(1, ui::flexAlignRightCenter);
  for (int c = 2; c <= 4; ++c) g1.set_col_alignment(c, ui::flexAlignCenterCenter);
  if (g.mode_tactile != 0)
    for (int r = 0; r < g1.rows(); ++r) g1.set_row_height(r, 800);

  g.montant_travail = g.total_ticket;
  List1.clear();
  const ui::ListBox& remise = ressources().List1;
  for (int i = 0; i < remise.list_count(); ++i) {
    const std::string l = remise.list(i);
    // The number is kept in a hidden label; valide_correction() uses it to name the ticket in the
    // power-cut journal, and without it no stock note is written.
    if (txt::starts_with(l, "#numti:")) Label10.set_caption(correction::numero_ticket(l));
    // A ticket rebuilt at start carries its total in its text, not yet on the sales screen.
    if (txt::starts_with(l, "#total:")) g.montant_travail = txt::val(txt::mid(l, 8));
    if (txt::left(l, 6) != "#rectv") List1.add_item(l);
  }
  bouton_prog::affiche_bouton_prog(*this, "000:024:Exonérer");
  maj_tableau();
}

std::vector<std::string> editick::lignes() const { return lignes_liste_editick(List1); }

// Removing and inserting at the same index keeps the list length and the other positions, so loops
// over List1 can call it and the indexes stored in grid column 9 stay right.
void editick::remplace_ligne(int indice, const std::string& texte) {
  List1.remove_item(indice);
  List1.add_item(texte, indice);
}

// Redraws the grid from List1. Entries up to "#okpli:" get no row, though they are still searched
// for the "#(" discount mark. Columns 8 and 9, of zero width, keep the line text and its List1
// index for clic_grille() and supprime_ligne().
void editick::maj_tableau() {
  g1.clear();
  g1.set_rows(List1.list_count() > 190 ? List1.list_count() + 5 : 201);
  const char* titres[] = {"Libellé", "Montant TTC", "Famille", "Vendeur", "Suppr"};
  for (int c = 0; c < 5; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  int rang = 0;
  bool dans_lignes = false;
  for (int i = 0; i < List1.list_count(); ++i) {
    const std::string l = List1.list(i);
    if (txt::instr(l, "#(") > 0) Label9.set_caption("DEJAREM");
    if (txt::starts_with(l, "#okpli:")) {
      dans_lignes = true;
      continue;
    }
    if (!dans_lignes || !correction::ligne_affichee(l)) continue;
    ++rang;
    if (rang >= g1.rows()) g1.set_rows(rang + 1);
    g1.set_text_matrix(rang, 0, txt::left(l, 20));
    g1.set_text_matrix(rang, 1, txt::mid(l, 21, 9));
    g1.set_text_matrix(rang, 2, txt::mid(l, 31, 1));
    // The seller is the two characters after "#V"; a line without the tag shows the current user,
    // so user 3 appears as "03" although the line itself stores no seller.
    const int v = txt::instr(l, "#V");
    g1.set_text_matrix(rang, 3, v > 0 ? txt::mid(l, v + 2, 2) : txt::zeros(g.utilisateur_courant, 2));
    g1.set_cell_picture(rang, 4, ressources().p11[61].picture());
    g1.set_cell_picture_alignment(rang, 4, ui::flexAlignCenterCenter);
    g1.set_text_matrix(rang, 8, l);
    g1.set_text_matrix(rang, 9, std::to_string(i));
    for (int c = 0; c <= 3; ++c) {
      g1.set_cell_picture(rang, c, ressources().lisbar[rang % 2].picture());
      g1.set_cell_picture_alignment(rang, c, ui::flexAlignLeftBottom);
    }
  }
  Label12.set_caption(montant_editick(g.montant_travail));
  if (Label9.caption() == "DEJAREM") {
    bouton_prog::affiche_bouton_prog(*this, "004:129:Non");
    Label5.set_caption(correction::texte_deja_remise);
  }
}

// The total is added up again from the lines rather than adjusted by the change, then stored in
// three places that must agree: the "#total:" entry when there is one, g.montant_travail and the
// label.
void editick::recalcul_ttc_mod() {
  std::vector<std::string> v = lignes();
  const double somme = correction::total(v);
  for (int i = 0; i < List1.list_count(); ++i)
    if (txt::starts_with(List1.list(i), "#total:")) {
      remplace_ligne(i, "#total:" + montant_editick(somme));
      break;
    }
  g.montant_travail = somme;
  Label12.set_caption(montant_editick(somme));
}

void editick::clic_grille(int ligne, int colonne) {
  if (ligne < 1 || ligne >= g1.rows() || txt::trim(g1.text_matrix(ligne, 0)).empty()) return;
  const std::string texte = g1.text_matrix(ligne, 8);
  // This test comes before the choice of column, so for a line whose reference starts with 99 the
  // deletion is refused too.
  if (txt::instr(texte, "#R99") > 0) {
    boite_message::message(correction::message_bon_cadeau, 0);
    return;
  }
  const int indice = static_cast<int>(txt::val(g1.text_matrix(ligne, 9)));
  if (indice < 0 || indice >= List1.list_count()) return;
  const std::string l = List1.list(indice);
  std::optional<std::string> nouvelle;
  switch (colonne) {
    case 0: {
      boite_message::message("Entrez le libellé ?|" + txt::left(l, 20), 129);
      std::string affiche;
      nouvelle = correction::change_libelle(l, g.msg_texte, affiche);
      break;
    }
    case 1: {
      boite_message::message("Entrez le prix modifié ?|" + montant_editick(txt::val(g1.text_matrix(ligne, 1))), 129);
      bool invalide = false;
      nouvelle = correction::change_montant(l, g.msg_texte, invalide);
      if (invalide) boite_message::message(correction::message_montant_invalide, 0);
      break;
    }
    case 2:
      // The answer is read from g.msg_texte, which other dialogs use as well; it is emptied first
      // so that an old answer cannot pass for a family.
      g.msg_texte.clear();
      CAISSE::montre_ecran_enregistre("ch_fam");
      nouvelle = correction::change_famille(l, g.msg_texte);
      break;
    case 3:
      g.texte_travail.clear();
      g.mode_choix_operateur = 742;
      ui::the<ch_utils>().show_modal();
      nouvelle = correction::change_vendeur(l, g.texte_travail);
      break;
    case 4:
      supprime_ligne(ligne);
      return;
    default:
      return;
  }
  if (!nouvelle) return;
  remplace_ligne(indice, *nouvelle);
  // The total comes before the redraw because maj_tableau() shows g.montant_travail, which
  // recalcul_ttc_mod() sets.
  recalcul_ttc_mod();
  maj_tableau();
}

// Queues the side effects instead of doing them: the event goes to List2 and the line text to
// suppressions_, for valide_correction() to carry out. Leaving with "Annuler" therefore writes no
// event and returns no stock.
void editick::supprime_ligne(int ligne) {
  const std::string texte = g1.text_matrix(ligne, 8);
  const int indice = static_cast<int>(txt::val(g1.text_matrix(ligne, 9)));
  if (indice < 0 || indice >= List1.list_count()) return;
  boite_message::message("Confirmez l'effacement de la ligne (" + txt::trim(g1.text_matrix(ligne, 0)) + ")," + g.crlf +
                             "une écriture sera enregistrée dans le journal des procédures ?",
                         4);
  if (g.msg_reponse != 6) return;
  List2.add_item(correction::entree_suppression(texte, Label10.caption()));
  suppressions_.push_back(texte);
  if (indice > 0 && txt::starts_with(List1.list(indice - 1), "(")) {
    List1.remove_item(indice);
    List1.remove_item(indice - 1);
  } else {
    List1.remove_item(indice);
  }
  recalcul_ttc_mod();
  maj_tableau();
}

// Applies one percentage to the lines that count in the total, except articles whose card forbids
// it. The "DEJAREM" flag blocks a second pass, which would discount amounts already reduced. An
// empty answer leaves without a message, while a rate that taux_remise() rejects shows the limits.
void editick::applique_remise_globale() {
  if (Label9.caption() == "DEJAREM") {
    boite_message::message(correction::message_remise_faite, 0);
    return;
  }
  boite_message::message("Entrez le montant de la remise en pourcentage ?", 129);
  if (txt::trim(g.msg_texte).empty()) return;
  const std::optional<double> taux = correction::taux_remise(g.msg_texte);
  if (!taux) {
    boite_message::message(correction::message_bornes_remise, 0);
    return;
  }
  for (int i = 0; i < List1.list_count(); ++i) {
    const std::string l = List1.list(i);
    if (txt::trim(l).empty() || !correction::compte_dans_total(l)) continue;
    if (remise_interdite_editick(l)) continue;
    remplace_ligne(i, correction::remise_ligne(l, *taux));
  }
  Label9.set_caption("DEJAREM");
  maj_tableau();
  recalcul_ttc_mod();
}

void editick::exonere_ticket() {
  boite_message::message("Confirmez l'éxonération de ce ticket pour l'export ?", 4);
  if (g.msg_reponse != 6) return;
  std::string parametre = CAIS_INI::lit_parametre(1947);
  // A stored value without "#I#" counts as not set yet, so the family is asked for, then saved for
  // later tickets.
  if (txt::left(parametre, 3) != "#I#") {
    boite_message::message("Vous devez définir la famille dans laquelle seront enregistrées les lignes du ticket, le taux de " +
                               g.libelle_taxe + " de cette famille devra etre à zéro !",
                           0);
    g.texte_travail = "#AVTVV";
    g.msg_texte.clear();
    CAISSE::montre_ecran_enregistre("ch_fam");
    const std::string choix = txt::trim(g.msg_texte);
    // A cancelled chooser, or "Tous", leaves the exemption family unset for the next time.
    if (choix.empty() || choix == "*") return;
    // A failed save is told but does not stop the work: the value just built is still used for
    // this ticket.
    parametre = correction::parametre_exoneration(static_cast<int>(txt::val(choix)));
    if (!CAIS_INI::ecrit_parametre(1947, parametre))
      boite_message::message("La famille d'exonération n'a pas pu être enregistrée.", 0);
  }
  const int f = correction::famille_exoneree(parametre);
  // The family's rate is stored at 140 plus its index, and its letter is 65 plus the same index:
  // for f = 5, parameter 145 and "F". A rate other than 0 stops here, before a line is changed.
  if (txt::val(CAIS_INI::lit_parametre(140 + f)) != 0) {
    boite_message::message("Le taux de " + g.libelle_taxe + " de cette famille est différent de 0, elle ne peut être éxonérée !", 0);
    return;
  }
  const char lettre = static_cast<char>(65 + f);
  bool dans_lignes = false;
  int partie_exoneree = -1;
  for (int i = 0; i < List1.list_count(); ++i) {
    const std::string l = List1.list(i);
    if (txt::starts_with(l, "#okpli:")) {
      dans_lignes = true;
      continue;
    }
    if (!dans_lignes || !correction::ligne_affichee(l)) continue;
    // The first such line is noted and removed after the loop, since a removal inside would shift
    // the entries still to come.
    if (partie_exoneree < 0 && txt::trim(txt::left(l, 20)) == "Partie Exonérée TVA") partie_exoneree = i;
    const std::string famille = txt::mid(l, 31, 1);
    if (txt::trim(famille).empty()) continue;
    // The letter gives the index in the rate table, so "B" gives 1; a character outside its 20
    // places falls back on entry 0.
    const int n = famille[0] - 65;
    const double taux = g.tab_taux_tva[n >= 0 && n < 20 ? n : 0];
    if (const std::optional<std::string> nouvelle = correction::exonere_ligne(l, taux, lettre)) remplace_ligne(i, *nouvelle);
  }
  if (partie_exoneree >= 0) {
    // After the first removal the entry that followed holds the same index, so the second call
    // takes that one; the test covers a line that was last in the list.
    List1.remove_item(partie_exoneree);
    if (partie_exoneree < List1.list_count()) List1.remove_item(partie_exoneree);
  }
  recalcul_ttc_mod();
  maj_tableau();
}

namespace {

// The corrected lines take the place of the ticket's former lines in the power-cut journal, so
// that a ticket cut short after its correction comes back corrected, and counted once. False,
// told, when the journal cannot be written: the correction is then not kept.
bool journalise_correction_editick(const std::string& numero, const std::vector<std::string>& validee) {
  // With the journal suspended, or a ticket without a number, there is nothing to replace; this
  // counts as success so that the validation goes on.
  if (g.suspend_coupure == 1 || txt::trim(numero).empty()) return true;
  try {
    std::vector<std::string> lignes;
    bool dans_lignes = false;
    for (const std::string& l : validee) {
      if (dans_lignes) lignes.push_back(l);
      else dans_lignes = txt::starts_with(l, "#okpli:");
    }
    secoupure::remplace_lignes_coupure(numero, lignes);
    return true;
  } catch (const std::exception& e) {
    boite_message::message(std::string("La correction n'est pas enregistrée : ") + e.what() + g.crlf +
                               "Le ticket reste tel qu'il était, réessayez ou annulez la correction.",
                           0);
    return false;
  }
}

// ---- The stock returns of a kept correction, noted so that a restart finishes them

// One deleted line whose stock waits: its ticket ("00042"), the copies of the line the corrected
// ticket keeps, and once its stock is being written the stock it was read at.
struct RetourEditick {
  std::string ticket;
  long restantes = 0;
  bool commence = false;
  double avant = 0;
  std::string ligne;
};

std::string chemin_retours_editick() {
  // The till number is part of the name, so each till has its own note: till 3 uses
  // W_RETSTK03.txt.
  return recfile::resolve(fichier_programme("W_RETSTK" + txt::zeros(g.num_poste, 2) + ".txt"));
}

// The note's entries; nothing when it cannot be read whole.
std::optional<std::vector<RetourEditick>> lit_retours_editick() {
  std::vector<RetourEditick> v;
  std::error_code ec;
  // A missing file is the normal case and gives an empty list, which is different from nullopt:
  // that stands for a note that exists but cannot be used.
  if (!std::filesystem::exists(chemin_retours_editick(), ec)) return v;
  recfile::note_lecture(chemin_retours_editick());
  std::ifstream in(chemin_retours_editick(), std::ios::binary);
  if (!in) return std::nullopt;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.empty()) continue;
    const std::vector<std::string> c = txt::split(l, "\t");
    // Five tab-separated fields are expected, the last in hexadecimal so that a tab or a line
    // break in the ticket line cannot split the entry. One bad entry rejects the whole note,
    // because finishing part of it would hide the rest.
    const std::optional<std::string> ligne = c.size() == 5 ? hexa::decode(c[4]) : std::nullopt;
    if (!ligne) return std::nullopt;
    v.push_back({c[0], std::lround(txt::val(c[1])), c[2] == "1", txt::val(c[3]), *ligne});
  }
  return v;
}

// The note made `v`, replaced whole and flushed (removed when empty).
bool ecrit_retours_editick(const std::vector<RetourEditick>& v) {
  if (v.empty()) {
    std::error_code ec;
    std::filesystem::remove(chemin_retours_editick(), ec);
    return !ec;
  }
  std::string t;
  for (const RetourEditick& r : v) {
    char avant[40];
    // Four decimals keep the rounding to 0.00005 at most, well within the 0.0005 that reprend()
    // allows when it compares stocks.
    std::snprintf(avant, sizeof avant, "%.4f", r.avant);
    t += r.ticket + "\t" + std::to_string(r.restantes) + "\t" + (r.commence ? "1" : "0") + "\t" + avant + "\t" +
         hexa::encode(r.ligne) + "\r\n";
  }
  return sys::replace_file_synced(chemin_retours_editick(), t);
}

long copies_editick(const std::vector<std::string>& lignes, const std::string& ligne) {
  // Trailing spaces are ignored on both sides, so a line still matches after it has been padded or
  // trimmed on its way through a file.
  return std::count_if(lignes.begin(), lignes.end(),
                       [&](const std::string& l) { return txt::rtrim(l) == txt::rtrim(ligne); });
}

}  // namespace

// Sorts each noted return into one of four cases: the correction was not kept, the stock was
// already written, the return is still due, or the stock has moved and the user must check it. An
// unreadable note is left in place with a message, since it cannot tell which returns are pending.
void retours_editick::reprend() {
  const std::optional<std::vector<RetourEditick>> note = lit_retours_editick();
  if (!note) {
    boite_message::message("La note des retours en stock « " + chemin_retours_editick() +
                               " » est illisible : elle est gardée, vérifiez le stock des lignes supprimées par la "
                               "dernière correction de ticket.",
                           0);
    return;
  }
  if (note->empty()) return;
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  // With two identical lines on the ticket and one deleted, restantes is 1. A journal still
  // holding 2 has the former ticket, and 2 > 1 skips the entry; holding 1, it has the corrected
  // ticket and the return goes on.
  for (const RetourEditick& r : *note) {
    // The power-cut journal still holds the line: the correction was not kept, its stock stays out.
    if (copies_editick(coupure::ticket_recupere(r.ticket), r.ligne) > r.restantes) continue;
    // The return was under way when it stopped. With 10 noted and 2 to give back, a stock of 12
    // means it was written, 10 that it was not; another value, or an article no longer found, is
    // left to the user.
    if (r.commence) {
      const int p = txt::instr(r.ligne, "#R");
      const std::string reste = p > 0 ? txt::mid(r.ligne, p + 2) : std::string();
      const int32_t n = GES_ART::cherche_article(reste.substr(0, reste.find(' ')));
      const double stock = n > 0 ? enr_article::read(gesart::fichier_articles(), n + 1).stock : 0;
      if (n > 0 && std::fabs(stock - (r.avant + quantite_editick(r.ligne))) < 0.0005) continue;  // returned already
      if (n <= 0 || std::fabs(stock - r.avant) >= 0.0005) {
        boite_message::message("Le retour en stock d'une ligne supprimée du ticket n° " + r.ticket +
                                   " a été interrompu et l'article a changé depuis : vérifiez son stock (" +
                                   txt::rtrim(txt::left(r.ligne, 30)) + ").",
                               0);
        continue;
      }
    }
    rend_article_editick(r.ligne);
  }
  if (!ecrit_retours_editick({}))
    boite_message::message("La note des retours en stock « " + chemin_retours_editick() + " » n'a pas pu être retirée.",
                           0);
}

void editick::valide_correction() {
  double remises = 0;
  const std::vector<std::string> v = correction::liste_validee(lignes(), remises);
  // The stock returns to come are noted first, then the power-cut journal takes the corrected
  // lines, then each stock is returned: a stop anywhere leaves either the former ticket with its
  // stock out, or the corrected one with the note that the next start finishes.
  std::vector<RetourEditick> retours;
  const std::string numero = txt::trim(Label10.caption());
  // The note is of use with a power-cut journal to compare it with at the next start; with the
  // journal suspended or no ticket number, the stock is returned directly in the loop over
  // suppressions_.
  if (g.suspend_coupure != 1 && !numero.empty())
    for (const std::string& l : suppressions_)
      if (txt::instr(l, "#R") > 0) retours.push_back({numero, copies_editick(v, l), false, 0, l});
  if (!retours.empty() && !ecrit_retours_editick(retours)) {
    boite_message::message(
        "La correction n'est pas enregistrée : la note du retour en stock ne peut pas être écrite (" + sys::error() +
            ")." + g.crlf + "Le ticket reste tel qu'il était, réessayez ou annulez la correction.",
        0);
    return;
  }
  if (!journalise_correction_editick(Label10.caption(), v)) {
    // The former ticket stays in force, so the note is withdrawn and no stock is returned for it.
    ecrit_retours_editick({});
    return;
  }
  // The events are written once nothing can refuse the correction any more; a failed one is told
  // and the rest goes on.
  for (int i = 0; i < List2.list_count(); ++i)
    if (!Modclclry::journalise_evenement(List2.list(i)))
      boite_message::message("L'effacement de ligne n'a pas pu être écrit dans le journal des procédures : " +
                                 List2.list(i),
                             0);
  for (const std::string& l : suppressions_) {
    const auto r = std::find_if(retours.begin(), retours.end(), [&](const RetourEditick& x) { return x.ligne == l; });
    if (r == retours.end()) {
      rend_article_editick(l);
    } else {
      // The stock it starts from is noted under the article's lock before it is written; a note
      // that cannot be written leaves the return to the next start.
      bool note = true;
      rend_article_editick(l, [&](float stock) {
        // The whole note is rewritten with this entry marked as begun. When that write fails, the
        // mark is taken back and false is returned, so the stock is not written and the entry
        // still reads as not begun.
        r->commence = true;
        r->avant = stock;
        note = ecrit_retours_editick(retours);
        r->commence = note;
        return note;
      });
      // The flag also stays true when the callback is not called, for an article that keeps no
      // stock for instance; the entry is then dropped as well, and with the last one the file is
      // removed.
      if (note) {
        retours.erase(r);
        ecrit_retours_editick(retours);
      } else {
        boite_message::message(
            "La note du retour en stock n'a pas pu être écrite : le stock de la ligne sera rendu au "
            "prochain démarrage.",
            0);
      }
    }
    reserves_ticket::rend_ligne(l);  // a coupon, credit note, card or pot the line had taken
    if (txt::instr(l, "#ù") > 0) retire_cuisine_editick(l);
  }
  suppressions_.clear();
  ui::ListBox& remise = ressources().List1;
  // The handed-over list is replaced here, after the steps that can still refuse the correction;
  // until then it is the copy that restaure_ticket_initial() reads again.
  remise.clear();
  for (const std::string& l : v) remise.add_item(l);
  g.total_remises = remises;
  g.texte_travail = "OK";
  unload();
}

void editick::annule_correction() {
  // "OK" is also the answer of valide_correction(), so it does not tell the two exits apart; here
  // the handed-over list is simply left as it was.
  g.texte_travail = "OK";
  unload();
}

void editick::restaure_ticket_initial() {
  boite_message::message(
      "Confirmez la restauration du ticket initial, toutes les modifications apportées seront annulées ?", 4);
  if (g.msg_reponse != 6) return;
  // Both queues go with the edits, otherwise a later validation would journal and return lines
  // that are on the ticket again.
  List2.clear();
  suppressions_.clear();
  charge();
}

void editick::bouton(int i) {
  // The indexes are the numbers before the first colon in the button texts set by charge():
  // "004:083:Remise" makes index 4 the discount.
  switch (i) {
    case 0: exonere_ticket(); break;
    case 1: valide_correction(); break;
    case 2: annule_correction(); break;
    case 3: restaure_ticket_initial(); break;
    case 4: applique_remise_globale(); break;
    case 5: CAISSE::ouvre_aide_en_ligne("00001"); break;
    default: break;
  }
}
