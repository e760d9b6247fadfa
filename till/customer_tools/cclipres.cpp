/*
 * Confirms a deposit: it shows the lines of a ticket with its customer and a delivery date, lets
 * the operator remove or reprice lines, then has depot_provisoire write the result. The callback
 * returned by ticket_a_copier() must be installed before load(), which keeps the raw lines in the
 * hidden List1. Edits never alter that copy; effacees_ and prix_changes_ record them by line index
 * until valide_depot() applies them. Customer changes go straight to the current ticket, and
 * lit_client() then refreshes the boxes. On closing, g.texte_travail holds "#OK#" for a confirmed
 * deposit and is empty otherwise.
 */
#include "till/customer_tools/cclipres.h"

#include <algorithm>
#include <optional>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "till/customer_tools/depot_provisoire.h"
#include "till/customer_tools/dialogue_client.h"
#include "till/ticket/courant.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;
using boite_message::message;

constexpr ui::FontDef kLegendeCclipres = {"Arial", 9.75, true};
constexpr ui::FontDef kSaisieCclipres = {"Arial", 11};
constexpr ui::Style kTexteCclipres{.transparent = true};
constexpr int kParametreEcheanceCclipres = 1953;
constexpr int kIconeCorbeilleCclipres = 34;
// Kind of a key-index entry that is a customer card.
constexpr int32_t kCarteClientCclipres = 1;
// The number before the first colon is the button index and must match the cases of bouton().
constexpr const char* kBoutonsCclipres[] = {"000:124:Valider", "001:129:Annuler", "002:133:Effacer", "003:154:Badge",
                                            "004:127:Recherc."};

// The last column holds the line's index in the copied ticket. Rows move when one is removed, so
// edits are recorded under this key and not under the row number.
enum ColonneCclipres { kArtCclipres = 0, kNumCclipres, kNbCclipres, kPrixCclipres, kBinCclipres, kCleCclipres };

// Emits a caption and its box. The box starts at 2100, which is 240 + 1800 plus a gap of 60, and
// 30 units above the caption.
#define ZONE_CCLIPRES(i, libelle, texte, y, largeur, longueur)                                              \
  ControlDef{"Label1", i, Kind::label, 240, y, 1800, 345, libelle, kLegendeCclipres, "", kTexteCclipres}, \
      ControlDef{texte, 0, Kind::text_box, 2100, y - 30, largeur, 375, "", kSaisieCclipres, "",          \
                 {.border_style = 1, .max_length = longueur}}

const std::vector<ControlDef>& table_cclipres() {
  // Built once, on the first call, because the button places are appended by code. The reference
  // returned stays valid for the rest of the program.
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        ZONE_CCLIPRES(0, " NOM", "Text1", 240, 5400, 40),
        ZONE_CCLIPRES(1, " Adresse", "Text2", 690, 5400, 40),
        ZONE_CCLIPRES(2, " Adresse", "Text3", 1140, 5400, 40),
        ZONE_CCLIPRES(3, " Code + Ville", "Text4", 1590, 5400, 40),
        ZONE_CCLIPRES(4, " Téléphone ", "Text7", 2040, 2520, 15),
        ZONE_CCLIPRES(5, " Informations", "Text5", 2490, 2520, 18),
        {"Frame1", 0, Kind::frame, 2040, 630, 5520, 1380, "", kLegendeCclipres},
        {"Label10", 0, Kind::label, 2100, 1080, 5400, 345, "Zones non disponible sans compte client",
         kLegendeCclipres, "", {.alignment = ui::vbCenter, .transparent = true}},
        {"Label17", 0, Kind::label, 4800, 2070, 1200, 300, "", kLegendeCclipres, "", kTexteCclipres},
        {"Text14", 0, Kind::text_box, 6120, 2040, 1380, 375, "", kSaisieCclipres, "", {.border_style = 1}},
        {"Label1", 6, Kind::label, 7800, 240, 3600, 345, "Livraison estimée le :", kLegendeCclipres, "",
         kTexteCclipres},
        {"Text8", 0, Kind::text_box, 7800, 600, 1800, 375, "", kSaisieCclipres, "", {.border_style = 1}},
        {"MonthView1", 0, Kind::calendar, 7800, 1050, 3900, 2400},
        {"g1", 0, Kind::grid, 240, 3540, 11460, 3000, "", {"Arial", 9.75}},
        {"List1", 0, Kind::list_box, 0, 0, 100, 100, "", {}, "", {.visible = false}},
    };
    // Button 0 is the rightmost, and each following index sits 1200 units further left.
    const int gauches[] = {10560, 9360, 8160, 6960, 5760};
    for (int i = 0; i < 5; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], 6720);
    return v;
  }();
  return t;
}

