/*
 * Enters articles or services one grid row at a time, by asking for each value in turn and
 * creating the card as soon as the last is given. A click, a function key or a ready-made proposal
 * all lead to saisit_ligne, which fills valeurs_ and the row together before cree_fiche turns
 * valeurs_ into a card. The dialogs answer through g.msg_texte, where a marker text tells that the
 * line is abandoned. A proposal supplies its own designation and family, so that only the sale
 * price is asked. The four check boxes shorten the questions and are kept as a setting of the
 * till.
 */
#include "till/article_tools/sairapart.h"

#include <cmath>
#include <initializer_list>

#include "common/base/ean13.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_catalogue/creation_rapide.h"
#include "till/article_tools/propositions_articles.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Seven columns have titles; the remaining three are given no width.
constexpr int kColonnesSairapart = 10;
// The price columns are wide enough for their titles in the header font.
constexpr int kLargeursSairapart[] = {1700, 1700, 0, 2000, 1700, 1500, 1000};
constexpr const char* kTitresSairapart[] = {"Référence",         "Code alpha",      "Désignation", "Famille",
                                            "Prix de vente TTC", "Prix d'achat HT", "Nb Stock"};
constexpr int kHautGrilleSairapart = 1560;
// The full grid ends at 1560 + 8040 = 9600, above the button at 9780. With proposals it ends at
// 1560 + 5900 = 7460, above the frame at 7580.
constexpr int kHauteurGrilleSairapart = 8040;
constexpr int kHauteurGrillePropositions = 5900;
constexpr int kModeNombre = 10129, kModeTexte = 129;
// This marker travels both in g.msg_texte and as the return value of demande, and every step of
// saisit_ligne that may receive it must test it before using the answer.
constexpr const char* kFinLigne = "**NO**";
constexpr const char* kAnnulerSairapart = " (Appuyez sur annuler pour annuler la création de la fiche)";
// The card type comes first and has no column, so a value's grid column is its number less one:
// prix_vente is 5 here and column 4 in the grid.
enum Valeur { type, reference, code_alpha, designation, famille, prix_vente, prix_achat, quantite };

// List1 is never shown: it holds the whole proposal lines, while List2 shows their names.
const std::vector<ControlDef>& table_sairapart() {
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f{"Arial", 9, true};
    const ui::Style clic{.transparent = true, .word_wrap = true};
    std::vector<ControlDef> v = {
        {"Image1", 1, Kind::image, 240, 150, 840, 840, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 1200, 240, 6240, 600,
         "<<< Cliquez pour Créer une nouvelle fiche article ou appuyez sur (F2)", {"Arial", 10, true}, "", clic},
        {"Label2", 0, Kind::label, 7680, 240, 6480, 600,
         "Cliquez pour >>> une  nouvelle fiche prestation ou appuyez sur (F3)", {"Arial", 10, true}, "",
         {.alignment = ui::vbRightJustify, .transparent = true, .word_wrap = true}},
        {"Image1", 0, Kind::image, 14280, 150, 840, 840, "", {}, "", {.stretch = true}},
        {"Check1", 0, Kind::check_box, 240, 1140, 3600, 300, "Générer un code barre normalisé", f},
        {"Check2", 0, Kind::check_box, 3960, 1140, 3600, 300, "Ne pas saisir le prix d'achat", f},
        {"Check3", 0, Kind::check_box, 7680, 1140, 3600, 300, "Ne pas saisir la quantité en stock", f},
        {"Check4", 0, Kind::check_box, 11400, 1140, 3720, 300, "Ne pas demander la référence Alpha", f},
        {"g1", 0, Kind::grid, 240, kHautGrilleSairapart, 14880, kHauteurGrilleSairapart, "", {"Arial", 9}},
        {"Frame1", 0, Kind::frame, 240, 7580, 13560, 2040, "Création d'article pré-programmés", f, "",
         {.visible = false}},
        {"List2", 0, Kind::list_box, 360, 7860, 8400, 1620, "", {"Arial", 9}},
        {"Label3", 0, Kind::label, 8940, 7920, 4740, 1500,
         "Cliquez deux fois sur un nom pour créer la fiche article correspondante, vous devrez juste indiquer "
         "votre prix de vente TTC ",
         f, "", clic},
        {"List1", 0, Kind::list_box, 0, 0, 1200, 600, "", {}, "", {.visible = false}},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 14025, 9780);
    return v;
  }();
  return t;
}

