// `gesress` ("Connexion du poste au serveur de Caisse"): a post joins the server's data folder
// and takes its station number. The user types the folder and tests it (the server's stations
// table must be there), picks one of its 16 stations, then "Valider" writes "wfichdir.wdo" and,
// when a station was picked, "NUM_POSTE", and the till restarts through the launcher;
// "Annuler" writes nothing and restarts. Both end the till.
//
// In: g.texte_travail "{{STOP}}" (stop mode: the start-up found no usable data folder and ends
// the program itself; nothing is restarted), anything else for the normal mode.
#pragma once

#include "platform/ui/ui.h"

class gesress : public ui::Form {
 public:
  gesress();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label8{*this, "Label8"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Button Command1{*this, "Command1"};
  ui::Label Label1{*this, "Label1"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::TextBox Text3{*this, "Text3"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label6{*this, "Label6"};  // hidden: the mode, "{{STOP}}" or ""

  void teste_dossier();
  void valide();
  void annule();

 protected:
  void load() override;

 private:
  bool mode_arret() const;
  void montre_poste(const std::string& texte);
  void relance_et_termine();

  // The entry of Combo1 picked after a successful test; "" while none was.
  std::string poste_choisi_;
};
