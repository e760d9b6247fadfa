/*
 * Builds a six-character detail code from at most one pick in each of three criteria grids, and
 * hands it back with two prices and a quantity. g.choix_stock is both request and answer: load()
 * takes the mode and the article's prices from it, then blanks it; each pick writes the partial
 * code there, "Valider" replaces it with the full answer, and a cancel leaves it empty. Picks also
 * look up prices among the details read at load. In "PARA" mode the same grids edit the criteria
 * titles and values, stored as parameters, and nothing is picked.
 */
#include "till/article_tools/multiss.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Style kCacheMultiss{.visible = false};
constexpr ui::Style kCadreMultiss{.alignment = ui::vbCenter, .border_style = 1};
constexpr ui::Style kConsigneMultiss{.visible = false, .word_wrap = true};

// The size must follow the number of entries: one too many does not compile, one too few leaves
// blank definitions at the end. Label5 and Label6 stay hidden and hold the article's own prices,
// which recherche_fiche() falls back on.
constexpr std::array<ControlDef, 21> kControlesMultiss{{
    {"Label10", 0, Kind::label, 240, 240, 14520, 480,
     "Cliquez sur les colonnes dans le tableau pour pour détailler l'article, et cliquez sur 'Valider'",
     {"Arial", 11, true}},
    {"g1", 0, Kind::grid, 240, 900, 3600, 6600, "", {"Arial", 10}},
    {"g1", 1, Kind::grid, 3960, 900, 3600, 6600, "", {"Arial", 10}},
    {"g1", 2, Kind::grid, 7680, 900, 3600, 6600, "", {"Arial", 10}},
    {"Label1", 0, Kind::label, 240, 7620, 3600, 420, "", {"Arial", 11, true}, {}, kCadreMultiss},
    {"Label1", 1, Kind::label, 3960, 7620, 3600, 420, "", {"Arial", 11, true}, {}, kCadreMultiss},
    {"Label1", 2, Kind::label, 7680, 7620, 3600, 420, "", {"Arial", 11, true}, {}, kCadreMultiss},
    {"Frame1", 0, Kind::frame, 11640, 900, 3120, 4500, "Gestion des Stocks Multiples", {"Arial", 10, true}},
    {"Label2", 0, Kind::label, 11820, 1380, 2760, 300, "Quantité", {"Arial", 10, true}},
    {"Text1", 0, Kind::text_box, 11820, 1700, 2760, 420, "1", {"Arial", 12, true}},
    {"Label3", 0, Kind::label, 11820, 2340, 2760, 300, "Prix", {"Arial", 10, true}},
    {"Text2", 0, Kind::text_box, 11820, 2660, 2760, 420, "", {"Arial", 12, true}},
    {"Label4", 0, Kind::label, 11820, 3300, 2760, 300, "Prix d'achat", {"Arial", 10, true}},
    {"Text3", 0, Kind::text_box, 11820, 3620, 2760, 420, "", {"Arial", 12, true}},
    {"Label5", 0, Kind::label, 11820, 4260, 1300, 300, "", {"Arial", 9}, {}, kCacheMultiss},
    {"Label6", 0, Kind::label, 13280, 4260, 1300, 300, "", {"Arial", 9}, {}, kCacheMultiss},
    {"Label7", 0, Kind::label, 11640, 5520, 3120, 780,
     "<-- Entrez le libellé de chaque colonne (Taille, Couleur...) sur la première ligne.", {"Arial", 9, true}, {},
     kConsigneMultiss},
    {"Label8", 0, Kind::label, 11640, 6360, 3120, 1020,
     "<-- Cliquez sur les lignes pour créer les différents critères de détail. (Max : 20 caractères par critère )",
     {"Arial", 9, true}, {}, kConsigneMultiss},
    {"Label9", 0, Kind::label, 240, 8160, 11040, 900,
     "ATTENTION..!  L'enregistrement des entrées/Sorties est effectué avec le numéro de la ligne. Vous ne devez "
     "plus modifier les différents critères une fois que vous avez effectué des entrées/sorties",
     {"Arial", 9, true}, {}, {.visible = false, .fore = 255, .word_wrap = true}},
    {"Command1", 0, Kind::button, 11640, 8700, 1500, 615, "Valider", {"Arial", 10, true}},
    {"Command1", 1, Kind::button, 13260, 8700, 1500, 615, "Annuler", {"Arial", 10, true}},
}};

