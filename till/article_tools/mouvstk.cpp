/*
 * Runs a full-screen stock movement sheet, for goods going out or coming in, whose mode letter "S"
 * or "E" arrives in g.titre_dialogue and is kept in the hidden Label1. Articles reach the grid g1
 * by scan, by list, by category or supplier, or from an imported file, and each row then gets a
 * quantity. Hidden Label2 works as a counter: not zero, it blocks the bulk loads that would
 * overwrite rows. Leaving stores the sheet in a file that load() reads back; printing it and
 * confirming books the rows into stock and deletes that file.
 */
#include "till/article_tools/mouvstk.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/doubleoui.h"
#include "common/dialogs/revenddddd.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
#include "till/article_tools/feuille_mouvements.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace fm = feuille_mouvements;

constexpr int kColonnesMouvstk = 11;
// One width and one title for each column up to annule, so the two arrays must stay the same
// length. The 0 for Désignation is a placeholder: init_tableau() gives that column the room left
// by the others.
constexpr int kLargeursMouvstk[] = {1900, 1900, 0, 2000, 1200, 600};
constexpr const char* kTitresMouvstk[] = {"Référence", "Code Alpha", "Désignation", "Fournisseur", "Quantité", ""};
constexpr int kLignesVidesMouvstk = 100;
// Compared with the absolute value and strictly: 1000 is accepted as typed, while 1001 or -1500
// asks for confirmation.
constexpr int kQuantiteImportanteMouvstk = 1000;
constexpr int kModeChoixCategorieMouvstk = 5552;
constexpr int kIconeSortieMouvstk = 186, kIconeEntreeMouvstk = 185;
constexpr const char* kDemandeQuantiteMouvstk = "Entrez la quantité ?";
constexpr const char* kGardeFournisseurMouvstk =
    "Vous devez d'abord vider ou valider les données déja enregistrées avant de sélectionner un fournisseur !";

// Built once, at the first call, then shared by later instances of the screen. The two hidden
// option buttons hold the valuation choice that the oui pictures display, and the hidden sorted
// List1 serves only to put a selection in name order.
const std::vector<ControlDef>& table_mouvstk() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 0, 0, 300, 240, "", {}, {}, {.visible = false}},
        {"Label2", 0, Kind::label, 0, 0, 300, 240, "", {}, {}, {.visible = false}},
        {"Image1", 0, Kind::image, 240, 150, 900, 900, "", {}, {}, {.stretch = true}},
        {"Label9", 0, Kind::label, 1260, 150, 1860, 600, "", {"Arial", 24, true}, {}, {.transparent = true}},
        {"Label5", 0, Kind::label, 3180, 150, 3000, 600, "", {"Arial", 24, true}, {}, {.transparent = true}},
        {"Label6", 0, Kind::label, 1260, 750, 8160, 480, "", {"Arial", 9, true}, {},
         {.transparent = true, .word_wrap = true}},
        {"Frame2", 0, Kind::frame, 9600, 90, 5520, 1050, "Saisie par code barre", {"Arial", 9, true}},
        {"Text1", 0, Kind::text_box, 9750, 420, 2640, 450, "", {"Arial", 12, true}},
        {"Label7", 0, Kind::label, 12480, 390, 2520, 600, "Lisez le code barre pour ajouter un article", {"Arial", 8},
         {}, {.word_wrap = true}},
        {"g1", 0, Kind::grid, 240, 1260, 11460, 7560, "", {"Arial", 9}},
        {"Label8", 0, Kind::label, 240, 8880, 11460, 300,
         "Pour modifier la quantité mouvementée, cliquez sur la colonne quantité", {"Arial", 9, true}, {},
         {.transparent = true}},
        {"Frame3", 0, Kind::frame, 11940, 1260, 3180, 4560, "Explications", {"Arial", 9, true}},
        {"Text2", 0, Kind::text_box, 12060, 1560, 2940, 420, "Divers", {"Arial", 11, true}},
        {"g2", 0, Kind::grid, 12060, 2070, 2940, 3630, "", {"Arial", 9}},
        {"Frame4", 0, Kind::frame, 11940, 5940, 3180, 1380, "Valorisation de l'édition", {"Arial", 9, true}},
        {"oui", 1, Kind::image, 12060, 6240, 420, 420, "", {}, {}, {.stretch = true}},
        {"Label10", 0, Kind::label, 12540, 6300, 2460, 300, " Px de vente", {"Arial", 10, true}},
        {"oui", 0, Kind::image, 12060, 6780, 420, 420, "", {}, {}, {.stretch = true}},
        {"Label11", 0, Kind::label, 12540, 6840, 2460, 300, " Prix d'achat", {"Arial", 10, true}},
        {"Option1", 0, Kind::option_button, 0, 0, 1800, 300, "Au prix de vente", {}, {}, {.visible = false}},
        {"Option2", 0, Kind::option_button, 0, 300, 1800, 300, "Au prix d'achat", {}, {}, {.visible = false}},
        {"Label12", 0, Kind::label, 3840, 9120, 3495, 270, "Sélectionner les articles", {"Arial", 9, true}, {},
         {.alignment = ui::vbCenter, .transparent = true}},
        {"Label13", 0, Kind::label, 1440, 9480, 2280, 900,
         "Effacer tout le bordereau , tout la sélection sera annulée ", {"Arial", 8}, {},
         {.transparent = true, .word_wrap = true}},
        {"List1", 0, Kind::list_box, 0, 0, 1200, 600, "", {}, {}, {.visible = false, .sorted = true}},
    };
    // The second argument is the number that bouton() receives, not the position on screen: from
    // left to right the buttons are 1, 2, 3, 4, 6, 5, 0. The same numbers open the strings given
    // to affiche_bouton_prog() in load().
    bouton_prog::ajoute_place_bouton(v, 1, 240, 9420);
    bouton_prog::ajoute_place_bouton(v, 2, 3840, 9420);
    bouton_prog::ajoute_place_bouton(v, 3, 5040, 9420);
    bouton_prog::ajoute_place_bouton(v, 4, 6240, 9420);
    bouton_prog::ajoute_place_bouton(v, 6, 11280, 9420);
    bouton_prog::ajoute_place_bouton(v, 5, 12540, 9420);
    bouton_prog::ajoute_place_bouton(v, 0, 13800, 9420);
    return v;
  }();
  return t;
}

