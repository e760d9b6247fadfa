/*
 * Builds the six-tab screen from the control table, fills it from the parameter records and the
 * switch store, and writes the settings back together. load reads into hidden check boxes, text
 * boxes and hidden labels; option clicks, icon clicks and typing then change the controls alone,
 * and sauve_et_quitte checks the delay before sauve_donnees touches a record. Parameter numbers
 * are tied to option numbers here, so a setting added to the reading needs its place in the
 * writing too.
 */
#include "settings/restaurant/paradiw.h"

#include <cmath>
#include <cstdlib>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/host.h"
#include "settings/restaurant/paradiw_regles.h"
#include "settings/restaurant/paradiw_table.h"

namespace {

using etapes::etape;

// Switches and the check box of each, in the order they are written.
struct SwitchParadiw {
  int numero;
  int k;
};
// Read by lit_reglages and written by sauve_donnees from this same table, so one new pair covers
// both ways. {34, 4} ties switch 34 to check box 4.
constexpr SwitchParadiw kSwitchsParadiw[] = {{34, 4},   {36, 5},   {51, 6},   {115, 11}, {117, 12},
                                             {119, 16}, {121, 18}, {189, 19}, {207, 21}};
// Parameters holding one on/off setting at column 1, and their check box.
struct ParametreParadiw {
  int numero;
  int k;
};
// Serves the reading only: sauve_donnees writes the same five numbers by hand, so a pair added or
// changed here must be repeated there. {85, 0} is written back by chiffre(0).
constexpr ParametreParadiw kParametresParadiw[] = {{85, 0}, {26, 3}, {31, 13}, {2040, 7}, {2006, 17}};
constexpr int kParametreTestParadiw = 3028;
// Two rows of this many cells fill icones_, which holds 20: a larger value would run past the
// array.
constexpr int kColonnesIconesParadiw = 10;
constexpr int kLargeurIconeParadiw = 1200;

}  // namespace

