/*
 * Gathers cheques into a grid, lets the user tick and amend them, and writes the ticked ones as a
 * slip for the selected bank. The load opens both record files, then goes through choisit_banque,
 * which ends in recherche_cheques, so the opening and a change of bank fill the grid by the same
 * path. The grid is the working state: validation and totals read its cells back instead of
 * keeping a separate list. Label5 separates an editable list from a read-only slip. Message
 * answers return through g.msg_reponse and g.msg_texte, so they are read right after the call.
 */
#include "till/till_management/remch.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/doubleoui.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "till/till_management/remises_cheques.h"

namespace {

using ui::Kind;
using etapes::etape;
using boite_message::message;
namespace rcq = remises_cheques;

constexpr ui::FontDef kTexteRemch{"Arial", 9.75, true};
constexpr ui::FontDef kCodeRemch{"Arial", 12, true};
constexpr ui::Style kCacheRemch{.visible = false};
constexpr ui::Style kLegendeRemch{.alignment = ui::vbCenter, .transparent = true};

// Columns of g1 with a role in the code: 5 shows the tick picture, 6 holds the amount and 8 holds
// the tick itself as "1" or an empty text. The picture is display only; the code tests column 8.
constexpr int kCocheRemch = 5;
constexpr int kMontantRemch = 6;
constexpr int kChoixRemch = 8;
constexpr const char* kLectureSeuleRemch = "Seule la consultation est autorisée sur un bordereau validé !";

// The leading number is the button's index and has to agree with the cases of bouton.
constexpr const char* kBoutonsRemch[] = {"000:093:Historic", "001:108:Fin",  "002:124:Valider", "003:099:Imprimer",
                                         "004:127:Recherc.", "005:150:Tous", "006:149:Aucun",   "007:108:Fin"};

// The table is built once, on the first call, and the same vector is returned afterwards.
const std::vector<ui::ControlDef>& table_remch() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Shape1", 0, Kind::shape, 210, 270, 5655, 495},
        {"Label1", 0, Kind::label, 210, 360, 5655, 315, "Entête du Bordereau", kTexteRemch, "", kLegendeRemch},
        {"Text2", 0, Kind::text_box, 210, 930, 5655, 390, "", kTexteRemch},
        {"Text2", 1, Kind::text_box, 210, 1350, 5655, 390, "", kTexteRemch},
        {"Text2", 2, Kind::text_box, 210, 1770, 5655, 390, "", kTexteRemch},
        {"Text2", 3, Kind::text_box, 210, 2190, 5655, 390, "", kTexteRemch},
        {"Frame1", 0, Kind::frame, 7860, 570, 7215, 2145, "", kTexteRemch},
        {"Label2", 0, Kind::label, 8040, 930, 2280, 315, " Nom Banque ", kTexteRemch},
        {"Label2", 1, Kind::label, 8040, 1350, 2280, 315, " Code + Ville", kTexteRemch},
        {"Label2", 2, Kind::label, 8040, 1770, 2280, 315, " Titulaire du compte", kTexteRemch},
        {"Label2", 3, Kind::label, 8040, 2190, 2280, 315, " N° de Compte", kTexteRemch},
        {"Text1", 0, Kind::text_box, 10380, 930, 4515, 315, "", kTexteRemch},
        {"Text3", 0, Kind::text_box, 10380, 1350, 4515, 315, "", kTexteRemch},
        {"Text4", 0, Kind::text_box, 10380, 1770, 4515, 315, "", kTexteRemch},
        {"Text5", 0, Kind::text_box, 10380, 2190, 4515, 315, "", kTexteRemch},
        {"Label5", 0, Kind::label, 6360, 2130, 735, 345, "", kTexteRemch, "", {.alignment = ui::vbCenter}},
        {"Label12", 0, Kind::label, 5970, 2550, 1725, 255, "", kTexteRemch, "", {.alignment = ui::vbCenter}},
        {"g1", 0, Kind::grid, 210, 2940, 14865, 6315, "", {"Arial", 9.75, false}},
        {"Label11", 0, Kind::label, 1380, 9495, 2625, 315, " Bordereau de remise", kTexteRemch},
        {"Label13", 0, Kind::label, 1380, 9870, 780, 315, " Date", kTexteRemch},
        {"Label13", 1, Kind::label, 1380, 10230, 780, 315, " N°", kTexteRemch},
        {"Text7", 0, Kind::text_box, 2190, 9870, 1815, 315, "", kTexteRemch},
        {"Text6", 0, Kind::text_box, 2190, 10230, 1815, 315, "", kTexteRemch},
        {"Label14", 0, Kind::label, 6570, 9495, 2625, 315, " Sélection Chèques", kTexteRemch},
        {"Label13", 2, Kind::label, 6570, 9870, 1170, 315, " Nb", kTexteRemch},
        {"Label13", 3, Kind::label, 6570, 10230, 1170, 315, " Montant", kTexteRemch},
        {"Text9", 0, Kind::text_box, 7770, 9870, 1425, 315, "", kTexteRemch, "", {.alignment = ui::vbRightJustify}},
        {"Text8", 0, Kind::text_box, 7770, 10230, 1425, 315, "", kTexteRemch, "", {.alignment = ui::vbRightJustify}},
        {"Frame2", 0, Kind::frame, 7860, 2730, 7215, 6525, "Liste des Bordereaux Validés", kTexteRemch, "",
         kCacheRemch},
        {"g2", 0, Kind::grid, 8130, 3180, 6675, 4605, "", {"Arial", 9.75, false}},
        {"Label15", 0, Kind::label, 8160, 7950, 5490, 555, "Cliquez deux fois pour afficher un bordereau", kTexteRemch,
         "", {.word_wrap = true}},
        {"List1", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", kCacheRemch},
        {"List2", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", kCacheRemch},
    };
    // The bank buttons, tabs over Frame1, each with its code as caption.
    for (int k = 1; k <= rcq::nombre_banques; ++k) {
      // The tabs stand side by side, 1200 apart: bank 1 at 7860, bank 6 at 7860 + 1200 * 5 =
      // 13860, ending at 15060, just inside Frame1's right edge at 15075. A seventh bank would
      // overrun it.
      const int gauche = 7860 + 1200 * (k - 1);
      v.push_back({"mini_choix", k, Kind::image, gauche, 180, 1200, 600, "", {}, "", {.stretch = true}});
      v.push_back({"Label3", k, Kind::label, gauche, 210, 1200, 300, "", kCodeRemch, "", kLegendeRemch});
    }
    // Indexed by button number, not by place on the screen: button 4 ("Recherc.") has 210 and so
    // stands furthest left. Button 7 is placed apart because it belongs to Frame2.
    const int gauches[] = {11730, 14040, 10560, 9390, 210, 4170, 5310};
    for (int i = 0; i < 7; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], 9495);
    bouton_prog::ajoute_place_bouton(v, 7, 13710, 7950);
    return v;
  }();
  return t;
}

