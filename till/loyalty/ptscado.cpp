/*
 * Shows a customer's loyalty points beside the gifts they can buy, and takes the points when a
 * gift is chosen. charge() rereads the customer record named by g.rang_client_ticket and redraws
 * everything; most actions end by calling it, so the screen follows the file. g.mode_appel drives
 * the rest: 0 lets the gift list be clicked, 19777 adds the loyalty card and the correction
 * button. A gift for the current ticket is handed to the caller through g.texte_travail, which
 * ferme() empties to say that nothing was chosen. Points are checked again on the record itself
 * before being taken, as the screen may be behind it.
 */
#include "till/loyalty/ptscado.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/vouchers/places_boutons.h"
#include "till/loyalty/Module7.h"
#include "till/loyalty/Module9.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLargeurPtscado = 11040;
constexpr int kLargeurCartePtscado = 15360;
constexpr int kHauteurPtscado = 9000;
constexpr int kLignesCartePtscado = 10;
// The heading row plus 500 offers.
constexpr int kLignesListePtscado = 501;

constexpr auto kControlsPtscado = [] {
  // Eight images, twenty-two single controls, and three buttons of three controls each. A control
  // added below needs this size raised: writing past the end of the array stops the compilation.
  std::array<ControlDef, 8 + 22 + 9> t{};
  size_t i = 0;
  for (int k = 0; k < 8; ++k) t[i++] = {"ccb", k, Kind::image, 0, 0, 480, 480};
  const ui::Style gauche{.alignment = ui::vbLeftJustify, .transparent = true};
  const ui::Style centre{.alignment = ui::vbCenter, .transparent = true};
  t[i++] = {"Label12", 0, Kind::label, 480, 360, 10080, 480, "Gestion des Points Cadeaux", {"Arial", 15.75, true}, "", centre};
  t[i++] = {"Label4", 0, Kind::label, 480, 1020, 1560, 330, "Nom : ", {"Arial", 11.25, true}, "", gauche};
  t[i++] = {"Label5", 0, Kind::label, 2100, 1020, 5400, 330, "", {"Arial", 11.25, true}, "", gauche};
  t[i++] = {"Label9", 0, Kind::label, 480, 1410, 1560, 330, "Carte N° :", {"Arial", 11.25, true}, "", gauche};
  t[i++] = {"Label8", 0, Kind::label, 2100, 1410, 2400, 330, "", {"Arial", 11.25, true}, "", gauche};
  t[i++] = {"Label11", 0, Kind::label, 480, 1800, 1560, 330, "Ancienneté : ", {"Arial", 11.25, true}, "", gauche};
  t[i++] = {"Label10", 0, Kind::label, 2100, 1800, 2400, 330, "", {"Arial", 11.25, true}, "", gauche};
  t[i++] = {"Label2", 0, Kind::label, 7800, 1020, 2760, 330, "Points", {"Arial", 11.25, true}, "", centre};
  t[i++] = {"Label3", 0, Kind::label, 7800, 1410, 2760, 720, "", {"Arial", 24, true}, "", centre};
  t[i++] = {"Label6", 0, Kind::label, 480, 2280, 4800, 300, "Demander le cadeau, il sera ajouté au ticket en cours",
            {"Arial", 8.25, true}, "", gauche};
  t[i++] = {"Line1", 0, Kind::line, 5280, 2430, 9080, 2430};
  t[i++] = {"Label7", 0, Kind::label, 480, 2640, 4800, 300, "Imprimer un bon cadeau utilisable ultérieurement",
            {"Arial", 8.25, true}, "", gauche};
  t[i++] = {"Line2", 0, Kind::line, 5280, 2790, 9880, 2790};
  t[i++] = {"g2", 0, Kind::grid, 480, 3060, 10080, 4320};
  t[i++] = {"Frame1", 0, Kind::frame, 10800, 1020, 4080, 6360, "Carte de fidélité", {"Arial", 9.75, true}};
  t[i++] = {"Label13", 0, Kind::label, 10920, 1320, 3840, 330, "Carte de Fidélité", {"Arial", 11.25, true}, "", centre};
  t[i++] = {"g1", 0, Kind::grid, 10920, 1740, 3840, 4140};
  t[i++] = {"Label17", 0, Kind::label, 10920, 6060, 2400, 330, "Compteur de passage :", {"Arial", 9.75, true}, "", gauche};
  t[i++] = {"Label18", 0, Kind::label, 13380, 6060, 600, 330, "", {"Arial", 9.75, true}, "", gauche};
  t[i++] = {"Label15", 0, Kind::label, 10920, 6540, 2400, 330, "", {"Arial", 9.75, true}, "", ui::Style{.alignment = ui::vbRightJustify, .transparent = true}};
  t[i++] = {"Label16", 0, Kind::label, 13380, 6540, 600, 330, "€", {"Arial", 9.75, true}, "", gauche};
  // Never visible: it holds the tick picture that affiche_carte() copies into the cells of g1.
  t[i++] = {"Picture7", 0, Kind::image, 10920, 6960, 480, 480, "", {}, "", ui::Style{.visible = false, .stretch = true}};
  for (int b = 0; b < 3; ++b)
    for (const auto& d : places_boutons::place(b, 0, 7500)) t[i++] = d;
  return t;
}();

