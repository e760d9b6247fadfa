/*
 * Shows the lines of an inventory file in a grid, lets the counts and purchase prices be changed,
 * and carries them to the article cards. The same screen serves as a stock valuation when
 * g.rg_mode_inventaire asks for it, with other columns and fewer buttons. load() reads its mode,
 * order and date from g, lays out the columns, fills them from the file and then sums them by
 * family. Typed changes stay in the grid until sauve_tableau() writes them back at closing, each
 * row finding its record through the hidden col_cle. valide_inventaire() works from the grid too,
 * and ends by the same closing.
 */
#include "settings/stock/form19.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/mod_infobiul.h"
#include "common/maintenance/Module5.h"
#include "common/maintenance/reparations_expert.h"
#include "common/session/CAISSE_session.h"
#include "common/session/ecran_absent.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "platform/ui/pointers.h"
#include "settings/commun/quarn100.h"
#include "settings/stock/grille_stock.h"
#include "settings/stock/importstk.h"
#include "settings/stock/inventaire.h"

namespace {

using ui::Kind;

constexpr ui::Colour kFondQuantiteForm19 = 12640511;
constexpr ui::Colour kFondTotalForm19 = 8438015;
// A quantity above this asks for a second confirmation; 10000 itself does not.
constexpr double kQuantiteImportanteForm19 = 10000;
constexpr int kLargeurFamilleForm19 = 900;
constexpr int kMargeDefilementForm19 = 700;

constexpr ui::FontDef kTitreForm19{"Arial", 12, true};
constexpr ui::FontDef kTexteForm19{"Arial", 9, true};
constexpr ui::Style kCacheForm19{.visible = false};
constexpr ui::Style kPanneauForm19{.visible = false, .back = 16777215, .border_style = 1};
constexpr ui::Style kTexteLongForm19{.transparent = true, .word_wrap = true};

// The bar from left to right: Détail, Aide or Simul, Imprime, Export, Import, RAZ, Effacer,
// Valider, Fin; then Valider and Annuler of the validation frame and Fin of the recap frame.
constexpr int kBarreForm19[] = {11, 0, 2, 3, 5, 7, 6, 4, 1};
// Must stay at 9000 or more: the constructor tells the bar from the members of the frames by that
// height.
constexpr int kHautBarreForm19 = 9540;

const std::vector<ui::ControlDef>& table_form19() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 150, 150, 15060, 9180},
        {"Label8", 0, Kind::label, 240, 9480, 4500, 255, "Cliquez sur la zone et lisez le code-barre.", kTexteForm19,
         "", {.transparent = true}},
        {"Text1", 0, Kind::text_box, 240, 9810, 4500, 420, "", {"Arial", 12, true}},
        {"label_tva", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheForm19},
        {"Frame1", 0, Kind::frame, 0, 0, 10800, 8100, "", {}, "", kPanneauForm19},
        {"Label4", 0, Kind::label, 300, 150, 10200, 375, "Validation de l'Inventaire dans les fiches Articles",
         kTitreForm19, "", {.transparent = true}},
        {"Image1", 0, Kind::image, 300, 750, 1500, 1500, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 2100, 750, 8400, 855,
         "Vérifiez bien les options ci-dessous, une fois la validation de l'inventaire effectuée, les données de vos "
         "fiches articles seront modifiées avec les valeurs présentes dans le tableau d'inventaire.",
         kTexteForm19, "", kTexteLongForm19},
        {"Label2", 0, Kind::label, 2100, 1680, 8400, 645,
         "Attention, faites toujours une sauvegarde avant d'utiliser cette option, vos fiches articles seront "
         "modifiées définitivement avec les données du tableau.",
         kTexteForm19, "", kTexteLongForm19},
        {"Label3", 0, Kind::label, 2100, 2400, 8400, 645,
         "Attention, Cette option peut être trés longue si vous avez de nombreux produits, vous devez laisser la "
         "procédure aller jusqu'à la fin, n'eteignez pas votre ordinateur.",
         kTexteForm19, "", kTexteLongForm19},
        {"Label7", 0, Kind::label, 2100, 3120, 8400, 645,
         "Une fois votre inevntaire transféré dans les fiches articles, un recalcul des stocks sera effectué pour "
         "ajuster le stock réel avec les entrées/sorties effectuées aprés la date d'inventaire.",
         kTexteForm19, "", kTexteLongForm19},
        {"Label5", 0, Kind::label, 300, 3960, 2400, 300, " Date d'inventaire", kTitreForm19, "", {.transparent = true}},
        {"Label6", 0, Kind::label, 2850, 3960, 2400, 300, "", kTitreForm19, "", {.transparent = true}},
        {"Checkv", 0, Kind::check_box, 0, 0, 0, 0, "", {}, "", kCacheForm19},
        {"Checkv", 1, Kind::check_box, 0, 0, 0, 0, "", {}, "", kCacheForm19},
        {"oui", 0, Kind::image, 300, 4560, 495, 495},
        {"Label9", 0, Kind::label, 1830, 4500, 8700, 855,
         "Remet a zero la quantité en stock de toutes les fiches articles à la date de validation de l'inventaire. Si "
         "vous ne cochez pas cette case, seules les fiches présentes dans le tableau seront modifiées avec la quantité "
         "à l'inventaire.",
         kTexteForm19, "", kTexteLongForm19},
        {"oui", 1, Kind::image, 300, 5550, 495, 495},
        {"Label9", 1, Kind::label, 1830, 5490, 8700, 645,
         "Le prix d'achat de la fiche article sera remplacé par le prix d'achat du tableau d'inventaire, si non le "
         "prix d'achat n'est pas modifié sur la fiche article.",
         kTexteForm19, "", kTexteLongForm19},
        {"Frame2", 0, Kind::frame, 0, 0, 13800, 8700, "", {}, "", kPanneauForm19},
        {"Label11", 0, Kind::label, 300, 150, 6000, 375, "Détail par familles", kTitreForm19, "", {.transparent = true}},
        {"g2", 0, Kind::grid, 300, 630, 13200, 6570},
    };
    // Slot k holds button kBarreForm19[k]: Détail, button 11, is first at 4950 and Fin, button 1,
    // last at 14070.
    for (int k = 0; k < 9; ++k) bouton_prog::ajoute_place_bouton(v, kBarreForm19[k], 4950 + k * 1140, kHautBarreForm19);
    bouton_prog::ajoute_place_bouton(v, 9, 8265, 6720);
    bouton_prog::ajoute_place_bouton(v, 10, 9405, 6720);
    bouton_prog::ajoute_place_bouton(v, 13, 12405, 7395);
    return v;
  }();
  return t;
}

