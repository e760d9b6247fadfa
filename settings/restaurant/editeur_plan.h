// What the two room-plan editors `gesplan` and `gesplan2` share: the plan frame `plaa` with its
// background `fondplan` and the objects `tabb`(i) (picture) and `nmpp`(i) (caption laid over it;
// element 0 of both is the template, never saved), the bottom frames, the utilities and detail
// panels, the caption-offset buttons, and the operations on the selected object: save, delete,
// one font size for all, erase and standard plan (both on a typed "OUI", both closing the editor
// with "RETOUR:FPLA" so that its caller opens it again on the new plan).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui.h"
#include "settings/restaurant/plan_salle.h"

class editeur_plan : public ui::Form {
 public:
  ui::Frame plaa{*this, "plaa"};
  ui::Image fondplan{*this, "fondplan"};
  ui::ControlArray<ui::Image> tabb{*this, "tabb"};
  ui::ControlArray<ui::Label> nmpp{*this, "nmpp"};
  ui::Frame frame_g{*this, "frame_g"};
  ui::Frame Frame_d{*this, "Frame_d"};
  ui::Frame Frame1{*this, "Frame1"};     // "Utilitaires"
  ui::Frame frame_det{*this, "frame_det"};  // "Détail de l'objet"
  ui::HScrollBar hshor{*this, "hshor"};
  ui::HScrollBar hsver{*this, "hsver"};
  ui::Image command3{*this, "command3"};  // caption up
  ui::Image command4{*this, "command4"};  // caption down
  ui::ComboBox Combo1{*this, "Combo1"};   // font size
  ui::ControlArray<ui::Image> plll1{*this, "plll1"};  // the shapes to choose from
  ui::ControlArray<ui::Label> legende{*this, "legende"};  // fixed texts
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The object last clicked; 0 (the template) until one is.
  int selection() const { return selection_; }
  void selectionne(int i);
  // Objects loaded or created since the editor opened, deleted ones included.
  int nombre_objets() const { return objets_; }
  // Object i as it would be saved.
  plan_salle::Objet objet(int i) const;

  // Lays `nmpp`(i) of the selected object over its picture.
  void ajuste_tabb();
  // Writes the plan; a failure is told and the editor stays open with its edits.
  bool sauve_tables();
  void enregistre_et_quitte();
  // The utilities panel in front (centred, 2000 twips from the top).
  virtual void affiche_utilitaires();
  void cache_utilitaires();
  void supprime_objet();
  void change_police_tables();
  void efface_plan();
  void demande_plan_standard();
  void cre_standard();
  // command3 / command4.
  void decale_libelle(bool vers_le_bas);
  // A new object of shape `forme` at 500, 500 twips, the size of its picture; refused in French
  // past 200 objects. Returns its index, 0 when refused.
  int cree_objet(int forme, const std::string& libelle);
  // Object i's shape: its number and its picture.
  void change_forme(int i, int forme);

  virtual void charge_detail() = 0;
  virtual void applique_detail() = 0;

  // A control table row and the frame that holds the control (nullptr: the form).
  using Ligne = std::pair<const char*, ui::ControlDef>;
  // Rows both editors share: the plan frame with its background and templates, the bottom right
  // frame with "Fin" and "Outils"; a button place in a frame.
  static void ajoute_plan(std::vector<Ligne>& t);
  static void ajoute_cadre_droit(std::vector<Ligne>& t);
  static void ajoute_bouton(std::vector<Ligne>& t, const char* cadre, int i, int x, int y);

 protected:
  explicit editeur_plan(std::string nom);
  // Lays the controls out and puts each in its frame; a derived editor calls it once its own
  // members exist.
  void pose(const std::vector<Ligne>& lignes);
  // Buttons 0 to 7, the same in both editors; false for another.
  bool bouton_commun(int i);

  // Loading steps shared by both editors: the form and its frames placed, the bars' ranges, the
  // shapes of `plll1`, the sizes of Combo1.
  void place_ecran();
  void prepare_barres_et_formes();
  // The saved plan drawn (g.plan_images cleared first); objects counted.
  void dessine_plan();
  // The object's caption label takes these values, then its picture takes the label's place.
  void applique_valeurs(int largeur, int hauteur, int gauche, int haut, const std::string& libelle, double taille);
  // Moves a frame and everything it holds.
  void deplace_cadre(ui::Control& cadre, int gauche, int haut);
  // Confirms a replacement of the plan by a typed "OUI".
  static bool confirme_oui(const std::string& question);
  void ferme_pour_reouvrir();

  int selection_ = 0;
  int objets_ = 0;

 private:
  std::vector<ui::ControlDef> table_;
};
