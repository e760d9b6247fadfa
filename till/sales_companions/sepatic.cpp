/*
 * Divides one ticket into sub-tickets, takes a payment for each, and writes the payments and the
 * sharing back when the cashier validates. load reads the ticket into r_, puts the saved sharing
 * on it and draws the screen. After that, clicks and buttons change r_ through the sous_tickets
 * functions, and affiche redraws the screen from r_. Two frames hold work in progress: a transfer
 * keeps its source line in ligne_choisie_ until an amount cell of g2 is clicked, and a payment is
 * prepared in cadre_ until valide_reglement passes it to the sub-ticket.
 */
#include "till/sales_companions/sepatic.h"

#include <cmath>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/users/CAISSE_images.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/journals/reglement_ticket.h"
#include "till/sale_entry/clav_num.h"

namespace {

using ui::ControlDef;
using ui::Kind;
namespace st = sous_tickets;
using etapes::etape;

constexpr ui::FontDef kSepaticTitre = {"Arial", 11.25, true};
constexpr ui::FontDef kSepaticTexte = {"Arial", 9.75, true};
constexpr ui::Style kSepaticValeur{.back = ui::colour_window, .alignment = ui::vbRightJustify, .border_style = 1};
constexpr ui::Style kSepaticLibelle{.transparent = true};
constexpr ui::Style kSepaticCache{.visible = false};
// For texts inside the two pop-up frames: they start hidden, and montre_transfert or
// montre_reglement brings them up with their frame.
constexpr ui::Style kSepaticConsigne{.visible = false, .transparent = true, .word_wrap = true};

// An entry's position equals its three leading digits, and other code counts on it:
// montre_transfert and montre_reglement pick an entry by button number, bouton receives the same
// number on a click, and cache_bouton_prog takes it as three digits, so 5 becomes "005".
constexpr const char* kSepaticBoutons[] = {"000:124:Valider", "001:129:Annuler", "002:129:Annuler",
                                           "003:133:Effacer", "004:156:Diviser", "005:124:Valider",
                                           "006:133:Effacer", "007:134:Solder",  "008:099:Détaillé"};
// The position is the kind of amount kept in genre_: 0 the whole line, 1 one unit, 2 a typed
// amount. montants_, montant_choix, cadre_choix and coche use the same index, so the order must
// match the one clic_g1 fills.
constexpr const char* kSepaticChoix[] = {" Montant Total", " Une unité", " Montant Spécifique"};

// Positions are in form coordinates, even for a control drawn inside a frame: article stands at
// 240, 480 and its Frame1 at 120, 120. The code that shows or hides a frame therefore names each
// control in it, and a control added to a frame here must be added there as well.
const std::vector<ControlDef>& table_sepatic() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> t = {
        {"Label1", 0, Kind::label, 120, 120, 1300, 375, " Ticket N°", kSepaticTitre, "", kSepaticLibelle},
        {"num_ticket", 0, Kind::label, 1440, 120, 1200, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"Label1", 1, Kind::label, 2760, 120, 600, 375, " du", kSepaticTitre, "", kSepaticLibelle},
        {"date_ticket", 0, Kind::label, 3360, 120, 1500, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"Label1", 2, Kind::label, 4980, 120, 1100, 375, " Montant", kSepaticTitre, "", kSepaticLibelle},
        {"montant_ticket", 0, Kind::label, 6120, 120, 1500, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"Label1", 3, Kind::label, 7740, 120, 1200, 375, " Table N°", kSepaticTitre, "", kSepaticLibelle},
        {"num_table", 0, Kind::label, 8940, 120, 700, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"Label1", 4, Kind::label, 9760, 120, 1200, 375, " Couverts", kSepaticTitre, "", kSepaticLibelle},
        {"nb_couverts", 0, Kind::label, 10960, 120, 700, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"g1", 0, Kind::grid, 120, 600, 6780, 6000},
        {"fleche", 0, Kind::image, 6960, 600, 420, 420, "", {}, "", {.stretch = true}},
        {"fleche", 1, Kind::image, 6960, 6180, 420, 420, "", {}, "", {.stretch = true}},
        {"g2", 0, Kind::grid, 7440, 600, 7320, 6000},
        {"fleche", 2, Kind::image, 14820, 600, 420, 420, "", {}, "", {.stretch = true}},
        {"fleche", 3, Kind::image, 14820, 6180, 420, 420, "", {}, "", {.stretch = true}},
        {"Label2", 0, Kind::label, 120, 6720, 1560, 375, " A diviser", kSepaticTexte, "", kSepaticLibelle},
        {"a_diviser", 0, Kind::label, 1680, 6720, 1500, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"Label2", 1, Kind::label, 3300, 6720, 1560, 375, " Déja divisé", kSepaticTexte, "", kSepaticLibelle},
        {"deja_divise", 0, Kind::label, 4860, 6720, 1500, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"Label2", 2, Kind::label, 120, 7140, 1560, 375, " Total Payé", kSepaticTexte, "", kSepaticLibelle},
        {"total_paye", 0, Kind::label, 1680, 7140, 1500, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"Label2", 3, Kind::label, 3300, 7140, 1560, 375, " Reste à payer", kSepaticTexte, "", kSepaticLibelle},
        {"reste_a_payer", 0, Kind::label, 4860, 7140, 1500, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"Label3", 0, Kind::label, 120, 7560, 5400, 375, "Nb de tickets et sous tickets imprimés  pour cette note",
         kSepaticTexte, "", kSepaticLibelle},
        {"nb_imprimes", 0, Kind::label, 5580, 7560, 800, 375, "", kSepaticTitre, "", kSepaticValeur},
        {"Frame3", 0, Kind::frame, 120, 7980, 9240, 2970},
        {"Label7", 0, Kind::label, 240, 8010, 4000, 255, "Détail de la répartition", kSepaticTexte, "", kSepaticLibelle},
        {"Label4", 0, Kind::label, 240, 8280, 1200, 270, "Division", kSepaticTexte, "", kSepaticLibelle},
        {"division", 0, Kind::label, 1440, 8280, 600, 270, "0", kSepaticTexte, "", kSepaticValeur},
        {"g8", 0, Kind::grid, 240, 8580, 7680, 2280},
        {"Frame1", 0, Kind::frame, 120, 120, 7080, 4200, "Transfert sur un sous-ticket", kSepaticTexte, "",
         kSepaticCache},
        {"article", 0, Kind::label, 240, 480, 6840, 375, "", kSepaticTitre, "", kSepaticConsigne},
        {"Label5", 0, Kind::label, 240, 3240, 5400, 735,
         "Choisissez le montant et cliquez sur le N° du sous-ticket dans la tableau de droite.", kSepaticTexte, "",
         kSepaticConsigne},
        // The payment frame lies over the sub-tickets grid, under the ticket's header row.
        {"Frame2", 0, Kind::frame, 7440, 600, 7800, 7440, "Mode de reglements", kSepaticTexte, "", kSepaticCache},
        {"Label6", 0, Kind::label, 7560, 900, 2400, 375, " Total à règler", kSepaticTitre, "", kSepaticConsigne},
        {"total_a_regler", 0, Kind::label, 10000, 900, 1800, 375, "", kSepaticTitre, "",
         {.visible = false, .back = ui::colour_window, .alignment = ui::vbRightJustify, .border_style = 1}},
        {"Label6", 1, Kind::label, 7560, 1320, 2400, 375, " A attribuer", kSepaticTitre, "", kSepaticConsigne},
        {"Label29", 0, Kind::label, 10000, 1320, 1800, 375, "", kSepaticTitre, "",
         {.visible = false, .back = ui::colour_window, .alignment = ui::vbRightJustify, .border_style = 1}},
        {"g3", 0, Kind::grid, 7500, 1800, 7680, 4820, "", {}, "", kSepaticCache},
        {"consigne", 0, Kind::label, 7560, 6720, 5000, 600,
         "Pour un règlement éclaté, cliquez sur le montant 'A attribuer', indiquez la somme et ensuite sur le mode "
         "de reglement choisi",
         {"Arial", 8.25}, "", kSepaticConsigne},
        {"consigne", 1, Kind::label, 7560, 7380, 5000, 375,
         "Pour un règlement unique cliquez sur le mode de reglement choisi.", {"Arial", 8.25}, "", kSepaticConsigne},
        {"siginter", 0, Kind::image, 6480, 4080, 2400, 2400, "", {}, "", kSepaticCache},
    };
    // Three choice rows, 720 apart and 600 high: their tops fall at 1020, 1740 and 2460. The last
    // one ends at 3060, just where button 2 begins.
    for (int k = 0; k < 3; ++k) {
      const int y = 1020 + k * 720;
      t.push_back({"cadre_choix", k, Kind::shape, 240, y, 6840, 600, "", {}, "", {.visible = false}});
      t.push_back({"Label24", k, Kind::label, 360, y + 120, 3000, 375, kSepaticChoix[k], kSepaticTitre, "",
                   kSepaticConsigne});
      t.push_back({"montant_choix", k, Kind::label, 3480, y + 120, 2000, 375, "", kSepaticTitre, "",
                   {.visible = false, .back = ui::colour_window, .alignment = ui::vbRightJustify, .border_style = 1}});
      t.push_back({"coche", k, Kind::image, 6360, y + 60, 480, 480, "", {}, "", {.visible = false, .stretch = true}});
    }
    // Screen: 0 Valider, 1 Annuler, 3 Effacer, 4 Diviser, 7 Solder; 2 in the transfer frame, 5 and 6
    // in the payment frame, 8 in the detail frame.
    const int places[9][2] = {{14040, 9840}, {12900, 9840}, {5880, 3060}, {11760, 9840}, {10620, 9840},
                              {12720, 6780}, {13920, 6780}, {9480, 9840}, {8040, 8580}};
    // places is indexed by button number, so its pairs must stay in the order of kSepaticBoutons.
    for (int i = 0; i < 9; ++i) bouton_prog::ajoute_place_bouton(t, i, places[i][0], places[i][1]);
    return t;
  }();
  return t;
}