std::string montant(double x) { return money::text(x, CAISSE::decimales_format(g.format_montant)); }
std::string quantite_texte(double x) { return money::text(x, 2); }
// A stored price in the amount format, with the further decimals it holds (up to 6): the recap
// and the write-back read the cell, so a price of 1.2345 stays 1.2345.
std::string prix_texte(double x) {
  // Tries the decimals of the amount format first, then one more each time, until rounding no
  // longer changes the price. With a format of two decimals, 1.5 gives "1.50" and 1.2345 stops at
  // four. The tolerance absorbs the binary error of the double.
  for (int d = CAISSE::decimales_format(g.format_montant); d < 6; ++d)
    if (std::fabs(money::round(x, d) - x) < 1e-9) return money::text(x, d);
  return money::text(x, 6);
}
double nombre(const std::string& cellule) { return txt::val(txt::trim(cellule)); }

// The typed answer of the message box with "Annuler" and "Valider", capitals: nothing when
// cancelled.
std::optional<std::string> demande(const std::string& texte) {
  boite_message::message(texte, 1129);
  // A cancelled box gives nullopt, while a box validated without text gives an empty string;
  // nombre_tape() turns the latter into nothing as well.
  if (g.msg_reponse != 6) return std::nullopt;
  return txt::trim(g.msg_texte);
}

bool confirme(const std::string& texte) {
  boite_message::message(texte, 4);
  return g.msg_reponse == 6;
}

bool double_confirmation(const std::string& texte) {
  // g.msg_texte carries the question in and the answer out. Only the exact text "OUI" confirms, so
  // a question left unanswered in it counts as a refusal.
  g.msg_texte = texte;
  ui::the<doubleoui>().show_modal();
  return g.msg_texte == "OUI";
}

// A typed price or quantity: its number, or nothing (told when it is not a number).
std::optional<double> nombre_tape(const std::string& reponse) {
  if (reponse.empty()) return std::nullopt;
  const std::optional<double> v = txt::nombre_saisi(reponse);
  if (!v) boite_message::message("« " + reponse + " » n'est pas un nombre : rien n'a été changé.");
  // Zero is a valid count; a negative number gives nothing, and the cell keeps its value.
  if (!v || *v < 0) return std::nullopt;
  return v;
}

// Cut or padded to 15 characters, so that "ABC" typed at the barcode field equals "ABC" stored
// with trailing blanks.
std::string reference_15(const std::string& r) { return txt::pad_right(txt::left(r, 15), 15); }

}  // namespace

form19::form19() : Form("form19") {
  set_caption("Inventaire");
  set_width(15360);
  set_height(11070);
  apply(table_form19());
  // The members of the frames are found by elimination: what is neither the bar, the main grid nor
  // a frame goes to Frame1, except the recap's title and grid. A new control placed above 9000
  // therefore becomes a member of Frame1 unless it is added to these tests.
  for (ui::Control* c : controls()) {
    if (c == &Frame1 || c == &Frame2 || c->top() >= 9000 || c == &g1 || c == &label_tva) continue;
    const bool recap = c == &Label11 || c == &g2;
    c->set_holder(recap ? &Frame2 : &Frame1);
  }
  for (int i : {9, 10}) {
    bt_prog[i].set_holder(&Frame1);
    im_prog[i].set_holder(&Frame1);
    li_prog[i].set_holder(&Frame1);
  }
  // Comes after the loop, which counts as recap only Label11 and g2.
  bt_prog[13].set_holder(&Frame2);
  im_prog[13].set_holder(&Frame2);
  li_prog[13].set_holder(&Frame2);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  bt_prog.on_dbl_click = [](int) { boite_message::message("Merci de ne pas cliquer 2 fois sur les boutons !"); };
  // A click and the Enter key lead to the same entry, on the current cell.
  g1.on_click = [this] { entree(g1.row(), g1.col()); };
  g1.on_key_down = [this](int& k, int) {
    if (k == ui::vbKeyReturn) entree(g1.row(), g1.col());
  };
  Text1.on_key_down = [this](int& k, int) {
    if (k != ui::vbKeyReturn) return;
    // The key is consumed here, so the field does not handle Enter as well.
    k = 0;
    lit_code_barre();
  };
  // The pictures stand for the hidden Checkv boxes: a click flips the box and redraws, and
  // valide_inventaire() reads the boxes.
  oui.on_click = [this](int i) {
    quarn100::bascule_coche(*this, i, "Checkv");
    affiche_oui();
  };
}

