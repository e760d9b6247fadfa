/*
 * Totals the sold lines of the sales journal per article reference and lays them out on a grid,
 * grouped by category with a subtotal after each group. The constructor builds the screen from a
 * control table and wires the clicks; load() prepares the grid, the family list and the kept
 * period. The four buttons all pass through bouton(), whose Analyse case runs analyse_ventes()
 * from the dates and family now on screen. Printing and export hand over the grid as it stands, so
 * they show the last analysis.
 */
#include "common/reports/form49.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/passe_journal.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kColonnesForm49 = 8;
// Background of the subtotal rows.
constexpr ui::Colour kCumulForm49 = ui::rgb(255, 224, 192);
constexpr ui::FontDef kTexteForm49{"Arial", 9.75, true};
constexpr ui::FontDef kDateForm49{"Arial", 11.25, true};
constexpr ui::Style kFaceForm49{.visible = false, .stretch = true};
constexpr ui::Style kLegendeForm49{.visible = false, .alignment = ui::vbCenter, .transparent = true};

// The three button arrays share their indexes: one index is the face, picture and caption of the
// same button. They run from the right in steps of 1140, so button 0 stands at 14040 and button 3
// at 10620; load() and bouton() use the same numbering.
constexpr ControlDef kEcranForm49[] = {
    {"g1", 0, Kind::grid, 120, 180, 14985, 8925},
    {"imgdate", 0, Kind::image, 120, 9500, 3075, 1095, "", {}, "", {.stretch = true}},
    {"Label7", 0, Kind::label, 120, 9495, 3075, 1095, "", {}, "", {.transparent = true}},
    {"Text1", 0, Kind::text_box, 1380, 9630, 1695, 375, "", kDateForm49},
    {"Text2", 0, Kind::text_box, 1380, 10080, 1695, 375, "", kDateForm49},
    {"Shape1", 0, Kind::shape, 5250, 9510, 3015, 1035},
    {"Label6", 0, Kind::label, 5370, 9630, 2715, 285, " Code Famille", kTexteForm49, "", {.transparent = true}},
    {"Combo1", 0, Kind::combo_box, 5370, 10050, 2715, 315, "", kTexteForm49},
    {"Label5", 0, Kind::label, 8520, 9630, 2040, 855, "Choisissez les critères et cliquez sur Analyse ", kTexteForm49,
     "", {.transparent = true, .word_wrap = true}},
    {"bt_prog", 0, Kind::image, 14040, 9480, 1095, 1095, "", {}, "", kFaceForm49},
    {"bt_prog", 1, Kind::image, 12900, 9480, 1095, 1095, "", {}, "", kFaceForm49},
    {"bt_prog", 2, Kind::image, 11760, 9480, 1095, 1095, "", {}, "", kFaceForm49},
    {"bt_prog", 3, Kind::image, 10620, 9480, 1095, 1095, "", {}, "", kFaceForm49},
    {"im_prog", 0, Kind::image, 14340, 9570, 495, 495, "", {}, "", kFaceForm49},
    {"im_prog", 1, Kind::image, 13200, 9570, 495, 495, "", {}, "", kFaceForm49},
    {"im_prog", 2, Kind::image, 12060, 9570, 495, 495, "", {}, "", kFaceForm49},
    {"im_prog", 3, Kind::image, 10920, 9570, 495, 495, "", {}, "", kFaceForm49},
    {"li_prog", 0, Kind::label, 14070, 10170, 1035, 255, "", kTexteForm49, "", kLegendeForm49},
    {"li_prog", 1, Kind::label, 12930, 10170, 1035, 255, "", kTexteForm49, "", kLegendeForm49},
    {"li_prog", 2, Kind::label, 11790, 10170, 1035, 255, "", kTexteForm49, "", kLegendeForm49},
    {"li_prog", 3, Kind::label, 10650, 10170, 1035, 255, "", kTexteForm49, "", kLegendeForm49},
    {"souris_clic", 0, Kind::image, -500, -500, 480, 480, "", {}, "", {.stretch = true}},
    {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = true}},
};