// The controls of each frame, shown and hidden with it.
constexpr int kSepaticBoutonsTransfert[] = {2};
constexpr int kSepaticBoutonsReglement[] = {5, 6};

// Sets the widths from column 0 on, one per value given. A width of 0 makes a column that carries
// data without showing it, which the grids here use for families and element keys.
void pose_colonnes(ui::Grid& g, std::initializer_list<int> largeurs) {
  int c = 0;
  for (int l : largeurs) g.set_col_width(c++, l);
}

}  // namespace

sepatic::sepatic() : ui::Form("sepatic") {}

void sepatic::load() {
  set_caption("Séparation de règlements sur Ticket");
  apply(table_sepatic());
  choisi_ = 0;
  // Zero means "none" for these three, because grid rows and sub-tickets are counted from 1. The
  // click methods test for it before they act, so a value left over from an earlier showing would
  // let a click act on a line or sub-ticket nobody had picked.
  ligne_choisie_ = 0;
  sous_regle_ = 0;
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // A local copy, so the ticket reference read further down does not depend on what happens to the
  // shared global in the meantime.
  const std::string handed = g.titre_dialogue;
  for (const char* b : kSepaticBoutons) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // The buttons of the two frames are created with the others and then hidden until their frame
  // opens.
  for (int i : kSepaticBoutonsTransfert) bouton_prog::cache_bouton_prog(*this, txt::zeros(i, 3));
  for (int i : kSepaticBoutonsReglement) bouton_prog::cache_bouton_prog(*this, txt::zeros(i, 3));

  // Ticket-lines grid.
  g1.set_rows(15);
  g1.set_cols(11);
  g1.set_fixed_cols(0);
  g1.set_row_height(0, 300);
  // Columns 4 to 10 have no width; affiche_g1 keeps the family of the line in column 10.
  pose_colonnes(g1, {600, 1500, 1200, 1200, 0, 0, 0, 0, 0, 0, 0});
  // The label column takes the width left by the three others and 280 for the scroll bar: 6780 -
  // 280 - 600 - 1200 - 1200 = 3500 at the width given in the table.
  g1.set_col_width(1, g1.width() - 280 - 600 - 1200 - 1200);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  g1.set_col_alignment(1, ui::flexAlignLeftCenter);
  g1.set_col_alignment(2, ui::flexAlignRightCenter);
  g1.set_col_alignment(3, ui::flexAlignRightCenter);
  // Sub-tickets grid.
  g2.set_rows(st::nb_sous_tickets + 1);
  g2.set_cols(20);
  g2.set_fixed_cols(1);
  g2.set_row_height(0, 450);
  // The column numbers are the commands clic_g2 tests: 1 amount, 2 and 3 payment, 4 label, 6
  // print, 7 erase. Moving a column means changing clic_g2 and affiche_g2 too. Columns 8 to 19 are
  // hidden.
  pose_colonnes(g2, {500, 1200, 1000, 1200, 2185, 15, 600, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The label column takes what is left beside the vertical scroll bar.
  g2.set_col_width(4, g2.width() - 280 - 500 - 1200 - 1000 - 1200 - 15 - 600 - 600 - 400);
  for (int c = 0; c < 8; ++c) g2.set_col_alignment(c, c == 4 ? ui::flexAlignLeftCenter : ui::flexAlignRightCenter);
  g2.set_col_alignment(0, ui::flexAlignCenterCenter);
  const char* titres2[] = {"N°", "Montant", "Regl", "Montant", "Libellé", "", "Impr", "Corr"};
  for (int c = 0; c < 8; ++c) g2.set_text_matrix(0, c, titres2[c]);
  for (int i = 1; i <= st::nb_sous_tickets; ++i) g2.set_text_matrix(i, 0, std::to_string(i));
  // Payment modes grid: picture, code and amount of modes 1-6 on the left, 7-12 on the right.
  g3.set_rows(6);
  g3.set_cols(6);
  g3.set_fixed_rows(0);
  g3.set_fixed_cols(0);
  pose_colonnes(g3, {1620, 900, 1315, 1620, 900, 1315});
  for (int c : {0, 1, 3, 4}) g3.set_col_alignment(c, ui::flexAlignCenterCenter);
  for (int c : {2, 5}) g3.set_col_alignment(c, ui::flexAlignRightCenter);
  for (int rang = 0; rang < 6; ++rang) g3.set_row_height(rang, 780);
  codes_ = st::codes_modes();
  for (int m = 0; m < st::nb_modes; ++m) {
    // Mode m is counted from 0: m = 8 goes to row 2 of the right half, picture in column 3, code
    // in column 4, amount in column 5. affiche_cadre_reglement uses the same layout and clic_g3
    // reverses it, so the three must change together.
    const int rang = m % 6, col = m < 6 ? 0 : 3;
    g3.set_text_matrix(rang, col + 1, codes_[m]);
    etape([&] {
      // A missing mode picture leaves its cell empty: the code beside it still names the mode.
      pic::Picture p;
      if (p.load(recfile::resolve(fichier_donnees("mr_regl_" + txt::zeros(m, 2) + ".gif"))))
        g3.set_cell_picture(rang, col, p);
    });
  }
  g8.set_rows(2);
  g8.set_cols(8);
  g8.set_fixed_cols(0);
  pose_colonnes(g8, {g8.width() - 280 - 600 - 1200, 1200, 600, 0, 0, 0, 0, 0});
  g8.set_text_matrix(0, 0, "Lignes");
  g8.set_text_matrix(0, 1, "Montant");
  g8.set_col_alignment(1, ui::flexAlignRightCenter);
  // Even arrows scroll up and odd ones down; 0 and 1 belong to g1, 2 and 3 to g2. The on_click
  // handler below relies on this numbering.
  for (int k = 0; k < 4; ++k)
    etape([&] { fleche[k].set_picture(images::image_ressource(k % 2 == 0 ? "fll(1)" : "fll(0)")); });

  // The ticket, then its saved sharing.
  r_ = st::lit_ticket(txt::left(handed, 10), txt::mid(handed, 12));
  // The order matters: the saved sharing is loaded into the ticket just read, the balance is
  // checked on the two together, and affiche then shows the result.
  etape([&] { st::charge(r_, st::cherche_storage(r_.date, r_.numero)); });
  st::verifie_solde(r_);
  affiche();

  // The handlers are attached last, once r_ and codes_ are filled, as the click methods work on
  // them directly.
  g1.on_click = [this] { clic_g1(); };
  g2.on_click = [this] { clic_g2(); };
  g3.on_click = [this] { clic_g3(); };
  g8.on_dbl_click = [this] { dbl_clic_g8(); };
  Label24.on_click = [this](int k) { choix_montant(k); };
  Label29.on_click = [this] { saisit_a_attribuer(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  fleche.on_click = [this](int k) {
    if (k < 2) defile(g1, k == 1, 180);
    else defile(g2, k == 3, 20);
  };
  // A drop onto the detail frame puts it away (with what stands in it).
  Frame3.on_drag_drop = [this](ui::Control&, int, int) {
    // The detail controls are hidden one by one with their frame, and so is button 8, which stands
    // among them. remplit_detail goes on filling g8 unseen.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame3, &Label7, &Label4, &division, &g8})
      c->set_visible(false);
    bouton_prog::cache_bouton_prog(*this, "008");
  };
}

// A ticket marked as credit is not divided: the message is shown and the form closes at once. This
// is done on activation, after load has finished building the screen.
void sepatic::activate() {
  if (!r_.credit) return;
  boite_message::message(st::texte_credit);
  unload();
}

// Asks a yes/no question; reply 6 is yes. The answer comes back in the shared g.msg_reponse, so it
// must be read before another box is opened.
bool sepatic::oui(const std::string& question) {
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

// ---- Showing the sharing --------------------------------------------------------------------

void sepatic::affiche() {
  num_ticket.set_caption(r_.numero);
  date_ticket.set_caption(r_.date);
  montant_ticket.set_caption(r_.total);
  num_table.set_caption(r_.table);
  nb_couverts.set_caption(r_.couverts);
  affiche_g1();
  affiche_g2();
  a_diviser.set_caption(r_.a_diviser);
  deja_divise.set_caption(r_.deja_divise);
  total_paye.set_caption(r_.total_paye);
  reste_a_payer.set_caption(r_.reste_a_payer);
  nb_imprimes.set_caption(std::to_string(r_.impressions));
  // The detail follows the sub-ticket last clicked in g2; with choisi_ at 0 it shows "0" and an
  // empty grid.
  division.set_caption(std::to_string(choisi_));
  remplit_detail();
}

void sepatic::affiche_g1() {
  const int lignes = static_cast<int>(r_.lignes.size());
  // The ticket's lines and the title row, at least 15 rows in all.
  g1.set_rows(std::max(lignes + 1, 15));
  const char* titres[] = {"Nb", "Libellé", "Montant TTC", "Reste"};
  for (int c = 0; c < 4; ++c) g1.set_text_matrix(0, c, titres[c]);
  for (int i = 1; i < g1.rows(); ++i) {
    // Grid row i shows r_.lignes[i - 1], as row 0 holds the titles. Rows past the last line get an
    // empty line, which also wipes any text they held before.
    const st::LigneTicket l = i <= lignes ? r_.lignes[i - 1] : st::LigneTicket{};
    g1.set_text_matrix(i, 0, l.quantite);
    g1.set_text_matrix(i, 1, l.libelle);
    g1.set_text_matrix(i, 2, l.montant);
    g1.set_text_matrix(i, 3, l.reste);
    g1.set_text_matrix(i, 10, l.famille);
  }
}

void sepatic::affiche_g2() {
  for (int i = 1; i <= st::nb_sous_tickets; ++i) {
    // Unlike the ticket's lines, r_.sous is indexed by the sub-ticket number itself, from 1, so
    // row and index are equal.
    const st::SousTicket& s = r_.sous[i];
    g2.set_text_matrix(i, 1, s.montant);
    g2.set_text_matrix(i, 3, s.paye);
    g2.set_text_matrix(i, 4, s.libelle);
    g2.set_text_matrix(i, 10, s.lignes);
    g2.set_text_matrix(i, 11, s.reglements);
    const bool montant = txt::val(s.montant) != 0;
    // The print and erase icons appear only with a non-zero amount, the same test clic_g2 makes
    // before acting on them. An empty picture is set otherwise, so that a sub-ticket just emptied
    // loses its icons.
    g2.set_cell_picture(i, 6, montant ? images::icone_bouton(99) : pic::Picture());
    g2.set_cell_picture(i, 7, montant ? images::icone_bouton(133) : pic::Picture());
    // A negative result means there is no payment icon to show, and the cell is cleared.
    const int icone = st::icone_reglement(s.reglements);
    g2.set_cell_picture(i, 2, icone < 0 ? pic::Picture() : images::icone_bouton(icone));
  }
}

void sepatic::remplit_detail() {
  const std::vector<st::LigneDetail> d = choisi_ > 0 ? st::detail(r_, choisi_) : std::vector<st::LigneDetail>{};
  // As many rows as the sub-ticket holds shares.
  g8.clear();
  // One title row and at least one row under it, even when there is nothing to list: 0 shares give
  // 2 rows, 4 shares give 5.
  g8.set_rows(std::max<int>(1, static_cast<int>(d.size())) + 1);
  g8.set_text_matrix(0, 0, "Lignes");
  g8.set_text_matrix(0, 1, "Montant");
  for (size_t k = 0; k < d.size(); ++k) {
    const int rang = static_cast<int>(k) + 1;
    g8.set_text_matrix(rang, 0, d[k].libelle);
    g8.set_text_matrix(rang, 1, st::formate(d[k].montant));
    g8.set_text_matrix(rang, 6, d[k].famille);
    // Hidden column 7 holds the key by which dbl_clic_g8 takes this share back out of the
    // sub-ticket.
    g8.set_text_matrix(rang, 7, d[k].element);
  }
}

// ---- Transfers --------------------------------------------------------------------------------

void sepatic::montre_transfert(bool visible) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame1, &article, &Label5}) {
    c->set_visible(visible);
    if (visible) c->zorder(0);
  }
  for (int k = 0; k < 3; ++k)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cadre_choix[k], &Label24[k], &montant_choix[k], &coche[k]}) {
      c->set_visible(visible);
      if (visible) c->zorder(0);
    }
  if (visible) etape([&] { bouton_prog::affiche_bouton_prog(*this, kSepaticBoutons[2]); });
  else bouton_prog::cache_bouton_prog(*this, "002");
}