// Columns of the gift list: header, width (the designation's is worked out), alignment.
struct ColonnePtscado {
  const char* titre;
  int largeur;
  int alignement;
};
// The last four columns have no width: they keep data for the click handler out of sight, in
// particular whether the points suffice (8) and the offer's number (9).
constexpr ColonnePtscado kColonnesPtscado[10] = {
    {"Points", 1000, ui::flexAlignCenterCenter}, {"Référence", 2000, ui::flexAlignLeftCenter},
    {"Désignation", 1500, ui::flexAlignLeftCenter}, {"Prix", 1200, ui::flexAlignRightCenter},
    {"", 800, ui::flexAlignCenterCenter}, {"", 800, ui::flexAlignCenterCenter},
    {"", 0, ui::flexAlignLeftCenter}, {"", 0, ui::flexAlignLeftCenter},
    {"", 0, ui::flexAlignLeftCenter}, {"", 0, ui::flexAlignLeftCenter}};

constexpr int kColonnePointsPtscado = 0;
constexpr int kColonneReferencePtscado = 1;
constexpr int kColonneDesignationPtscado = 2;
constexpr int kColonneTicketPtscado = 4;
constexpr int kColonneBonPtscado = 5;
constexpr int kColonneAssezPtscado = 8;
constexpr int kColonneOffrePtscado = 9;

void message_ptscado(const std::string& texte, int mode = 0) { boite_message::message(texte, mode); }

// Uses the Visual Basic codes: 4 asks for Yes and No, 6 is the answer Yes. The answer comes back
// through `g`, so it must be read before another message is shown.
bool oui_ptscado(const std::string& question) {
  message_ptscado(question, 4);
  return g.msg_reponse == 6;
}

// A number typed in the entry box, proposing `propose`; nullopt when cancelled, empty or not a
// number.
std::optional<double> saisie_ptscado(const std::string& question, const std::string& propose) {
  // The text after the bar is the proposed value. Both Yes (6) and OK (1) count as acceptance.
  message_ptscado(question + "|" + propose, 129);
  if (g.msg_reponse != 6 && g.msg_reponse != 1) return std::nullopt;
  const std::string texte = txt::trim(g.msg_texte);
  if (texte.empty()) return std::nullopt;
  return txt::nombre_saisi(texte);
}

double points_fiche_ptscado(const enr_fiche& f) {
  return txt::val(lit_sous_champ(f.zone_compte, compte_fiche::points_client));
}

// The balance is stored as text with no decimals, in its own sub-field; the rest of zone_compte is
// kept. The record changes only in memory here, so this belongs inside a modifie_fiche_client()
// callback.
void ecrit_points_ptscado(enr_fiche& f, double points) {
  ecrit_sous_champ(f.zone_compte, compte_fiche::points_client, formate_montant(points, "0"));
}

}  // namespace

ptscado::ptscado() : ui::Form("ptscado") {
  set_border_style(0);
  // Lets the form see Escape before the control that has the focus.
  set_key_preview(true);
  // A button's three arrays share this handler, so a click on its frame, picture or caption does
  // the same thing. Button 2 corrects; buttons 0 and 1 both leave.
  auto bouton = [this](int i) {
    if (i == 2) corrige_zones_fidelite();
    else ferme();
  };
  bt_prog.on_click = bouton;
  im_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Label3.on_click = [this] { change_points(); };
  g2.on_click = [this] { clic_g2(g2.row(), g2.col()); };
}

void ptscado::load() {
  set_caption("Gestion des Points Cadeaux");
  dispose();
  charge();
}

void ptscado::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  ferme();
}

