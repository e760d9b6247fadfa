/*
 * Cross-checks admission tickets between two sources: the sales journal gives the invoiced and
 * credited quantities, each article's ticket file the printed and cancelled ones. The grid has one
 * row per ticketing article, or one per day for a single article, and hidden controls carry that
 * state: List1 the article indexes, Label2 the mode or the reference, Label3 the number of data
 * rows. Drawing a view fills cles_, which both counting passes use to turn a reference or a date
 * into a row. An analysis redraws the view, then runs the journal pass, the ticket files and the
 * totals, in that order because later steps read cells written by earlier ones.
 */
#include "settings/sales_statistics/formbi49.h"

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/passe_journal.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/reparation.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kDateFormbi49{"Arial", 12};
constexpr ui::Colour kJauneFormbi49 = ui::rgb(255, 255, 192);
constexpr ui::Colour kRougeFormbi49 = ui::rgb(255, 192, 192);
constexpr ui::Colour kVertFormbi49 = ui::rgb(192, 255, 192);
constexpr ui::Colour kPecheFormbi49 = ui::rgb(255, 224, 192);
constexpr ui::Colour kOrangeFormbi49 = ui::rgb(255, 192, 128);
// Marks the all-articles mode in Label2. An article whose reference is also TOUS is not mistaken
// for it, because references are put there padded to 15 characters.
constexpr const char* kTousFormbi49 = "TOUS";

// The columns of the counts.
enum ColonneFormbi49 { kImprimes = 4, kAnnulesAvant = 5, kFactures = 6, kAvoirs = 7, kCoherence = 8, kPremier = 9,
                       kDernier = 10 };

struct TitreFormbi49 {
  const char* titre;
  int largeur;
  int alignement;
  double taille;  // 0: the grid's
};
// Entries follow the grid's column order, so those from the fifth on must stay in step with
// ColonneFormbi49. The width of the second entry is not read: lit_tableau computes it from the
// others.
constexpr TitreFormbi49 kTitresFormbi49[] = {
    {"Ref", 1300, ui::flexAlignLeftCenter, 0},
    {"Désignation", 0, ui::flexAlignLeftCenter, 0},
    {"Fam", 800, ui::flexAlignCenterCenter, 0},
    {"Catégorie", 1500, ui::flexAlignLeftCenter, 0},
    {"Billets Imprimés", 1200, ui::flexAlignCenterCenter, 9},
    {"Annulés avant Validation", 1200, ui::flexAlignCenterCenter, 8},
    {"Facturés sur Ticket", 1200, ui::flexAlignCenterCenter, 8},
    {"Annulés par Avoir", 1200, ui::flexAlignCenterCenter, 8},
    {"Contôle de cohérence", 1200, ui::flexAlignCenterCenter, 8},
    {"Premier numéro", 1100, ui::flexAlignCenterCenter, 0},
    {"Dernier Numéro", 1100, ui::flexAlignCenterCenter, 0},
};

const std::vector<ControlDef>& table_formbi49() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 180, 14985, 8925},
        {"souris_clic", 0, Kind::image, 450, 0, 495, 510, "", {}, "", {.stretch = true}},
        {"imgdate", 0, Kind::image, 120, 9500, 3075, 1095, "", {}, "", {.stretch = true}},
        {"Label7", 0, Kind::label, 120, 9500, 3075, 1155, "", {}, "", {.transparent = true}},
        {"Text1", 0, Kind::text_box, 1380, 9630, 1695, 390, "", kDateFormbi49, "", {.back = kJauneFormbi49}},
        {"Text2", 0, Kind::text_box, 1380, 10080, 1695, 390, "", kDateFormbi49, "", {.back = kJauneFormbi49}},
        {"Label4", 0, Kind::label, 6120, 9510, 3765, 1095,
         "Si vous annulez de billets aprés leur impression vous devez les recupérer et présenter à votre contrôle "
         "le même nombre que la colonne contrôle de Cohérence.",
         {"Arial", 9.75}, "", {.fore = ui::rgb(255, 0, 0), .transparent = true, .word_wrap = true}},
        {"Label5", 0, Kind::label, 120, 9150, 4575, 225, "Choisissez les critères et cliquez sur Analyse ",
         {"Arial", 11.25}, "", {.fore = ui::rgb(255, 128, 0), .transparent = true}},
        {"List1", 0, Kind::list_box, -20000, 0, 1000, 1000, "", {}, "", {.visible = false}},
        {"Label2", 0, Kind::label, -20000, 0, 1000, 300, "", {}, "", {.visible = false}},
        {"Label3", 0, Kind::label, -20000, 0, 1000, 300, "", {}, "", {.visible = false}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0},
    };
    const int gauches[] = {13980, 12660, 11520, 10380, 3420, 4560};
    for (int i = 0; i <= 5; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], i == 5 ? 9495 : 9500);
    return v;
  }();
  return t;
}

