// The presence board's settings frame "Paramètrage": six options and two day counts, read at
// load from parameters 1990 and 1991 and stored by Fin.
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/customer_tools/presence.h"
#include "till/customer_tools/verifoto.h"

void verifoto::charge_reglages() {
  const presence::Reglages r = presence::lit_reglages();
  for (int i = 0; i < presence::nombre_options; ++i) Checkv[i].set_value(r.options[i] ? ui::vbChecked : ui::vbUnchecked);
  Text1.set_text(std::to_string(r.seuil));
  Text2.set_text(std::to_string(r.grace));
  affiche_oui();
}

void verifoto::affiche_oui() {
  for (int i = 0; i < presence::nombre_options; ++i) oui[i].set_picture(images::coche(option(i)));
}

void verifoto::affiche_param() {
  if (!CAISSE::droit_ou_refus(1, "Réglages des photos clients")) {
    boite_message::message("Vous n'avez pas l'autorisation d'accéder aux outils !");
    return;
  }
  montre_cadre(true);
}

void verifoto::ferme_param() {
  std::array<bool, presence::nombre_options> options{};
  for (int i = 0; i < presence::nombre_options; ++i) options[i] = option(i);
  if (!presence::enregistre_reglages(options, Text1.text(), Text2.text())) {
    boite_message::message("Les réglages n'ont pas pu être enregistrés : " + CAIS_INI::erreur_parametres());
    return;
  }
  montre_cadre(false);
  ui::do_events();
}

namespace {

// The controls that lie in the settings frame.
bool dans_cadre_verifoto(const ui::Control& c) {
  const std::string& n = c.name();
  if (n == "Label7" || n == "oui" || n == "Checkv" || n == "Text1" || n == "Text2") return true;
  return (n == "bt_prog" || n == "im_prog" || n == "li_prog") && c.index() == 5;
}

}  // namespace

// The frame covers the board: what it covers is hidden while it is open, and what lies in it is
// brought in front.
void verifoto::montre_cadre(bool montre) {
  if (montre && !Frame1.visible()) {
    for (ui::Control* c : controls())
      if (c->visible() && c != &Frame1 && c->kind() != ui::Kind::timer && c->name() != "ccb" &&
          !dans_cadre_verifoto(*c)) {
        c->set_visible(false);
        sous_cadre_.push_back(c);
      }
  }
  Frame1.set_visible(montre);
  if (montre) Frame1.zorder(0);
  for (ui::Control* c : controls())
    if (dans_cadre_verifoto(*c) && c->name() != "Checkv") {
      c->set_visible(montre);
      if (montre) c->zorder(0);
    }
  if (!montre) {
    for (ui::Control* c : sous_cadre_) c->set_visible(true);
    sous_cadre_.clear();
  }
}