void sepatic::clic_g1() {
  const int rang = g1.row();
  // Leaves out the title row and the blank rows that fill the grid up to 15.
  if (rang < 1 || rang > static_cast<int>(r_.lignes.size())) return;
  const st::LigneTicket& l = r_.lignes[rang - 1];
  // A line without a label, or with nothing left to share, cannot start a transfer.
  if (txt::trim(l.libelle).empty() || txt::val(l.reste) == 0) return;
  // From here a transfer is pending: the next click on an amount cell of g2 receives it, unless
  // button 2 cancels it first.
  ligne_choisie_ = rang;
  // The three amounts in genre_ order. The third stays empty until one is typed, and one unit is
  // proposed first.
  montants_ = {st::montant_ligne(r_, rang), st::une_unite(r_, rang), ""};
  genre_ = 1;
  article.set_caption(l.libelle);
  affiche_choix();
  montre_transfert(true);
}

// Selects one of the three amounts. Kind 2 opens the numeric pad, which takes its starting text
// and returns its entry through g.msg_texte. An empty return keeps the former amount; another
// entry goes through st::montant_specifique with the one-unit amount as its second argument.
void sepatic::choix_montant(int genre) {
  if (genre < 0 || genre > 2 || ligne_choisie_ == 0) return;
  genre_ = genre;
  if (genre == 2) {
    g.msg_texte = "|" + montants_[2];
    g.texte_travail.clear();
    ui::the<clav_num>().show_modal();
    montants_[2] =
        g.msg_texte.empty() ? montants_[2] : st::montant_specifique(txt::valeur_saisie(g.msg_texte), montants_[1]);
  }
  affiche_choix();
}

