/*
 * Draws the tick pictures from the hidden check boxes and brings the chosen tab to the front,
 * remembering which one it is.
 */
#include "settings/commun/ecran_onglets.h"

#include "common/peripherals/icc.h"

ecran_onglets::ecran_onglets(std::string nom, int nombre_onglets)
    : ui::Form(std::move(nom)), nombre_onglets_(nombre_onglets) {}

bool ecran_onglets::etat(int k) const { return Check1.exists(k) && Check1[k].value() != 0; }

void ecran_onglets::pose_etat(int k, bool e) {
  // Only the box changes; its picture follows at the next affiche_oui.
  if (Check1.exists(k)) Check1[k].set_value(e ? 1 : 0);
}

void ecran_onglets::affiche_oui() {
  const icc& r = ressources();
  oui.each([&](ui::Image& image) { image.set_picture(r.oui[etat(image.index()) ? 1 : 0].picture()); });
}

void ecran_onglets::selectionne_onglet(int t) {
  if (t < 0 || t >= nombre_onglets_) return;
  feuill[t].zorder(0);
  onglet[t].zorder(0);
  Label11.set_back_colour(onglet[t].back_colour());
  devant_ = t;
}