// The caller must have set the mode, the date and the order in g, and the inventory file must be
// ready in quarn100, before this runs.
void form19::load() {
  mode_stock_ = g.rg_mode_inventaire == "#STTK#";
  // The simulation at a date exists only in the valuation, and only when the counter is 999.
  recalcul_ = mode_stock_ && g.rg_compteur_import == 999;
  // 1 sorts by designation, 2 by alphabetic code and 0 by reference. A counter outside 0 to 2,
  // such as 7, falls back to 0, and the valuation always uses 0, which simule_stock_date() relies
  // on.
  ordre_ = mode_stock_ || g.compteur_travail < 0 || g.compteur_travail > 2 ? 0 : g.compteur_travail;
  date_ = g.rg_date_choisie;
  // Both flags are reset at each load: a value left from an earlier closing would skip the
  // write-back in query_unload().
  fermeture_ = false;
  action_en_cours = false;
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] { Image1.set_picture(images::charge_image("kq_img_057.gif")); });
  for (const char* b : {"001:108:Fin", "002:099:Imprime", "003:029:Export", "004:124:Valider", "005:076:Import",
                        "006:133:Effacer", "007:129:RAZ", "009:124:Valider", "010:129:Annuler", "011:139:Détail",
                        "013:108:Fin"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Both options start unticked at each opening, so neither carries over from an earlier
  // validation.
  Checkv[0].set_value(0);
  Checkv[1].set_value(0);
  if (!mode_stock_) {
    set_caption("Inventaire du " + date_);
    Label6.set_caption(date_);
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:047:Aide"); });
  } else {
    set_caption("Valorisation du stock le " + txt::replace(dates::today(), "-", "/"));
    for (const char* b : {"006", "007", "004", "005"}) etapes::etape([&] { bouton_prog::cache_bouton_prog(*this, b); });
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label6, &Label7, &Label2, &Label8, &Text1})
      c->set_visible(false);
    // Button 0 has two roles. It is hidden here, then shown again as Simul when recalcul_ is set;
    // bouton() tests the same flag.
    etapes::etape([&] { bouton_prog::cache_bouton_prog(*this, "000"); });
    if (recalcul_) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:003:Simul"); });
  }
  Frame1.set_visible(false);
  Frame2.set_visible(false);
  // The order matters: the columns are laid out before the rows are filled, and the recap adds up
  // the filled rows.
  etapes::etape([&] { lit_tableau(); });
  etapes::etape([&] { charge_tableau(); });
  etapes::etape([&] { valorisation(); });
  etapes::etape([&] { affiche_oui(); });
}

void form19::bouton(int i) {
  switch (i) {
    case 0:
      if (recalcul_) {
        simule_stock_date();
      } else if (const CAISSE::Lancement l = CAISSE::ouvre_aide_en_ligne("00001"); !l.ok) {
        boite_message::message(l.message);
      }
      break;
    case 1: termine_inventaire(); break;
    case 2: imprime_inventaire(); break;
    case 3: export_inventaire(); break;
    case 4: {
      // Centred over the grid, above the bar and its barcode entry; its members, placed in the
      // window's coordinates, go with it.
      const int dx = (width() - Frame1.width()) / 2 - Frame1.left();
      // The shift is measured from where the frame stands now, so a second opening gives 0 and the
      // members do not drift. With the sizes of the table, the frame goes to (15360 - 10800) / 2 =
      // 2280 from the left and (9480 - 8100) / 2 = 690 from the top.
      const int dy = std::max(0, (Label8.top() - Frame1.height()) / 2) - Frame1.top();
      for (ui::Control* c : controls())
        if (c->holder() == &Frame1) c->move(c->left() + dx, c->top() + dy);
      Frame1.move(Frame1.left() + dx, Frame1.top() + dy);
    }
      Frame1.set_visible(true);
      Frame1.zorder(0);
      break;
    case 5: importe_comptes(); break;
    case 6: efface_inventaire(); break;
    case 7: raz_quantites(); break;
    case 9: valide_inventaire(); break;
    case 10: Frame1.set_visible(false); break;
    case 11:
      // Computed again at each opening, so that the recap includes the quantities and prices typed
      // since.
      valorisation();
      Frame2.move(0, 0);
      Frame2.set_visible(true);
      Frame2.zorder(0);
      break;
    case 13: Frame2.set_visible(false); break;
    default: break;
  }
}

// ---- The grid

void form19::lit_tableau() {
  grille_stock::prepare(g1, nombre_colonnes, rangs_minimum);
  // The columns from the fifth to the eighth change titles with the mode. col_stock in particular
  // holds the stock of the card in an inventory, but its selling price in the valuation.
  const char* const titres[] = {"Ref", "Désignation", "Famille", "Quantité", mode_stock_ ? "Prix achat" : "PA Unit",
                                mode_stock_ ? "Val Achat" : "Valeur HT", mode_stock_ ? "Px Vente" : "(Stock)",
                                mode_stock_ ? "Val Vente" : ""};
  for (int c = 0; c < nombre_colonnes; ++c) {
    if (c < 8) g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, c == col_famille                   ? ui::flexAlignCenterCenter
                            : c >= col_quantite && c <= col_valeur_vente ? ui::flexAlignRightCenter
                                                                        : ui::flexAlignLeftCenter);
    // Columns from col_valeur_vente on get no width. In the valuation, the loop below opens
    // col_valeur_vente again, since derniere then includes it.
    if (c >= col_valeur_vente) g1.set_col_width(c, 0);
  }
  g1.set_col_width(col_ref, 2000);
  // A family width of zero or more is kept; only a negative one takes the default.
  if (g1.col_width(col_famille) < 0) g1.set_col_width(col_famille, kLargeurFamilleForm19);
  const int derniere = mode_stock_ ? col_valeur_vente : col_stock;
  for (int c = col_quantite; c <= derniere; ++c)
    g1.set_col_width(c, mode_stock_ ? (c == col_quantite ? 1200 : 1300) : 1500);
  // Room is kept for the vertical scroll bar, so that the last column shows whole.
  int reste = g1.width() - kMargeDefilementForm19 - g1.col_width(col_ref);
  for (int c = col_famille; c <= (mode_stock_ ? col_valeur_vente : col_valeur); ++c) reste -= g1.col_width(c);
  if (!mode_stock_) reste -= g1.col_width(col_stock);
  // The designation takes what the other visible columns leave, and never less than 600.
  g1.set_col_width(col_designation, std::max(reste, 600));
}