// Only columns 0 to 6 are described here; prepare_grille_cheques creates nine and sizes 7 and 8
// itself. The zero-width column, 4, is the one whose index is handed to colonnes_grille::pose, so
// moving it means changing both places.
const colonnes_grille::Colonne kColonnesChequesRemch[] = {
    {"N°", 600, ui::flexAlignCenterCenter},        {"Banque + Reference", 4500, ui::flexAlignLeftCenter},
    {"Date", 1350, ui::flexAlignCenterCenter},      {"N° Ticket", 1200, ui::flexAlignCenterCenter},
    {"Nom du Client", 0, ui::flexAlignLeftCenter},  {"", 600, ui::flexAlignCenterCenter},
    {"Montant", 1200, ui::flexAlignRightCenter}};

const colonnes_grille::Colonne kColonnesBordereauxRemch[] = {{"Date", 1800, ui::flexAlignCenterCenter},
                                                         {"N° Bordereau", 0, ui::flexAlignCenterCenter},
                                                         {"Nb chèques", 1400, ui::flexAlignCenterCenter},
                                                         {"Montant", 1600, ui::flexAlignRightCenter}};

}  // namespace

remch::remch() : Form("remch") {
  set_caption("Remises de chèques");
  set_width(15360);
  set_height(11070);
  apply(table_remch());
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label2[0], &Label2[1], &Label2[2], &Label2[3], &Text1,
                                                             &Text3, &Text4, &Text5})
    c->set_holder(&Frame1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g2, &Label15, &bt_prog[7], &im_prog[7], &li_prog[7]})
    c->set_holder(&Frame2);
  // The code label lies over the tab's image, so both carry the same click; with one handler
  // alone, part of the tab would not respond.
  mini_choix.on_click = [this](int k) { choisit_banque(k); };
  Label3.on_click = [this](int k) { choisit_banque(k); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_dbl_click = [this] { double_clic_cheque(g1.row(), g1.col()); };
  g2.on_dbl_click = [this] { ouvre_bordereau(g2.row()); };
}

