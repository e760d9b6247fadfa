/*
 * Collects dry-cleaning deposits: searches fill a grid, the user marks lines, and validation bills
 * them as a ticket or, when nothing marked has a price, records the return directly. The searches
 * go through cherche, which calls affiche_ligne for the lines it finds. Hidden grid columns hold
 * the key, the selection and the reference, and the later steps read the grid, not the files, so
 * edited prices and labels are what gets billed. calcul_ttc must run after a change of selection
 * or price, because the total and the VAT slots feed the ticket. The result goes to the caller in
 * g.texte_travail, "OK-TRANS" or empty.
 */
#include "till/quotes_pressing/pressing.h"

#include <optional>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/pointers.h"
#include "till/held_tickets/depot_pressing.h"
#include "till/payment/numero_annule.h"
#include "till/quotes_pressing/devis_transfert.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;
using boite_message::message;
namespace ps = pressing_suivi;

// The leading number is the index that bouton() switches on and that places the button in the row.
constexpr const char* kBoutonsPressing[] = {
    "000:033:Border.", "001:108:Fin",     "002:124:Valider", "003:129:Annuler", "004:149:Aucun",   "005:150:Tous",
    "006:133:Effacer", "007:072:C.barre", "008:154:Badge",   "009:103:Clients", "010:127:Recherc."};
constexpr ui::FontDef kLegendePressing{"Arial", 9.75, true};
constexpr ui::FontDef kChampPressing{"Arial", 11};
constexpr ui::Style kTransparentPressing{.transparent = true};
constexpr ui::Colour kChoisiPressing = 12648384;   // light green
constexpr ui::Colour kRetournePressing = 8421631;  // light red
constexpr ui::Colour kBlancPressing = 16777215;
// Past this many lines after a month the search stops: the grid could not take another.
constexpr int kLimitePressing = 990;
constexpr int kTopGrillePressing = 2520;
constexpr int kHautGrillePressing = 6480;

// The visible columns, in the order of the headings in lit_tableau; a change here must be made
// there too.
enum ColonnePressing { kDatePressing = 0, kBordPressing, kNumPressing, kArtPressing, kConsPressing, kPrixPressing,
                       kEtatPressing };

const std::vector<ControlDef>& table_pressing() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Image1", 0, Kind::image, 180, 120, 1200, 1200, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 1500, 120, 3800, 285, "Recherche par N° de bordereau ", kLegendePressing, "",
         kTransparentPressing},
        {"Label1", 1, Kind::label, 1500, 420, 3800, 285, "Recherche par badge code barre ou rfid", kLegendePressing,
         "", kTransparentPressing},
        {"Label1", 2, Kind::label, 1500, 720, 3800, 285, "Recherche par nom (Client sans compte)", kLegendePressing,
         "", kTransparentPressing},
        {"Label1", 3, Kind::label, 1500, 1020, 3800, 285, "Liste des comptes clients", kLegendePressing, "",
         kTransparentPressing},
        {"Label1", 4, Kind::label, 5400, 120, 3600, 285, "Facture et signale les retours", kLegendePressing, "",
         kTransparentPressing},
        {"Label1", 5, Kind::label, 5400, 420, 3600, 285, "Sélection des lignes", kLegendePressing, "",
         kTransparentPressing},
        {"Label1", 6, Kind::label, 5400, 720, 4700, 525,
         "Sortir une ligne des dépôts (Perte, destruction, prestation non efectuée,..) ", kLegendePressing, "",
         {.transparent = true, .word_wrap = true}},
        {"Label1", 7, Kind::label, 10200, 120, 2400, 285, "Code barre bordereau", kLegendePressing, "",
         kTransparentPressing},
        {"Label1", 8, Kind::label, 10200, 840, 4900, 285, "Cliquez sur le bouton Badge ou C.barre puis passer le lecteur",
         {"Arial", 8.25}, "", kTransparentPressing},
        {"Label1", 9, Kind::label, 10200, 1140, 4900, 285, "Passez le code barre ou tapez le N° + (Entrée)",
         {"Arial", 8.25}, "", kTransparentPressing},
        {"Label1", 10, Kind::label, 180, 1560, 1300, 285, " Nom", kLegendePressing, "", kTransparentPressing},
        {"Label1", 11, Kind::label, 180, 1980, 1300, 285, " Téléphone", kLegendePressing, "", kTransparentPressing},
        {"Text3", 0, Kind::text_box, 10200, 420, 3000, 375, "", kChampPressing, "", {.border_style = 1}},
        {"Text1", 0, Kind::text_box, 1560, 1500, 5400, 375, "", kChampPressing, "", {.border_style = 1}},
        {"Text2", 0, Kind::text_box, 1560, 1920, 3000, 375, "", kChampPressing, "", {.border_style = 1}},
        {"Label4", 0, Kind::label, 7200, 1560, 1200, 285, "0", kLegendePressing, "", kTransparentPressing},
        {"Label6", 0, Kind::label, 8520, 1560, 600, 285, "00", kLegendePressing, "", kTransparentPressing},
        {"Label7", 0, Kind::label, 9240, 1560, 300, 285, "0", kLegendePressing, "", {.visible = false}},
        {"g1", 0, Kind::grid, 180, kTopGrillePressing, 14900, kHautGrillePressing, "", {"Arial", 9.75}},
        {"Label5", 0, Kind::label, 0, kTopGrillePressing + kHautGrillePressing + 30, 1200, 330, "", kLegendePressing,
         "", {.alignment = ui::vbRightJustify, .border_style = 1}},
    };
    // The buttons stand 1350 apart from 180: button 10 is at 13680.
    for (int i = 0; i <= 10; ++i) bouton_prog::ajoute_place_bouton(v, i, 180 + 1350 * i, 9540);
    return v;
  }();
  return t;
}