struct ColonneForm49 {
  const char* titre;
  int largeur;  // 0: the rest of the grid's width
  int alignement;
};
// The position in this table is the grid column. analyse_ventes() and lit_tableau() write to
// columns by literal number, so moving an entry means changing those numbers too.
constexpr ColonneForm49 kColonnes49[kColonnesForm49] = {
    {"Ref", 2000, ui::flexAlignLeftCenter},      {"Désignation", 0, ui::flexAlignLeftCenter},
    {"Famille", 1000, ui::flexAlignCenterCenter}, {"Catégorie", 1800, ui::flexAlignLeftCenter},
    {"Quantité", 1000, ui::flexAlignRightCenter}, {"C.A.", 1200, ui::flexAlignRightCenter},
    {"% CA", 1200, ui::flexAlignRightCenter},     {"Marge", 1200, ui::flexAlignRightCenter},
};

// One reference of the period, in order of first appearance.
struct CumulReference {
  std::string reference;  // 15 characters, or "Sans Code"
  double quantite = 0;
  double montant = 0;
  std::string categorie;  // 15 characters
  bool article = false;
  std::string designation, famille;
  // Stays 1 when no article is found: 3 units sold for 30 then show a margin of 27.
  double prix_achat = 1;
};

// Every figure of the report passes through this text, and the sums read the text back with
// txt::val, so totals add up the figures as displayed, not the unrounded ones.
std::string nombre_form49(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

}  // namespace

form49::form49() : ui::Form("form49") {
  set_caption("Etat des Ventes par Catégorie");
  set_key_preview(true);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(kEcranForm49);
  cadre_stat::branche(*this, [this](int i) { bouton(i); });
  Text1.on_click = [this] { choisit_periode(); };
  Text2.on_click = [this] { choisit_periode(); };
  Label7.on_click = [this] { choisit_periode(); };
  Combo1.on_click = [this] { cadre_stat::montre_indice(*this); };
}

// The family list has to be filled before its first entry is picked. Column alignments are set
// here, apart from lit_tableau(), which sets only those of the headings.
void form49::load() {
  cadre_stat::habille(*this, {"000:108:Fin", "001:029:Export", "002:099:Imprime", "003:003:Analyse"});
  etape([&] { gesart::ouvre_fichier_articles(); });
  lit_tableau();
  for (int c = 0; c < kColonnesForm49; ++c) g1.set_col_alignment(c, kColonnes49[c].alignement);
  cadre_stat::remplit_familles(Combo1);
  Combo1.pick(0);
  cadre_stat::lit_periode(Text1, Text2);
  cadre_stat::montre_indice(*this);
}

