#include "till/payment/Form11.h"

#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bouton_prog.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/sale_entry/clav_num.h"
#include "till/vouchers/boncadoimp.h"
#include "till/vouchers/boncadomod.h"
#include "till/sales_screen/formcais1.h"

namespace remises {

namespace {

constexpr const char* kLibellesForm11[15] = {"0 %",  "2 %",  "3 %",  "4 %",  "5 %",  "7 %",  "8 %",  "10 %",
                                             "15 %", "20 %", "25 %", "30 %", "35 %", "40 %", "Autre"};

}  // namespace

std::string bouton_par_defaut(int n) { return txt::pad_right(kLibellesForm11[n - 1], 6) + "10:16777215"; }

double remise_du_libelle(const std::string& libelle) {
  const std::string t = txt::trim(libelle);
  return t.empty() ? 0 : txt::val(txt::left(t, txt::len(t) - 1));
}

}  // namespace remises

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour kBlancForm11 = 16777215;
constexpr ui::Colour kFondRemiseForm11 = 0x00C0FFFF;
constexpr ui::Colour kFondMajorationForm11 = 0x00C0C0FF;

std::vector<ControlDef> table_form11() {
  std::vector<ControlDef> t = {
      {"Label1", 0, Kind::label, 360, 240, 10500, 600,
       "Cliquez sur outils puis sur le bouton de remise pour corriger le montant, la forme et la couleur",
       {"Arial", 10, true}},
      {"g1", 0, Kind::grid, 360, 960, 10500, 3600},
      {"g2", 0, Kind::grid, 360, 5820, 10500, 3000},
      {"Label5", 0, Kind::label, 0, 0, 0, 0, "0"},
      {"Frame1", 0, Kind::frame, 510, 5820, 9000, 3000, "Parametrage dune remise"},
      {"Text1", 0, Kind::text_box, 720, 6240, 2400, 420},
      {"Check1", 0, Kind::check_box, 720, 6840, 300, 300},
      {"Label10", 0, Kind::label, 1080, 6840, 1200, 300, " Visible"},
      {"Picture2", 0, Kind::picture_box, 3480, 6240, 1500, 1200},
  };
  for (int i = 0; i <= 4; ++i) bouton_prog::ajoute_place_bouton(t, i, 11400 + (i % 2) * 1200, 960 + (i / 2) * 1200);
  return t;
}

std::string enregistrement_form11(int n) { return CAIS_INI::lit_parametre(remises::kEnregistrementInit + n); }

}  // namespace

Form11::Form11() : ui::Form("Form11") {}

void Form11::load() {
  set_caption("Gestion des Remises");
  set_key_preview(true);
  apply(table_form11());
  remise_ouverture_ = g.remise_client;
  edite_ = 0;
  Label5.set_caption("0");
  Frame1.set_visible(false);
  if (txt::left(CAIS_INI::lit_parametre(remises::kEnregistrementInit), 6) != "#INIT#") {
    const dates::Date j = dates::now().date;
    CAIS_INI::ecrit_parametre(remises::kEnregistrementInit,
                              "#INIT#" + txt::zeros(j.month, 2) + "-" + txt::zeros(j.day, 2) + "-" +
                                  txt::zeros(j.year, 4));
    for (int n = 1; n <= 15; ++n) CAIS_INI::ecrit_parametre(remises::kEnregistrementInit + n, remises::bouton_par_defaut(n));
  }
  etape([&] { gesecra::plein_ecran(*this); });
  for (const char* d : {"001:129:Annuler", "003:049:Outils", "004:083:Cadeau"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, d); });
  if (m_switchi::lit_switch(139) != 0) etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:039:Majorer"); });
  g1.set_rows(3);
  g1.set_cols(5);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_back_colour(kFondRemiseForm11);
  for (int c = 0; c < 5; ++c) {
    g1.set_col_alignment(c, 4);
    etape([&] { g1.set_col_width(c, g1.width() / 5); });
  }
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c) affiche_cellule(r, c);
  g2.set_cols(5);
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.set_col_width(0, 600);
  etape([&] { g2.set_col_width(1, g2.width() - 880); });
  g2.set_col_alignment(1, 1);
  etape([&] { liste_bons(); });
  g1.on_click = [this] { g1_Click(); };
  g1.on_key_press = [this](int& k) { g1_KeyPress(k); };
  g2.on_click = [this] { g2_Click(); };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = bt_prog.on_click;
  Text1.on_change = [this] { Picture2.set_caption(Text1.text()); };
  Label10.on_click = [this] { Check1.set_value(Check1.value() == 0 ? 1 : 0); };
}

