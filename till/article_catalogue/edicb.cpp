/*
 * Builds and runs the screen where a selection of barcode labels is put together before printing.
 * Control descriptions come from a static table, the constructor wires events onto them, and
 * load() goes through charge(), which empties the grid, fills the combos and lists and reads the
 * saved selection back. Articles reach the grid through the globals: a handler sets
 * g.fiche_article, and g.no_article where it is needed, then ajoute_article_liste() or
 * remplit_ligne() copies them into a row. Questions are answered through g.msg_reponse and
 * g.msg_texte, which have to be read before another message box is shown. fin() writes the grid
 * back to the selection file and closes the screen only when that write succeeds.
 */
#include "till/article_catalogue/edicb.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/fic_selection_articles.h"
#include "common/datafiles/fic_selection_codes.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/lignes_texte.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "till/article_catalogue/etiquettes_codes.h"

namespace {

using ui::ControlDef;
using ui::Kind;
namespace fsc = fic_selection_codes;

constexpr ui::FontDef kPoliceEdicb{"Arial", 9, true};
// Counts the fixed header row, so an empty grid offers 49 rows for articles.
constexpr int kLignesEdicb = 50;
constexpr int kLargeurGrilleEdicb = 8700;
constexpr const char* kDerniereListeEdicb = "derlisart.wdo";
constexpr const char* kChoixRapidesEdicb[] = {"1", "2", "3", "4", "5", "8", "10", "15", "20", "50"};
constexpr const char* kBoutonsEdicb[] = {"000:108:Fin",     "001:099:Imprime", "002:133:Effacer",
                                         "003:046:Articles", "004:127:Recherc", "005:049:Outils",
                                         "006:108:Fin",     "007:046:Articles", "008:049:Outils"};
// Buttons that live inside the tools panel; bouton() handles them in cases 6 to 8.
constexpr int kBoutonsOutilsEdicb[] = {6, 7, 8};

// The table is built once, on the first call, and then shared by reference. The combos have no
// entries here: charge() fills them.
const std::vector<ControlDef>& table_edicb() {
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f = kPoliceEdicb;
    std::vector<ControlDef> v = {
        {"Label2", 0, Kind::label, 240, 120, 8700, 300, "1 ) Cliquez sur le Nb de Codes-Barres à imprimer", f},
        {"Label6", 0, Kind::label, 240, 480, 6600, 300, " Nb de codes barres à éditer", f},
        {"Text1", 0, Kind::text_box, 7020, 840, 1200, 420, "1", {"Arial", 12, true}, {}, {.alignment = ui::vbCenter}},
        {"Label3", 0, Kind::label, 240, 1380, kLargeurGrilleEdicb, 840,
         "2 ) Choisissez le code barre dans la liste de droite (ou cliquez sur le bouton 'recherche', et recommencez "
         "l'opération pour tous les codes barres souhaités. Vous pouvez aussi saisir manuellement la référence et "
         "appuyer sur (Entrée) ou la lire le code barre avec la douchette.",
         f, {}, {.word_wrap = true}},
        {"Label5", 0, Kind::label, 240, 2280, kLargeurGrilleEdicb, 480,
         "Annulez une ligne en cliquant sur la colonne 'Ref' et corrigez la quantité en cliquant sur la colonne "
         "'quantité'",
         f, {}, {.word_wrap = true}},
        {"g1", 0, Kind::grid, 240, 2820, kLargeurGrilleEdicb, 6540, "", {"Arial", 9}},
        {"Label7", 0, Kind::label, 9300, 120, 4800, 300, " Codes barre", f},
        {"Text2", 0, Kind::text_box, 9300, 480, 4920, 420, "", {"Arial", 12}},
        {"Image1", 0, Kind::image, 14340, 420, 540, 540, "", {}, {}, {.stretch = true}},
        {"List1", 0, Kind::list_box, 9300, 1200, 5820, 7680, "", {"Arial", 10}, {},
         {.sorted = true, .tooltip = "Cliquez deux fois dans la liste pour sélectionner un article"}},
        {"Label4", 0, Kind::label, 9300, 8940, 5820, 540,
         "3 ) Mettez vos planches d'étiquette dans l'imprimante et Lancez l'impression", f, {}, {.word_wrap = true}},
        {"List2", 0, Kind::list_box, 15000, 10500, 200, 200, "", {}, {}, {.visible = false}},
        // The tools panel, in front of the top left corner when asked for.
        {"Frame2", 0, Kind::frame, 0, 0, 9240, 6960, "", f, {}, {.visible = false}},
        {"Label8", 0, Kind::label, 360, 420, 3000, 300, " Première zone gauche", f},
        {"Combo1", 0, Kind::combo_box, 3480, 360, 5400, 360, "", {"Arial", 10}},
        {"Label9", 0, Kind::label, 360, 900, 3000, 300, " Deuxième zone gauche", f},
        {"Combo2", 0, Kind::combo_box, 3480, 840, 5400, 360, "", {"Arial", 10}},
        {"Label10", 0, Kind::label, 360, 1380, 3000, 300, " Taille de l'écriture", f},
        {"Combo3", 0, Kind::combo_box, 3480, 1320, 2400, 360, "", {"Arial", 10}},
        {"Check1", 0, Kind::check_box, 360, 1860, 6000, 360, "Pages imprimées en paysage", f},
        {"Label11", 0, Kind::label, 1620, 2580, 7260, 840,
         "Importer la dernière sélection effectuée dans le module liste des articles.", f, {}, {.word_wrap = true}},
        {"Label12", 0, Kind::label, 1620, 4080, 7260, 420, "Paramétrage du format des étiquettes ", f},
    };
    // Ten quick quantities at a step of 672 units: the last starts at 240 + 9 * 672 = 6288 and
    // ends at 6888, just short of Text1 at 7020. A wider step or an eleventh label would run under
    // the text box.
    for (int i = 0; i < 10; ++i)
      v.push_back({"Label1", i, Kind::label, 240 + i * 672, 840, 600, 420, kChoixRapidesEdicb[i], {"Arial", 12, true},
                   {}, {.alignment = ui::vbCenter, .border_style = 1}});
    bouton_prog::ajoute_place_bouton(v, 2, 240, 9600);
    bouton_prog::ajoute_place_bouton(v, 3, 1440, 9600);
    bouton_prog::ajoute_place_bouton(v, 4, 2640, 9600);
    bouton_prog::ajoute_place_bouton(v, 5, 3840, 9600);
    bouton_prog::ajoute_place_bouton(v, 1, 12540, 9600);
    bouton_prog::ajoute_place_bouton(v, 0, 13800, 9600);
    bouton_prog::ajoute_place_bouton(v, 7, 360, 2460);
    bouton_prog::ajoute_place_bouton(v, 8, 360, 3780);
    bouton_prog::ajoute_place_bouton(v, 6, 7800, 5640);
    return v;
  }();
  return t;
}