void sepatic::affiche_choix() {
  for (int k = 0; k < 3; ++k) {
    montant_choix[k].set_caption(montants_[k]);
    // The kind in use is marked twice, by a thick border and by a tick; the other rows have both
    // reset, so only one looks chosen.
    cadre_choix[k].set_border_width(k == genre_ ? 3 : 1);
    const int k2 = k;
    etape([&] { coche[k2].set_picture(k2 == genre_ ? images::icone_bouton(128) : pic::Picture()); });
  }
}

void sepatic::clic_g2() {
  const int rang = g2.row(), col = g2.col();
  if (rang < 1 || rang > st::nb_sous_tickets) return;
  // A click in any column first makes this sub-ticket the current one, so the detail and button 8
  // follow it even if no action comes after.
  choisi_ = rang;
  division.set_caption(std::to_string(choisi_));
  remplit_detail();
  const st::SousTicket& s = r_.sous[rang];
  const bool montant = txt::val(s.montant) != 0;
  // Row commands by column. Those on columns 2, 3, 6 and 7 need a non-zero amount; the label only
  // needs an amount that is not blank, and column 1 needs a pending transfer instead.
  if (col == 7 && montant) {
    if (!oui("ON|Confirmez l'effacement de la ligne ?")) return;
    st::vide_sous_ticket(r_, rang);
    affiche();
  } else if (col == 6 && montant) {
    if (oui("ON|Confirmez l'impression du ticket divisé ?")) imprime(rang, txt::trim(s.libelle));
  } else if (col == 4 && !txt::trim(s.montant).empty()) {
    boite_message::message("Entrez le libellé ?|" + txt::trim(s.libelle), 129);
    if (g.msg_reponse == 6) {
      // A label longer than a journal text could not go whole into a saved piece.
      const std::string libelle = txt::left(txt::trim(g.msg_texte), 40);
      // An empty answer means the label is accepted; otherwise it is the message to show. A
      // refused or empty entry leaves the former label in place.
      const std::string refus = st::libelle_refuse(libelle);
      if (!refus.empty()) boite_message::message(refus);
      else if (!libelle.empty()) r_.sous[rang].libelle = libelle;
      affiche();
    }
  } else if (col == 1 && ligne_choisie_ > 0) {
    const std::string montant_transfert = montants_[genre_];
    // With "Montant Spécifique" chosen but nothing typed yet, the click does nothing and the
    // transfer stays open, so the amount can still be entered.
    if (txt::trim(montant_transfert).empty()) return;
    st::transfere(r_, ligne_choisie_, rang, montant_transfert);
    // Ends the pending transfer. Left set, the line would be transferred again by the next click
    // in column 1.
    ligne_choisie_ = 0;
    montre_transfert(false);
    affiche();
  } else if ((col == 2 || col == 3) && montant) {
    ouvre_reglement(rang);
  }
}