void ptscado::ferme() {
  // The caller reads this text as the chosen gift, so leaving without a choice must clear whatever
  // it held before.
  g.texte_travail.clear();
  unload();
}

void ptscado::dispose() {
  const bool carte = g.mode_appel == 19777;
  apply(kControlsPtscado);
  move(left(), top(), carte ? kLargeurCartePtscado : kLargeurPtscado, kHauteurPtscado);
  // 9000 - 1095 - 360 = 7545, the top of the button row, whichever buttons are in use.
  const int haut_boutons = kHauteurPtscado - 1095 - 360;
  if (carte) {
    // Counted from the right edge: button 1 goes to 15360 - 480 - 2190 = 12690 and button 2 to
    // 13785, one button width apart.
    for (int b : {1, 2})
      for (const auto& d : places_boutons::place(b, kLargeurCartePtscado - 480 - 1095 * (3 - b), haut_boutons))
        control(d.name, d.index).move(d.left, d.top, d.width, d.height);
    etape([&] { bouton_prog::affiche_bouton_prog(*this, "001:108:Fin"); });
    etape([&] { bouton_prog::affiche_bouton_prog(*this, "002:147:Corriger"); });
  } else {
    for (const auto& d : places_boutons::place(0, kLargeurPtscado - 480 - 1095, haut_boutons))
      control(d.name, d.index).move(d.left, d.top, d.width, d.height);
    etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  }
  for (ui::Control* c : {static_cast<ui::Control*>(&Frame1), static_cast<ui::Control*>(&Label13),
                         static_cast<ui::Control*>(&g1), static_cast<ui::Control*>(&Label17),
                         static_cast<ui::Control*>(&Label18), static_cast<ui::Control*>(&Label15),
                         static_cast<ui::Control*>(&Label16)})
    c->set_visible(carte);
  // These hints and lines explain the two clickable columns, which clic_g2() ignores unless the
  // mode is 0.
  if (g.mode_appel != 0)
    for (ui::Control* c : {static_cast<ui::Control*>(&Label6), static_cast<ui::Control*>(&Label7),
                           static_cast<ui::Control*>(&Line1), static_cast<ui::Control*>(&Line2)})
      c->set_visible(false);
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
}

// The order matters: the points caption is filled first because affiche_g2() reads the balance
// from it, the offers file is opened before the list is drawn, and the tick picture is loaded
// before affiche_carte() copies it.
void ptscado::charge() {
  enr_fiche fiche;
  etape([&] {
    fiche = GES_CLI::lit_fiche_client(g.rang_client_ticket);
    Label5.set_caption(txt::trim(fiche.nom));
    Label8.set_caption(std::to_string(g.rang_client_ticket));
    Label10.set_caption(txt::trim(lit_sous_champ(fiche.zone_compte, compte_fiche::premiere_visite)));
    Label15.set_caption(txt::trim(lit_sous_champ(fiche.zone_compte, compte_fiche::cumul_fidelite)));
    Label3.set_caption(txt::trim(lit_sous_champ(fiche.zone_compte, compte_fiche::points_client)));
  });
  etape([&] { Module7::ouvre_offres_fidelite(); });
  etape([&] { Picture7.set_picture(images::coche(true)); });
  etape([&] { affiche_carte(fiche.zone_longue); });
  etape([&] { affiche_g2(); });
}

void ptscado::affiche_carte(const std::string& zone_longue) {
  // The first character of the rules gives the number of rows on the card, held between 1 and 9 so
  // that the division below never meets zero.
  const int r = std::clamp(static_cast<int>(txt::val(txt::left(g.regles_fidelite, 1))), 1, kLignesCartePtscado - 1);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_cols(5);
  g1.set_rows(kLignesCartePtscado);
  g1.clear();
  for (int c = 0; c < 5; ++c) g1.set_col_width(c, static_cast<int>(std::lround(g1.width() / 5.0)));
  // The used rows share the grid's height and the others shrink to nothing: with 3 rows, (4140 -
  // 15) / 3 = 1375 each.
  for (int l = 0; l < kLignesCartePtscado; ++l) g1.set_row_height(l, l < r ? static_cast<int>(std::lround((g1.height() - 15) / static_cast<double>(r))) : 0);
  // The counter is stored as "#07#", so the digits are characters 2 and 3. The limit of 44 keeps
  // the last tick in row 8, inside the 10 rows of the grid.
  const int compte = std::clamp(static_cast<int>(txt::val(txt::mid(zone_longue, 2, 2))), 0, 44);
  Label18.set_caption(txt::zeros(compte, 2));
  // Ticks fill the card row by row, five to a row: with 7 passages, the whole of row 0 and the
  // first two cells of row 1.
  for (int b = 0; b < compte; ++b) {
    g1.set_cell_picture(b / 5, b % 5, Picture7.picture());
    g1.set_cell_picture_alignment(b / 5, b % 5, ui::flexAlignCenterCenter);
  }
}