paradiw::paradiw() : ecran_onglets("paradiw", nombre_onglets) {
  set_caption("Parametrage des commandes");
  set_back_colour(ui::rgb(255, 255, 255));
  set_border_style(0);
  static const std::vector<ui::ControlDef> controles = [] {
    std::vector<ui::ControlDef> v;
    for (const paradiw_table::Place& p : paradiw_table::table()) v.push_back(p.def);
    return v;
  }();
  apply(controles);
  // Holders can be set only once apply has made the controls. A tab's name goes into the tab of
  // its own index, a control with a page goes onto that sheet, and page -1 stays directly on the
  // form.
  for (const paradiw_table::Place& p : paradiw_table::table()) {
    ui::Control& c = control(p.def.name, p.def.index);
    if (p.dans_onglet) c.set_holder(&onglet[p.def.index]);
    else if (p.page >= 0) c.set_holder(&feuill[p.page]);
  }
  onglet.on_click = [this](int t) { selectionne_onglet(t); };
  nomlab.on_click = [this](int t) { selectionne_onglet(t); };
  auto survol = [this](int t, const ui::MouseArgs&) { aaide.set_caption(paradiw_table::description_onglet(t)); };
  onglet.on_mouse_move = survol;
  nomlab.on_mouse_move = survol;
  oui.on_click = [this](int k) { bascule_option(k); };
  zone_test.on_click = [this] { bascule_mode_test(); };
  Text5.on_change = [this] { li_prog[0].set_caption(Text5.text()); };
  Text6.on_change = [this] { li_prog[1].set_caption(Text6.text()); };
  g1.on_click = [this] { clic_icone(g1.row(), g1.col()); };
  // Picture and caption of a button share this handler. Numbers 2 to 7 are the "Fin" of tabs 0 to
  // 5; 0 and 1, the two samples on the icon tab, do nothing when clicked.
  auto bouton = [this](int i) {
    if (i >= 2 && i <= 7) sauve_et_quitte();
    if (i == 8) cree_repertoire_tablettes();
    if (i == 9) affiche_aide_tablettes();
    if (i == 10) affiche_aide_multipass();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void paradiw::load() {
  lus_ = m_switchi::Lus();
  non_ecrits_.clear();
  devant_ = 0;
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  etape([] { CAIS_INI::ouvre_parametres(); });
  etape([this] { Image2.set_picture(images::charge_image("kq_img_127.gif")); });
  for (int i = 2; i <= 7; ++i) etape([this, i] { bouton_prog::affiche_bouton_prog(*this, txt::zeros(i, 3) + ":108:Fin"); });
  for (const char* b : {"008:131:Créer", "009:101:Internet", "010:047:Aide"})
    etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  for (int t = 0; t < nombre_onglets; ++t) {
    etape([this, t] { feuill[t].move(0, 585); });
    etape([this, t] {
      onglet[t].set_picture(ressources().onglet.picture());
      onglet[t].set_left(t * 2550);
    });
  }
  etape([this] { lit_reglages(); });
  etape([this] { remplit_icones(); });
  etape([this] { lit_boutons(); });
  etape([this] { affiche_dossier_tablettes(); });
  // A requested tab outside 0 to 5 falls back to the first one. The request is reset below, so the
  // next opening starts on tab 0 unless another is asked for.
  const int demande = g.rg_onglet;
  selectionne_onglet(demande >= 0 && demande < nombre_onglets ? demande : 0);
  g.rg_onglet = 0;
  affiche_oui();
  ui::do_events();
}

// Only a close from the window's own menu is cancelled; the unload of sauve_et_quitte comes from
// code and passes.
void paradiw::query_unload(int& cancel, int mode) {
  // A "Fin" is the only way out: it writes every tab.
  if (mode == ui::vbFormControlMenu) cancel = 1;
}

void paradiw::lit_reglages() {
  auto lit = [](int n) { return CAIS_INI::lit_parametre(n); };
  for (const ParametreParadiw& p : kParametresParadiw) pose_etat(p.k, paradiw_regles::active(lit(p.numero)));
  pose_etat(option_mode_test, paradiw_regles::active(lit(kParametreTestParadiw)));
  Text1.set_text(paradiw_regles::delai_lu(lit(72)));
  // Options 1 and 2 are two faces of the single parameter 45: on gives the delay in days (2), off
  // the delay in minutes (1).
  const bool jours = paradiw_regles::active(lit(45));
  pose_etat(2, jours);
  pose_etat(1, !jours);
  const std::string code = txt::trim(lit(2303));
  Text7.set_text(code.empty() ? "Code" : code);
  for (const SwitchParadiw& s : kSwitchsParadiw) pose_etat(s.k, std::abs(m_switchi::lit_switch(s.numero)) != 0);
  // Parameter 58 holds one kind of pay at a time, so only the box of that kind is filled. "F5"
  // turns on 14 and puts 5 in Text3; "P5" turns on 15 and puts 5 in Text4.
  const paradiw_regles::Livraison l = paradiw_regles::livraison_lue(lit(58));
  pose_etat(14, l.forfait);
  pose_etat(15, !l.forfait);
  (l.forfait ? Text3 : Text4).set_text(l.montant);
  Label26.set_caption(std::to_string(paradiw_regles::chiffre_colonne(lit(2050), 1)));
  Label27.set_caption(std::to_string(paradiw_regles::chiffre_colonne(lit(2050), 3)));
  for (int j = 0; j < 3; ++j) {
    const paradiw_regles::Document d = paradiw_regles::document_lu(lit(1290 + j));
    Text2[j].set_text(d.libelle);
    pose_etat(8 + j, d.cuisine);
  }
}

void paradiw::remplit_icones() {
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_rows(2);
  g1.set_cols(kColonnesIconesParadiw);
  for (int c = 0; c < kColonnesIconesParadiw; ++c) {
    g1.set_col_width(c, kLargeurIconeParadiw);
    for (int r = 0; r < 2; ++r) {
      // Past the end of a list the number is 0 and the cell stays blank: the order list has four
      // icons, so its columns 4 to 9 hold 0.
      const int n = paradiw_regles::icone_liste(r == 0 ? paradiw_regles::icones_commande
                                                       : paradiw_regles::icones_livraison, c);
      icones_[static_cast<size_t>(r * kColonnesIconesParadiw + c)] = n;
      g1.set_text_matrix(r, c, "");
      if (n == 0) continue;
      g1.set_cell_picture(r, c, images::icone_bouton(n));
      g1.set_cell_picture_alignment(r, c, 4);  // centred
    }
  }
}

void paradiw::dessine_bouton(int i, const std::string& icone, const std::string& libelle) {
  etape([&] { bouton_prog::affiche_bouton_prog(*this, txt::zeros(i, 3) + ":" + icone + ":" + libelle); });
}

void paradiw::lit_boutons() {
  const struct {
    int numero;
    const char* defaut;
    ui::TextBox& texte;
    ui::Label& icone;
  } boutons[] = {{1995, paradiw_regles::defaut_commande, Text5, Label16},
                 {1996, paradiw_regles::defaut_livraison, Text6, Label17}};
  for (int i = 0; i < 2; ++i) {
    const auto& b = boutons[i];
    std::string r = CAIS_INI::lit_parametre(b.numero);
    // A blank record is replaced by the default and stored at once, without waiting for a "Fin".
    if (txt::trim(r).empty()) {
      r = b.defaut;
      ecrit_parametre(b.numero, r);
    }
    const paradiw_regles::BoutonCommande lu = paradiw_regles::bouton_lu(r);
    b.icone.set_caption(lu.icone);
    b.texte.set_text(lu.libelle);
    dessine_bouton(i, lu.icone, lu.libelle);
  }
}

// Clicking the option already on in a pair (1 and 2, 14 and 15) leaves it on, so exactly one of
// the two is set after the click; the other options flip.
void paradiw::bascule_option(int k) {
  if (k < 0 || k >= nombre_options || k == option_mode_test) return;
  if (k == 1 || k == 2) {
    pose_etat(1, k == 1);
    pose_etat(2, k == 2);
  } else if (k == 14 || k == 15) {
    pose_etat(14, k == 14);
    pose_etat(15, k == 15);
  } else {
    pose_etat(k, !etat(k));
  }
  affiche_oui();
}

void paradiw::clic_icone(int ligne, int colonne) {
  if (ligne < 0 || ligne > 1 || colonne < 0 || colonne >= kColonnesIconesParadiw) return;
  const int n = icones_[static_cast<size_t>(ligne * kColonnesIconesParadiw + colonne)];
  if (n == 0) return;
  // Three digits are kept because the record gives the icon columns 15 to 17: 96 becomes "096".
  // Row 1, column 2 is entry 12 of icones_, icon 144.
  const std::string icone = txt::zeros(n, 3);
  (ligne == 0 ? Label16 : Label17).set_caption(icone);
  dessine_bouton(ligne, icone, (ligne == 0 ? Text5 : Text6).text());
}

// A refusal does not stop the caller: the number is noted once, and sauve_donnees lists it at the
// end.
void paradiw::ecrit_parametre(int n, const std::string& texte) {
  if (CAIS_INI::ecrit_parametre(n, txt::pad_right(texte, 20))) return;
  for (int deja : non_ecrits_)
    if (deja == n) return;
  non_ecrits_.push_back(n);
}

bool paradiw::sauve_donnees() {
  // Numbers refused while opening are dropped, so the message speaks of this save only.
  non_ecrits_.clear();
  auto chiffre = [this](int k) { return std::string(etat(k) ? "1" : "0"); };
  ecrit_parametre(85, chiffre(0));
  ecrit_parametre(72, Text1.text());
  ecrit_parametre(45, chiffre(2));
  ecrit_parametre(26, chiffre(3));
  ecrit_parametre(31, chiffre(13));
  ecrit_parametre(2040, chiffre(7));
  ecrit_parametre(2006, chiffre(17));
  ecrit_parametre(2303, txt::trim(Text7.text()));
  ecrit_parametre(2050, paradiw_regles::parametre_2050(static_cast<int>(txt::val(Label26.caption())),
                                                       static_cast<int>(txt::val(Label27.caption()))));
  ecrit_parametre(1995, paradiw_regles::bouton_enregistre(Text5.text(), Label16.caption()));
  ecrit_parametre(1996, paradiw_regles::bouton_enregistre(Text6.text(), Label17.caption()));
  ecrit_parametre(58, paradiw_regles::livraison_enregistree(etat(14), etat(14) ? Text3.text() : Text4.text()));
  for (int j = 0; j < 3; ++j) ecrit_parametre(1290 + j, paradiw_regles::document_enregistre(Text2[j].text(), etat(8 + j)));
  ecrit_parametre(kParametreTestParadiw, chiffre(option_mode_test));
  for (const SwitchParadiw& s : kSwitchsParadiw) lus_.ecrit_switch(s.numero, etat(s.k) ? 1 : 0);
  const bool switchs = m_switchi::sauve_switchs();
  std::string probleme;
  if (!non_ecrits_.empty()) {
    std::string liste;
    for (int n : non_ecrits_) liste += (liste.empty() ? "" : ", ") + std::to_string(n);
    probleme = "Ces paramètres n'ont pas pu être enregistrés (le fichier « w_cai020.wdo » refuse l'écriture) et "
               "gardent leur valeur précédente : n° " + liste + ".";
  }
  if (!switchs)
    probleme += std::string(probleme.empty() ? "" : " ") +
                "Les options du fichier des switchs « switch63.wdo » n'ont pas pu être enregistrées.";
  if (!probleme.empty()) boite_message::message(probleme);
  return probleme.empty();
}

// The check comes before the first write, which is what lets the refusal say that nothing is
// saved. After the writes the screen closes whatever they returned, sauve_donnees having shown its
// own message.
void paradiw::sauve_et_quitte() {
  // A delay that reads as no number of minutes is refused: the page stays open on it.
  if (const std::string refus = paradiw_regles::refus_delai(Text1.text()); !refus.empty()) {
    boite_message::message(refus);
    return;
  }
  sauve_donnees();
  unload();
}