// Takes one share out of the current sub-ticket. The filler row of an empty detail has no key and
// is ignored.
void sepatic::dbl_clic_g8() {
  const std::string element = g8.text_matrix(g8.row(), 7);
  if (choisi_ == 0 || txt::trim(element).empty()) return;
  st::retire_element(r_, choisi_, element);
  affiche();
}

// Moves by ten rows. Going down stops once the top row has reached limite, and the target is
// capped at the last row: in a 15-row grid the top goes 1, 11, 14. Going up from row 10 or less
// returns to row 1, just under the titles: 14, 4, 1.
void sepatic::defile(ui::Grid& grille, bool bas, int limite) {
  const int haut = grille.top_row();
  if (bas) {
    if (haut < limite) grille.set_top_row(std::min(haut + 10, std::max(1, grille.rows() - 1)));
  } else {
    grille.set_top_row(haut <= 10 ? 1 : haut - 10);
  }
}

// ---- Payment frame ----------------------------------------------------------------------------

void sepatic::montre_reglement(bool visible) {
  // The frame's back is the window's: the grid and its arrows under it would show through.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g2, &fleche[2], &fleche[3]}) c->set_visible(!visible);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame2, &Label6[0], &Label6[1], &total_a_regler,
                                                             &Label29, &g3, &consigne[0], &consigne[1]}) {
    c->set_visible(visible);
    if (visible) c->zorder(0);
  }
  for (int i : kSepaticBoutonsReglement) {
    if (visible) etape([&] { bouton_prog::affiche_bouton_prog(*this, kSepaticBoutons[i]); });
    else bouton_prog::cache_bouton_prog(*this, txt::zeros(i, 3));
  }
}

