/*
 * Shows the customer g.nb_clients in a single grid that serves three views: tickets, loyalty
 * discounts and payment cards. The hidden Label6 holds the current view, and the double click, the
 * help text, the print and the export go by it. The first two views share one path:
 * commence_analyse, parcourt_tickets with a callback per ticket, ecrit_totaux, then
 * termine_analyse. Columns without titles carry journal line and card numbers, which double_clic
 * reads back to open a card or detach a ticket. Journal line k is record k + 1 of its file.
 */
#include "till/customer_accounts/histocli.h"

#include <algorithm>

#include "common/datafiles/journal_records.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/customers/compte_client.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/enr_bon.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/doubleoui.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/vouchers/boncadomod.h"
#include "till/customer_accounts/historique_client.h"
#include "till/vouchers/boncadoimp.h"

namespace {

using ui::Kind;
using boite_message::message;

constexpr int kParametrePeriodeHistocli = 40;
// The name of user n is read at parameter 209 + n, so user 3 is at 212.
constexpr int kParametreUtilisateursHistocli = 209;
constexpr int kLignesDepartHistocli = 30;
constexpr int kLignesMiseEnPageHistocli = 1001;
// Columns 0 to 8 have titles. Of the other three, 10 holds the journal line of the ticket, 11 the
// reference of an extra data row, and 9 the journal line again for tickets marked with "§".
constexpr int kColonnesHistocli = 12;

constexpr ui::FontDef kTexteHistocli{"Arial", 9.75, true};
const ui::Colour kFondTicketHistocli = ui::rgb(255, 224, 192);
const ui::Colour kFondTotauxHistocli = ui::rgb(255, 128, 0);

constexpr const char* kVueTickets = "DET";
constexpr const char* kVueRemises = "REM";
constexpr const char* kVueCartes = "CAB";
constexpr const char* kRemiseFideliteHistocli = "Remise Fidélité";

const char* const kBoutonsHistocli[] = {"001:108:Fin",       "000:013:C.crédit", "002:029:Export", "003:099:Imprime",
                                        "004:151:Transfert", "005:122:Fidélité", "006:139:Détail"};
// Left edge of button places 0 to 6.
constexpr int kGaucheBoutonsHistocli[] = {5670, 14040, 9120, 7980, 6810, 4530, 3390};

const std::vector<ui::ControlDef>& table_histocli() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 180, 14985, 8925},
        {"Image3", 0, Kind::image, 120, 9500, 2865, 1095},
        {"Label8", 0, Kind::label, 120, 9500, 2865, 1095, "", {}, "",
         {.transparent = true, .tooltip = "Modifier la période"}},
        {"Text1", 0, Kind::text_box, 1500, 9630, 1425, 390, "01-01-2008", kTexteHistocli},
        {"Text2", 0, Kind::text_box, 1500, 10110, 1425, 390, "31-12-2008", kTexteHistocli},
        {"Label3", 0, Kind::label, 10470, 9495, 3405, 1035, "", {}, "", {.transparent = true, .word_wrap = true}},
        {"Label6", 0, Kind::label, 0, 0, 600, 255, "", {}, "", {.visible = false}},
        {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
    };
    for (int i = 0; i <= 6; ++i) bouton_prog::ajoute_place_bouton(v, i, kGaucheBoutonsHistocli[i], 9500);
    return v;
  }();
  return t;
}

}  // namespace

histocli::histocli() : Form("histocli") {
  set_caption("Compte Client");
  set_width(15360);
  set_height(11070);
  apply(table_histocli());
  Label8.on_click = [this] { change_periode(); };
  Text1.on_click = [this] { change_periode(); };
  Text2.on_click = [this] { change_periode(); };
  g1.on_dbl_click = [this] { double_clic(); };
  // Started by associe_carte once a card is attached. Putting the interval back to 0 first makes
  // the timer fire once; the cards view is then shown with the new card.
  Timer1.on_timer = [this] {
    Timer1.set_interval(0);
    bouton(0);
  };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

std::string histocli::reference_ligne(int32_t client, long ligne, long annexe, std::string_view article) {
  return txt::zeros(client, 6) + ":" + txt::zeros(ligne, 8) + ":" + txt::zeros(annexe, 6) + ":" +
         txt::pad_right(txt::left(article, 15), 15);
}

// A blank reference returns false, which lets double_clic go on to its ticket step. Otherwise the
// reference travels in g.texte_travail, since the screen is opened by name alone.
bool histocli::ouvre_zones(const std::string& colonne_11) {
  if (txt::trim(colonne_11).empty()) return false;
  g.texte_travail = colonne_11;
  CAISSE::montre_ecran_enregistre("deta_zones");
  return true;
}

void histocli::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsHistocli) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([&] { Image3.set_picture(ressources().imgdate.picture()); });
  affiche_detail();
}