// Gives nothing when the prompt is cancelled, so that callers can tell a cancelled prompt from a
// blank reply. The text is taken from g.msg_texte at once, before another message can replace it.
std::optional<std::string> demande_pressing(const std::string& question) {
  message(question, 129);
  if (g.msg_reponse != 6 && g.msg_reponse != 1) return std::nullopt;
  return g.msg_texte;
}

bool confirme_pressing(const std::string& question) {
  message(question, 4);
  return g.msg_reponse == 6;
}

}  // namespace

pressing::pressing() : ui::Form("pressing") {
  set_caption("Pressing");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_pressing());
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_click = [this] { clic_cellule(g1.row(), g1.col()); };
  g1.on_dbl_click = [this] { double_clic(g1.row()); };
  Text3.on_key_down = [this](int& key_code, int) {
    if (key_code != ui::vbKeyReturn) return;
    // The key is zeroed so that the text box does not handle Enter as well.
    key_code = 0;
    entree_saisie();
  };
}

void pressing::bouton(int i) {
  switch (i) {
    case 0: demande_bordereau(); break;
    case 1: quitte_sans_valider(); break;
    case 2: valide_retours(); break;
    case 3: arme_sortie_ligne(); break;
    case 4: selectionne_aucun(); break;
    case 5: selectionne_tous(); break;
    case 6: efface_zones(); break;
    case 7:
    case 8:
      // Both reader buttons do the same: they empty the field and put the focus there, so that
      // what the reader sends lands in it and its Enter starts the search.
      Text3.set_text("");
      Text3.set_focus();
      break;
    case 9: choisit_client(); break;
    case 10: lance_recherche_nom(); break;
    default: break;
  }
}

void pressing::load() {
  // The flags are reset on each load, so nothing is carried over from an earlier showing of the
  // same form.
  ferme_ = false;
  sortie_armee_ = false;
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_079.gif")); });
  for (const char* b : kBoutonsPressing) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // The zones must be blank before a search runs, because affiche_ligne fills the phone, and the
  // name of a customer without an account, only into an empty zone.
  Text1.set_text("");
  Text2.set_text("");
  Text3.set_text("");
  Label4.set_caption("0");
  Label6.set_caption("00");
  Label7.set_caption("0");
  lit_tableau();
  if (txt::starts_with(g.texte_travail, "#AE4X#")) {
    // The number starts at character 7, right after the six-character prefix: "#AE4X#1234"
    // searches slip 1234. Its lines are then marked at once, except those already returned.
    rech_borderau(static_cast<long>(txt::val(txt::mid(g.texte_travail, 7))));
    selectionne_tous();
  }
}