long form19::derniere_ligne() const { return g1.rows() - 1; }

// Record 1 of the file is a header with the number of lines, and line k is in record k + 1. The
// lines are read in file order, sorted through a separate list of keys, then shown; the file
// itself is not reordered.
void form19::charge_tableau() {
  recfile::File& inv = quarn100::fichier_inventaire();
  // A negative count in the header is read as an empty inventory.
  long n = std::max<long>(0, enr_article::decode(inv.read(1)).nb_fiches);
  // One record is the header: a file of 101 records holds 100 lines, so a header announcing 120 is
  // brought down to 100.
  if (n > inv.count() - 1) {
    // A header counting more lines than the file holds: only the lines there are shown and
    // written back, and the file keeps its size.
    const long presentes = std::max<long>(0, inv.count() - 1);
    boite_message::message("L'inventaire " + g.rg_fichier_inventaire + " est endommagé : son en-tête annonce " +
                           std::to_string(n) + " lignes, le fichier en contient " + std::to_string(presentes) +
                           ". Seules ces lignes sont affichées.");
    n = presentes;
  }
  // The sort text is kept with the number of its line, because that number must survive the sort:
  // it is what links the row to its record.
  struct Cle {
    std::string texte;
    long ligne;
  };
  std::vector<Cle> cles;
  std::vector<enr_article> lignes;
  for (long k = 1; k <= n; ++k) {
    lignes.push_back(enr_article::decode(inv.read(k + 1)));
    const enr_article& l = lignes.back();
    const std::string t = ordre_ == 1   ? l.designation
                          : ordre_ == 2 ? lit_sous_champ(l.zone_infos, infos_article::code_alpha)
                                        : l.reference;
    // Blanks at both ends and case do not count in the order.
    cles.push_back({txt::ucase(txt::trim(t)), k});
  }
  // Lines with equal keys keep the order of the file, so the declinations of one reference stay in
  // the order in which they were recorded.
  std::stable_sort(cles.begin(), cles.end(), [](const Cle& a, const Cle& b) { return a.texte < b.texte; });
  // One row more than the lines, for the titles. A short inventory still gets rangs_minimum rows,
  // and the spare ones stay blank.
  g1.set_rows(std::max<long>(n + 1, rangs_minimum));
  for (int r = 1; r < g1.rows(); ++r) g1.set_cell_back_colour(r, col_quantite, kFondQuantiteForm19);
  // Row r shows the r-th key, whose line number, starting at 1, picks the record read earlier.
  for (long r = 1; r <= n; ++r) remplit_rangee(static_cast<int>(r), cles[r - 1].ligne, lignes[cles[r - 1].ligne - 1]);
}

// Fills one row from an inventory line and from the card of its article. charge_tableau() uses it
// for the whole file and ajoute_fiche() for a single new line; ligne must be the line's number in
// the file, since the write-back goes there.
void form19::remplit_rangee(int r, long ligne, const enr_article& l) {
  const bool variante = l.no_composition == -1;
  g1.set_text_matrix(r, col_cle, txt::zeros(ligne, 5) + ":" + (variante ? "1" : "0") + ":" +
                                     txt::left(txt::pad_right(l.date_sortie, 6), 6));
  g1.set_text_matrix(r, col_ref,
                     ordre_ == 2 ? txt::trim(lit_sous_champ(l.zone_infos, infos_article::code_alpha))
                                 : reference_15(l.reference));
  g1.set_text_matrix(r, col_designation, txt::trim(l.designation));
  g1.set_text_matrix(r, col_famille, txt::trim(l.code_famille));
  g1.set_text_matrix(r, col_quantite, montant(l.stock));
  g1.set_text_matrix(r, col_prix_achat, prix_texte(l.prix_achat));
  // The product is first rounded to six decimals, so that binary residue does not tip the rounding
  // to the amount format.
  g1.set_text_matrix(r, col_valeur, montant(money::round(l.stock * l.prix_achat, 6)));
  g1.set_cell_back_colour(r, col_quantite, kFondQuantiteForm19);
  const int32_t n = GES_ART::cherche_article_seul(l.reference);
  if (n < 1 || !gesart::ouvre_fichier_articles()) {
    g1.set_text_matrix(r, col_stock, "(N.T.)");
    // Article 0 makes valide_inventaire() pass over the row: there is no card to change. The line
    // still counts in the recap and is still written back.
    g1.set_text_matrix(r, col_article, "0");
  } else {
    const enr_article carte = enr_article::decode(gesart::fichier_articles().read(n + 1));
    g1.set_text_matrix(r, col_stock, montant(mode_stock_ ? carte.prix_vente : carte.stock));
    // Reference and alphabetic code swap places under order 2, so one of col_ref and col_code
    // holds the reference in either case. That is why lit_code_barre() compares both.
    g1.set_text_matrix(r, col_code,
                       ordre_ == 2 ? reference_15(carte.reference) : lit_sous_champ(carte.zone_infos, infos_article::code_alpha));
    g1.set_text_matrix(r, col_article, std::to_string(n));
  }
  // Must follow the branch above, which has just written a figure of the card there: a declination
  // does not show the figure of the whole card as its own.
  if (variante) g1.set_text_matrix(r, col_stock, "-");
  // The selling value uses the price of the inventory line, while the price shown in col_stock
  // comes from the card.
  if (mode_stock_) g1.set_text_matrix(r, col_valeur_vente, montant(money::round(l.stock * l.prix_vente, 6)));
}