void histocli::affiche_detail() {
  // While this is -1 change_periode returns at once, so a click on the dates cannot start a second
  // analysis in the middle of this one.
  chargement_en_cours_ = -1;
  etapes::etape([&] {
    // The parameter holds both dates end to end: the first ten characters are the start, the next
    // ten the end. A period chosen by hand is therefore replaced each time this method runs, also
    // after a ticket is detached.
    const std::string p = CAIS_INI::lit_parametre(kParametrePeriodeHistocli);
    Text1.set_text(txt::left(p, 10));
    Text2.set_text(txt::mid(p, 11, 10));
  });
  titre("Historique : ");
  etapes::etape([&] { init_tableau(); });
  etapes::etape([&] { analyse_compte(); });
  chargement_en_cours_ = 0;
  Label6.set_caption(kVueTickets);
  select_affiche();
}

void histocli::titre(const char* vue) { set_caption(vue + txt::trim(g.fiche_client.nom)); }

void histocli::select_affiche() {
  const std::string vue = Label6.caption();
  if (vue == kVueTickets)
    Label3.set_caption(
        "Si vous avez attribué un ticket à ce client par erreur, cliquez deux fois sur le ticket pour le dissocier de "
        "ce client.");
  else if (vue == kVueCartes)
    Label3.set_caption("Cliquez deux fois sur la carte pour voir le détail");
  else
    Label3.set_caption("");
}

void histocli::bouton(int i) {
  switch (i) {
    case 0:
      titre("Cartes Paiement : ");
      Label6.set_caption(kVueCartes);
      select_affiche();
      recherche_cartes();
      break;
    case 1: ferme(); break;
    case 2: exporte_liste(); break;
    case 3: imprime_liste(); break;
    case 4: associe_carte(); break;
    case 5: analyse_remises(); break;
    case 6: affiche_detail(); break;
    default: break;
  }
}

void histocli::init_tableau() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(kColonnesHistocli);
  g1.set_rows(kLignesMiseEnPageHistocli);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {
      {"Date", 1200, ui::flexAlignCenterCenter},     {"N°", 1000, ui::flexAlignLeftCenter},
      {"Référence", 2000, ui::flexAlignLeftCenter},  {"Articles", 0, ui::flexAlignLeftCenter},
      {"Nb", 900, ui::flexAlignRightCenter},         {"Unit", 1100, ui::flexAlignRightCenter},
      {"Total", 1200, ui::flexAlignRightCenter},     {"Total Ticket", 1200, ui::flexAlignRightCenter},
      {"(dont Remise)", 1200, ui::flexAlignRightCenter},
  };
  // The 3 is the index of "Articles", the column with width 0 in the table above. If a column is
  // added before it, this number and the cells written by index must follow.
  colonnes_grille::pose(g1, colonnes, 3);
}

// Both dates become year-month-day text, so comparing them as strings in parcourt_tickets gives
// date order.
histocli::Periode histocli::periode() const {
  return {CAISSE::date_aaaammjj(DATE2000::normalise_date(txt::trim(Text1.text()))),
          CAISSE::date_aaaammjj(DATE2000::normalise_date(txt::trim(Text2.text())))};
}

void histocli::parcourt_tickets(const Periode& p,
                                const std::function<void(long, long, long, const enr_journal_ventes&)>& ticket) {
  if (!CAISSE::ouvre_journal()) return;
  recfile::File& f = CAISSE::fichier_journal();
  const long n = compte_client::nombre_lignes();
  long premiere = 0, derniere = 0;
  for (long k = 1; k <= n; ++k) {
    const enr_journal_ventes l = enr_journal_ventes::read(f, k + 1);
    const std::string cle = CAISSE::date_aaaammjj(txt::left(l.date, 10));
    if (cle < p.debut || cle > p.fin) continue;
    if (txt::left(l.type, 1) != "T") {
      if (premiere == 0) premiere = k;
      derniere = k;
      continue;
    }
    if (historique_client::client_du_ticket(l) == g.nb_clients) etapes::etape([&] { ticket(premiere, derniere, k, l); });
    // The range is cleared after other customers' tickets too; otherwise their lines would be
    // counted in the next ticket. A ticket with no lines before its "T" thus arrives with 0 and 0.
    premiere = derniere = 0;
  }
}