constexpr int kColonnesMultiss = 3;
// Row numbers go into the code and the parameter slots as two digits, and the slots of two columns
// lie 100 apart, so this must stay below 100.
constexpr int kLignesMultiss = 80;
// Width of one column's part in g.libelle_detail, which is three such parts, 51 characters, and
// also the longest value saved in a slot.
constexpr int kLibelleMultiss = 17;
constexpr int kParametreTitreMultiss = 1601;
// Base of the value slots: row r of column c is at this number + 100 * c + r, so column 1, row 7
// is parameter 1717. The titles are at 1601 to 1603.
constexpr int kParametreValeurMultiss = 1610;
constexpr ui::Colour kTitreMultiss = 12640511;  // light red
constexpr ui::Colour kChoixMultiss = 65535;     // yellow
constexpr int kIconeTitreMultiss = 68;
// The settings request: the criteria titles and values are edited, nothing is picked.
constexpr const char* kReglageMultiss = "PARA";

// How each request arranges the entry zone: its caption, the captions of its three zones ("" =
// zone hidden) and whether the criteria instructions show in place of the click instruction.
struct DispositionMultiss {
  const char* mode;
  const char* titre;
  const char* quantite;
  const char* vente;
  const char* achat;
  bool zone_visible;
  bool consignes;
};
// "SAS" carries the same captions as "SAIS" but hides the whole entry zone; "SOR:" shows the frame
// with its three zones hidden.
constexpr std::array<DispositionMultiss, 5> kDispositionsMultiss{{
    {"SAIS", "Création d'un nouveau détail", "Quantité mini", "Prix de vente TTC", "Prix d'achat H.T.", true, true},
    {"SAS", "Création d'un nouveau détail", "Quantité mini", "Prix de vente TTC", "Prix d'achat H.T.", false, true},
    {"ENT:", "Entrée multi-Stocks", "Quantité reçue", "Prix de vente TTC", "Prix d'achat H.T.", true, false},
    {"SOR:", "Sortie multi-Stocks", "", "", "", true, false},
    {"VEN:", "Vente multi-Stocks", "", "Prix", "", true, false},
}};

constexpr DispositionMultiss kDispositionReglageMultiss{kReglageMultiss, "Paramètrage multi-Stocks", "", "", "", false,
                                                         true};

// Gives null for a mode it does not know, which callers must test. The pointer is to a constant
// table and stays valid.
const DispositionMultiss* disposition_multiss(const std::string& mode) {
  if (mode == kReglageMultiss) return &kDispositionReglageMultiss;
  for (const DispositionMultiss& d : kDispositionsMultiss)
    if (mode == d.mode) return &d;
  return nullptr;
}

// The mode a request names: four characters, or "SAS" alone.
std::string mode_demande_multiss(const std::string& demande) {
  // Four characters are tried first, so "SAIS" or "ENT:" is found whole; "SAS" followed by
  // anything else fails that lookup and is recognised on its first three.
  const std::string quatre = txt::left(demande, 4);
  if (quatre == "SAIS" || disposition_multiss(quatre)) return quatre;
  return txt::left(demande, 3) == "SAS" ? "SAS" : quatre;
}

std::string montant_multiss(double v) { return formate_montant(v, g.format_montant); }

// A zone of the answer: the text, "|", blank-padded to 10 characters.
std::string zone_reponse_multiss(const std::string& texte) { return txt::pad_right(txt::left(txt::trim(texte), 9) + "|", 10); }

}  // namespace

