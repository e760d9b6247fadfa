/*
 * Lists the stock counts of a folder in a grid and hands the chosen key back through the pointers
 * of `liaison`. load() prepares the controls, then charge_liste_inventaires() collects the file
 * names, has cles_inventaires() filter and order them, and fills the rows from the first record of
 * each file. A click on a row runs sel_invente() and sets the mark that valide_choix() requires;
 * choisit() takes the key from a hidden column of the current row. The answer is written before
 * unload(), so it is in place once the form closes.
 */
#include "common/articles/Form6.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/dialogs/DATE2000.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLignesForm6 = 101;
// The last grid column, given no width by load(): it keeps the raw six-character key, because
// column 0 shows a reformatted date.
constexpr int kColonneCleForm6 = 9;
constexpr int kTailleSommaireForm6 = enr_article::size;
constexpr const char* kProvisoireForm6 = "_prov_";
constexpr ui::Style kFaceForm6{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBoutonForm6{.visible = false, .alignment = ui::vbCenter, .transparent = true};

// A width of 0, as in the first entry, leaves the column what the other six do not use (see
// load()).
struct ColonneForm6 {
  const char* titre;
  int largeur;
  int alignement;
};
constexpr ColonneForm6 kColonnesForm6[] = {
    {"Date de l'inventaire", 0, ui::flexAlignRightCenter}, {"Nb lignes", 1200, ui::flexAlignRightCenter},
    {"Articles", 1200, ui::flexAlignRightCenter},          {"Val Achat", 1200, ui::flexAlignRightCenter},
    {"Val Ventes", 1200, ui::flexAlignRightCenter},        {"Imprimé le", 1500, ui::flexAlignCenterCenter},
    {"Validé le", 1500, ui::flexAlignCenterCenter}};

// Built on the first call, then shared. Each button is three controls of one index: face, picture
// and legend. Button 1 starts at 9360 + 1200 = 10560 and its face ends at 11655, within the form's
// 11880.
const std::vector<ControlDef>& table_form6() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 240, 240, 11400, 6600, "", {"Arial", 9, false}},
        {"Label1", 0, Kind::label, 240, 7020, 4200, 300, "Mode d'affichage de l'inventaire", {"Arial", 9, true}, "",
         {.transparent = true}},
        {"List2", 0, Kind::list_box, 240, 7380, 4200, 1080, "", {"Arial", 9, false}},
        {"Label2", 0, Kind::label, 4680, 7020, 4500, 1200,
         "Cliquez sur l'inventaire choisi puis sur 'Valider' ou deux fois sur la ligne choisie. ",
         {"Arial", 9, false}, "", {.transparent = true, .word_wrap = true}},
    };
    for (int i = 0; i < 2; ++i) {
      const int gauche = 9360 + i * 1200;
      v.push_back({"bt_prog", i, Kind::image, gauche, 7080, 1095, 1095, "", {}, "", kFaceForm6});
      v.push_back({"im_prog", i, Kind::image, gauche + 300, 7170, 495, 495, "", {}, "", kFaceForm6});
      v.push_back({"li_prog", i, Kind::label, gauche + 30, 7770, 1065, 255, "", {"Arial", 9.75, true}, "",
                   kLegendeBoutonForm6});
    }
    return v;
  }();
  return t;
}

// Case does not count: "W_150324.WIV" passes. The size is tested first, so both compare calls
// start inside the name.
bool est_inventaire_form6(const std::string& nom) {
  const std::string n = txt::lcase(nom);
  return n.size() == 12 && n.compare(0, 2, "w_") == 0 && n.compare(8, 4, ".wiv") == 0;
}

// The summary record of an inventory file, read without opening it for writing; "" when the
// file cannot be read.
std::string sommaire_form6(const std::string& chemin) {
  recfile::note_lecture(chemin);
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return {};
  // Full record length, zero-filled: a file shorter than one record still gives a string of the
  // expected size, its tail zero.
  std::string r(kTailleSommaireForm6, '\0');
  f.read(r.data(), kTailleSommaireForm6);
  if (f.gcount() <= 0) return {};
  return r;
}

}  // namespace