int histocli::ligne_suivante() {
  // Moves on before the row is written, so data starts at row 1, under the headings. Rows are
  // added ten at a time: reaching row 30 of a 30-row grid brings it to 40.
  ++rangee_;
  while (rangee_ >= g1.rows()) g1.set_rows(g1.rows() + 10);
  return rangee_;
}

void histocli::colore(int r, int derniere_colonne, ui::Colour c) {
  for (int col = 0; col <= derniere_colonne; ++col) g1.set_cell_back_colour(r, col, c);
}

void histocli::analyse_compte() {
  init_tableau();
  const Periode p = commence_analyse();
  double total = 0, remises = 0;
  parcourt_tickets(p, [&](long premiere, long derniere, long k, const enr_journal_ventes& fin) {
    recfile::File& f = CAISSE::fichier_journal();
    bool remboursement = false;
    // premiere is 0 for a ticket without lines. Without that test the loop would run for j = 0 and
    // read record 1, which is not a journal line.
    for (long j = premiere; premiere > 0 && j <= derniere; ++j) {
      const enr_journal_ventes l = enr_journal_ventes::read(f, j + 1);
      remboursement = genre_sur_compte(genre_ligne(l));
      if (txt::starts_with(txt::trim(l.libelle), "(")) continue;
      const int r = ligne_suivante();
      etapes::etape([&] {
        if (txt::trim(l.reference).empty()) {
          g1.set_text_matrix(r, 3, txt::left(l.libelle, 20));
        } else {
          const int32_t a = GES_ART::cherche_article(txt::left(l.reference, 15));
          if (a > 0) {
            const enr_article article = enr_article::read(gesart::fichier_articles(), a + 1);
            g1.set_text_matrix(r, 2, txt::trim(article.reference));
            g1.set_text_matrix(r, 3, txt::trim(article.designation));
            g1.set_text_matrix(r, 5, compte_client::montant(l.prix_unitaire));
          } else {
            g1.set_text_matrix(r, 2, txt::trim(l.reference));
            g1.set_text_matrix(r, 3, "Article non trouvé");
          }
          g1.set_text_matrix(r, 4, compte_client::montant(l.quantite));
        }
        g1.set_text_matrix(r, 6, compte_client::montant(l.montant));
      });
      // k, not j, is passed: the reference built for these rows carries the line that closes the
      // ticket.
      if (l.lien != 0) etapes::etape([&] { ajoute_donnees(l, k); });
    }
    // A flagged ticket gets no ticket row, so it has no number to detach it by and stays out of
    // both totals.
    if (remboursement) return;
    const int r = ligne_suivante();
    colore(r, 8, kFondTicketHistocli);
    g1.set_text_matrix(r, 0, txt::left(fin.date, 10));
    g1.set_text_matrix(r, 1, std::to_string(fin.num_ticket));
    // codes_reglement_ecriture takes no argument, so the ticket's line is put in g.ligne_journal
    // just before it.
    g.ligne_journal = fin;
    g1.set_text_matrix(r, 3, "Règlement : " + CAISSE::codes_reglement_ecriture());
    if (fin.marques.find("§") != std::string::npos) {
      etapes::etape([&] {
        g1.set_cell_picture(r, 3, ressources().p2[1].picture());
        g1.set_cell_picture_alignment(r, 3, ui::flexAlignRightCenter);
      });
      g1.set_text_matrix(r, 9, std::to_string(k));
    }
    g1.set_text_matrix(r, 7, compte_client::montant(fin.montant));
    total += compte_client::arrondi(fin.montant);
    // On a closing line, prix_unitaire is used as the discount of the ticket, not as a price.
    if (fin.prix_unitaire != 0) {
      g1.set_text_matrix(r, 8, compte_client::montant(fin.prix_unitaire));
      remises += compte_client::arrondi(fin.prix_unitaire);
    }
    g1.set_text_matrix(r, 10, std::to_string(k));
  });
  termine_analyse(ecrit_totaux(3, 7, total, 8, remises));
}