// Returns a quantity only when the box is validated, the text is a number of zero or more, and a
// large one is confirmed. In the other cases the callers leave the cell alone.
std::optional<double> form19::quantite_saisie(const std::string& texte) {
  const std::optional<std::string> reponse = demande(texte);
  if (!reponse) return std::nullopt;
  const std::optional<double> v = nombre_tape(*reponse);
  if (!v) return std::nullopt;
  if (*v > kQuantiteImportanteForm19 &&
      !confirme("Saisie important, confirmez la quantité de " + *reponse + " ?"))
    return std::nullopt;
  return v;
}

// Works from the cells, so the new quantity or price must be in the grid before the call.
void form19::recalcule_valeur(int r) {
  g1.set_text_matrix(r, col_valeur,
                     montant(nombre(g1.text_matrix(r, col_quantite)) * nombre(g1.text_matrix(r, col_prix_achat))));
}

void form19::entree(int r, int c) {
  // The family cell tells a filled row from a spare one, here as in lit_code_barre() and
  // ajoute_fiche(); a row without a family cannot be edited.
  if (r < 1 || r >= g1.rows() || txt::trim(g1.text_matrix(r, col_famille)).empty()) return;
  if (c == col_quantite) {
    const std::optional<double> q = quantite_saisie("Entrez la quantité pour l'article " + g.crlf +
                                                    txt::trim(g1.text_matrix(r, col_designation)) + " ?|" +
                                                    g1.text_matrix(r, col_quantite));
    if (!q) return;
    g1.set_text_matrix(r, col_quantite, quantite_texte(*q));
  } else if (c == col_prix_achat) {
    const std::optional<std::string> reponse =
        demande("Entrez le prix d'achat pour la valorisation ?|" + g1.text_matrix(r, col_prix_achat));
    if (!reponse) return;
    const std::optional<double> p = nombre_tape(*reponse);
    if (!p) return;
    g1.set_text_matrix(r, col_prix_achat, quantite_texte(*p));
  }
  // A click on another column also comes here; it asks nothing and only computes the value again.
  recalcule_valeur(r);
}

// Looks for the code in the grid first, and in the article file only if the user agrees. The first
// matching row is enough: its quantity is asked and the search ends there.
void form19::lit_code_barre() {
  const std::string code = reference_15(txt::trim(Text1.text()));
  // A blank code would equal the padded blanks of the spare rows.
  if (txt::trim(code).empty()) return;
  for (int r = 1; r < g1.rows(); ++r) {
    if (reference_15(g1.text_matrix(r, col_ref)) != code && reference_15(g1.text_matrix(r, col_code)) != code) continue;
    if (txt::trim(g1.text_matrix(r, col_famille)).empty()) continue;
    g1.set_row(r);
    const std::optional<double> q =
        quantite_saisie("Entrez la quantité en stock pour l'article " + txt::trim(g1.text_matrix(r, col_designation)) +
                        " ?|" + g1.text_matrix(r, col_quantite));
    if (q) {
      g1.set_text_matrix(r, col_quantite, montant(*q));
      recalcule_valeur(r);
    }
    // Emptied even when the quantity was cancelled, ready for the next barcode.
    Text1.set_text("");
    return;
  }
  if (!confirme("Cet article n'a pas été trouvé dans l'inventaire, voulez vous rechercher dans le fichier article ?"))
    return;
  if (!gesart::ouvre_fichier_articles()) {
    boite_message::message("Le fichier articles n'a pas pu être ouvert.");
    return;
  }
  recfile::File& articles = gesart::fichier_articles();
  const long n = enr_article::decode(articles.read(1)).nb_fiches;
  // The search goes on after a match, so a code shared by several cards is offered once for each
  // of them.
  for (long k = 1; k <= n; ++k) {
    const enr_article carte = enr_article::decode(articles.read(k + 1));
    if (reference_15(carte.reference) != code &&
        reference_15(lit_sous_champ(carte.zone_infos, infos_article::code_alpha)) != code)
      continue;
    if (confirme("Confirmez l'ajout de la fiche " + txt::trim(carte.designation) +
                 " dans l'inventaire, il sera ajouté à la fin du tableau ?"))
      ajoute_fiche(carte);
  }
}

void form19::ajoute_fiche(const enr_article& carte) {
  enr_article l = quarn100::ligne_inventaire(carte);
  // The new line starts from the stock on the card, as a first value to be corrected by the count.
  l.stock = carte.stock;
  recfile::File& inv = quarn100::fichier_inventaire();
  // The count and the line together, under the file's lock: another post adding a line meanwhile
  // keeps its own.
  const long n = inv.append_counted(rec::offset_of(&enr_article::nb_fiches), l.encode());
  // A negative result means that nothing was added, and the grid is left as it was. Otherwise n is
  // the number of the new line, which goes into its key.
  if (n < 0) {
    boite_message::message("La fiche " + txt::trim(carte.designation) +
                           " n'a pas pu être ajoutée à l'inventaire : " + inv.error());
    return;
  }
  // The line goes into the first row without a family, whatever the sort order, and the grid grows
  // by one row when none is free. It takes its sorted place at the next loading.
  int r = 1;
  while (r < g1.rows() && !txt::trim(g1.text_matrix(r, col_famille)).empty()) ++r;
  if (r >= g1.rows()) g1.set_rows(r + 1);
  remplit_rangee(r, n, l);
}

