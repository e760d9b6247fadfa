/*
 * Lists the stock exits of a period in a grid, values them and totals them. load() lays out the
 * grid and brings back the period and the reasons; analyse_sorties() then filters the movements
 * through pertes::sorties and fills the rows, the two total labels and rangs_. The print, the
 * ticket and the export take their rows from the grid and not from the files, so they show the
 * last analysis. ferme_analyse() stores the period for the next opening.
 */
#include "settings/stock/form149.h"

#include <algorithm>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/timerr_clic.h"
#include "common/maintenance/W_PARADI.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "settings/stock/grille_stock.h"
#include "settings/stock/pertes.h"

namespace {

using ui::Kind;

// One parameter holds both dates, as two fields of ten characters: load() splits it and
// ferme_analyse() writes it.
constexpr int kParametrePeriodeForm149 = 40;
constexpr int kListeRaisonsForm149 = 50144;
// The user's number is added to this base to find the name: user 3 is read from parameter 212.
constexpr int kParametreNomsForm149 = 209;
constexpr ui::FontDef kDateForm149{"Arial", 11.25, true};
constexpr ui::FontDef kTexteForm149{"Arial", 9.75, true};

const char* const kBoutonsForm149[] = {"000:108:Fin", "001:099:Imprime", "002:000:Ticket", "003:029:Export",
                                       "004:003:Analyse"};

struct ColonneForm149 {
  const char* titre;
  int largeur;  // 0: the rest
  int alignement;
};
// The position of an entry is its column number, which the code below uses directly (5 for the
// quantity, 6 for the value); the count must stay equal to nombre_colonnes.
constexpr ColonneForm149 kColonnesForm149[] = {
    {"Ref", 2000, ui::flexAlignLeftCenter},       {"Désignation", 0, ui::flexAlignLeftCenter},
    {"Famille", 1000, ui::flexAlignLeftCenter},   {"Raison", 1800, ui::flexAlignLeftCenter},
    {"Qui", 2000, ui::flexAlignLeftCenter},       {"Quantité", 1200, ui::flexAlignRightCenter},
    {"Valeur", 1200, ui::flexAlignRightCenter},   {"Date", 1700, ui::flexAlignCenterCenter},
};

const std::vector<ui::ControlDef>& table_form149() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 150, 150, 15060, 8700},
        {"Label4", 0, Kind::label, 0, 8910, 1200, 300, "0.00", kTexteForm149, "", {.alignment = ui::vbRightJustify}},
        {"Label3", 0, Kind::label, 0, 8910, 1200, 300, "0.00", kTexteForm149, "", {.alignment = ui::vbRightJustify}},
        {"imgdate", 0, Kind::image, 120, 9500, 3075, 1095, "", {}, "", {.stretch = true}},
        {"Label7", 0, Kind::label, 120, 9495, 3075, 1095, "", {}, "", {.transparent = true}},
        {"Text1", 0, Kind::text_box, 1380, 9630, 1695, 375, "", kDateForm149},
        {"Text2", 0, Kind::text_box, 1380, 10080, 1695, 375, "", kDateForm149},
        {"Label6", 0, Kind::label, 3450, 9540, 2400, 300, " Raison", kTexteForm149, "", {.transparent = true}},
        {"Combo1", 0, Kind::combo_box, 3450, 9900, 2700, 360, "", kTexteForm149},
        {"Label5", 0, Kind::label, 6300, 9540, 3150, 900, "Choisissez les critères et cliquez sur l'icone Analyse ",
         kTexteForm149, "", {.transparent = true, .word_wrap = true}},
        {"souris_clic", 0, Kind::image, -500, -500, 480, 480, "", {}, "", {.stretch = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false}},
    };
    // From left to right: Analyse, Imprime, Ticket, Export, Fin.
    const int ordre[] = {4, 1, 2, 3, 0};
    // ordre gives the button of slot k: Analyse, button 4, stands first at 9600 and Fin, button 0,
    // last at 14160.
    for (int k = 0; k < 5; ++k) bouton_prog::ajoute_place_bouton(v, ordre[k], 9600 + k * 1140, 9540);
    return v;
  }();
  return t;
}

std::string deux(double v) { return money::text(v, 2); }

}  // namespace

form149::form149() : Form("form149") {
  set_caption("Analyse des Rebus / Pertes");
  set_width(15360);
  set_height(11070);
  // The form sees the keys before the focused field does, so Escape closes from Text1 or Combo1
  // too.
  set_key_preview(true);
  apply(table_form149());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Text1.on_click = [this] { choisit_periode(); };
  Text2.on_click = [this] { choisit_periode(); };
  Label7.on_click = [this] { choisit_periode(); };
  Combo1.on_click = [this] { timerr_clic::montre_clic(*this, "004"); };
  // Each tick inverts the picture's visibility, which makes it blink while the timer runs.
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
}