// Adds one row for each "{C" block of the annex text. In "{C3::Paris{}}}" the digit after "{C" is
// the zone, 3, the next two characters are skipped, and the value runs from position 5 to the next
// opening brace: "Paris".
void histocli::ajoute_donnees(const enr_journal_ventes& ligne, long total) {
  std::string texte = txt::trim(mm_ficajo::lit_annexe_ligne(ligne.lien).texte);
  // Keeps the first brace of the end mark, so that the last value still finds a brace to stop at,
  // and drops whatever follows.
  if (const size_t fin = texte.find("{}}}"); fin != std::string::npos) texte.resize(fin + 1);
  for (size_t p; (p = texte.find("{C")) != std::string::npos;) {
    texte.erase(0, p);
    const int zone = texte.size() > 2 && texte[2] >= '0' && texte[2] <= '9' ? texte[2] - '0' : 0;
    const size_t suite = texte.find('{', 1);
    const size_t bout = suite == std::string::npos ? texte.size() : suite;
    // A block too short to hold a value gives an empty one. The erase below removes the block in
    // either case, so the loop moves on.
    const std::string valeur = bout > 5 ? texte.substr(5, bout - 5) : "";
    texte.erase(0, suite == std::string::npos ? texte.size() : suite);
    std::string libelle;
    etapes::etape([&] { libelle = txt::trim(txt::mid(bbignote::lit_edition(zone).texte, 21, 20)); });
    const int r = ligne_suivante();
    g1.set_text_matrix(r, 3, libelle + " : " + valeur);
    g1.set_text_matrix(r, 11, reference_ligne(g.nb_clients, total, ligne.lien, ligne.reference));
  }
}

// Opens an analysis: the customer record is read again, the row counter goes back to the headings
// and the hourglass is put up. termine_analyse takes the hourglass down, so the two go together.
histocli::Periode histocli::commence_analyse() {
  etapes::etape([&] { g.fiche_client = GES_CLI::lit_fiche_client(g.nb_clients); });
  const Periode p = periode();
  set_mouse_pointer(ui::vbHourglass);
  rangee_ = 0;
  g1.set_rows(kLignesDepartHistocli);
  return p;
}

int histocli::ecrit_totaux(int colonne_titre, int colonne_1, double somme_1, int colonne_2, double somme_2) {
  ligne_suivante();
  const int r = ligne_suivante();
  colore(r, 9, kFondTotauxHistocli);
  g1.set_text_matrix(r, colonne_titre, "Totaux");
  g1.set_text_matrix(r, colonne_1, compte_client::montant(somme_1));
  g1.set_text_matrix(r, colonne_2, compte_client::montant(somme_2));
  return r;
}

void histocli::termine_analyse(int totaux) {
  // Drops the spare rows of a long list: totals on row 64 leave 66 rows, 0 to 65, so one blank row
  // stays below. Shorter lists keep the rows they have.
  if (totaux > 50) g1.set_rows(totaux + 2);
  g1.set_top_row(1);
  set_mouse_pointer(ui::vbDefault);
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
}

void histocli::analyse_remises() {
  init_tableau();
  titre("Remises : ");
  Label6.set_caption(kVueRemises);
  select_affiche();
  // init_tableau has just written the ticket headings, so these replace them and must come after
  // it.
  g1.set_text_matrix(0, 6, "Ticket remisé");
  g1.set_text_matrix(0, 1, "Heure");
  g1.set_text_matrix(0, 4, "Poste");
  g1.set_text_matrix(0, 2, "Utilisateur");
  const Periode p = commence_analyse();
  double total = 0, remises = 0;
  parcourt_tickets(p, [&](long premiere, long derniere, long, const enr_journal_ventes& fin) {
    recfile::File& f = CAISSE::fichier_journal();
    for (long j = premiere; premiere > 0 && j <= derniere; ++j) {
      const enr_journal_ventes l = enr_journal_ventes::read(f, j + 1);
      if (!txt::starts_with(l.libelle, kRemiseFideliteHistocli)) continue;
      const int r = ligne_suivante();
      g1.set_text_matrix(r, 0, txt::left(l.date, 10));
      g1.set_text_matrix(r, 1, txt::left(l.heure, 5));
      etapes::etape([&] {
        // In marques, the first two characters are the user number and the next two go under
        // "Poste".
        const int utilisateur = static_cast<int>(txt::val(txt::left(l.marques, 2)));
        g1.set_text_matrix(r, 2, txt::trim(CAIS_INI::lit_parametre(kParametreUtilisateursHistocli + utilisateur)));
      });
      g1.set_text_matrix(r, 3, kRemiseFideliteHistocli);
      g1.set_text_matrix(r, 4, txt::mid(l.marques, 3, 2));
      g1.set_text_matrix(r, 6, compte_client::montant(fin.montant));
      // Taking away the discount line gives the ticket before discount: with fin.montant 45 and a
      // line of -5, column 6 shows 45, column 7 shows 45 - (-5) = 50 and column 8 shows -5.
      g1.set_text_matrix(r, 7, compte_client::montant(fin.montant - l.montant));
      g1.set_text_matrix(r, 8, compte_client::montant(l.montant));
      total += compte_client::arrondi(fin.montant - l.montant);
      remises += l.montant;
    }
  });
  termine_analyse(ecrit_totaux(3, 7, total, 8, remises));
}

