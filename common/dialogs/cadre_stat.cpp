/*
 * Supplies the shared parts of a statistics screen: dressing, click and timer wiring, list filling
 * and a period kept in one parameter. Controls are looked up by name and type at run time, so the
 * date picture, the click handlers and the hint's blinking are skipped when a screen lacks them.
 * The period is stored as two texts of ten characters: sauve_periode joins them and lit_periode
 * cuts them apart again.
 */
#include "common/dialogs/cadre_stat.h"

#include <algorithm>

#include "common/base/etape.h"
#include "common/base/text.h"
#include "common/dialogs/ch_perio.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/timerr_clic.h"
#include "common/stores/CAIS_INI.h"

namespace cadre_stat {

namespace {

// The fixed width keeps the end date at character 11 even when the start box is empty or short.
std::string dix_cadre_stat(const std::string& t) { return txt::pad_right(txt::left(t, 10), 10); }

template <class T>
ui::ControlArray<T>* tableau_cadre_stat(ui::Form& ecran, std::string_view nom) {
  // Null when the screen has no such array or holds another control type in it; callers must test.
  return dynamic_cast<ui::ControlArray<T>*>(ecran.array(nom));
}

}  // namespace

void habille(ui::Form& ecran, std::initializer_list<std::string_view> boutons) {
  etapes::etape([&] { gesecra::plein_ecran(ecran); });
  etapes::etape([&] { gesecra::applique_couleurs(ecran); });
  if (auto* image = dynamic_cast<ui::Image*>(ecran.find("imgdate"))) etapes::etape([&] { pose_icone_date(*image); });
  for (std::string_view b : boutons) etapes::etape([&] { bouton_prog::affiche_bouton_prog(ecran, b); });
}

void pose_icone_date(ui::Image& image) {
  image.set_picture(images::image_ressource("imgdate"));
  image.set_width(std::min(image.width(), image.height()));
}

void branche(ui::Form& ecran, std::function<void(int)> action) {
  if (auto* faces = tableau_cadre_stat<ui::Image>(ecran, "bt_prog")) faces->on_click = action;
  if (auto* legendes = tableau_cadre_stat<ui::Label>(ecran, "li_prog")) legendes->on_click = action;
  auto* minuterie = dynamic_cast<ui::Timer*>(ecran.find("Timer_clic"));
  auto* main = ecran.find("souris_clic");
  // The handler keeps a bare pointer to the hint, so that control must live as long as the timer
  // can tick.
  if (minuterie && main) minuterie->on_timer = [main] { main->set_visible(!main->visible()); };
}

void remplit_tailles(ui::ComboBox& tailles, ui::Grid& grille) {
  // Set before the list is filled, so that a click raised by the pick below already reaches the
  // grid. The handler keeps references, so both controls must outlive it.
  tailles.on_click = [&tailles, &grille] {
    if (tailles.list_index() >= 0) grille.set_font_size(txt::val(tailles.list(tailles.list_index())));
  };
  tailles.clear();
  for (int t = 5; t <= 11; ++t) tailles.add_item(std::to_string(t));
  tailles.pick(3);
}

void remplit_familles(ui::ComboBox& familles) {
  familles.clear();
  familles.add_item("- : Toutes les familles");
  for (int i = 0; i < 20; ++i)
    familles.add_item(std::string(1, static_cast<char>('A' + i)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + i)));
}

void lit_periode(ui::TextBox& debut, ui::TextBox& fin) {
  const std::string periode = CAIS_INI::lit_parametre(parametre_periode);
  debut.set_text(txt::left(periode, 10));
  fin.set_text(txt::mid(periode, 11, 10));
}

void sauve_periode(const ui::TextBox& debut, const ui::TextBox& fin) {
  CAIS_INI::ecrit_parametre(parametre_periode, dix_cadre_stat(debut.text()) + dix_cadre_stat(fin.text()));
}

bool choisit_periode(ui::Form& ecran, ui::TextBox& debut, ui::TextBox& fin) {
  if (!ch_perio::choisit(debut, fin)) return false;
  montre_indice(ecran);
  return true;
}

void montre_indice(ui::Form& ecran) { timerr_clic::montre_clic(ecran, bouton_analyse); }

void cache_indice(ui::Form& ecran) { timerr_clic::cache_clic(ecran); }

std::string sous_titre(const ui::TextBox& debut, const ui::TextBox& fin) {
  return "|DEU|Analyse du " + debut.text() + " au " + fin.text();
}

int choix(const ui::ComboBox& liste) {
  // Compares the text in the box, not list_index; the first of equal entries wins, and 0 can mean
  // either the first entry or no match.
  for (int i = 0; i < liste.list_count(); ++i)
    if (liste.list(i) == liste.text()) return i;
  return 0;
}

}  // namespace cadre_stat
