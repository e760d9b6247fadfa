/*
 * Builds the deliveries screen and lists in its grid one row per ticket that a deliverer took out
 * in the period. `load` opens the customer file, which the analysis needs for the names, then
 * fills the list of deliverers and reads the stored period back. The analysis reads the commission
 * setting afresh, goes through the journal once, writes a row as it meets each ticket kept, and
 * ends with a rule and the totals. The commission functions in `recap_livraisons` hold no state:
 * the setting is parsed into a `Commission`, which then gives both the label and the amount of a
 * row.
 */
#include "settings/sales_statistics/form69.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/passe_journal.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Bounds both the choices of `Combo1` and the codes that `livreur_form69` accepts, so the two stay
// in step.
constexpr int kLivreursForm69 = 20;
constexpr int kParametreCommissionForm69 = 58;
constexpr ui::FontDef kDateForm69{"Arial", 12};
constexpr ui::FontDef kTexteForm69{"Arial", 9.75, true};
constexpr ui::Colour kJauneForm69 = ui::rgb(255, 255, 192);

struct ColonneForm69 {
  const char* titre;
  int largeur;
  int alignement;
};
constexpr ColonneForm69 kColonnesForm69[] = {
    {"Livreur", 1500, ui::flexAlignCenterCenter}, {"Date", 1300, ui::flexAlignCenterCenter},
    {"Heure", 800, ui::flexAlignCenterCenter},    {"Client", 1800, ui::flexAlignLeftCenter},
    {"Categ", 1000, ui::flexAlignRightCenter},    {"TTC", 1200, ui::flexAlignRightCenter},
    {"Comm.", 1200, ui::flexAlignCenterCenter},   {"Montant", 1200, ui::flexAlignRightCenter},
};

const std::vector<ControlDef>& table_form69() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 180, 14985, 8925},
        {"imgdate", 0, Kind::image, 150, 9475, 3075, 1095, "", {}, "", {.stretch = true}},
        {"Label7", 0, Kind::label, 180, 9510, 3015, 1095, "", {}, "", {.transparent = true}},
        {"Text1", 0, Kind::text_box, 1500, 9690, 1515, 315, "", kDateForm69, "", {.back = kJauneForm69}},
        {"Text2", 0, Kind::text_box, 1500, 10110, 1515, 315, "", kDateForm69, "", {.back = kJauneForm69}},
        {"Label5", 0, Kind::label, 3330, 9540, 1575, 1095, "Choisissez les critères et cliquez sur Analyse ",
         kTexteForm69, "", {.transparent = true, .word_wrap = true}},
        {"Shape1", 0, Kind::shape, 5520, 9510, 3015, 1035, "", {}, "", {.shape = 4}},
        {"Label2", 1, Kind::label, 5670, 9660, 2715, 315, " Sélection des Livreurs", kTexteForm69, "",
         {.transparent = true}},
        {"Combo1", 0, Kind::combo_box, 5670, 10080, 2715, 375, "", kTexteForm69},
    };
    // From left to right: Date, Analyse, Export, Imprimer, Fin.
    const int gauches[] = {14010, 12600, 11460, 10320, 8940};
    // Position `i` is that of button `i`: "Fin", number 0, is the rightmost.
    for (int i = 0; i <= 4; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], 9500);
    return v;
  }();
  return t;
}

// A deliverer's code: "01" to "20".
bool livreur_form69(const std::string& code) {
  // The size is tested first, so the two characters can be read; `isdigit` needs a value from the
  // unsigned range, hence the casts.
  if (code.size() != 2 || !std::isdigit(static_cast<unsigned char>(code[0])) ||
      !std::isdigit(static_cast<unsigned char>(code[1])))
    return false;
  // "07" gives 0 * 10 + 7 = 7 and is accepted; "00" and "21" fall outside 1 to 20.
  const int u = (code[0] - '0') * 10 + code[1] - '0';
  return u >= 1 && u <= kLivreursForm69;
}

}  // namespace