multiss::multiss() : Form("multiss") {
  move(left(), top(), 15000, 9900);
  set_caption("Gestion du Multi-Stocks");
  apply(kControlesMultiss);
  Command1.on_click = [this](int i) {
    if (i == 0) valide_choix();
    else annule_choix();
  };
  // The column is captured by value, since the loop variable is gone when the click comes; the row
  // is read at the click.
  for (int c = 0; c < kColonnesMultiss; ++c)
    g1[c].on_click = [this, c] { clique(c, g1[c].row()); };
  Text1.on_got_focus = [this] {
    Text1.set_sel_start(0);
    Text1.set_sel_length(15);
  };
}

void multiss::load() {
  FORM31::centre_fenetre(*this);
  valide_ = false;
  // Copied before anything else because the same global is blanked further down to receive the
  // answer.
  const std::string demande = g.choix_stock;
  mode_ = mode_demande_multiss(demande);
  lit_details();
  // The request holds the sale price at characters 10 to 19 and the purchase price at 30 to 39,
  // the same places they take in the answer.
  Label5.set_caption(montant_multiss(txt::val(txt::mid(demande, 10, 10))));
  Label6.set_caption(montant_multiss(txt::val(txt::mid(demande, 30, 10))));
  Text2.set_text(Label5.caption());
  Text3.set_text(Label6.caption());
  Text1.set_text("1");
  // The three label parts start blank, so a column left without a pick stays blank in its place.
  g.libelle_detail = std::string(51, ' ');
  dispose_mode();
  for (int c = 0; c < kColonnesMultiss; ++c) remplit_grille(c);
  // Two characters per column, blank while nothing is picked there. The length must stay six, as
  // clique() replaces characters in place.
  code_ = std::string(6, ' ');
  g.choix_stock = code_;
  Text1.set_sel_start(0);
  Text1.set_sel_length(10);
}

// Closing the window otherwise than by "Valider" is a cancel.
void multiss::unload_event(int&) {
  // Relies on valide_ being set before unload(); otherwise the answer would be wiped here.
  if (!valide_) g.choix_stock.clear();
}

// The article's details: its chain in "W_MULTS7.WDO", records with a blank code left out.
void multiss::lit_details() {
  details_.clear();
  if (!CAISSE::ouvre_multistock()) return;
  recfile::File& f = CAISSE::fichier_multistock();
  // Chain number k is stored in record k + 1, so number 5 is read from record 6 and needs at least
  // six records. A number of zero or less, or one past the end, stops the walk.
  const long nombre = f.count();
  // A chain looping on itself ends after as many steps as there are records.
  for (long k = g.fiche_article.premier_multistock, pas = 0; k > 0 && k + 1 <= nombre && pas < nombre; ++pas) {
    const enr_mouvement_stock m = enr_mouvement_stock::read(f, k + 1);
    // The code is read from emplacement and the purchase price, as text, from motif. The code is
    // brought to exactly six characters because recherche_fiche() compares it whole with code_,
    // blanks included.
    if (!txt::trim(m.emplacement).empty())
      details_.push_back({txt::pad_right(txt::left(m.emplacement, 6), 6), m.prix_mouvement, txt::val(m.motif)});
    k = m.poste_ou_suivant;
  }
  CAISSE::ferme_multistock();
}

void multiss::dispose_mode() {
  const DispositionMultiss* d = disposition_multiss(mode_);
  Command1[1].set_visible(true);
  if (!d) return;  // any other request keeps the design captions
  Frame1.set_caption(d->titre);
  const struct {
    ui::Label& libelle;
    ui::TextBox& zone;
    const char* texte;
  } zones[] = {{Label2, Text1, d->quantite}, {Label3, Text2, d->vente}, {Label4, Text3, d->achat}};
  Frame1.set_visible(d->zone_visible);
  for (const auto& z : zones) {
    // A zone without a caption is hidden but keeps its text, and valide_choix() still sends it: in
    // "SOR:" the quantity goes out as the "1" set at load.
    const bool visible = d->zone_visible && *z.texte != '\0';
    z.libelle.set_caption(z.texte);
    z.libelle.set_visible(visible);
    z.zone.set_visible(visible);
  }
  Label7.set_visible(d->consignes);
  Label8.set_visible(d->consignes);
  Label9.set_visible(d->consignes);
  Label10.set_visible(!d->consignes);
  // Settings are saved cell by cell: there is nothing to cancel.
  Command1[1].set_visible(mode_ != kReglageMultiss);
}

