#include "common/framework/sortie_echap.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "common/base/text.h"
#include "platform/ui/escape.h"
#include "platform/ui/ui.h"

namespace sortie_echap {

namespace {

// By form name, the way out named (control name and index); an empty name for the window's
// close. Names, not addresses: a form made again finds its way out.
std::map<std::string, std::pair<std::string, int>>& fermetures() {
  static std::map<std::string, std::pair<std::string, int>> f;
  return f;
}

bool accessible(const ui::Control& c) { return c.shown() && c.enabled(); }

// The control a click on `c` should reach: the face of a bar button for its caption.
ui::Control* cible(ui::Form& f, ui::Control& c) {
  if (c.name() != "li_prog") return &c;
  ui::Control* face = f.find("bt_prog", c.index());
  return face && accessible(*face) ? face : &c;
}

// The first shown, enabled button or bar caption whose caption is `texte` (case ignored).
ui::Control* bouton_nomme(ui::Form& f, std::string_view texte) {
  for (ui::Control* c : f.controls()) {
    const bool bouton = c->kind() == ui::Kind::button || c->name() == "li_prog";
    if (bouton && accessible(*c) && txt::ucase(txt::trim(c->caption())) == txt::ucase(texte)) return cible(f, *c);
  }
  return nullptr;
}

}  // namespace

void designe(ui::Control& fermeture) { fermetures()[fermeture.form().name()] = {fermeture.name(), fermeture.index()}; }
void par_fermeture(ui::Form& f) { fermetures()[f.name()] = {}; }

bool sort(ui::Form& f) {
  if (!f.loaded() || !f.visible()) return false;
  const auto nommee = fermetures().find(f.name());
  const bool designee = nommee != fermetures().end();
  ui::Control* sortie = nullptr;
  if (!designee)
    sortie = f.find("bt_fin");
  else if (!nommee->second.first.empty())
    sortie = f.find(nommee->second.first, nommee->second.second);
  if (sortie) sortie = cible(f, *sortie);
  if (sortie && !accessible(*sortie)) sortie = nullptr;
  // A screen that named its way out has no other: its captions may mean something else.
  static constexpr std::array<std::string_view, 6> kSorties{"Fin", "Fermer", "Quitter", "Retour", "Sortie", "Annuler"};
  for (std::string_view texte : kSorties) {
    if (sortie || designee) break;
    sortie = bouton_nomme(f, texte);
  }
  if (sortie) {
    sortie->user_click();
    return true;
  }
  // A dialog without a way of its own closes as by the window system's close (Alt+F4), its
  // closing checks included; a main window stays.
  if (!f.modal()) return false;
  f.user_close();
  return true;
}

void installe() { ui::set_escape_way_out(sort); }

}  // namespace sortie_echap