namespace recap_livraisons {

// "P12.5" gives mode 'P', rate text "12.5" and value 12.5. Another first letter, lower case
// included, or a value of zero, as in "F0", leaves the mode at ' ', which the analysis takes as no
// commission.
Commission lit_commission(std::string_view parametre) {
  Commission c;
  const std::string mode = txt::left(parametre, 1);
  c.taux = txt::trim(txt::mid(parametre, 2));
  c.valeur = txt::val(c.taux);
  if ((mode == "F" || mode == "P") && c.valeur != 0) c.mode = mode[0];
  return c;
}

std::string libelle(const Commission& c) {
  if (c.mode == 'F') return "Forfait";
  // The percentage is shown as it was typed, not rebuilt from the number.
  if (c.mode == 'P') return c.taux + " %";
  return "";
}

// 'F' gives the same amount whatever the ticket; 'P' at 12.5 on a ticket of 80 gives 80 * 12.5 /
// 100 = 10. The result is formatted and read back, so that the total adds exactly the figures the
// rows show.
double commission(const Commission& c, double montant) {
  if (c.mode == 'F') return txt::val(rapport::montant(c.valeur));
  if (c.mode == 'P') return txt::val(rapport::montant(montant * c.valeur / 100));
  return 0;
}

}  // namespace recap_livraisons

form69::form69() : ui::Form("form69") {
  set_caption("Récapitulatif des livraison");
  set_key_preview(true);
  set_back_colour(ui::rgb(255, 255, 255));
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_form69());
  g1.set_rows(rangees_depart);
  g1.set_cols(colonnes);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  cadre_stat::branche(*this, [this](int i) { bouton(i); });
  // The period chooser; no hint follows it on this screen.
  const auto periode = [this] { ch_perio::choisit(Text1, Text2); };
  Label7.on_click = periode;
  Text1.on_click = periode;
  Text2.on_click = periode;
}

void form69::load() {
  cadre_stat::habille(*this, {"000:108:Fin", "001:099:Imprimer", "002:029:Export", "003:003:Analyse", "004:041:Date"});
  etapes::etape([] { GES_CLI::ouvre_clients(); });
  lit_tableau();
  // Emptied first, so that a second load does not double the list.
  Combo1.clear();
  Combo1.add_item("-- : Tous les livreurs");
  // The names come from parameters 210 to 229. The first two characters of an item are the code
  // the analysis compares, and the name starts at the sixth, where the print's title picks it up:
  // both rely on this layout.
  for (int u = 1; u <= kLivreursForm69; ++u)
    Combo1.add_item(txt::zeros(u, 2) + " : " + txt::pad_right(txt::left(CAIS_INI::lit_parametre(209 + u), 20), 20));
  Combo1.pick(0);
  cadre_stat::lit_periode(Text1, Text2);
}

void form69::lit_tableau() {
  g1.clear();
  int autres = 0;
  for (int c = 0; c < colonnes; ++c) {
    g1.set_text_matrix(0, c, kColonnesForm69[c].titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, kColonnesForm69[c].alignement);
    g1.set_col_width(c, kColonnesForm69[c].largeur);
    if (c != 3) autres += kColonnesForm69[c].largeur;
  }
  // Replaces the 1800 set in the loop: "Client" takes what is left. The others add up to 8200, so
  // a grid of 14985 gives 14985 - 280 - 8200 = 6505.
  g1.set_col_width(3, g1.width() - 280 - autres);
}