// `liaison` points at values owned elsewhere, which must outlive the form. A program that wires
// its own must do so before load(), which already writes through the pointers.
Form6::Form6()
    : ui::Form("Form6"),
      liaison{&g.texte_travail, &g.titre_dialogue, &g.compteur_travail, &g.chemin_donnees, &g.format_montant} {
  set_caption("Liste des Inventaires");
  move(0, 0, 11880, 8820);
  apply(table_form6());
  // Face and legend share this handler, so a click on either acts the same; the indexes are those
  // labelled in load().
  auto bouton = [this](int i) {
    if (i == 0) valide_choix();
    else if (i == 1) annule_choix();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  g1.on_click = [this] {
    sel_invente();
    *liaison.marqueur = std::to_string(g1.row());
  };
  g1.on_dbl_click = [this] { choisit(); };
  List2.on_click = [this] { select_mode(); };
}

Form6::Cles Form6::cles_inventaires(const std::vector<std::string>& noms) {
  // Sort key and file key: the date as yyyymmdd, its year by the one century rule of the
  // six-digit dates, so that ascending is oldest first across 2000; a key that is not six
  // digits (the provisional file) after every date.
  std::vector<std::pair<std::string, std::string>> tri;
  for (const std::string& nom : noms) {
    if (!est_inventaire_form6(nom)) continue;
    const std::string cle = nom.substr(2, 6);
    const bool chiffres = std::all_of(cle.begin(), cle.end(), [](char x) { return x >= '0' && x <= '9'; });
    // For "w_150324.wiv" the year comes from "24", followed by "03" and "15", so the sort text
    // ends in "0315:w_150324.wiv". '~' follows the digits in ASCII, which puts the other keys
    // last.
    const std::string date =
        chiffres ? txt::zeros(DATE2000::annee_complete(std::stoi(cle.substr(4, 2))), 4) + cle.substr(2, 2) + cle.substr(0, 2)
                 : "~" + cle;
    tri.emplace_back(date + ":" + nom, cle);
  }
  std::sort(tri.begin(), tri.end());
  Cles c;
  c.nombre = static_cast<int>(tri.size());
  // With 150 files the loop runs from 150 down to 150 - 100 = 50, which is 101 entries. With none
  // it starts at 0, below 1, and does not run.
  const int dernier = c.nombre > kLignesForm6 - 1 ? c.nombre - (kLignesForm6 - 1) : 1;
  for (int i = c.nombre; i >= dernier; --i)
    if (tri[i - 1].second != kProvisoireForm6) c.cles.push_back(tri[i - 1].second);
  return c;
}

void Form6::load() {
  liaison.marqueur->clear();
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // Filled only while empty, so that a second load neither repeats the modes nor resets the
  // choice.
  if (List2.list_count() == 0) {
    for (const char* m : {"Par Référence", "Par Désignation", "Par Réf. Alphanumérique"}) List2.add_item(m);
    List2.set_list_index(0);
  }
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
  g1.set_cols(10);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  // Of the 11400 set in table_form6(), 280 are kept aside and six columns take 7800, which leaves
  // 3320 for the date.
  int reste = g1.width() - 280;
  for (int c = 0; c < 7; ++c) {
    g1.set_col_width(c, kColonnesForm6[c].largeur);
    g1.set_col_alignment(c, kColonnesForm6[c].alignement);
    reste -= kColonnesForm6[c].largeur;
  }
  g1.set_col_width(0, std::max(0, reste));
  for (int c = 7; c < 10; ++c) g1.set_col_width(c, 0);
  charge_liste_inventaires();
  if (nombre_ > 0) {
    g1.set_row(1);
    g1.set_col(0);
    sel_invente();
    *liaison.marqueur = "1";
  }
}

void Form6::charge_liste_inventaires() {
  std::vector<std::string> noms;
  std::error_code erreur;
  // A folder that cannot be opened gives an end iterator, hence an empty list, instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(*liaison.dossier, erreur))
    if (e.is_regular_file(erreur)) noms.push_back(e.path().filename().string());
  const Cles c = cles_inventaires(noms);
  nombre_ = c.nombre;
  g1.clear();
  // Either size has room for the header and a row per key: 25 files get 101 rows, 30 files get 40.
  g1.set_rows(c.nombre > 25 ? c.nombre + 10 : kLignesForm6);
  for (int col = 0; col < 7; ++col) {
    g1.set_text_matrix(0, col, kColonnesForm6[col].titre);
    g1.set_cell_alignment(0, col, ui::flexAlignCenterCenter);
  }
  const int decimales = CAISSE::decimales_format(*liaison.format);
  int r = 0;
  for (const std::string& cle : c.cles) {
    if (++r >= g1.rows()) break;
    g1.set_text_matrix(r, 0, DATE2000::normalise_date(cle) + "   ");
    g1.set_text_matrix(r, kColonneCleForm6, cle);
    const std::string s = sommaire_form6(recfile::resolve(recfile::join(*liaison.dossier, "w_" + cle + ".wiv")));
    // The row of an unreadable file keeps its date and key, so it can still be picked.
    if (s.empty()) continue;
    // The summary is record 1 of the inventory, in the article layout.
    const enr_article sommaire = enr_article::decode(s);
    g1.set_text_matrix(r, 1, std::to_string(sommaire.nb_fiches) + " ");
    g1.set_text_matrix(r, 2, money::text(std::round(sommaire.stock), 0) + " ");
    g1.set_text_matrix(r, 3, money::text(sommaire.prix_achat, decimales) + " ");
    g1.set_text_matrix(r, 4, money::text(sommaire.prix_vente, decimales) + " ");
    g1.set_text_matrix(r, 5, txt::trim(lit_sous_champ(sommaire.zone_infos, sommaire_inventaire::imprime_le)));
    g1.set_text_matrix(r, 6, txt::trim(lit_sous_champ(sommaire.zone_infos, sommaire_inventaire::valide_le)));
  }
}

// The stored mode is the position in the list filled by load(), from 0; a negative index counts as
// 0.
void Form6::select_mode() { *liaison.mode = std::max(0, List2.list_index()); }

// The rows below the header all get p11[1] before the current one gets p11[2], so a single row
// stands out.
void Form6::sel_invente() {
  const int r = g1.row();
  etape([&] {
    const icc& images = ressources();
    for (int i = 1; i < g1.rows(); ++i) g1.set_cell_picture(i, 0, images.p11[1].picture());
    if (r >= 1) {
      g1.set_cell_picture(r, 0, images.p11[2].picture());
      g1.set_cell_picture_alignment(r, 0, ui::flexAlignLeftCenter);
    }
  });
}

void Form6::choisit() {
  select_mode();
  *liaison.resultat = std::string(62, ' ') + g1.text_matrix(g1.row(), kColonneCleForm6);
  unload();
}

// The mark tells whether a row was chosen: load() empties it, then sets "1" if it found inventory
// files.
void Form6::valide_choix() {
  if (liaison.marqueur->empty()) {
    boite_message::message("Vous n'avez pas sélectionné de ligne !");
    return;
  }
  choisit();
}

void Form6::annule_choix() {
  *liaison.resultat = std::string(80, ' ');
  unload();
}
