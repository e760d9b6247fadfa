/*
 * Shows the room plan as a form, redraws each table's state on a timer, and turns a click on a
 * table into an answer left in globals for the sales screen. A click on the plan or in the open
 * list ends in clic_table, which decides from the files on disk and from the pending action set by
 * explicc. An answer is written to g.texte_travail before unload, and query_unload clears it only
 * when the form is closed by something other than its own code. The kitchen action is the
 * exception: it stays on this form and opens a panel over the plan.
 */
#include "till/restaurant/plant.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/restaurant/plan_mod.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/held_tickets/attente.h"
#include "till/restaurant/gere_tables.h"
#include "till/restaurant/tables_tenues.h"
#include "till/sale_entry/clav_num.h"
#include "till/ticket/courant.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::Kind;

constexpr int kPlantFlecheHaut = 10;
constexpr int kParametreFondPlan = 3009;
constexpr ui::FontDef kPlantTexte{"Arial", 9.75, true};

// Built once, on the first call, then shared by later forms. The names and indexes must match the
// control members declared in the class, which find their control by name.
const std::vector<ui::ControlDef>& controles_plant() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    v.push_back({"plaa", 0, Kind::frame, 0, 0, 15270, 9070, "Plan du Restaurant", kPlantTexte});
    v.push_back({"fondplan", 0, Kind::image, 120, 240, 0, 0, "", {}, "", {.visible = false}});
    // Entry 0 of tabb and nmpp is the hidden model for the tables, so real tables start at 1 and
    // the loops and click handlers skip 0.
    v.push_back({"tabb", 0, Kind::image, 0, 0, 1142, 1142, "", {}, "", {.visible = false, .stretch = true}});
    v.push_back({"nmpp", 0, Kind::label, 0, 0, 1142, 1142, "", {"Arial", 18, true}, "",
                 {.visible = false, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}});
    v.push_back({"Label1", 0, Kind::label, 120, 10560, 6540, 450, "Cliquez sur le nb de couverts puis sur le numéro de table",
                 kPlantTexte, "", {.word_wrap = true}});
    v.push_back({"Label2", 0, Kind::label, 120, 9150, 1600, 255, "Nb de Couvert", kPlantTexte});
    v.push_back({"couverts", 0, Kind::label, 120, 9420, 1600, 435, "--", {"Arial", 14.25, true}, "",
                 {.back = 0xFFFFFF, .alignment = ui::vbCenter, .border_style = 1}});
    v.push_back({"g1", 0, Kind::grid, 1800, 9360, 4830, 540, "", {"Arial", 12, true}});
    v.push_back({"Label3", 0, Kind::label, 6750, 9150, 2070, 255, "Liste des tables ouvertes ", {"Arial", 8.25, true}});
    v.push_back({"List1", 0, Kind::list_box, 6750, 9420, 2070, 1400, "", kPlantTexte});
    v.push_back({"aide", 0, Kind::label, 120, 9960, 6540, 540, "", kPlantTexte, "", {.fore = 0x0000C0, .word_wrap = true}});
    // The buttons stand in the order 1, 3, 2, 0 from left to right, which is not the order of
    // their numbers.
    bouton_prog::ajoute_place_bouton(v, 1, 10650, 9360);
    bouton_prog::ajoute_place_bouton(v, 3, 11760, 9360);
    bouton_prog::ajoute_place_bouton(v, 2, 12870, 9360);
    bouton_prog::ajoute_place_bouton(v, 0, 13980, 9360);
    // The positions of this frame and its contents are repeated in montre_attente, which shifts
    // them from these same numbers. Change both places together.
    v.push_back({"attreg", 0, Kind::frame, 4680, 2400, 6000, 4800, "Table en attente de règlement", kPlantTexte, "",
                 {.visible = false, .back = 0xE0E0E0}});
    v.push_back({"attreg_table", 0, Kind::label, 4920, 2760, 5520, 600, "", {"Arial", 24, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true}});
    for (int i = 0; i < 4; ++i)
      v.push_back({"attreg_img", i, Kind::image, 4980 + i * 1380, 3420, 1140, 1140, "", {}, "", {.stretch = true}});
    const char* const choix[] = {"Annuler la demande", "Saisir le mode de règlement de la Note",
                                 "Signaler la table comme libérée"};
    for (int i = 0; i < 3; ++i)
      v.push_back({"attreg_choix", i, Kind::button, 4920, 4740 + i * 780, 5520, 660, choix[i], kPlantTexte});
    v.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0});

    // The kitchen panel, over the whole screen.
    v.push_back({"cuis", 0, Kind::frame, 0, 0, 15360, 11070, "Envoi en préparation (Bar / Cuisine )", kPlantTexte, "",
                 {.visible = false, .back = 0xF0F0F0}});
    v.push_back({"Label4", 0, Kind::label, 240, 360, 1500, 300, "N° TABLE", kPlantTexte});
    v.push_back({"numtab", 0, Kind::label, 1800, 240, 1500, 540, "", {"Arial", 20, true}, "",
                 {.back = 0xFFFFFF, .alignment = ui::vbCenter, .border_style = 1}});
    v.push_back({"detail", 0, Kind::label, 3540, 360, 11520, 300, "", {"Arial", 9, false}});
    v.push_back({"g2", 0, Kind::grid, 240, 960, 14820, 8040, "", {"Arial", 10, true}});
    v.push_back({"Label5", 0, Kind::label, 240, 9150, 3000, 255, "Statut de la Ligne", kPlantTexte});
    const char* const statuts[] = {"Non envoyé", "Sélectionner ce plat", "Déja envoyé"};
    for (int i = 0; i < 3; ++i) {
      v.push_back({"statut_img", i, Kind::image, 240, 9450 + i * 420, 300, 300, "", {}, "", {.stretch = true}});
      v.push_back({"statut_lib", i, Kind::label, 660, 9480 + i * 420, 2600, 255, statuts[i], kPlantTexte});
    }
    const char* const aides[] = {"Cliquez sur la colonne statut pour choisir les articles à envoyer en cuisine.",
                                 "Cliquez sur la colonne commentaire pour le modifier.",
                                 "Cliquez sur le bouton 'Edition' pour envoyer les articles sélectionnés sur "
                                 "l'imprimante préparation."};
    for (int i = 0; i < 3; ++i)
      v.push_back({"aide_cuis", i, Kind::label, 3480, 9180 + i * 540, 6000, 495, aides[i], {"Arial", 9, false}, "",
                   {.fore = 0x0000C0, .word_wrap = true}});
    // Buttons 9 to 12 belong to the kitchen panel, 1110 apart: 9 at 9720, 12 at 13050.
    for (int i = 9; i <= 12; ++i) bouton_prog::ajoute_place_bouton(v, i, 9720 + (i - 9) * 1110, 9360);
    return v;
  }();
  return t;
}

