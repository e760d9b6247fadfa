/*
 * Finds the hand picture and its timer by name in the form given, then places and starts them or
 * puts them away; a null lookup skips that step.
 */
#include "common/framework/timerr_clic.h"

#include "common/base/text.h"
#include "common/peripherals/icc.h"
#include "platform/ui/controls.h"

namespace timerr_clic {

namespace {

constexpr int kIntervalleClignotement = 750;

ui::PictureBox* main_de(ui::Form& f) {
  ui::Control* c = f.find("souris_clic");
  // The kind is checked before the cast, so another sort of control under this name counts as
  // absent.
  if (!c || (c->kind() != ui::Kind::image && c->kind() != ui::Kind::picture_box)) return nullptr;
  return static_cast<ui::PictureBox*>(c);
}

ui::Timer* minuterie_de(ui::Form& f) {
  ui::Control* c = f.find("Timer_clic");
  return c && c->kind() == ui::Kind::timer ? static_cast<ui::Timer*>(c) : nullptr;
}

}  // namespace

void montre_clic(ui::Form& f, std::string_view texte) {
  const int n = static_cast<int>(txt::val(texte));
  ui::PictureBox* main = main_de(f);
  if (main) {
    if (ui::Control* face = f.find("bt_prog", n)) main->move(face->left() - 100, face->top() + 500);
    main->set_picture(ressources().Image12.picture());
    main->zorder(0);
  }
  if (ui::Timer* t = minuterie_de(f)) t->set_interval(kIntervalleClignotement);
}

void cache_clic(ui::Form& f) {
  // Moved off rather than hidden: the ticks switch its visibility, so either state may be current.
  if (ui::PictureBox* main = main_de(f)) main->move(-500, -500);
  if (ui::Timer* t = minuterie_de(f)) t->set_interval(0);
}

}  // namespace timerr_clic