void pressing::lit_tableau() {
  lignes_ = 0;
  // The list of keys shown is emptied together with the grid; otherwise affiche_ligne would refuse
  // these lines as already displayed.
  g.lignes_pressing_vues.clear();
  g1.clear();
  g1.set_cols(12);
  g1.set_rows(nombre_lignes + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  static constexpr colonnes_grille::Colonne colonnes[] = {
      {"Date dépot", 1500, ui::flexAlignCenterCenter}, {"Borderau", 1500, ui::flexAlignCenterCenter},
      {"N°", 1200, ui::flexAlignCenterCenter},         {"Article", 3000, ui::flexAlignLeftCenter},
      {"Consignes", 0, ui::flexAlignLeftCenter},       {"Prix", 1200, ui::flexAlignRightCenter},
      {"Etat", 1200, ui::flexAlignCenterCenter},       {"", 0, ui::flexAlignLeftCenter},
      {"", 0, ui::flexAlignLeftCenter},                {"", 0, ui::flexAlignLeftCenter},
      {"", 0, ui::flexAlignLeftCenter},                {"", 0, ui::flexAlignLeftCenter}};
  // Columns 7 and on hold the working state and are not shown.
  colonnes_grille::pose(g1, colonnes, kConsPressing);
  // The total label is put under the price column: the grid's left edge plus the widths of the
  // columns before it. This has to follow the column setup above, which sets those widths.
  int gauche = g1.left();
  for (int c = 0; c < kPrixPressing; ++c) gauche += g1.col_width(c);
  Label5.move(gauche, Label5.top(), g1.col_width(kPrixPressing), Label5.height());
  Label5.set_caption("");
  taux_ = CAISSE::CumulTva{};
}

// True for a row that holds a deposit line not yet returned. The key tells a filled row from a
// blank one, and "R" marks a return already made; clicks, bulk selection and removal all rely on
// this test.
bool pressing::ligne_active(int ligne) const {
  return ligne >= 1 && ligne <= nombre_lignes && !g1.text_matrix(ligne, col_cle).empty() &&
         g1.text_matrix(ligne, col_selection) != "R";
}

void pressing::cherche(const ps::Recherche& r) {
  const bool nom = r.genre == ps::Recherche::Genre::nom;
  // The hidden label carries the kind of search to affiche_ligne, which reads it to choose between
  // name and instructions for the same column. It must be set before the search starts.
  Label7.set_caption(nom ? "1" : "0");
  g1.set_text_matrix(0, kConsPressing, nom ? "Nom" : "Consignes");
  // The search gets the number of rows filled through the second callback, so it can stop at the
  // limit while affiche_ligne is adding rows.
  const ps::Issue issue = ps::parcourt(
      r, dates::now().date, kLimitePressing,
      [this](const std::string& p, long k, const enr_journal_ventes_ext& e) { return affiche_ligne(p, k, e); },
      [this] { return lignes_; });
  if (issue == ps::Issue::trop) message("Trop de lignes, fractionnez votre recherche !");
  else if (issue == ps::Issue::rien) message("Référence non trouvée ou déja affichée !");
}

void pressing::rech_borderau(long bordereau) {
  ps::Recherche r;
  r.bordereau = bordereau;
  cherche(r);
}

void pressing::recherche_nom(const std::string& debut) {
  ps::Recherche r;
  r.genre = ps::Recherche::Genre::nom;
  r.debut = debut;
  cherche(r);
}

void pressing::recherche_client(int32_t client) {
  ps::Recherche r;
  r.genre = ps::Recherche::Genre::client;
  r.client = client;
  cherche(r);
}

void pressing::recherche_cb() {
  const std::string code = Text3.text();
  Text3.set_text("");
  const long bordereau = ps::bordereau_scanne(code, g.prefixe_cb_pressing);
  // A negative result means the code gives no slip number; the field, already emptied, takes the
  // focus again for another reading.
  if (bordereau < 0) {
    Text3.set_focus();
    return;
  }
  rech_borderau(bordereau);
}

void pressing::entree_saisie() {
  const std::string texte = Text3.text();
  // The length decides: more than 8 characters is treated as a scanned code, anything shorter as a
  // typed slip number. "1234" is searched as slip 1234.
  if (txt::len(texte) > 8) {
    recherche_cb();
    return;
  }
  if (txt::trim(texte).empty()) return;
  Text3.set_text("");
  rech_borderau(static_cast<long>(txt::val(txt::trim(texte))));
}

ps::Affichage pressing::affiche_ligne(const std::string& periode, long k, const enr_journal_ventes_ext& e) {
  const depot_pressing::ArticleDepot a = depot_pressing::lit_article(e.texte);
  const std::string cle = ps::cle_ligne(periode, a.famille, k);
  // The bar closes each key, so a key that is just the beginning of a longer one is not taken as
  // already shown. This test comes before the one for a full grid, so a line seen before is
  // reported as such even when no row is left.
  if (txt::instr(g.lignes_pressing_vues, cle + "|") > 0) return ps::Affichage::deja_vu;
  // The last row of the grid stays free: a line is never written past it.
  if (lignes_ >= nombre_lignes) return ps::Affichage::plein;
  // The count goes up only once the line is accepted, and row 0 is the header, so the count is
  // also the index of the new row.
  const int r = ++lignes_;
  g1.set_text_matrix(r, kDatePressing, a.date);
  g1.set_text_matrix(r, kBordPressing, periode + "-" + std::to_string(e.zone_6));
  g1.set_text_matrix(r, kNumPressing, std::to_string(e.zone_1));
  g1.set_text_matrix(r, kArtPressing, a.libelle);
  g1.set_text_matrix(r, kConsPressing, Label7.caption() == "1" ? a.nom : a.consignes);
  g1.set_text_matrix(r, kPrixPressing, formate_montant(a.prix, g.format_montant));
  if (e.drapeau == "F") {
    g1.set_text_matrix(r, kEtatPressing, "Retourné le :\n" + a.date_sortie);
    g1.set_cell_font(r, kEtatPressing, ui::Font{"Arial", 8, true});
    g1.set_cell_back_colour(r, kEtatPressing, kRetournePressing);
    // A returned line stays visible but can no longer be marked, edited or removed, since
    // ligne_active refuses "R".
    g1.set_text_matrix(r, col_selection, "R");
  }
  g1.set_text_matrix(r, col_cle, cle);
  // Recorded with the row, so a second search that meets the same line skips it.
  g.lignes_pressing_vues += cle + "|";
  g1.set_text_matrix(r, col_reference, a.reference);
  // A line with a customer account replaces the account and the name shown, so the last such line
  // decides which customer goes on the ticket. Without an account, the name typed at deposit is
  // used only if the zone is still blank.
  if (e.zone_2 != 0) {
    Label4.set_caption(std::to_string(e.zone_2));
    Text1.set_text(txt::trim(GES_CLI::lit_fiche_client(e.zone_2).nom));
  } else if (txt::trim(Text1.text()).empty()) {
    Text1.set_text(txt::trim(a.nom));
  }
  if (txt::trim(Text2.text()).empty()) Text2.set_text(txt::trim(a.telephone));
  // The ticket takes its user from this label, hence from the last line displayed.
  Label6.set_caption(a.utilisateur);
  return ps::Affichage::montre;
}

// Sets the hidden selection and its visible state together, so the two cannot disagree. It does
// not test the row: callers must check ligne_active first, or the "R" of a returned line would be
// overwritten. It does not update the total either, which lets a bulk selection compute it once.
void pressing::marque_ligne(int ligne, bool choisie) {
  g1.set_text_matrix(ligne, col_selection, choisie ? "A" : "");
  g1.set_text_matrix(ligne, kEtatPressing, choisie ? "A\nFacturer" : "");
  if (choisie) g1.set_cell_font(ligne, kEtatPressing, ui::Font{"Arial", 8});
  g1.set_cell_back_colour(ligne, kEtatPressing, choisie ? kChoisiPressing : kBlancPressing);
}

void pressing::calcul_ttc() {
  // Totals are rebuilt from the grid each time instead of adjusted, so unmarking a line or
  // changing its price needs no reverse entry.
  taux_ = CAISSE::CumulTva{};
  double total = 0;
  for (int r = 1; r <= nombre_lignes; ++r) {
    if (txt::trim(g1.text_matrix(r, col_selection)) != "A") continue;
    const std::string famille = ps::lit_cle(g1.text_matrix(r, col_cle)).famille;
    // A family from A to T gives an index from 0 to 19, so "C" gives 2; anything else falls back
    // to 0.
    const int indice = famille.size() == 1 && famille[0] >= 'A' && famille[0] <= 'T' ? famille[0] - 'A' : 0;
    const double montant = txt::val(g1.text_matrix(r, kPrixPressing));
    total += montant;
    CAISSE::cumule_tva(taux_, indice, montant);
  }
  Label5.set_caption(formate_montant(total, g.format_montant));
}

void pressing::clic_cellule(int ligne, int colonne) {
  // While a removal is armed, single clicks are ignored, so the clicks of the awaited double click
  // do not toggle the line or open a prompt.
  if (sortie_armee_ || !ligne_active(ligne)) return;
  const std::string valeur = g1.text_matrix(ligne, colonne);
  if (colonne == kEtatPressing) {
    marque_ligne(ligne, g1.text_matrix(ligne, col_selection) != "A");
    calcul_ttc();
  } else if (colonne == kPrixPressing) {
    // A cancelled prompt keeps the price shown.
    if (const auto r = demande_pressing("Entrez la modification de prix ?|" + valeur)) {
      g1.set_text_matrix(ligne, colonne, formate_montant(txt::val(*r), g.format_montant));
      // Needed even though the selection is unchanged, as the line may already be marked.
      calcul_ttc();
    }
  } else if (colonne == kArtPressing) {
    if (const auto r = demande_pressing("Entrez la modification de libellé ?|" + valeur))
      g1.set_text_matrix(ligne, colonne, *r);
  }
}

void pressing::selectionne_tous() {
  for (int r = 1; r <= nombre_lignes; ++r)
    if (ligne_active(r)) marque_ligne(r, true);
  calcul_ttc();
}

void pressing::selectionne_aucun() {
  for (int r = 1; r <= nombre_lignes; ++r)
    if (ligne_active(r)) marque_ligne(r, false);
  calcul_ttc();
}

void pressing::arme_sortie_ligne() {
  // A second press on the button cancels the removal and puts the pointer back.
  if (sortie_armee_) {
    sortie_armee_ = false;
    ui::set_screen_pointer(ui::vbDefault);
    return;
  }
  sortie_armee_ = true;
  ui::set_screen_pointer(ui::vbArrowQuestion);
  message("Cliquez deux fois sur la ligne du tableau à sortir, vous devrez confirmer votre choix !");
}

void pressing::double_clic(int ligne) {
  if (!sortie_armee_) return;
  // Disarmed before any test, so one press of the button allows one double click, whatever its
  // target or the answer given.
  sortie_armee_ = false;
  ui::set_screen_pointer(ui::vbDefault);
  if (!ligne_active(ligne)) return;
  if (!confirme_pressing("Confirmez l'effacement de cette ligne (perte ou non facturation) ?")) return;
  const ps::Cle c = ps::lit_cle(g1.text_matrix(ligne, col_cle));
  // The file is updated before the grid; on failure the row stays and can be tried again.
  if (!depot_pressing::marque_sortie(c.periode, c.k, "A", false)) {
    message("La ligne n'a pas pu être sortie des dépôts : " + depot_pressing::erreur());
    return;
  }
  g1.remove_item(ligne);
  // A blank row replaces the removed one, so the loops up to nombre_lignes still stay inside the
  // grid.
  g1.add_item("", nombre_lignes);
  calcul_ttc();
}

void pressing::efface_zones() {
  if (!confirme_pressing("ON|Confirmez la remise à zéro des zones ?")) return;
  Text1.set_text("");
  Text2.set_text("");
  Label4.set_caption("0");
  Label6.set_caption("00");
  Label7.set_caption("0");
  Label5.set_caption("");
  // This also empties the list of keys shown, so the same slip can be searched again.
  lit_tableau();
}

void pressing::choisit_client() {
  // g.texte_travail carries the request to the customer screen and then its answer. The answer is
  // copied and the global cleared at once, so it cannot be taken for this screen's own result.
  g.texte_travail = "#ACCRITCLI";
  CAISSE::montre_ecran_enregistre("lit_cli");
  const std::string reponse = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(reponse).empty()) return;
  // The customer number is read from character 82 of the answer.
  const auto client = static_cast<int32_t>(txt::val(txt::mid(reponse, 82)));
  Label4.set_caption(std::to_string(client));
  recherche_client(client);
}