// The order matters: the files are opened before the captions and headings are read from them, and
// choisit_banque comes last because it fills the grid from what the earlier steps prepared.
void remch::load() {
  // Zero tells choisit_banque that the screen is opening: it then saves no previous bank and lets
  // a cancelled question close the screen.
  banque_ = 0;
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { ouvre_rem_chq_99(); });
  etape([&] { ouvre_banques(); });
  // recherche_cheques takes its first day from this caption, so it must be set before the first
  // bank is chosen.
  etape([&] { Label12.set_caption(rcq::debut_recherche()); });
  for (int k = 1; k <= rcq::nombre_banques; ++k)
    etape([&] {
      mini_choix[k].set_picture(ressources().mini_choix.picture());
      // A bank without a code gets an empty caption here; its code is asked for when that tab is
      // first selected.
      Label3[k].set_caption(txt::left(rcq::lit_banque(banques_, k).code, 3));
    });
  for (const char* b : kBoutonsRemch) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] {
    const std::array<std::string, 4> lignes = rcq::lit_entete(banques_);
    for (int k = 0; k < 4; ++k) Text2[k].set_text(lignes[static_cast<size_t>(k)]);
  });
  Frame1.zorder(0);
  choisit_banque(1);
}

void remch::ouvre_rem_chq_99() { rcq::ouvre_bordereaux(bordereaux_); }

void remch::ouvre_banques() { rcq::ouvre_banques(banques_); }

void remch::bouton(int i) {
  switch (i) {
    case 0: affiche_historique(); break;
    case 1: ferme_ecran(); break;
    case 2: valide_bordereau(); break;
    case 3: imprime_bordereau(); break;
    case 4: recherche_cheques(); break;
    case 5: selectionne_tous(); break;
    case 6: deselectionne_tous(); break;
    case 7: ferme_historique(); break;
    default: break;
  }
}

// Switches tab: saves the fields of the bank being left, loads those of bank n, asks for a code if
// it has none, then starts a fresh search.
void remch::choisit_banque(int n) {
  // A click on the tab already selected does nothing, so the current ticks and typed texts survive
  // it.
  if (n < 1 || n > rcq::nombre_banques || n == banque_) return;
  const bool ouverture = banque_ == 0;
  // This must come before banque_ changes and before Text1 to Text5 are refilled, otherwise the
  // old bank's details would be lost or written under the new number.
  if (!ouverture) sav_banque();
  Frame2.set_visible(false);
  banque_ = n;
  // With the file closed the record stays blank, so the code is asked for and shown in the tab but
  // not stored.
  const rcq::Banque b = banques_.is_open() ? rcq::lit_banque(banques_, n) : rcq::Banque{};
  if (b.code.empty()) {
    message("Entrez un code banque de 3 Caratères maximum ?", 129);
    // Escape (or "Annuler") on the opening's question leaves: the screen does not open.
    if (ouverture && g.msg_reponse == 2) {
      // It goes straight to unload rather than through ferme_ecran: banque_ is already 1 but its
      // text boxes are not filled yet, and sav_banque would write those blanks to the bank's
      // record.
      unload();
      return;
    }
    // Once the screen is open, a cancelled question counts as a blank answer, and both end as
    // "BQ", so the bank always leaves here with a code.
    std::string code = g.msg_reponse == 2 ? std::string() : g.msg_texte;
    if (txt::trim(code).empty()) code = "BQ";
    Label3[n].set_caption(code);
    if (banques_.is_open()) rcq::ecrit_code_banque(banques_, n, code);
  }
  Frame1.zorder(0);
  mini_choix[n].zorder(0);
  Label3[n].zorder(0);
  Text1.set_text(b.nom);
  Text3.set_text(b.ville);
  Text4.set_text(b.titulaire);
  Text5.set_text(b.compte);
  // Emptying the number makes recherche_cheques propose one for the new bank instead of keeping
  // the previous bank's.
  Text6.set_text("");
  recherche_cheques();
}