void ptscado::affiche_g2() {
  recfile::File& offres = Module7::fichier_offres();
  // Record 1 of the offers file holds the number of offers, so offer k is read from record k + 1.
  // A file that is not open gives an empty list.
  const int32_t nombre = offres.is_open() ? enr_article::read(offres, 1).nb_fiches : 0;
  g2.set_fixed_rows(1);
  g2.set_fixed_cols(0);
  // Shrinking the grid and clearing it drops the rows of the previous display; the headings are
  // then written again, as charge() may run many times on the same form.
  g2.set_cols(10);
  g2.set_rows(2);
  g2.clear();
  for (int c = 0; c < 10; ++c) {
    g2.set_text_matrix(0, c, kColonnesPtscado[c].titre);
    g2.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g2.set_col_width(c, kColonnesPtscado[c].largeur);
    g2.set_col_alignment(c, kColonnesPtscado[c].alignement);
  }
  // The designation takes what the other columns leave. With g.mode_appel at 0 they use 280 + 1000
  // + 2000 + 1200 + 800 + 800 = 6080 of 10080, leaving 4000. In the other modes the voucher column
  // is left out of the sum, so the designation gets 4800 and pushes that column past the edge.
  int autres = 280;
  for (int c = 0; c <= (g.mode_appel != 0 ? 4 : 5); ++c)
    if (c != kColonneDesignationPtscado) autres += kColonnesPtscado[c].largeur;
  g2.set_col_width(kColonneDesignationPtscado, std::max(0, g2.width() - autres));

  const double points = txt::val(Label3.caption());
  const pic::Picture ticket = ressources().p11[54].picture();
  const pic::Picture bon = ressources().p11[45].picture();
  // Every offer shows: the grid grows past its 500 rows when the file holds more.
  g2.set_rows(kLignesListePtscado);
  int ligne = 0;
  for (int32_t k = 1; k <= nombre; ++k) {
    const enr_article offre = enr_article::read(offres, k + 1);
    // In this file `stock` holds the price in points, and an offer priced at 0 is not listed.
    if (offre.stock == 0) continue;
    if (++ligne >= g2.rows()) g2.set_rows(ligne + 1);
    g2.set_text_matrix(ligne, 0, formate_montant(offre.stock, "0"));
    g2.set_text_matrix(ligne, 1, txt::left(txt::pad_right(offre.reference, 15), 15));
    g2.set_text_matrix(ligne, 2, txt::rtrim(offre.designation));
    g2.set_text_matrix(ligne, 3, offre.prix_vente != 0 ? formate_montant(offre.prix_vente, g.format_montant) : "");
    // A balance equal to the price is enough. Rows without the "O" get no pictures, and clic_g2()
    // refuses them.
    if (points >= offre.stock) {
      g2.set_cell_picture(ligne, kColonneTicketPtscado, ticket);
      g2.set_cell_picture(ligne, kColonneBonPtscado, bon);
      g2.set_text_matrix(ligne, 7, "O");
      g2.set_text_matrix(ligne, kColonneAssezPtscado, "O");
    }
    // Skipped offers make row and offer numbers differ: if offer 2 costs 0, offer 3 stands in row
    // 2. The click handler therefore takes the number from here, not from the row.
    g2.set_text_matrix(ligne, kColonneOffrePtscado, std::to_string(k));
  }
}

// Takes `points` from the customer's record provided it holds at least `couverts`. The test uses
// the balance in the record handed to the callback, not the one on screen, so points spent
// elsewhere in the meantime are counted. Returning false from the callback leaves the record as it
// was and brings the message. The result is true only when the record was written, and the caller
// must not grant the gift otherwise.
bool ptscado::decompte_points(double points, double couverts) {
  const auto fait = GES_CLI::modifie_fiche_client(g.rang_client_ticket, [&](enr_fiche& f) {
    const double sur_fiche = points_fiche_ptscado(f);
    if (sur_fiche < couverts) return false;
    ecrit_points_ptscado(f, sur_fiche - points);
    return true;
  });
  if (fait == GES_CLI::Modification::inchangee) message_ptscado("Vous n'avez pas assez de points pour ce cadeau !");
  return fait == GES_CLI::Modification::ecrite;
}