void pressing::lance_recherche_nom() {
  const auto r = demande_pressing("Entrez le début du nom ?|");
  if (!r || txt::trim(*r).empty()) return;
  recherche_nom(txt::trim(*r));
}

void pressing::demande_bordereau() {
  const auto r = demande_pressing("Entrez le N° de borderau de dépôt ?|");
  if (!r || txt::trim(*r).empty()) return;
  rech_borderau(static_cast<long>(txt::val(*r)));
}

// Marks the selected lines as returned without making a ticket. A line that fails does not stop
// the others; their numbers are gathered and shown in one message, with the last error text.
void pressing::valide_sans_fact() {
  std::vector<std::string> echecs;
  for (int r = 1; r <= nombre_lignes; ++r) {
    if (txt::trim(g1.text_matrix(r, col_selection)) != "A") continue;
    const ps::Cle c = ps::lit_cle(g1.text_matrix(r, col_cle));
    if (!depot_pressing::marque_sortie(c.periode, c.k, "F", false)) echecs.push_back(g1.text_matrix(r, kNumPressing));
  }
  if (echecs.empty()) return;
  std::string liste;
  for (const std::string& n : echecs) liste += (liste.empty() ? "" : ", ") + n;
  message("Ces articles n'ont pas pu être marqués retournés : " + liste + " (" + depot_pressing::erreur() + ")");
}