void form69::analyse_livraisons() {
  g1.set_redraw(false);
  const recap_livraisons::Commission commission =
      recap_livraisons::lit_commission(CAIS_INI::lit_parametre(kParametreCommissionForm69));
  lit_tableau();
  const passe_journal::Periode periode(Text1.text(), Text2.text());
  // "07 : ..." gives the code "07"; "--", the first choice, becomes an empty string, which means
  // all deliverers in the test below.
  std::string livreur = txt::left(Combo1.text(), 2);
  if (livreur == "--") livreur.clear();
  // Brings the grid back to its starting size after an analysis that had made it grow.
  g1.set_rows(rangees_depart);
  int r = 0;
  double total = 0, commissions = 0;
  // Moves to a new row and makes the grid longer by 10 when needed: it starts with rows 0 to 50,
  // so the 51st row after the header raises the count from 51 to 61. It must be called before the
  // cells of a row are written.
  const auto rangee_suivante = [&] {
    ++r;
    if (r > g1.rows() - 1) g1.set_rows(g1.rows() + 10);
  };
  const long clients = GES_CLI::fichier_clients().count();
  const bool lu = passe_journal::parcourt(*this, [&](const passe_journal::Ligne& l) {
    // One 'T' line stands for a whole ticket, so the other lines are passed over and no amount is
    // counted twice.
    if (l.type() != 'T' || !periode.contient(l)) return;
    const std::string code = std::string(l.brut().substr(126 + 12, 2));
    // All deliverers: the tickets a deliverer took out, not the counter sales nor the cash
    // movements, which carry no deliverer.
    if (livreur.empty() ? !livreur_form69(code) : code != livreur)
      return;
    const double montant = l.montant();
    total += montant;
    rangee_suivante();
    g1.set_text_matrix(r, 0, code);
    g1.set_text_matrix(r, 1, l.date());
    g1.set_text_matrix(r, 2, l.heure());
    // On a 'T' line the quantity field carries the customer's number; zero or less means a counter
    // ticket.
    const float quantite = l.quantite();
    if (quantite > 0) {
      // Rounded because the number is read as a float. The test below asks for one record more
      // than the number: customer 5 needs a file of at least 6 records.
      const long client = std::lround(quantite);
      // A customer beyond the file leaves the customer's cells blank.
      if (client + 1 <= clients) {
        const enr_fiche fiche = GES_CLI::lit_fiche_client(static_cast<int32_t>(client));
        g1.set_text_matrix(r, 3, txt::trim(fiche.nom) + " " + txt::trim(fiche.adresse_3));
        g1.set_text_matrix(r, 4, txt::trim(fiche.categorie));
      }
    } else {
      g1.set_text_matrix(r, 3, "Fiche Comptoir");
      g1.set_text_matrix(r, 4, " ");
    }
    g1.set_text_matrix(r, 5, rapport::montant(montant));
    // Without commission, columns 6 and 7 stay blank in the rows, and the total below shows zero.
    if (commission.mode != ' ') {
      const double due = recap_livraisons::commission(commission, montant);
      g1.set_text_matrix(r, 6, recap_livraisons::libelle(commission));
      g1.set_text_matrix(r, 7, rapport::montant(due));
      commissions += due;
    }
  }) >= 0;
  // A failed pass leaves the rows already written, if there are any, but no totals.
  if (!lu) {
    g1.set_redraw(true);
    return;
  }
  // The test is on the formatted total, so tickets that cancel out also bring the message; the
  // closing rows are written all the same.
  if (txt::val(rapport::montant(total)) == 0) boite_message::message("Pas de livraison !", 0);
  rangee_suivante();
  // One hundred underscores per cell draw a rule across the columns, whatever their width.
  for (int c = 0; c < colonnes; ++c) g1.set_text_matrix(r, c, std::string(100, '_'));
  rangee_suivante();
  g1.set_text_matrix(r, 1, "Cumul");
  g1.set_text_matrix(r, 5, rapport::montant(total));
  g1.set_text_matrix(r, 7, rapport::montant(commissions));
  g1.set_redraw(true);
  g1.set_top_row(1);
}

void form69::imprime_livraisons() {
  // From the sixth character the chosen item is the name alone, without "07 : ".
  tableau_module::imprime_tableau(*this, colonnes, 1, cadre_stat::sous_titre(Text1, Text2),
                                  "Récap des Livraison : " + txt::mid(Combo1.text(), 6));
}

void form69::exporte_livraisons() {
  // The shared export is called once its two globals are set; it receives the index of the last
  // column, 7, where the print receives the count, 8.
  g.format_export_ref = "REF_RECAP_LIV";
  g.titre_dialogue = "Recapitulatif_livraisons.txt";
  tableau_module::exporte_tableau(*this, colonnes - 1, 1, " ");
}

void form69::quitte_ecran() {
  // Saved while the text boxes still exist.
  cadre_stat::sauve_periode(Text1, Text2);
  unload();
}

void form69::affiche_aujourdhui() {
  const std::string jour = dates::today();
  // Both boxes are set before the analysis, which reads the period from them.
  Text1.set_text(jour);
  Text2.set_text(jour);
  analyse_livraisons();
}

void form69::bouton(int index) {
  switch (index) {
    case 0: quitte_ecran(); break;
    case 1: imprime_livraisons(); break;
    case 2: exporte_livraisons(); break;
    case 3: analyse_livraisons(); break;
    case 4: affiche_aujourdhui(); break;
    default: break;
  }
}

void form69::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    // The key is cleared so that Escape goes no further once the screen is closing.
    key_ascii = 0;
    quitte_ecran();
  }
}