// Lists the controls that belong to the tools panel, including the three parts of each of its
// buttons. A control added to the panel must be listed here too, or montre_outils(), which only
// touches Frame2, will not show and hide it with the rest.
std::vector<ui::Control*> outils_edicb(edicb& f) {
  std::vector<ui::Control*> v = {&f.Label8, &f.Combo1, &f.Label9,  &f.Combo2, &f.Label10,
                                 &f.Combo3, &f.Check1, &f.Label11, &f.Label12};
  for (int i : kBoutonsOutilsEdicb) {
    v.push_back(&f.bt_prog[i]);
    v.push_back(&f.im_prog[i]);
    v.push_back(&f.li_prog[i]);
  }
  return v;
}

// Entries are added only to an empty combo, because charge() runs again after an import or a visit
// to the format editor and would otherwise double them. An index outside the list falls back to
// the first entry: a saved 7 for the six font sizes selects "6 points".
void remplit_combo_edicb(ui::ComboBox& c, std::initializer_list<const char*> textes, int choisi) {
  if (c.list_count() == 0)
    for (const char* t : textes) c.add_item(t);
  c.set_list_index(choisi >= 0 && choisi < c.list_count() ? choisi : 0);
}

}  // namespace

// When parameter 1500 does not start with "##", the format screen is shown before this one; the
// label screen then opens whatever was done there.
void edicb::ouvre() {
  if (!txt::starts_with(CAIS_INI::lit_parametre(1500), "##")) {
    g.decalage_format_etiquettes = 0;
    etapes::etape([] { CAISSE::montre_ecran_enregistre("gesetic"); });
  }
  ui::the<edicb>().show_modal();
}