std::string montant_sairapart(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

}  // namespace

sairapart::sairapart() : Form("sairapart") {
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  set_caption("Saisie rapide d'articles ou de Prestations");
  // Key preview lets the form receive F2 and F3 whichever control has the focus.
  set_key_preview(true);
  apply(table_sairapart());
  // List2 and Label3 are attached to Frame1, the only one of the three that the table hides, so
  // showing the frame is enough when there are proposals.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&List2, &Label3}) c->set_holder(&Frame1);
  Image1.on_click = [this](int i) { saisit_ligne(i == 1); };
  Label1.on_click = [this] { saisit_ligne(true); };
  Label2.on_click = [this] { saisit_ligne(false); };
  List2.on_dbl_click = [this] { cree_proposition(List2.list_index()); };
  bt_prog.on_click = [this](int i) {
    if (i == 0) enregistre_options();
  };
  li_prog.on_click = bt_prog.on_click;
}

// Prepares the grid, then the saved options, and last the proposals. The early returns at the end
// leave the grid at full height and the frame hidden when there is no style or no proposal.
void sairapart::load() {
  proposition_ = false;
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etape([&] {
    Image1[1].set_picture(ressources().ica[0].picture());
    Image1[0].set_picture(ressources().ica[1].picture());
  });

  g1.set_visible(false);  // drawn once its header is whole
  g1.set_rows(lignes + 1);
  g1.set_cols(kColonnesSairapart);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_height(kHauteurGrilleSairapart);
  int occupee = 0;
  for (int c = 0; c < 7; ++c) {
    occupee += kLargeursSairapart[c];
    g1.set_col_width(c, kLargeursSairapart[c]);
    // The test covers columns 4 to 6, the two prices and the stock, which are aligned to the
    // right.
    g1.set_col_alignment(c, c >= prix_vente - 1 ? ui::flexAlignRightCenter : ui::flexAlignLeftCenter);
    g1.set_text_matrix(0, c, kTitresSairapart[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_cell_font(0, c, ui::Font{"Arial", 9});
  }
  // The vertical scroll bar's room, with the borders: no horizontal scroll bar.
  g1.set_col_width(2, g1.width() - 420 - occupee);
  for (int c = 7; c < kColonnesSairapart; ++c) g1.set_col_width(c, 0);
  g1.set_visible(true);

  std::string options = Module1::lit_reglage_local(cle_options);
  // A setting without the "#INIT#" mark counts as never saved, and all four boxes then start
  // ticked.
  if (!txt::starts_with(options, "#INIT#")) options = "#INIT#    1111" + std::string(10, ' ');
  options = txt::pad_right(options, 20);
  int k = 11;
  // The mark and four blanks fill positions 1 to 10, so the boxes are read from 11 to 14; "#INIT#
  // 1010" ticks the first and third.
  for (ui::CheckBox* c : {&Check1, &Check2, &Check3, &Check4}) c->set_value(txt::val(txt::mid(options, k++, 1)) != 0 ? 1 : 0);

  const std::string style = CAIS_INI::lit_parametre(propositions_articles::parametre_style);
  if (txt::trim(style).empty()) return;
  List1.clear();
  for (const std::string& p : propositions_articles::lit(style)) List1.add_item(p);
  if (List1.list_count() == 0) return;
  g1.set_height(kHauteurGrillePropositions);
  List2.clear();
  Frame1.set_visible(true);
  for (int i = 0; i < List1.list_count(); ++i) {
    const std::string l = List1.list(i);
    const int barre = txt::instr(l, "|");
    List2.add_item(barre > 0 ? txt::left(l, barre - 1) : l);
    // The item data gives the place of the full line in List1, which cree_proposition needs to get
    // the other fields.
    List2.set_item_data(List2.list_count() - 1, i);
  }
}

void sairapart::form_key_down(int& key_code, int shift) {
  (void)shift;
  // F1 + 1 is F2, for an article, and F1 + 2 is F3, for a service. Clearing the code below keeps
  // the key from being handled again.
  if (key_code != ui::vbKeyF1 + 1 && key_code != ui::vbKeyF1 + 2) return;
  const bool article = key_code == ui::vbKeyF1 + 1;
  key_code = 0;
  saisit_ligne(article);
}

// Reports the user's choice through g.msg_texte: the end marker when the line is given up, with
// its row wiped, or an empty text when it goes on. Callers must read it before another message
// replaces it.
void sairapart::annule_ligne() {
  message("ON|Vous n'avez pas entré de valeur voulez vous annuler cette ligne ?", 4);
  if (g.msg_reponse == 6) {
    g.msg_texte = kFinLigne;
    for (int c = 0; c < kColonnesSairapart; ++c) g1.set_text_matrix(ligne_, c, "");
  } else {
    g.msg_texte.clear();
  }
}

// With fin_si_vide an empty answer ends the entry even if the user declines to cancel, which suits
// values a card cannot do without. Otherwise declining returns an empty text and the entry goes on
// without the value.
std::string sairapart::demande(const std::string& question, int mode, bool fin_si_vide) {
  message(question + kAnnulerSairapart, mode);
  const std::string reponse = txt::trim(g.msg_texte);
  if (!reponse.empty()) return reponse;
  annule_ligne();
  return fin_si_vide ? kFinLigne : g.msg_texte;
}

// Gives k from 0 to 19 for families A to T and returns false only when the line is abandoned. A
// proposal asks nothing, and its missing or out-of-range letter becomes family 0.
bool sairapart::demande_famille(int& k) {
  if (proposition_) {
    const std::string lettre = propositions_articles::champ(champs_proposition_, 2);
    k = lettre.empty() ? 0 : lettre[0] - 'A';
    if (k < 0 || k > 19) k = 0;
    return true;
  }
  // "Tous" and "Annuler" choose no family: the line is cancelled or the family asked again.
  while (true) {
    // Both texts are emptied first so that an old answer cannot be taken for the choice made on
    // the family screen.
    g.msg_texte.clear();
    g.texte_travail.clear();
    CAISSE::montre_ecran_enregistre("ch_fam");
    const std::string r = txt::trim(g.msg_texte);
    if (!r.empty() && r != "*") {
      k = static_cast<int>(txt::val(r));
      if (k >= 0 && k <= 19) return true;
    }
    annule_ligne();
    if (g.msg_texte == kFinLigne) return false;
  }
}

// A row is free when its reference is blank, which is why the reference is the first value
// written. If no row is free, ligne_ stays on the last one.
void sairapart::saisit_ligne(bool article) {
  valeurs_.fill("");
  ligne_ = lignes;
  for (int r = 1; r <= lignes; ++r)
    if (txt::trim(g1.text_matrix(r, 0)).empty()) {
      ligne_ = r;
      break;
    }
  g1.set_row(ligne_);
  // Keeps the row being filled in view: row 35 makes row 6 the first one shown.
  if (ligne_ > 29) g1.set_top_row(ligne_ - 29);
  valeurs_[type] = article ? "1" : "0";
  const bool proposition = proposition_;
  // Every way out goes through this, otherwise the next manual line would be treated as a
  // proposal.
  auto termine = [&] { proposition_ = false; };

  // Reference.
  if (Check1.value() != 0 || proposition) {
    valeurs_[reference] = CBEAN13::code_barre_genere();
    if (valeurs_[reference].empty()) {
      message("La référence automatique n'a pas pu être réservée dans le fichier des paramètres : la fiche n'est pas "
              "créée !");
      return termine();
    }
  } else {
    const std::string r = demande("Entrez la référence numérique, ou lisez le code barre ?", kModeNombre, true);
    if (r == kFinLigne) return termine();
    // The search covers every key of the index and not just articles, so a number already used by
    // something else is refused too.
    if (GES_ART::cherche_article(r) > 0) {
      message("Cette référence existe déja !");
      return termine();
    }
    valeurs_[reference] = txt::left(r, 15);
  }
  g1.set_text_matrix(ligne_, 0, valeurs_[reference]);

  // Alpha code.
  if (Check4.value() == 0 && !proposition) {
    const std::string r = demande("Entrez la référence alphanumérique ?", kModeTexte, false);
    if (r == kFinLigne) return termine();
    valeurs_[code_alpha] = txt::left(r, 15);
    g1.set_text_matrix(ligne_, 1, valeurs_[code_alpha]);
  }

  // Designation.
  std::string d = proposition ? propositions_articles::champ(champs_proposition_, 1)
                              : demande("Entrez la désignation ?", kModeTexte, true);
  if (d == kFinLigne) return termine();
  // Capitalises the first letter and keeps 40 characters, the length at which the card's
  // designation is cut in the quick entry of standard articles as well.
  d = txt::left(txt::ucase(txt::left(d, 1)) + txt::mid(d, 2), 40);
  valeurs_[designation] = d;
  g1.set_text_matrix(ligne_, 2, d);

  // Family.
  int k = 0;
  if (!demande_famille(k)) return termine();
  // For k = 2 this gives "C - " and the name in parameter 102; cree_fiche later takes only the
  // leading letter.
  valeurs_[famille] = std::string(1, static_cast<char>('A' + k)) + " - " + txt::trim(CAIS_INI::lit_parametre(100 + k));
  g1.set_text_matrix(ligne_, 3, valeurs_[famille]);

  // Sale price, always asked.
  std::string r = demande("Entrez le prix de vente TTC ?", kModeNombre, false);
  if (r == kFinLigne) return termine();
  valeurs_[prix_vente] = montant_sairapart(txt::valeur_saisie(r));
  g1.set_text_matrix(ligne_, 4, valeurs_[prix_vente]);

  // A skipped question leaves its value empty, which cree_fiche reads as 0.
  if (Check2.value() == 0 && !proposition) {
    r = demande("Entrez le prix d'achat ?", kModeTexte, false);
    if (r == kFinLigne) return termine();
    valeurs_[prix_achat] = montant_sairapart(txt::valeur_saisie(r));
    g1.set_text_matrix(ligne_, 5, valeurs_[prix_achat]);
  }

  // A service keeps no stock: its quantity is not asked.
  if (Check3.value() == 0 && !proposition && article) {
    r = demande("Entrez le nb en stock ?", kModeTexte, false);
    if (r == kFinLigne) return termine();
    // Rounded as amounts are, so that the card and its movement hold the same quantity.
    valeurs_[quantite] = txt::str(txt::val(montant_sairapart(txt::valeur_saisie(r))));
    g1.set_text_matrix(ligne_, 6, valeurs_[quantite]);
  }
  termine();
  cree_fiche();
}

// Relies on saisit_ligne having run to its end: the family text must not be empty, since its first
// character is read directly.
void sairapart::cree_fiche() {
  creation_rapide::Fiche f;
  f.reference = valeurs_[reference];
  f.designation = valeurs_[designation];
  f.famille = valeurs_[famille][0];
  f.prix_vente = txt::val(valeurs_[prix_vente]);
  f.prix_achat = txt::val(valeurs_[prix_achat]);
  f.code_alpha = valeurs_[code_alpha];
  f.type_fiche = valeurs_[type];
  f.quantite = txt::val(valeurs_[quantite]);
  // An article asks for its stock entry to be recorded, whether or not a quantity was typed; a
  // service does not.
  f.mouvement = valeurs_[type] == "1";
  switch (creation_rapide::cree(f)) {
    case creation_rapide::Resultat::creee: break;
    case creation_rapide::Resultat::existe: message("Cette référence existe déja !"); break;
    case creation_rapide::Resultat::cle_refusee:
      message(ean13::refus_cle(f.reference));
      break;
    case creation_rapide::Resultat::echec:
      message("La fiche " + txt::trim(f.reference) + " n'a pas pu être enregistrée dans le fichier des articles !");
      break;
    // Here the card does exist and only the stock movement is lacking, so the message must not
    // suggest entering it again.
    case creation_rapide::Resultat::sans_mouvement:
      message("La fiche " + txt::trim(f.reference) +
              " est créée, mais son entrée en stock n'a pas pu être inscrite dans les mouvements de stock !");
      break;
  }
}

void sairapart::cree_proposition(int i) {
  // A double click with no row selected gives an index of -1 and does nothing.
  if (i < 0 || i >= List2.list_count()) return;
  const int n = List2.item_data(i);
  if (n < 0 || n >= List1.list_count()) return;
  champs_proposition_ = propositions_articles::champs(List1.list(n));
  // The fields and the flag must be set before saisit_ligne, which reads both and lowers the flag
  // when it ends.
  proposition_ = true;
  saisit_ligne(propositions_articles::champ(champs_proposition_, 5) == "A");
}

void sairapart::enregistre_options() {
  // Ten characters, four digits and six blanks make the 20 characters that load expects, with the
  // digits in the order of the boxes.
  std::string v = "#INIT#    ";
  for (ui::CheckBox* c : {&Check1, &Check2, &Check3, &Check4}) v += c->value() != 0 ? "1" : "0";
  v += std::string(6, ' ');
  if (!Module1::ecrit_reglage_local(cle_options, v))
    message("Les options de la saisie rapide n'ont pas pu être enregistrées sur ce poste !");
  unload();
}