std::string entier_formbi49(double v) { return std::to_string(std::lround(v)); }

// Brings a reference to exactly 15 characters, cut or padded. The keys of cles_, the caption of
// Label2 and the comparison with the journal's 15-character field depend on this one form.
std::string reference_formbi49(const std::string& reference) { return txt::pad_right(txt::left(reference, 15), 15); }

// The counts of one pass, written to the grid at its end: a cell touched shows the whole number.
class ComptesFormbi49 {
 public:
  // Holds one zeroed line per grid row, header included, so it must be built once the view has its
  // final row count; ajoute does not check its indexes.
  explicit ComptesFormbi49(int rangees) : valeurs_(rangees), touchees_(rangees) {}
  void ajoute(int r, int c, double q) {
    valeurs_[r][c] += q;
    touchees_[r][c] = true;
  }
  // Adds each sum to the number already in its cell and rounds here, not at each addition: 0.4 and
  // 0.4 give 1, not 0. A cell touched with a sum of 0 shows 0, an untouched one keeps its text.
  void ecrit(ui::Grid& g) const {
    for (size_t r = 0; r < valeurs_.size(); ++r)
      for (int c = 0; c < formbi49::colonnes; ++c)
        if (touchees_[r][c]) {
          const int rr = static_cast<int>(r);
          g.set_text_matrix(rr, c, entier_formbi49(txt::val(g.text_matrix(rr, c)) + valeurs_[r][c]));
        }
  }

 private:
  std::vector<std::array<double, formbi49::colonnes>> valeurs_;
  std::vector<std::array<bool, formbi49::colonnes>> touchees_;
};

}  // namespace

formbi49::formbi49() : ui::Form("formbi49") {
  set_caption("Contrôle de Cohérence Billetterie");
  // Lets the form see key presses before the focused control does, which form_key_press needs to
  // catch Escape typed in a text box.
  set_key_preview(true);
  set_back_colour(ui::rgb(255, 255, 255));
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_formbi49());
  g1.set_rows(rangees_depart);
  g1.set_cols(colonnes);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  cadre_stat::branche(*this, [this](int i) { bouton(i); });
  Label7.on_click = [this] { choisit_periode(); };
}

void formbi49::load() {
  // The number that opens each entry is the button index handled by bouton().
  cadre_stat::habille(*this, {"000:108:Fin", "001:029:Export", "002:099:Imprime", "003:003:Analyse", "004:046:Tous",
                              "005:014:Billet"});
  // tous_articles reads the article files, so they are opened first.
  etapes::etape([] { gesart::ouvre_fichier_articles(); });
  lit_tableau();
  cadre_stat::lit_periode(Text1, Text2);
  tous_articles();
}

// Keeps the rows but clears their text, so a view starts from blank cells. Redrawing is back on
// when it returns: a caller that wants it off must switch it off after this call.
void formbi49::lit_tableau() {
  g1.set_redraw(false);
  g1.clear();
  g1.set_row_height(0, 660);
  int autres = 0;
  for (int c = 0; c < colonnes; ++c) {
    const TitreFormbi49& t = kTitresFormbi49[c];
    g1.set_text_matrix(0, c, t.titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, t.alignement);
    if (t.taille > 0) {
      ui::Font f = g1.font();
      f.size = t.taille;
      g1.set_cell_font(0, c, f);
    }
    if (c != 1) {
      g1.set_col_width(c, t.largeur);
      autres += t.largeur;
    }
  }
  // The designation takes what the other columns leave: with a grid 14985 wide and 11800 used by
  // the others, 14985 - 280 - 11800 = 2905.
  g1.set_col_width(1, g1.width() - 280 - autres);
  g1.set_redraw(true);
}

// Anything but the TOUS mark counts as the day view, including the empty caption set when there is
// no ticketing article.
bool formbi49::vue_jours() const { return Label2.caption() != kTousFormbi49; }