void form19::raz_quantites() {
  if (!double_confirmation("Confirmez la remise à zéro de toutes les zones 'quantité' de l'inventaire ?")) return;
  mod_infobiul::affiche_bulle("", "6");
  // Only the grid changes here; the file keeps its counts until sauve_tableau() runs.
  for (int r = 1; r < g1.rows(); ++r) g1.set_text_matrix(r, col_quantite, g.format_montant);
  mod_infobiul::affiche_bulle("", "0");
}

void form19::efface_inventaire() {
  if (!double_confirmation("Confirmez l'effacement de l'inventaire du " + date_ +
                           ", une écriture sera faite dans le livre des procédures ?"))
    return;
  recfile::File& inv = quarn100::fichier_inventaire();
  const std::string chemin = inv.path();
  // Closed before the removal, since Windows refuses to delete a file held open this way; the path
  // is taken beforehand for the removal and for a possible reopening.
  inv.close();
  std::error_code ec;
  std::filesystem::remove(chemin, ec);
  if (ec) {
    boite_message::message("L'inventaire " + g.rg_fichier_inventaire + " n'a pas pu être effacé : " + ec.message());
    // The file is still there, so it is opened again and the screen can go on working with it.
    inv.open(chemin, 256);
    return;
  }
  // Written only once the file is gone, so the book does not record a deletion that failed. If the
  // book cannot be written, the user is told and the screen closes all the same.
  if (!Module5::journalise_procedure("Effacement de l'inventaire du " + date_ + " (" + g.rg_fichier_inventaire + ")"))
    boite_message::message("L'inventaire est effacé, mais le livre des procédures n'a pas pu être écrit : " +
                           Module5::erreur());
  // Set before unload(), so that query_unload() does not try to write the grid back into the
  // deleted file.
  fermeture_ = true;
  unload();
}

// Writes the counts and prices of the grid into their records, then the totals. The result says
// whether the screen may close, which is not the same as a successful save: the user may choose to
// close after a failure.
bool form19::sauve_tableau() {
  if (action_en_cours) return true;
  action_en_cours = true;
  set_mouse_pointer(ui::vbHourglass);
  recfile::File& inv = quarn100::fichier_inventaire();
  std::string erreur;
  // Stops at the first write that fails; the rows before it are already in the file.
  for (int r = 1; r < g1.rows() && erreur.empty(); ++r) {
    const long k = static_cast<long>(txt::val(txt::left(g1.text_matrix(r, col_cle), 5)));
    // A spare row has an empty key, read as 0. Without this test it would write over the header in
    // record 1.
    if (k <= 0) continue;
    // The record is read again and only two fields are replaced, so the rest of the line stays as
    // the file has it.
    enr_article l = enr_article::decode(inv.read(k + 1));
    // The count is stored in single precision, about seven significant digits.
    l.stock = static_cast<float>(nombre(g1.text_matrix(r, col_quantite)));
    l.prix_achat = nombre(g1.text_matrix(r, col_prix_achat));
    if (!l.write(inv, k + 1)) erreur = inv.error();
  }
  // The totals are written only after all the rows went through, so they do not describe a
  // half-written file.
  if (erreur.empty()) quarn100::ecrit_totaux_inventaire(erreur);
  set_mouse_pointer(ui::vbDefault);
  if (!erreur.empty()) {
    // The flag is cleared: the grid still holds every count, and the next closing tries again.
    action_en_cours = false;
    return confirme("L'inventaire n'a pas pu être enregistré (" + erreur + ")." + g.crlf +
                    "Validez pour fermer sans enregistrer, ou annulez pour garder l'écran et vos saisies.");
  }
  action_en_cours = false;
  return true;
}

// True when closing may go on. An action in progress needs an explicit "OUI" to be interrupted.
bool form19::test_secur_bloc() {
  if (!action_en_cours) return true;
  if (!double_confirmation("Attention, une action est en cours vous devez patienter, voulez vous interrompre l'action "
                           "en cours, des données pourraient etre perdues ?"))
    return false;
  // Cleared for the write-back that follows: with the flag still set, sauve_tableau() would return
  // at once without writing.
  action_en_cours = false;
  return true;
}

// The question about a running action comes first, then the write-back; a refusal at either step
// keeps the screen open.
bool form19::prepare_fermeture() {
  if (!test_secur_bloc() || !sauve_tableau()) return false;
  if (mode_stock_) {
    // The valuation works on a provisional file, which is closed and then deleted. A failed
    // deletion is ignored and does not hold up the closing.
    quarn100::fichier_inventaire().close();
    std::error_code ec;
    std::filesystem::remove(recfile::resolve(fichier_donnees("w__prov_.wiv")), ec);
  }
  return true;
}

void form19::termine_inventaire() {
  if (!prepare_fermeture()) return;
  // Tells query_unload() that the write-back is done; otherwise unload() would start it a second
  // time.
  fermeture_ = true;
  unload();
}

void form19::query_unload(int& cancel, int mode) {
  (void)mode;
  // The close box writes back as "Fin" does; a closing refused keeps the screen and its counts.
  if (!fermeture_ && !prepare_fermeture()) cancel = 1;
}

// The counts of a text file: the rows changed get their value again.
void form19::importe_comptes() {
  ui::the<importstk>().ouvre();
  // Rows without a line number are spare and stay blank instead of showing a zero value.
  for (int r = 1; r < g1.rows(); ++r)
    if (txt::val(txt::left(g1.text_matrix(r, col_cle), 5)) > 0) recalcule_valeur(r);
  // The recap follows the imported counts: the write-back stores its totals for the list.
  afficher_valoris();
}

// ---- The family recap

