// `reedit` ("Réédition d'un ticket de caisse"): which document to print again for a recorded
// ticket. A click anywhere in one of the four zones chooses; the picture at the bottom right
// cancels. Out: g.texte_travail "#TIK" (standard ticket, or the ticket without detail with
// g.libelle_sans_detail set to its label on 30 characters), "#FAC" (invoice), "#CAD" (copy
// without prices) or "" (cancelled). The last label typed on the post is kept under
// "NOM_SANS_DET" of the per-post store and offered the next time.
#pragma once

#include "platform/ui/ui.h"

class reedit : public ui::Form {
 public:
  reedit();

  enum Choix { ticket_standard = 0, facture = 1, copie_sans_prix = 2, sans_detail = 3 };

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Shape> cadre{*this, "cadre"};
  ui::ControlArray<ui::Image> image_choix{*this, "image_choix"};
  ui::ControlArray<ui::Label> texte_choix{*this, "texte_choix"};
  ui::Label attention{*this, "attention"};
  ui::ControlArray<ui::Label> zone{*this, "zone"};  // transparent click areas over the zones
  ui::Image annule{*this, "annule"};

  void choisit(int choix);
  void abandonne();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void demande_libelle();
};