// Prepares cadre_ from the sub-ticket and opens the frame. Entries and mode clicks then work on
// cadre_; the sub-ticket is handed over again only in valide_reglement. sous_regle_ tells which
// one is being paid, and 0 means the frame is closed.
void sepatic::ouvre_reglement(int sous) {
  sous_regle_ = sous;
  cadre_ = st::ouvre_cadre(codes_, r_.sous[sous]);
  affiche_cadre_reglement();
  montre_reglement(true);
}

void sepatic::affiche_cadre_reglement() {
  total_a_regler.set_caption(cadre_.total);
  Label29.set_caption(cadre_.a_attribuer);
  // Mode 7 is written in row 1, column 5.
  for (int m = 0; m < st::nb_modes; ++m) g3.set_text_matrix(m % 6, m < 6 ? 2 : 5, cadre_.montants[m]);
}

void sepatic::clic_g3() {
  if (sous_regle_ == 0) return;
  // Turns the cell back into a mode from 0 to 11; any of a mode's three columns will do. Row 2,
  // column 4 gives 2 + 6 = 8.
  const int mode = g3.row() + (g3.col() >= 3 ? 6 : 0);
  if (!st::mode_defini(cadre_, mode)) {
    boite_message::message("Ce mode de règlement n'est pas défini : il ne peut pas recevoir de montant.");
    return;
  }
  st::clic_mode(cadre_, mode);
  affiche_cadre_reglement();
}