void formbi49::tous_articles() {
  lit_tableau();
  List1.clear();
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& extensions = gesart::fichier_articles_ext();
  // Record 1 is a header holding the number of articles; article k is in record k + 1 of both
  // files. The item data keeps k, so each reader of List1 adds 1 before reading a record.
  const long n = enr_article::read(articles, 1).nb_fiches;
  for (long k = 1; k <= n; ++k) {
    const enr_article_ext e = enr_article_ext::read(extensions, k + 1);
    // An article is a ticketing one when the 8 characters from position 121 of its extension hold
    // this mark.
    if (txt::mid(e.zone_complement, 121, 8) != "#BILLET#") continue;
    List1.add_item(txt::trim(enr_article::read(articles, k + 1).designation));
    List1.set_item_data(List1.list_count() - 1, static_cast<int>(k));
  }
  Label2.set_caption(kTousFormbi49);
  affiche_liste();
  cadre_stat::montre_indice(*this);
}

// Draws one row per entry of List1, in list order, and rebuilds cles_ with the padded references
// that the counting passes look up. Rows are added when short but not removed, so the grid can be
// longer than the view; Label3 gives the real number.
void formbi49::affiche_liste() {
  g1.set_redraw(false);
  cles_.clear();
  const int n = List1.list_count();
  // Every ticketing article has its row.
  if (g1.rows() < n + 1) g1.set_rows(n + 1);
  ui::Font petite = g1.font();
  petite.size = 8;
  for (int i = 1; i <= n; ++i) {
    const enr_article a = enr_article::read(gesart::fichier_articles(), List1.item_data(i - 1) + 1);
    const std::string reference = reference_formbi49(a.reference);
    g1.set_text_matrix(i, 0, reference);
    g1.set_cell_font(i, 0, petite);
    g1.set_text_matrix(i, 1, txt::trim(a.designation));
    g1.set_text_matrix(i, 2, txt::left(a.code_famille, 1));
    g1.set_text_matrix(i, 3, txt::mid(a.zone_infos, 70, 15));
    cles_.emplace(reference, i);
  }
  Label3.set_caption(std::to_string(n));
  g1.set_redraw(true);
}

void formbi49::un_seul_billet() {
  lit_tableau();
  // The same global carries the request to the picker and its answer back. Without a colon at
  // character 81 of the answer, List1 is left as it was and the day view falls on its first
  // article.
  g.texte_travail = "#B#";
  CAISSE::montre_ecran_enregistre("lit_art");
  // A choice: the line, ":" at character 81, then the article's index.
  if (!txt::trim(g.texte_travail).empty() && txt::mid(g.texte_travail, 81, 1) == ":") {
    const long k = static_cast<long>(txt::val(txt::mid(g.texte_travail, 82)));
    List1.clear();
    List1.add_item(txt::trim(enr_article::read(gesart::fichier_articles(), k + 1).designation));
    List1.set_item_data(0, static_cast<int>(k));
  }
  // Without any ticketing article the day view stays empty.
  Label2.set_caption(List1.list_count() > 0
                         ? reference_formbi49(enr_article::read(gesart::fichier_articles(), List1.item_data(0) + 1).reference)
                         : std::string());
  affiche_liste_unique();
  cadre_stat::montre_indice(*this);
}