void multiss::remplit_grille(int c) {
  ui::Grid& grille = g1[c];
  grille.set_fixed_rows(0);
  grille.set_fixed_cols(0);
  grille.set_top_row(0);
  grille.set_row(0);
  grille.set_rows(kLignesMultiss + 1);
  grille.set_cols(2);
  grille.clear();
  grille.set_col_width(0, grille.width() - 280);
  grille.set_col_width(1, 0);
  grille.set_col_alignment(0, ui::flexAlignCenterCenter);
  if (mode_ != kReglageMultiss) {
    grille.set_cell_picture(0, 0, images::icone_bouton(kIconeTitreMultiss));
    grille.set_cell_picture_alignment(0, 0, ui::flexAlignRightCenter);
  }
  grille.set_cell_back_colour(0, 0, kTitreMultiss);
  grille.set_text_matrix(0, 0, txt::trim(CAIS_INI::lit_parametre(kParametreTitreMultiss + c)));
  for (int r = 1; r <= kLignesMultiss; ++r) {
    grille.set_cell_back_colour(r, 0, ui::colour_window);
    const std::string slot = CAIS_INI::lit_parametre(kParametreValeurMultiss + 100 * c + r);
    // The value goes to the row named by its own prefix, not by the slot's rank: "07:Rouge" lands
    // in row 7 whichever slot holds it. An empty slot gives 0 and is skipped, like a prefix above
    // 80.
    const int n = static_cast<int>(txt::val(txt::left(slot, 2)));
    if (n < 1 || n > kLignesMultiss) continue;
    grille.set_text_matrix(n, 0, txt::trim(txt::mid(slot, 4)));
    grille.set_text_matrix(n, 1, std::to_string(n));
  }
  Label1[c].set_caption("");
}

void multiss::clique(int c, int r) {
  if (c < 0 || c >= kColonnesMultiss || r < 0 || r > kLignesMultiss) return;
  if (mode_ == kReglageMultiss) {
    edite_cellule(c, r);
    return;
  }
  ui::Grid& grille = g1[c];
  const std::string valeur = txt::trim(grille.text_matrix(r, 0));
  // A row without a value cannot be picked, so the code only names rows that have a criterion. Row
  // 0 passes even without a title, as it undoes the pick.
  if (r > 0 && valeur.empty()) return;
  std::string libelle = txt::pad_right(g.libelle_detail, 3 * kLibelleMultiss);
  // The whole column is repainted first, which leaves a single highlighted row, or none after a
  // click on the title.
  for (int i = 1; i <= kLignesMultiss; ++i) grille.set_cell_back_colour(i, 0, ui::colour_window);
  if (r > 0) {
    Label1[c].set_caption(valeur);
    // Rows 7 in column 0 and 12 in column 2 give "07  12", the middle column staying blank.
    code_.replace(static_cast<size_t>(2 * c), 2, txt::zeros(r, 2));
    // Only this column's 17 characters change: for column 1, characters 1 to 17 and those from 35
    // on are kept. The value is cut or padded to fit, or the next columns would shift.
    libelle = txt::left(libelle, kLibelleMultiss * c) + txt::pad_right(txt::left(valeur, kLibelleMultiss), kLibelleMultiss) +
              txt::mid(libelle, kLibelleMultiss * (c + 1) + 1);
    grille.set_cell_back_colour(r, 0, kChoixMultiss);
  } else {
    // The title takes the pick back.
    Label1[c].set_caption("");
    code_.replace(static_cast<size_t>(2 * c), 2, "  ");
    libelle = txt::left(libelle, kLibelleMultiss * c) + std::string(kLibelleMultiss, ' ') +
              txt::mid(libelle, kLibelleMultiss * (c + 1) + 1);
  }
  g.libelle_detail = libelle;
  // The partial code is published at each click, but valide_choix() rebuilds the answer from
  // code_.
  g.choix_stock = code_;
  recherche_fiche();
}