// Without a selected bank or an open file there is nothing to save, so callers need not check
// first.
void remch::sav_banque() {
  if (banque_ == 0 || !banques_.is_open()) return;
  rcq::Banque b;
  b.nom = Text1.text();
  b.ville = Text3.text();
  b.titulaire = Text4.text();
  b.compte = Text5.text();
  rcq::ecrit_banque(banques_, banque_, b);
}

void remch::prepare_grille_cheques() {
  g1.clear();
  g1.set_cols(9);
  g1.set_fixed_cols(0);
  colonnes_grille::pose(g1, kColonnesChequesRemch, 4);
  g1.set_col_width(7, 600);
  g1.set_col_width(8, 600);
}

void remch::recherche_cheques() {
  // A slip shown read-only gives way to a new slip: its number and date are not reused.
  const bool etait_bloc = !txt::trim(Label5.caption()).empty();
  Label5.set_caption("");
  // A number already present on an editable list is kept together with its date, so a new search
  // does not undo what the user typed. After a read-only slip, or when the number is empty, both
  // are renewed.
  if (etait_bloc || txt::trim(Text6.text()).empty()) {
    Text6.set_text(std::to_string(rcq::numero_propose(banque_)));
    Text7.set_text(dates::format(dates::now().date));
  }
  prepare_grille_cheques();
  std::vector<rcq::Candidat> candidats = rcq::cherche_cheques(Label12.caption());
  if (bordereaux_.is_open()) candidats = rcq::non_remis(candidats, rcq::identites_remises(bordereaux_));
  List1.clear();
  const int n = static_cast<int>(candidats.size());
  // Row 0 is the heading, hence n + 1. Short lists are padded to 24 rows: 10 cheques give 24 rows,
  // 30 give 31.
  g1.set_rows(n > 22 ? n + 1 : 24);
  g1.set_fixed_rows(1);
  for (int r = 1; r <= n; ++r) {
    const rcq::Candidat& c = candidats[static_cast<size_t>(r - 1)];
    // Item r - 1 of List1 belongs to grid row r; both are filled in the same pass to keep them
    // aligned.
    List1.add_item(c.identite());
    g1.set_text_matrix(r, 0, txt::zeros(r, 2));
    g1.set_text_matrix(r, 1, c.banque_reference);
    g1.set_text_matrix(r, 2, c.date);
    g1.set_text_matrix(r, 3, c.ticket);
    // The customer number is stored as text; a blank or zero one means no customer, and the name
    // stays empty without a lookup.
    const long client = std::lround(txt::val(c.client));
    g1.set_text_matrix(r, 4, client == 0 ? "" : txt::trim(GES_CLI::lit_fiche_client(static_cast<int32_t>(client)).nom));
    g1.set_text_matrix(r, kMontantRemch, txt::trim(c.montant));
  }
  // An amount is what tells a cheque from a padding row, so the padding is left unticked. The same
  // test guards the other ticking methods.
  for (int r = 1; r < g1.rows(); ++r)
    if (!txt::trim(g1.text_matrix(r, kMontantRemch)).empty()) coche(r, true);
  compte_cheque();
}

// Sets the mark and its picture together so they cannot disagree. It leaves the totals alone:
// callers run compte_cheque once after their last change.
void remch::coche(int ligne, bool oui) {
  g1.set_text_matrix(ligne, kChoixRemch, oui ? "1" : "");
  g1.set_cell_picture(ligne, kCocheRemch, ressources().mini_ok[oui ? 1 : 0].picture());
  g1.set_cell_picture_alignment(ligne, kCocheRemch, ui::flexAlignCenterCenter);
}

// Recomputes count and total from the ticked rows: ticks on 40 and 25 give 2 and 65. Text9 and
// Text8 are what gets validated and printed, so each change of ticks has to be followed by this
// call.
void remch::compte_cheque() {
  int nombre = 0;
  double somme = 0;
  for (int r = 1; r < g1.rows(); ++r) {
    if (txt::trim(g1.text_matrix(r, kChoixRemch)) != "1") continue;
    ++nombre;
    somme += txt::val(g1.text_matrix(r, kMontantRemch));
  }
  Text9.set_text(std::to_string(nombre));
  Text8.set_text(rapport::montant(somme));
}