int decimales_mouvstk() { return CAISSE::decimales_format(g.format_montant); }

// The article file open, and article k in it.
bool article_mouvstk(int32_t k, enr_article& a) {
  // Opened on demand, so callers may come here without opening the file themselves.
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  recfile::File& f = gesart::fichier_articles();
  // Record 1 is the file's header, so article k is in record k + 1. With 501 records the valid
  // numbers are 1 to 500: 500 reads record 501, and 501 is refused. On refusal the caller's record
  // is left untouched.
  if (k < 1 || k + 1 > f.count()) return false;
  a = enr_article::read(f, k + 1);
  return true;
}

}  // namespace

mouvstk::mouvstk() : Form("mouvstk") {
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_mouvstk());
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Label7}) c->set_holder(&Frame2);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text2, &g2}) c->set_holder(&Frame3);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&oui[0], &oui[1], &Label10, &Label11})
    c->set_holder(&Frame4);
  // Both option buttons belong to the same frame because they form one choice:
  // choisit_valorisation() only switches one on and counts on the other going off.
  Option1.set_container("Frame4");
  Option2.set_container("Frame4");
  // 13 is Enter, which ends a typed or scanned code. The key is set to 0 so that the text box does
  // not handle it as well.
  Text1.on_key_press = [this](int& k) {
    if (k != 13) return;
    k = 0;
    saisie_reference();
  };
  g1.on_click = [this] { clique_grille(g1.row(), g1.col()); };
  // Cancelling a row takes a double click in the last column. clique_grille() ignores single
  // clicks there, otherwise the first click would open the quantity prompt.
  g1.on_dbl_click = [this] {
    if (g1.col() == annule) annule_ligne(g1.row());
  };
  g2.on_click = [this] { clique_raison(g2.row()); };
  oui.on_click = [this](int i) { choisit_valorisation(i); };
  Label10.on_click = [this] { choisit_valorisation(1); };
  Label11.on_click = [this] { choisit_valorisation(0); };
  Image1.on_click = [this] { termine(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

// Also run again by recharge(), so it must rebuild the whole screen from g.titre_dialogue and the
// stored sheet. The order matters: the mode comes first because it selects the reasons and the
// sheet's file, and init_tableau() must precede lit_donnees(), since it clears the grid.
void mouvstk::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:108:Fin", "001:133:Effacer", "002:046:Articles", "003:090:Fourniss", "004:123:Categ",
                        "005:000:Imprimer"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  Label1.set_caption(g.titre_dialogue);
  const bool s = Label1.caption() == "S";
  if (s || Label1.caption() == "E") {
    set_caption(s ? "Sortie de stocks en liste" : "Entrée en stocks en liste");
    Label9.set_caption(s ? "Sortie" : "Entrée");
    Label9.set_fore_colour(s ? ui::rgb(192, 0, 0) : ui::rgb(0, 192, 0));
    Label5.set_caption(s ? "de Stock" : "en Stock");
    titre_bordereau_ = s ? "Sortie de Stock" : "Entrée de Stock";
    etape([&] { Image1.set_picture(ressources().p11[s ? kIconeSortieMouvstk : kIconeEntreeMouvstk].picture()); });
    // lit_raisons() below reads g.type_liste, so the list must be chosen before that call.
    g.type_liste = s ? fm::raisons_sortie : fm::raisons_entree;
    etape([&] {
      if (s) bouton_prog::cache_bouton_prog(*this, "006");
      else bouton_prog::affiche_bouton_prog(*this, "006:076:Importer");
    });
  } else {
    etape([&] { bouton_prog::cache_bouton_prog(*this, "006"); });
  }
  Label6.set_caption(std::string("Saisissez les quantités ") + (s ? "sortie" : "Entrées") +
                     " et imprimez votre bordereau pour valider les mouvements.");
  etape([&] { lit_raisons(); });
  init_tableau();
  etape([&] { lit_donnees(); });
  affiche_oui();
  Text1.set_text("");
  Text1.set_focus();  // the scanner types into it
}

void mouvstk::bouton(int i) {
  switch (i) {
    case 0: termine(); break;
    case 1: efface_bordereau(); break;
    case 2: choisit_article(); break;
    case 3: charge_fournisseur(); break;
    case 4: charge_categorie(); break;
    case 5: imprime_valide_bordereau(); break;
    case 6:
      // Import is for goods coming in: the button is hidden on an exit sheet, and this test holds
      // even if the click arrives.
      if (!sortie()) import_stkk();
      break;
    default: break;
  }
}

// The mode letter is part of what selects the file, so the sheet's path depends on Label1; an
// empty caption is passed as a blank.
std::string mouvstk::chemin_feuille() const {
  return fm::chemin_feuille(Label1.caption().empty() ? ' ' : Label1.caption()[0]);
}

// Needed because load() takes the mode from g.titre_dialogue, where charge_selection(), for one,
// writes "Choisissez un fournisseur". Without the restore the screen would come back as neither
// entry nor exit.
void mouvstk::recharge() {
  // The dialogs shown meanwhile may have used the title slot: the mode is this screen's own.
  g.titre_dialogue = Label1.caption();
  load();
}

void mouvstk::termine() {
  // A sheet that could not be kept stays on screen rather than being lost.
  if (sauve_donnees()) unload();
}

// ---- The grid ------------------------------------------------------------------------------

void mouvstk::init_tableau() {
  // Leaves the grid empty with its headings, whatever it held: callers must have saved or given up
  // the rows first. lit_donnees() and import_stkk() then set their own number of rows.
  g1.set_cols(kColonnesMouvstk);
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.clear();
  g1.set_rows(kLignesVidesMouvstk);
  int occupee = 0;
  for (int c = 0; c <= annule; ++c) {
    g1.set_col_width(c, kLargeursMouvstk[c]);
    occupee += kLargeursMouvstk[c];
    g1.set_col_alignment(c, c == quantite ? ui::flexAlignRightCenter
                            : c == annule ? ui::flexAlignCenterCenter
                                          : ui::flexAlignLeftCenter);
    g1.set_text_matrix(0, c, kTitresMouvstk[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  // With the table's width of 11460 and 7600 taken by the other columns, Désignation gets 11460 -
  // 280 - 7600 = 3580.
  g1.set_col_width(designation, g1.width() - 280 - occupee);
  // The working columns are kept out of sight.
  for (int c = prix; c < kColonnesMouvstk; ++c) g1.set_col_width(c, 0);
  g1.set_row(1);
  g1.set_col(0);
  g1.set_top_row(1);
}

// Fills only what comes from the article's record. Quantity, article number and sub-stock detail
// are the caller's to write, and an article that cannot be read leaves the row as it was. An empty
// designation_ligne means the article's own name.
void mouvstk::affiche_ligne(int ligne, int32_t k, const std::string& designation_ligne) {
  enr_article a;
  if (!article_mouvstk(k, a)) return;
  // Cut or padded to exactly 15 characters: "AB12" is followed by 11 blanks. Code that tests for
  // an empty row must therefore trim, or rely on untouched cells being truly empty.
  g1.set_text_matrix(ligne, reference, txt::pad_right(txt::left(a.reference, 15), 15));
  g1.set_text_matrix(ligne, code_alpha, lit_sous_champ(a.zone_infos, infos_article::code_alpha));
  g1.set_text_matrix(ligne, designation, designation_ligne.empty() ? a.designation : designation_ligne);
  g1.set_text_matrix(ligne, fournisseur, lit_sous_champ(a.zone_infos, infos_article::fournisseur));
  etape([&] {
    g1.set_cell_picture(ligne, annule, ressources().Image3.picture());
    g1.set_cell_picture_alignment(ligne, annule, ui::flexAlignCenterCenter);
  });
  g1.set_text_matrix(ligne, prix, money::text(a.prix_vente, decimales_mouvstk()));
  g1.set_text_matrix(ligne, famille, a.code_famille);
}

// The text typed at the prompt comes back in g.msg_texte; a "|" in the question separates it from
// the proposed answer.
void mouvstk::saisie_quantite(int ligne, const std::string& question) {
  message(question, 129);
  const std::string tape = g.msg_texte;
  double q = fm::nombre_tape(txt::trim(tape));
  if (std::fabs(q) > kQuantiteImportanteMouvstk) {
    message("ON|Attention vous avez entré une quantité importante (" + tape + "), confirmez cette quantité ?", 4);
    // Reply 6 is yes. A refusal writes 0.00 rather than restoring the former quantity, and a row
    // at zero is neither printed nor booked.
    if (g.msg_reponse != 6) q = 0;
  }
  g1.set_text_matrix(ligne, quantite, money::text(q, 2));
}

// Adds one article on the first free row, then asks its quantity. Everything that can abandon the
// addition happens before the grid is touched, so giving up the sub-stock choice leaves no
// half-filled row.
void mouvstk::ajoute_article(int32_t k) {
  enr_article a;
  if (!article_mouvstk(k, a)) return;
  g.no_article = k;
  // Row 0 holds the titles. The first gap is reused, such as a row that lit_donnees() left empty
  // for an article it could not find.
  int r = 1;
  while (r < g1.rows() && !g1.text_matrix(r, reference).empty()) ++r;
  if (r >= g1.rows()) {
    message("Plus de lignes disponibles !");
    return;
  }
  g.choix_stock.clear();
  std::string detail_choisi;
  std::string nom = a.designation;
  // "2" at character 100 marks an article whose stock is split, so the operator must say which
  // part moves.
  if (txt::mid(a.zone_infos, 100, 1) == "2") {
    // The choice screen works on g.fiche_article. The former record is put back afterwards so that
    // the rest of the program finds its current article unchanged.
    const enr_article avant = g.fiche_article;
    g.fiche_article = a;
    // "SAS" goes in as the starting value; finding it again on return, or blanks, means nothing
    // was chosen.
    g.choix_stock = "SAS";
    CAISSE::montre_ecran_enregistre("multiss");
    g.fiche_article = avant;
    const std::string choix = g.choix_stock;
    g.choix_stock.clear();
    if (txt::trim(choix).empty() || txt::trim(choix) == "SAS") return;
    detail_choisi = txt::pad_right(txt::left(choix, 6), 6);
    nom = txt::left(txt::trim(a.designation) + " - " + g.libelle_detail, 40);
  }
  g1.set_row(r);
  affiche_ligne(r, k, nom);
  saisie_quantite(r, kDemandeQuantiteMouvstk);
  g1.set_text_matrix(r, numero, std::to_string(k));
  // The braces mark a sub-stock row: choice "12" is padded to six and stored as "{12    }".
  // lit_donnees() recognises such rows by the opening brace.
  if (!detail_choisi.empty()) g1.set_text_matrix(r, detail, "{" + detail_choisi + "}");
  // Any value but zero tells charge_selection() and import_stkk() that the sheet is in use.
  Label2.set_caption(std::to_string(r));
}

void mouvstk::saisie_reference() {
  // The code is copied and the box emptied before the search, so the next scan starts from an
  // empty box whether or not this one is found. An unknown code (-1) adds nothing.
  const std::string code = Text1.text();
  Text1.set_text("");
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  g.texte_travail = code;
  const int32_t k = GES_ART::cherche_article_seul(code);
  if (k != -1) ajoute_article(k);
}

void mouvstk::choisit_article() {
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_art");
  if (txt::trim(g.texte_travail).empty()) return;
  // The list hands back its whole line; the article number starts at character 82. A line without
  // a number there gives 0 and is ignored.
  const auto k = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
  if (k != 0) ajoute_article(k);
}

void mouvstk::charge_categorie() { charge_selection(true); }
void mouvstk::charge_fournisseur() { charge_selection(false); }

// Fills the sheet with every live article of one category or one supplier, at quantity 0.00, for
// the operator to complete. It writes from row 1 without looking for free rows, hence the refusal
// when the counter is not zero.
void mouvstk::charge_selection(bool categorie) {
  if (txt::val(Label2.caption()) != 0) {
    message(categorie ? "Vous devez d'abord vider ou valider les données déja enregistrées avant de sélectionner "
                        "une categorie !"
                      : kGardeFournisseurMouvstk);
    return;
  }
  std::string cle;
  sous_champ zone = infos_article::categorie;
  g.texte_travail.clear();
  if (categorie) {
    g.mode_appel = kModeChoixCategorieMouvstk;
    CAISSE::montre_ecran_enregistre("ficateg");
    // Put back to 0 at once, even when the choice was cancelled, so that the next screen does not
    // find this call's mode.
    g.mode_appel = 0;
    if (txt::trim(g.texte_travail).empty()) return;
    cle = txt::pad_right(txt::left(g.texte_travail, 15), 15);
  } else {
    g.titre_dialogue = "Choisissez un fournisseur";
    CAISSE::montre_ecran_enregistre("lit_fou");
    if (txt::trim(g.texte_travail).empty()) return;
    const auto n = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
    if (!GES_CLI::ouvre_fournisseurs()) return;
    recfile::File& f = GES_CLI::fichier_fournisseurs();
    if (n < 1 || n + 1 > f.count()) return;
    // Articles carry their supplier's name, not its number, so the chosen record is read for its
    // name. The padding matters: the key is compared with a fixed-width field, trailing blanks
    // included.
    cle = txt::pad_right(txt::left(enr_fiche::read(f, n + 1).nom, 40), 40);
    zone = infos_article::fournisseur;
  }
  List1.clear();
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  recfile::File& articles = gesart::fichier_articles();
  // The smaller of the header's count and the records really present: a header announcing 520
  // articles in a file of 501 records gives 500, which keeps the loop from reading past the end.
  const int32_t nombre =
      std::min<int32_t>(enr_article::read(articles, 1).nb_fiches, static_cast<int32_t>(articles.count() - 1));
  for (int32_t k = 1; k <= nombre; ++k) {
    const enr_article a = enr_article::read(articles, k + 1);
    // Names starting with "(NUL)" are passed over even when the category or supplier matches.
    if (txt::mid(a.zone_infos, zone.debut, zone.longueur) != cle || txt::left(a.designation, 5) == "(NUL)") continue;
    List1.add_item(a.designation);
    // The list sorts as it fills, so the article number is attached at the place where the name
    // was just inserted; it then follows the name.
    List1.set_item_data(List1.new_index(), k);
  }
  // The title row counts too: 49 articles exactly fill a grid of 50 rows, and 50 articles give 55
  // rows.
  g1.set_rows(List1.list_count() < 50 ? 50 : List1.list_count() + 5);
  int c = 0;
  for (int i = 0; i < List1.list_count(); ++i) {
    const int32_t k = List1.item_data(i);
    ++c;
    g1.set_row(c);
    affiche_ligne(c, k, "");
    g1.set_text_matrix(c, quantite, "0.00");
    g1.set_text_matrix(c, numero, std::to_string(k));
  }
  Label2.set_caption(std::to_string(c));
  g1.set_top_row(1);
}

void mouvstk::clique_grille(int ligne, int colonne) {
  if (colonne == annule || ligne < 1 || ligne >= g1.rows()) return;
  g1.set_col(quantite);
  // The present quantity is proposed as the answer, for example "Entrez la quantité ?|3.00".
  saisie_quantite(ligne, std::string(kDemandeQuantiteMouvstk) + "|" + g1.text_matrix(ligne, quantite));
}

void mouvstk::annule_ligne(int ligne) {
  if (ligne < 1 || ligne >= g1.rows()) return;
  set_mouse_pointer(ui::vbDefault);
  message("Confirmez l'annulation de la ligne ?", 4);
  if (g.msg_reponse != 6) return;
  retire_lignes({ligne});
}

// Expects row numbers in ascending order. Removing from the last one up keeps the remaining
// numbers valid: with 2 and 5, taking out 2 first would turn row 5 into row 4.
void mouvstk::retire_lignes(const std::vector<int>& lignes) {
  const int n = g1.rows();
  for (auto it = lignes.rbegin(); it != lignes.rend(); ++it) g1.remove_item(*it);
  // Adds empty rows at the bottom for those removed, so the sheet keeps its capacity.
  g1.set_rows(n);
}

// ---- Reasons and valuation ---------------------------------------------------------------

void mouvstk::lit_raisons() {
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.set_cols(1);
  // Row 0 is the fixed "Divers" and the reasons start at row 1, so a list longer than raisons_max
  // would not fit.
  g2.set_rows(fm::raisons_max + 1);
  g2.clear();
  g2.set_col_width(0, g2.width() - 280);
  g2.set_text_matrix(0, 0, "Divers");
  const std::vector<std::string> r = fm::raisons(g.type_liste);
  for (size_t i = 0; i < r.size(); ++i) g2.set_text_matrix(static_cast<int>(i) + 1, 0, r[i]);
}

void mouvstk::clique_raison(int ligne) {
  if (ligne < 0 || ligne >= g2.rows()) return;
  // The text stays editable after the click; it is printed on the docket and passed with each
  // stock movement.
  Text2.set_text(g2.text_matrix(ligne, 0));
}

void mouvstk::choisit_valorisation(int i) {
  // Index 0 is the purchase price and 1 the sale price, matching the places of the oui pictures
  // and their captions in the table.
  if (i == 0) Option2.set_value(true);
  else Option1.set_value(true);
  affiche_oui();
}

void mouvstk::affiche_oui() {
  // With neither button set, as on a first display, the sale price is the default.
  if (!Option1.value() && !Option2.value()) Option1.set_value(true);
  etape([&] {
    oui[1].set_picture(ressources().oui[Option1.value() ? 1 : 0].picture());
    oui[0].set_picture(ressources().oui[Option2.value() ? 1 : 0].picture());
  });
}

// ---- The stored sheet --------------------------------------------------------------------

bool mouvstk::sauve_donnees(bool validee) {
  std::vector<fm::LigneStockee> lignes;
  for (int r = 1; r < g1.rows(); ++r) {
    if (txt::trim(g1.text_matrix(r, reference)).empty()) continue;
    lignes.push_back({g1.text_matrix(r, reference), txt::val(g1.text_matrix(r, quantite)), g1.text_matrix(r, detail)});
  }
  const std::string chemin = chemin_feuille();
  std::string erreur;
  if (fm::ecrit_feuille(chemin, lignes, erreur, validee)) return true;
  message("Le bordereau n'a pas pu être enregistré dans « " + chemin + " » : " + erreur);
  return false;
}

void mouvstk::lit_donnees() {
  // One row more than the sheet's maximum, for the titles.
  g1.set_rows(fm::lignes_max + 1);
  g1.set_top_row(1);
  const std::string chemin = chemin_feuille();
  const fm::FeuilleLue f = fm::lit_feuille(chemin);
  if (f.validee) {
    // Booked, then stopped before its deletion: its lines are in stock already.
    const std::string nom = std::filesystem::path(chemin).filename().string();
    message(fm::efface_feuille(chemin)
                ? "Le bordereau enregistré « " + nom + " » avait déjà été validé dans les stocks : il est effacé."
                : "Le bordereau enregistré « " + nom + " » a déjà été validé dans les stocks mais n'a pas pu être "
                  "effacé : il n'est pas repris.");
    // The counter goes back to zero because nothing was loaded; a value left from before would
    // block the selections.
    Label2.set_caption("0");
    return;
  }
  if (f.incomplete)
    message("Le bordereau enregistré « " + std::filesystem::path(chemin).filename().string() +
            " » est incomplet : seules les lignes présentes sont reprises.");
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  int i = 0;
  for (const fm::LigneStockee& l : f.lignes) {
    // Counted before the article is looked up, so each line keeps its stored position and one
    // whose article is not found leaves an empty row.
    if (++i > fm::lignes_max) break;
    g.texte_travail = l.reference;
    const int32_t k = GES_ART::cherche_article_seul(l.reference);
    enr_article a;
    if (k == -1 || !article_mouvstk(k, a)) continue;
    g.no_article = k;
    const bool multi = txt::left(l.detail, 1) == "{";
    // The stored detail holds the sub-stock code but not its label, so the name is rebuilt with
    // "Multi stock" and the code, cut to 40 characters.
    const std::string nom =
        multi ? txt::left(txt::trim(a.designation) + " - Multi stock : " + txt::pad_right(l.detail, 10), 40) : "";
    g1.set_row(i);
    affiche_ligne(i, k, nom);
    g1.set_text_matrix(i, quantite, money::text(l.quantite, 2));
    g1.set_text_matrix(i, numero, std::to_string(k));
    if (multi) g1.set_text_matrix(i, detail, txt::pad_right(l.detail, 10));
  }
  Label2.set_caption(std::to_string(f.lignes.size()));
}

void mouvstk::efface_bordereau() {
  g.msg_texte = "Attention vous allez effacer le bordereau en cours ?";
  ui::the<doubleoui>().show_modal();
  // The dialog answers in the same field that carried the question; any text other than "OUI"
  // cancels.
  if (g.msg_texte != "OUI") return;
  const std::string chemin = chemin_feuille();
  // The screen is reloaded only after the file is gone: reloading with the file still there would
  // bring the erased rows back.
  if (!fm::efface_feuille(chemin)) {
    message("Le bordereau « " + chemin + " » n'a pas pu être effacé.");
    return;
  }
  recharge();
}

// ---- Docket and booking --------------------------------------------------------------------

void mouvstk::imprime_valide_bordereau() {
  // Prints the sheet, then books it only if the operator confirms that the print came out well.
  // Until that confirmation neither the stocks nor the stored sheet change, so a bad print can
  // simply be repeated.
  message("Confirmez l'impression du bordereau ?", 4);
  if (g.msg_reponse != 6) return;
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  fm::EnteteBordereau entete;
  entete.marge = g.marge_ticket;
  entete.titre = titre_bordereau_;
  const dates::Date jour = dates::now().date;
  entete.date = txt::zeros(jour.day, 2) + "/" + txt::zeros(jour.month, 2) + "/" + std::to_string(jour.year);
  entete.explication = Text2.text();
  entete.prix_vente = !Option2.value();
  entete.libelle_taxe = txt::trim(g.libelle_taxe).empty() ? "Tva" : g.libelle_taxe;
  entete.decimales = decimales_mouvstk();
  std::vector<fm::LigneBordereau> lignes;
  // Grid rows of the printed lines, in the same order as lignes. Booking walks this list, so what
  // enters stock is what was printed.
  std::vector<int> rangs;
  for (int r = 1; r < g1.rows(); ++r) {
    const std::string ref = g1.text_matrix(r, reference);
    const double q = txt::val(g1.text_matrix(r, quantite));
    if (txt::trim(ref).empty() || q == 0) continue;
    g.texte_travail = ref;
    // Searched again from the reference, so prices come from the article file as it is now, not
    // from the grid's copy. Rows whose article is no longer found are left out of both the print
    // and the booking.
    const int32_t k = GES_ART::cherche_article_seul(ref);
    enr_article a;
    if (k == -1 || !article_mouvstk(k, a)) continue;
    // Imported rows arrive without an article number, and the booking loop below depends on it.
    g1.set_text_matrix(r, numero, std::to_string(k));
    lignes.push_back({g1.text_matrix(r, quantite), ref, g1.text_matrix(r, designation), q, a.prix_vente, a.prix_achat,
                      g1.text_matrix(r, famille)});
    rangs.push_back(r);
  }
  ges_usb::debut_impression();
  for (const std::string& l : fm::texte_bordereau(entete, lignes)) ges_usb::imprime_ligne(l);
  ges_usb::fin_impression();

  g.msg_texte =
      "Votre bordereau s'est-il imprimé correctement ?, voulez vous valider les mouvements dans les stocks ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  // Marked booked before the first stock write: stopped past this point, it is never booked twice.
  if (!sauve_donnees(true)) return;

  std::vector<int> faites;
  for (int r : rangs) {
    const auto k = static_cast<int32_t>(txt::val(g1.text_matrix(r, numero)));
    const double q = txt::val(g1.text_matrix(r, quantite));
    if (k <= 0 || q == 0) continue;
    const fm::Echec e = fm::valide_ligne(sortie(), k, q, g1.text_matrix(r, detail), Text2.text());
    // Only the article failure leaves the row on the sheet; after any other result it is removed.
    // If the third of five rows fails that way, rows 3 to 5 stay; with another failure only 4 and
    // 5 do.
    if (e != fm::Echec::article) faites.push_back(r);
    if (e != fm::Echec::aucun) {
      // What was booked leaves the sheet, the rest stays for another try.
      const std::string ref = g1.text_matrix(r, reference);
      // The reference was read first because removal shifts the rows. faites is in ascending
      // order, as retire_lignes() requires.
      retire_lignes(faites);
      // Saved without the booked mark, replacing the marked file written before the loop.
      // Otherwise the next load would discard the rows still to be booked.
      sauve_donnees();
      message(fm::texte_echec(e, ref) + " Les lignes suivantes restent sur le bordereau.");
      return;
    }
  }
  // Offered before the sheet is deleted and reloaded, because the export reads the rows still in
  // the grid.
  if (sortie()) {
    message("Mouvements enregistrés, voulez vous générer un fichier d'exportation pour l'importer sur un autre site ?",
            4);
    if (g.msg_reponse == 6) exporte_liste();
  }
  if (!fm::efface_feuille(chemin_feuille()))
    message("Le bordereau « " + chemin_feuille() + " » n'a pas pu être effacé : il est marqué validé et ne sera pas "
            "validé une seconde fois.");
  recharge();
}

// ---- The movement file ---------------------------------------------------------------------

void mouvstk::exporte_liste() {
  const std::string bureau = revenddddd::dossier_special(revenddddd::dossier_bureau);
  std::string chemin;
  // Asks again until the name is new or its replacement is accepted; an empty name gives up the
  // export.
  for (;;) {
    message("Entrez le nom du fichier qui sera déposé sur le bureau ?|Mouvement_" + dates::today(), 129);
    const std::string nom = txt::trim(g.msg_texte);
    if (nom.empty()) return;
    chemin = recfile::join(bureau, fm::nom_fichier_export(nom));
    std::error_code e;
    if (!std::filesystem::exists(chemin, e)) break;
    message("ON|Ce fichier existe deja, il sera remplacé, confirmez ?", 4);
    if (g.msg_reponse == 6) break;
  }
  std::string contenu;
  for (int r = 1; r < g1.rows(); ++r) {
    const std::string ref = g1.text_matrix(r, reference);
    // The same test as for the docket: rows without a reference or with no quantity are not
    // exported.
    if (txt::trim(ref).empty() || txt::val(g1.text_matrix(r, quantite)) == 0) continue;
    contenu += fm::ligne_export(ref, g1.text_matrix(r, quantite), g1.text_matrix(r, designation));
  }
  if (!sys::replace_file_synced(chemin, contenu)) {
    message("Erreur d'exportation : " + sys::error());
    return;
  }
  message("Le fichier a été exporté sur le bureau !");
}

// Fills an empty entry sheet from a movement file, then offers to archive that file. The rows are
// only on screen afterwards: they reach the stored sheet when the operator leaves, and the stocks
// when the docket is validated.
void mouvstk::import_stkk() {
  if (txt::val(Label2.caption()) != 0) {
    message(kGardeFournisseurMouvstk);
    return;
  }
  // The pattern fits the name that exporte_liste() proposes, which starts with "Mouvement_".
  g.texte_travail = "#F#Mouve*.txt{B}";
  CAISSE::montre_ecran_enregistre("selfict");
  const std::string chemin = txt::trim(g.texte_travail);
  const std::string nom = g.nom_fichier_choisi;
  if (chemin.empty()) return;
  set_caption("Entrée en stocks en liste");
  Label9.set_caption("Entrée");
  Label5.set_caption("en Stock");
  titre_bordereau_ = "Entrée en Stock";
  g.type_liste = fm::raisons_entree;
  // Clears the grid, which loses nothing since the counter was zero.
  init_tableau();
  g1.set_rows(fm::lignes_max + 1);
  std::string contenu;
  {
    // The inner block closes the file as soon as it is read, before the archiving step tries to
    // remove it.
    std::ifstream in(chemin, std::ios::binary);
    contenu.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  const std::vector<fm::LigneImport> lignes = fm::lit_fichier_mouvements(contenu);
  int r = 0;
  for (const fm::LigneImport& l : lignes) {
    if (r >= fm::lignes_max) {
      message("Fichier trop important, les dernières lignes sont ignorées !");
      break;
    }
    ++r;
    g1.set_row(r);
    g.texte_travail = l.reference;
    const int32_t k = GES_ART::cherche_article_seul(l.reference);
    enr_article a;
    if (k == -1 || !article_mouvstk(k, a)) {
      // An unknown reference stays visible in brackets, "X99" showing as "(X99)", so the operator
      // can see what was not taken. Its quantity is left empty, which counts as zero and keeps the
      // row out of the docket and the booking.
      g1.set_text_matrix(r, reference, "(" + l.reference + ")");
      g1.set_text_matrix(r, designation, l.reference + " x Référence inconnue");
      continue;
    }
    g.no_article = k;
    affiche_ligne(r, k, "");
    // The quantity keeps the text read from the file. The article number is not written here;
    // imprime_valide_bordereau() fills it in.
    g1.set_text_matrix(r, quantite, l.quantite);
  }
  // A later selection must see these lines: the counter holds the rows read.
  Label2.set_caption(std::to_string(r));
  message("ON|Le fichier a été importé, voulez vous l'archiver ?", 4);
  if (g.msg_reponse != 6) return;
  const std::string archives = fichier_programme("arc_import");
  std::error_code e;
  std::filesystem::create_directories(archives, e);
  // The name returned by the file chooser is preferred; without it, the last part of the path is
  // used.
  const std::string copie =
      recfile::join(archives, nom.empty() ? std::filesystem::path(chemin).filename().string() : nom);
  // Copied first and removed only once the copy has succeeded, so a failed archive leaves the file
  // where it was. An archive of the same name is replaced.
  std::filesystem::copy_file(chemin, copie, std::filesystem::copy_options::overwrite_existing, e);
  if (e) {
    message("Le fichier n'a pas pu être archivé dans « " + archives + " » : " + sys::error_text(e.value()) +
            ". Il reste à sa place.");
    return;
  }
  std::filesystem::remove(chemin, e);
}