// Neither calls init_tableau nor sets the column count: it relies on the 12 columns set up when
// the window loaded, and keeps each card's number in column 8, which has no title here.
void histocli::recherche_cartes() {
  double initial = 0, solde = 0;
  g1.clear();
  g1.set_rows(kLignesDepartHistocli);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {
      {"Ref", 2000, ui::flexAlignLeftCenter},
      {"Type", 0, ui::flexAlignLeftCenter},
      {"Validée le", 2000, ui::flexAlignCenterCenter},
      {"Crédit Initial", 2000, ui::flexAlignRightCenter},
      {"Nb d'utilisation", 1500, ui::flexAlignCenterCenter},
      {"Solde Disponible", 2000, ui::flexAlignRightCenter},
  };
  colonnes_grille::pose(g1, colonnes, 1);
  rangee_ = 0;
  etapes::etape([&] {
    if (!boncadomod::ouvre_bons_cadeaux()) return;
    std::string prefixes;
    recfile::File& types = boncadomod::fichier_types_bons();
    const int32_t m = enr_type_bon::read(types, 1).nb_fiches;
    for (int32_t i = 1; i <= m; ++i) {
      const enr_type_bon t = enr_type_bon::read(types, i + 1);
      // A type whose module starts with "#CP#" adds the first five characters of its reference, in
      // brackets. With "AAAAA" and "BBBBB" the text is "[AAAAA][BBBBB]", and the brackets stop a
      // code from matching across two entries.
      if (txt::starts_with(t.module, "#CP#")) prefixes += "[" + txt::left(t.reference, 5) + "]";
    }
    recfile::File& cartes = boncadomod::fichier_bons();
    for (int32_t i = 1; i <= g.nb_bons; ++i) {
      const enr_bon b = enr_bon::read(cartes, i + 1);
      if (b.numero_client != g.nb_clients) continue;
      if (prefixes.find("[" + txt::left(b.code, 5) + "]") == std::string::npos) continue;
      const int r = ligne_suivante();
      g1.set_text_matrix(r, 0, b.code);
      g1.set_text_matrix(r, 1, b.nom);
      g1.set_text_matrix(r, 2, b.date_emission);
      g1.set_text_matrix(r, 3, compte_client::montant(b.credit_initial) + " ");
      g1.set_text_matrix(r, 4, std::to_string(b.nb_utilisations));
      g1.set_text_matrix(r, 5, compte_client::montant(b.solde) + " ");
      g1.set_text_matrix(r, 8, std::to_string(i));
      initial += b.credit_initial;
      solde += b.solde;
    }
  });
  ecrit_totaux(1, 3, initial, 5, solde);
}

void histocli::change_periode() {
  if (chargement_en_cours_ == -1) return;
  if (!ch_perio::choisit(Text1, Text2)) return;
  titre("Historique : ");
  analyse_compte();
  Label6.set_caption(kVueTickets);
  select_affiche();
}

void histocli::double_clic() {
  const int r = g1.row();
  if (r < 0 || r >= g1.rows()) return;
  if (Label6.caption() == kVueCartes) {
    const auto i = static_cast<int32_t>(txt::val(g1.text_matrix(r, 8)));
    // Blank rows and the totals row have no card number in column 8, so they stop here.
    if (i <= 0) return;
    g.bon = enr_bon::read(boncadomod::fichier_bons(), i + 1);
    CAISSE::montre_ecran_enregistre("detacartep");
    return;
  }
  if (ouvre_zones(g1.text_matrix(r, 11))) {
    affiche_detail();
    return;
  }
  // Column 10 is filled only on the ticket rows of the ticket view; article rows, the totals and
  // the discount view end in this message.
  if (txt::trim(g1.text_matrix(r, 10)).empty()) {
    message(historique_client::texte_derniere_ligne);
    return;
  }
  dissocie(static_cast<long>(txt::val(g1.text_matrix(r, 10))));
}