void form149::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsForm149) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([&] { cadre_stat::pose_icone_date(imgdate); });
  etapes::etape([&] { gesart::ouvre_fichier_articles(); });
  etapes::etape([&] { lit_tableau(); });
  etapes::etape([&] {
    Combo1.clear();
    Combo1.add_item(pertes::toutes);
    // If the lists cannot be opened, the choice of all reasons is still there. A reason is cut to
    // ten characters, the length shown in the Raison column.
    if (W_PARADI::ouvre_listes_parametres())
      for (const std::string& r : W_PARADI::textes_liste(kListeRaisonsForm149)) Combo1.add_item(txt::left(r, 10));
    Combo1.pick(0);
  });
  etapes::etape([&] { g1.set_rows(std::max(g1.rows(), rangs_minimum)); });
  // Dates already in the fields are kept. Otherwise the parameter is cut at fixed places:
  // characters 1 to 10 are the start and 11 to 20 the end.
  if (txt::trim(Text1.text()).empty()) {
    const std::string p = CAIS_INI::lit_parametre(kParametrePeriodeForm149);
    Text1.set_text(txt::trim(txt::left(p, 10)));
    Text2.set_text(txt::trim(txt::mid(p, 11, 10)));
  }
  etapes::etape([&] { timerr_clic::montre_clic(*this, "004"); });
}

void form149::form_key_down(int& key_code, int) {
  if (key_code != ui::vbKeyEscape) return;
  key_code = 0;
  ferme_analyse();
}

void form149::bouton(int i) {
  switch (i) {
    case 0: ferme_analyse(); break;
    case 1: imprime_liste(); break;
    case 2: imprime_ticket_rebus(); break;
    case 3: exporte_liste(); break;
    case 4: analyse_sorties(); break;
    default: break;
  }
}

void form149::choisit_periode() {
  if (ch_perio::choisit(Text1, Text2)) timerr_clic::montre_clic(*this, "004");
}

// Runs at load and again at the start of each analysis, so the old rows are prepared afresh and
// the total labels follow the columns.
void form149::lit_tableau() {
  grille_stock::prepare(g1, nombre_colonnes, rangs_minimum);
  // Room is kept for the vertical scroll bar, so that the last column shows whole.
  int reste = g1.width() - 700;
  for (int c = 0; c < nombre_colonnes; ++c) {
    const ColonneForm149& k = kColonnesForm149[c];
    g1.set_text_matrix(0, c, k.titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, k.alignement);
    if (k.largeur > 0) g1.set_col_width(c, k.largeur);
    reste -= k.largeur;
  }
  // Désignation, declared with width 0, takes what the others leave: in a grid 15060 wide, 14360
  // less 10900 gives 3460.
  g1.set_col_width(1, std::max(reste, 600));
  // x follows the left edge of each column, so that each total label gets the position and the
  // width of the column it sums.
  int x = g1.left();
  for (int c = 0; c < nombre_colonnes; ++c) {
    if (c == 5) Label4.move(x, Label4.top(), g1.col_width(5));
    if (c == 6) Label3.move(x, Label3.top(), g1.col_width(6));
    x += g1.col_width(c);
  }
}