#undef ZONE_CCLIPRES

}  // namespace

std::function<std::vector<std::string>()>& cclipres::ticket_a_copier() {
  // A local static exists from the first call on, whatever the order in which source files are
  // initialised. It is returned by reference so that the ticket's owner can assign the callback;
  // while it is empty, load() shows no lines.
  static std::function<std::vector<std::string>()> f;
  return f;
}

cclipres::cclipres() : ui::Form("cclipres") {
  set_key_preview(true);
  move(left(), top(), 12000, 8280);
  apply(table_cclipres());
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label10.on_click = [] { message("Ces zones ne sont pas disponibles sans compte client !"); };
  // A click on the calendar only rewrites Text8, and it is the text of that box that
  // valide_depot() stores.
  MonthView1.on_date_click = [this](ui::CalendarDate d) {
    Text8.set_text(dates::format(dates::Date{d.year, d.month, d.day}));
  };
  Text1.on_got_focus = [this] {
    Text1.set_sel_start(0);
    // 40 is the box's maximum length, so the whole name is selected and typing replaces it.
    Text1.set_sel_length(40);
  };
  Text14.on_key_down = [this](int& key_code, int) {
    // Return ends the entry. The key is consumed here so that nothing else reacts to it.
    if (key_code != ui::vbKeyReturn) return;
    key_code = 0;
    lit_badge();
  };
  g1.on_dbl_click = [this] { double_clic(g1.row(), g1.col()); };
  dialogue_client::branche_clavier({{&Text1, "Entrez le nom ?|"},
                                    {&Text2, "Adresse ?|"},
                                    {&Text3, "Adresse ?|"},
                                    {&Text4, "Code postal et la ville ?|"},
                                    {&Text5, "Entrez une information ?|"},
                                    {&Text7, "Téléphone ?|"}});
}

void cclipres::bouton(int i) {
  switch (i) {
    case 0: valide_depot(); break;
    case 1: annule_depot(); break;
    case 2: efface_fiche(); break;
    case 3: active_badge(); break;
    case 4: choisit_client(); break;
    default: break;
  }
}