// p is a journal line number, so its record is p + 1. g.msg_texte carries the question to the
// dialog and the reply back, and only "OUI", in upper or lower case, goes on. When the ticket
// cannot be detached, the card's usage is not recalculated.
void histocli::dissocie(long p) {
  if (p < 1 || p > compte_client::nombre_lignes()) return;
  g.ligne_journal = enr_journal_ventes::read(CAISSE::fichier_journal(), p + 1);
  const enr_journal_ventes& l = g.ligne_journal;
  g.msg_texte = "Confirmez que le ticket du " + txt::left(l.date, 10) + " à " + txt::left(l.heure, 5) +
                " d'un montant de " + compte_client::montant(l.montant) + " " + g.devise_libelle +
                " doit être dissocié de ce client ?";
  ui::the<doubleoui>().show_modal();
  if (txt::ucase(txt::trim(g.msg_texte)) != "OUI") return;
  const historique_client::Dissociation d = historique_client::dissocie_ticket(p, g.nb_clients);
  if (!d.ok) {
    message(d.erreur);
    return;
  }
  boncadoimp::recalcule_utilisation_carte(std::to_string(g.nb_clients), compte_client::montant(d.total.montant),
                                          formate_montant(d.points, "0"), compte_client::montant(d.fidelite));
  affiche_detail();
}

void histocli::associe_carte() {
  if (g.nb_clients > historique_client::plus_grande_fiche_carte) {
    message(historique_client::texte_fiche_trop_grande);
    return;
  }
  message("Lisez le code barre de la carte à associer à ce client ?", 129);
  if (txt::trim(g.msg_texte).empty()) return;
  // This code and each stored one go through code_carte, so they are compared in the same form.
  const std::string code = historique_client::code_carte(g.msg_texte);
  if (!boncadomod::ouvre_bons_cadeaux()) {
    message("Le fichier des cartes ne peut pas être ouvert.");
    return;
  }
  recfile::File& cartes = boncadomod::fichier_bons();
  for (int32_t i = 1; i <= g.nb_bons; ++i) {
    const enr_bon b = enr_bon::read(cartes, i + 1);
    if (historique_client::code_carte(b.code) != code) continue;
    // A card that already has a customer is not taken over: its owner is named and the search
    // stops.
    if (b.numero_client != 0) {
      const enr_fiche proprietaire = GES_CLI::lit_fiche_client(b.numero_client);
      message(historique_client::texte_carte_attribuee + g.crlf + txt::trim(proprietaire.nom));
      return;
    }
    message("ON|Confirmez l'association de cette carte sur le compte : " + g.crlf + txt::trim(g.fiche_client.nom) +
                " ?",
            4);
    // Any reply but 6 leaves this card alone and goes on to look for another with the same code.
    if (g.msg_reponse != 6) continue;
    std::string erreur;
    if (historique_client::attribue_carte(i, code, g.nb_clients, erreur)) Timer1.set_interval(1000);
    else message(erreur);
    return;
  }
}

void histocli::exporte_liste() {
  g.format_export_ref = "REF_EXLIS-CAR";
  g.titre_dialogue = "Cartes_Clients.txt";
  // The cards view has six titled columns and the others nine. The export gets the index of the
  // last one, 5 or 8, and the print their count, 6 or 9; columns 9 to 11 stay outside these
  // numbers.
  if (Label6.caption() == kVueCartes) tableau_module::exporte_tableau(*this, 5, 1, "");
  else tableau_module::exporte_tableau(*this, 8, 3, "");
}

void histocli::imprime_liste() {
  const std::string options = "|COU|DEU|Du : " + Text1.text() + " au " + Text2.text() + "|";
  if (Label6.caption() == kVueCartes) tableau_module::imprime_tableau(*this, 6, 0, options, caption());
  else tableau_module::imprime_tableau(*this, 9, 3, options, caption());
}

void histocli::ferme() { unload(); }