void form19::valorisation() {
  taux_ = inventaire::taux_recap(g.tab_taux_tva);
  std::string liste;
  for (double t : taux_) {
    char texte[16];
    // Each rate takes seven characters up to 999.99: 5.5 gives "005.50|" and 20 gives "020.00|".
    // snprintf cuts a longer text at the size of the buffer.
    std::snprintf(texte, sizeof texte, "%06.2f|", t);
    liste += texte;
  }
  label_tva.set_caption(liste + std::string(50, ' '));
  afficher_valoris();
}

// Sums the grid, not the file, so that counts not yet saved are included. taux_ must have been
// filled by valorisation(), since it decides the columns of the rates.
void form19::afficher_valoris() {
  std::vector<inventaire::LigneRecap> lignes;
  for (int r = 1; r < g1.rows(); ++r)
    lignes.push_back({txt::trim(g1.text_matrix(r, col_famille)), nombre(g1.text_matrix(r, col_quantite)),
                      nombre(g1.text_matrix(r, col_prix_achat))});
  const inventaire::Sommes s = inventaire::sommes_familles(lignes, CAISSE::decimales_format(g.format_montant));
  // Five fixed columns, then one for each rate, and at least 11 in all: 8 rates give 13 columns, 4
  // rates still give 11.
  const int colonnes = std::max(11, 5 + static_cast<int>(taux_.size()));
  grille_stock::prepare(g2, colonnes, rang_total + 1);
  const char* const titres[] = {"Code", "Libellé Famille", "Taux", "Nb", "Val P.A."};
  for (int c = 0; c < colonnes; ++c) {
    g2.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    if (c < 5) g2.set_text_matrix(0, c, titres[c]);
    if (c >= 5 && c - 5 < static_cast<int>(taux_.size())) g2.set_text_matrix(0, c, inventaire::titre_taux(taux_[c - 5]));
    g2.set_col_alignment(c, c == 0 ? ui::flexAlignCenterCenter : c == 1 ? ui::flexAlignLeftCenter : ui::flexAlignRightCenter);
    // From column 9 on, a column without a rate is closed. Columns 5 to 8 stay open even when
    // there are fewer than four rates.
    if (c >= 9) g2.set_col_width(c, c - 5 < static_cast<int>(taux_.size()) ? 1200 : 0);
  }
  g2.set_col_width(0, 800);
  for (int c = 2; c <= 8; ++c) g2.set_col_width(c, 1200);
  int reste = g2.width() - 280 - 800;
  for (int c = 2; c < colonnes; ++c) reste -= std::max(0, g2.col_width(c));
  // The family name takes what is left: in a grid 13200 wide with four rates, 13200 - 280 - 800 -
  // 7 x 1200 = 3720.
  g2.set_col_width(1, std::max(reste, 600));
  const int dec = CAISSE::decimales_format(g.format_montant);
  for (int f = 0; f < inventaire::nombre_familles; ++f) {
    const int r = f + 1;
    const std::string nom = g.tab_noms_taux[f];
    const double taux = g.tab_taux_tva[f];
    // Families are lettered by position, 0 being A, and family f stands in row f + 1.
    g2.set_text_matrix(r, 0, std::string(1, static_cast<char>('A' + f)));
    g2.set_text_matrix(r, 1, " " + txt::trim(txt::mid(nom, 3)));
    g2.set_text_matrix(r, 2, inventaire::titre_taux(money::round(taux, 2)));
    if (money::round(taux, 2) == 0) g2.set_cell_alignment(r, 2, ui::flexAlignCenterCenter);
    g2.set_text_matrix(r, 3, quantite_texte(s.quantites[f]) + " ");
    g2.set_text_matrix(r, 4, money::text(s.valeurs[f], dec) + " ");
    // std::find compares the doubles exactly, hence the rounding to two decimals. A family whose
    // rate is not in the list shows its value only in "Val P.A.".
    const auto t = std::find(taux_.begin(), taux_.end(), money::round(taux, 2));
    if (t != taux_.end())
      g2.set_text_matrix(r, 5 + static_cast<int>(t - taux_.begin()), money::text(s.valeurs[f], dec) + " ");
  }
  for (int c = 0; c <= 10 && c < colonnes; ++c) g2.set_cell_back_colour(rang_total, c, kFondTotalForm19);
  for (int c = 3; c <= 8 && c < colonnes; ++c) {
    double total = 0;
    for (int r = 1; r <= inventaire::nombre_familles; ++r) {
      // The cells just written are read back, so the total agrees with the figures shown; the
      // zeros are blanked on the way to keep the table readable.
      const double v = nombre(g2.text_matrix(r, c));
      if (v == 0) g2.set_text_matrix(r, c, "");
      total += v;
    }
    // A column that sums to zero keeps an empty total.
    if (money::round(total, dec) == 0) continue;
    g2.set_text_matrix(rang_total, c, money::text(total, dec) + " ");
    if (c == 4) g2.set_cell_font(rang_total, c, ui::Font{"MS Sans Serif", 8.25, true});
  }
  g2.set_text_matrix(rang_total, 1, " Totalisation");
}

// ---- The stock at a date