void cclipres::load() {
  ferme_ = false;
  // The recorded indexes belong to the previous ticket copy; kept, they would remove or reprice
  // unrelated lines of the new one.
  effacees_.clear();
  prix_changes_.clear();
  set_caption("Confirmation de dépôt");
  etape([this] { gesecra::place_cadre_fin(*this); });
  etape([this] { gesecra::centre_premier_plan(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  g.libelle_sans_detail.clear();
  const dates::Date due =
      depot_provisoire::echeance(CAIS_INI::lit_parametre(kParametreEcheanceCclipres), dates::now().date);
  // The calendar and the date box start from the same computed date.
  MonthView1.set_value({due.year, due.month, due.day});
  Text8.set_text(dates::format(due));
  for (const char* b : kBoutonsCclipres) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  lit_client();
  init_tableau();
  List1.clear();
  // The grid below and the file written at validation are both derived from this stored copy,
  // which is why a line index means the same thing in both.
  if (auto& f = ticket_a_copier())
    for (const std::string& l : f()) List1.add_item(l);
  int r = 0;
  for (const depot_provisoire::LigneDepot& l : depot_provisoire::lignes_depot(copie())) {
    // Row 0 holds the headings, so the counter is raised first and the first line lands in row 1.
    if (++r >= g1.rows()) g1.set_rows(r + 1);  // a longer ticket makes the grid grow
    g1.set_text_matrix(r, kArtCclipres, l.article);
    g1.set_text_matrix(r, kNumCclipres, l.numero);
    g1.set_text_matrix(r, kNbCclipres, l.nombre);
    g1.set_text_matrix(r, kPrixCclipres, formate_montant(l.prix, g.format_montant));
    g1.set_cell_picture(r, kBinCclipres, ressources().p11[kIconeCorbeilleCclipres].picture());
    g1.set_cell_picture_alignment(r, kBinCclipres, 0);
    // Index 7 is stored as "0007". A row without a key is a blank one, which double_clic()
    // ignores.
    g1.set_text_matrix(r, kCleCclipres, txt::zeros(l.index, 4));
  }
}

std::vector<std::string> cclipres::copie() const {
  std::vector<std::string> v;
  for (int i = 0; i < List1.list_count(); ++i) v.push_back(List1.list(i));
  return v;
}

void cclipres::init_tableau() {
  g1.clear();
  g1.set_cols(6);
  // One row more than the visible lines, for the headings.
  g1.set_rows(lignes_grille + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  static constexpr colonnes_grille::Colonne colonnes[] = {
      {"Article", 0, ui::flexAlignLeftCenter},   {"N°", 1100, ui::flexAlignCenterCenter},
      {"Nb", 800, ui::flexAlignCenterCenter},    {"Prix", 1100, ui::flexAlignRightCenter},
      {"", 390, ui::flexAlignRightCenter}};
  colonnes_grille::pose(g1, colonnes, kArtCclipres);
}

void cclipres::lit_client() {
  const enr_fiche& f = g.fiche_facture;
  // A ticket without a customer, or whose customer the file does not hold, falls through to the
  // name and telephone of the invoice.
  if (g.rang_client_ticket != 0) {
    if (const auto c = dialogue_client::fiche_client_numero(g.rang_client_ticket)) {
      Label17.set_caption(std::to_string(g.rang_client_ticket));
      Text1.set_text(txt::trim(c->nom));
      Text2.set_text(txt::trim(c->adresse_1));
      Text3.set_text(txt::trim(c->adresse_2));
      Text4.set_text(txt::trim(c->adresse_3));
      Text7.set_text(txt::trim(c->telephone));
      Frame1.set_visible(false);
      Label10.set_visible(false);
      return;
    }
  }
  Label17.set_caption("");
  Text1.set_text(txt::trim(f.nom));
  for (ui::TextBox* t : {&Text2, &Text3, &Text4, &Text5}) t->set_text("");
  Text7.set_text(txt::trim(f.telephone));
  // The frame spans y = 630 to 2010 and so covers the three address boxes, which lie between 660
  // and 1935. Label10 on top of it explains why they are unavailable.
  Frame1.set_visible(true);
  Label10.set_visible(true);
}

void cclipres::valide_depot() {
  enr_fiche& f = g.fiche_facture;
  // Removals and new prices are applied to the copied lines here. The file is written before any
  // global takes the dialog's values, so a failure leaves the invoice record unchanged and the
  // dialog open.
  const std::vector<std::string> lignes = depot_provisoire::lignes_fichier(copie(), effacees_, prix_changes_);
  if (!depot_provisoire::ecrit(lignes)) {
    // Nothing is validated: the sales screen keeps its ticket as it is.
    g.texte_travail.clear();
    message(depot_provisoire::erreur());
    return;
  }
  f.nom = Text1.text();
  f.adresse_1 = Text2.text();
  f.adresse_2 = Text3.text();
  f.adresse_3 = Text4.text();
  f.remise = txt::trim(Text5.text());
  f.telephone = Text7.text();
  f.zone_06 = Text8.text();
  double total = 0;
  // Adds the price column as displayed, from row 1 to skip the headings. Removed lines are no
  // longer in the grid and so do not count.
  for (int r = 1; r < g1.rows(); ++r) total += txt::val(g1.text_matrix(r, kPrixCclipres));
  g.total_ticket = total;
  g.texte_travail = "#OK#";
  // Set before unload(): otherwise a closing seen as coming from the close box would clear "#OK#"
  // in query_unload().
  ferme_ = true;
  unload();
}

void cclipres::annule_depot() {
  g.texte_travail.clear();
  ferme_ = true;
  unload();
}

void cclipres::efface_fiche() {
  message("ON|Confirmez l'effacement des zones de la fiche ?", 4);
  if (g.msg_reponse != 6) return;
  // Customer 0 means none. The change reaches the current ticket at once, without waiting for
  // validation, and the boxes are then read again.
  ticket::courant().attache_client(0);
  lit_client();
}

void cclipres::active_badge() {
  Text14.set_text("");
  Text14.set_focus();
}

void cclipres::choisit_client() {
  // The same global carries the request to the picker and its answer back. The answer is copied
  // and the global emptied straight away, because it also serves as this dialog's result.
  g.texte_travail = "#ACCRITCLI";
  CAISSE::montre_ecran_enregistre("lit_cli");
  const std::string reponse = g.texte_travail;
  g.texte_travail.clear();
  // The customer number is read from character 82 of the answer. A blank answer means no choice
  // and keeps the present customer.
  if (!txt::trim(reponse).empty())
    ticket::courant().attache_client(static_cast<int32_t>(txt::val(txt::mid(reponse, 82))));
  lit_client();
}

void cclipres::lit_badge() {
  const std::string code = Text14.text();
  Text14.set_text("");
  // -1 stands for an unrecognised code. 0 cannot play that part, since it is a valid value that
  // detaches the customer.
  int32_t client = -1;
  // After this prefix, characters 8 to 12 are the customer number: "8870000001234" gives "00123",
  // customer 123, and the thirteenth character is ignored. Padding lets a shorter code be compared
  // without a length test.
  if (txt::left(txt::pad_right(code, 7), 7) == "8870000") {
    client = static_cast<int32_t>(txt::val(txt::mid(code, 8, 5)));
  } else if (!txt::trim(code).empty() && GES_ART::cherche_article(code) > 0 &&
             g.fiche_index.type == kCarteClientCclipres) {
    client = g.fiche_index.numero;
  }
  if (client < 0) return;
  // A number beyond the customer file names no one: the customer stays as it was.
  if (client != 0 && !dialogue_client::fiche_client_numero(client)) return;
  // Reached with 0, which skips the lookup above, or with a number the customer file holds.
  ticket::courant().attache_client(client);
  lit_client();
}

void cclipres::double_clic(int ligne, int colonne) {
  // Double clicks on the heading row or outside the grid do nothing.
  if (ligne < 1 || ligne >= g1.rows()) return;
  const std::string cle = g1.text_matrix(ligne, kCleCclipres);
  if (cle.empty()) return;
  const int index = static_cast<int>(txt::val(cle));
  if (colonne == kBinCclipres) {
    message("ON|Confirmez l'effacement de la ligne " + g1.text_matrix(ligne, kNumCclipres) + " ?", 4);
    if (g.msg_reponse != 6) return;
    // Only the index is noted; the line itself leaves the deposit when valide_depot() builds the
    // file.
    effacees_.insert(index);
    g1.remove_item(ligne);
    // A blank row replaces the removed one, so the grid keeps its number of rows.
    g1.add_item("", std::min(500, g1.rows()));
  } else if (colonne == kPrixCclipres) {
    message("Modification du prix ?|" + g1.text_matrix(ligne, kPrixCclipres), 129);
    // A cancelled entry keeps the amount.
    if (g.msg_reponse != 6 && g.msg_reponse != 1) return;
    // A blank entry counts as a price of 0, while text that is not a number, such as "abc", is
    // refused and the old price stays.
    const std::optional<double> prix = txt::trim(g.msg_texte).empty() ? 0.0 : txt::nombre_saisi(g.msg_texte);
    if (!prix) {
      message("Le prix « " + txt::trim(g.msg_texte) + " » n'est pas un montant.");
      return;
    }
    const std::string montant = formate_montant(*prix, g.format_montant);
    g1.set_text_matrix(ligne, kPrixCclipres, montant);
    // The file receives the same formatted text as the grid, padded to 9 characters. A second
    // change to the same line replaces the first.
    prix_changes_[index] = txt::pad_right(montant, 9);
  }
}

void cclipres::form_key_down(int& key_code, int shift) {
  (void)shift;
  // Esc cancels in this dialog and F12 confirms. The key is consumed in both cases before the form
  // closes.
  if (key_code == ui::vbKeyEscape) {
    key_code = 0;
    annule_depot();
  } else if (key_code == ui::vbKeyF12) {
    key_code = 0;
    valide_depot();
  }
}

void cclipres::query_unload(int& cancel, int mode) {
  (void)cancel;
  // The window's close box counts as a cancellation. ferme_ keeps the result already set by the
  // dialog's own buttons.
  if (mode == ui::vbFormControlMenu && !ferme_) g.texte_travail.clear();
}