// A cell as its record reads: a hidden button shows "(NO)" white on white.
void Form11::affiche_cellule(int row, int col) {
  const std::string e = txt::pad_right(enregistrement_form11(5 * row + col + 1), 20);
  if (txt::mid(e, 7, 1) == "0") {
    g1.set_text_matrix(row, col, "(NO)");
    g1.set_cell_fore_colour(row, col, kBlancForm11);
    g1.set_cell_back_colour(row, col, kBlancForm11);
    return;
  }
  g1.set_text_matrix(row, col, txt::trim(txt::left(e, 6)));
  g1.set_cell_fore_colour(row, col, 0);
  g1.set_cell_back_colour(row, col, static_cast<ui::Colour>(txt::val(txt::trim(txt::mid(e, 10)))));
}

// The active kinds of voucher, deleted ones ("(NUL)") left out, one row each without gaps: the
// trimmed name in column 1 and the kind number in column 4.
void Form11::liste_bons() {
  g2.set_rows(0);
  if (!boncadomod::ouvre_bons_cadeaux()) return;
  recfile::File& types = boncadomod::fichier_types_bons();
  const int32_t nombre = enr_article::read(types, 1).nb_fiches;
  int ligne = 0;
  for (int32_t k = 1; k <= nombre; ++k) {
    const enr_article type = enr_article::read(types, k + 1);
    if (txt::starts_with(type.designation, "(NUL)") || type.no_memo_notes == 0) continue;
    g2.set_rows(ligne + 1);
    g2.set_text_matrix(ligne, 1, txt::trim(type.designation));
    g2.set_text_matrix(ligne, 4, std::to_string(k));
    ++ligne;
  }
}

void Form11::g2_Click() {
  const auto k = static_cast<int32_t>(txt::val(g2.text_matrix(g2.row(), 4)));
  if (k == 0 || !boncadomod::ouvre_bons_cadeaux()) return;
  const enr_type_bon type = enr_type_bon::read(boncadomod::fichier_types_bons(), k + 1);
  const std::string nom = txt::trim(type.nom);
  double valeur = type.valeur;
  if (valeur == 0) {
    boite_message::message("Entrez la valeur du bon ?", 129);
    if (g.msg_reponse != 6) return;
    valeur = txt::nombre_saisi(g.msg_texte).value_or(0);
    if (valeur == 0) return;
  }
  boite_message::message("ON|Vous avez choisi un bon/carte : \r\n'" + nom + "'\r\nVoulez vous : \r\n\r\n- Imprimer un bon ?\r\n\r\n"
                         "- Générer plusieurs bons  ?#MKM#046:1 Bon>0|165:Plusieurs>1|", -4);
  if (g.msg_reponse != 6) return;
  int nombre = 1;
  if (g.msg_texte != "0") {
    boite_message::message("Entrez le nombre de bons/cartes à générer (Max 25) ?|2", 1129);
    if (g.msg_reponse != 6 || txt::trim(g.msg_texte).empty()) return;
    const double saisi = txt::nombre_saisi(g.msg_texte).value_or(0);
    if (saisi < 1 || saisi > 25 || saisi != static_cast<int>(saisi)) {
      boite_message::message("Quantité incorrecte !");
      return;
    }
    nombre = static_cast<int>(saisi);
    g.msg_texte = "Attention, vosu allez générer " + std::to_string(nombre) + " Bon/cartes " + nom +
                  ", vous ne pourrez plus annuler cette génération ?";
    ui::the<doubleoui>().show_modal();
    if (g.msg_texte != "OUI") return;
  }
  std::string demande;
  if (!boncadomod::demande_bon(k, valeur, demande)) {
    boite_message::message("La valeur " + formate_montant(valeur, g.format_montant) +
                           " est trop grande pour un bon : aucun bon n'a été créé.");
    return;
  }
  for (int i = 0; i < nombre; ++i) {
    std::string erreur;
    if (!boncadomod::ouvre_bons_cadeaux() || !boncadomod::cree_bon_cadeau(demande, erreur)) {
      boite_message::message("Le bon n'a pas pu être créé : " +
                             (erreur.empty() ? std::string("le fichier des bons ne peut pas être ouvert") : erreur) +
                             " (" + std::to_string(i) + " bon(s) créé(s)).");
      return;
    }
    boncadoimp::imprime_bon_cadeau();
  }
}

