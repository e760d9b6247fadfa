/*
 * Shows the card in g.bon, its statuses and a table of its credits followed by its payments. It
 * also prepares two operations without writing either to the card: a new credit, returned as
 * amounts in g.tab_valeurs_stat with a marker in g.tab_libelles_stat, and a link to a customer,
 * returned as text in g.texte_travail. load fills the labels and the table, then decides whether
 * the credit button appears. Credits come from the card movements file and payments from the sales
 * journal, and both use the same row counter.
 */
#include "common/vouchers/entetes_grille.h"
#include "till/loyalty/detacartep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/enr_bon.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/places_boutons.h"
#include "platform/sys/sys.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteDetacartep{"Arial", 12, true};
constexpr ui::FontDef kValeurDetacartep{"Arial", 12, false};
constexpr int kLignesDetacartep = 50;
constexpr int kLignesVisiblesDetacartep = 13;
constexpr int kIconeSoldeDetacartep = 67;
constexpr int kIconeEpuiseDetacartep = 68;
constexpr const char* kIntitulesDetacartep[] = {" Référence Carte", " Type de Carte",    " Validée le",
                                                " Crédit initial",  " Nb d'utilisations", " Solde disponible",
                                                " Client"};
// Same order as kIntitulesDetacartep: index k pairs a caption with the control holding its value,
// so a new line needs an entry in both tables and a larger loop.
constexpr const char* kValeursDetacartep[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label10"};

constexpr auto kControlsDetacartep = [] {
  std::array<ControlDef, 1 + 14 + 7 + 6> t{};
  size_t i = 0;
  t[i++] = {"Image1", 0, Kind::image, 240, 240, 3000, 1890, "", {}, "", {.stretch = true}};
  for (int k = 0; k < 7; ++k) {
    t[i++] = {"Label1", k, Kind::label, 3480, 240 + 420 * k, 3000, 375, kIntitulesDetacartep[k], kTexteDetacartep};
    t[i++] = {kValeursDetacartep[k], 0, Kind::label, 6600, 240 + 420 * k, 5400, 375, "", kValeurDetacartep};
  }
  // Placed on the sixth line, the one of the available balance, whose state the icon shows.
  t[i++] = {"Image2", 0, Kind::image, 12120, 240 + 420 * 5, 375, 375, "", {}, "", {.stretch = true}};
  t[i++] = {"Label8", 0, Kind::label, 12600, 240, 2520, 375, "Statut de la Carte", kTexteDetacartep};
  t[i++] = {"List1", 0, Kind::list_box, 12600, 660, 2520, 2460};
  t[i++] = {"Label9", 0, Kind::label, 240, 2250, 3000, 870, "Paiement par carte de Crédit prépayée", kTexteDetacartep,
            "", {.alignment = ui::vbCenter, .word_wrap = true}};
  t[i++] = {"g1", 0, Kind::grid, 240, 3360, 14880, 5400};
  t[i++] = {"Label11", 0, Kind::label, 240, 8940, 11400, 600,
            "Pour utiliser cette carte utilisez la touche <F4> autres règlements dans la caisse et cliquez sur le "
            "bouton 'C.Crédit'",
            kValeurDetacartep, "", {.word_wrap = true}};
  t[i++] = {"Label12", 0, Kind::label, 240, 9660, 11400, 375,
            "Ajouter un nouveau crédit simple ou avec bonus sur cette carte", kTexteDetacartep, "", {.visible = false}};
  for (const auto& d : places_boutons::place(0, 12600, 8940)) t[i++] = d;
  for (const auto& d : places_boutons::place(1, 13920, 8940)) t[i++] = d;
  return t;
}();

std::string montant_detacartep(double m) { return formate_montant(m, g.format_montant); }

// The grid row `r`, grown by a layout's worth when full.
void ligne_detacartep(ui::Grid& g1, int r, const std::array<std::string, 7>& cellules) {
  if (r >= g1.rows()) g1.set_rows(r + kLignesDetacartep);
  for (int c = 0; c < 7; ++c) g1.set_text_matrix(r, c, cellules[c]);
}

// "Débit" for a negative amount, "Crédit" otherwise, both without the sign.
void montant_ligne_detacartep(std::array<std::string, 7>& cellules, double montant) {
  // Cell 4 is "Débit" and cell 5 "Crédit", so -12.5 is written as 12.5 in cell 4 and cell 5 stays
  // empty.
  cellules[montant < 0 ? 4 : 5] = montant_detacartep(std::fabs(montant));
}

// An amount typed in numeric entry mode, rounded to the money format; nothing when the entry
// was cancelled or left empty, and, with a French message, when it is not a number.
std::optional<double> saisie_detacartep(const std::string& question, const std::string& propose) {
  boite_message::message(question + "|" + propose, 10129);
  // A cancelled entry returns in silence, as does an empty one; callers see the same nullopt as
  // for a wrong number and need no message of their own.
  if (g.msg_reponse == 2) return std::nullopt;
  const std::string texte = txt::trim(g.msg_texte);
  if (texte.empty()) return std::nullopt;
  const std::optional<double> lu = txt::nombre_saisi(texte);
  if (!lu) {
    boite_message::message("Montant incorrect : " + texte);
    return std::nullopt;
  }
  // With a two-decimal money format, 12.346 becomes 12.35, so the amounts returned match the ones
  // displayed.
  return money::round(*lu, CAISSE::decimales_format(g.format_montant));
}

// These global arrays carry the result to the caller. Clearing them first means that a cancelled
// credit cannot leave the amounts or the marker of an earlier one.
void efface_retours_detacartep() {
  g.tab_valeurs_stat.fill(0);
  for (std::string& s : g.tab_libelles_stat) s.clear();
}

}  // namespace