void sepatic::saisit_a_attribuer() {
  if (sous_regle_ == 0) return;
  g.msg_texte = "Montant à attribuer|";
  g.texte_travail.clear();
  ui::the<clav_num>().show_modal();
  // An empty return from the pad leaves the amount to assign as it was.
  if (!g.msg_texte.empty()) st::saisit_a_attribuer(cadre_, txt::valeur_saisie(g.msg_texte));
  affiche_cadre_reglement();
}

void sepatic::valide_reglement() {
  if (sous_regle_ == 0) return;
  // When the amounts are refused the frame stays open with its entries, so they can be corrected.
  if (!st::valide(cadre_, r_.sous[sous_regle_])) {
    boite_message::message(st::texte_somme_entiere);
    return;
  }
  // Marks the frame as closed before the screen is redrawn; the balance is then checked again with
  // the new payment, and affiche shows the totals that result.
  sous_regle_ = 0;
  montre_reglement(false);
  st::verifie_solde(r_);
  affiche();
}

// ---- Buttons ----------------------------------------------------------------------------------

void sepatic::bouton(int i) {
  switch (i) {
    case 0:
      enregistre_et_quitte();
      break;
    case 1:
      if (oui("ON|Sortir sans enregistrer les modifications ?")) unload();
      break;
    case 2:
      // Forgetting the line matters as much as hiding the frame: otherwise an amount cell clicked
      // later would still receive it.
      ligne_choisie_ = 0;
      montre_transfert(false);
      break;
    case 3:
      if (!oui("ON|Confirmez a remise à zéro de la répartition, le détail sera perdu ?")) return;
      st::vide_repartition(r_);
      affiche();
      break;
    case 4: {
      boite_message::message("ON|Entrez le Nombre de personnes pour diviser le ticket, la répartition actuelle sera perdue !|2",
                             10129);
      // The number typed counts only with reply 6; any other reply passes an empty text to
      // st::divise.
      const std::string personnes = g.msg_reponse == 6 ? g.msg_texte : "";
      if (st::divise(r_, personnes) == st::Division::trop) boite_message::message(st::texte_division_trop);
      affiche();
      break;
    }
    case 5:
      valide_reglement();
      break;
    case 6:
      st::efface(cadre_);
      affiche_cadre_reglement();
      break;
    case 7: {
      if (!oui("ON|Confirmez le solde des articles restant sur un ticket ?")) return;
      // Returns the sub-ticket that took the remaining articles, or 0 when none could, in which
      // case the maximum message is shown. The grid's current row moves to it, but choisi_ is not
      // changed here, so the detail stays on the sub-ticket clicked before.
      const int rang = st::solde(r_);
      if (rang == 0) boite_message::message(st::texte_maximum);
      else g2.set_row(rang);
      affiche();
      break;
    }
    case 8:
      // An empty label is what sets this print apart from the one of column 6, which passes the
      // sub-ticket's own label.
      if (choisi_ > 0 && oui("ON|Confirmez l'impression du ticket détaillé ?")) imprime(choisi_, "");
      break;
    default:
      break;
  }
}