int remch::ret_bloc() {
  if (txt::trim(Label5.caption()).empty()) return 0;
  message(kLectureSeuleRemch, 0);
  return -1;
}

void remch::selectionne_tous() {
  if (ret_bloc() != 0) return;
  for (int r = 1; r < g1.rows(); ++r)
    if (!txt::trim(g1.text_matrix(r, kMontantRemch)).empty()) coche(r, true);
  compte_cheque();
}

void remch::deselectionne_tous() {
  if (ret_bloc() != 0) return;
  for (int r = 1; r < g1.rows(); ++r)
    if (!txt::trim(g1.text_matrix(r, kMontantRemch)).empty()) coche(r, false);
  compte_cheque();
}

// Columns 1 and 4 are free text, and what is typed there goes into the slip, since validation
// reads the cells. Column 5 toggles the tick, but only on a row with an amount. Row 0, the
// heading, is ignored.
void remch::double_clic_cheque(int ligne, int colonne) {
  if (ligne < 1 || ligne >= g1.rows()) return;
  if (ret_bloc() != 0) return;
  if (colonne == 1 || colonne == 4) {
    message("Entrez votre texte ?|" + g1.text_matrix(ligne, colonne), 129);
    // A cancelled box keeps the cell as it was.
    if (g.msg_reponse != 2) g1.set_text_matrix(ligne, colonne, txt::trim(g.msg_texte));
  } else if (colonne == kCocheRemch && !txt::trim(g1.text_matrix(ligne, kMontantRemch)).empty()) {
    coche(ligne, g1.text_matrix(ligne, kChoixRemch) != "1");
    compte_cheque();
  }
}

void remch::valide_bordereau() {
  if (ret_bloc() != 0) return;
  std::vector<rcq::Cheque> cheques;
  for (int r = 1; r < g1.rows(); ++r) {
    if (txt::trim(g1.text_matrix(r, kChoixRemch)) != "1") continue;
    // The values follow the member order of Cheque, not the grid's: date, ticket, bank and
    // reference, customer, amount.
    cheques.push_back({g1.text_matrix(r, 2), g1.text_matrix(r, 3), g1.text_matrix(r, 1), g1.text_matrix(r, 4),
                       g1.text_matrix(r, kMontantRemch)});
  }
  if (cheques.empty()) {
    message("Aucun chèque n'est coché : le bordereau n'est pas enregistré.");
    return;
  }
  if (static_cast<int>(cheques.size()) > rcq::cheques_maximum) {
    message("Un bordereau ne peut pas compter plus de " + std::to_string(rcq::cheques_maximum) +
            " chèques : décochez-en avant de valider.");
    return;
  }
  // g.msg_texte carries the question into the dialog and the answer out of it; anything but "OUI"
  // abandons the validation with the ticks intact.
  g.msg_texte = "Confirmez la validation et l'enregistrement du bordereau ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  if (!bordereaux_.is_open()) ouvre_rem_chq_99();
  const std::string code = Label3[banque_].caption();
  auto valide = [&](bool remplace) {
    return rcq::valide(bordereaux_, banque_, code, Text7.text(), Text6.text(), cheques, Text9.text(), Text8.text(),
                      remplace);
  };
  // The first attempt does not replace: an existing key comes back as cle_existante, the user is
  // asked, and only answer 6 (yes) leads to a second attempt that may overwrite. The result of
  // either attempt goes through the same switch.
  rcq::Resultat r = valide(false);
  if (r.issue == rcq::Issue::cle_existante) {
    message("ON|Un bordereau N° " + txt::trim(Text6.text()) + " du " + txt::trim(Text7.text()) +
                " existe déjà pour cette banque. Voulez-vous le remplacer ?",
            4);
    if (g.msg_reponse != 6) return;
    r = valide(true);
  }
  switch (r.issue) {
    case rcq::Issue::ecrit:
      if (r.ecartes > 0)
        message(std::to_string(r.ecartes) + " chèque(s) venaient d'être remis depuis un autre poste : ils ne figurent "
                                            "pas sur ce bordereau.");
      break;
    case rcq::Issue::deja_remis:
      message("Ces chèques viennent d'être remis depuis un autre poste : le bordereau n'est pas enregistré.");
      break;
    case rcq::Issue::echec:
      message("L'enregistrement du bordereau a échoué : " + (r.erreur.empty() ? std::string("erreur d'écriture") : r.erreur));
      // A failed write returns before the refresh, so number, ticks and typed texts stay for
      // another attempt. The written and already remitted cases go on to rebuild the list.
      return;
    default: return;
  }
  Text6.set_text("");
  recherche_cheques();
}