void form19::simule_stock_date() {
  if (!quarn100::ouvre_journal_ventes() || !CAISSE::ouvre_receptions()) {
    boite_message::message("Le journal des ventes ou les mouvements de stock n'ont pas pu être ouverts.");
    return;
  }
  g.titre_dialogue = "Simulation du stock à une date, y compris les mouvements de la journée";
  // Emptied first, so that a date left by another screen is not used; an empty text afterwards
  // means that no date was chosen, and nothing changes.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("ch_date");
  const std::string date = txt::left(txt::trim(g.texte_travail), 10);
  if (date.empty()) return;
  set_caption("Valorisation au " + date);
  const std::string cle = CAISSE::date_aaaammjj(date);
  recfile::File& receptions = CAISSE::fichier_receptions();
  // Movements and sales are read once, before the loop, and serve for all the rows.
  const auto mouvements = reparations_expert::lit_mouvements_recalcul(
      receptions, rec::get(receptions.read(1), &enr_mouvement_stock::poste_ou_suivant));
  const auto ventes =
      reparations_expert::lit_ventes_recalcul(CAISSE::fichier_journal(), CAISSE::nombre_lignes_journal());
  recfile::File& inv = quarn100::fichier_inventaire();
  Module8::ouvre_barre_progression(*this, enr_article::decode(inv.read(1)).nb_fiches);
  std::vector<std::string> comptees;  // references whose first declination row took the stock
  for (int r = 1; r < g1.rows(); ++r) {
    Module8::avance_barre_progression();
    // col_ref does hold the reference here: the simulation exists only in the valuation, where
    // ordre_ is 0.
    const std::string reference = g1.text_matrix(r, col_ref);
    double s = inventaire::stock_a_date(reference_15(reference), cle, mouvements, ventes);
    // A card's declination rows share its reference: the first gets the card's stock, the others 0.
    if (txt::mid(g1.text_matrix(r, col_cle), 7, 1) == "1") {
      // With a card stock of 12 and three declination rows, the rows get 12, 0 and 0, so the recap
      // counts 12 and not 36.
      if (std::find(comptees.begin(), comptees.end(), reference) != comptees.end()) s = 0;
      else comptees.push_back(reference);
    }
    s = money::round(s, 2);
    g1.set_text_matrix(r, col_quantite, quantite_texte(s));
    g1.set_text_matrix(r, col_valeur, montant(nombre(g1.text_matrix(r, col_prix_achat)) * s));
    // In the valuation col_stock contains the selling price, so this is price times quantity.
    g1.set_text_matrix(r, col_valeur_vente, montant(nombre(g1.text_matrix(r, col_stock)) * s));
    const long k = static_cast<long>(txt::val(txt::left(g1.text_matrix(r, col_cle), 5)));
    if (k <= 0) continue;
    // Written to the file at once, without waiting for the closing. Spare rows, whose key reads as
    // 0, were passed over just above.
    enr_article l = enr_article::decode(inv.read(k + 1));
    l.stock = static_cast<float>(s);
    l.write(inv, k + 1);
  }
  Module8::ferme_barre_progression_forme(*this);
  boite_message::message("Recalcul terminé !");
  valorisation();
}

// ---- The validation

void form19::affiche_oui() { quarn100::affiche_coches(*this, "Checkv"); }

// Goes through the right, the confirmation, a possible refusal of the recalculation and the
// backup, in that order, before any card is touched. Each of these steps can end it with the cards
// and the grid unchanged.
void form19::valide_inventaire() {
  // The validation moves the stock as the stock exits do: the same right.
  if (!CAISSE::autorise(9, "Validation de l'inventaire")) return;
  if (!double_confirmation("Voulez-vous valider les zones inventaires des fiches articles avec les données du tableau" +
                           g.crlf + "à la date d'inventaire du : " + date_ + " ?"))
    return;
  // An empty text means that the recalculation may run; otherwise the text is the reason shown to
  // the user.
  if (const std::string refus = reparations_expert::refus_recalcul(); !refus.empty()) {
    boite_message::message(refus);
    return;
  }
  mod_infobiul::affiche_bulle("", "6");
  // Without its backup the validation does not run: the tool has told why.
  if (!Module5::demande_sauvegarde_auto()) {
    mod_infobiul::affiche_bulle("", "0");
    return;
  }
  set_mouse_pointer(ui::vbHourglass);
  std::vector<inventaire::Comptage> comptages;
  for (int r = 1; r < g1.rows(); ++r) {
    const int32_t article = static_cast<int32_t>(txt::val(g1.text_matrix(r, col_article)));
    // Lines whose article was not found carry 0 and take no part in the validation.
    if (article <= 0) continue;
    const std::string cle = g1.text_matrix(r, col_cle);
    // Cut at the places set by remplit_rangee(): "00012:1:010203" gives a declination and
    // "010203". Quantity and price go as the text of the cells, so unsaved changes are included.
    comptages.push_back({article, txt::mid(cle, 7, 1) != "0", txt::mid(cle, 9, 6), txt::trim(g1.text_matrix(r, col_quantite)),
                         txt::trim(g1.text_matrix(r, col_prix_achat))});
  }
  // The first box sets the stock of all the cards to zero at the validation date, the second
  // replaces their purchase price by that of the grid, as the texts beside them tell the user.
  const inventaire::Options options{Checkv[0].value() == 1, Checkv[1].value() == 1};
  // The progress bar is passed as three functions, so inventaire::valide() can drive it without
  // knowing this form; they capture this and serve only during the call.
  const inventaire::Progression barre{[this](long n) { Module8::ouvre_barre_progression(*this, n); },
                                      [] { Module8::avance_barre_progression(); },
                                      [this] { Module8::ferme_barre_progression_forme(*this); }};
  std::string erreur;
  const bool ok = inventaire::valide(comptages, options, date_, barre, erreur);
  set_mouse_pointer(ui::vbDefault);
  mod_infobiul::affiche_bulle("", "0");
  // The screen stays open after a failure, with the counts still in the grid.
  if (!ok) {
    boite_message::message("La validation de l'inventaire s'est arrêtée : " + erreur +
                           " Les fiches déjà traitées sont modifiées ; la sauvegarde faite avant permet de revenir en arrière.");
    return;
  }
  boite_message::message("Mise-à-jour terminée !");
  // Closes as Fin does, so the validated counts are also written back to the inventory file.
  termine_inventaire();
}