edicb::edicb() : Form("edicb") {
  set_caption("Edition de Codes Barres sélectionnés");
  move(left(), top(), 15360, 11070);
  apply(table_edicb());
  // Done after apply(), once the table's settings are on the controls, so that the panel's
  // controls follow Frame2.
  for (ui::Control* c : outils_edicb(*this)) c->set_holder(&Frame2);
  // The image, the picture and the caption of a button share one handler, so a click on any of the
  // three gives bouton() the same index.
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = bt_prog.on_click;
  li_prog.on_click = bt_prog.on_click;
  // A quick quantity is only copied into Text1; remplit_ligne() reads it from there when a row is
  // written, so rows already in the grid keep their number.
  Label1.on_click = [this](int i) { Text1.set_text(Label1[i].caption()); };
  // The list is sorted by designation, so a position says nothing about the article: its number
  // travels in the item data. Both globals are set before ajoute_article_liste(), which takes no
  // arguments.
  List1.on_dbl_click = [this] {
    const int i = List1.list_index();
    if (i < 0 || i >= List1.list_count()) return;
    const int32_t n = List1.item_data(i);
    if (!gesart::article_complet(n)) return;
    g.no_article = n;
    // Article n is stored in record n + 1, since record 1 holds the file's own count of articles.
    g.fiche_article = enr_article::read(gesart::fichier_articles(), n + 1);
    ajoute_article_liste();
  };
  // Enter alone submits the code; the key is zeroed first so that it is not handled as typed text
  // as well.
  Text2.on_key_press = [this](int& k) {
    if (k != ui::vbKeyReturn) return;
    k = 0;
    valide_code();
  };
  Image1.on_click = [this] { valide_code(); };
  g1.on_dbl_click = [this] { edite_cellule(); };
}

void edicb::load() { charge(); }

// Also called after an import and after the format editor, so each step must bear being repeated.
// init_tableau() has to come before charge_liste(), which writes only the rows it has entries for
// and would leave older rows below them.
void edicb::charge() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  init_tableau();
  Image1.set_picture(images::icone_bouton(67));
  for (const char* b : kBoutonsEdicb) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  const etiquettes_codes::Choix c = etiquettes_codes::lit_choix();
  remplit_combo_edicb(Combo1, {"Code Famille", "Prix à l'unité"}, c.zone_1);
  remplit_combo_edicb(Combo2, {"Référence Alphanumérique", "Unité calculée (Ex : Prix / prix au kilo)"}, c.zone_2);
  remplit_combo_edicb(Combo3, {"6 points", "7 points", "8 points", "9 points", "10 points", "12 points"}, c.taille);
  tous_les_articles();
  charge_liste();
  if (g1.rows() < kLignesEdicb) g1.set_rows(kLignesEdicb);
  montre_outils(false);
}

void edicb::bouton(int i) {
  switch (i) {
    case 0: fin(); break;
    case 1: imprime_codes_barres(); break;
    case 2: efface_liste(); break;
    case 3: tous_les_articles(); break;
    case 4: articles_criteres(); break;
    case 5: montre_outils(true); break;
    case 6: montre_outils(false); break;
    case 7: importe_derniere_liste(); break;
    case 8:
      g.decalage_format_etiquettes = 0;
      etapes::etape([] { CAISSE::montre_ecran_enregistre("gesetic"); });
      charge();
      break;
    default: break;
  }
}