void remch::affiche_historique() {
  prepare_grille_cheques();
  Frame2.move(7860, 2730);
  List2.clear();
  g2.clear();
  g2.set_cols(6);
  g2.set_fixed_cols(0);
  colonnes_grille::pose(g2, kColonnesBordereauxRemch, 1);
  g2.set_col_width(4, 0);
  g2.set_col_width(5, 0);
  const std::vector<rcq::Bordereau> liste =
      bordereaux_.is_open() ? rcq::liste_bordereaux(bordereaux_) : std::vector<rcq::Bordereau>{};
  const int n = static_cast<int>(liste.size());
  // The heading plus at least 14 rows: 5 slips give 15 rows, 20 give 21.
  g2.set_rows(n > 14 ? n + 1 : 15);
  g2.set_fixed_rows(1);
  for (int i = 1; i <= n; ++i) {
    const rcq::Bordereau& b = liste[static_cast<size_t>(i - 1)];
    List2.add_item(b.cle);
    g2.set_text_matrix(i, 0, b.date);
    g2.set_text_matrix(i, 1, b.numero);
    g2.set_text_matrix(i, 2, b.nombre);
    g2.set_text_matrix(i, 3, b.total);
    // The key sits in a zero-width column; ouvre_bordereau reads it there to find the slip, and an
    // empty key marks a padding row.
    g2.set_text_matrix(i, 5, b.cle);
    for (int c = 0; c <= 3; ++c) {
      // The row pictures alternate: odd rows take index 4, even rows index 3.
      g2.set_cell_picture(i, c, ressources().lisbar[i % 2 == 1 ? 4 : 3].picture());
      g2.set_cell_picture_alignment(i, c, ui::flexAlignLeftBottom);
    }
  }
  Frame2.set_visible(true);
  Frame2.zorder(0);
}

void remch::ferme_historique() { Frame2.set_visible(false); }

void remch::ouvre_bordereau(int ligne) {
  if (ligne < 1 || ligne >= g2.rows()) return;
  const std::string cle = txt::trim(g2.text_matrix(ligne, 5));
  if (cle.empty()) return;
  // From here ret_bloc refuses ticking, editing and validating, until recherche_cheques clears the
  // caption.
  Label5.set_caption("BLOC");
  Text7.set_text(g2.text_matrix(ligne, 0));
  Text6.set_text(g2.text_matrix(ligne, 1));
  Frame2.set_visible(false);
  prepare_grille_cheques();
  const std::vector<rcq::Cheque> cheques = rcq::lit_bordereau(bordereaux_, cle);
  const int n = static_cast<int>(cheques.size());
  // The grid grows with the slip, however many cheques it holds.
  g1.set_rows(n > 22 ? n + 1 : 22);
  g1.set_fixed_rows(1);
  for (int r = 1; r <= n; ++r) {
    const rcq::Cheque& c = cheques[static_cast<size_t>(r - 1)];
    g1.set_text_matrix(r, 0, txt::zeros(r, 2));
    g1.set_text_matrix(r, 1, c.banque_reference);
    g1.set_text_matrix(r, 2, c.date);
    g1.set_text_matrix(r, 3, c.ticket);
    g1.set_text_matrix(r, 4, c.client);
    g1.set_text_matrix(r, kMontantRemch, c.montant);
    // Every cheque of the slip is marked as ticked, without a picture, so that compte_cheque and
    // the print, which look at column 8, include them all.
    g1.set_text_matrix(r, kChoixRemch, "1");
  }
  compte_cheque();
}

// The heading lines are written here and nowhere else in this class, so the screen's own exit must
// pass through this method. Both saves read the text boxes and therefore precede the unload.
void remch::ferme_ecran() {
  if (banques_.is_open()) {
    std::array<std::string, 4> lignes;
    for (int k = 0; k < 4; ++k) lignes[static_cast<size_t>(k)] = Text2[k].text();
    rcq::ecrit_entete(banques_, lignes);
  }
  sav_banque();
  unload();
}
