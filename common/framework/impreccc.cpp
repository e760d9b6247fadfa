#include "common/framework/impreccc.h"

#include <algorithm>

#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "platform/print/printer.h"
#include "platform/ui/control.h"
#include "platform/ui/host.h"

namespace impreccc {

namespace {

constexpr const char* tag_exclu_impreccc = "PS";
constexpr int marge_gauche_impreccc = 30;

void montre_exclus_impreccc(ui::Form& form, bool visible) {
  for (ui::Control* c : form.controls())
    if (c->tag() == tag_exclu_impreccc) c->set_visible(visible);
}

// The copy less its left 30 twips and its top `decalage` twips: what would lie left of and
// above the page origin stays off the page, whatever the printer does with the margins.
pic::Picture coupe_impreccc(const pic::Picture& copie, const ui::Form& form, int decalage) {
  if (copie.empty() || form.width() <= 0 || form.height() <= 0) return {};
  const int dx = marge_gauche_impreccc * copie.width() / form.width();
  const int dy = std::max(0, decalage) * copie.height() / form.height();
  if (dx >= copie.width() || dy >= copie.height()) return {};
  pic::Picture reste(copie.width() - dx, copie.height() - dy);
  reste.draw(copie, -dx, -dy);
  return reste;
}

// The top cut, never through a caption: it stops above the highest shown label or frame of
// the form that writes one (a screen's titles), whatever it was asked.
int decalage_impreccc(const ui::Form& form, int decalage) {
  int haut = std::max(0, decalage);
  for (const ui::Control* c : form.controls())
    if (!c->holder() && c->shown() && (c->kind() == ui::Kind::label || c->kind() == ui::Kind::frame) &&
        !c->caption().empty() && c->top() + c->height() > 0)
      haut = std::min(haut, std::max(0, c->top()));
  return haut;
}

}  // namespace

void imprime_copie_ecran(ui::Form& form, int decalage) {
  montre_exclus_impreccc(form, false);
  ui::do_events();
  decalage = decalage_impreccc(form, decalage);
  const pic::Picture copie = coupe_impreccc(ui::grab(form), form, decalage);

  print::Printer& p = print::current();
  p.set_orientation(print::Orientation::landscape);
  // At the page origin, at the form's own size in twips whatever the screen's pixels.
  if (!copie.empty())
    p.paint_picture(copie, 0, 0, form.width() - marge_gauche_impreccc, form.height() - std::max(0, decalage));
  const bool imprime = p.end_doc();
  p.set_orientation(print::Orientation::portrait);

  montre_exclus_impreccc(form, true);
  ui::do_events();
  if (!imprime) boite_message::message("L'impression de l'écran n'a pas pu se faire : " + p.error());
}

void montre_bande(ui::Form& form, ui::Control& bande, int haut) {
  // Held by the band, its members come to the front with it, and a frame that holds controls
  // hides the lists and buttons under it instead of letting them through.
  for (ui::Control* c : form.controls())
    if (c != &bande && c->tag() == bande.name()) c->set_holder(&bande);
  bande.move(0, haut, gesecra::largeur_ecran, bande.height());
  bande.set_visible(true);
  bande.zorder(0);
  ui::do_events();
}

void imprime_copie_ecran_sous_bande(ui::Form& form, ui::Control& bande, int haut, int decalage) {
  montre_bande(form, bande, haut);
  imprime_copie_ecran(form, decalage);
  bande.set_visible(false);
  ui::do_events();
}

}  // namespace impreccc