// A lookup error counts as a missing file, so a table whose folder can't be read is not taken as
// open or waiting through its file.
bool existe_plant(const std::string& nom) {
  std::error_code ec;
  return std::filesystem::exists(fichier_donnees(nom), ec);
}

}  // namespace

// The controls must exist before they are given a holder, so apply comes first. The panels'
// controls are then tied to attreg or cuis, and the handlers wired last.
plant::plant() : ui::Form("plant") {
  set_caption("Plan de Tables");
  set_width(15360);
  set_height(11070);
  apply(controles_plant());
  for (ui::Control* c : std::initializer_list<ui::Control*>{&attreg_table, &attreg_img[0], &attreg_img[1], &attreg_img[2],
                                                            &attreg_img[3], &attreg_choix[0], &attreg_choix[1],
                                                            &attreg_choix[2]})
    c->set_holder(&attreg);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label4, &numtab, &detail, &g2, &Label5})
    c->set_holder(&cuis);
  for (int i = 0; i < 3; ++i) {
    statut_img[i].set_holder(&cuis);
    statut_lib[i].set_holder(&cuis);
    aide_cuis[i].set_holder(&cuis);
  }
  for (int i = 9; i <= 12; ++i) {
    bt_prog[i].set_holder(&cuis);
    im_prog[i].set_holder(&cuis);
    li_prog[i].set_holder(&cuis);
  }
  nmpp.on_click = [this](int k) {
    if (k > 0) clic_table(nmpp[k].caption());
  };
  // A double click with no line selected has index -1 and is ignored.
  List1.on_dbl_click = [this] {
    if (List1.list_index() >= 0) clic_table(List1.list(List1.list_index()));
  };
  g1.on_click = [this] {
    const std::string c = txt::trim(g1.text_matrix(0, g1.col()));
    if (!c.empty()) couverts.set_caption(c);
  };
  // g.msg_texte carries the prompt to the keypad and the typed number back, so it must be read
  // right after the modal call.
  couverts.on_click = [this] {
    g.msg_texte = "Entrez le nb de couverts";
    ui::the<clav_num>().show_modal();
    couverts.set_caption(txt::zeros(std::lround(txt::val(g.msg_texte)), 1));
  };
  g2.on_click = [this] { g2_Click(g2.row(), g2.col()); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  attreg_choix.on_click = [this](int i) { choix_attente(i); };
  Timer1.on_timer = [this] { verifie_tables(); };
}