void pressing::valide_retours() {
  // Recomputed first, since the total label and the VAT slots are copied into the ticket header
  // below.
  calcul_ttc();
  bool a_facturer = false;
  for (int r = 1; r <= nombre_lignes && !a_facturer; ++r)
    a_facturer = txt::trim(g1.text_matrix(r, col_selection)) == "A" && txt::val(g1.text_matrix(r, kPrixPressing)) != 0;
  g.texte_travail.clear();
  if (!a_facturer) {
    valide_sans_fact();
    ui::set_screen_pointer(ui::vbDefault);
    ferme();
    return;
  }
  // The number's power-cut entry is on disk before the number is given: a stop before the ticket
  // reaches the sales screen leaves it to the next start, which voids it.
  std::string erreur;
  const long numero = numero_annule::numero_document(erreur);
  if (numero == 0) {
    message("Aucun numéro de ticket n'a pu être pris, rien n'est facturé : " + erreur);
    // The screen stays open with its selection, so validation can be tried again.
    return;
  }
  // Set before the loop, where note_retour ties each item to this ticket number.
  g.numero_ticket = static_cast<int32_t>(numero);
  transfert_ticket::EnTete e;
  e.numero_document = numero;
  e.date = dates::today();
  e.carte = Label4.caption();
  e.utilisateur = Label6.caption();
  e.total = Label5.caption();
  e.notes = {"#noten:"};
  e.taux = taux_;
  std::vector<std::string> lignes;
  std::string non_note;
  for (int r = 1; r <= nombre_lignes; ++r) {
    if (txt::trim(g1.text_matrix(r, col_selection)) != "A") continue;
    const ps::Cle c = ps::lit_cle(g1.text_matrix(r, col_cle));
    // Marked lines with a price of 0 go on the ticket too, once another line makes it billable.
    lignes.push_back(ps::ligne_collecte(g1.text_matrix(r, kArtPressing), txt::val(g1.text_matrix(r, kPrixPressing)),
                                        c.famille, g1.text_matrix(r, col_reference)));
    // The items leave the deposit with the ticket that cashes them, not before.
    if (!depot_pressing::note_retour(g.numero_ticket, c.periode, c.k)) non_note = depot_pressing::erreur();
  }
  if (!non_note.empty())
    message("Le retour des articles n'a pas pu être noté sur ce poste (" + non_note +
            ") : ils seront marqués rendus au règlement du ticket, sauf s'il est repris après une coupure.");
  transfert_ticket::remet_au_ticket(transfert_ticket::textes(e, lignes));
  ui::do_events();
  ui::set_screen_pointer(ui::vbDefault);
  // Set after the transfer, so the caller is told of a ticket only once the list holds it.
  g.texte_travail = "OK-TRANS";
  ferme();
}

void pressing::quitte_sans_valider() {
  ui::set_screen_pointer(ui::vbDefault);
  // The removal is disarmed even if the user then decides to stay.
  sortie_armee_ = false;
  // Confirmation is asked only when lines have been displayed; an empty screen closes straight
  // away.
  if (lignes_ > 0 && !confirme_pressing("ON|Confirmez la sortie sans validation ?")) return;
  g.texte_travail.clear();
  ferme();
}

void pressing::ferme() {
  // Set before unload, so that query_unload can tell this close from the window's own and keep the
  // result in g.texte_travail.
  ferme_ = true;
  unload();
}

void pressing::query_unload(int& cancel, int mode) {
  (void)cancel;
  // Closing from the window's control menu counts as leaving without validation: the result is
  // cleared so the caller finds no "OK-TRANS". cancel is left alone, so the close goes ahead
  // without a question.
  if (mode == ui::vbFormControlMenu && !ferme_) g.texte_travail.clear();
}