void formbi49::affiche_liste_unique() {
  static constexpr const char* jours[] = {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"};
  g1.set_redraw(false);
  cles_.clear();
  DATE2000::normalise_date(Text1.text());
  // normalise_date leaves its result in g.date_calcul, so the start must be taken from there
  // before the second call replaces it.
  const long debut = dates::day_number(g.date_calcul);
  DATE2000::normalise_date(Text2.text());
  const long fin = dates::day_number(g.date_calcul);
  const bool article = List1.list_count() > 0;
  // Both ends count: from the 1st to the 7th gives 7 rows. A period that ends before it starts, or
  // the lack of an article, gives 0.
  const long n = article ? std::max(0L, fin - debut + 1) : 0;
  g1.set_text_matrix(0, 2, "Jour");
  g1.set_text_matrix(0, 3, "Date");
  g1.set_col_alignment(3, ui::flexAlignCenterCenter);
  // More than 30 days get a header and one spare row: 31 days give 33 rows, and calcul_totaux adds
  // what it lacks. Up to 30 days, 35 rows already hold the totals at row n + 2.
  g1.set_rows(static_cast<int>(n > 30 ? n + 2 : 35));
  Label3.set_caption(std::to_string(n));
  const std::string designation =
      article ? txt::trim(enr_article::read(gesart::fichier_articles(), List1.item_data(0) + 1).designation) : "";
  for (int i = 1; i <= n; ++i) {
    const dates::Date d = dates::from_day_number(debut + i - 1);
    const std::string texte = dates::format(d);
    g1.set_text_matrix(i, 3, texte);
    // The journal pass and the ticket files look a day up by its text, so their dates must be
    // written as dates::format writes this one.
    cles_.emplace(texte, i);
    g1.set_text_matrix(i, 1, designation);
    const int jour = dates::weekday(d) % 7;
    g1.set_text_matrix(i, 2, jours[jour]);
    if (jour == 6) g1.set_cell_back_colour(i, 2, kPecheFormbi49);
    if (jour == 0) g1.set_cell_back_colour(i, 2, kOrangeFormbi49);
    g1.set_text_matrix(i, 0, "-");
  }
  g1.set_redraw(true);
}

void formbi49::affiche_vue() {
  if (vue_jours())
    affiche_liste_unique();
  else
    affiche_liste();
}

// Row 0 is the header, so 0 can stand for a key the view does not show; callers skip it.
int formbi49::rangee(const std::string& cle) const {
  const auto it = cles_.find(cle);
  return it == cles_.end() ? 0 : it->second;
}

void formbi49::choisit_periode() {
  if (!cadre_stat::choisit_periode(*this, Text1, Text2)) return;
  // A new period no longer matches the counts shown and, in the day view, changes the rows
  // themselves, so the view is drawn again without counts.
  lit_tableau();
  affiche_vue();
}

void formbi49::analyse_billetterie() {
  cadre_stat::cache_indice(*this);
  lit_tableau();
  affiche_vue();
  // Comes after the two calls above because they turn redrawing on when they end.
  g1.set_redraw(false);
  const passe_journal::Periode periode(Text1.text(), Text2.text());
  const bool jours = vue_jours();
  const std::string reference = Label2.caption();
  // Sized after the view is drawn, since drawing it may change the number of rows.
  ComptesFormbi49 comptes(g1.rows());
  const bool lu = passe_journal::parcourt(*this, [&](const passe_journal::Ligne& l) {
                    if (!l.vendue() || !periode.contient(l)) return;
                    int r = 0;
                    if (jours) {
                      // The raw field is compared with its padding, which is why Label2 holds the
                      // 15-character form. In this view the row comes from the line's date.
                      if (reference.empty() || l.brut().substr(15, 15) != reference) return;
                      r = rangee(l.date());
                    } else {
                      if (l.sans_reference()) return;
                      r = rangee(l.reference());
                    }
                    if (r == 0) return;
                    const float q = l.quantite();
                    // The sign picks the column and is kept: a quantity of 3 adds 3 to the
                    // invoiced tickets, -1 adds -1 to the credited ones.
                    comptes.ajoute(r, q > 0 ? kFactures : kAvoirs, q);
                  }) >= 0;
  // When the pass fails, the view stays drawn without counts and the ticket files are not read.
  if (!lu) {
    g1.set_redraw(true);
    return;
  }
  // Must come before recherche_impri, which reads the credited column back from the grid for its
  // check.
  comptes.ecrit(g1);
  recherche_impri();
  calcul_totaux();
  g1.set_redraw(true);
  g1.set_top_row(1);
}

// A row gets its coherence check when its ticket file could be opened; otherwise that column stays
// blank.
void formbi49::recherche_impri() {
  const passe_journal::Periode periode(Text1.text(), Text2.text());
  const bool jours = vue_jours();
  ComptesFormbi49 comptes(g1.rows());
  std::vector<int> lues;  // the rows whose ticket file was read
  // One file into `rangee_fixe`, or into the row of each record's day when 0.
  const auto lit_fichier = [&](const std::string& reference, int rangee_fixe) {
    // A reference that cannot name a file of the data folder leaves its counts blank.
    const std::string nom = GES_ART::nom_fichier_billets(reference);
    if (nom.empty()) return false;
    recfile::File f;
    if (!f.open(fichier_donnees(nom), enr_mouvement_stock::size)) return false;
    // In the first record this field is the number of movements; in the following ones it is the
    // first ticket number of a run, or 0 when there is none.
    const long c = f.count() >= 1 ? rec::get(f.read(1), &enr_mouvement_stock::poste_ou_suivant) : 0;
    // A file cut short, or counting more movements than it holds, is reported once; what it holds
    // is counted and nothing is written to it.
    const std::string consequence = "les billets qu'il contient sont comptés, le fichier n'est pas modifié";
    fichier_endommage::verifie_entier(f, nom, consequence);
    const long presents = std::max(0L, f.count() - 1);
    if (c > presents) {
      // Lives as long as the program. The key joins the path and both counts, so the same state is
      // reported once and a changed one again.
      static std::set<std::string> signales;
      if (signales.insert(f.path() + ":" + std::to_string(c) + ":" + std::to_string(presents)).second)
        signale_reparation(fichier_endommage::constat(
            f.path(), nom,
            "il annonce " + std::to_string(c) + " mouvements et n'en contient que " + std::to_string(presents),
            consequence));
    }
    // Movements start at record 2. With 5 announced and 3 held, the file has 4 records, and min(6,
    // 4) stops the loop at record 4.
    const long dernier = std::min(c + 1, f.count());
    for (long k = 2; k <= dernier; ++k) {
      const enr_mouvement_stock m = enr_mouvement_stock::read(f, k);
      if (!periode.contient_date(m.date_mouvement)) continue;
      const int r = rangee_fixe ? rangee_fixe : rangee(m.date_mouvement);
      if (r == 0) continue;
      if (m.poste_ou_suivant != 0) {
        // The first number stays that of the first matching record in file order, while the last
        // is overwritten by each later one. A run starting at 101 with a quantity of 50 shows
        // 000101 and 000150.
        if (txt::trim(g1.text_matrix(r, kPremier)).empty()) g1.set_text_matrix(r, kPremier, txt::zeros(m.poste_ou_suivant, 6));
        // The run's tickets are numbered upwards from its first one.
        g1.set_text_matrix(r, kDernier, txt::zeros(m.poste_ou_suivant + std::lround(m.quantite_mouvement) - 1, 6));
      }
      comptes.ajoute(r, m.quantite_mouvement >= 0 ? kImprimes : kAnnulesAvant, m.quantite_mouvement);
    }
    return true;
  };
  const long n = static_cast<long>(txt::val(Label3.caption()));
  if (jours) {
    // One file feeds all the days, so once it is read each day row gets its check, even a day
    // without movement.
    if (List1.list_count() > 0 && lit_fichier(Label2.caption(), 0))
      for (int r = 1; r <= n; ++r) lues.push_back(r);
  } else {
    for (int i = 0; i < List1.list_count(); ++i) {
      const std::string reference =
          reference_formbi49(enr_article::read(gesart::fichier_articles(), List1.item_data(i) + 1).reference);
      const int r = rangee(reference);
      if (r != 0 && lit_fichier(reference, r)) lues.push_back(r);
    }
  }
  // The cells cancelled before validation must reach the grid before the loop below reads them.
  comptes.ecrit(g1);
  for (int r : lues) {
    // Both columns hold sums that are negative or zero: -2 cancelled before validation and -1
    // credited show -3 on red. A zero result leaves the cell blank on green.
    const long v = std::lround(txt::val(g1.text_matrix(r, kAnnulesAvant)) + txt::val(g1.text_matrix(r, kAvoirs)));
    g1.set_text_matrix(r, kCoherence, v != 0 ? std::to_string(v) : "");
    g1.set_cell_back_colour(r, kCoherence, v != 0 ? kRougeFormbi49 : kVertFormbi49);
  }
}

void formbi49::calcul_totaux() {
  const int n = static_cast<int>(txt::val(Label3.caption()));
  // No day shown, no totals.
  if (n <= 0) return;
  if (g1.rows() < n + 3) g1.set_rows(n + 3);
  // One blank row separates the data from the totals: 7 data rows put them in row 9, so the grid
  // needs 10.
  const int r = n + 2;
  for (int c = 0; c < colonnes; ++c) g1.set_cell_back_colour(r, c, kOrangeFormbi49);
  g1.set_text_matrix(r, 1, "  Cumul :");
  for (int c : {kImprimes, kAnnulesAvant, kFactures}) {
    double somme = 0;
    // Adds the whole numbers displayed, so the total agrees with the column as printed.
    for (int i = 1; i <= n; ++i) somme += txt::val(g1.text_matrix(i, c));
    g1.set_text_matrix(r, c, entier_formbi49(somme));
  }
}

void formbi49::imprime_controle() {
  tableau_module::imprime_tableau(*this, colonnes, 1, cadre_stat::sous_titre(Text1, Text2), "Controle Billetterie");
}

void formbi49::exporte_controle() {
  g.format_export_ref = "CON_BIIL_VER";
  g.titre_dialogue = "Controle_billetterie.txt";
  tableau_module::exporte_tableau(*this, colonnes - 1, 1, " ");
}

void formbi49::quitte_ecran() {
  cadre_stat::sauve_periode(Text1, Text2);
  unload();
}

void formbi49::bouton(int index) {
  switch (index) {
    case 0: quitte_ecran(); break;
    case 1: exporte_controle(); break;
    case 2: imprime_controle(); break;
    case 3: analyse_billetterie(); break;
    case 4: tous_articles(); break;
    case 5: un_seul_billet(); break;
    default: break;
  }
}

void formbi49::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    // Zeroing the code keeps the key from the focused control; Escape then leaves as the Fin
    // button does, with the period kept.
    key_ascii = 0;
    quitte_ecran();
  }
}