// Empties the grid and writes the headings again, keeping at least one row under the fixed one. It
// does not shorten a longer grid; analyse_ventes() does that itself.
void form49::lit_tableau() {
  g1.clear();
  g1.set_cols(kColonnesForm49);
  g1.set_fixed_cols(0);
  if (g1.rows() < 2) g1.set_rows(2);
  g1.set_fixed_rows(1);
  int autres = 0;
  for (int c = 0; c < kColonnesForm49; ++c) {
    g1.set_text_matrix(0, c, kColonnes49[c].titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    if (kColonnes49[c].largeur > 0) g1.set_col_width(c, kColonnes49[c].largeur);
    autres += kColonnes49[c].largeur;
  }
  // Désignation, the column of width 0, takes what the others leave. They add up to 9400, so a
  // grid 14985 wide gives it 14985 - 280 - 9400 = 5305.
  g1.set_col_width(1, std::max(0, g1.width() - 280 - autres));
}

// Works in stages: sum the journal per reference, complete each sum from the article file, sort,
// then write the rows. The old result is cleared first, so a failed read or an empty period leaves
// just the headings.
void form49::analyse_ventes() {
  cadre_stat::cache_indice(*this);
  lit_tableau();
  g1.set_rows(2);
  double total_ca = 0, total_marge = 0, groupe_ca = 0, groupe_marge = 0;
  double total_periode = 0;
  bool comptee = false;
  std::vector<CumulReference> refs;
  std::unordered_map<std::string, size_t> rang;

  // Category codes and names, read once.
  std::vector<std::pair<std::string, std::string>> categories;
  if (GES_ART::ouvre_categories()) {
    recfile::File& f = GES_ART::fichier_categories();
    // Record 1 is skipped, hence k + 1 in the read and count() - 1 in the limit: with 6 records
    // and a stored count of 10, n is 5 and records 2 to 6 are read.
    const long n = std::min<long>(g.fiche_categorie.nb_fiches, f.count() - 1);
    for (long k = 1; k <= n; ++k) {
      const enr_article c = enr_article::read(f, k + 1);
      categories.emplace_back(c.reference, txt::trim(c.designation));
    }
  }
  // In year, month, day order the dates compare as plain text: "20240131" comes before "20240201".
  // Both ends of the period are included.
  const std::string debut = CAISSE::date_aaaammjj(Text1.text());
  const std::string fin = CAISSE::date_aaaammjj(Text2.text());
  const std::string famille = Combo1.list_index() < 0 ? std::string() : Combo1.list(Combo1.list_index());
  // The filter is one character looked for anywhere in the line's code. No choice, or an entry
  // starting with '-', gives a space, which keeps the lines whose code holds a space.
  const char lettre = famille.empty() || famille[0] == '-' ? ' ' : famille[0];

  const bool lu = passe_journal::parcourt(*this, [&](const passe_journal::Ligne& l) {
                    if (!l.vendue()) return;
                    const std::string cle = l.cle_date();
                    if (cle < debut || cle > fin) return;
                    // The flag and the period total are taken before the family filter. Shares
                    // therefore relate to all sales of the period: a family reference of 250 in a
                    // period of 1000 shows 25 %. The "no sales" message likewise ignores the
                    // family.
                    comptee = true;
                    const double montant = l.montant();
                    total_periode += montant;
                    std::string reference = l.reference();
                    if (txt::trim(reference).empty()) reference = "Sans Code";
                    if (l.code().find(lettre) == std::string::npos) return;
                    // The map holds positions in refs, not pointers, because refs may move its
                    // elements as it grows. For a known reference try_emplace returns the existing
                    // position and ignores the size offered.
                    auto [it, nouveau] = rang.try_emplace(reference, refs.size());
                    if (nouveau) {
                      refs.emplace_back();
                      refs.back().reference = reference;
                    }
                    refs[it->second].quantite += l.quantite();
                    refs[it->second].montant += montant;
                  }) >= 0;
  if (!lu) return;
  if (!comptee) {
    boite_message::message(pas_de_ventes);
    return;
  }

  // Two steps per reference: one for the article lookup, one for writing the row. The early
  // returns stand above this line, so they leave no bar open.
  Module8::ouvre_barre_progression(*this, 2 * static_cast<long>(refs.size()));
  for (CumulReference& e : refs) {
    Module8::avance_barre_progression();
    // Fifteen blanks, the width of a category, so a reference without an article falls in the same
    // group as an article whose category is blank.
    e.categorie = std::string(15, ' ');
    const int32_t no = GES_ART::cherche_article(e.reference);
    if (no < 0) continue;
    const enr_article a = enr_article::read(gesart::fichier_articles(), no + 1);
    e.article = true;
    e.categorie = lit_sous_champ(a.zone_infos, infos_article::categorie);
    e.designation = txt::trim(a.designation);
    e.famille = txt::trim(a.code_famille);
    e.prix_achat = a.prix_achat;
  }
  // The subtotals rely on this order: the rows of a category must follow one another, or it would
  // get several subtotals.
  std::stable_sort(refs.begin(), refs.end(), [](const CumulReference& a, const CumulReference& b) {
    return a.categorie != b.categorie ? a.categorie < b.categorie : a.reference < b.reference;
  });

  // A first estimate only, 50 rows at least: 100 references give 105. With 10 categories the
  // report needs 113 counting the heading, and ligne() adds the missing rows.
  g1.set_rows(std::max(static_cast<int>(refs.size()) + 5, 50));
  int rangee = 1;
  auto ligne = [&]() -> int {
    if (rangee >= g1.rows()) g1.set_rows(rangee + 1);
    return rangee++;
  };
  // The share is left blank when the period adds up to 0, which avoids a division by zero.
  auto part = [&](const std::string& montant) {
    return total_periode == 0 ? std::string() : nombre_form49(txt::val(montant) * 100 / total_periode) + " %";
  };
  std::string groupe;
  bool groupe_ouvert = false;
  // Closes the current group: writes its subtotal, then zeroes the group sums for the next. It
  // reads `groupe`, so it must run before that changes. A code absent from the category list keeps
  // the default name.
  auto cumul = [&] {
    const int r = ligne();
    std::string nom = " Sans Catégorie ";
    for (const auto& [code, libelle] : categories)
      if (code == groupe) {
        nom = libelle;
        break;
      }
    for (int c = 0; c < kColonnesForm49; ++c) g1.set_cell_back_colour(r, c, kCumulForm49);
    g1.set_text_matrix(r, 1, "Cumul : " + nom + "   (" + txt::trim(groupe) + ") ");
    g1.set_text_matrix(r, 5, nombre_form49(groupe_ca));
    g1.set_text_matrix(r, 6, part(g1.text_matrix(r, 5)));
    g1.set_text_matrix(r, 7, nombre_form49(groupe_marge));
    groupe_ca = groupe_marge = 0;
  };
  for (const CumulReference& e : refs) {
    Module8::avance_barre_progression();
    // The flag prevents a subtotal before the first reference, when no group has been opened yet.
    if (groupe_ouvert && e.categorie != groupe) cumul();
    if (!groupe_ouvert || e.categorie != groupe) {
      groupe = e.categorie;
      groupe_ouvert = true;
    }
    const int r = ligne();
    g1.set_text_matrix(r, 0, txt::trim(e.reference));
    g1.set_text_matrix(r, 1, e.article ? e.designation : "Ventes directes");
    g1.set_text_matrix(r, 2, e.article ? e.famille : "-");
    g1.set_text_matrix(r, 3, txt::trim(e.categorie));
    const std::string quantite = nombre_form49(e.quantite);
    const std::string montant = nombre_form49(e.montant);
    // Amount less purchase price times quantity: 12.50 for 3 units bought at 2 leaves 6.50.
    const std::string marge = nombre_form49(txt::val(montant) - e.prix_achat * txt::val(quantite));
    g1.set_text_matrix(r, 4, quantite);
    g1.set_text_matrix(r, 5, montant);
    g1.set_text_matrix(r, 6, part(montant));
    g1.set_text_matrix(r, 7, marge);
    total_ca += txt::val(montant);
    total_marge += txt::val(marge);
    groupe_ca += txt::val(montant);
    groupe_marge += txt::val(marge);
  }
  // No following reference closes the last group, so it is done here. When the family filter kept
  // nothing, no group is open and just the separator and a total of zero are written.
  if (groupe_ouvert) cumul();
  const int separateur = ligne();
  for (int c = 0; c < kColonnesForm49; ++c) g1.set_text_matrix(separateur, c, std::string(100, '_'));
  const int total = ligne();
  g1.set_text_matrix(total, 1, "Total");
  g1.set_text_matrix(total, 5, nombre_form49(total_ca));
  g1.set_text_matrix(total, 7, nombre_form49(total_marge));
  Module8::ferme_barre_progression_forme(*this);
  g1.set_top_row(1);
  g1.set_row(1);
}

// The family choice is left as it is. Today's date stays in both boxes, so it is also the period
// quitte() would keep.
void form49::analyse_du_jour() {
  const std::string jour = dates::today();
  Text1.set_text(jour);
  Text2.set_text(jour);
  analyse_ventes();
}

void form49::imprime_etat() {
  tableau_module::imprime_tableau(*this, kColonnesForm49, 1, cadre_stat::sous_titre(Text1, Text2),
                                  "Etat des ventes par Catégorie");
}

// The export reference and the file title travel through g, so they are set before the call, which
// receives neither as an argument.
void form49::exporte_etat() {
  g.format_export_ref = "REF_VT_CATEG";
  g.titre_dialogue = "Ventes_par_catégories.txt";
  tableau_module::exporte_tableau(*this, kColonnesForm49 - 1, 1, " ");
}

// The period is read from the text boxes, so it is saved before the form unloads.
void form49::quitte() {
  cadre_stat::sauve_periode(Text1, Text2);
  unload();
}

void form49::choisit_periode() {
  cadre_stat::choisit_periode(*this, Text1, Text2);
}

void form49::bouton(int index) {
  switch (index) {
    case 0: quitte(); break;
    case 1: exporte_etat(); break;
    case 2: imprime_etat(); break;
    case 3: analyse_ventes(); break;
    default: break;
  }
}

// Escape acts as the Fin button; zeroing the key marks it as consumed.
void form49::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    quitte();
  }
}