// Prints one sub-ticket and shows the message returned on failure. The print counter is read again
// from r_ in both cases, without redrawing the grids.
void sepatic::imprime(int sous, const std::string& libelle) {
  std::string erreur;
  if (!st::imprime_sous_ticket(r_, sous, libelle, erreur)) boite_message::message(erreur);
  nb_imprimes.set_caption(std::to_string(r_.impressions));
}

// Writes the payments into the ticket, saves the sharing if that was accepted, reports the outcome
// and closes. The form stays open in one case only: there was no payment to write and the sharing
// could not be saved, so a second try repeats nothing.
void sepatic::enregistre_et_quitte() {
  std::string erreur;
  bool droit = true;
  // Right 3 of the user is needed unless the code of the total line begins with "XXX". The result
  // is only passed on here; st::valide_le_reglement gives the verdict, with Ecriture::interdite
  // among its outcomes.
  if (txt::left(r_.ligne_total.code, 3) != "XXX" && CAISSE::droit_utilisateur(3) == 0) droit = false;
  // The sharing is saved once the ticket holds its payments: a refused write-back leaves the
  // store as the last accepted one saved it, with no payment the ticket does not carry.
  const st::Ecriture ecriture = st::valide_le_reglement(r_, droit, erreur);
  // Three outcomes let the sharing be saved: payment written, payment left incomplete, and no
  // payment at all. After the others the store is not touched and the form closes on its message.
  const bool acceptee = ecriture == st::Ecriture::ecrite || ecriture == st::Ecriture::en_attente ||
                        ecriture == st::Ecriture::sans_reglement;
  std::string erreur_store;
  if (acceptee && !st::ecrit_storage(r_, erreur_store)) {
    if (ecriture == st::Ecriture::sans_reglement) {
      // Nothing was written back: the cashier can try again or leave with "Annuler".
      boite_message::message("La répartition n'a pas pu être enregistrée : " + erreur_store);
      return;
    }
    // The payment is already in the ticket, so the form does not stay open for another try; the
    // message says which half was kept, and the closing goes on below.
    boite_message::message("Le règlement est écrit dans le ticket mais la répartition n'a pas pu être enregistrée : " +
                           erreur_store);
  }
  switch (ecriture) {
    case st::Ecriture::trop_paye:
      boite_message::message(st::texte_trop_paye);
      break;
    case st::Ecriture::en_attente:
      boite_message::message(st::texte_incomplet);
      break;
    case st::Ecriture::cloturee:
      boite_message::message(reglement_ticket::texte_date_cloturee);
      break;
    case st::Ecriture::interdite:
      CAISSE::affiche_signe_interdit(*this);
      boite_message::message("Vous n'avez pas le droit de modifier le règlement de ce ticket.");
      // The sign stays up while the message is shown and is taken away once it is answered.
      siginter.set_visible(false);
      break;
    case st::Ecriture::echec:
      boite_message::message("Le règlement du ticket n'a pas pu être écrit : " + erreur);
      break;
    case st::Ecriture::ecrite:
    case st::Ecriture::sans_reglement:
      break;
  }
  unload();
}
