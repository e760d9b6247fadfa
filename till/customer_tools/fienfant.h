// `fienfant` ("Données en listes"): the lines of tracking list g.numero_liste (0 to 4) of the
// customer at position g.nb_clients, as a striped grid whose columns are the list's zones. A line
// is created empty by "Créer", filled in the entry panel "Saisie de données" and saved by
// "Valider", or marked deleted by "Effacer". "Outils" opens the zone set-up "Paramètage des
// zones" (2 to 8 zones: name, type, alignment, width, size, choices), saved by its "Fin".
// With "#MODSPROG#" in g.titre_dialogue the screen opens on the set-up alone and its "Fin" closes
// it. Everything is written to "wenfo77d.wdo" and the customer card at once; nothing is handed
// back.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class fienfant : public ui::Form {
 public:
  fienfant();

  ui::Label Label15{*this, "Label15"};  // the customer's name
  ui::Grid g1{*this, "g1"};             // the lines; column 9 holds each line's number
  ui::Label Label16{*this, "Label16"};  // hidden: the end of the customer's chain at the last listing
  ui::Label Label18{*this, "Label18"};  // hidden: the line open in the entry panel

  // Entry panel, over an opaque backdrop that hides the grid behind it.
  ui::Label Fond3{*this, "Fond3"};
  ui::Frame Frame3{*this, "Frame3"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};    // zone names
  ui::ControlArray<ui::ComboBox> Combo3{*this, "Combo3"};  // zone fields
  ui::ControlArray<ui::Image> Image2{*this, "Image2"};      // date choosers
  ui::Frame Frame4{*this, "Frame4"};
  ui::Label Label19{*this, "Label19"};
  ui::Label Label20{*this, "Label20"};

  // Set-up panel, shown in place of the data view.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};  // number of zones
  ui::Grid g2{*this, "g2"};           // one column per zone
  ui::Label Label23{*this, "Label23"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  // Zone detail.
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};  // the zone being edited
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text1{*this, "Text1"};  // name
  ui::Label Label8{*this, "Label8"};
  ui::ComboBox Combo1{*this, "Combo1"};  // type
  ui::Label Label9{*this, "Label9"};
  ui::ComboBox Combo2{*this, "Combo2"};  // alignment
  ui::Label Label12{*this, "Label12"};
  ui::Label Label13{*this, "Label13"};  // width, five digits
  ui::ControlArray<ui::Label> Label14{*this, "Label14"};  // "-", "--", "+", "++"
  ui::Label Label21{*this, "Label21"};
  ui::ComboBox Combo4{*this, "Combo4"};  // size
  ui::Label Label22{*this, "Label22"};
  ui::Grid g3{*this, "g3"};  // the zone's choices, one a row

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Data view.
  void ajuste_tableau();
  void charge_lignes();
  void ouvre_ligne(int rang);
  void cree_ligne();
  void valide_ligne();
  void annule_saisie();
  void supprime_ligne();
  void quitte_zone(int index);
  void choisit_date(int index);

  // Set-up.
  void affiche_reglage();
  void ajuste_tableau_reglage();
  void ouvre_zone(int colonne);
  void saisit_choix(int rang);
  void change_largeur(int pas);
  void valide_zone();
  void ajoute_colonne();
  void supprime_colonne();
  void termine_reglage();
  void sauvegarde_zones();

 protected:
  void load() override;

 private:
  void charge();
  void bouton(int i);
  bool mode_reglage() const;
  // The controls of button places premier to dernier, added to `v`.
  void ajoute_boutons(std::vector<ui::Control*>& v, int premier, int dernier);
  std::vector<ui::Control*> vue_donnees();
  std::vector<ui::Control*> panneau_saisie();
  std::vector<ui::Control*> cadre_boutons_saisie();
  std::vector<ui::Control*> panneau_reglage();
  std::vector<ui::Control*> detail_zone();
  void montre(const std::vector<ui::Control*>& controles, bool visible);
  int nombre_zones() const;
};