// Turns an offer into a printed voucher. Offer n is read again from the file, the article behind
// it is looked up, then Module7::bon_contre_points() takes the points and creates the voucher
// together. Printing comes last and only for a voucher that was created.
void ptscado::envoi_cadeau_ticket(int32_t n, double cout) {
  if (n == 0 || !Module7::ouvre_offres_fidelite()) return;
  g.fiche_offre = enr_article::read(Module7::fichier_offres(), n + 1);
  const enr_article& offre = g.fiche_offre;
  // Padded to 15 characters to compare with the two special codes in their full stored width;
  // clic_g2() trims both sides instead.
  const std::string reference = txt::left(txt::pad_right(offre.reference, 15), 15);
  const bool gratuit = reference == Module7::code_article_gratuit;
  const bool achat = reference == Module7::code_bon_achat;
  double prix = 0;
  // The two special codes stand for no article, so they skip the search and keep a price of 0. For
  // the others, a missing article ends the operation here, before any points are touched.
  if (!gratuit && !achat) {
    const int32_t article = GES_ART::cherche_article_seul(reference);
    if (article <= 0 || !gesart::ouvre_fichier_articles()) {
      message_ptscado("cette référence d'article n'est plus disponible !");
      return;
    }
    g.fiche_article = enr_article::read(gesart::fichier_articles(), article + 1);
    prix = g.fiche_article.prix_vente;
  }
  // The points are taken first, under the card's lock, from what the file holds now.
  double reste = 0;
  std::string erreur;
  const auto fait = Module7::bon_contre_points(g.rang_client_ticket, offre, cout, prix, erreur, reste);
  if (fait == Module7::CadeauPoints::pas_assez) message_ptscado("Vous n'avez pas assez de points pour ce cadeau !");
  if (fait == Module7::CadeauPoints::bon_non_cree)
    message_ptscado("Le bon cadeau n'a pas pu être créé : " + erreur + ", les points sont rendus.");
  if (fait != Module7::CadeauPoints::cree) return;
  Module9::imprime_cadeau_fidelite();
}

void ptscado::clic_g2(int ligne, int colonne) {
  if (g.mode_appel != 0) return;
  // The mark dates from the last display, so this is a first filter; the balance is tested again
  // when the points are taken. The refusal redraws the list from the file.
  if (g2.text_matrix(ligne, kColonneAssezPtscado) != "O") {
    message_ptscado("Vous n'avez pas assez de points pour ce cadeau !");
    charge();
    return;
  }
  const std::string reference = txt::trim(g2.text_matrix(ligne, kColonneReferencePtscado));
  const std::string cout_texte = g2.text_matrix(ligne, kColonnePointsPtscado);
  const double cout = txt::val(cout_texte);
  const int32_t offre = static_cast<int32_t>(txt::val(g2.text_matrix(ligne, kColonneOffrePtscado)));
  if (colonne == kColonneBonPtscado) {
    const bool achat = reference == txt::trim(Module7::code_bon_achat);
    if (oui_ptscado(achat ? "ON|Confirmez la transformation des points en bon d'achat ?"
                          : "ON|Confirmez l'attribution du cadeau ?"))
      envoi_cadeau_ticket(offre, cout);
    charge();
    return;
  }
  // From here on the click was on the ticket column; other columns do nothing.
  if (colonne != kColonneTicketPtscado) return;
  // Only the free article and the "**Rem:" discounts can go straight to the ticket. For any other
  // reference the question stays empty, and the test below ends without a dialog or a deduction.
  std::string question;
  if (reference == txt::trim(Module7::code_article_gratuit))
    question = "ON|Confirmez l'attribution du cadeau et le décompte de " + cout_texte + " Points ?";
  else if (txt::left(reference, 6) == "**Rem:")
    question = "ON|Confirmez l'attribution de la remise de\r\n" + txt::trim(g2.text_matrix(ligne, kColonneDesignationPtscado)) +
               "\r\net le décompte de " + cout_texte + " Points ?";
  // The order of the three tests counts: the question is put only if there is one, and the points
  // are taken only after a Yes.
  if (question.empty() || !oui_ptscado(question) || !decompte_points(cout, cout)) {
    charge();
    return;
  }
  // The points are already gone at this stage, so the form closes at once with its answer: the
  // full 15-character reference for a discount, "##BG##" for the free article. Calling ferme()
  // here would erase it.
  g.texte_travail = txt::left(reference, 6) == "**Rem:" ? g2.text_matrix(ligne, kColonneReferencePtscado) : "##BG##";
  unload();
}

