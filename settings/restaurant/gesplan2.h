// `gesplan2` "Gestion du plan de la Salle", the graphic room-plan editor: objects are created
// through the shape dialog `Frame2` (table number and shape), the detail band takes every value
// through a prompt or its four bars, the shape of an object can be changed, and the plan can be
// drawn over "plantable_00.jpg" (parameter 3009 "#G#", switched by "Graphic"). Reached from the
// restaurant kit page's "Tables" (shown again while it leaves "RETOUR:FPLA") and from the hub.
#pragma once

#include "settings/restaurant/editeur_plan.h"

class gesplan2 : public editeur_plan {
 public:
  gesplan2();

  static constexpr int parametre_plan_graphique = 3009;
  static constexpr int largeur_creation = 12375;
  static constexpr int largeur_forme = 7905;

  ui::HScrollBar HSwid{*this, "HSwid"};
  ui::HScrollBar Hshei{*this, "Hshei"};
  ui::ControlArray<ui::Label> textb{*this, "textb"};  // width, height, left, top (mm), caption
  ui::Label Label12{*this, "Label12"};  // the selected object's index
  ui::Label Label15{*this, "Label15"};  // "Activé" or "Désactivé"
  ui::Frame Frame2{*this, "Frame2"};    // "Choix de la forme"
  ui::Line Line1{*this, "Line1"};
  ui::Label Label6{*this, "Label6"};    // the dialog's mode: "0" create, "1" change the shape
  ui::Label Label3{*this, "Label3"};    // the shape of the next object
  ui::TextBox Text1{*this, "Text1"};    // the table number of the next object
  ui::Image Image1{*this, "Image1"};    // the chosen shape

  void test_plang();
  void selectionne_tabb();
  void charge_detail() override;
  void applique_detail() override;
  void affiche_utilitaires() override;
  // "Créer" (false) or "Forme" (true).
  void ouvre_dialogue(bool change_forme);
  void clic_forme(int k);
  void creer_objet();
  void saisit_valeur(int k);
  void bascule_plan_graphique();
  void bt_prog_Click(int i);

 protected:
  void load() override;

 private:
  void barre_changee(int k, const ui::ScrollBar& barre);
  static void place_barre(ui::ScrollBar& barre, int valeur);
  bool garde_ = false;
};