void form149::analyse_sorties() {
  timerr_clic::cache_clic(*this);
  lit_tableau();
  // When the movements cannot be opened the vector stays empty, and the analysis shows totals of
  // zero.
  std::vector<enr_mouvement_stock> mouvements;
  if (CAISSE::ouvre_receptions()) {
    recfile::File& f = CAISSE::fichier_receptions();
    const long n = rec::get(f.read(1), &enr_mouvement_stock::poste_ou_suivant);
    // Record 1 is the header, so movement i is in record i + 1. The second bound stops at the end
    // of the file when the header counts too many: a count of 50 in a file of 31 records gives 30
    // movements.
    for (long i = 1; i <= n && i + 1 <= f.count(); ++i) mouvements.push_back(enr_mouvement_stock::decode(f.read(i + 1)));
  }
  // The numbers returned start at 1, hence mouvements[i - 1] below.
  const std::vector<long> choisies = pertes::sorties(mouvements, CAISSE::date_aaaammjj(Text1.text()),
                                                     CAISSE::date_aaaammjj(Text2.text()), Combo1.text());
  // Every exit is listed: the grid grows past its 1,000 rows when a period brings more.
  g1.set_rows(std::max<int>(rangs_minimum, static_cast<int>(choisies.size()) + 3));
  const int dec = CAISSE::decimales_format(g.format_montant);
  double quantite = 0, valeur = 0;
  int r = 0;
  for (long i : choisies) {
    const enr_mouvement_stock& m = mouvements[i - 1];
    ++r;
    const int32_t n = GES_ART::cherche_article(m.reference_article);
    // The row number has already advanced, so an exit whose article is not found leaves an empty
    // row and adds nothing to the totals.
    if (n < 1) continue;
    const enr_article a = enr_article::decode(gesart::fichier_articles().read(n + 1));
    g1.set_text_matrix(r, 0, txt::pad_right(txt::left(m.reference_article, 15), 15));
    g1.set_text_matrix(r, 1, txt::pad_right(txt::left(a.designation, 40), 40));
    g1.set_text_matrix(r, 2, a.code_famille);
    g1.set_text_matrix(r, 3, txt::pad_right(txt::left(m.motif, 10), 10));
    g1.set_text_matrix(r, 5, deux(m.quantite_mouvement));
    // The sum takes the displayed text, so the total agrees with the rows: three exits of 0.333
    // show 0.33 each and total 0.99.
    quantite += txt::val(g1.text_matrix(r, 5));
    g1.set_text_matrix(r, 4, txt::trim(CAIS_INI::lit_parametre(kParametreNomsForm149 + m.utilisateur_mouvement)));
    // The price is the one on the article's card at the time of the analysis, not one kept in the
    // movement.
    g1.set_text_matrix(r, 6, money::text(m.quantite_mouvement * a.prix_achat, dec));
    valeur += txt::val(g1.text_matrix(r, 6));
    g1.set_text_matrix(r, 7, m.date_mouvement);
  }
  // Taken before the rule and the totals rows are added, so that the ticket does not print them as
  // movements.
  rangs_ = r;
  ++r;
  for (int c = 0; c < nombre_colonnes; ++c) g1.set_text_matrix(r, c, std::string(100, '_'));
  ++r;
  g1.set_text_matrix(r, 0, "Totaux");
  g1.set_text_matrix(r, 5, deux(quantite));
  g1.set_text_matrix(r, 6, deux(valeur));
  Label4.set_caption(deux(quantite));
  Label3.set_caption(deux(valeur));
  g1.set_top_row(1);
}

void form149::imprime_liste() {
  tableau_module::imprime_tableau(*this, nombre_colonnes, 0, "|DEU|" + Combo1.text(),
                                  "Rebus / Pertes du " + Text1.text() + " au " + Text2.text());
}

void form149::imprime_ticket_rebus() {
  boite_message::message("ON|Confirmez l'impression du tableau ?", 4);
  // 6 is the answer that confirms; with another one nothing is written.
  if (g.msg_reponse != 6) return;
  set_mouse_pointer(ui::vbHourglass);
  // Every movement row whose article was found: the ticket shows what its totals count.
  std::vector<pertes::LigneTicket> lignes;
  for (int r = 1; r <= rangs_ && r < g1.rows(); ++r)
    if (!txt::trim(g1.text_matrix(r, 0)).empty())
      lignes.push_back({g1.text_matrix(r, 7), g1.text_matrix(r, 1), g1.text_matrix(r, 5)});
  std::string texte;
  for (const std::string& l : pertes::ticket(Combo1.text(), Text1.text(), Text2.text(), lignes, Label4.caption(),
                                             Label3.caption()))
    texte += l + "\r\n";
  // The name depends on the end date alone, and the file is truncated: a second ticket with the
  // same end date replaces the first.
  const std::string nom = pertes::nom_ticket(Text2.text());
  // Binary mode keeps the "\r\n" of the lines as they are, without a second carriage return on
  // Windows.
  std::ofstream out(g.chemin_programme + nom, std::ios::binary | std::ios::trunc);
  out << cp1252::encode(texte);
  // Closed before the test below, so that a failure while the last bytes are flushed is seen too.
  out.close();
  set_mouse_pointer(ui::vbDefault);
  if (!out) {
    boite_message::message("Le ticket " + nom + " n'a pas pu être écrit dans le dossier du programme.");
    return;
  }
  boite_message::message(
      "L'impression du ticket est disponible dans le menu 'Imprimante ticket ' et 'impressions en attente.'");
  // Reached only once the ticket is written; after a failure the screen stays open with its
  // analysis.
  unload();
  fin_programme::termine();
}

void form149::exporte_liste() {
  g.format_export_ref = "REF_SOR_REBUS";
  g.titre_dialogue = "Liste_rebus.txt";
  tableau_module::exporte_tableau(*this, nombre_colonnes - 1, 0, "");
}

void form149::ferme_analyse() {
  // Each date is padded to exactly ten characters, so an empty start date still leaves the end
  // date at character 11.
  CAIS_INI::ecrit_parametre(kParametrePeriodeForm149, txt::left(txt::pad_right(Text1.text(), 10), 10) +
                                                          txt::left(txt::pad_right(Text2.text(), 10), 10));
  unload();
}