// Settings: the title (row 0) or value r of column c asked and saved at once, a value in its
// slot as the row on two digits, ":" and at most 17 characters.
void multiss::edite_cellule(int c, int r) {
  ui::Grid& grille = g1[c];
  const std::string question =
      r > 0 ? "Entrez un libellé pour la colonne " + txt::trim(grille.text_matrix(0, 0)) + " ?"
            : std::string("Entrez le libellé de la colonne (Taille, Couleurs,..) ?");
  boite_message::message(question + "|" + txt::trim(grille.text_matrix(r, 0)), 129);
  // An empty text counts as a refusal and leaves the stored criterion as it was.
  if (g.msg_reponse != 6 || g.msg_texte.empty()) return;
  const std::string valeur = txt::trim(g.msg_texte);
  grille.set_text_matrix(r, 0, valeur);
  bool ecrit = false;
  if (r == 0) {
    ecrit = CAIS_INI::ecrit_parametre(kParametreTitreMultiss + c, valeur);
  } else {
    grille.set_text_matrix(r, 1, std::to_string(r));
    ecrit = CAIS_INI::ecrit_parametre(kParametreValeurMultiss + 100 * c + r,
                                      txt::zeros(r, 2) + ":" + txt::left(valeur, kLibelleMultiss));
  }
  if (!ecrit) boite_message::message("Le critère n'a pas pu être enregistré : le fichier des paramètres ne peut pas être écrit.");
}

void multiss::recherche_fiche() {
  if (mode_ == "SAIS") return;  // a new detail keeps the article's prices
  // Back to the article's prices before the search, so that those of an earlier pick do not linger
  // when the new code has no detail. A price typed before the click is replaced too.
  Text2.set_text(Label5.caption());
  Text3.set_text(Label6.caption());
  for (const Detail& d : details_) {
    if (d.code != code_) continue;
    // The last matching detail wins.
    if (d.prix_vente != 0) Text2.set_text(montant_multiss(d.prix_vente));
    if (d.prix_achat != 0) Text3.set_text(montant_multiss(d.prix_achat));
  }
}

void multiss::valide_choix() {
  // Three forms of the pick are left in these global slots, for example "Taille:M|Couleur:Rouge|",
  // "Taille:M Couleur:Rouge " and "M Rouge ". They are references, so clearing them removes the
  // previous pick's texts, and columns without a pick add nothing.
  std::string& avec_barre = g.colonnes_impression[497];
  std::string& avec_blanc = g.colonnes_impression[498];
  std::string& valeurs = g.colonnes_impression[499];
  avec_barre.clear();
  avec_blanc.clear();
  valeurs.clear();
  for (int c = 0; c < kColonnesMultiss; ++c) {
    const std::string valeur = Label1[c].caption();
    if (txt::trim(valeur).empty()) continue;
    const std::string titre = g1[c].text_matrix(0, 0) + ":" + valeur;
    avec_barre += titre + "|";
    avec_blanc += titre + " ";
    valeurs += valeur + " ";
  }
  // Fixed layout of 56 characters: code at 1, sale price at 10, quantity at 20, purchase price at
  // 30, then 17 blanks. A price "12.50" is sent as "12.50|" and four blanks. With no pick the code
  // is blank but the answer is not empty, which tells it from a cancel.
  g.choix_stock = code_ + "   " + zone_reponse_multiss(Text2.text()) + zone_reponse_multiss(Text1.text()) +
                  zone_reponse_multiss(Text3.text()) + std::string(17, ' ');
  valide_ = true;
  unload();
}

void multiss::annule_choix() {
  g.choix_stock.clear();
  unload();
}