detacartep::detacartep() : ui::Form("detacartep") {
  set_caption("Détail de la carte");
  apply(kControlsDetacartep);
  auto bouton = [this](int i) {
    // credit_ is tested at the click, so button 0 does nothing when load has not granted the
    // credit.
    if (i == 0 && credit_) credite_carte();
    else if (i == 1) ferme_detail();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Label10.on_dbl_click = [this] { choisit_client(); };
  Label2.on_dbl_click = [this] {
    if (g.mode_programmeur != 0) sys::set_clipboard_text(Label2.caption());
  };
}

void detacartep::load() {
  // Whatever its wording suggests, this marker asks for the credit button. The request is held in
  // credit_, and the user's right is checked at the end of load.
  credit_ = g.texte_travail == "@@NOCRED";
  if (credit_) g.texte_travail.clear();
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  Image1.set_picture(images::charge_image("kq_img_086.gif"));
  bouton_prog::affiche_bouton_prog(*this, "001:108:Fin");

  const enr_bon& b = g.bon;
  Label2.set_caption(" " + txt::trim(b.code));
  Label3.set_caption(" " + txt::trim(b.nom));
  Label4.set_caption(" " + txt::trim(b.date_emission));
  Label5.set_caption(montant_detacartep(b.credit_initial) + " ");
  Label6.set_caption(formate_montant(b.nb_utilisations, "0") + " ");
  Label7.set_caption(montant_detacartep(b.solde) + " ");
  // A balance of exactly 0 counts as exhausted: red text and the second icon.
  const bool positif = b.solde > 0;
  Label7.set_fore_colour(positif ? ui::rgb(0, 128, 0) : ui::rgb(255, 0, 0));
  const int icone = positif ? kIconeSoldeDetacartep : kIconeEpuiseDetacartep;
  Image2.set_picture(ressources().p11[icone].picture());
  Image2.set_tag(std::to_string(icone));
  Label10.set_caption(" (Non identifié)");
  if (b.numero_client != 0) Label10.set_caption(" " + txt::trim(GES_CLI::lit_fiche_client(b.numero_client).nom));

  List1.clear();
  const std::string genre = lit_sous_champ(b.zone_bon, zone_bon::module);
  if (genre == "#CP#") List1.add_item("Carte de paiement");
  if (genre == "#CC#") List1.add_item("Carte Cadeau");
  // These two flags are the sub-fields that the reset in ch_uti_bons copies from the card's kind.
  // Anything other than "1" adds no line.
  if (lit_sous_champ(b.zone_bon, {100, 1}) == "1") List1.add_item("Carte Abonnement Réutilisable");
  if (lit_sous_champ(b.zone_bon, {101, 1}) == "1") List1.add_item("Compte client obligatoire");
  // One of these two texts is listed for every card; the other lines depend on their own
  // condition.
  List1.add_item(b.style_avoir != 0 ? "Bon d'achat" : "Carte de paiement prépayée");
  // State 0 is also what the reset in ch_uti_bons writes, so a card that has just been reset shows
  // this line.
  if (b.etat == 0) List1.add_item("Doit être validée en caisse");

  remplit_mouvements();

  if (credit_ && CAISSE::droit_utilisateur(16) != 0) {
    bouton_prog::affiche_bouton_prog(*this, "000:013:C.Crédit");
    Label12.set_visible(true);
  } else {
    // Without right 16 the request is dropped, which also disarms the handler of button 0.
    credit_ = false;
  }
}

void detacartep::remplit_mouvements() {
  g1.clear();
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_cols(7);
  g1.set_rows(kLignesDetacartep + 1);
  constexpr const char* titres[] = {"Date", "Heure", "Util", "Action", "Débit", "Crédit", "Solde"};
  constexpr int largeurs[] = {1500, 1000, 1000, 0, 1500, 1500, 1500};
  constexpr int alignements[] = {ui::flexAlignCenterCenter, ui::flexAlignCenterCenter, ui::flexAlignCenterCenter,
                                 ui::flexAlignLeftCenter,   ui::flexAlignRightCenter,  ui::flexAlignRightCenter,
                                 ui::flexAlignRightCenter};
  entetes_grille::pose(g1, titres, largeurs, alignements, 3);

  int n = 0;
  // The running balance starts from the initial credit and adds the credits alone: 50 followed by
  // credits of 20 and 10 shows 70, then 80. Payments leave the "Solde" cell empty, so the last
  // figure in that column is not the available balance of Label7. Rounding at each step keeps
  // binary fractions from building up.
  double solde = g.bon.credit_initial;
  const int decimales = CAISSE::decimales_format(g.format_montant);
  for (const enr_mouvement_stock& m : avoir_mod::lit_mouvements()) {
    // Characters 5 and 6 of emplacement mark a credit, while its first two fill the "Util" column.
    // Other movements of the card are skipped.
    if (m.reference_article != g.bon.code || txt::mid(m.emplacement, 5, 2) != "CR") continue;
    solde = money::round(solde + m.prix_mouvement, decimales);
    std::array<std::string, 7> cellules{m.date_mouvement, m.heure_mouvement, txt::left(m.emplacement, 2),
                                        "Crédit Carte sur Ticket N° : " + m.motif};
    montant_ligne_detacartep(cellules, m.prix_mouvement);
    cellules[6] = montant_detacartep(solde);
    ligne_detacartep(g1, ++n, cellules);
  }

  // The payments, from the journal read through a handle of its own: the channels of the
  // ticket in progress stay as they are, and a missing journal is not created.
  const std::string chemin = recfile::resolve(fichier_donnees(CAISSE::nom_journal));
  // The size test ensures that the header record can be read before its line count is used.
  if (recfile::exists_at_least(chemin, enr_journal_ventes::size)) {
    recfile::File journal(chemin, enr_journal_ventes::size);
    // In the header record num_ticket holds the number of lines. The smaller value wins: a header
    // saying 500 in a file of 401 records gives 400 lines, since record 1 is the header itself.
    const long lignes = std::min<long>(rec::get(journal.read(1), &enr_journal_ventes::num_ticket), journal.count() - 1);
    // A payment is recognised by its label, which must begin with "Carte:" and the first 13
    // characters of the card code.
    const std::string cle = "Carte:" + txt::left(g.bon.code, 13);
    for (long k = 1; k <= lignes; ++k) {
      const enr_journal_ventes l = enr_journal_ventes::read(journal, k + 1);
      if (!txt::starts_with(l.libelle, cle)) continue;
      std::array<std::string, 7> cellules{l.date, l.heure, txt::left(l.detail_reglement, 2),
                                          "Ticket N° " + std::to_string(l.num_ticket)};
      montant_ligne_detacartep(cellules, l.montant);
      // The counter n continues from the credits, so payments follow them as a second block
      // instead of being merged by date.
      ligne_detacartep(g1, ++n, cellules);
    }
  }
  // Scrolls a long table towards its latest lines: with 20 lines, row 7 comes to the top.
  if (n > kLignesVisiblesDetacartep) g1.set_top_row(n - kLignesVisiblesDetacartep);
}

void detacartep::credite_carte() {
  efface_retours_detacartep();
  // The initial credit is proposed as the amount, trimmed of the space that load adds after it.
  const std::optional<double> paye = saisie_detacartep(
      "Entrez le montant à créditer sur cette carte (Somme qui devra êtré payée) ?", txt::trim(Label5.caption()));
  // A cancelled or unreadable entry has already been dealt with, so the message is for a number
  // that is zero or negative.
  if (!paye || *paye <= 0) {
    if (paye) boite_message::message("Le montant à créditer doit être supérieur à 0 !");
    return;
  }
  double offert = 0;
  // Free credit needs right 17. Without it the question is skipped and offert stays 0.
  if (CAISSE::droit_utilisateur(17) != 0) {
    const std::optional<double> b = saisie_detacartep(
        "Entrez le montant de crédits gratuits à ajouter sur cette carte (Montant non facturé) ?", "0.00");
    // Cancelling this second entry abandons the whole credit, including the amount already typed;
    // to give nothing, the user keeps the proposed "0.00".
    if (!b) return;
    if (*b < 0) {
      boite_message::message("Le crédit gratuit ne peut pas être négatif !");
      return;
    }
    offert = *b;
  }
  const double total = money::round(*paye + offert, CAISSE::decimales_format(g.format_montant));
  // Slot 1 is the sum paid, slot 2 the free part and slot 3 their total: 50 paid with 5 free gives
  // 50, 5 and 55.
  g.tab_valeurs_stat[1] = *paye;
  g.tab_valeurs_stat[2] = offert;
  g.tab_valeurs_stat[3] = total;
  // The dialog takes its question from g.msg_texte and answers in the same global, so the text
  // must be set just before it is shown.
  g.msg_texte = "Confirmez le crédit de cette carte d'un montant de " + montant_detacartep(total) +
                " pour un paiement de " + montant_detacartep(*paye) + " ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") {
    g.tab_valeurs_stat.fill(0);
    return;
  }
  // Set after the confirmation, so the marker stands for an accepted credit. A refusal clears the
  // amounts and leaves the marker empty.
  g.tab_libelles_stat[1] = "#OKCREDC#";
  unload();
}

void detacartep::ferme_detail() {
  avoir_mod::fichier_cartes_paiement().close();
  unload();
}

void detacartep::choisit_client() {
  // A card that already has a holder is not given another one from this screen.
  if (g.bon.numero_client != 0) {
    boite_message::message("Cette carte est déja attribuée à un client !");
    return;
  }
  // Cleared before the customer list opens, so that text left from earlier cannot pass for a
  // choice.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  const std::string choix = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(choix).empty()) return;
  // The customer's number is read from position 82 of the chosen line to its end. A line without a
  // positive number there changes nothing, and the form stays open.
  const auto numero = static_cast<int32_t>(txt::val(txt::mid(choix, 82)));
  if (numero <= 0) return;
  // Written after the clearing above; ferme_detail does not touch this global, so the answer
  // reaches the caller. Customer 37 gives "#CCCDERT:37".
  g.texte_travail = "#CCCDERT:" + std::to_string(numero);
  ferme_detail();
}