void Form11::bt_prog_Click(int index) {
  switch (index) {
    case 0: bascule_majoration(); break;
    case 1: annule_remise(); break;
    case 2: enregistre_bouton_remise(); break;
    case 3: bascule_mode_outils(); break;
    case 4: bascule_gratuit(); break;
    default: break;
  }
}

void Form11::bascule_majoration() {
  const bool majore = !majoration();
  Label5.set_caption(majore ? "1" : "0");
  g1.set_back_colour(majore ? kFondMajorationForm11 : kFondRemiseForm11);
  set_caption(majore ? "Gestion des Majorations" : "Gestion des Remises");
}

void Form11::annule_remise() {
  mode_outils_ = false;
  g.remise_client = 0;
  unload();
}

void Form11::bascule_gratuit() {
  formcais1& f = ui::the<formcais1>();
  f.prdgratuit.set_caption("Produit GRATUIT");
  f.prdgratuit.set_visible(!f.prdgratuit.visible());
  unload();
}

void Form11::bascule_mode_outils() {
  if (CAISSE::droit_utilisateur(1) == 0) {
    boite_message::message("Vous n'êtes pas autorisé à utiliser cette option !");
    return;
  }
  mode_outils_ = !mode_outils_;
  if (mode_outils_) g1.set_grid_colour(0);
}

// The discount of the current cell; "Autre" asks it. False for a refused value, which changes
// nothing.
bool Form11::applique_bouton_remise() {
  const std::string libelle = g1.text_matrix(g1.row(), g1.col());
  if (libelle != "Autre") {
    g.remise_client = remises::remise_du_libelle(libelle);
    return true;
  }
  g.msg_texte = majoration() ? "Montant de la Majoration" : "Montant de la remise";
  if (g.mode_tactile != 0) {
    g.texte_travail.clear();
    ui::the<clav_num>().show_modal();
  } else {
    boite_message::message(g.msg_texte, 129);
  }
  std::string reponse = g.msg_texte;
  if (const size_t p = reponse.find('%'); p != std::string::npos) reponse[p] = ' ';
  if (txt::trim(reponse).empty()) {
    g.remise_client = 0;
    return true;
  }
  const double v = txt::val(reponse);
  if (v < 0 || v > 100) return false;
  g.remise_client = v;
  return true;
}

void Form11::g1_Click() {
  const int row = g1.row(), col = g1.col();
  if (mode_outils_) {
    mode_outils_ = false;
    edite_bouton(5 * row + col + 1);
    return;
  }
  if (g1.text_matrix(row, col) == "(NO)") return;
  // A refused "Autre" value leaves the discount as it was, not even negated.
  if (applique_bouton_remise() && majoration()) g.remise_client = -g.remise_client;
  unload();
}

void Form11::g1_KeyPress(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    g.remise_client = 0;
    unload();
  } else if (key_ascii == ui::vbKeyReturn) {
    // Enter acts as a click on the current cell.
    key_ascii = 0;
    g1_Click();
  }
}

void Form11::edite_bouton(int n) {
  edite_ = n;
  const std::string e = txt::pad_right(enregistrement_form11(n), 20);
  forme_ = static_cast<int>(txt::val(txt::mid(e, 8, 1)));
  Check1.set_value(txt::mid(e, 7, 1) == "1" ? 1 : 0);
  Text1.set_text(txt::trim(txt::left(e, 6)));
  Picture2.set_caption(Text1.text());
  Picture2.set_back_colour(static_cast<ui::Colour>(txt::val(txt::trim(txt::mid(e, 10)))));
  Frame1.set_visible(true);
  Frame1.zorder(0);
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "002:124:Valider"); });
}

void Form11::enregistre_bouton_remise() {
  if (edite_ < 1 || edite_ > 15) return;
  const std::string e = txt::left(txt::pad_right(txt::trim(Text1.text()), 6), 6) + (Check1.value() != 0 ? "1" : "0") +
                        std::to_string(forme_ % 10) + "0" + std::to_string(Picture2.back_colour());
  CAIS_INI::ecrit_parametre(remises::kEnregistrementInit + edite_, txt::left(e, 20));
  Frame1.set_visible(false);
  etape([&] { bouton_prog::cache_bouton_prog(*this, "002"); });
  affiche_cellule((edite_ - 1) / 5, (edite_ - 1) % 5);
  edite_ = 0;
  g1.set_grid_colour(kBlancForm11);
}