// Columns 0 to 2 are the ones with headings; column 3 carries the article number, which
// entrees_grille() reads back when the list is saved. Clearing also returns the grid to 50 rows
// and puts the current cell on the first article row.
void edicb::init_tableau() {
  g1.clear();
  g1.set_cols(5);
  g1.set_rows(kLignesEdicb);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  const char* entetes[] = {"Ref", "Désignation", "Nb"};
  // The designation takes what the other two columns leave: 2400 is 1800 + 600, so a grid 8700
  // wide gives it 8700 - 280 - 2400 = 6020. Changing either fixed width means changing the 2400.
  const int largeurs[] = {1800, g1.width() - 280 - 2400, 600};
  const int alignements[] = {ui::flexAlignLeftCenter, ui::flexAlignLeftCenter, ui::flexAlignCenterCenter};
  for (int c = 0; c < 3; ++c) {
    g1.set_text_matrix(0, c, entetes[c]);
    g1.set_col_width(c, largeurs[c]);
    g1.set_col_alignment(c, alignements[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g1.set_row(1);
  g1.set_col(0);
  g1.set_top_row(1);
}

// Refills the right-hand list with the whole article file, replacing a list left there by
// articles_criteres().
void edicb::tous_les_articles() {
  List1.clear();
  recfile::File& articles = gesart::fichier_articles();
  if (articles.count() == 0) return;
  // Record 1 is the header and gives the number of articles; an empty file has none to read, hence
  // the test above.
  const int32_t n_articles = enr_article::read(articles, 1).nb_fiches;
  // The scan ends at the first article that is not complete, whereas articles_criteres() skips
  // such an article and goes on.
  for (int32_t n = 1; n <= n_articles && gesart::article_complet(n); ++n) {
    const enr_article a = enr_article::read(articles, n + 1);
    // Passes over records marked "(NUL)" and designations that are empty or start with a blank or
    // control character. The cast to unsigned keeps names starting with an accented letter, whose
    // byte would be negative, and so below 32, where char is signed.
    if (txt::starts_with(a.designation, "(NUL)") || a.designation.empty() ||
        static_cast<unsigned char>(a.designation[0]) <= 32)
      continue;
    List1.add_item(txt::trim(a.designation));
    // The sorted list chooses where the entry lands, so the number is attached at new_index() and
    // not at the end of the list.
    List1.set_item_data(List1.new_index(), n);
  }
}

void edicb::charge_liste() {
  const std::string erreur = etiquettes_codes::charge_grille(g1);
  if (!erreur.empty()) boite_message::message(erreur);
}

// The panel is put back in the corner and raised each time it is shown, since it covers controls
// of the main screen.
void edicb::montre_outils(bool oui) {
  Frame2.set_visible(oui);
  if (!oui) return;
  Frame2.move(0, 0);
  Frame2.zorder(0);
}

// Makes the row after the last filled one current. Searching from the bottom means a blank row in
// the middle is not reused, so new articles stay below the existing ones.
void edicb::cherche_libre() {
  int r = 1;
  if (!txt::trim(g1.text_matrix(1, 0)).empty()) {
    int derniere = 0;
    for (int i = g1.rows() - 1; i >= 1 && derniere == 0; --i)
      if (!txt::trim(g1.text_matrix(i, 0)).empty()) derniere = i;
    r = derniere + 1;
    if (r > g1.rows() - 1) {
      // With 50 rows and row 49 filled, the new row is 50, the old row count, and the grid grows
      // to 55. The count must be read before grandit() changes it.
      r = g1.rows();
      grandit(5);
    }
  }
  g1.set_row(r);
}

void edicb::grandit(int lignes) { g1.set_rows(g1.rows() + lignes); }

// Takes the article from g.fiche_article and the quantity from Text1, so both must be set before
// the call. The code is padded or cut to 15 characters, the width of the reference field; numero
// is 0 for a code without an article.
void edicb::remplit_ligne(int ligne, int32_t numero) {
  g1.set_text_matrix(ligne, 0, txt::left(txt::pad_right(g.fiche_article.reference, 15), 15));
  g1.set_text_matrix(ligne, 1, txt::trim(g.fiche_article.designation));
  g1.set_text_matrix(ligne, 2, Text1.text());
  g1.set_text_matrix(ligne, 3, std::to_string(numero));
}

// The refusal comes before cherche_libre(), so a reference that is not numeric leaves the grid and
// its current row as they were.
void edicb::ajoute_article_liste() {
  if (!etiquettes_codes::code_numerique(g.fiche_article.reference)) {
    boite_message::message(etiquettes_codes::refus_non_numerique(g.fiche_article.reference));
    return;
  }
  cherche_libre();
  remplit_ligne(g1.row(), g.no_article);
  // Keeps the new row at the bottom of a window of 30: row 31 sets the top row to 2, showing rows
  // 2 to 31.
  if (g1.row() > 30) g1.set_top_row(g1.row() - 29);
}

// A code shorter than 12 characters stays in the box to be completed. Past that test the box is
// emptied, even when ajoute_article_liste() refuses the code.
void edicb::valide_code() {
  const std::string saisie = Text2.text();
  if (txt::len(saisie) < 12) {
    boite_message::message("La longueur doit etre egale au minimum a 12 caractères !");
    return;
  }
  g.texte_travail = saisie;
  const int32_t n = GES_ART::cherche_article_seul(saisie);
  if (n > 0 && gesart::article_complet(n)) {
    g.no_article = n;
    g.fiche_article = enr_article::read(gesart::fichier_articles(), n + 1);
  } else {
    // A code without an article is still accepted. Only the reference and designation are
    // replaced, the two fields remplit_ligne() uses; the other fields of g.fiche_article keep
    // their previous values. Letters among the first twelve characters are caught by the numeric
    // test in ajoute_article_liste().
    g.fiche_article.reference = txt::pad_right(etiquettes_codes::code_non_reference(saisie), 15);
    g.fiche_article.designation = "(Non référencé)";
    g.no_article = 0;
  }
  ajoute_article_liste();
  Text2.set_text("");
}

// Brings in the selection made on the "lisar2" screen. Answering yes replaces the grid with its
// printable articles; any other answer puts the selection in the right-hand list, to be picked one
// by one.
void edicb::articles_criteres() {
  etapes::etape([] { CAISSE::montre_ecran_enregistre("lisar2"); });
  boite_message::message(
      "ON|Voulez vous sélectionner automatiquement tous les codes-barres de votre sélection (Si non, il sseront "
      "affichés dans la liste du haut a droite) ?",
      4);
  // Read at once, as a later message box would replace the answer.
  const bool automatique = g.msg_reponse == 6;
  const std::vector<int32_t> numeros =
      fic_selection_articles::lit(fic_selection_articles::chemin()).value_or(std::vector<int32_t>{});
  if (!automatique) List1.clear();
  else init_tableau();
  int compteur = 0;
  for (int32_t n : numeros) {
    if (!gesart::article_complet(n)) continue;
    const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    if (!automatique) {
      List1.add_item(txt::trim(a.designation));
      List1.set_item_data(List1.new_index(), n);
      continue;
    }
    // Only a 13-character code of digits can be printed as a barcode.
    if (txt::len(txt::trim(a.reference)) != 13 || !etiquettes_codes::code_numerique(a.reference)) continue;
    // The grid was just emptied, so the counter is also the row number and cherche_libre() is not
    // needed. With 50 rows, the 50th article takes the grid to 55.
    ++compteur;
    if (compteur > g1.rows() - 1) grandit(5);
    g.fiche_article = a;
    remplit_ligne(compteur, n);
  }
  if (automatique) boite_message::message(std::to_string(compteur) + " Etiquettes importées.");
}

// Each line of the file is looked up as a code, and lines without a complete article are left out.
// The entries do not go straight into the grid: they are written to the selection file, which
// charge() reads back.
void edicb::importe_derniere_liste() {
  boite_message::message("Confirmez l'importation de la dernière sélection d'articles ?", 4);
  if (g.msg_reponse != 6) return;
  const std::string chemin = recfile::resolve(fichier_programme(kDerniereListeEdicb));
  std::error_code e;
  if (!std::filesystem::exists(chemin, e)) {
    boite_message::message("Pas de sélection en cours !");
    return;
  }
  const auto lignes = lignes_texte::lit(chemin);
  if (!lignes) {
    boite_message::message("La dernière sélection « " + std::string(kDerniereListeEdicb) + " » n'a pas pu être lue !");
    return;
  }
  init_tableau();
  std::vector<fsc::Entree> liste;
  for (const std::string& l : *lignes) {
    const int32_t n = GES_ART::cherche_article_seul(l);
    if (n <= 0 || !gesart::article_complet(n)) continue;
    const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    liste.push_back(fsc::entree_fiche(a.reference, a.designation));
  }
  std::string erreur;
  if (!fsc::ecrit(fsc::chemin(), liste, erreur)) boite_message::message(erreur);
  charge();
}

// Empties the grid alone; the saved file changes when fin() writes the grid.
void edicb::efface_liste() {
  boite_message::message("Confirmez l'annulation de la sélection ?", 4);
  if (g.msg_reponse == 6) init_tableau();
}

// Acts on the current cell: column 0 offers to remove the row, column 2 to change its quantity,
// and the other columns do nothing. The header row is ruled out first.
void edicb::edite_cellule() {
  const int r = g1.row();
  if (r < 1 || r >= g1.rows()) return;
  if (g1.col() == 0) {
    boite_message::message("Effacer la reference " + g1.text_matrix(r, 0) + " ?", 4);
    if (g.msg_reponse != 6) return;
    g1.remove_item(r);
    // A blank row at the end makes up for the removed one, so the row count is unchanged; its
    // single space is trimmed away wherever free rows are looked for.
    g1.add_item(" ");
  } else if (g1.col() == 2) {
    boite_message::message("Entrez la quantité ?|" + g1.text_matrix(r, 2), 129);
    if (g.msg_reponse != 6 || g.msg_texte.empty()) return;
    // Kept as typed. liste_travail() interprets it at print time, so "2.7" prints two labels and a
    // text that is not a number prints none.
    g1.set_text_matrix(r, 2, g.msg_texte);
  }
}

// Blank rows are not written, so gaps in the grid are closed up at the next opening.
void edicb::fin() {
  std::string erreur;
  // A list that cannot be kept stays on screen: leaving would lose it.
  if (!fsc::ecrit(fsc::chemin(), etiquettes_codes::entrees_grille(g1), erreur)) {
    boite_message::message(erreur + " La liste reste affichée.");
    return;
  }
  unload();
}
