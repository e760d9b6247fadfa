#include "settings/commun/sortie_echap.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "common/base/text.h"
#include "platform/ui/escape.h"
#include "platform/ui/ui.h"

namespace sortie_echap {

namespace {

std::map<const ui::Form*, ui::Control*>& fermetures() {
  static std::map<const ui::Form*, ui::Control*> f;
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

void designe(ui::Control& fermeture) { fermetures()[&fermeture.form()] = &fermeture; }

bool sort(ui::Form& f) {
  if (!f.loaded() || !f.visible()) return false;
  const auto nommee = fermetures().find(&f);
  ui::Control* sortie = nommee != fermetures().end() ? nommee->second : f.find("bt_fin");
  if (sortie && !accessible(*sortie)) sortie = nullptr;
  static constexpr std::array<std::string_view, 6> kSorties{"Fin", "Fermer", "Quitter", "Retour", "Sortie", "Annuler"};
  for (std::string_view texte : kSorties) {
    if (sortie) break;
    sortie = bouton_nomme(f, texte);
  }
  if (!sortie) return false;
  sortie->user_click();
  return true;
}

void installe() { ui::set_escape_way_out(sort); }

}  // namespace sortie_echap