// A value without a case of its own, aucune included, gets the general instruction.
std::string plant::aide_action(int action) {
  switch (action) {
    case edition: return "Cliquez sur la table pour imprimer le ticket";
    case repartition: return "Cliquez sur la table pour répartir le ticket entre plusieurs personnes";
    case cuisine: return "Cliquez sur la table envoyer les infos en cuisine";
    default: return "Cliquez sur une table vide pour ouvrir la table ou sur un des boutons puis sur la table concernée";
  }
}

// The only place action_ changes, which keeps the help line and the mouse pointer in step with it.
// The arrow pointer shows that the next table clicked will receive the action.
void plant::explicc(int a) {
  action_ = a;
  aide.set_caption(aide_action(a));
  set_mouse_pointer(a == aucune ? 0 : kPlantFlecheHaut);
}

// The timer starts after the plan has been drawn, as its handler reads the table captions and
// count that charge sets up. query_unload stops it.
void plant::load() {
  charge();
  Timer1.set_interval(5000);
}

// Also run again by choix_attente after a release, so it has to bring a form already in use back
// to its start: panels hidden, answer emptied, pending action dropped.
void plant::charge() {
  etape([&] { gesecra::plein_ecran_large(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // The "Fin" button follows the wide screen mode: mode 0 leaves it at 13980, mode 1 puts it at
  // 19110.
  etape([&] { bt_prog[0].set_left(13980 + 5130 * g.mode_ecran_large); });
  // The first field is the button number that bouton receives, the last one its caption.
  for (const char* b : {"000:108:Fin", "001:155:Cuisine", "002:156:Diviser", "003:000:Edition", "009:108:Fin",
                        "010:000:Imprime", "011:149:Aucun", "012:150:Tous"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  remplit_tables_ouvertes();
  etape([&] {
    plan_mod::ajuste_cadre_plan(ecran_plan());
    plaa.set_visible(true);
    plaa.zorder(0);
  });
  // One row of eight cells without titles, holding 1 to 8. A click copies the cell's text into
  // couverts.
  etape([&] {
    g1.set_rows(1);
    g1.set_cols(8);
    g1.set_fixed_rows(0);
    g1.set_fixed_cols(0);
    const pic::Picture& fond = ressources().btc[75].picture();
    for (int c = 0; c < 8; ++c) {
      g1.set_col_width(c, 600);
      g1.set_col_alignment(c, ui::flexAlignCenterCenter);
      g1.set_text_matrix(0, c, std::to_string(c + 1));
      g1.set_cell_picture(0, c, fond);
    }
    g1.set_row_height(0, 510);
  });
  g.texte_travail.clear();
  etape([&] {
    if (txt::left(CAIS_INI::lit_parametre(kParametreFondPlan), 3) == "#G#") g.plan_fond = 1;
  });
  attreg.set_visible(false);
  cuis.set_visible(false);
  // The plan is drawn before the states: verifie_tables takes the number of tables and their
  // captions from what dessine_plan has just laid out.
  dessine_plan();
  verifie_tables();
  explicc(aucune);
}

// The list comes from the ticket files alone. The space added to each entry does no harm on a
// double click, since clic_table formats the number again.
void plant::remplit_tables_ouvertes() {
  List1.clear();
  for (const std::string& t : plan_mod::tables_tenues()) List1.add_item(t + " ");
}

void plant::dessine_plan() {
  plan_mod::dessine_plan_salle(ecran_plan());
  // The sales screen checks a parked ticket's table against the plan as it is now.
  g.liste_tables_plan.clear();
  // Both limits count: the number of tables in the plan and the captions that exist. Captions "1"
  // and "12" give "001|012|", each number closed by its bar.
  for (int k = 1; k <= g.plan_nb_tables && k <= nmpp.ubound(); ++k)
    g.liste_tables_plan += restomod::formate_table(nmpp[k].caption()) + "|";
}

// Works out every table's state afresh and keeps nothing from the previous pass, so a table
// released on another post turns free at the next tick.
void plant::verifie_tables() {
  const int n = std::min<int>(g.plan_nb_tables, nmpp.ubound());
  // One entry more than the tables, so that entry k is table k. Entry 0 stays free, and a plan
  // without tables still has that one entry.
  etats_.assign(static_cast<size_t>(std::max(0, n) + 1), Etat::libre);
  // A table is taken when any post holds it: on the plan, in the held list, or open on a post.
  const std::vector<std::string> en_attente = attente::tables_des_attentes();
  for (int k = 1; k <= n; ++k) {
    const std::string nnn = restomod::formate_table(nmpp[k].caption());
    Etat e = Etat::libre;
    if (existe_plant("W_AT_" + nnn + ".xxx") || attente::table_ouverte_ailleurs(nnn) ||
        std::find(en_attente.begin(), en_attente.end(), attente::numero_table(nnn)) != en_attente.end())
      e = Etat::ouverte;
    // Tested last so that the payment marker wins over an open ticket: a table with both is shown
    // as waiting.
    if (existe_plant(gere_tables::nom_marque_attente(nnn))) e = Etat::attente_reglement;
    etats_[static_cast<size_t>(k)] = e;
    // Kinds are stored for the first tables_dessinees tables only; a later table uses kind 0
    // rather than reading past them.
    const int genre = k <= plan_mod::tables_dessinees ? static_cast<int>(g.plan_images[static_cast<size_t>(k)]) : 0;
    // The state picks a range of pictures: kind 3 is picture 3 when free, 103 when open and 203
    // when waiting for payment.
    const int decalage = e == Etat::libre ? 0 : e == Etat::ouverte ? 100 : 200;
    // A kind the library lacks keeps the picture the table has.
    if (const ui::Image* image = plan_mod::image_table(genre + decalage)) tabb[k].set_picture(image->picture());
  }
}

// An index outside the last pass, or a call before the first one, answers free.
plant::Etat plant::etat_table(int k) const {
  return k >= 0 && k < static_cast<int>(etats_.size()) ? etats_[static_cast<size_t>(k)] : Etat::libre;
}

// Fills and centres the panel of a waiting table. The pictures are cleared first, so a number that
// is not on the plan leaves the first two empty instead of showing the previous table's.
void plant::montre_attente(const std::string& nnn) {
  attreg_table.set_caption(nnn);
  for (int i = 0; i < 4; ++i) attreg_img[i].clear_picture();
  for (int k = 1; k <= std::min<int>(g.plan_nb_tables, nmpp.ubound()); ++k) {
    if (restomod::formate_table(nmpp[k].caption()) != nnn) continue;
    attreg_img[0].set_picture(tabb[k].picture());
    const int genre = k <= plan_mod::tables_dessinees ? static_cast<int>(g.plan_images[static_cast<size_t>(k)]) : 0;
    if (const ui::Image* libre = plan_mod::image_table(genre)) attreg_img[1].set_picture(libre->picture());
    break;
  }
  etape([&] { attreg_img[2].set_picture(images::charge_image("kq_img_139.gif")); });
  etape([&] { attreg_img[3].set_picture(images::charge_image("kq_img_128.gif")); });
  attreg.move((width() - attreg.width()) / 2, (height() - attreg.height()) / 2);
  // Moving the frame does not place its contents, so each is moved by the same offset from its
  // position in controles_plant. On a form of 15360 by 11070 the frame lands at 4680, 3135: dx is
  // 0, dy is 735, and the pictures go from 3420 to 4155.
  const int dx = attreg.left() - 4680, dy = attreg.top() - 2400;
  attreg_table.move(4920 + dx, 2760 + dy);
  for (int i = 0; i < 4; ++i) attreg_img[i].move(4980 + i * 1380 + dx, 3420 + dy);
  for (int i = 0; i < 3; ++i) attreg_choix[i].move(4920 + dx, 4740 + i * 780 + dy);
  attreg.set_visible(true);
  attreg.zorder(0);
}

void plant::clic_table(const std::string& legende) {
  const std::string nnn = restomod::formate_table(legende);
  g.texte_travail = nnn;
  g.table_choisie = nnn;
  // Checked before the pending action: a waiting table opens its panel whatever button was
  // pressed, and that action stays pending.
  if (existe_plant(gere_tables::nom_marque_attente(nnn))) {
    montre_attente(nnn);
    return;
  }
  const bool ouverte = existe_plant("W_AT_" + nnn + ".xxx");
  // With no action pending the click is the answer itself. Caption "12" with 4 covers gives
  // "#CRE#012", or "#APP#012" if its ticket file exists, and the title "4"; zero covers leave the
  // title empty.
  if (action_ == aucune) {
    const long n = std::lround(txt::val(couverts.caption()));
    g.titre_dialogue = n != 0 ? std::to_string(n) : "";
    g.texte_travail = (ouverte ? "#APP#" : "#CRE#") + nnn;
    unload();
    return;
  }
  // The three actions work on an existing ticket, so a table without one is refused and the action
  // dropped.
  if (!ouverte) {
    message("La table " + nnn + " n'est pas ouverte !");
    explicc(aucune);
    return;
  }
  // Copied because explicc(aucune) resets action_. Resetting here means that a refused
  // confirmation also leaves no action pending.
  const int a = action_;
  explicc(aucune);
  if (a == cuisine) {
    // affiche_cuisine takes its table number from this global.
    g.texte_travail = nnn;
    affiche_cuisine();
    return;
  }
  if (a == edition)
    message("ON|Confirmez l'impression du ticket pour la table " + nnn +
                ", vous devrez préciser le mode de règlement ultérieurement.",
            4);
  else
    message("ON|Confirmez l'impression et la répartition du ticket pour la table " + nnn + " ?", 4);
  // Only answer 6 goes on; with any other the plan stays open and nothing is printed.
  if (g.msg_reponse != 6) return;
  // Set for both printing and splitting; splitting adds the -1. Both must be in place before
  // unload hands control back.
  ressources().trans_mess.set_caption("A_CLOTURER");
  if (a == repartition) g.table_a_repartir = -1;
  g.texte_travail = "#APP#" + nnn;
  unload();
}

void plant::bouton(int i) {
  switch (i) {
    case 0:
      // The answer is cleared here because query_unload leaves it alone when the form closes
      // itself.
      quitte_plan();
      unload();
      return;
    case 9: ferme_panneau_cuisine(); return;
    case 10: envoie_en_preparation(); return;
    case 11: remet_liste_a_zero(); return;
    case 12: selectionne_tous_plats(); return;
    default: break;
  }
  // Button and action numbers do not match: button 1 is cuisine (3), button 2 repartition (2),
  // button 3 edition (1). Pressing the button of the pending action again cancels it.
  const int a = i == 3 ? edition : i == 2 ? repartition : i == 1 ? cuisine : aucune;
  explicc(action_ == a ? aucune : a);
}

// Choice 0 only hides the panel. Choice 1 answers "#REG#", the table itself being in
// g.table_choisie since the click. Choice 2 removes the payment marker and reloads the plan.
void plant::choix_attente(int i) {
  const std::string nnn = g.table_choisie;
  attreg.set_visible(false);
  if (i == 1) {
    g.texte_travail = "#REG#";
    unload();
  } else if (i == 2) {
    std::error_code ec;
    // A failed removal raises nothing; the reload then looks at the disk again and still shows the
    // table as waiting.
    std::filesystem::remove(fichier_donnees(gere_tables::nom_marque_attente(nnn)), ec);
    if (g.journal_tables_resto != 0) etape([&] { CAISSE::ecrit_journal_jour(nnn + " - Libération de la table manuelle"); });
    charge();
  }
}

// The next ticket must not be parked on the table left.
void plant::quitte_plan() {
  g.texte_travail.clear();
  g.titre_dialogue.clear();
  // The table is taken off the current ticket as well as out of the globals, since either could
  // carry it to the next one.
  ticket::courant().choisit_table("");
  g.numero_table.clear();
  set_mouse_pointer(0);
}

void plant::query_unload(int& cancel, int mode) {
  (void)cancel;
  // A close by the form's own code keeps the answer just written by clic_table or choix_attente;
  // any other close counts as leaving without choosing. The timer stops either way, and the close
  // is never refused.
  if (mode != ui::vbFormCode) quitte_plan();
  Timer1.set_interval(0);
}
