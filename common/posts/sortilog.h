// `sortilog`: the exit dialog of the till. It reminds to print the day's 'Z' and to back up,
// shows the age of the last backup ("dernqzip.txt" of the program folder) and hands the choice
// back in g.texte_travail: "#EDZ#" (print the 'Z'), "#SAV#" (backup), "#NSS#" (stay in the
// till) or "#FIN#" (confirm the exit). Closed another way, it leaves the work text as it was.
#pragma once

#include <string>

#include "common/base/dates.h"
#include "platform/ui/ui.h"

class sortilog : public ui::Form {
 public:
  sortilog();

  static constexpr const char* nom_rapport = "dernqzip.txt";
  // Begins the report's last line after a failed backup, followed by "dd-mm-yyyy hh:mm".
  static constexpr const char* marque_echec = "#ECHEC#";

  // What the backup band shows: its text and colour.
  struct Etat {
    std::string texte;
    ui::Colour couleur;
  };
  // From the report's last line (`present` false when the report does not exist), seen at
  // `maintenant`.
  static Etat etat_sauvegarde(bool present, const std::string& derniere_ligne, const dates::DateTime& maintenant);

  ui::Image fond{*this, "fond"};  // background picture "persimg_008.gif" when asked for
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label3{*this, "Label3"};
  ui::Image Image12{*this, "Image12"};
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};
  ui::Label Label5{*this, "Label5"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Image Image11{*this, "Image11"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label8{*this, "Label8"};
  ui::Shape Shape2{*this, "Shape2"};
  ui::Image Image7{*this, "Image7"};
  ui::Label Label7{*this, "Label7"};
  ui::Shape Shape3{*this, "Shape3"};
  ui::Image Image2{*this, "Image2"};
  ui::Label Label13{*this, "Label13"};
  ui::Label Label4{*this, "Label4"};
  ui::Image Image10{*this, "Image10"};
  ui::Label Label11{*this, "Label11"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label14{*this, "Label14"};

 protected:
  void load() override;
  // Escape keeps the till open, as "Annuler" does.
  void form_key_press(int& key_ascii) override;

 private:
  void choisit(const char* code);
  void place_colonne_droite();
  void montre_etat_sauvegarde();
};