void ptscado::change_points() {
  if (!CAISSE::droit_ou_refus(8, "Modification des points de fidélité")) {
    message_ptscado("Vous n'êtes pas autorisé à modifier la fidélité !");
    return;
  }
  const std::string anciens = txt::trim(Label3.caption());
  message_ptscado("Entrez le nombre de points à la place de " + anciens +
                      ", une écriture sera faite dans le livre des evenements ?|" + anciens,
                  129);
  // Copied at once, since the later messages reuse g.msg_texte. An empty or cancelled entry leaves
  // quietly, while text that is not a number is reported.
  const std::string saisi = txt::trim(g.msg_texte);
  if ((g.msg_reponse != 6 && g.msg_reponse != 1) || saisi.empty()) return;
  const std::optional<double> lu = txt::nombre_saisi(saisi);
  if (!lu) {
    message_ptscado("Nombre de points incorrect : " + saisi);
    return;
  }
  // Both values go through the same whole-number format, so the question, the journal and the
  // record show the same figures.
  const std::string nouveaux = formate_montant(*lu, "0");
  const std::string avant = formate_montant(txt::val(anciens), "0");
  // g.msg_texte carries the question into the dialog and the answer back; anything but "OUI"
  // abandons the change.
  g.msg_texte = "Confirmez l'attribution de " + nouveaux + " Points à la place de " + avant + " Points ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  // The journal line is written before the record and keeps both balances and the name, for
  // instance "120>150" for a rise of 30 points.
  Modclclry::journalise_evenement("H2Change Pts fidelité " + avant + ">" + nouveaux + " " + txt::trim(Label5.caption()));
  GES_CLI::modifie_fiche_client(g.rang_client_ticket, [&](enr_fiche& f) {
    ecrit_points_ptscado(f, txt::val(nouveaux));
    return true;
  });
  charge();
}

void ptscado::corrige_zones_fidelite() {
  // Unlike change_points(), this reads the right directly, so it must journal the refusal itself.
  if (CAISSE::droit_utilisateur(8) != 1) {
    CAISSE::journalise_refus(8, "Correction des zones de fidélité");
    message_ptscado("Vous n'avez pas cette autorisation !");
    return;
  }
  if (!oui_ptscado("Attention vous allez modifier les zones de fidélité, confirmez ?")) return;
  // This reading serves to propose the current values. The write below works on the record passed
  // to its callback, so other fields changed while the questions were open are kept.
  const enr_fiche fiche = GES_CLI::lit_fiche_client(g.rang_client_ticket);
  const std::optional<double> cases =
      saisie_ptscado("Entrez le nb de cases de fidélité à cocher ?",
                     std::to_string(static_cast<int>(txt::val(txt::mid(fiche.zone_longue, 2, 2)))));
  // Two digits are stored, hence the limit of 99. A cancelled or out-of-range answer ends the
  // correction with nothing written.
  if (!cases || *cases < 0 || *cases > 99) return;
  const std::optional<double> cumul =
      saisie_ptscado("Entrez le montant cumulé sur lequel sera appliqué la remise ?",
                     formate_montant(txt::val(lit_sous_champ(fiche.zone_compte, compte_fiche::cumul_fidelite)),
                                     g.format_montant));
  if (!cumul || *cumul < 0 || *cumul > 100000) return;
  // Both written at once, only once both answers are in.
  GES_CLI::modifie_fiche_client(g.rang_client_ticket, [&](enr_fiche& f) {
    // Pads the zone to its 280 characters so that the counter's sub-field has its place even in a
    // record whose zone was empty or short.
    f.zone_longue = txt::pad_right(f.zone_longue, 280);
    // Decimals are dropped and the number is framed as affiche_carte() expects it: 7 becomes
    // "#07#".
    ecrit_sous_champ(f.zone_longue, longue_fiche::compteur_visites, "#" + txt::zeros(static_cast<long>(*cases), 2) + "#");
    ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite, formate_montant(*cumul, g.format_montant));
    return true;
  });
  charge();
}
